#pragma once
// Tool tips on menu items and on any control, which the wxWidgets interface offers for windows
// only. A null text sets the empty tip (which removes it); a missing native peer does nothing.

#include <wx/string.h>

class wxMenuItem;
class wxWindow;

void CocoaSetToolTip(wxMenuItem* item, const char* utf8);
void CocoaSetToolTip(wxWindow* window, const char* utf8);
void CocoaSetToolTip(wxWindow* window, const wxString& text);

// The words of a mark that explains something beside a control (a constraint mark, a failure
// indicator): its tooltip, and the name and description assistive technologies read for it. The
// empty text takes them away. A mark without a window of its own (a picture) shows its tooltip as
// well, because GTK finds the tooltip's widget by the pointer's place.
void TlSetMarkExplanation(wxWindow* mark, const wxString& text);

// The mark's words given to the control it explains too, and to the control's parts: shown below
// the control's own tooltip, under the pointer and on the keyboard focus (GTK's Ctrl+F1), and read
// below it as the control's accessible description. The empty text takes them away again, and the
// description is GTK's own again (the control's tooltip).
void TlSetControlExplanation(wxWindow* control, const wxString& text);
// The words given to the control; empty when none.
wxString TlGetControlExplanation(const wxWindow* control);

// The text of the tooltip GTK shows now (its window mapped on the screen); empty when none shows.
wxString TlShownToolTipText();
