/*
 * Checks what a requested punch value does to staples, folds, output bins, covers, trimming, media
 * and paper size. A case stores start values with Put, requests the punch and reads the settings
 * back; where the outcome lies in a table lookup, it inspects the recorded calls to the best-size
 * fit instead. Installed units decide many of the results and outlast Reset in this fixture, so
 * the cases run from the barest configuration to the fullest. Whether device data is present
 * matters too, since some size and trimming rules need it.
 */
#include "core/engine/constrained_set_wrappers.h"
#include "core/setters/staple_punch_tables.h"
#include "tests/support/rule_setters_finishing_output_support.h"

#include <string>

#include <gtest/gtest.h>

namespace {

// Adds queries on the recorded best-size calls to the shared finishing fixture.
class PunchRuleTest : public FinishingOutputRuleTest {
protected:
    // Tests start without device data and on A4; those that need paper tables or trimming profiles
    // switch the data on themselves.
    PunchRuleTest()
    {
        m_withDeviceData = false;
        Put<DtPageSize>(PdPageSize_A4);
    }

    // Which table and flags the punch rules ask the best-size fit for is their own data: read
    // from the call.
    static bool MatchedTo(long long constraint, long long flags)
    {
        // The recorder keeps the flags first and the constraint second, the reverse of this
        // function's parameters.
        for (const auto& call : SeamCalls("SetBestMatchingPaperSize"))
            if (call.first == flags && call.second == constraint)
                return true;
        return false;
    }

    // Tells whether a fit was asked for at all, whichever table it named.
    static bool AnyMatch() { return !SeamCalls("SetBestMatchingPaperSize").empty(); }
};

// The bin test walks this list, so a new bin is covered only once it is added here and, where it
// falls, to the test's drop rules.
constexpr int sc_allBins[] = {
    PdOutputBin_Auto,         PdOutputBin_StackerAuto,   PdOutputBin_Stacker1Main,
    PdOutputBin_Stacker1Sub,  PdOutputBin_Stacker2Main,  PdOutputBin_Stacker2Sub,
    PdOutputBin_MultiFoldMain, PdOutputBin_MultiFoldSub, PdOutputBin_SaddleSub,
    PdOutputBin_StaplerMain,  PdOutputBin_StaplerSub,    PdOutputBin_BinderSub,
    PdOutputBin_OpenStacker,  PdOutputBin_ThirdPartyFinisherMiddle, PdOutputBin_ThirdPartyFinisher,
    PdOutputBin_RelayUnit3ASub, PdOutputBin_RelayUnit3BSub, PdOutputBin_TrimmerSub,
};

}  // namespace

// Pins the table numbers that later tests look for in the recorded calls.
TEST_F(PunchRuleTest, ConstraintTablesHoldThePunchRows)
{
    // For the hole punches the media and paper tables share a number, and a square cut moves to
    // another table with the large fit: 28 becomes 35 for two holes. The two stream punches have
    // separate media and paper tables, 31 and 38 for the single one, and -1 in place of a
    // square-cut table.
    const struct {
        int punch;
        int media;
        int paperSize;
        int squareCutPaperSize;
        PdBestSizeFlags_e squareCutBestSize;
    } cases[] = {
        {PdPunch_2Holes, 28, 28, 35, BestSizeLarge},
        {PdPunch_3Holes, 29, 29, 36, BestSizeLarge},
        {PdPunch_4Holes, 30, 30, 37, BestSizeLarge},
        {PdPunch_GBCStreampunch, 31, 38, -1, BestSizeStandard},
        {PdPunch_GBCDoubleStreampunch, 32, 39, -1, BestSizeStandard},
    };
    for (const auto& testCase : cases) {
        const PdPunchConstraintRow* row = PdFindPunchConstraint(testCase.punch);
        // The lookup returns null for an unknown punch, so the test must stop here before the row
        // is read.
        ASSERT_NE(row, nullptr) << testCase.punch;
        EXPECT_EQ(row->media, testCase.media);
        EXPECT_EQ(row->paperSize, testCase.paperSize);
        EXPECT_EQ(row->squareCutPaperSize, testCase.squareCutPaperSize);
        EXPECT_EQ(row->bestSize, BestSizeStandard);
        EXPECT_EQ(row->squareCutBestSize, testCase.squareCutBestSize);
    }
    // No punch and a value past the last choice both have no row, and whoever uses the lookup has
    // to allow for null.
    EXPECT_EQ(PdFindPunchConstraint(PdPunch_None), nullptr);
    EXPECT_EQ(PdFindPunchConstraint(6), nullptr);
}

