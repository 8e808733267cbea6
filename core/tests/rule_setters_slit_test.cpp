/*
 * Checks what else in the record changes when slitting or a slit position is requested. Each case
 * resets the fixture, uses Put for the starting state and Request for the change under test, then
 * reads the result with Get. The tests cover the features that give way to slitting, the size
 * constraint that is recorded, the closing check and the distance between the two slit positions.
 */
#include <cstdint>
#include <set>

#include "core/tests/rule_setters_test_support.h"

#include <gtest/gtest.h>

namespace {

class SlitRuleTest : public RuleSetterTest {
protected:
    SlitRuleTest()
    {
        // Set before Reset so that it is already in force when Reset runs.
        m_withDeviceData = true;
        Reset();
    }

    // Counts only the calls made on this fixture's record.
    std::size_t OwnCalls(const char* name) const { return SeamCallsOn(m_record, name).size(); }

    std::set<long long> BestSizeConstraints() const { return BestSizeConstraintsOn(m_record); }
};

}  // namespace

TEST_F(SlitRuleTest, FoldsThatCannotBeSlitGiveWay)
{
    // Multi-centre folding survives both kinds of slitting and multi-letter folding only
    // PdSlit_All. The other folds tried are dropped, and with slitting off the fold stays as it
    // was.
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
    // Runs over the enumeration values as numbers, so it depends on PdSlit_All coming before
    // PdSlit_FirstOnly.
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
        // Both positions stand at the same value afterwards, well within the distance allowed
        // between them.
        EXPECT_EQ(Get<DtSlitPositionTop>(), 80000);
        EXPECT_EQ(Get<DtSlitPositionBottom>(), 80000);
    }
}

TEST_F(SlitRuleTest, PostInserterCoversGiveWayOnlyWithAPostInserter)
{
    Put<DtPIFrontCoverTray>(PdPIFrontCoverTray_PITray1);
    Put<DtPIBackCoverTray>(PdPIBackCoverTray_PITray2);
    // No post inserter has been installed yet, so the cover trays must keep their values.
    Request<DtSlit>(PdSlit_All);
    EXPECT_EQ(Get<DtPIFrontCoverTray>(), PdPIFrontCoverTray_PITray1);
    EXPECT_EQ(Get<DtPIBackCoverTray>(), PdPIBackCoverTray_PITray2);

    // Starts afresh so that the second half differs by the installed units and not by what the
    // first request left behind.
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
    // JIS-B4 passes the slitting table and fails both four-position tables.
    const struct {
        int slit;
        // The number of the one constraint expected: 20 without slitting, 21 with either kind.
        long long constraint;
    } cases[] = {{PdSlit_Off, 20}, {PdSlit_All, 21}, {PdSlit_FirstOnly, 21}};
    for (const auto& testCase : cases) {
        Reset();
        Put<DtPageSize>(PdPageSize_B4);
        Put<DtFold>(PdFold_MultiCenterFold);
        Put<DtStitch>(PdStitch_4Positions);
        Request<DtSlit>(testCase.slit);
        // Compares the whole set, so a second constraint recorded beside the expected one would
        // fail too.
        EXPECT_EQ(BestSizeConstraints(), std::set<long long>({testCase.constraint})) << testCase.slit;
        // The trial answers that switching stitching off would change the page size: it stays.
        EXPECT_EQ(Get<DtStitch>(), PdStitch_4Positions);
        EXPECT_EQ(Get<DtSlit>(), testCase.slit);
    }
}

TEST_F(SlitRuleTest, EveryCallEndsWithThePageSpecificCheck)
{
    for (int slit = PdSlit_Off; slit <= PdSlit_FirstOnly; ++slit) {
        Reset();
        // The record already holds the value that is requested next, so the check must run even
        // when the request changes nothing, and just once.
        Put<DtSlit>(slit);
        Request<DtSlit>(slit);
        EXPECT_EQ(OwnCalls("CheckPpsConstraints"), 1u) << slit;
    }
}

TEST_F(SlitRuleTest, PositionsStayAtMostTenMillimetresApart)
{
    // The other position moves only when the gap exceeds 100000, and then only as far as needed.
    // Top 260000 pulls 80000 up to 160000; top 80000 pulls 260000 down to 180000. A gap of exactly
    // 100000, as between 180000 and 80000, is left alone, and so is 90000.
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
        if (testCase.top) {
            Put<DtSlitPositionBottom>(testCase.otherBefore);
            Request<DtSlitPositionTop>(testCase.value);
            // The requested position is kept as given; it is the other one that yields.
            EXPECT_EQ(Get<DtSlitPositionTop>(), testCase.value);
            EXPECT_EQ(Get<DtSlitPositionBottom>(), testCase.otherAfter) << testCase.value;
        } else {
            Put<DtSlitPositionTop>(testCase.otherBefore);
            Request<DtSlitPositionBottom>(testCase.value);
            EXPECT_EQ(Get<DtSlitPositionBottom>(), testCase.value);
            EXPECT_EQ(Get<DtSlitPositionTop>(), testCase.otherAfter) << testCase.value;
        }
        // Moving a position does not switch slitting on.
        EXPECT_EQ(Get<DtSlit>(), PdSlit_Off);
    }
}

TEST_F(SlitRuleTest, PositionRequestedTogetherStays)
{
    // The gap here is 180000, beyond the limit, yet neither value moves: a position that is itself
    // part of the request is not adjusted to suit the other.
    RequestTogether<DtSlitPositionTop, DtSlitPositionBottom>(260000u, 80000u);
    EXPECT_EQ(Get<DtSlitPositionTop>(), 260000);
    EXPECT_EQ(Get<DtSlitPositionBottom>(), 80000);
}
