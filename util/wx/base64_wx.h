#pragma once
// wxString forms of the Base64 codec, for the settings dialog only.

#include <wx/string.h>

wxString TlBase64EncodeX(const unsigned char* data, unsigned long length);

// Decodes the text's UTF-8 form up to its first NUL character, as TlBase64Decode does.
bool TlBase64DecodeX(const wxString& text, unsigned char* buffer, unsigned long size, unsigned long* written);
