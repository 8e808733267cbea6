#pragma once
// The native view behind a wxWidgets control: in the GTK port, the control's GtkWidget. The
// helpers of this folder take and give such views where the dialog code passes native objects.

#include <wx/defs.h>
#include <wx/gdicmn.h>

class wxWindow;

using TlNativeView = WXWidget;

// The control's native view; null for a null control or one without a native peer. Provided for
// wxTextCtrl, wxControl and wxStaticText.
template <class Control>
TlNativeView GetNSView(const Control* control);

// The window of the application whose native view this is; null when none is.
wxWindow* TlFindWindowOfView(TlNativeView view);

// Where the screen shows the window's top left corner. The toolkit's own answer differs by window:
// a window the X server knows (a top-level window, a panel) has its place there, while GTK places
// a control without a window of its own (a label, a button, a group box, a notebook) in the window
// around it, where wxWidgets' screen position counts the offset of the panel around it twice. A
// top-level window's place is the X server's, which can differ from the window's own idea until the
// server has moved it. (0, 0) for null.
wxPoint TlGetScreenOrigin(const wxWindow* window);

// Takes the input method off a window of the application's own drawing that reads no text (a
// drawn button). For such a window wxWidgets keeps an input method context; where GTK's default
// one is the X input method (the Chinese, Japanese, Korean and Thai locales) it turns the window
// into a window of the X server's on its first focus, and from then on what the window paints no
// longer reaches the screen. wxWidgets makes the context again whenever the window is realized:
// it is dropped then too. Keys still reach the window's handlers. Nothing for null.
void TlDropInputMethod(wxWindow* window);
