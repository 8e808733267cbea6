#include "app_model/papers/page_list_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/ranges/page_range_bytes.h"
#include "core/record/feature_traits.h"

namespace {

constexpr unsigned long sc_noLimit = std::numeric_limits<unsigned long>::max();

struct Case {
    const wchar_t* typed;
    const char* filtered;  // what the page field lets through
    unsigned long maxPages;
    unsigned short highest;
    const char* cleaned;
    bool fitsChapterPages;  // the list's byte form fits the chapter-pages member
};

// Every form sees the same text: the wxString form the typed one, the std::string form the
// filtered one; both give the same cleaned text and list, and the list's byte form reads back as
// the same list.
const Case sc_cases[] = {
    // Full-width digits, hyphen, comma, semicolon and the ideographic space.
    {L"\uFF11\uFF0D\uFF13\uFF0C\uFF15", "1-3,5", sc_noLimit, 65535, "1-3,5", true},
    {L"\uFF18\uFF1B\uFF11\uFF10\uFF0D\uFF11\uFF12", "8;10-12", sc_noLimit, 65535, "8,10-12", true},
    {L"\u3000\uFF12\u3000\uFF14\u3000", " 2 4 ", sc_noLimit, 65535, "2,4", true},
    {L"\uFF15\uFF0D\uFF13", "5-3", sc_noLimit, 65535, "3-5", true},
    // A Japanese input method's prolonged sound mark and ideographic comma; other-script digits.
    {L"\uFF11\u30FC\uFF13\u3001\uFF15", "1-3,5", sc_noLimit, 65535, "1-3,5", true},
    {L"\u0661\u0662-\u0661\u0665", "12-15", sc_noLimit, 65535, "12-15", true},
    // Removed characters: letters (full-width ones too), punctuation, tabs, a digit outside the
    // basic plane.
    {L"p.1-3 & 7\t", "1-3  7", sc_noLimit, 65535, "1-3,7", true},
    {L"\uFF21\uFF15\uFF42", "5", sc_noLimit, 65535, "5", true},
    {L"\U0001D7CF2", "2", sc_noLimit, 65535, "2", true},
    // Nothing left: no pages.
    {L"", "", sc_noLimit, 65535, "", true},
    {L"abc", "", sc_noLimit, 65535, "", true},
    {L"\uFF10", "0", sc_noLimit, 65535, "", true},
    // Limits.
    {L"\uFF11\uFF12\uFF13\uFF14\uFF15", "12345", sc_noLimit, 9999, "9999", true},
    {L"\uFF11\uFF0D\uFF11\uFF10", "1-10", 5, 65535, "6-10", true},
    {L"1-10", "1-10", 0, 65535, "", true},
    // Thirty ranges fill the chapter-pages member exactly; a thirty-first does not fit.
    {L"1,3,5,7,9,11,13,15,17,19,21,23,25,27,29,31,33,35,37,39,41,43,45,47,49,51,53,55,57,59",
     "1,3,5,7,9,11,13,15,17,19,21,23,25,27,29,31,33,35,37,39,41,43,45,47,49,51,53,55,57,59", sc_noLimit, 65535,
     "1,3,5,7,9,11,13,15,17,19,21,23,25,27,29,31,33,35,37,39,41,43,45,47,49,51,53,55,57,59", true},
    {L"1,3,5,7,9,11,13,15,17,19,21,23,25,27,29,31,33,35,37,39,41,43,45,47,49,51,53,55,57,59\uFF0C61",
     "1,3,5,7,9,11,13,15,17,19,21,23,25,27,29,31,33,35,37,39,41,43,45,47,49,51,53,55,57,59,61", sc_noLimit, 65535,
     "1,3,5,7,9,11,13,15,17,19,21,23,25,27,29,31,33,35,37,39,41,43,45,47,49,51,53,55,57,59,61", false},
};

}  // namespace

TEST(PageListTextTest, EveryFormCleansTheSameTextToTheSameList)
{
    for (const Case& c : sc_cases) {
        const wxString typed(c.typed);
        SCOPED_TRACE(std::string("typed \"") + typed.utf8_string() + "\"");
        EXPECT_EQ(PdFilterPageListCharacters(typed).utf8_string(), c.filtered);

        PdPageRanges_t fromWx = {PdPageRange(40, 50)};
        EXPECT_EQ(PdValidatePagesString(typed, &fromWx, c.maxPages, c.highest, 1).utf8_string(), c.cleaned);
        EXPECT_EQ(PdValidatePagesString(typed, nullptr, c.maxPages, c.highest, 1).utf8_string(), c.cleaned);

        PdPageRanges_t fromBytes = {PdPageRange(40, 50)};
        EXPECT_EQ(PdValidatePagesString(std::string(c.filtered), &fromBytes, c.maxPages, c.highest, 1), c.cleaned);
        EXPECT_EQ(fromWx, fromBytes);
        EXPECT_EQ(PdRangesToString(fromWx).utf8_string(), c.cleaned);

        unsigned char member[DtChapterPages::sc_count] = {};
        std::size_t position = 0;
        EXPECT_EQ(PdWriteRangeToBuffer(fromWx, member, sizeof member, position), c.fitsChapterPages);
        if (c.fitsChapterPages) {
            PdPageRanges_t readBack;
            position = 0;
            EXPECT_TRUE(PdReadRangeFromBuffer(member, sizeof member, position, readBack));
            EXPECT_EQ(readBack, fromWx);
        }
    }
}
