#include <cstdint>

#include "core/setters/crease_tables.h"
#include "tests/support/rule_setters_test_support.h"

#include <gtest/gtest.h>

namespace {

class CreaseRuleTest : public RuleSetterTest {
protected:
    CreaseRuleTest()
    {
        m_withDeviceData = true;
        Reset();
    }

    // Options that allow every crease request, with the two-crease device flag.
    void InstallCreaser(int no2Crease)
    {
        Install<DtCreasingUnit>(PdCreasingUnit_ZV_201);
        Install<DtNo2CreaseConstraints>(no2Crease);
    }

    void PutPositions(std::uint32_t p1, std::uint32_t p2, std::uint32_t p3, std::uint32_t p4)
    {
        Put<DtCreasePosition1Value>(p1);
        Put<DtCreasePosition2Value>(p2);
        Put<DtCreasePosition3Value>(p3);
        Put<DtCreasePosition4Value>(p4);
    }
};

}  // namespace

TEST_F(CreaseRuleTest, MinimumGapIsOneMillimetre)
{
    EXPECT_EQ(PdCreasePositionMinimumGap(), 10000u);
}

TEST_F(CreaseRuleTest, BookletTakesTheMultiCentreFoldForOneCreaseAndGivesWayToMore)
{
    const struct {
        int crease;
        int fold;
        int layout;
    } cases[] = {
        {PdCrease_1Piece, PdFold_MultiCenterFold, PdLayout_Booklet},
        {PdCrease_2Pieces, PdFold_None, PdLayout_None},
        {PdCrease_3Pieces, PdFold_None, PdLayout_None},
        {PdCrease_4Pieces, PdFold_None, PdLayout_None},
    };
    for (const auto& testCase : cases) {
        Reset();
        Put<DtLayout>(PdLayout_Booklet);
        Request<DtCrease>(testCase.crease);
        EXPECT_EQ(Get<DtCrease>(), testCase.crease);
        EXPECT_EQ(Get<DtFold>(), testCase.fold) << testCase.crease;
        EXPECT_EQ(Get<DtLayout>(), testCase.layout) << testCase.crease;
    }
}

TEST_F(CreaseRuleTest, TwoCreasesOfAMultiCentreFoldFollowTheDeviceFlag)
{
    const struct {
        int no2Crease;
        int squareFoldBefore;
        int fold;
        int squareFold;
    } cases[] = {
        {PdNo2CreaseConstraints_Installed, PdSquareFold_False, PdFold_MultiCenterFold, PdSquareFold_True},
        {PdNo2CreaseConstraints_None, PdSquareFold_True, PdFold_None, PdSquareFold_False},
    };
    for (const auto& testCase : cases) {
        Reset();
        InstallCreaser(testCase.no2Crease);
        Put<DtFold>(PdFold_MultiCenterFold);
        Put<DtSquareFold>(testCase.squareFoldBefore);
        Request<DtCrease>(PdCrease_2Pieces);
        EXPECT_EQ(Get<DtCrease>(), PdCrease_2Pieces);
        EXPECT_EQ(Get<DtFold>(), testCase.fold) << testCase.no2Crease;
        EXPECT_EQ(Get<DtSquareFold>(), testCase.squareFold) << testCase.no2Crease;
    }
}

TEST_F(CreaseRuleTest, WithoutOptionsTwoCreasesLeaveFoldAndSquareFold)
{
    for (int squareFold = PdSquareFold_False; squareFold <= PdSquareFold_True; ++squareFold) {
        Reset();
        Put<DtFold>(PdFold_MultiCenterFold);
        Put<DtSquareFold>(squareFold);
        Request<DtCrease>(PdCrease_2Pieces);
        EXPECT_EQ(Get<DtFold>(), PdFold_MultiCenterFold) << squareFold;
        EXPECT_EQ(Get<DtSquareFold>(), squareFold);
    }
}

TEST_F(CreaseRuleTest, OnlyTwoCreasesKeepTheMultiLetterFold)
{
    const struct {
        int crease;
        int fold;
    } cases[] = {
        {PdCrease_1Piece, PdFold_None},
        {PdCrease_2Pieces, PdFold_MultiLetterFold},
        {PdCrease_3Pieces, PdFold_None},
        {PdCrease_4Pieces, PdFold_None},
    };
    for (const auto& testCase : cases) {
        Reset();
        Put<DtFold>(PdFold_MultiLetterFold);
        Request<DtCrease>(testCase.crease);
        EXPECT_EQ(Get<DtFold>(), testCase.fold) << testCase.crease;
    }
}

TEST_F(CreaseRuleTest, NoCreaseTurnsTheFrontSideBack)
{
    Put<DtCrease>(PdCrease_1Piece);
    Put<DtCreaseSide>(PdCreaseSide_Front);
    Request<DtCrease>(PdCrease_Off);
    EXPECT_EQ(Get<DtCreaseSide>(), PdCreaseSide_Back);
}

