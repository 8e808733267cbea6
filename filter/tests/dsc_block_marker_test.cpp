/*
 * Checks three things the header offers: the reader that takes a feature's keyword out of a DSC
 * line, the table of begin and end texts, and the marker that counts open blocks. The keyword
 * reader is tried alone first, on fixed cases and against a POSIX expression, because a marker is
 * handed it in each call and consults it for feature lines. The marker tests then build a fresh
 * marker from one table row and feed it lines in order, since its count carries over from line to
 * line.
 */
#include "filter/dsc_block_marker.h"

#include <gtest/gtest.h>
#include <regex.h>

#include <cstring>
#include <ostream>
#include <string>

namespace {

struct KeywordCase {
    const char* name;
    const char* line;
    const char* keyword;
};

// Keeps the test names readable.
void PrintTo(const KeywordCase& c, std::ostream* out)
{
    *out << c.name;
}

class DscFeatureKeywordTest : public ::testing::TestWithParam<KeywordCase> {};

// Takes the marker by reference because each match may change its count. Pointer and size are
// passed on, so the line needs no terminating NUL.
DscMatch_e MatchText(DscBlockMarker& marker, const std::string& line, const DscFeatureKeywordReader& keywords)
{
    return marker.Match(line.data(), line.size(), keywords);
}

DscBlockMarker MakeMarker(std::size_t index)
{
    return DscBlockMarker(gc_dscBlockMarkerRows[index].beginText, gc_dscBlockMarkerRows[index].endText,
                          gc_dscBlockMarkerRows[index].keywordRequired);
}

}  // namespace

TEST_P(DscFeatureKeywordTest, TakesTheTextAfterTheFirstAsteriskUpToABlank)
{
    const DscFeatureKeywordReader keywords;
    const std::string line = GetParam().line;
    EXPECT_EQ(keywords.GetFeatureKeyword(line.data(), line.size()), GetParam().keyword);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DscFeatureKeywordTest,
    ::testing::Values(KeywordCase{"KeywordAndChoice", "%%BeginFeature: *QXStaple 1Staple(Left)\n", "QXStaple"},
                      KeywordCase{"CarriageReturnLine", "%%BeginFeature: *PageSize A4\r", "PageSize"},
                      // Without a choice the terminator becomes part of the keyword.
                      KeywordCase{"NoChoice", "%%BeginFeature: *QXStaple\n", "QXStaple\n"},
                      KeywordCase{"NoChoiceNoTerminator", "%%BeginFeature: *QXStaple", "QXStaple"},
                      KeywordCase{"NoAsterisk", "%%BeginFeature: QXStaple None\n", ""},
                      KeywordCase{"BlankAfterAsterisk", "%%BeginFeature: * x\n", ""},
                      KeywordCase{"FirstAsteriskWins", "%%BeginFeature: a*b *c\n", "b"}),
    [](const ::testing::TestParamInfo<KeywordCase>& caseInfo) { return caseInfo.param.name; });

// The keyword has always been what the POSIX expression "\*([^ ]+)" finds in the line read as a
// C string; the reader gives the same for lines that test its corners.
TEST(DscFeatureKeywordTest, GivesWhatThePosixExpressionFinds)
{
    regex_t expression;
    ASSERT_EQ(regcomp(&expression, "\\*([^ ]+)", REG_EXTENDED), 0);
    // The first asterisk followed by a non-blank decides: "* *PageSize A4" gives "PageSize", and
    // "**x y" gives "*x". Only a blank ends the keyword, so the tab stays in "Page\tSize". The two
    // strings with explicit lengths carry a NUL inside: the first gives "Pa", the second nothing,
    // as its asterisk comes after the NUL.
    const std::string lines[] = {
        "%%BeginFeature: * *PageSize A4\n", "%%BeginFeature: **x y\n", "%%BeginFeature: *Page\tSize A4\n",
        "%%BeginFeature: a*", "*", "", " * ", "%%BeginFeature: *\xC3\xA9t\xC3\xA9 x", "*x* y",
        std::string("%%BeginFeature: *Pa\0ge A4\n", 27), std::string("%%BeginFeature: \0*PageSize A4", 29),
        "%%BeginFeature: *PageSize  A4\r\n", "%%BeginFeature:*PageSize"};
    const DscFeatureKeywordReader keywords;
    for (const std::string& line : lines) {
        regmatch_t match[2];
        const std::string text = line.c_str();  // as a C string: up to the first NUL
        // Entry 1 is the group in parentheses, so the asterisk is not part of it. Its offsets mean
        // something only after a match, hence the empty string otherwise.
        const std::string expected = regexec(&expression, text.c_str(), 2, match, 0) == 0
                                         ? text.substr(match[1].rm_so, match[1].rm_eo - match[1].rm_so)
                                         : std::string();
        EXPECT_EQ(keywords.GetFeatureKeyword(line.data(), line.size()), expected) << line;
    }
    regfree(&expression);
}

