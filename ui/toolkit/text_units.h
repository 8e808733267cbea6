#pragma once
// Texts measured and cut in the platform's UTF-16 code units, as the dialog's text limits count.

#include <wx/string.h>

// The length of the text's UTF-8 form as a platform string: a character outside the Basic
// Multilingual Plane counts 2. 0 for a text that has no UTF-8 form.
unsigned long GetCocoaStringLength(const wxString& text);

// The characters lying wholly in [start, start + length) UTF-16 units; a range that reaches past
// the text is cut at its end, and half of a surrogate pair is left out.
wxString GetCocoaSubString(const wxString& text, unsigned long start, unsigned long length);
