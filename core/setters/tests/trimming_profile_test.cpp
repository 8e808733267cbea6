/*
 * Checks how choosing a trimming profile, for the job or for its cover, changes finishing, output
 * bin, input slot and layout. A profile is just an index: the fixture reports pairs of index and
 * mode as device data, and the mode found for an index decides which rules run. Index 0 means no
 * profile and has rules that work without device data. Tests write a starting state with Put,
 * change it with Request and read the outcome with Get. Where a request should store the index and
 * nothing more, the index is set back to 0 and the whole record is compared with a copy taken
 * before.
 */
#include "tests/support/rule_setters_test_support.h"

#include <gtest/gtest.h>

namespace {

// The names below are profile indexes, not modes; the constructor of the fixture ties them to
// modes. Index 0 is not reported there.
constexpr unsigned short sc_none = 0;
constexpr unsigned short sc_squareCut = 1;
constexpr unsigned short sc_cutInTwo = 2;
constexpr unsigned short sc_cardCutting = 3;
constexpr unsigned short sc_advanced = 4;
constexpr unsigned short sc_bypass = 5;
constexpr unsigned short sc_unknownMode = 6;
constexpr unsigned short sc_twice = 7;  // reported twice: CutInTwo first, then CardCutting
// Left out of the fixture's table on purpose, so a lookup of this index finds no mode.
constexpr unsigned short sc_unreported = 99;

// Supplies a table with one index for each known mode, one with a mode that no rule answers to,
// and one index that occurs twice.
class TrimmingProfileRuleTest : public RuleSetterTest {
protected:
    TrimmingProfileRuleTest()
    {
        // Lets the rules see the profiles added below. Tests for a missing table switch it off
        // before their request.
        m_withDeviceData = true;
        AddTrimmingProfile(sc_squareCut, PdTrimmingMode_SquareCut);
        AddTrimmingProfile(sc_cutInTwo, PdTrimmingMode_CutInTwo);
        AddTrimmingProfile(sc_cardCutting, PdTrimmingMode_CardCutting);
        AddTrimmingProfile(sc_advanced, PdTrimmingMode_Advanced);
        AddTrimmingProfile(sc_bypass, PdTrimmingMode_Bypass);
        // The 5 is a mode number here and has nothing to do with sc_bypass, which is index 5.
        AddTrimmingProfile(sc_unknownMode, 5);
        AddTrimmingProfile(sc_twice, PdTrimmingMode_CutInTwo);
        // Has to stay after the CutInTwo entry: the first match decides, and the test for the
        // doubled index expects the outcome of cutting in two.
        AddTrimmingProfile(sc_twice, PdTrimmingMode_CardCutting);
    }

    // Finishing that one mode or another switches off.
    void PutFinishing()
    {
        // Callers that need another value for one of these features put it after calling this
        // method, since it would be overwritten otherwise.
        Put<DtFaceUp>(PdFaceUp_True);
        Put<DtPunch>(PdPunch_2Holes);
        Put<DtStaple>(PdStaple_2StaplesWide);
        Put<DtDivideOutput>(PdDivideOutput_True);
        Put<DtFold>(PdFold_CenterFold);
        Put<DtOffsetCopies>(PdOffsetCopies_True);
        Put<DtOffsetPages>(PdOffsetPages_True);
        Put<DtCrease>(PdCrease_2Pieces);
        Put<DtPerfectBindMode>(PdPerfectBindMode_2In1);
    }

    // Which table the rules ask the best-size fit for is their own data: read from the call.
    bool BestSizeAskedFor(long long constraint) const
    {
        // In a recorded pair the first number is the size flag and the second the table. One
        // matching call is enough, wherever it stands in the list.
        for (const auto& call : SeamCalls("SetBestMatchingPaperSize"))
            if (call.second == constraint)
                return true;
        return false;
    }
};

}  // namespace