// Four holes with the four-hole kit turn narrow or normal double staples into wide ones. A single
// staple stays, and so does the narrow pair with the ZV_221_24 kit.
TEST_F(PunchRuleTest, FourHolesWidenTwoCloseStaplesOfTheFourHoleKit)
{
    const struct {
        int staple;
        int punchUnit;  // -1: no installed options
        int expected;
    } cases[] = {
        // Options stay installed once given: the case without them comes first.
        {PdStaple_2StaplesNarrow, -1, PdStaple_2StaplesNarrow},
        {PdStaple_2StaplesNarrow, PdPunchUnit_ZV_221_4, PdStaple_2StaplesWide},
        {PdStaple_2StaplesNormal, PdPunchUnit_ZV_221_4, PdStaple_2StaplesWide},
        {PdStaple_2StaplesWide, PdPunchUnit_ZV_221_4, PdStaple_2StaplesWide},
        {PdStaple_1StapleLeft, PdPunchUnit_ZV_221_4, PdStaple_1StapleLeft},
        {PdStaple_2StaplesNarrow, PdPunchUnit_ZV_221_24, PdStaple_2StaplesNarrow},
    };
    for (const auto& testCase : cases) {
        if (testCase.punchUnit >= 0) {
            Install<DtStapler>(PdStapler_ZV_207);
            Install<DtPunchUnit>(testCase.punchUnit);
        }
        // Reset comes after the installation and clears the settings only; the stapler and punch
        // kit remain for the request.
        Reset();
        Put<DtStaple>(testCase.staple);
        Request<DtPunch>(PdPunch_4Holes);
        EXPECT_EQ(Get<DtPunch>(), PdPunch_4Holes) << testCase.staple << " " << testCase.punchUnit;
        EXPECT_EQ(Get<DtStaple>(), testCase.expected) << testCase.staple << " " << testCase.punchUnit;
    }
}

// A single staple at the left or in the plain position survives the stream punch, while a pair
// does not. The double stream punch removes both kinds, and ordinary two-hole punching leaves the
// pair alone.
TEST_F(PunchRuleTest, MultiHolePunchingKeepsOnlyACornerStapleWithStreampunch)
{
    const struct {
        int punch;
        int staple;
        int expected;
    } cases[] = {
        {PdPunch_GBCStreampunch, PdStaple_1StapleLeft, PdStaple_1StapleLeft},
        {PdPunch_GBCStreampunch, PdStaple_1Staple, PdStaple_1Staple},
        {PdPunch_GBCStreampunch, PdStaple_2StaplesWide, PdStaple_None},
        {PdPunch_GBCStreampunch, PdStaple_2StaplesNarrow, PdStaple_None},
        {PdPunch_GBCDoubleStreampunch, PdStaple_1StapleRight, PdStaple_None},
        {PdPunch_GBCDoubleStreampunch, PdStaple_2StaplesNormal, PdStaple_None},
        {PdPunch_2Holes, PdStaple_2StaplesNormal, PdStaple_2StaplesNormal},
    };
    for (const auto& testCase : cases) {
        Reset();
        Put<DtStaple>(testCase.staple);
        Request<DtPunch>(testCase.punch);
        EXPECT_EQ(Get<DtStaple>(), testCase.expected) << testCase.punch << " " << testCase.staple;
    }
}

