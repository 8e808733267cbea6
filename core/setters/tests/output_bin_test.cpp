#include "tests/support/rule_setters_test_support.h"

#include <gtest/gtest.h>

namespace {

class OutputBinRuleTest : public RuleSetterTest {
protected:
    OutputBinRuleTest() { Put<DtPageSize>(PdPageSize_A4); }

    void PutFinishing()
    {
        Put<DtStaple>(PdStaple_2StaplesWide);
        Put<DtPunch>(PdPunch_2Holes);
        Put<DtFold>(PdFold_CenterFold);
        Put<DtSlit>(PdSlit_All);
        Put<DtCrease>(PdCrease_1Piece);
        Put<DtPerfectBindMode>(PdPerfectBindMode_Blank);
        Put<DtOffsetCopies>(PdOffsetCopies_True);
        Put<DtOffsetPages>(PdOffsetPages_True);
        Put<DtPIFrontCoverTray>(PdPIFrontCoverTray_PITray1);
        Put<DtPIBackCoverTray>(PdPIBackCoverTray_PITray2);
        Put<DtThirdPartyFinisherMode>(PdThirdPartyFinisherMode_True);
        Put<DtTrim>(PdTrim_True);
    }
};

}  // namespace

TEST_F(OutputBinRuleTest, AutoChangesNothingButTheBin)
{
    PutFinishing();
    Put<DtOutputBin>(PdOutputBin_TrimmerSub);
    PdCoreData expected = m_record;
    expected.Member<DtOutputBin>().SetVal(PdOutputBin_Auto);
    Request<DtOutputBin>(PdOutputBin_Auto);
    EXPECT_TRUE(RecordEquals(expected));

    // It still ends with the page-specific check.
    Reset();
    PutPageSpecificTrayToRepair();
    Request<DtOutputBin>(PdOutputBin_Auto);
    EXPECT_TRUE(PageSpecificTrayRepaired());
}

TEST_F(OutputBinRuleTest, MultiFolderSubTrayOnlyTakesLetterFolds)
{
    const struct {
        int fold;
        int expected;
    } cases[] = {
        {PdFold_None, PdFold_LetterFold},           {PdFold_CenterFold, PdFold_LetterFold},
        {PdFold_ZFold, PdFold_LetterFold},          {PdFold_MultiLetterFold, PdFold_LetterFold},
        {PdFold_MultiCenterFold, PdFold_LetterFold}, {PdFold_LetterFold, PdFold_LetterFold},
        {PdFold_ZigZag, PdFold_ZigZag},             {PdFold_GateFold, PdFold_GateFold},
    };
    for (const auto& testCase : cases) {
        Reset();
        Put<DtFold>(testCase.fold);
        Request<DtOutputBin>(PdOutputBin_MultiFoldSub);
        EXPECT_EQ(Get<DtFold>(), testCase.expected) << testCase.fold;
    }
}

TEST_F(OutputBinRuleTest, ExternalFinisherBinsSwitchTheirModes)
{
    const struct {
        int bin;
        int mode;
        int middleMode;
    } cases[] = {
        {PdOutputBin_ThirdPartyFinisher, 1, 0},  {PdOutputBin_ThirdPartyFinisherMiddle, 0, 1},
        {PdOutputBin_MultiFoldSub, 0, 0},        {PdOutputBin_TrimmerSub, 0, 0},
        {PdOutputBin_RelayUnit3ASub, 0, 0},      {PdOutputBin_StaplerMain, 1, 1},
    };
    for (const auto& testCase : cases) {
        Reset();
        const bool startOn = testCase.bin != PdOutputBin_ThirdPartyFinisher &&
                             testCase.bin != PdOutputBin_ThirdPartyFinisherMiddle;
        Put<DtThirdPartyFinisherMode>(startOn ? 1 : 0);
        Put<DtThirdPartyFinisherMiddleMode>(startOn ? 1 : 0);
        Request<DtOutputBin>(testCase.bin);
        EXPECT_EQ(Get<DtThirdPartyFinisherMode>(), testCase.mode) << testCase.bin;
        EXPECT_EQ(Get<DtThirdPartyFinisherMiddleMode>(), testCase.middleMode) << testCase.bin;
    }
}