TEST_F(CreaseRuleTest, OnlyAdvancedAndCardCuttingProfilesGiveWayToACrease)
{
    AddTrimmingProfile(1, PdTrimmingMode_Bypass);
    AddTrimmingProfile(2, PdTrimmingMode_SquareCut);
    AddTrimmingProfile(3, PdTrimmingMode_CutInTwo);
    AddTrimmingProfile(4, PdTrimmingMode_Advanced);
    AddTrimmingProfile(5, PdTrimmingMode_CardCutting);
    const struct {
        unsigned short profile;
        bool withDeviceData;
        unsigned short expected;
    } cases[] = {
        {1, true, 1}, {2, true, 2}, {3, true, 3}, {4, true, 0}, {5, true, 0}, {4, false, 4}, {5, false, 5},
    };
    for (const auto& testCase : cases) {
        Reset();
        m_withDeviceData = testCase.withDeviceData;
        Put<DtTrimUnitProfileId>(testCase.profile);
        Put<DtTrimUnitCoverProfileId>(testCase.profile);
        Request<DtCrease>(PdCrease_1Piece);
        EXPECT_EQ(Get<DtTrimUnitProfileId>(), testCase.expected) << testCase.profile;
        EXPECT_EQ(Get<DtTrimUnitCoverProfileId>(), testCase.expected) << testCase.profile;
    }
}

TEST_F(CreaseRuleTest, RequestedCountOrdersThePositions)
{
    const struct {
        int crease;
        std::uint32_t before[4];
        std::uint32_t after[4];
    } cases[] = {
        {PdCrease_3Pieces, {200000, 195000, 250000, 260000}, {185000, 195000, 250000, 260000}},
        {PdCrease_4Pieces, {70000, 80000, 90000, 100000}, {70000, 80000, 90000, 100000}},
        {PdCrease_4Pieces, {70000, 80000, 95000, 100000}, {70000, 80000, 90000, 100000}},
        // Two creases order position 1 only.
        {PdCrease_2Pieces, {200000, 300000, 100000, 100000}, {200000, 300000, 100000, 100000}},
        {PdCrease_1Piece, {300000, 200000, 100000, 100000}, {300000, 200000, 100000, 100000}},
    };
    for (const auto& testCase : cases) {
        Reset();
        PutPositions(testCase.before[0], testCase.before[1], testCase.before[2], testCase.before[3]);
        Request<DtCrease>(testCase.crease);
        EXPECT_EQ(Get<DtCreasePosition1Value>(), testCase.after[0]) << testCase.crease;
        EXPECT_EQ(Get<DtCreasePosition2Value>(), testCase.after[1]) << testCase.crease;
        EXPECT_EQ(Get<DtCreasePosition3Value>(), testCase.after[2]) << testCase.crease;
        EXPECT_EQ(Get<DtCreasePosition4Value>(), testCase.after[3]) << testCase.crease;
    }
}

TEST_F(CreaseRuleTest, PositionsFollowTheRequestedCountAfterAMediaCheckSwitchedCreasingOff)
{
    // Constraint 8 refuses envelopes with this stitcher; the input slot is fixed by the request.
    InstallCreaser(PdNo2CreaseConstraints_None);
    Install<DtSaddleStitcher>(PdSaddleStitcher_ZV_226);
    Put<DtMediaTypeAuto>(PdMediaTypeAuto_Envelope);
    PutPositions(200000, 195000, 250000, 260000);
    RequestTogether<DtCrease, DtInputSlot>(PdCrease_3Pieces, PdInputSlot_Auto);
    EXPECT_EQ(Get<DtCrease>(), PdCrease_Off);
    EXPECT_EQ(Get<DtCreasePosition1Value>(), 185000);
    EXPECT_EQ(Get<DtCreasePosition2Value>(), 195000);
}

TEST_F(CreaseRuleTest, MediaCheckMovesTheJobToTheAutomaticTrayWhileTheSlotIsFree)
{
    InstallCreaser(PdNo2CreaseConstraints_None);
    Install<DtSaddleStitcher>(PdSaddleStitcher_ZV_226);
    Put<DtInputSlot>(PdInputSlot_Auto);
    Put<DtMediaTypeAuto>(PdMediaTypeAuto_Envelope);
    Request<DtCrease>(PdCrease_2Pieces);
    EXPECT_EQ(Get<DtCrease>(), PdCrease_2Pieces);
    EXPECT_EQ(Get<DtMediaTypeAuto>(), PdMediaTypeAuto_NoSet);
}

