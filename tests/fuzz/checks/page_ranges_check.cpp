// Typed page text and the byte form of range lists: cleaned text cleans to itself under the same
// limits, and a list written to bytes reads back equal. The folding of what a page field lets
// through (the rest as UTF-8, and as wide characters four bytes each) keeps only ASCII digits,
// "-", ";", "," and the blank, keeps an ASCII text's page characters as they are, folds what it
// kept to itself, and cleans as the same text in bytes does.
#include "app_model/papers/page_list_text.h"
#include "core/ranges/page_range_bytes.h"
#include "core/ranges/pages_string.h"
#include "tests/fuzz/checks/fuzz_input.h"
#include "tests/fuzz/fuzz_check.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

namespace {
void CheckBytesRoundTrip(const PdPageRanges_t& ranges)
{
    std::size_t needed = 0;
    PdWriteRangeToBuffer(ranges, nullptr, 0, needed);
    std::unique_ptr<unsigned char[]> buffer(new unsigned char[needed == 0 ? 1 : needed]);
    std::size_t position = 0;
    PD_FUZZ_REQUIRE(PdWriteRangeToBuffer(ranges, buffer.get(), needed, position));
    PD_FUZZ_REQUIRE(position == needed);
    PdPageRanges_t back;
    position = 0;
    PD_FUZZ_REQUIRE(PdReadRangeFromBuffer(buffer.get(), needed, position, back));
    PD_FUZZ_REQUIRE(position == needed);
    PD_FUZZ_REQUIRE(back == ranges);
}

bool IsPageListCharacter(wxUniChar c)
{
    return (c >= '0' && c <= '9') || c == '-' || c == ';' || c == ',' || c == ' ';
}

void CheckFolding(const wxString& typed, bool ascii, unsigned long maxPages, unsigned short highest,
                  unsigned short lowest)
{
    const wxString kept = PdFilterPageListCharacters(typed);
    for (const wxUniChar c : kept)
        PD_FUZZ_REQUIRE(IsPageListCharacter(c));
    PD_FUZZ_REQUIRE(PdFilterPageListCharacters(kept) == kept);
    if (ascii) {
        wxString expected;
        for (const wxUniChar c : typed)
            if (IsPageListCharacter(c))
                expected += c;
        PD_FUZZ_REQUIRE(kept == expected);
    }
    PdPageRanges_t wide;
    PdPageRanges_t narrow;
    const wxString cleaned = PdValidatePagesString(typed, &wide, maxPages, highest, lowest);
    PD_FUZZ_REQUIRE(cleaned.utf8_string() ==
                    PdValidatePagesString(kept.utf8_string(), &narrow, maxPages, highest, lowest));
    PD_FUZZ_REQUIRE(wide == narrow);
}
}  // namespace

void CheckPageRanges(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t choices = input.Byte();
    const unsigned long maxPages =
        (choices & 1) != 0 ? std::numeric_limits<unsigned long>::max() : static_cast<unsigned long>(input.Word());
    const unsigned short highest = input.Word();
    const auto lowest = static_cast<unsigned short>(input.Byte() % 12);

    // The rest as stored bytes: what reads back is valid and normalised, and survives a round trip.
    {
        PdPageRanges_t stored;
        std::size_t position = 0;
        const bool whole = PdReadRangeFromBuffer(input.Rest(), input.RestSize(), position, stored);
        PD_FUZZ_REQUIRE(whole == (position <= input.RestSize()));
        for (const PdPageRange& range : stored)
            PD_FUZZ_REQUIRE(range.IsValid() && range.IsNormalized());
        CheckBytesRoundTrip(stored);
    }

    // The rest as typed text.
    const std::string text = input.RestText();
    PdPageRanges_t ranges;
    const std::string cleaned = PdValidatePagesString(text, &ranges, maxPages, highest, lowest);
    PdPageRanges_t again;
    PD_FUZZ_REQUIRE(PdValidatePagesString(cleaned, &again, maxPages, highest, lowest) == cleaned);
    PD_FUZZ_REQUIRE(again == ranges);
    PD_FUZZ_REQUIRE(PdValidatePagesString(cleaned, nullptr, maxPages, highest, lowest) == cleaned);
    CheckBytesRoundTrip(ranges);

    const wxString utf8 = wxString::FromUTF8(text.data(), text.size());
    const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0 && c != '\0'; });
    CheckFolding(utf8, ascii, maxPages, highest, lowest);
    std::wstring units;
    for (std::size_t i = 0; i + 4 <= text.size(); i += 4) {
        const std::uint32_t unit = (static_cast<std::uint32_t>(static_cast<unsigned char>(text[i])) << 24 |
                                    static_cast<std::uint32_t>(static_cast<unsigned char>(text[i + 1])) << 16 |
                                    static_cast<std::uint32_t>(static_cast<unsigned char>(text[i + 2])) << 8 |
                                    static_cast<unsigned char>(text[i + 3])) %
                                   0x110000;
        units += static_cast<wchar_t>(unit == 0 ? 0x20 : unit);
    }
    CheckFolding(wxString(units), false, maxPages, highest, lowest);
}
