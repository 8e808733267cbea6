#include <set>

#include "tests/support/rule_setters_test_support.h"

#include <gtest/gtest.h>

namespace {

class StitchTrimRuleTest : public RuleSetterTest {
protected:
    StitchTrimRuleTest()
    {
        m_withDeviceData = true;
        Reset();
    }

    std::set<long long> BestSizeConstraints() const { return BestSizeConstraintsOn(m_record); }
};

}  // namespace

TEST_F(StitchTrimRuleTest, StitchingBringsTheOutwardMultiCentreFold)
{
    for (int stitch = PdStitch_2Positions; stitch <= PdStitch_4Positions; ++stitch) {
        Reset();
        Put<DtFold>(PdFold_None);
        Put<DtFoldDirection>(PdFoldDirection_Inside);
        Put<DtOutputBin>(PdOutputBin_TrimmerSub);
        Put<DtThirdPartyFinisherMiddleMode>(PdThirdPartyFinisherMiddleMode_True);
        Request<DtStitch>(stitch);
        EXPECT_EQ(Get<DtStitch>(), stitch);
        EXPECT_EQ(Get<DtOutputBin>(), PdOutputBin_Auto) << stitch;
        EXPECT_EQ(Get<DtThirdPartyFinisherMiddleMode>(), PdThirdPartyFinisherMiddleMode_False) << stitch;
        EXPECT_EQ(Get<DtFold>(), PdFold_MultiCenterFold) << stitch;
        EXPECT_EQ(Get<DtFoldDirection>(), PdFoldDirection_Outside) << stitch;
    }
}

TEST_F(StitchTrimRuleTest, NoStitchOnlySwitchesSquareFoldingOff)
{
    Put<DtStitch>(PdStitch_2Positions);
    Put<DtSquareFold>(PdSquareFold_True);
    Put<DtFold>(PdFold_CenterFold);
    Put<DtFoldDirection>(PdFoldDirection_Inside);
    Put<DtOutputBin>(PdOutputBin_TrimmerSub);
    Put<DtThirdPartyFinisherMiddleMode>(PdThirdPartyFinisherMiddleMode_True);
    PdCoreData expected = m_record;
    expected.Member<DtStitch>().SetVal(PdStitch_None);
    expected.Member<DtSquareFold>().SetVal(PdSquareFold_False);
    Request<DtStitch>(PdStitch_None);
    EXPECT_TRUE(RecordEquals(expected));
}

TEST_F(StitchTrimRuleTest, FourPositionsFollowTheSlitsPageSizeTable)
{
    // A4 fails both four-position tables, so the target size is asked for with the table used.
    const struct {
        int slit;
        long long constraint;
    } cases[] = {{PdSlit_Off, 20}, {PdSlit_All, 21}, {PdSlit_FirstOnly, 21}};
    for (const auto& testCase : cases) {
        Reset();
        Put<DtSlit>(testCase.slit);
        Request<DtStitch>(PdStitch_4Positions);
        EXPECT_EQ(BestSizeConstraints(), std::set<long long>({testCase.constraint})) << testCase.slit;
    }
}

TEST_F(StitchTrimRuleTest, StitchGivingWayToAFixedTraySkipsTheCreaseChecks)
{
    // With this stitcher stitching refuses envelopes and creasing thin paper as well.
    Install<DtSaddleStitcher>(PdSaddleStitcher_ZV_226);
    Install<DtCreasingUnit>(PdCreasingUnit_ZV_201);
    const struct {
        int type;
        int weight;
        int stitch;
        int crease;
    } cases[] = {
        // The input slot's media check then turns creasing off: envelopes refuse it with this fold.
        {PdMediaTypeAuto_Envelope, PdMediaWeightAuto_NoSet, PdStitch_None, PdCrease_Off},
        {PdMediaTypeAuto_NoSet, PdMediaWeightAuto_Thin, PdStitch_2Positions, PdCrease_Off},
    };
    for (const auto& testCase : cases) {
        Reset();
        Put<DtCrease>(PdCrease_1Piece);
        Put<DtFold>(PdFold_MultiCenterFold);
        Put<DtMediaTypeAuto>(testCase.type);
        Put<DtMediaWeightAuto>(testCase.weight);
        RequestTogether<DtStitch, DtInputSlot>(PdStitch_2Positions, PdInputSlot_Auto);
        EXPECT_EQ(Get<DtStitch>(), testCase.stitch) << testCase.type;
        EXPECT_EQ(Get<DtCrease>(), testCase.crease) << testCase.type;
    }
}