TEST_F(PunchRuleTest, FoldsGiveWayButTheZFoldStaysWithHoles)
{
    // Without options, and then with the external finisher behind the multi-folder.
    const struct {
        // The double stream punch always costs the Z-fold here, the single one only with the
        // finisher behind the multi-folder. Those rows come last because the units stay installed.
        int punch;
        bool finisherBehindMultiFolder;
        int expectedZFold;
    } cases[] = {
        {PdPunch_2Holes, false, PdFold_ZFold},
        {PdPunch_3Holes, false, PdFold_ZFold},
        {PdPunch_4Holes, false, PdFold_ZFold},
        {PdPunch_GBCStreampunch, false, PdFold_ZFold},
        {PdPunch_GBCDoubleStreampunch, false, PdFold_None},
        {PdPunch_GBCStreampunch, true, PdFold_None},
        {PdPunch_4Holes, true, PdFold_ZFold},
    };
    for (const auto& testCase : cases) {
        if (testCase.finisherBehindMultiFolder) {
            Install<DtMultiHolePunch>(PdMultiHolePunch_Pelion);
            Install<DtMultiFolder>(PdMultiFolder_ZV_205_24);
            Install<DtThirdPartyFinisher>(PdThirdPartyFinisher_ZV_205_Middle);
        }
        Reset();
        Put<DtFold>(PdFold_ZFold);
        Request<DtPunch>(testCase.punch);
        // If the punch itself had given way, the fold would say nothing about the rule, so the
        // case stops.
        ASSERT_EQ(Get<DtPunch>(), testCase.punch);
        EXPECT_EQ(Get<DtFold>(), testCase.expectedZFold) << testCase.punch << " " << testCase.finisherBehindMultiFolder;
    }

    // The remaining folds go even with plain two-hole punching and whatever units the loop above
    // has installed.
    for (const int fold : {PdFold_CenterFold, PdFold_LetterFold, PdFold_ZigZag, PdFold_DoubleParallel,
                           PdFold_GateFold, PdFold_MultiLetterFold, PdFold_MultiCenterFold}) {
        Reset();
        Put<DtFold>(fold);
        Request<DtPunch>(PdPunch_2Holes);
        EXPECT_EQ(Get<DtFold>(), PdFold_None) << fold;
    }
}

TEST_F(PunchRuleTest, HoleValuesLeaveOnlyTheBinsTheirUnitReaches)
{
    // Bins expected to fall to Auto once a multi-folder is installed; the relay unit 3b bin joins
    // them only when that unit is there.
    const auto multiFolderDrops = [](int bin, bool relay3bBehind) {
        return bin == PdOutputBin_TrimmerSub || bin == PdOutputBin_RelayUnit3ASub ||
               (relay3bBehind && bin == PdOutputBin_RelayUnit3BSub);
    };
    // Bins expected to fall when a punch kit is the only unit. Stacker, saddle and binder bins are
    // lost here but not with a multi-folder, so SaddleSub becomes Auto in the kit loop and stays
    // SaddleSub in the folder loops.
    const auto punchKitDrops = [](int bin) {
        switch (bin) {
        case PdOutputBin_StackerAuto:
        case PdOutputBin_Stacker1Main:
        case PdOutputBin_Stacker1Sub:
        case PdOutputBin_Stacker2Main:
        case PdOutputBin_Stacker2Sub:
        case PdOutputBin_SaddleSub:
        case PdOutputBin_BinderSub:
        case PdOutputBin_TrimmerSub:
        case PdOutputBin_RelayUnit3ASub:
        case PdOutputBin_RelayUnit3BSub: return true;
        default: return false;
        }
    };

    // Without installed options every bin stays.
    for (const int bin : sc_allBins) {
        Reset();
        Put<DtOutputBin>(bin);
        Request<DtPunch>(PdPunch_2Holes);
        EXPECT_EQ(Get<DtOutputBin>(), bin) << bin;
    }

    // Only a punch kit.
    Install<DtPunchUnit>(PdPunchUnit_ZV_221_2);
    for (const int bin : sc_allBins) {
        Reset();
        Put<DtOutputBin>(bin);
        Request<DtPunch>(PdPunch_2Holes);
        EXPECT_EQ(Get<DtOutputBin>(), punchKitDrops(bin) ? PdOutputBin_Auto : bin) << "kit " << bin;
    }

    // A multi-folder, first without and then with a relay unit 3b behind it.
    Install<DtMultiFolder>(PdMultiFolder_ZV_205_23);
    // The pass without the relay unit has to run first, because the unit cannot be taken out again
    // by Reset. The punch kit from the step above is still installed too, and the expectations
    // show that the multi-folder's rule then decides.
    for (const bool relay3bBehind : {false, true}) {
        if (relay3bBehind)
            Install<DtRelayUnit>(PdRelayUnit_ZV_223_223);
        for (const int bin : sc_allBins) {
            Reset();
            Put<DtOutputBin>(bin);
            Request<DtPunch>(PdPunch_3Holes);
            EXPECT_EQ(Get<DtOutputBin>(), multiFolderDrops(bin, relay3bBehind) ? PdOutputBin_Auto : bin)
                << "folder " << relay3bBehind << " " << bin;
        }
    }
}

