/*
 * Checks what switching the third-party finisher's terminal or middle mode on or off does to the
 * rest of a print record. A test puts starting values into the record, installs options where the
 * rule depends on them, sends one mode change through RequestMode and reads the affected values
 * back. The cases of a test share the fixture's record, so the loops call Reset before they put
 * the next case's values. Two tests go further than single values: one compares the whole record
 * with an expected copy, the other counts recorded check calls to show that a nested setter ran.
 */
#include "tests/support/rule_setters_finishing_output_support.h"

#include <gtest/gtest.h>

namespace {

class ExternalFinisherRuleTest : public FinishingOutputRuleTest {
protected:
    // Reset already runs here, so a test can begin with Put; only a second scenario in the same
    // test needs its own Reset.
    ExternalFinisherRuleTest()
    {
        m_withDeviceData = false;
        Reset();
    }

    // Terminal or middle mode, switched to `on`.
    void RequestMode(bool middle, bool on)
    {
        // The two modes are separate settings with their own True and False constants, so the flag
        // has to select both the setting and its value. Taking a bool lets one case table drive
        // both modes.
        if (middle)
            Request<DtThirdPartyFinisherMiddleMode>(on ? PdThirdPartyFinisherMiddleMode_True
                                                       : PdThirdPartyFinisherMiddleMode_False);
        else
            Request<DtThirdPartyFinisherMode>(on ? PdThirdPartyFinisherMode_True : PdThirdPartyFinisherMode_False);
    }
};

}  // namespace

TEST_F(ExternalFinisherRuleTest, ModesClearTheFinishingOfThePrintersUnits)
{
    // The terminal mode drops 4 holes with a center fold but keeps a GBC stream punch with a multi
    // letter fold. The middle mode drops that same pair too, which is why the pair appears in two
    // rows.
    const struct {
        bool middle;
        int punch;
        int fold;
        int expectedPunch;
        int expectedFold;
    } cases[] = {
        {false, PdPunch_4Holes, PdFold_CenterFold, PdPunch_None, PdFold_None},
        {false, PdPunch_2Holes, PdFold_GateFold, PdPunch_None, PdFold_None},
        {false, PdPunch_GBCStreampunch, PdFold_MultiLetterFold, PdPunch_GBCStreampunch, PdFold_MultiLetterFold},
        {false, PdPunch_GBCDoubleStreampunch, PdFold_MultiCenterFold, PdPunch_GBCDoubleStreampunch,
         PdFold_MultiCenterFold},
        {true, PdPunch_4Holes, PdFold_ZFold, PdPunch_None, PdFold_None},
        {true, PdPunch_GBCStreampunch, PdFold_MultiLetterFold, PdPunch_None, PdFold_None},
    };
    for (const auto& testCase : cases) {
        Reset();
        Put<DtPunch>(testCase.punch);
        Put<DtFold>(testCase.fold);
        // Offset copies and rotation start as True in each case, so the False read back is the
        // work of the mode and not the reset state.
        Put<DtOffsetCopies>(PdOffsetCopies_True);
        Put<DtRotate180>(PdRotate180_True);
        RequestMode(testCase.middle, true);
        EXPECT_EQ(Get<DtPunch>(), testCase.expectedPunch) << testCase.middle << " " << testCase.punch;
        EXPECT_EQ(Get<DtFold>(), testCase.expectedFold) << testCase.middle << " " << testCase.fold;
        EXPECT_EQ(Get<DtOffsetCopies>(), PdOffsetCopies_False) << testCase.middle;
        EXPECT_EQ(Get<DtRotate180>(), PdRotate180_False) << testCase.middle;
    }
}

TEST_F(ExternalFinisherRuleTest, MiddleModeAlsoClearsTheFinishingBehindIt)
{
    // Eight settings start away from their off value and share one request, so the middle mode
    // must clear them in a single pass.
    Put<DtStaple>(PdStaple_1StapleLeft);
    Put<DtStitch>(PdStitch_2Positions);
    Put<DtTrim>(PdTrim_True);
    Put<DtSquareFold>(PdSquareFold_True);
    Put<DtSlit>(PdSlit_FirstOnly);
    Put<DtCrease>(PdCrease_3Pieces);
    Put<DtPerfectBindMode>(PdPerfectBindMode_1In1Land);
    Put<DtNTo1>(PdNTo1_True);
    RequestMode(true, true);
    EXPECT_EQ(Get<DtStaple>(), PdStaple_None);
    EXPECT_EQ(Get<DtStitch>(), PdStitch_None);
    EXPECT_EQ(Get<DtTrim>(), PdTrim_False);
    EXPECT_EQ(Get<DtSquareFold>(), PdSquareFold_False);
    EXPECT_EQ(Get<DtSlit>(), PdSlit_Off);
    EXPECT_EQ(Get<DtCrease>(), PdCrease_Off);
    EXPECT_EQ(Get<DtPerfectBindMode>(), PdPerfectBindMode_None);
    EXPECT_EQ(Get<DtNTo1>(), PdNTo1_False);

    // The terminal mode keeps them.
    Reset();
    // The staple and the trim stand in for the group under the terminal mode.
    Put<DtStaple>(PdStaple_1StapleLeft);
    Put<DtTrim>(PdTrim_True);
    RequestMode(false, true);
    EXPECT_EQ(Get<DtStaple>(), PdStaple_1StapleLeft);
    EXPECT_EQ(Get<DtTrim>(), PdTrim_True);
}

