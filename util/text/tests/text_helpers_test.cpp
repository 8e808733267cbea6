/*
 * Pins down the edge cases of the small text and memory helpers: trimming in place, comparisons
 * that accept null, reduction of a name to a lower-case identifier, and a byte search that answers
 * null when there is nothing to find. The tests share no state.
 */
#include "util/text/text_helpers.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

TEST(Trim, RemovesAsciiWhiteSpaceAtEitherEnd)
{
    std::string text = " \t\r\n\v\f";
    EXPECT_EQ(TlTrim(text), "");
    text = "\t a b \n";
    // Trimming changes the argument itself: the next call gets the text already cut at the left
    // and so gives "a b".
    EXPECT_EQ(TlLtrim(text), "a b \n");
    EXPECT_EQ(TlRtrim(text), "a b");
    text = "\xA0x\xA0";  // bytes above 127 are never white space
    EXPECT_EQ(TlTrim(text), "\xA0x\xA0");
    std::string empty;
    // The result refers to the argument, not to a copy, even when there is nothing to trim.
    EXPECT_EQ(&TlTrim(empty), &empty);
}

TEST(Compare, NullSortsFirstAndCaseMattersOnlyToStrcmp)
{
    EXPECT_LT(TlStricmp(nullptr, "a"), 0);
    EXPECT_GT(TlStricmp("a", nullptr), 0);
    EXPECT_EQ(TlStricmp(nullptr, nullptr), 0);
    EXPECT_EQ(TlStricmp("PageSize", "pagesize"), 0);
    // Case is folded first, so 'a' comes before 'b'. TlStrcmp below compares 97 with 66 and gives
    // the opposite order.
    EXPECT_LT(TlStricmp("a", "B"), 0);
    // Null sorts before the empty string, so the two are not equal.
    EXPECT_LT(TlStrcmp(nullptr, ""), 0);
    EXPECT_EQ(TlStrcmp(nullptr, nullptr), 0);
    EXPECT_GT(TlStrcmp("a", "B"), 0);
    EXPECT_EQ(TlStrcmp("abc", "abc"), 0);
}

TEST(IdentifierToLower, KeepsLettersDigitsAndUnderscores)
{
    // The largest length stands for no limit; the terminating zero then ends the text.
    const unsigned long whole = std::numeric_limits<unsigned long>::max();
    EXPECT_EQ(TlIdentifierToLower("Page-Size 2", whole), "pagesize2");
    EXPECT_EQ(TlIdentifierToLower("Tray_1 (A4)", whole), "tray_1a4");
    EXPECT_EQ(TlIdentifierToLower("AbCdEf", 3), "abc");
    // Both bytes of the two-byte letter are dropped, not folded to a plain letter.
    EXPECT_EQ(TlIdentifierToLower("\xC3\x84pfel", whole), "pfel");
    EXPECT_EQ(TlIdentifierToLower(nullptr, whole), "");
    // A zero byte ends the text before the length does: 'B' is within the 3 but is not reached.
    const char withNul[] = {'A', '\0', 'B'};
    EXPECT_EQ(TlIdentifierToLower(withNul, 3), "a");
}

TEST(MemFind, FindsTheFirstWholeOccurrence)
{
    const unsigned char data[] = {1, 2, 1, 2, 3, 4};
    const unsigned char tail[] = {3, 4};
    const unsigned char repeated[] = {1, 2, 3};
    const unsigned char absent[] = {2, 4};
    // The match ends exactly at the last byte, so the search must include start 4, which is 6 - 2.
    EXPECT_EQ(TlMemFind(data, 6, tail, 2), data + 4);
    // The start at 0 matches 1, 2 and fails on the third byte; the search has to go on and finds
    // the whole pattern at 2.
    EXPECT_EQ(TlMemFind(data, 6, repeated, 3), data + 2);
    // Both bytes occur in the data, but not next to each other.
    EXPECT_EQ(TlMemFind(data, 6, absent, 2), nullptr);
    EXPECT_EQ(TlMemFind(data, 6, data, 6), data);
}

TEST(MemFind, ReturnsNullForEmptyOrOversizedPatterns)
{
    const unsigned char data[] = {1, 2, 3};
    const unsigned char longer[] = {1, 2, 3, 4};
    EXPECT_EQ(TlMemFind(data, 3, longer, 4), nullptr);
    // An empty pattern gives null, unlike strstr, which returns the start of the text.
    EXPECT_EQ(TlMemFind(data, 3, longer, 0), nullptr);
    EXPECT_EQ(TlMemFind(data, 0, longer, 1), nullptr);
    EXPECT_EQ(TlMemFind(nullptr, 3, longer, 1), nullptr);
    EXPECT_EQ(TlMemFind(data, 3, nullptr, 1), nullptr);
}