// Covers both stream punches, first with the losses that need no unit and then with those that
// depend on where the units stand.
TEST_F(PunchRuleTest, MultiHolePunchingLosesBinsAndCoverTraysByUnitOrder)
{
    // Always: the multi-folder's sub tray, the trimmer and relay unit 3A.
    for (const int punch : {PdPunch_GBCStreampunch, PdPunch_GBCDoubleStreampunch}) {
        for (const int bin : {PdOutputBin_MultiFoldSub, PdOutputBin_TrimmerSub, PdOutputBin_RelayUnit3ASub}) {
            Reset();
            Put<DtOutputBin>(bin);
            Request<DtPunch>(punch);
            EXPECT_EQ(Get<DtOutputBin>(), PdOutputBin_Auto) << punch << " " << bin;
        }
        // Without options the unit-order rules stay silent.
        Reset();
        // The saddle bin and the cover tray are the control values: both stay now and both are
        // lost further down, once the units are installed.
        Put<DtOutputBin>(PdOutputBin_SaddleSub);
        Put<DtPIFrontCoverTray>(PdPIFrontCoverTray_PITray1);
        Request<DtPunch>(punch);
        EXPECT_EQ(Get<DtOutputBin>(), PdOutputBin_SaddleSub);
        EXPECT_EQ(Get<DtPIFrontCoverTray>(), PdPIFrontCoverTray_PITray1);
    }

    // The saddle stitcher and the first stacker ahead of the unit, the post inserter feeding it.
    Install<DtMultiHolePunch>(PdMultiHolePunch_Pelion);
    Install<DtMultiFolder>(PdMultiFolder_ZV_205_24);
    Install<DtSaddleStitcher>(PdSaddleStitcher_ZV_224);
    Install<DtStacker>(PdStacker_ZV_210);
    Install<DtThirdPartyFinisher>(PdThirdPartyFinisher_ZV_205_Middle);
    Install<DtPostInserter>(PdPostInserter_ZV_220);
    Install<DtRelayUnit>(PdRelayUnit_ZV_223_223);
    for (const int punch : {PdPunch_GBCStreampunch, PdPunch_GBCDoubleStreampunch}) {
        // With the units in place these bins join those that always fall.
        for (const int bin : {PdOutputBin_SaddleSub, PdOutputBin_Stacker1Main, PdOutputBin_Stacker1Sub,
                              PdOutputBin_RelayUnit3BSub}) {
            Reset();
            Put<DtOutputBin>(bin);
            Request<DtPunch>(punch);
            EXPECT_EQ(Get<DtOutputBin>(), PdOutputBin_Auto) << punch << " " << bin;
        }
        // The second stacker's bin stays although the first stacker's bins fell. Both cover trays
        // are set so that one request shows each of them being given up.
        Reset();
        Put<DtOutputBin>(PdOutputBin_Stacker2Main);
        Put<DtPIFrontCoverTray>(PdPIFrontCoverTray_PITray1);
        Put<DtPIBackCoverTray>(PdPIBackCoverTray_PITray2);
        Request<DtPunch>(punch);
        EXPECT_EQ(Get<DtOutputBin>(), PdOutputBin_Stacker2Main) << punch;
        EXPECT_EQ(Get<DtPIFrontCoverTray>(), PdPIFrontCoverTray_None) << punch;
        EXPECT_EQ(Get<DtPIBackCoverTray>(), PdPIBackCoverTray_None) << punch;
    }
}