// Covers two starting points, because face-up output and the cut-in-two layout cannot be shown
// together: the first ends face-up output, the second keeps the layout and loses staple and punch.
TEST_F(TrimmingProfileRuleTest, NoneSwitchesOffFaceUpPunchingAndCutInTwoFinishing)
{
    // Begins with a real profile so that the request for 0 is a change.
    Put<DtTrimUnitProfileId>(sc_squareCut);
    PutFinishing();
    Request<DtTrimUnitProfileId>(0);

    EXPECT_EQ(Get<DtTrimUnitProfileId>(), 0);
    EXPECT_EQ(Get<DtFaceUp>(), PdFaceUp_False);
    // Nothing of the clearing table.
    EXPECT_EQ(Get<DtDivideOutput>(), PdDivideOutput_True);
    EXPECT_EQ(Get<DtFold>(), PdFold_CenterFold);
    EXPECT_EQ(Get<DtPerfectBindMode>(), PdPerfectBindMode_2In1);

    // Face-down output, since face-down output itself ends cutting in two; on Tabloid Extra, which
    // the cut-in-two layout's table allows.
    m_record = PdGetCoreDefaults();
    Put<DtPageSize>(PdPageSize_TabloidExtra);
    // The reset to the defaults removed the profile, so it has to be put back before None is
    // requested again.
    Put<DtTrimUnitProfileId>(sc_squareCut);
    PutFinishing();
    Put<DtFaceUp>(PdFaceUp_False);
    Put<DtLayout>(PdLayout_CutInTwo);
    Request<DtTrimUnitProfileId>(0);

    EXPECT_EQ(Get<DtLayout>(), PdLayout_CutInTwo);
    EXPECT_EQ(Get<DtStaple>(), PdStaple_None);
    EXPECT_EQ(Get<DtPunch>(), PdPunch_None);
}

TEST_F(TrimmingProfileRuleTest, NoneAndBypassFollowTheGeneralPunchConstraints)
{
    Install<DtPunchUnit>(PdPunchUnit_ZV_221_2);
    Install<DtTrimmer>(PdTrimmer_ZV_229);
    for (const unsigned short profile : {sc_none, sc_bypass}) {
        // One recorder for each pass, because calls.front() below must be the first call of this
        // pass and not of the one before.
        SeamRecorder seams;
        m_record = PdGetCoreDefaults();
        // Starts from a profile that is neither of the two requested, so both passes make a
        // change.
        Put<DtTrimUnitProfileId>(sc_advanced);
        Put<DtPageSize>(PdPageSize_A6);  // refused for two holes by the punch kit
        Put<DtPunch>(PdPunch_2Holes);
        Put<DtFaceUp>(PdFaceUp_True);
        Request<DtTrimUnitProfileId>(profile);

        EXPECT_EQ(Get<DtFaceUp>(), PdFaceUp_False) << profile;
        // The holes stay although the kit refuses them on A6; the conflict is answered by looking
        // for another page size, as the call checked below shows.
        EXPECT_EQ(Get<DtPunch>(), PdPunch_2Holes) << profile;
        const auto calls = SeamCalls("SetBestMatchingPaperSize");
        ASSERT_FALSE(calls.empty()) << profile;
        EXPECT_EQ(calls.front(), (std::pair<long long, long long>(BestSizeStandard, 28))) << profile;
    }
}

TEST_F(TrimmingProfileRuleTest, CutInTwoKeepsFaceUpClearsItsRowsAndSkipsThePunchConstraints)
{
    Install<DtPunchUnit>(PdPunchUnit_ZV_221_2);
    Install<DtTrimmer>(PdTrimmer_ZV_229);
    // Three different bins that must all fall back to Auto when the job is cut in two.
    for (const int bin : {PdOutputBin_MultiFoldMain, PdOutputBin_RelayUnit3ASub, PdOutputBin_RelayUnit3BSub}) {
        SeamRecorder seams;
        m_record = PdGetCoreDefaults();
        PutFinishing();
        Put<DtOutputBin>(bin);
        Request<DtTrimUnitProfileId>(sc_cutInTwo);

        EXPECT_EQ(Get<DtTrimUnitProfileId>(), sc_cutInTwo);
        EXPECT_EQ(Get<DtFaceUp>(), PdFaceUp_True);
        EXPECT_EQ(Get<DtDivideOutput>(), PdDivideOutput_False);
        EXPECT_EQ(Get<DtFold>(), PdFold_None);
        EXPECT_EQ(Get<DtOutputBin>(), PdOutputBin_Auto) << bin;
        // Only the card-cutting and advanced modes clear these. (Staples and creases also answer to
        // the page-size check, which holds them to their tables on the sheet the profile leads to.)
        EXPECT_EQ(Get<DtPunch>(), PdPunch_2Holes);
        EXPECT_EQ(Get<DtOffsetCopies>(), PdOffsetCopies_True);
        // Table 28 is the one asked for by None and Bypass, and 35 the one for a square cut with
        // the cut-in-two layout. Neither they nor their neighbours may be asked for here.
        for (const long long punchTable : {28, 29, 30, 35, 36, 37})
            EXPECT_FALSE(BestSizeAskedFor(punchTable)) << punchTable;
        // The cut-in-two table refuses the default page size: a large target size is sought.
        const auto calls = SeamCalls("SetBestMatchingPaperSize");
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.front(), (std::pair<long long, long long>(BestSizeLarge, 4)));
    }
}

