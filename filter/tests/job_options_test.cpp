/*
 * Passes lists of name and value pairs, with the filter's own arguments, to PdReadFilterJobOptions
 * and checks the fields of the result. Every call builds its result from those two inputs alone,
 * so no case depends on another. Together the cases fix which source supplies a field when several
 * offer it, and how number text is read.
 */
#include "filter/job_options.h"

#include <gtest/gtest.h>

namespace {

using Options = std::vector<std::pair<std::string, std::string>>;

TEST(FilterJobOptionsTest, OrientationRulesAndOverwriting)
{
    struct Case {
        Options options;
        int orientation;
    };
    // An empty list leaves sc_noOrientation. Otherwise the last orientation option counts: in the
    // final row landscape gives 1, then orientation-requested=3 turns it back to 0.
    const Case cases[] = {
        {{}, PdFilterJobOptions::sc_noOrientation},
        {{{"com.apple.print.PageFormat.PMOrientation", "3"}, {"landscape", ""}}, 1},
        {{{"PMOrientation", "2"}}, 1},
        {{{"PMOrientation", "4"}}, 1},
        {{{"PMOrientation", "1"}}, 0},
        {{{"orientation-requested", "5"}}, 1},
        {{{"orientation-requested", "4"}}, 1},
        {{{"orientation-requested", "3"}}, 0},
        {{{"orientation-requested", "abc"}}, 0},
        {{{"landscape", "false"}}, 1},  // any value
        {{{"landscape", "x"}, {"orientation-requested", "3"}}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PdReadFilterJobOptions(c.options, {}).orientation, c.orientation) << c.options.size();
}

TEST(FilterJobOptionsTest, FirstMatchingRuleDecides)
{
    // A name beginning with the record prefix is a piece even when it also names another option.
    const PdFilterJobOptions read = PdReadFilterJobOptions(
        {{"S_PCD0001PMCopies", "x"}, {"PMCopies", "3"}, {"PMCopies", "4"}, {"media", "A4"},
         {"PMJobOwner", "ann"}, {"PMJobName", "report"}, {"sides", "two-sided"}},
        {"cupsuser", "title", "9"});
    // Stops the test here if no piece was stored, since the next line indexes the first one.
    ASSERT_EQ(read.recordPieces.size(), 1u);
    EXPECT_EQ(read.recordPieces[0].second, "x");
    // The second PMCopies replaces the first, and the argument's 9 is not used once an option
    // gives the copies.
    EXPECT_EQ(read.copies, "4");
    EXPECT_EQ(read.media, "A4");
    EXPECT_EQ(read.jobOwner, "ann");
    EXPECT_EQ(read.jobName, "report");
}

TEST(FilterJobOptionsTest, StandardSourcesFillWhatTheDialogLeftOut)
{
    const PdFilterArguments arguments{"cupsuser", "title.ps", "2"};
    PdFilterJobOptions read = PdReadFilterJobOptions({}, arguments);
    EXPECT_EQ(read.copies, "2");
    EXPECT_EQ(read.jobOwner, "cupsuser");
    // The title is taken whole, with its extension.
    EXPECT_EQ(read.jobName, "title.ps");
    read = PdReadFilterJobOptions({{"job-name", "Quarterly"}}, arguments);
    EXPECT_EQ(read.jobName, "Quarterly");
    read = PdReadFilterJobOptions({{"job-name", "Quarterly"}, {"PMJobName", "Dialog"}}, arguments);
    EXPECT_EQ(read.jobName, "Dialog");
    // The standard attributes, when a caller hands them over as options.
    read = PdReadFilterJobOptions({{"copies", "3"}, {"job-originating-user-name", "ipp-user"}}, arguments);
    EXPECT_EQ(read.copies, "3");
    EXPECT_EQ(read.jobOwner, "ipp-user");
    read = PdReadFilterJobOptions(
        {{"copies", "3"}, {"PMCopies", "5"}, {"job-originating-user-name", "ipp-user"}, {"PMJobOwner", "mac"}}, arguments);
    EXPECT_EQ(read.copies, "5");
    EXPECT_EQ(read.jobOwner, "mac");
    // Every option stays at hand for a job without record pieces, in the order given.
    EXPECT_EQ(read.options.size(), 4u);
    EXPECT_EQ(read.options[1].first, "PMCopies");
}

TEST(FilterJobOptionsTest, LeadingInteger)
{
    EXPECT_EQ(PdLeadingInteger("12abc"), 12);
    EXPECT_EQ(PdLeadingInteger("abc"), 0);
    EXPECT_EQ(PdLeadingInteger(""), 0);
    // A minus sign is no digit, so reading ends before the 3.
    EXPECT_EQ(PdLeadingInteger("-3"), 0);
    // The number exceeds 64 bits; only a positive result is required, so an overflow must not wrap
    // to zero or below.
    EXPECT_GT(PdLeadingInteger("99999999999999999999999"), 0);
}

}  // namespace