TEST(DscBlockMarkerTest, TheTableStartsWithTheFeatureBlockWhichAloneNeedsAKeyword)
{
    EXPECT_STREQ(gc_dscBlockMarkerRows[sc_dscFeatureMarkerIndex].beginText, "%%BeginFeature:");
    // The offsets skip "%%Begin" (7 characters) and "%%End" (5). For the feature row this compares
    // "Feature:" with "Feature" plus a colon, so begin texts must end in a colon and end texts
    // must not.
    for (std::size_t i = 0; i < sc_dscBlockMarkerCount; ++i) {
        EXPECT_EQ(gc_dscBlockMarkerRows[i].keywordRequired, i == sc_dscFeatureMarkerIndex) << i;
        // Every kind's begin and end text name the same kind.
        EXPECT_EQ(std::string(gc_dscBlockMarkerRows[i].beginText + 7),
                  std::string(gc_dscBlockMarkerRows[i].endText + 5) + ":")
            << i;
    }
}

TEST(DscBlockMarkerTest, CountsNestedBeginAndEndLines)
{
    const DscFeatureKeywordReader keywords;
    DscBlockMarker marker = MakeMarker(1);
    EXPECT_EQ(MatchText(marker, "%%BeginDocument: a.eps\n", keywords), DscMatch_e::Begin);
    // The second begin line raises the count to 2, and the unrelated end line after it leaves that
    // alone. The first matching end line therefore brings it to 1, not 0.
    EXPECT_EQ(MatchText(marker, "%%BeginDocument: b.eps\n", keywords), DscMatch_e::Begin);
    EXPECT_EQ(MatchText(marker, "%%EndComments\n", keywords), DscMatch_e::None);
    EXPECT_EQ(MatchText(marker, "%%EndDocument\n", keywords), DscMatch_e::End);
    EXPECT_EQ(marker.Count(), 1);
    EXPECT_EQ(MatchText(marker, "%%EndDocument\r", keywords), DscMatch_e::End);
    EXPECT_EQ(marker.Count(), 0);
    // A stray end line counts below zero; the pass decides what that means.
    EXPECT_EQ(MatchText(marker, "%%EndDocument\n", keywords), DscMatch_e::End);
    EXPECT_EQ(marker.Count(), -1);
}

TEST(DscBlockMarkerTest, AFeatureBeginLineWithoutKeywordIsNoBegin)
{
    const DscFeatureKeywordReader keywords;
    DscBlockMarker marker = MakeMarker(sc_dscFeatureMarkerIndex);
    // Without an asterisk the keyword is empty, so the begin text alone neither matches nor
    // counts.
    EXPECT_EQ(MatchText(marker, "%%BeginFeature: QXStaple None\n", keywords), DscMatch_e::None);
    EXPECT_EQ(marker.Count(), 0);
    EXPECT_EQ(MatchText(marker, "%%BeginFeature: *QXStaple None\n", keywords), DscMatch_e::Begin);
    EXPECT_EQ(marker.Count(), 1);
}

TEST(DscBlockMarkerTest, MatchesOnlyWholeTextsAtTheStartOfTheLine)
{
    const DscFeatureKeywordReader keywords;
    DscBlockMarker marker = MakeMarker(3);
    EXPECT_EQ(MatchText(marker, "%%BeginProcSet", keywords), DscMatch_e::None);  // shorter than the text
    EXPECT_EQ(MatchText(marker, " %%BeginProcSet: x\n", keywords), DscMatch_e::None);
    // The end text has to be there whole, but more may follow it: "%%EndProcSetExtra" still counts
    // as an end. The nine bytes of "%%EndProc" on the next line are too few.
    EXPECT_EQ(MatchText(marker, "%%EndProcSetExtra\n", keywords), DscMatch_e::End);
    EXPECT_EQ(MatchText(marker, std::string("%%EndProc", 9), keywords), DscMatch_e::None);
}