TEST_F(CreaseRuleTest, EveryRequestEndsWithThePageSpecificCheck)
{
    for (int crease = PdCrease_Off; crease <= PdCrease_4Pieces; ++crease) {
        Reset();
        PutPageSpecificTrayToRepair();
        Request<DtCrease>(crease);
        EXPECT_TRUE(PageSpecificTrayRepaired()) << crease;
    }
}

TEST_F(CreaseRuleTest, PositionSetterPushesTheNextPositionUpAndNeverBack)
{
    PutPositions(70000, 85000, 90000, 100000);
    Request<DtCreasePosition1Value>(80000);
    EXPECT_EQ(Get<DtCreasePosition1Value>(), 80000);
    EXPECT_EQ(Get<DtCreasePosition2Value>(), 90000);
    EXPECT_EQ(Get<DtCreasePosition3Value>(), 100000);
    EXPECT_EQ(Get<DtCreasePosition4Value>(), 110000);
}

TEST_F(CreaseRuleTest, PositionWithoutRoomAboveLowersTheCreaseCount)
{
    const struct {
        int crease;
        std::uint32_t before[4];
        int setter;  // 1 or 3
        std::uint32_t value;
        int expectedCrease;
        std::uint32_t after[4];
    } cases[] = {
        {PdCrease_2Pieces, {70000, 2000000, 90000, 100000}, 1, 2895000, PdCrease_1Piece,
         {2895000, 2000000, 90000, 100000}},
        {PdCrease_4Pieces, {70000, 2895000, 2895000, 2899000}, 3, 2900000, PdCrease_3Pieces,
         {70000, 2890000, 2900000, 2899000}},
        {PdCrease_1Piece, {70000, 2000000, 90000, 100000}, 1, 2895000, PdCrease_1Piece,
         {2895000, 2000000, 90000, 100000}},
    };
    for (const auto& testCase : cases) {
        Reset();
        PutPositions(testCase.before[0], testCase.before[1], testCase.before[2], testCase.before[3]);
        Put<DtCrease>(testCase.crease);
        if (testCase.setter == 1)
            Request<DtCreasePosition1Value>(testCase.value);
        else
            Request<DtCreasePosition3Value>(testCase.value);
        EXPECT_EQ(Get<DtCrease>(), testCase.expectedCrease) << testCase.setter;
        EXPECT_EQ(Get<DtCreasePosition1Value>(), testCase.after[0]) << testCase.setter;
        EXPECT_EQ(Get<DtCreasePosition2Value>(), testCase.after[1]) << testCase.setter;
        EXPECT_EQ(Get<DtCreasePosition3Value>(), testCase.after[2]) << testCase.setter;
        EXPECT_EQ(Get<DtCreasePosition4Value>(), testCase.after[3]) << testCase.setter;
    }
}

TEST_F(CreaseRuleTest, BackwardStepLowersThePositionsBelow)
{
    PutPositions(90000, 95000, 95000, 150000);
    Request<DtCreasePosition4Value>(100000);
    EXPECT_EQ(Get<DtCreasePosition3Value>(), 90000);
    EXPECT_EQ(Get<DtCreasePosition2Value>(), 80000);
    EXPECT_EQ(Get<DtCreasePosition1Value>(), 70000);
}

TEST_F(CreaseRuleTest, GapOfExactlyOneMillimetreChangesNothing)
{
    PutPositions(150000, 150000, 170000, 180000);
    PdCoreData expected = m_record;
    expected.Member<DtCreasePosition2Value>().SetVal(160000);
    Request<DtCreasePosition2Value>(160000);
    EXPECT_TRUE(RecordEquals(expected));
}

TEST_F(CreaseRuleTest, PositionBelowOneMillimetreDoesNotWrapToTheTopOfTheRange)
{
    // An out-of-range request: the position below stays at its minimum instead of 290 mm.
    PutPositions(70000, 80000, 90000, 100000);
    Request<DtCreasePosition2Value>(5000);
    EXPECT_EQ(Get<DtCreasePosition1Value>(), 70000);
}