TEST_F(OutputBinRuleTest, TrimmingProfilesSurviveOnlyTheirBins)
{
    AddTrimmingProfile(1, PdTrimmingMode_SquareCut);
    AddTrimmingProfile(2, PdTrimmingMode_CutInTwo);
    AddTrimmingProfile(3, PdTrimmingMode_CardCutting);
    AddTrimmingProfile(4, PdTrimmingMode_Advanced);
    const auto keeps = [](unsigned short profile, int bin) {
        const bool foldOrRelayBin = bin == PdOutputBin_MultiFoldMain || bin == PdOutputBin_RelayUnit3ASub ||
                                    bin == PdOutputBin_RelayUnit3BSub;
        switch (profile) {
        case 3:
            return bin == PdOutputBin_Auto;
        case 4:
            return bin == PdOutputBin_Auto || bin == PdOutputBin_TrimmerSub;
        default:
            return !foldOrRelayBin;
        }
    };
    m_withDeviceData = true;
    for (unsigned short profile = 1; profile <= 4; ++profile) {
        for (int bin = PdOutputBin_Auto; bin <= PdOutputBin_TrimmerSub; ++bin) {
            Reset();
            // Tabloid Extra, which the tables of every trimming mode and of every bin allow.
            Put<DtPageSize>(PdPageSize_TabloidExtra);
            // Already a letter fold, so the sub tray of the multi folder leaves the fold's own rules out.
            Put<DtFold>(PdFold_LetterFold);
            Put<DtTrimUnitProfileId>(profile);
            Request<DtOutputBin>(bin);
            EXPECT_EQ(Get<DtTrimUnitProfileId>(), keeps(profile, bin) ? profile : 0) << profile << " " << bin;
        }
    }

    // Without device data no profile is known.
    m_withDeviceData = false;
    Reset();
    Put<DtTrimUnitProfileId>(3);
    Request<DtOutputBin>(PdOutputBin_StackerAuto);
    EXPECT_EQ(Get<DtTrimUnitProfileId>(), 3);
}

TEST_F(OutputBinRuleTest, RelayUnit3ASubTurnsSimplexOutputFaceUp)
{
    const struct {
        int duplex;
        int expected;
    } cases[] = {{PdDuplex_False, PdFaceUp_True}, {PdDuplex_True, PdFaceUp_False}};
    for (const auto& testCase : cases) {
        Reset();
        Put<DtDuplex>(testCase.duplex);
        Put<DtFaceUp>(PdFaceUp_False);
        Put<DtAutoImageAdjustment>(PdAutoImageAdjustment_Position);
        Request<DtOutputBin>(PdOutputBin_RelayUnit3ASub);
        EXPECT_EQ(Get<DtFaceUp>(), testCase.expected) << testCase.duplex;
        EXPECT_EQ(Get<DtAutoImageAdjustment>(), PdAutoImageAdjustment_Off);
    }
}

TEST_F(OutputBinRuleTest, BinderSubTrayWithoutOptionsDropsTheSheetFoldsButNotZFold)
{
    const struct {
        int fold;
        int expected;
    } cases[] = {
        {PdFold_CenterFold, PdFold_None},     {PdFold_LetterFold, PdFold_None},     {PdFold_ZigZag, PdFold_None},
        {PdFold_DoubleParallel, PdFold_None}, {PdFold_GateFold, PdFold_None},       {PdFold_ZFold, PdFold_ZFold},
        {PdFold_MultiLetterFold, PdFold_None}, {PdFold_MultiCenterFold, PdFold_None},
    };
    for (const auto& testCase : cases) {
        Reset();
        Put<DtFold>(testCase.fold);
        Request<DtOutputBin>(PdOutputBin_BinderSub);
        EXPECT_EQ(Get<DtFold>(), testCase.expected) << testCase.fold;
    }
}