// The finisher mode ends with ordinary holes and stays with either stream punch. The middle mode
// is set along with it and ends in all four rows, so the two must not be treated as one setting.
TEST_F(PunchRuleTest, TerminalFinisherModeSurvivesOnlyMultiHolePunching)
{
    const struct {
        int punch;
        int mode;
    } cases[] = {
        {PdPunch_2Holes, PdThirdPartyFinisherMode_False},
        {PdPunch_4Holes, PdThirdPartyFinisherMode_False},
        {PdPunch_GBCStreampunch, PdThirdPartyFinisherMode_True},
        {PdPunch_GBCDoubleStreampunch, PdThirdPartyFinisherMode_True},
    };
    for (const auto& testCase : cases) {
        Reset();
        Put<DtThirdPartyFinisherMode>(PdThirdPartyFinisherMode_True);
        Put<DtThirdPartyFinisherMiddleMode>(PdThirdPartyFinisherMiddleMode_True);
        Request<DtPunch>(testCase.punch);
        EXPECT_EQ(Get<DtThirdPartyFinisherMode>(), testCase.mode) << testCase.punch;
        EXPECT_EQ(Get<DtThirdPartyFinisherMiddleMode>(), PdThirdPartyFinisherMiddleMode_False) << testCase.punch;
    }
}

// All the excluded settings are stored at once, so a single request shows that none of these rules
// stands in the way of another.
TEST_F(PunchRuleTest, PunchingSwitchesOffWhatItExcludes)
{
    Put<DtLayout>(PdLayout_AdhBinding);
    Put<DtPostcardFullBleed>(PdPostcardFullBleed_True);
    Put<DtNTo1>(PdNTo1_True);
    Put<DtFaceUp>(PdFaceUp_True);
    Put<DtPerfectBindMode>(PdPerfectBindMode_1In1Port);
    Put<DtSlit>(PdSlit_All);
    Put<DtCrease>(PdCrease_4Pieces);
    Request<DtPunch>(PdPunch_3Holes);

    EXPECT_EQ(Get<DtLayout>(), PdLayout_None);
    EXPECT_EQ(Get<DtPostcardFullBleed>(), PdPostcardFullBleed_False);
    EXPECT_EQ(Get<DtNTo1>(), PdNTo1_False);
    EXPECT_EQ(Get<DtFaceUp>(), PdFaceUp_False);
    EXPECT_EQ(Get<DtPerfectBindMode>(), PdPerfectBindMode_None);
    EXPECT_EQ(Get<DtSlit>(), PdSlit_Off);
    EXPECT_EQ(Get<DtCrease>(), PdCrease_Off);

    // Layouts other than adhesive binding are cleared as well, here with the double stream punch.
    for (const int layout : {PdLayout_Booklet, PdLayout_CutInTwo}) {
        Reset();
        Put<DtLayout>(layout);
        Request<DtPunch>(PdPunch_GBCDoubleStreampunch);
        EXPECT_EQ(Get<DtLayout>(), PdLayout_None) << layout;
    }

    // No punch excludes nothing of this.
    Reset();
    // The same start values that fell above must stay when the request is for no punch, so the
    // exclusions hang on the value and not on the setter having run.
    Put<DtNTo1>(PdNTo1_True);
    Put<DtSlit>(PdSlit_All);
    Request<DtPunch>(PdPunch_None);
    EXPECT_EQ(Get<DtNTo1>(), PdNTo1_True);
    EXPECT_EQ(Get<DtSlit>(), PdSlit_All);
}

