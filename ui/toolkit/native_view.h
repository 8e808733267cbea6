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
