/*
 * Typed page text passes through here on its way to the range parser of core/ranges: it is folded
 * to ASCII, stripped to page-list characters and handed on as UTF-8, and the parser's std::string
 * result comes back as wxString.
 */
#include "app_model/papers/page_list_text.h"

#include "util/wx/wx_text.h"

namespace {
bool IsPageListCharacter(const wxUniChar character)
{
    return (character >= '0' && character <= '9') || character == '-' || character == ';' || character == ',' ||
           character == ' ';
}
}  // namespace

wxString PdFilterPageListCharacters(const wxString& text)
{
    // Folding has to come first: the filter knows ASCII only, so an unfolded full-width digit
    // would be dropped instead of kept.
    const wxString folded = TlConvertWideToANSI(text);
    wxString kept;
    kept.reserve(folded.length());
    for (const wxUniChar character : folded) {
        if (IsPageListCharacter(character))
            kept += character;
    }
    return kept;
}

wxString PdValidatePagesString(const wxString& text, PdPageRanges_t* ranges, unsigned long maxPages,
                               unsigned short highest, unsigned short lowest)
{
    const std::string cleaned =
        PdValidatePagesString(PdFilterPageListCharacters(text).utf8_string(), ranges, maxPages, highest, lowest);
    return wxString::FromUTF8(cleaned.c_str());
}

wxString PdRangesToString(const PdPageRanges_t& ranges)
{
    return wxString::FromUTF8(PdRangesToString(ranges, nullptr, nullptr).c_str());
}
