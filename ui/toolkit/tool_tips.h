#pragma once
// Tool tips on menu items and on any control, which the wxWidgets interface offers for windows
// only. A null text sets the empty tip (which removes it); a missing native peer does nothing.

#include <wx/string.h>

class wxMenuItem;
class wxWindow;

void CocoaSetToolTip(wxMenuItem* item, const char* utf8);
void CocoaSetToolTip(wxWindow* window, const char* utf8);
void CocoaSetToolTip(wxWindow* window, const wxString& text);