TEST_F(OutputBinRuleTest, UnitRulesNeedInstalledOptions)
{
    // Without options: hole punching stays at the trimmer, a starred cover tray stays, and the
    // relay unit 3b keeps the centre fold.
    Put<DtPunch>(PdPunch_2Holes);
    Request<DtOutputBin>(PdOutputBin_TrimmerSub);
    EXPECT_EQ(Get<DtPunch>(), PdPunch_2Holes);

    Reset();
    Put<DtPIFrontCoverTray>(PdPIFrontCoverTray_PITray1);
    Put<DtPIBackCoverTray>(PdPIBackCoverTray_PITray2);
    Request<DtOutputBin>(PdOutputBin_SaddleSub);
    EXPECT_EQ(Get<DtPIFrontCoverTray>(), PdPIFrontCoverTray_PITray1);
    EXPECT_EQ(Get<DtPIBackCoverTray>(), PdPIBackCoverTray_PITray2);

    Reset();
    Put<DtPIFrontCoverTray>(PdPIFrontCoverTray_PITray1);
    Put<DtPIBackCoverTray>(PdPIBackCoverTray_PITray2);
    Request<DtOutputBin>(PdOutputBin_RelayUnit3ASub);  // no star
    EXPECT_EQ(Get<DtPIFrontCoverTray>(), PdPIFrontCoverTray_None);
    EXPECT_EQ(Get<DtPIBackCoverTray>(), PdPIBackCoverTray_None);

    Reset();
    Put<DtFold>(PdFold_CenterFold);
    Request<DtOutputBin>(PdOutputBin_RelayUnit3BSub);
    EXPECT_EQ(Get<DtFold>(), PdFold_CenterFold);

    // With them.
    Install<DtMultiFolder>(PdMultiFolder_ZV_205_23);
    Install<DtTrimmer>(PdTrimmer_ZV_229);
    Install<DtRelayUnit>(PdRelayUnit_ZV_223_223);
    Install<DtSaddleStitcher>(PdSaddleStitcher_ZV_224);
    Install<DtPostInserter>(PdPostInserter_ZV_220);
    Reset();
    Put<DtPunch>(PdPunch_2Holes);
    Request<DtOutputBin>(PdOutputBin_TrimmerSub);
    ASSERT_EQ(Get<DtOutputBin>(), PdOutputBin_TrimmerSub);
    EXPECT_EQ(Get<DtPunch>(), PdPunch_None);

    Reset();
    Put<DtPIFrontCoverTray>(PdPIFrontCoverTray_PITray1);
    Put<DtPIBackCoverTray>(PdPIBackCoverTray_PITray2);
    Request<DtOutputBin>(PdOutputBin_SaddleSub);
    ASSERT_EQ(Get<DtOutputBin>(), PdOutputBin_SaddleSub);
    EXPECT_EQ(Get<DtPIFrontCoverTray>(), PdPIFrontCoverTray_None);
    EXPECT_EQ(Get<DtPIBackCoverTray>(), PdPIBackCoverTray_None);

    Reset();
    Put<DtFold>(PdFold_CenterFold);
    Put<DtCrease>(PdCrease_3Pieces);
    Request<DtOutputBin>(PdOutputBin_RelayUnit3BSub);
    ASSERT_EQ(Get<DtOutputBin>(), PdOutputBin_RelayUnit3BSub);
    EXPECT_EQ(Get<DtFold>(), PdFold_None);
    EXPECT_EQ(Get<DtCrease>(), PdCrease_Off);
}

TEST_F(OutputBinRuleTest, BinderSubTrayKeepsSheetFoldsOnlyWithAMultiFolderAlone)
{
    Install<DtRelayUnit>(PdRelayUnit_ZV_223);  // every bin but Auto needs a relay unit
    Install<DtBinder>(PdBinder_ZV_214);
    Install<DtMultiFolder>(PdMultiFolder_ZV_205_24);
    Put<DtFold>(PdFold_LetterFold);
    Request<DtOutputBin>(PdOutputBin_BinderSub);
    EXPECT_EQ(Get<DtOutputBin>(), PdOutputBin_BinderSub);
    EXPECT_EQ(Get<DtFold>(), PdFold_LetterFold);

    for (const auto& unit : {std::make_pair(0, PdMultiFolder_None), std::make_pair(1, PdMultiFolder_ZV_205_24),
                             std::make_pair(2, PdMultiFolder_ZV_205_24)}) {
        Install<DtMultiFolder>(unit.second);
        Install<DtStacker>(unit.first == 1 ? PdStacker_ZV_210 : PdStacker_None);
        Install<DtSaddleStitcher>(unit.first == 2 ? PdSaddleStitcher_ZV_226 : PdSaddleStitcher_None);
        Reset();
        Put<DtFold>(PdFold_LetterFold);
        Request<DtOutputBin>(PdOutputBin_BinderSub);
        EXPECT_EQ(Get<DtOutputBin>(), PdOutputBin_BinderSub);
        EXPECT_EQ(Get<DtFold>(), PdFold_None) << unit.first;
    }
}