// The outcome depends on the trimming mode of the profile in use: face-up output stays with square
// cut and cut-in-two, and falls with the others.
TEST_F(PunchRuleTest, FaceUpStaysOnlyWithACuttingTrimmingProfile)
{
    AddProfile(1, PdTrimmingMode_Bypass);
    AddProfile(2, PdTrimmingMode_SquareCut);
    AddProfile(3, PdTrimmingMode_CutInTwo);
    AddProfile(4, PdTrimmingMode_Advanced);
    AddProfile(5, PdTrimmingMode_CardCutting);
    const struct {
        // The profile number serves as the id to store, and 0 is expected where punching drops it.
        // Bypass shows that keeping the profile does not mean keeping face-up. Cut-in-two shows
        // that body and cover differ: profile 3 stays for the body but becomes 0 for the cover.
        unsigned short profile;
        int faceUp;
        unsigned short bodyProfile;
        unsigned short coverProfile;
    } cases[] = {
        {1, PdFaceUp_False, 1, 1}, {2, PdFaceUp_True, 2, 2}, {3, PdFaceUp_True, 3, 0},
        {4, PdFaceUp_False, 0, 0}, {5, PdFaceUp_False, 0, 0},
    };
    // The trimming mode is looked up through the profile data, so device data has to be on before
    // the first request.
    m_withDeviceData = true;
    // On SRA3, which the tables of every trimming mode allow.
    for (const auto& testCase : cases) {
        Reset();
        Put<DtPageSize>(PdPageSize_SRA3);
        Put<DtTrimUnitProfileId>(testCase.profile);
        Put<DtFaceUp>(PdFaceUp_True);
        Request<DtPunch>(PdPunch_2Holes);
        EXPECT_EQ(Get<DtFaceUp>(), testCase.faceUp) << testCase.profile;
        EXPECT_EQ(Get<DtTrimUnitProfileId>(), testCase.bodyProfile) << testCase.profile;

        // The second half stores the same profile as the cover's and leaves the body's unset, so
        // the result belongs to the cover rule alone.
        Reset();
        Put<DtPageSize>(PdPageSize_SRA3);
        Put<DtTrimUnitCoverProfileId>(testCase.profile);
        Request<DtPunch>(PdPunch_2Holes);
        EXPECT_EQ(Get<DtTrimUnitCoverProfileId>(), testCase.coverProfile) << testCase.profile;
    }
}

TEST_F(PunchRuleTest, HoleValuesFitTheirSizesOnlyWithDeviceData)
{
    Install<DtPunchUnit>(PdPunchUnit_ZV_221_2);
    Install<DtMultiHolePunch>(PdMultiHolePunch_Pelion);

    // A6 is refused under the two-hole table and under the multi-hole punch unit's.
    Put<DtPageSize>(PdPageSize_A6);
    // The unit and the unsuitable size are both there, and the fit is still not asked for, since
    // device data is missing.
    Request<DtPunch>(PdPunch_2Holes);
    EXPECT_FALSE(AnyMatch());

    m_withDeviceData = true;
    Reset();
    Put<DtPageSize>(PdPageSize_A6);
    Request<DtPunch>(PdPunch_2Holes);
    // The same request with device data asks for the two-hole table, 28, with the standard flags.
    EXPECT_TRUE(MatchedTo(28, BestSizeStandard));

    // The stream punches ask for their fit with or without device data, and they name the paper
    // tables 38 and 39, not the media tables 31 and 32.
    for (const bool withDeviceData : {false, true}) {
        m_withDeviceData = withDeviceData;
        Reset();
        Put<DtPageSize>(PdPageSize_A6);
        Request<DtPunch>(PdPunch_GBCStreampunch);
        EXPECT_TRUE(MatchedTo(38, BestSizeStandard)) << withDeviceData;

        Reset();
        Put<DtPageSize>(PdPageSize_A6);
        Request<DtPunch>(PdPunch_GBCDoubleStreampunch);
        EXPECT_TRUE(MatchedTo(39, BestSizeStandard)) << withDeviceData;
    }
}

// The square-cut table is used only when the square-cut profile comes with the cut-in-two layout.
// That pair on A6 gives table 35 with the large fit; without the layout it is table 28 with the
// standard fit.
TEST_F(PunchRuleTest, TheTrimmingProfileChoosesTheHoleTables)
{
    Install<DtPunchUnit>(PdPunchUnit_ZV_221_2);
    AddProfile(2, PdTrimmingMode_SquareCut);
    AddProfile(3, PdTrimmingMode_CutInTwo);
    m_withDeviceData = true;

    // A6 fails every hole table; SRA3, which a cut-in-two profile needs, fails the uncut one.
    const struct {
        unsigned short profile;
        int layout;
        PdPageSize_e pageSize;
        long long constraint;  // 0: no fit
        long long flags;
    } cases[] = {
        {2, PdLayout_CutInTwo, PdPageSize_A6, 35, BestSizeLarge},
        {2, PdLayout_None, PdPageSize_A6, 28, BestSizeStandard},
        {3, PdLayout_CutInTwo, PdPageSize_SRA3, 0, 0},
        {3, PdLayout_None, PdPageSize_SRA3, 0, 0},
    };
    for (const auto& testCase : cases) {
        // The last two rows expect no hole fit although the first two caused one, so the case
        // relies on Reset to empty the recorded calls as well.
        Reset();
        Put<DtPageSize>(testCase.pageSize);
        Put<DtTrimUnitProfileId>(testCase.profile);
        Put<DtLayout>(testCase.layout);
        // Requested together so that neither the layout nor the profile moves.
        RequestTogether<DtPunch, DtLayout, DtTrimUnitProfileId>(PdPunch_2Holes, testCase.layout, testCase.profile);
        bool fittedToHoles = false;
        // Other rules may ask for fits to tables of their own. Only constraints from 28 to 37
        // count here, which takes in the plain and the square-cut hole tables.
        for (const auto& call : SeamCalls("SetBestMatchingPaperSize"))
            fittedToHoles = fittedToHoles || (call.second >= 28 && call.second <= 37);
        if (testCase.constraint == 0)
            EXPECT_FALSE(fittedToHoles) << testCase.profile << " " << testCase.layout;
        else
            EXPECT_TRUE(MatchedTo(testCase.constraint, testCase.flags)) << testCase.profile << " " << testCase.layout;
    }
}

