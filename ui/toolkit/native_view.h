#pragma once
// The native view behind a wxWidgets control: in the GTK port, the control's GtkWidget. The
// helpers of this folder take and give such views where the dialog code passes native objects.

#include <wx/defs.h>

class wxWindow;

using TlNativeView = WXWidget;

// The control's native view; null for a null control or one without a native peer. Provided for
// wxTextCtrl, wxControl and wxStaticText.
template <class Control>
TlNativeView GetNSView(const Control* control);

// The window of the application whose native view this is; null when none is.
wxWindow* TlFindWindowOfView(TlNativeView view);
