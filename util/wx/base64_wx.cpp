#include "util/wx/base64_wx.h"

#include "util/codecs/base64.h"

#include <string>

wxString TlBase64EncodeX(const unsigned char* data, unsigned long length)
{
    return wxString::FromAscii(TlBase64Encode(data, length).c_str());
}

bool TlBase64DecodeX(const wxString& text, unsigned char* buffer, unsigned long size, unsigned long* written)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    // A text without a UTF-8 form decodes as empty.
    const std::string bytes = utf8.data() != nullptr ? std::string(utf8.data()) : std::string();
    return TlBase64Decode(bytes, buffer, size, written);
}