TEST_F(StitchTrimRuleTest, StitchStaysAndTheMediaGivesWayWhileTheSlotIsFree)
{
    Put<DtInputSlot>(PdInputSlot_Auto);
    Put<DtMediaTypeAuto>(PdMediaTypeAuto_Envelope);
    Request<DtStitch>(PdStitch_2Positions);
    EXPECT_EQ(Get<DtStitch>(), PdStitch_2Positions);
    EXPECT_EQ(Get<DtMediaTypeAuto>(), PdMediaTypeAuto_NoSet);
}

TEST_F(StitchTrimRuleTest, TrimmingSetsTheMultiCentreFoldAtOnce)
{
    for (int fold = PdFold_None; fold <= PdFold_MultiCenterFold; ++fold) {
        Reset();
        Put<DtFold>(fold);
        Put<DtStitch>(PdStitch_None);
        Put<DtOutputBin>(PdOutputBin_TrimmerSub);
        Request<DtTrim>(PdTrim_True);
        EXPECT_EQ(Get<DtFold>(), PdFold_MultiCenterFold) << fold;
        EXPECT_EQ(Get<DtOutputBin>(), PdOutputBin_Auto) << fold;
        EXPECT_EQ(Get<DtStitch>(), PdStitch_None) << fold;
    }
}

TEST_F(StitchTrimRuleTest, SquareFoldingFoldsThroughStitchingOnlyWhenItIsFree)
{
    const struct {
        int stitchBefore;
        bool stitchRequested;
        int stitch;
        int fold;
    } cases[] = {
        {PdStitch_None, false, PdStitch_2Positions, PdFold_MultiCenterFold},
        {PdStitch_None, true, PdStitch_None, PdFold_CenterFold},
    };
    for (const auto& testCase : cases) {
        Reset();
        Put<DtFold>(PdFold_CenterFold);
        Put<DtStitch>(testCase.stitchBefore);
        if (testCase.stitchRequested)
            RequestTogether<DtStitch, DtSquareFold>(PdStitch_None, PdSquareFold_True);
        else
            Request<DtSquareFold>(PdSquareFold_True);
        EXPECT_EQ(Get<DtSquareFold>(), PdSquareFold_True);
        EXPECT_EQ(Get<DtStitch>(), testCase.stitch) << testCase.stitchRequested;
        EXPECT_EQ(Get<DtFold>(), testCase.fold) << testCase.stitchRequested;
    }
}

TEST_F(StitchTrimRuleTest, StrengthOtherThanNormalTurnsSquareFoldingOn)
{
    for (int strength = PdSquareFoldStrength_Weak2; strength <= PdSquareFoldStrength_Strong2; ++strength) {
        for (int before = PdSquareFold_False; before <= PdSquareFold_True; ++before) {
            Reset();
            Put<DtSquareFold>(before);
            Request<DtSquareFoldStrength>(strength);
            const int expected = strength == PdSquareFoldStrength_Normal ? before : PdSquareFold_True;
            EXPECT_EQ(Get<DtSquareFold>(), expected) << strength << " " << before;
            EXPECT_EQ(Get<DtSquareFoldStrength>(), strength);
        }
    }
}

TEST_F(StitchTrimRuleTest, SquareFoldingOffResetsTheStrength)
{
    for (int strength = PdSquareFoldStrength_Weak2; strength <= PdSquareFoldStrength_Strong2; ++strength) {
        Reset();
        Put<DtSquareFold>(PdSquareFold_True);
        Put<DtSquareFoldStrength>(strength);
        Request<DtSquareFold>(PdSquareFold_False);
        EXPECT_EQ(Get<DtSquareFoldStrength>(), PdSquareFoldStrength_Normal) << strength;
    }
    // Requested together, the strength is not touchable and stays.
    Reset();
    RequestTogether<DtSquareFoldStrength, DtSquareFold>(PdSquareFoldStrength_Strong, PdSquareFold_False);
    EXPECT_EQ(Get<DtSquareFoldStrength>(), PdSquareFoldStrength_Strong);
    EXPECT_EQ(Get<DtSquareFold>(), PdSquareFold_False);
}

TEST_F(StitchTrimRuleTest, WithoutOptionsOnlyTheUnconditionalCreaseStepsFire)
{
    const struct {
        int squareFold;
        int crease;
        int expected;
    } cases[] = {
        {PdSquareFold_True, PdCrease_1Piece, PdCrease_Off},
        {PdSquareFold_True, PdCrease_2Pieces, PdCrease_2Pieces},
        {PdSquareFold_True, PdCrease_3Pieces, PdCrease_Off},
        {PdSquareFold_True, PdCrease_4Pieces, PdCrease_Off},
        {PdSquareFold_False, PdCrease_2Pieces, PdCrease_2Pieces},
    };
    for (const auto& testCase : cases) {
        Reset();
        Put<DtFold>(PdFold_MultiCenterFold);
        Put<DtStitch>(PdStitch_2Positions);
        Put<DtCrease>(testCase.crease);
        Put<DtPIFrontCoverTray>(PdPIFrontCoverTray_PITray1);
        Request<DtSquareFold>(testCase.squareFold);
        EXPECT_EQ(Get<DtCrease>(), testCase.expected) << testCase.squareFold << " " << testCase.crease;
        EXPECT_EQ(Get<DtPIFrontCoverTray>(), PdPIFrontCoverTray_PITray1);
    }
}

