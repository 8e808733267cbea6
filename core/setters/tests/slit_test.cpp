/*
 * Checks how the slit setting and its two positions act on the rest of a print record: folds,
 * finishing, inserter covers, stitching and the distance between the positions. A case usually
 * resets the record, writes its starting values with Put, sends one value through the rules with
 * Request and reads the outcome with Get. The order matters, because Put has to supply the
 * conflict before Request can resolve it.
 */
#include <cstdint>
#include <set>

#include "tests/support/rule_setters_test_support.h"

#include <gtest/gtest.h>

namespace {

class SlitRuleTest : public RuleSetterTest {
protected:
    SlitRuleTest()
    {
        // The flag is set before Reset() so that the first reset already runs with it on.
        m_withDeviceData = true;
        Reset();
    }

    // The stitching test takes an empty set as the sign that no better target size was looked for.
    std::set<long long> BestSizeConstraints() const { return BestSizeConstraintsOn(m_record); }
};

}  // namespace

TEST_F(SlitRuleTest, FoldsThatCannotBeSlitGiveWay)
{
    // The two slit values differ on one fold here: the multi letter fold survives All but not
    // FirstOnly. The multi centre fold survives both, and with slitting off even the gate fold
    // stays.
    const struct {
        int slit;
        int fold;
        int expected;
    } cases[] = {
        {PdSlit_All, PdFold_MultiLetterFold, PdFold_MultiLetterFold},
        {PdSlit_FirstOnly, PdFold_MultiLetterFold, PdFold_None},
        {PdSlit_All, PdFold_MultiCenterFold, PdFold_MultiCenterFold},
        {PdSlit_FirstOnly, PdFold_MultiCenterFold, PdFold_MultiCenterFold},
        {PdSlit_All, PdFold_CenterFold, PdFold_None},
        {PdSlit_FirstOnly, PdFold_GateFold, PdFold_None},
        {PdSlit_Off, PdFold_GateFold, PdFold_GateFold},
    };
    for (const auto& testCase : cases) {
        Reset();
        Put<DtFold>(testCase.fold);
        Request<DtSlit>(testCase.slit);
        EXPECT_EQ(Get<DtFold>(), testCase.expected) << testCase.slit << " " << testCase.fold;
    }
}

TEST_F(SlitRuleTest, SlittingDropsPunchingStaplingBindingAndStackerBins)
{
    // The loop relies on All and FirstOnly being consecutive values, with Off outside the range.
    for (int slit = PdSlit_All; slit <= PdSlit_FirstOnly; ++slit) {
        Reset();
        Put<DtPunch>(PdPunch_GBCDoubleStreampunch);
        Put<DtStaple>(PdStaple_2StaplesNarrow);
        Put<DtPerfectBindMode>(PdPerfectBindMode_3In1);
        Put<DtOutputBin>(PdOutputBin_RelayUnit3ASub);
        Put<DtThirdPartyFinisherMiddleMode>(PdThirdPartyFinisherMiddleMode_True);
        Request<DtSlit>(slit);
        EXPECT_EQ(Get<DtPunch>(), PdPunch_None) << slit;
        EXPECT_EQ(Get<DtStaple>(), PdStaple_None) << slit;
        EXPECT_EQ(Get<DtPerfectBindMode>(), PdPerfectBindMode_None) << slit;
        EXPECT_EQ(Get<DtOutputBin>(), PdOutputBin_Auto) << slit;
        EXPECT_EQ(Get<DtThirdPartyFinisherMiddleMode>(), PdThirdPartyFinisherMiddleMode_False) << slit;
        // No position was put, so this is the value the record holds once slitting is on: 8 mm, at
        // the 10000 units per millimetre that the position test works with.
        EXPECT_EQ(Get<DtSlitPositionTop>(), 80000);
        EXPECT_EQ(Get<DtSlitPositionBottom>(), 80000);
    }
}

// The same two covers are tried twice. Without an installed inserter they stay, and after the
// reset, with the trim unit and the post inserter installed, both are dropped.
TEST_F(SlitRuleTest, PostInserterCoversGiveWayOnlyWithAPostInserter)
{
    Put<DtPIFrontCoverTray>(PdPIFrontCoverTray_PITray1);
    Put<DtPIBackCoverTray>(PdPIBackCoverTray_PITray2);
    Request<DtSlit>(PdSlit_All);
    EXPECT_EQ(Get<DtPIFrontCoverTray>(), PdPIFrontCoverTray_PITray1);
    EXPECT_EQ(Get<DtPIBackCoverTray>(), PdPIBackCoverTray_PITray2);

    Reset();
    Install<DtTrimUnit>(PdTrimUnit_ZV_227);
    Install<DtPostInserter>(PdPostInserter_ZV_220);
    Put<DtPIFrontCoverTray>(PdPIFrontCoverTray_PITray1);
    Put<DtPIBackCoverTray>(PdPIBackCoverTray_PITray2);
    Request<DtSlit>(PdSlit_FirstOnly);
    EXPECT_EQ(Get<DtPIFrontCoverTray>(), PdPIFrontCoverTray_None);
    EXPECT_EQ(Get<DtPIBackCoverTray>(), PdPIBackCoverTray_None);
}

