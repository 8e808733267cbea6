// The wxString constructor of TlUtf8Converter lives here so that only the settings dialog links
// wxWidgets.
#include "util/text/utf8_converter.h"

#include <wx/string.h>

#include <string>

TlUtf8Converter::TlUtf8Converter(const wxString& text)
{
    const std::wstring wide = text.ToStdWstring();
    MakeBoth(wide.c_str());
}