TEST_F(ExternalFinisherRuleTest, SwitchingAModeOffLeavesOnlyItsOwnBin)
{
    // Each mode appears once with its own bin and once with the other mode's. Switching the
    // terminal mode off moves ThirdPartyFinisher to Auto but leaves ThirdPartyFinisherMiddle where
    // it is, and the middle mode does the reverse.
    const struct {
        bool middle;
        int bin;
        int expected;
    } cases[] = {
        {false, PdOutputBin_ThirdPartyFinisher, PdOutputBin_Auto},
        {false, PdOutputBin_ThirdPartyFinisherMiddle, PdOutputBin_ThirdPartyFinisherMiddle},
        {true, PdOutputBin_ThirdPartyFinisherMiddle, PdOutputBin_Auto},
        {true, PdOutputBin_ThirdPartyFinisher, PdOutputBin_ThirdPartyFinisher},
    };
    for (const auto& testCase : cases) {
        Reset();
        Put<DtOutputBin>(testCase.bin);
        // The mode is not put on beforehand: the request for off is enough to release the bin.
        RequestMode(testCase.middle, false);
        EXPECT_EQ(Get<DtOutputBin>(), testCase.expected) << testCase.middle << " " << testCase.bin;
    }
}

TEST_F(ExternalFinisherRuleTest, ModesOnLeaveTheBypassedSubTrays)
{
    // A tray that is given up falls back to Auto, not to the finisher's own bin. The stapler's sub
    // tray is the one the terminal mode keeps here.
    const struct {
        bool middle;
        int bin;
        int expected;
    } cases[] = {
        {false, PdOutputBin_MultiFoldSub, PdOutputBin_Auto},  {false, PdOutputBin_TrimmerSub, PdOutputBin_Auto},
        {false, PdOutputBin_RelayUnit3ASub, PdOutputBin_Auto}, {false, PdOutputBin_StaplerSub, PdOutputBin_StaplerSub},
        {true, PdOutputBin_MultiFoldSub, PdOutputBin_Auto},   {true, PdOutputBin_RelayUnit3ASub, PdOutputBin_Auto},
        // Without installed options the unit order is unknown: these bins stay.
        {true, PdOutputBin_RelayUnit3BSub, PdOutputBin_RelayUnit3BSub},
        {true, PdOutputBin_SaddleSub, PdOutputBin_SaddleSub},
        {true, PdOutputBin_Stacker1Sub, PdOutputBin_Stacker1Sub},
    };
    for (const auto& testCase : cases) {
        Reset();
        Put<DtOutputBin>(testCase.bin);
        RequestMode(testCase.middle, true);
        EXPECT_EQ(Get<DtOutputBin>(), testCase.expected) << testCase.middle << " " << testCase.bin;
    }
}

TEST_F(ExternalFinisherRuleTest, MiddleModeClearsStacker1BinsInFrontOfTheMultiHolePunch)
{
    // With the Pelion punch both Stacker1 bins fall back to Auto while Stacker2Sub stays. Without
    // the punch Stacker1Sub stays as well, so the punch decides the outcome and not the stacker
    // alone.
    const struct {
        int multiHolePunch;
        int bin;
        int expected;
    } cases[] = {
        {PdMultiHolePunch_Pelion, PdOutputBin_Stacker1Sub, PdOutputBin_Auto},
        {PdMultiHolePunch_Pelion, PdOutputBin_Stacker1Main, PdOutputBin_Auto},
        {PdMultiHolePunch_Pelion, PdOutputBin_Stacker2Sub, PdOutputBin_Stacker2Sub},
        {PdMultiHolePunch_None, PdOutputBin_Stacker1Sub, PdOutputBin_Stacker1Sub},
    };
    for (const auto& testCase : cases) {
        Reset();
        Install<DtThirdPartyFinisher>(PdThirdPartyFinisher_Middle);
        Install<DtStacker>(PdStacker_ZV_210);
        Install<DtMultiFolder>(PdMultiFolder_ZV_205_23);
        // Installed options outlast Reset, so the last case has to install PdMultiHolePunch_None
        // to replace the Pelion punch of the cases before it.
        Install<DtMultiHolePunch>(testCase.multiHolePunch);
        Put<DtOutputBin>(testCase.bin);
        RequestMode(true, true);
        // The mode is read back as well, so a bin that stays cannot be explained by a mode that
        // was refused.
        EXPECT_EQ(Get<DtThirdPartyFinisherMiddleMode>(), PdThirdPartyFinisherMiddleMode_True);
        EXPECT_EQ(Get<DtOutputBin>(), testCase.expected) << testCase.multiHolePunch << " " << testCase.bin;
    }
}