TEST_F(TrimmingProfileRuleTest, CardCuttingDropsTheTrimmerBinAdvancedKeepsIt)
{
    // Pairs each profile with the bin expected at the end. Both start from the trimmer bin, so
    // Auto shows that it was dropped and TrimmerSub that it was kept.
    const struct {
        unsigned short profile;
        long long bin;
    } cases[] = {{sc_cardCutting, PdOutputBin_Auto}, {sc_advanced, PdOutputBin_TrimmerSub}};
    for (const auto& testCase : cases) {
        m_record = PdGetCoreDefaults();
        PutFinishing();
        Put<DtOutputBin>(PdOutputBin_TrimmerSub);
        Request<DtTrimUnitProfileId>(testCase.profile);

        EXPECT_EQ(Get<DtOutputBin>(), testCase.bin) << testCase.profile;
        EXPECT_EQ(Get<DtFaceUp>(), PdFaceUp_False) << testCase.profile;
        EXPECT_EQ(Get<DtStaple>(), PdStaple_None) << testCase.profile;
        EXPECT_EQ(Get<DtPunch>(), PdPunch_None) << testCase.profile;
        EXPECT_EQ(Get<DtFold>(), PdFold_None) << testCase.profile;
        EXPECT_EQ(Get<DtOffsetCopies>(), PdOffsetCopies_False) << testCase.profile;
        EXPECT_EQ(Get<DtOffsetPages>(), PdOffsetPages_False) << testCase.profile;
        EXPECT_EQ(Get<DtCrease>(), PdCrease_Off) << testCase.profile;
        EXPECT_EQ(Get<DtPerfectBindMode>(), PdPerfectBindMode_None) << testCase.profile;

        // Divided output is not in these modes' rows. Neither stapled nor folded, so that the staple's
        // and the fold's own rules, which end divided output of a job they unstaple, stay out.
        m_record = PdGetCoreDefaults();
        PutFinishing();
        // Must follow PutFinishing, which staples and folds the job.
        Put<DtStaple>(PdStaple_None);
        Put<DtFold>(PdFold_None);
        Request<DtTrimUnitProfileId>(testCase.profile);
        EXPECT_EQ(Get<DtDivideOutput>(), PdDivideOutput_True) << testCase.profile;
    }
}

// The index was reported with two modes, and the outcome has to be that of the entry added first.
TEST_F(TrimmingProfileRuleTest, TheFirstProfileWithTheIndexDecides)
{
    PutFinishing();
    Put<DtOutputBin>(PdOutputBin_TrimmerSub);
    Request<DtTrimUnitProfileId>(sc_twice);

    // Cut in two, not card cutting. (The trimmer bin and the staples are then held by the
    // page-size check to the tables of the larger sheet the profile seeks.)
    EXPECT_EQ(Get<DtDivideOutput>(), PdDivideOutput_False);
    // This is the telling check: card cutting turns face-up output off, so its survival shows that
    // the second entry was not used.
    EXPECT_EQ(Get<DtFaceUp>(), PdFaceUp_True);
    EXPECT_EQ(Get<DtTrimUnitProfileId>(), sc_twice);
}

TEST_F(TrimmingProfileRuleTest, UnknownModeAndUnreportedIndexFireNoModeRule)
{
    for (const unsigned short profile : {sc_unknownMode, sc_unreported}) {
        m_record = PdGetCoreDefaults();
        PutFinishing();
        Put<DtOutputBin>(PdOutputBin_MultiFoldMain);
        // Taken after the finishing and the bin are in place, so a single feature cleared by a
        // mode rule makes the comparison fail.
        const PdCoreData before = m_record;
        Request<DtTrimUnitProfileId>(profile);

        EXPECT_EQ(Get<DtTrimUnitProfileId>(), profile);
        // The requested index is the one expected difference; with it back at 0 the record must
        // match the copy in everything RecordEquals compares.
        Put<DtTrimUnitProfileId>(0);
        EXPECT_TRUE(RecordEquals(before)) << profile;
    }
}

