#include "tests/support/rule_setters_test_support.h"

#include <gtest/gtest.h>

namespace {

class ChapterModeRuleTest : public CoverRuleTest {};

}  // namespace

TEST_F(ChapterModeRuleTest, ChaptersSwitchOffMultiPageLayouts)
{
    for (int layout = PdLayout_None; layout <= PdLayout_CutInTwo; ++layout) {
        Reset();
        Put<DtLayout>(layout);
        Request<DtChapterMode>(PdChapterMode_True);
        const bool kept = layout == PdLayout_None || layout == PdLayout_AdhBinding || layout == PdLayout_Booklet;
        EXPECT_EQ(Get<DtLayout>(), kept ? layout : PdLayout_None) << layout;
    }

    // A layout requested in the same change stays.
    Reset();
    RequestTogether<DtLayout, DtChapterMode>(PdLayout_2in1, PdChapterMode_True);
    EXPECT_EQ(Get<DtLayout>(), PdLayout_2in1);
}

TEST_F(ChapterModeRuleTest, ChaptersPrintTwoSidedFaceDownWithoutSeparationOrNToOne)
{
    const struct {
        int chapter;
        bool expectedChange;
    } cases[] = {{PdChapterMode_True, true}, {PdChapterMode_False, false}};
    for (const auto& c : cases) {
        Reset();
        Put<DtSeparation>(PdSeparation_True);
        Put<DtDuplex>(PdDuplex_False);
        Put<DtFaceUp>(PdFaceUp_True);
        Put<DtNTo1>(PdNTo1_True);
        Request<DtChapterMode>(c.chapter);
        EXPECT_EQ(Get<DtSeparation>(), c.expectedChange ? PdSeparation_False : PdSeparation_True) << c.chapter;
        EXPECT_EQ(Get<DtDuplex>(), c.expectedChange ? PdDuplex_True : PdDuplex_False) << c.chapter;
        EXPECT_EQ(Get<DtFaceUp>(), c.expectedChange ? PdFaceUp_False : PdFaceUp_True) << c.chapter;
        EXPECT_EQ(Get<DtNTo1>(), c.expectedChange ? PdNTo1_False : PdNTo1_True) << c.chapter;
    }
}

TEST_F(ChapterModeRuleTest, ChapterModeSetterMakesNoClosingCheck)
{
    const RunningSetterChecks checks = RunningSetterChecks::For<DtChapterMode>(m_record);
    Put<DtLayout>(PdLayout_4Repeat);
    Request<DtChapterMode>(PdChapterMode_True);
    EXPECT_EQ(Get<DtLayout>(), PdLayout_None);
    EXPECT_TRUE(checks.Names().empty());
}

TEST_F(ChapterModeRuleTest, PosterPrintGivesWayOnlyInThePlugInModes)
{
    const struct {
        PdConstraintsMode_e mode;
        int poster;
        int expected;
    } cases[] = {
        {PdConstraintsMode_Normal, PdPosterPrint_Central, PdPosterPrint_Central},
        {PdConstraintsMode_Plix, PdPosterPrint_Central, PdPosterPrint_Off},
        {PdConstraintsMode_Plix, PdPosterPrint_CentralDivided, PdPosterPrint_Off},
        {PdConstraintsMode_Extended, PdPosterPrint_Partial, PdPosterPrint_Off},
        {PdConstraintsMode_Extended, PdPosterPrint_Divided, PdPosterPrint_Off},
    };
    for (const auto& c : cases) {
        Reset();
        Put<DtPosterPrint>(c.poster);
        Request<DtChapterMode>(PdChapterMode_True, c.mode);
        EXPECT_EQ(Get<DtPosterPrint>(), c.expected) << c.mode << " " << c.poster;
    }
}