TEST_F(CreaseRuleTest, CreaseSideKeepsCreaseAndFoldPressable)
{
    constexpr int sc_anyDirection = -1;
    const struct {
        int side;
        int crease;
        int fold;
        int direction;
        int expectedCrease;
        int expectedFold;
        int expectedDirection;
    } cases[] = {
        // The crease goes on first, so the later Off rows find it on.
        {PdCreaseSide_Front, PdCrease_Off, PdFold_None, PdFoldDirection_Inside, PdCrease_1Piece, PdFold_None,
         PdFoldDirection_Inside},
        {PdCreaseSide_Back, PdCrease_2Pieces, PdFold_MultiLetterFold, PdFoldDirection_Inside, PdCrease_Off,
         PdFold_MultiLetterFold, PdFoldDirection_Inside},
        {PdCreaseSide_Back, PdCrease_1Piece, PdFold_MultiCenterFold, PdFoldDirection_Inside, PdCrease_1Piece,
         PdFold_MultiCenterFold, PdFoldDirection_Outside},
        // The fold setter decides the direction of a job without a fold.
        {PdCreaseSide_Front, PdCrease_1Piece, PdFold_MultiCenterFold, PdFoldDirection_Outside, PdCrease_1Piece,
         PdFold_None, sc_anyDirection},
        {PdCreaseSide_Front, PdCrease_2Pieces, PdFold_MultiLetterFold, PdFoldDirection_Outside, PdCrease_2Pieces,
         PdFold_None, sc_anyDirection},
    };
    for (const auto& testCase : cases) {
        Reset();
        Put<DtCrease>(testCase.crease);
        Put<DtFold>(testCase.fold);
        Put<DtFoldDirection>(testCase.direction);
        Request<DtCreaseSide>(testCase.side);
        EXPECT_EQ(Get<DtCrease>(), testCase.expectedCrease) << testCase.side << testCase.crease;
        EXPECT_EQ(Get<DtFold>(), testCase.expectedFold) << testCase.side << testCase.crease;
        if (testCase.expectedDirection != sc_anyDirection) {
            EXPECT_EQ(Get<DtFoldDirection>(), testCase.expectedDirection) << testCase.side << testCase.crease;
        }
    }
}

TEST_F(CreaseRuleTest, FinishingThatCannotBeCreasedGivesWay)
{
    for (int crease = PdCrease_1Piece; crease <= PdCrease_4Pieces; ++crease) {
        Reset();
        Put<DtLayout>(PdLayout_AdhBinding);
        Put<DtPunch>(PdPunch_3Holes);
        Put<DtStaple>(PdStaple_1StapleLeft);
        Put<DtFold>(PdFold_GateFold);
        Put<DtPerfectBindMode>(PdPerfectBindMode_Blank);
        Put<DtOutputBin>(PdOutputBin_Stacker2Sub);
        Put<DtThirdPartyFinisherMiddleMode>(PdThirdPartyFinisherMiddleMode_True);
        Request<DtCrease>(crease);
        EXPECT_EQ(Get<DtLayout>(), PdLayout_None) << crease;
        EXPECT_EQ(Get<DtPunch>(), PdPunch_None) << crease;
        EXPECT_EQ(Get<DtStaple>(), PdStaple_None) << crease;
        EXPECT_EQ(Get<DtFold>(), PdFold_None) << crease;
        EXPECT_EQ(Get<DtPerfectBindMode>(), PdPerfectBindMode_None) << crease;
        EXPECT_EQ(Get<DtOutputBin>(), PdOutputBin_Auto) << crease;
        EXPECT_EQ(Get<DtThirdPartyFinisherMiddleMode>(), PdThirdPartyFinisherMiddleMode_False) << crease;
    }
}

TEST_F(CreaseRuleTest, UncreasedInwardMultiFoldDeliveredFaceUpIsDivided)
{
    const struct {
        int faceUp;
        int divided;
    } cases[] = {{PdFaceUp_True, PdDivideOutput_True}, {PdFaceUp_False, PdDivideOutput_False}};
    for (const auto& testCase : cases) {
        Reset();
        Put<DtFold>(PdFold_MultiLetterFold);
        Put<DtFoldDirection>(PdFoldDirection_Inside);
        Put<DtFaceUp>(testCase.faceUp);
        Request<DtCrease>(PdCrease_Off);
        EXPECT_EQ(Get<DtDivideOutput>(), testCase.divided) << testCase.faceUp;
    }
}

TEST_F(CreaseRuleTest, PostInserterCoversGiveWayOnlyWithAPostInserter)
{
    Put<DtPIFrontCoverTray>(PdPIFrontCoverTray_PITray1);
    Put<DtPIBackCoverTray>(PdPIBackCoverTray_PITray2);
    Request<DtCrease>(PdCrease_1Piece);
    EXPECT_EQ(Get<DtPIFrontCoverTray>(), PdPIFrontCoverTray_PITray1);
    EXPECT_EQ(Get<DtPIBackCoverTray>(), PdPIBackCoverTray_PITray2);

    Reset();
    InstallCreaser(PdNo2CreaseConstraints_None);
    Install<DtPostInserter>(PdPostInserter_ZV_220);
    Put<DtPIFrontCoverTray>(PdPIFrontCoverTray_PITray1);
    Put<DtPIBackCoverTray>(PdPIBackCoverTray_PITray2);
    Request<DtCrease>(PdCrease_1Piece);
    EXPECT_EQ(Get<DtPIFrontCoverTray>(), PdPIFrontCoverTray_None);
    EXPECT_EQ(Get<DtPIBackCoverTray>(), PdPIBackCoverTray_None);
}