TEST_F(SlitRuleTest, FourPositionStitchingIsHeldToTheTableOfTheSlit)
{
    // JIS-B4 fails both four-position tables; SRA3 fails only the one without slitting. Dropping the
    // stitching keeps the sheet, so a refused stitching goes rather than the target size moving.
    const struct {
        // SRA3 shows the choice of table: with Off the stitching is lost, with either slit value
        // it is kept. B4 loses it in all three rows.
        int slit;
        PdPageSize_e pageSize;
        int stitch;
    } cases[] = {
        {PdSlit_Off, PdPageSize_B4, PdStitch_None},         {PdSlit_All, PdPageSize_B4, PdStitch_None},
        {PdSlit_FirstOnly, PdPageSize_B4, PdStitch_None},   {PdSlit_Off, PdPageSize_SRA3, PdStitch_None},
        {PdSlit_All, PdPageSize_SRA3, PdStitch_4Positions}, {PdSlit_FirstOnly, PdPageSize_SRA3, PdStitch_4Positions},
    };
    for (const auto& testCase : cases) {
        Reset();
        Put<DtPageSize>(testCase.pageSize);
        // This fold survives both slit values in the fold test, so a lost stitching cannot be put
        // down to the fold being dropped.
        Put<DtFold>(PdFold_MultiCenterFold);
        Put<DtStitch>(PdStitch_4Positions);
        Request<DtSlit>(testCase.slit);
        EXPECT_EQ(Get<DtStitch>(), testCase.stitch) << testCase.slit << " " << testCase.pageSize;
        // The requested slit must hold even where the stitching is refused: the conflict is
        // settled at the cost of the stitching.
        EXPECT_EQ(Get<DtSlit>(), testCase.slit);
        EXPECT_TRUE(BestSizeConstraints().empty()) << testCase.slit << " " << testCase.pageSize;
    }
}

TEST_F(SlitRuleTest, EveryCallEndsWithThePageSpecificCheck)
{
    for (int slit = PdSlit_Off; slit <= PdSlit_FirstOnly; ++slit) {
        Reset();
        // The record already holds the value about to be requested, so the check has to run even
        // when the request changes nothing, and with Off as well.
        Put<DtSlit>(slit);
        PutPageSpecificTrayToRepair();
        Request<DtSlit>(slit);
        EXPECT_TRUE(PageSpecificTrayRepaired()) << slit;
    }
}

TEST_F(SlitRuleTest, PositionsStayAtMostTenMillimetresApart)
{
    // The limit is 100000 units. A top of 260000 with a bottom of 80000 is 180000 apart, so the
    // bottom moves to 260000 - 100000 = 160000; a top of 80000 pulls a bottom of 260000 down to
    // 180000. A gap of exactly 100000, as in the third row, is still allowed.
    const struct {
        bool top;
        std::uint32_t value;
        std::uint32_t otherBefore;
        std::uint32_t otherAfter;
    } cases[] = {
        {true, 260000, 80000, 160000},
        {true, 80000, 260000, 180000},
        {true, 180000, 80000, 80000},
        {false, 260000, 80000, 160000},
        {false, 170000, 260000, 260000},
        {false, 80000, 260000, 180000},
    };
    for (const auto& testCase : cases) {
        Reset();
        // The flag tells which position is requested. That one must keep its value exactly, and
        // the other one, put beforehand, is the one that moves.
        if (testCase.top) {
            Put<DtSlitPositionBottom>(testCase.otherBefore);
            Request<DtSlitPositionTop>(testCase.value);
            EXPECT_EQ(Get<DtSlitPositionTop>(), testCase.value);
            EXPECT_EQ(Get<DtSlitPositionBottom>(), testCase.otherAfter) << testCase.value;
        } else {
            Put<DtSlitPositionTop>(testCase.otherBefore);
            Request<DtSlitPositionBottom>(testCase.value);
            EXPECT_EQ(Get<DtSlitPositionBottom>(), testCase.value);
            EXPECT_EQ(Get<DtSlitPositionTop>(), testCase.otherAfter) << testCase.value;
        }
        // The distance rule works while slitting is off, and setting a position must not switch
        // slitting on.
        EXPECT_EQ(Get<DtSlit>(), PdSlit_Off);
    }
}

// These values are 180000 apart, and a request for the top alone would move the bottom to 160000.
// When both come in one change, neither is adjusted, even though the limit is exceeded.
TEST_F(SlitRuleTest, PositionRequestedTogetherStays)
{
    RequestTogether<DtSlitPositionTop, DtSlitPositionBottom>(260000u, 80000u);
    EXPECT_EQ(Get<DtSlitPositionTop>(), 260000);
    EXPECT_EQ(Get<DtSlitPositionBottom>(), 80000);
}