// When the profile and the tray are requested in one change, the tray may not be moved away from
// its envelopes, so the profile falls back to 0.
TEST_F(TrimmingProfileRuleTest, RejectedMediaGivesTheProfileUpWhenTheTrayIsRequestedToo)
{
    Put<DtInputSlot>(PdInputSlot_Tray1);
    Put<DtMediaTypeTray1>(PdMediaTypeTray1_Envelope);  // refused by every trimming mode
    // Tray1 is already the slot. Naming it in the request is what holds it in place, not a new
    // value.
    RequestTogether<DtTrimUnitProfileId, DtInputSlot>(sc_squareCut, PdInputSlot_Tray1);

    EXPECT_EQ(Get<DtTrimUnitProfileId>(), 0);
    EXPECT_EQ(Get<DtInputSlot>(), PdInputSlot_Tray1);
}

// The counterpart of the test above: with the profile requested alone, the profile stays and the
// input slot gives way.
TEST_F(TrimmingProfileRuleTest, RejectedMediaOtherwiseMovesToTheAutomaticTray)
{
    Put<DtInputSlot>(PdInputSlot_Tray1);
    Put<DtMediaTypeTray1>(PdMediaTypeTray1_Envelope);
    Request<DtTrimUnitProfileId>(sc_squareCut);

    EXPECT_EQ(Get<DtTrimUnitProfileId>(), sc_squareCut);
    EXPECT_EQ(Get<DtInputSlot>(), PdInputSlot_Auto);
}

TEST_F(TrimmingProfileRuleTest, SquareCutWithCutInTwoLayoutUsesTheLargePunchTables)
{
    Put<DtLayout>(PdLayout_CutInTwo);
    Put<DtPunch>(PdPunch_2Holes);
    Request<DtTrimUnitProfileId>(sc_squareCut);

    EXPECT_EQ(Get<DtPunch>(), PdPunch_2Holes);
    EXPECT_TRUE(BestSizeAskedFor(35));
    // Checks the flag on each call for table 35. The loop would pass without any such call, which
    // is why the presence of one is checked before it.
    for (const auto& call : SeamCalls("SetBestMatchingPaperSize")) {
        if (call.second == 35) {
            EXPECT_EQ(call.first, BestSizeLarge);
        }
    }
    // The table used for None and Bypass must not be asked for as well; the layout replaces it.
    EXPECT_FALSE(BestSizeAskedFor(28));
}

// Without the device's table no mode can be found for card cutting, so its index is stored and the
// finishing stays. Index 0 needs no lookup and still acts.
TEST_F(TrimmingProfileRuleTest, WithoutDeviceDataOnlyNoneActs)
{
    m_withDeviceData = false;
    PutFinishing();
    Put<DtLayout>(PdLayout_CutInTwo);
    Put<DtOutputBin>(PdOutputBin_MultiFoldMain);
    const PdCoreData before = m_record;
    Request<DtTrimUnitProfileId>(sc_cardCutting);
    EXPECT_EQ(Get<DtTrimUnitProfileId>(), sc_cardCutting);
    Put<DtTrimUnitProfileId>(0);
    EXPECT_TRUE(RecordEquals(before));
    EXPECT_EQ(ChangedCount<DtTrimUnitProfileId>(), 2u);

    // The index was set back to 0 for the comparison, so a profile is needed again before None can
    // be a change.
    Put<DtTrimUnitProfileId>(sc_cardCutting);
    Request<DtTrimUnitProfileId>(0);
    EXPECT_EQ(Get<DtFaceUp>(), PdFaceUp_False);
    EXPECT_EQ(Get<DtDivideOutput>(), PdDivideOutput_True);
    EXPECT_EQ(Get<DtOutputBin>(), PdOutputBin_MultiFoldMain);

    // Face-down output keeps the cut-in-two layout, whose staple and punch go; on Tabloid Extra,
    // which the layout's table allows.
    m_record = PdGetCoreDefaults();
    PutFinishing();
    // Comes after PutFinishing, which turns face-up output on; with that left on, the layout would
    // not be kept.
    Put<DtFaceUp>(PdFaceUp_False);
    Put<DtPageSize>(PdPageSize_TabloidExtra);
    Put<DtTrimUnitProfileId>(sc_cardCutting);
    Put<DtLayout>(PdLayout_CutInTwo);
    Put<DtStaple>(PdStaple_2StaplesWide);
    Put<DtPunch>(PdPunch_2Holes);
    Request<DtTrimUnitProfileId>(0);
    EXPECT_EQ(Get<DtLayout>(), PdLayout_CutInTwo);
    EXPECT_EQ(Get<DtStaple>(), PdStaple_None);
    EXPECT_EQ(Get<DtPunch>(), PdPunch_None);
}