TEST_F(OutputBinRuleTest, StaplesAndOffsetsFollowTheBin)
{
    const struct {
        int bin;
        bool keepsStaple;
        bool keepsOffset;
    } cases[] = {
        {PdOutputBin_StaplerMain, true, true},   {PdOutputBin_StaplerSub, false, false},
        {PdOutputBin_OpenStacker, true, true},   {PdOutputBin_Stacker1Sub, false, false},
        {PdOutputBin_MultiFoldMain, true, true}, {PdOutputBin_TrimmerSub, false, false},
    };
    for (const auto& testCase : cases) {
        Reset();
        Put<DtStaple>(PdStaple_1StapleLeft);
        Put<DtOffsetCopies>(PdOffsetCopies_True);
        Put<DtOffsetPages>(PdOffsetPages_True);
        Put<DtPerfectBindMode>(PdPerfectBindMode_3In1);
        Request<DtOutputBin>(testCase.bin);
        EXPECT_EQ(Get<DtStaple>() != PdStaple_None, testCase.keepsStaple) << testCase.bin;
        EXPECT_EQ(Get<DtOffsetCopies>() == PdOffsetCopies_True, testCase.keepsOffset) << testCase.bin;
        EXPECT_EQ(Get<DtOffsetPages>() == PdOffsetPages_True, testCase.keepsOffset) << testCase.bin;
        EXPECT_EQ(Get<DtPerfectBindMode>(), PdPerfectBindMode_None) << testCase.bin;
    }
}

TEST_F(OutputBinRuleTest, RejectedMediaGivesTheBinUpWhenTheTrayIsRequestedToo)
{
    for (const int before : {PdOutputBin_Auto, PdOutputBin_StaplerMain}) {
        Reset();
        Put<DtOutputBin>(before);
        Put<DtInputSlot>(PdInputSlot_Tray1);
        Put<DtMediaTypeTray1>(PdMediaTypeTray1_Envelope);
        RequestTogether<DtOutputBin, DtInputSlot>(PdOutputBin_Stacker1Main, PdInputSlot_Tray1);

        EXPECT_EQ(Get<DtOutputBin>(), PdOutputBin_Auto) << before;
        EXPECT_EQ(Get<DtInputSlot>(), PdInputSlot_Tray1);
        // The inner run lists Auto by the rule of every setter: gone when it was the bin before.
        EXPECT_EQ(ChangedCount<DtOutputBin>(), before == PdOutputBin_Auto ? 0u : 3u) << before;
    }
}

TEST_F(OutputBinRuleTest, RejectedProfileMediaDropsTheProfileWhenAllOfItMayChange)
{
    const auto putProfile = [this] {
        Put<DtInputSlot>(PdInputSlot_Tray1);
        Put<DtMainPaperProfileIndex>(5);
        Put<DtMainPaperProfileMediaType>(PdMediaTypeTray1_Envelope);
    };
    putProfile();
    Request<DtOutputBin>(PdOutputBin_Stacker1Main);
    EXPECT_EQ(Get<DtOutputBin>(), PdOutputBin_Stacker1Main);
    EXPECT_EQ(Get<DtMainPaperProfileIndex>(), 0);
    EXPECT_EQ(Get<DtInputSlot>(), PdInputSlot_Tray1);

    Reset();
    putProfile();
    RequestTogether<DtOutputBin, DtMainPaperProfileMediaType>(PdOutputBin_Stacker1Main, PdMediaTypeTray1_Envelope);
    EXPECT_EQ(Get<DtOutputBin>(), PdOutputBin_Stacker1Main);
    EXPECT_EQ(Get<DtMainPaperProfileIndex>(), 5);
}

TEST_F(OutputBinRuleTest, RejectedTrayMediaFallsBackToTheAutomaticTray)
{
    Put<DtInputSlot>(PdInputSlot_Tray1);
    Put<DtMediaTypeTray1>(PdMediaTypeTray1_Envelope);
    Put<DtMediaTypeAuto>(PdMediaTypeAuto_Envelope);
    Put<DtMediaWeightAuto>(PdMediaWeightAuto_Thick2);
    Request<DtOutputBin>(PdOutputBin_Stacker1Main);

    EXPECT_EQ(Get<DtOutputBin>(), PdOutputBin_Stacker1Main);
    EXPECT_EQ(Get<DtInputSlot>(), PdInputSlot_Auto);
    EXPECT_EQ(Get<DtMediaTypeAuto>(), PdMediaTypeAuto_NoSet);
    EXPECT_EQ(Get<DtMediaWeightAuto>(), PdMediaWeightAuto_Thick2);
}

