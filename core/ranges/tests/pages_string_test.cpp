/*
 * Checks how typed page lists are cleaned: separators, stray characters, reversed and touching
 * ranges, and the limits on page count, highest page and lowest page. Text goes into
 * PdValidatePagesString, which returns the cleaned text and, when given a list pointer, also fills
 * that list with the same ranges. The tests share no state.
 */
#include "core/ranges/pages_string.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
constexpr unsigned long kNoLimit = std::numeric_limits<unsigned long>::max();
}

TEST(PdValidatePagesStringTest, CleansTypedText)
{
    struct Case
    {
        const char* text;
        unsigned long maxPages;
        unsigned short highest;
        unsigned short lowest;
        const char* expected;
    };
    // Touching ranges join, so 1-3,4-6 becomes 1-6, and when highest is below lowest, as for 40
    // with 3 and 5, lowest wins. The page limit keeps the highest pages: 1-3,5-9 names eight
    // pages, so a limit of 6 drops 1 and 2.
    const Case cases[] = {
        {" 5-3; 1 2 ", kNoLimit, 65535, 1, "1-5"},
        {"007,9", kNoLimit, 65535, 1, "7,9"},
        {"0,5", kNoLimit, 65535, 1, "5"},
        {"1-10,3", kNoLimit, 65535, 1, "1-10"},
        {"1-3,4-6", kNoLimit, 65535, 1, "1-6"},
        {"3-3,5", kNoLimit, 65535, 1, "3,5"},
        {"8-3", kNoLimit, 65535, 1, "3-8"},
        {"abc", kNoLimit, 65535, 1, ""},
        {"", kNoLimit, 65535, 1, ""},
        {"12345", kNoLimit, 9999, 1, "9999"},
        {"99999", kNoLimit, 65535, 1, "65535"},
        {"1-10", 5, 65535, 1, "6-10"},
        {"1-3,5-9", 5, 65535, 1, "5-9"},
        {"1-3,5-9", 6, 65535, 1, "3,5-9"},
        {"1-10", 0, 65535, 1, ""},
        {"2, ,4", kNoLimit, 65535, 1, "2,4"},
        {"5,6,,", kNoLimit, 65535, 1, "5-6"},
        {"5-,6", kNoLimit, 65535, 1, "5-6"},
        {"1-2-3", kNoLimit, 65535, 1, "1-3"},
        {",,-4;;", kNoLimit, 65535, 1, "4"},
        {"1x2 a-b 7", kNoLimit, 65535, 1, "7-12"},
        {"1x2 ab 7", kNoLimit, 65535, 1, "7,12"},
        {"2", kNoLimit, 65535, 5, "5"},
        {"2", kNoLimit, 65535, 12, "2"},
        {"40", kNoLimit, 3, 5, "5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PdValidatePagesString(c.text, nullptr, c.maxPages, c.highest, c.lowest), c.expected)
            << "\"" << c.text << "\" max " << c.maxPages << " highest " << c.highest << " lowest " << c.lowest;
}

TEST(PdValidatePagesStringTest, LowestPageAppliesToWholeNumbersOnly)
{
    // A first digit below the lowest page must not be raised to it before the next digits come.
    EXPECT_EQ(PdValidatePagesString("15", nullptr, kNoLimit, 65535, 2), "15");
    EXPECT_EQ(PdValidatePagesString("11-13", nullptr, kNoLimit, 65535, 9), "11-13");
    // The hyphen ends the number 1, so it is raised to 9, while 12 stays.
    EXPECT_EQ(PdValidatePagesString("1-12", nullptr, kNoLimit, 65535, 9), "9-12");
    // Cleaned text cleans to itself under the same limits.
    const std::string cleaned = PdValidatePagesString("11-\xcb\xd3\xd3" "5,8,10", nullptr, 3, 59137, 9);
    // 5 and 8 are raised to 9, so 11-5 turns into 9-11, which already holds 10 and is exactly
    // three pages.
    EXPECT_EQ(cleaned, "9-11");
    EXPECT_EQ(PdValidatePagesString(cleaned, nullptr, 3, 59137, 9), cleaned);
}

TEST(PdValidatePagesStringTest, FillsTheNormalisedList)
{
    // The old range 40-50 must vanish, which shows that the list is replaced and not appended to.
    PdPageRanges_t ranges = {PdPageRange(40, 50)};
    EXPECT_EQ(PdValidatePagesString(" 5-3; 1 2 ", &ranges, kNoLimit, 65535, 1), "1-5");
    EXPECT_EQ(ranges, (PdPageRanges_t{PdPageRange(1, 5)}));

    // Text that names no page must also empty the list, which still holds 1-5 here.
    EXPECT_EQ(PdValidatePagesString("abc", &ranges, kNoLimit, 65535, 1), "");
    EXPECT_TRUE(ranges.empty());
}
