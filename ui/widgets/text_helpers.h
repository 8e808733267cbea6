#pragma once
// Text helpers: word wrapping of labels to a pixel width, the space the indicator of a check box or
// radio button takes beside its label, and the case-blind order of sorted lists.

#include "util/base/flag_set.h"

#include <wx/dc.h>
#include <wx/font.h>
#include <wx/string.h>
#include <wx/window.h>

enum TlWrapFlag_e : unsigned int {
    // A word that does not fit behind the line's text is split so that its first part fills the line.
    TlWrapFlagBreakWords = 1,
    // The width is for the text alone: a check box's or radio button's indicator is not subtracted.
    TlWrapFlagNoIndicatorWidth = 2,
};
using TlWrapFlags_t = TlFlagSet<TlWrapFlag_e, 0>;

// The text wrapped for the DC's current font. CR LF and CR count as LF; runs of line feeds give one
// break. A word wider than the width is split by characters, after a zero-width space (U+200B) with
// a hyphen.
wxString TlWrap(wxDC* dc, const wxString& text, unsigned long maxWidth, TlWrapFlags_t flags);
// The text wrapped as it will show as the label of the window (a static text, check box or radio
// button, in its font; the measures are kept per font, label_measures.h); a null window, or a label
// without its native view yet, leaves it unchanged.
wxString TlWrap(wxWindow* window, const wxString& text, unsigned long maxWidth, TlWrapFlags_t flags);
// The same in the font given, which the caller knows to be the window's (asking a window for a font
// it was never given costs a style lookup).
wxString TlWrap(wxWindow* window, const wxFont& font, const wxString& text, unsigned long maxWidth,
                TlWrapFlags_t flags);

// The width a check box or radio button needs beside its label text (indicator and gap), measured
// once per process with real windows; 0 for other windows and null.
int TlGetControlWidth(wxWindow* window);
// 18 for a check box or radio button, else 0.
int TlGetControlHeight(wxWindow* window);

// a sorts before b ignoring case.
bool TlCompareStringIsLessThan(const wxString& a, const wxString& b);
