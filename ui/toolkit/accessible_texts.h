#pragma once
// The description assistive technologies read for a control, which the wxWidgets interface offers
// on Windows only: in the GTK port the control's accessible object (ATK) carries it. A null or
// uncreated window does nothing and reads as the empty text.

#include <wx/string.h>

class wxWindow;

void TlSetAccessibleDescription(wxWindow* window, const wxString& text);
wxString TlGetAccessibleDescription(const wxWindow* window);