TEST_F(ExternalFinisherRuleTest, PostInserterCoversGoWithTheTerminalModeOnlyWithTheInserter)
{
    // Without installed options the terminal mode keeps them, the middle mode never does.
    Put<DtPIFrontCoverTray>(PdPIFrontCoverTray_PITray2);
    Put<DtPIBackCoverTray>(PdPIBackCoverTray_PITray1);
    RequestMode(false, true);
    EXPECT_EQ(Get<DtPIFrontCoverTray>(), PdPIFrontCoverTray_PITray2);
    EXPECT_EQ(Get<DtPIBackCoverTray>(), PdPIBackCoverTray_PITray1);

    Reset();
    Put<DtPIFrontCoverTray>(PdPIFrontCoverTray_PITray2);
    Put<DtPIBackCoverTray>(PdPIBackCoverTray_PITray1);
    RequestMode(true, true);
    EXPECT_EQ(Get<DtPIFrontCoverTray>(), PdPIFrontCoverTray_None);
    EXPECT_EQ(Get<DtPIBackCoverTray>(), PdPIBackCoverTray_None);

    // These cases come last because they install options, which would otherwise still be there for
    // the two scenarios above. With PdPostInserter_None the front cover keeps PITray2; with
    // PdPostInserter_ZV_220 it becomes None.
    const struct {
        int postInserter;
        int expected;
    } cases[] = {
        {PdPostInserter_None, PdPIFrontCoverTray_PITray2},
        {PdPostInserter_ZV_220, PdPIFrontCoverTray_None},
    };
    for (const auto& testCase : cases) {
        Reset();
        Install<DtThirdPartyFinisher>(PdThirdPartyFinisher_Terminal);
        Install<DtPostInserter>(testCase.postInserter);
        Put<DtPIFrontCoverTray>(PdPIFrontCoverTray_PITray2);
        RequestMode(false, true);
        EXPECT_EQ(Get<DtThirdPartyFinisherMode>(), PdThirdPartyFinisherMode_True);
        EXPECT_EQ(Get<DtPIFrontCoverTray>(), testCase.expected) << testCase.postInserter;
    }
}

TEST_F(ExternalFinisherRuleTest, BothModesEndWithThePageSpecificCheck)
{
    for (const bool middle : {false, true}) {
        for (const bool on : {false, true}) {
            Reset();
            // An entry in need of repair makes the closing check visible in the record.
            PutPageSpecificTrayToRepair();
            // The copy has to be taken after the broken entry is put and before the request, so
            // that it holds the exact starting state.
            const PdCoreData before = m_record;
            RequestMode(middle, on);
            EXPECT_TRUE(PageSpecificTrayRepaired()) << middle << " " << on;
            // Nothing else applied: only the mode itself changed.
            PdCoreData expected = before;
            // The repair is confirmed above, so its result is taken over from the record;
            // otherwise the comparison below would fail on it.
            expected.Member<DtPageSpecificTrays>().SetVal(m_record.Member<DtPageSpecificTrays>().Val());
            if (middle)
                expected.Member<DtThirdPartyFinisherMiddleMode>().SetVal(on ? 1 : 0);
            else
                expected.Member<DtThirdPartyFinisherMode>().SetVal(on ? 1 : 0);
            EXPECT_TRUE(RecordEquals(expected)) << middle << " " << on;
        }
    }
}

TEST_F(ExternalFinisherRuleTest, MiddleModeTurnsFaceUpOffThroughItsSetter)
{
    Put<DtFaceUp>(PdFaceUp_True);
    Put<DtCreaseSide>(PdCreaseSide_Front);
    RequestMode(true, true);
    EXPECT_EQ(Get<DtFaceUp>(), PdFaceUp_False);
    // The face-up setter's closing check, then the middle mode's: both see face up off and repair
    // alike, so only their count shows the nested one.
    EXPECT_EQ(SeamCalls("CheckPpsConstraints").size(), 2u);

    // Face-down output cannot cut in two: a rule of the face-up setter, which the middle mode ran.
    Reset();
    Put<DtFaceUp>(PdFaceUp_True);
    Put<DtCreaseSide>(PdCreaseSide_Front);
    // The middle mode turns face up off, and that change in turn takes the layout from CutInTwo to
    // None. A middle mode that only wrote the face-up value would leave the layout in place.
    Put<DtLayout>(PdLayout_CutInTwo);
    RequestMode(true, true);
    EXPECT_EQ(Get<DtFaceUp>(), PdFaceUp_False);
    EXPECT_EQ(Get<DtLayout>(), PdLayout_None);
}