// The cover profile.

TEST_F(TrimmingProfileRuleTest, CoverCutInTwoWithSaddleFoldingEndsWithMultiCenterFold)
{
    Install<DtTrimmer>(PdTrimmer_ZV_229);
    // Runs six combinations, two saddle devices times three starting folds, and expects the same
    // end from each.
    for (const bool saddleUnit : {false, true}) {
        for (const int fold : {PdFold_None, PdFold_CenterFold, PdFold_MultiCenterFold}) {
            m_record = PdGetCoreDefaults();
            // One of the two devices is installed in a pass and the other is taken out. With
            // saddleUnit false, for example, the stitcher is present and the unit is None, so
            // either alone must be enough.
            Install<DtSaddleStitcher>(saddleUnit ? PdSaddleStitcher_None : PdSaddleStitcher_ZV_224);
            Install<DtSaddleUnit>(saddleUnit ? PdSaddleUnit_ZV_225 : PdSaddleUnit_None);
            Put<DtFold>(fold);
            Put<DtStaple>(PdStaple_1StapleLeft);
            Put<DtPunch>(PdPunch_3Holes);
            Request<DtTrimUnitCoverProfileId>(sc_cutInTwo);

            EXPECT_EQ(Get<DtFold>(), PdFold_MultiCenterFold) << saddleUnit << " " << fold;
            EXPECT_EQ(Get<DtStaple>(), PdStaple_None);
            EXPECT_EQ(Get<DtPunch>(), PdPunch_None);
            EXPECT_EQ(Get<DtPerfectBindMode>(), PdPerfectBindMode_None);
        }
    }
}

TEST_F(TrimmingProfileRuleTest, CoverWithOnlyABinderPerfectBindsForSquareCutOnly)
{
    Install<DtTrimmer>(PdTrimmer_ZV_229);
    Install<DtBinder>(PdBinder_ZV_214);
    Put<DtPerfectBindTray>(PdPerfectBindTray_PBTray);
    Request<DtTrimUnitCoverProfileId>(sc_cutInTwo);
    // Makes sure the profile was accepted; had it been given up, the unchanged binding and tray
    // below would prove nothing.
    ASSERT_EQ(Get<DtTrimUnitCoverProfileId>(), sc_cutInTwo);
    // Set to Blank and back to None within the cascade.
    EXPECT_EQ(Get<DtPerfectBindMode>(), PdPerfectBindMode_None);
    EXPECT_EQ(Get<DtPerfectBindTray>(), PdPerfectBindTray_PBTray);
    // A mode that ends where it began is not listed as changed, even though the cascade touched it
    // twice.
    EXPECT_EQ(ChangedCount<DtPerfectBindMode>(), 0u);

    // The cover can move to Tray1 only while a feed unit provides it.
    Install<DtPaperSources>(PdPaperSources_ZV_217);
    // From each of these three trays the cover must move to Tray1 once binding is switched on. In
    // the cut-in-two case above binding ended as None and the tray stayed.
    for (const int tray : {PdPerfectBindTray_PITray1, PdPerfectBindTray_PITray2, PdPerfectBindTray_PBTray}) {
        m_record = PdGetCoreDefaults();
        // Starts each pass with an empty change list, as the record is reset as well.
        m_changed.clear();
        Put<DtPerfectBindTray>(tray);
        Request<DtTrimUnitCoverProfileId>(sc_squareCut);
        EXPECT_EQ(Get<DtPerfectBindMode>(), PdPerfectBindMode_Blank) << tray;
        EXPECT_EQ(Get<DtPerfectBindTray>(), PdPerfectBindTray_Tray1) << tray;
        EXPECT_EQ(Get<DtFold>(), PdFold_None);
    }
}

