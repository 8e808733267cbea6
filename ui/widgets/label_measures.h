#pragma once
// What wrapping a label measures, taken once and kept: the width of a text as a label shows it in a
// font, the height of its lines, the space a check box's or radio button's indicator takes beside
// its label in a font, and the font a label of a kind shows when it was given none. Measuring with
// real controls costs a control per question, and asking a control for a font it was never given
// costs a style lookup; here a font's controls are asked once and every text after that is measured
// with the font's text layout. Kept for the process on the user-interface thread, keyed by the
// font's description (and the text, or the indicator's kind). Cleared when the theme or the system
// font changes (the wrapping labels hear it) and when the language is switched (every text is new
// then).

#include <wx/font.h>
#include <wx/string.h>
#include <wx/window.h>

#include <cstddef>

// The font a window of that class shows when it was given none (what GetFont answers for it),
// asked of the toolkit once per class. Only for windows without a font of their own.
wxFont TlDefaultFontOfKind(const wxWindow* window);

// The width of the text on one line as the label of a static text in the font, on the window's
// screen: its mnemonic marks as a label shows them, and the label's own margin. 0 for a null window,
// one without a native view, or an invalid font.
int TlLabelTextWidth(wxWindow* window, const wxFont& font, const wxString& text);

// The height of the text's lines as a device context of the window measures them in the font: each
// line's height, an empty line's that of the line before it (or of a "W" when none was before), so
// that an empty text has the height of one line. 0 for a null window, one without a native view,
// or an invalid font.
int TlLabelTextHeight(wxWindow* window, const wxFont& font, const wxString& text);

// The width a check box or radio button (the window's kind) needs beside its label text in the font:
// indicator and gap. 0 for a window of another kind, a null window, one without a native view, or an
// invalid font.
int TlLabelIndicatorWidth(wxWindow* window, const wxFont& font);

// Forgets every measure and every kind's font: the next question asks afresh.
void TlClearLabelMeasures();

// How many measures are kept (texts' widths, lines' heights and indicators' widths).
std::size_t TlLabelMeasuresCount();
