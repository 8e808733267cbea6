#pragma once
// wxString forms of the text helpers, for the settings dialog only.

#include <wx/string.h>

// TlUtf8Copy of the text's UTF-8 form.
char* TlUtf8Copy(char* buffer, const wxString& text, unsigned long size);

// A copy of the text with full-width characters, the digits of other scripts and a few
// punctuation variants replaced by their ASCII equivalents.
wxString TlConvertWideToANSI(const wxString& text);