// Goes through three outcomes for holes on a page that does not suit them: the staple goes, the
// binding side moves, or nothing happens.
TEST_F(PunchRuleTest, HolesWithStaplesFitToTheCombinedTable)
{
    Install<DtStapler>(PdStapler_ZV_207);
    Install<DtPunchUnit>(PdPunchUnit_ZV_221_24);

    // B4 is refused in every direction with four holes and a corner staple: the staple may give
    // way only if that keeps the page. It does, so the staple goes and no size is matched.
    Put<DtPageSize>(PdPageSize_B4);
    Put<DtBinding>(PdBinding_Left);
    Put<DtStaple>(PdStaple_1StapleLeft);
    Request<DtPunch>(PdPunch_4Holes);
    // The trial runs on a copy and leaves no mark: only its call shows it was asked.
    bool askedAboutStaple = false;
    // Searches the recorded calls for the paper-size question about the staple feature. Wrapping
    // the feature name in a string makes the comparison go by text.
    for (const SeamRecorder::Call& call : SeamRecorder::Calls())
        askedAboutStaple = askedAboutStaple || (call.name == "IsConstrainedToPaperSize" &&
                                                call.feature == std::string(DtStaple::GetFeatureName()));
    EXPECT_TRUE(askedAboutStaple);
    // Once the staple has gone there is nothing left to fit to the combined table, so its number,
    // 33, must not appear.
    EXPECT_FALSE(MatchedTo(33, BestSizeStandard));
    EXPECT_EQ(Get<DtStaple>(), PdStaple_None);
    EXPECT_EQ(Get<DtPunch>(), PdPunch_4Holes);

    // A4 fed short edge first is refused with four holes and two staples: the binding side moves.
    Reset();
    // The same page is used again below without the staple, so the pair of cases shows that the
    // staples bring the fit about and not the holes.
    Put<DtFeedDir>(PdFeedDir_ShortEdge);
    Put<DtBinding>(PdBinding_Top);
    Put<DtStaple>(PdStaple_2StaplesWide);
    Request<DtPunch>(PdPunch_4Holes);
    // Top becomes Left, and the requested holes need not give way.
    EXPECT_EQ(Get<DtBinding>(), PdBinding_Left);

    // Hole values alone get no fit without device data: the same page stays.
    Reset();
    Put<DtFeedDir>(PdFeedDir_ShortEdge);
    Put<DtBinding>(PdBinding_Top);
    Request<DtPunch>(PdPunch_4Holes);
    EXPECT_EQ(Get<DtBinding>(), PdBinding_Top);
    EXPECT_EQ(Get<DtFeedDir>(), PdFeedDir_ShortEdge);
}