TEST_F(OutputBinRuleTest, EveryBinWithAMediaTableGivesWayToAutoForEnvelopes)
{
    const struct {
        int bin;
        int expected;
    } cases[] = {
        {PdOutputBin_Stacker1Main, PdOutputBin_Auto}, {PdOutputBin_Stacker2Main, PdOutputBin_Auto},
        {PdOutputBin_MultiFoldMain, PdOutputBin_Auto}, {PdOutputBin_MultiFoldSub, PdOutputBin_Auto},
        {PdOutputBin_TrimmerSub, PdOutputBin_Auto},   {PdOutputBin_StaplerMain, PdOutputBin_StaplerMain},
    };
    for (const auto& testCase : cases) {
        Reset();
        Put<DtInputSlot>(PdInputSlot_Tray2);
        Put<DtMediaTypeTray2>(PdMediaTypeTray2_Envelope);
        RequestTogether<DtOutputBin, DtInputSlot>(testCase.bin, PdInputSlot_Tray2);
        EXPECT_EQ(Get<DtOutputBin>(), testCase.expected) << testCase.bin;
    }
}

TEST_F(OutputBinRuleTest, UnitsBehindTheMultiHolePunchDropWhatTheyCannotPassOn)
{
    const struct {
        int bin;
        bool punch;  // else the external finisher's middle mode
        long long withOptions;
    } cases[] = {
        {PdOutputBin_RelayUnit3BSub, true, PdPunch_None},
        {PdOutputBin_RelayUnit3BSub, false, PdThirdPartyFinisherMiddleMode_False},
        {PdOutputBin_SaddleSub, true, PdPunch_None},
        {PdOutputBin_SaddleSub, false, PdThirdPartyFinisherMiddleMode_False},
    };
    for (const bool withOptions : {false, true}) {
        if (withOptions) {
            Install<DtMultiHolePunch>(PdMultiHolePunch_Pelion);
            Install<DtRelayUnit>(PdRelayUnit_ZV_223_223);
            Install<DtThirdPartyFinisher>(PdThirdPartyFinisher_ZV_205_Middle);
            Install<DtSaddleStitcher>(PdSaddleStitcher_ZV_224);
        }
        for (const auto& testCase : cases) {
            Reset();
            Put<DtPunch>(PdPunch_GBCStreampunch);
            Put<DtThirdPartyFinisherMiddleMode>(PdThirdPartyFinisherMiddleMode_True);
            Request<DtOutputBin>(testCase.bin);
            ASSERT_EQ(Get<DtOutputBin>(), testCase.bin);
            const long long value = testCase.punch ? Get<DtPunch>() : Get<DtThirdPartyFinisherMiddleMode>();
            const long long unchanged =
                testCase.punch ? int{PdPunch_GBCStreampunch} : int{PdThirdPartyFinisherMiddleMode_True};
            EXPECT_EQ(value, withOptions ? testCase.withOptions : unchanged)
                << withOptions << " " << testCase.bin << " " << testCase.punch;
        }
    }
}

TEST_F(OutputBinRuleTest, OffsetOnTheStaplerTrayFitsItsPaperSizeTable)
{
    Put<DtPageSize>(PdPageSize_A6);  // too small for offset output on the stapler's main tray
    Put<DtOffsetCopies>(PdOffsetCopies_True);
    Request<DtOutputBin>(PdOutputBin_StaplerMain);

    // The trial runs on a copy and leaves no mark: only its call shows it was asked.
    const auto trials = SeamCalls("IsConstrainedToPaperSize");
    EXPECT_FALSE(trials.empty());
    // Switching the offset off keeps the sheet, so the offset goes and no target size is sought.
    EXPECT_EQ(Get<DtOffsetCopies>(), PdOffsetCopies_False);
    EXPECT_EQ(Get<DtOutputBin>(), PdOutputBin_StaplerMain);
    EXPECT_TRUE(SeamCalls("SetBestMatchingPaperSize").empty());
}
