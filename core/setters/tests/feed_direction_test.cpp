#include "tests/support/rule_setters_test_support.h"

#include <gtest/gtest.h>

namespace {

class FeedDirectionRuleTest : public RuleSetterTest {
protected:
    // A main paper profile that brings its own page size, fed long edge first.
    void PutProfileWithPageSize()
    {
        Put<DtMainPaperProfileIndex>(3);
        Put<DtMainPaperProfileSize>(PdPageSize_A4);
        Put<DtMainPaperProfileWidth>(0);
        Put<DtMainPaperProfileHeight>(0);
        Put<DtMainPaperProfileFeedDir>(PdFeedDir_LongEdge);
    }
};

}  // namespace

TEST_F(FeedDirectionRuleTest, BindingMovesAcrossTheFeed)
{
    const struct {
        int feed;
        int orientation;
        int binding;
        int nUpCount;
        int staple;
        int punch;
        int expected;
    } cases[] = {
        // Long edge, portrait: Top goes to the side the best other binding gives.
        {PdFeedDir_LongEdge, PdOrientation_Port, PdBinding_Top, PdNUpCount_1, PdStaple_2StaplesWide, PdPunch_None,
         PdBinding_Left},
        // Two-up turns the sheet: a landscape original prints portrait.
        {PdFeedDir_LongEdge, PdOrientation_Land, PdBinding_Top, PdNUpCount_2Reverse, PdStaple_2StaplesNormal,
         PdPunch_None, PdBinding_Right},
        {PdFeedDir_LongEdge, PdOrientation_Port, PdBinding_Top, PdNUpCount_1, PdStaple_None, PdPunch_2Holes,
         PdBinding_Left},
        {PdFeedDir_LongEdge, PdOrientation_Port, PdBinding_Right, PdNUpCount_1, PdStaple_2StaplesWide, PdPunch_None,
         PdBinding_Right},
        // Landscape: a side binding goes to the top.
        {PdFeedDir_LongEdge, PdOrientation_Land, PdBinding_Left, PdNUpCount_1, PdStaple_2StaplesWide, PdPunch_None,
         PdBinding_Top},
        {PdFeedDir_LongEdge, PdOrientation_Land, PdBinding_Right, PdNUpCount_1, PdStaple_None, PdPunch_3Holes,
         PdBinding_Top},
        {PdFeedDir_ShortEdge, PdOrientation_Land, PdBinding_Top, PdNUpCount_1, PdStaple_2StaplesWide, PdPunch_None,
         PdBinding_Left},
        {PdFeedDir_ShortEdge, PdOrientation_Port, PdBinding_Left, PdNUpCount_1, PdStaple_2StaplesWide, PdPunch_None,
         PdBinding_Top},
        // Auto agrees with every binding; without stapling, punching or Z-fold the binding does not matter.
        {PdFeedDir_Auto, PdOrientation_Port, PdBinding_Top, PdNUpCount_1, PdStaple_2StaplesWide, PdPunch_None,
         PdBinding_Top},
        {PdFeedDir_Auto, PdOrientation_Land, PdBinding_Left, PdNUpCount_1, PdStaple_2StaplesWide, PdPunch_None,
         PdBinding_Left},
        {PdFeedDir_LongEdge, PdOrientation_Port, PdBinding_Top, PdNUpCount_1, PdStaple_None, PdPunch_None,
         PdBinding_Top},
    };
    for (const auto& testCase : cases) {
        m_record = PdGetCoreDefaults();
        Put<DtOrientation>(testCase.orientation);
        Put<DtBinding>(testCase.binding);
        Put<DtNUpCount>(testCase.nUpCount);
        Put<DtStaple>(testCase.staple);
        Put<DtPunch>(testCase.punch);
        Request<DtFeedDir>(testCase.feed);

        EXPECT_EQ(Get<DtBinding>(), testCase.expected)
            << testCase.feed << " " << testCase.orientation << " " << testCase.binding << " " << testCase.staple;
        EXPECT_EQ(Get<DtFeedDir>(), testCase.feed);
    }
}

TEST_F(FeedDirectionRuleTest, AProfileOfAnotherFeedDirectionIsDropped)
{
    PutProfileWithPageSize();
    Request<DtFeedDir>(PdFeedDir_ShortEdge);

    EXPECT_EQ(Get<DtMainPaperProfileIndex>(), 0);
    EXPECT_EQ(Get<DtMainPaperProfileSize>(), 26);
    EXPECT_EQ(Get<DtMainPaperProfileFeedDir>(), 3);
    EXPECT_EQ(Get<DtFeedDir>(), PdFeedDir_ShortEdge);
}

TEST_F(FeedDirectionRuleTest, AProfileStaysWhenItAgreesHasNoSizeOrIsFixed)
{
    // Same feed direction.
    PutProfileWithPageSize();
    Request<DtFeedDir>(PdFeedDir_LongEdge);
    EXPECT_EQ(Get<DtMainPaperProfileIndex>(), 3);

    // No page size of its own.
    m_record = PdGetCoreDefaults();
    PutProfileWithPageSize();
    Put<DtMainPaperProfileSize>(26);
    Request<DtFeedDir>(PdFeedDir_ShortEdge);
    EXPECT_EQ(Get<DtMainPaperProfileIndex>(), 3);

    // The profile index is set in the same change.
    m_record = PdGetCoreDefaults();
    PutProfileWithPageSize();
    RequestTogether<DtFeedDir, DtMainPaperProfileIndex>(PdFeedDir_ShortEdge, 3);
    EXPECT_EQ(Get<DtMainPaperProfileIndex>(), 3);

    // One of its other features is set in the same change.
    m_record = PdGetCoreDefaults();
    PutProfileWithPageSize();
    RequestTogether<DtFeedDir, DtMainPaperProfileMediaType>(PdFeedDir_ShortEdge, 1);
    EXPECT_EQ(Get<DtMainPaperProfileIndex>(), 3);
    EXPECT_EQ(Get<DtMainPaperProfileSize>(), PdPageSize_A4);
}

TEST_F(FeedDirectionRuleTest, EndsWithThePageSizeCheck)
{
    // An A4 page on an A4 sheet leaves no room for an off-centre position: the check centres it.
    Put<DtPrintPosition>(PdPrintPosition_Left);
    Request<DtFeedDir>(PdFeedDir_LongEdge);
    EXPECT_EQ(Get<DtPrintPosition>(), PdPrintPosition_Middle);
    EXPECT_EQ(Get<DtFeedDir>(), PdFeedDir_LongEdge);
}