// An envelope in Tray1 does not suit punching. As the slot is requested together with the punch it
// may not move to another tray, so the punch is what gives way.
TEST_F(PunchRuleTest, PunchingGivesUpMediaItCannotTakeWhenTheTrayIsFixed)
{
    Install<DtPunchUnit>(PdPunchUnit_ZV_221_2);
    Install<DtPaperSources>(PdPaperSources_ZV_217);
    const struct {
        // The punch ends at None in both rows, but the changed list compares with the value before
        // the request: coming from two holes gives one entry, coming from None gives no entry.
        int snapshot;
        std::size_t changedEntries;
    } cases[] = {{PdPunch_2Holes, 1}, {PdPunch_None, 0}};
    for (const auto& testCase : cases) {
        Reset();
        Put<DtMediaTypeTray1>(PdMediaTypeTray1_Envelope);
        Put<DtPunch>(testCase.snapshot);
        RequestTogether<DtInputSlot, DtPunch>(PdInputSlot_Tray1, PdPunch_2Holes);
        EXPECT_EQ(Get<DtPunch>(), PdPunch_None) << testCase.snapshot;
        EXPECT_EQ(Get<DtInputSlot>(), PdInputSlot_Tray1);
        EXPECT_EQ(ChangedCount<DtPunch>(), testCase.changedEntries) << testCase.snapshot;
    }

    // Media the table takes: the holes stay.
    Reset();
    // The same request without the envelope keeps the holes, so it is the media that decided above
    // and not the fixed slot.
    RequestTogether<DtInputSlot, DtPunch>(PdInputSlot_Tray1, PdPunch_2Holes);
    EXPECT_EQ(Get<DtPunch>(), PdPunch_2Holes);
}

// Shows which of two settings gives way when a long-edge feed direction meets binding at the top:
// the feed direction without a main paper profile, the binding side with one.
TEST_F(PunchRuleTest, BindingSideFollowsThePunchedEdge)
{
    // Punching alone makes the binding side relevant: the explicit feed direction gives way.
    Put<DtFeedDir>(PdFeedDir_LongEdge);
    Put<DtBinding>(PdBinding_Top);
    Request<DtPunch>(PdPunch_2Holes);
    EXPECT_EQ(Get<DtFeedDir>(), PdFeedDir_Auto);
    EXPECT_EQ(Get<DtBinding>(), PdBinding_Top);

    Reset();
    // With a main paper profile chosen the binding side moves from Top to Left instead.
    Put<DtMainPaperProfileIndex>(1);
    Put<DtFeedDir>(PdFeedDir_LongEdge);
    Put<DtBinding>(PdBinding_Top);
    Request<DtPunch>(PdPunch_2Holes);
    EXPECT_EQ(Get<DtBinding>(), PdBinding_Left);
}

// The value 6 has no row in the constraint table. It is stored as it is, and the fold, bin and
// staples, which real punch values can displace, remain.
TEST_F(PunchRuleTest, ValuesPastTheLastChoiceExcludeNothing)
{
    Put<DtFold>(PdFold_CenterFold);
    Put<DtOutputBin>(PdOutputBin_TrimmerSub);
    Put<DtStaple>(PdStaple_2StaplesWide);
    Request<DtPunch>(6);
    EXPECT_EQ(Get<DtPunch>(), 6);
    EXPECT_EQ(Get<DtFold>(), PdFold_CenterFold);
    EXPECT_EQ(Get<DtOutputBin>(), PdOutputBin_TrimmerSub);
    EXPECT_EQ(Get<DtStaple>(), PdStaple_2StaplesWide);
}

// Sets the punch the way one rule sets another feature, through the wrapper and its parameters. A
// corner staple may stay with the stream punch but not with the double one, so if a rule read the
// old double value from the record, the staple would be lost in the second pass.
TEST_F(PunchRuleTest, TheValueReachedFromAnotherRuleAloneDecides)
{
    // The record still holds the old value when another rule sets the punch: no rule reads it.
    for (const int previous : {PdPunch_None, PdPunch_GBCDoubleStreampunch}) {
        Reset();
        Put<DtPunch>(previous);
        Put<DtStaple>(PdStaple_1StapleLeft);
        // Declared inside the loop so that the second pass starts with an empty list of changes.
        std::list<PdDataTraitReference> changed;
        PdConstrainedSetExParams params(changed, nullptr, m_record);
        PdConstrainedSetWrapper<DtPunch>(m_record, PdPunch_GBCStreampunch, params);
        EXPECT_EQ(Get<DtPunch>(), PdPunch_GBCStreampunch) << previous;
        EXPECT_EQ(Get<DtStaple>(), PdStaple_1StapleLeft) << previous;
    }
}
