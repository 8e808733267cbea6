#include "util/wx/wx_text.h"

#include "util/text/utf8_text.h"
#include "util/wx/wide_to_ansi_tables.h"

#include <string>

static_assert(sc_fullWidthToAnsiCount == 95, "the full-width table lists 95 characters");
static_assert(sc_otherScriptsToAnsiCount == 268, "the other-scripts table lists 268 characters");

namespace {
template <std::size_t N>
bool Fold(const TlWideToAnsi (&table)[N], wchar_t& character)
{
    for (const TlWideToAnsi& entry : table) {
        if (entry.source == character) {
            character = static_cast<wchar_t>(entry.target);
            return true;
        }
    }
    return false;
}
}  // namespace

char* TlUtf8Copy(char* buffer, const wxString& text, unsigned long size)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return TlUtf8Copy(buffer, utf8.data(), size);
}

wxString TlConvertWideToANSI(const wxString& text)
{
    std::wstring folded = text.ToStdWstring();
    for (wchar_t& character : folded) {
        if (!Fold(sc_fullWidthToAnsi, character))
            Fold(sc_otherScriptsToAnsi, character);
    }
    return wxString(folded);
}