TEST_F(TrimmingProfileRuleTest, CoverSquareCutKeepsAMultiCenterFold)
{
    Install<DtTrimmer>(PdTrimmer_ZV_229);
    Install<DtSaddleStitcher>(PdSaddleStitcher_ZV_226);
    // The cover is already folded, so the square cut does not turn to perfect binding, and the
    // cover tray below stays untouched.
    Put<DtFold>(PdFold_MultiCenterFold);
    Put<DtPerfectBindTray>(PdPerfectBindTray_Tray3);
    // Includes the fold and the cover tray, so the comparison at the end covers both of them.
    const PdCoreData before = m_record;
    Request<DtTrimUnitCoverProfileId>(sc_squareCut);
    ASSERT_EQ(Get<DtTrimUnitCoverProfileId>(), sc_squareCut);
    Put<DtTrimUnitCoverProfileId>(0);
    EXPECT_TRUE(RecordEquals(before));
}

// Card cutting for the cover clears a shorter list than card cutting for the job, which also ends
// face-up output and both kinds of offset.
TEST_F(TrimmingProfileRuleTest, CoverCardCuttingClearsItsRows)
{
    PutFinishing();
    // Replaces the two staples from PutFinishing, so a different staple position is seen to be
    // cleared too.
    Put<DtStaple>(PdStaple_1Staple);
    Request<DtTrimUnitCoverProfileId>(sc_cardCutting);
    EXPECT_EQ(Get<DtStaple>(), PdStaple_None);
    EXPECT_EQ(Get<DtPunch>(), PdPunch_None);
    EXPECT_EQ(Get<DtFold>(), PdFold_None);
    EXPECT_EQ(Get<DtCrease>(), PdCrease_Off);
    EXPECT_EQ(Get<DtPerfectBindMode>(), PdPerfectBindMode_None);
    // No face-up, divided-output or offset rule for the cover.
    EXPECT_EQ(Get<DtFaceUp>(), PdFaceUp_True);
    EXPECT_EQ(Get<DtOffsetCopies>(), PdOffsetCopies_True);

    // Neither stapled nor folded, so that the staple's and the fold's own rules leave divided output.
    m_record = PdGetCoreDefaults();
    PutFinishing();
    Put<DtStaple>(PdStaple_None);
    Put<DtFold>(PdFold_None);
    Request<DtTrimUnitCoverProfileId>(sc_cardCutting);
    EXPECT_EQ(Get<DtDivideOutput>(), PdDivideOutput_True);
}

// Four ways to end up without a cover rule: a bypass mode, an index not in the table, a mode
// without rules, and a known mode while the table is withheld.
TEST_F(TrimmingProfileRuleTest, CoverBypassUnreportedOrWithoutDeviceDataStoresOnly)
{
    const struct {
        unsigned short profile;
        bool withDeviceData;
    } cases[] = {{sc_bypass, true}, {sc_unreported, true}, {sc_unknownMode, true}, {sc_cardCutting, false}};
    for (const auto& testCase : cases) {
        m_record = PdGetCoreDefaults();
        // Set anew in each pass and before the request, since it decides whether the rules can
        // look the index up.
        m_withDeviceData = testCase.withDeviceData;
        PutFinishing();
        const PdCoreData before = m_record;
        Request<DtTrimUnitCoverProfileId>(testCase.profile);
        EXPECT_EQ(Get<DtTrimUnitCoverProfileId>(), testCase.profile);
        Put<DtTrimUnitCoverProfileId>(0);
        EXPECT_TRUE(RecordEquals(before)) << testCase.profile;
    }
}

// Same conflict as for the job's profile: the tray is part of the request and holds envelopes, so
// here the cover profile is the one that returns to 0.
TEST_F(TrimmingProfileRuleTest, CoverRejectedMediaGivesTheCoverProfileUp)
{
    Put<DtInputSlot>(PdInputSlot_Tray1);
    Put<DtMediaTypeTray1>(PdMediaTypeTray1_Envelope);
    RequestTogether<DtTrimUnitCoverProfileId, DtInputSlot>(sc_squareCut, PdInputSlot_Tray1);
    EXPECT_EQ(Get<DtTrimUnitCoverProfileId>(), 0);
}