TEST_F(StitchTrimRuleTest, TwoCreaseFlagDecidesWhichSquareFoldChangeDropsCreasing)
{
    Install<DtSquareFoldUnit>(PdSquareFoldUnit_ZV_206);
    Install<DtSaddleStitcher>(PdSaddleStitcher_ZV_226);
    const struct {
        int no2Crease;
        int squareFold;
        int crease;
    } cases[] = {
        {PdNo2CreaseConstraints_None, PdSquareFold_True, PdCrease_Off},
        {PdNo2CreaseConstraints_None, PdSquareFold_False, PdCrease_2Pieces},
        {PdNo2CreaseConstraints_Installed, PdSquareFold_True, PdCrease_2Pieces},
        {PdNo2CreaseConstraints_Installed, PdSquareFold_False, PdCrease_Off},
    };
    for (const auto& testCase : cases) {
        Reset();
        Install<DtNo2CreaseConstraints>(testCase.no2Crease);
        Put<DtFold>(PdFold_MultiCenterFold);
        Put<DtStitch>(PdStitch_2Positions);
        Put<DtCrease>(PdCrease_2Pieces);
        Put<DtSquareFold>(testCase.squareFold == PdSquareFold_True ? PdSquareFold_False : PdSquareFold_True);
        Request<DtSquareFold>(testCase.squareFold);
        EXPECT_EQ(Get<DtCrease>(), testCase.crease) << testCase.no2Crease << " " << testCase.squareFold;
    }
}

TEST_F(StitchTrimRuleTest, PostInserterCoversGiveWayOnlyWithAPostInserter)
{
    Install<DtSquareFoldUnit>(PdSquareFoldUnit_ZV_206);
    Install<DtSaddleStitcher>(PdSaddleStitcher_ZV_226);
    Install<DtPostInserter>(PdPostInserter_ZV_220);
    Put<DtPIFrontCoverTray>(PdPIFrontCoverTray_PITray2);
    Put<DtPIBackCoverTray>(PdPIBackCoverTray_PITray1);
    Request<DtTrim>(PdTrim_True);
    EXPECT_EQ(Get<DtPIFrontCoverTray>(), PdPIFrontCoverTray_None);
    EXPECT_EQ(Get<DtPIBackCoverTray>(), PdPIBackCoverTray_None);
}

TEST_F(StitchTrimRuleTest, PosterPrintingGivesWayOnlyInThePlugInModes)
{
    const DeviceLists lists;
    const struct {
        PdConstraintsMode_e mode;
        int poster;
    } cases[] = {
        {PdConstraintsMode_Normal, PdPosterPrint_Divided},
        {PdConstraintsMode_Plix, PdPosterPrint_Off},
        {PdConstraintsMode_Extended, PdPosterPrint_Off},
    };
    for (const auto& testCase : cases) {
        Reset();
        Put<DtPosterPrint>(PdPosterPrint_Divided);
        const VexaPrinterData view = lists.View(testCase.mode, false);
        PdConstrainedSet<DtSquareFold>(m_record, PdSquareFold_True, &m_changed, nullptr, PdConstrainedSetFlags_None,
                                       &view);
        EXPECT_EQ(Get<DtPosterPrint>(), testCase.poster) << testCase.mode;
    }
}

TEST_F(StitchTrimRuleTest, ProfileWithRefusedMediaIsDroppedOnlyWhileTheCascadeLeavesItAlone)
{
    // Stitching refuses envelopes; the automatic tray's own media fits.
    const struct {
        bool profileRequested;
        unsigned short index;
    } cases[] = {{false, 0}, {true, 5}};
    for (const auto& testCase : cases) {
        Reset();
        Put<DtInputSlot>(PdInputSlot_Auto);
        Put<DtMainPaperProfileIndex>(5);
        Put<DtMainPaperProfileMediaType>(PdMediaTypeAuto_Envelope);
        if (testCase.profileRequested)
            RequestTogether<DtStitch, DtMainPaperProfileMediaType>(PdStitch_2Positions, PdMediaTypeAuto_Envelope);
        else
            Request<DtStitch>(PdStitch_2Positions);
        EXPECT_EQ(Get<DtStitch>(), PdStitch_2Positions);
        EXPECT_EQ(Get<DtMainPaperProfileIndex>(), testCase.index) << testCase.profileRequested;
    }
}
