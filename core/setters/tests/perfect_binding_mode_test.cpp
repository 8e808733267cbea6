/*
 * Checks what a request for a perfect binding mode does to the rest of the job: covers, folds,
 * finishing, zoom, output bin, trimming profiles and paper. The later tests turn to the media
 * checks that follow, where unsuitable paper moves a tray, is reset, drops the crease or even
 * switches binding off. Which of these happens depends on what else is named in the request, since
 * a named feature normally stays as it is. Device data and the constraints mode are fixture state
 * and must be set before the request, because they decide which rules apply.
 */
#include "tests/support/rule_setters_test_support.h"

#include <gtest/gtest.h>

namespace {

class PerfectBindModeRuleTest : public CoverRuleTest {};

// The modes that bind, so None is left out. The fold test runs through this list; a mode that is
// not added here is not covered by it.
constexpr int sc_bindingModes[] = {PdPerfectBindMode_Blank, PdPerfectBindMode_1In1Port, PdPerfectBindMode_1In1Land,
                                   PdPerfectBindMode_2In1, PdPerfectBindMode_3In1};

}  // namespace

TEST_F(PerfectBindModeRuleTest, BlankKeepsTheCoverAndFeedsTheBindingCoverFromTheBinderTray)
{
    // A front cover in the job is the trigger: the blank mode keeps it on Tray3 and moves the
    // binding cover from Tray1 to the binder's tray.
    Put<DtFrontCoverTray>(PdFrontCoverTray_Tray3);
    Request<DtPerfectBindMode>(PdPerfectBindMode_Blank);
    EXPECT_EQ(Get<DtFrontCoverTray>(), PdFrontCoverTray_Tray3);
    EXPECT_EQ(Get<DtPerfectBindTray>(), PdPerfectBindTray_PBTray);

    // Without a cover the binder's tray stays.
    Reset();
    Request<DtPerfectBindMode>(PdPerfectBindMode_Blank);
    // Tray1 is what the record holds after a reset. With no job cover there is nothing that makes
    // the binding cover move.
    EXPECT_EQ(Get<DtPerfectBindTray>(), PdPerfectBindTray_Tray1);
}

// Front and back use different trays in each row, MBT and Tray9 among them, to show that the
// clearing does not depend on the tray. The blank row is the control and keeps both.
TEST_F(PerfectBindModeRuleTest, PrintedCoverClearsTheCoverTrays)
{
    const struct {
        int mode;
        int front;
        int back;
        int expectedFront;
        int expectedBack;
    } cases[] = {
        {PdPerfectBindMode_1In1Port, PdFrontCoverTray_Tray3, PdBackCoverTray_MBT, PdFrontCoverTray_None,
         PdBackCoverTray_None},
        {PdPerfectBindMode_3In1, PdFrontCoverTray_MBT, PdBackCoverTray_Tray9, PdFrontCoverTray_None,
         PdBackCoverTray_None},
        {PdPerfectBindMode_Blank, PdFrontCoverTray_Tray3, PdBackCoverTray_MBT, PdFrontCoverTray_Tray3,
         PdBackCoverTray_MBT},
    };
    for (const auto& c : cases) {
        Reset();
        Put<DtFrontCoverTray>(c.front);
        Put<DtBackCoverTray>(c.back);
        Request<DtPerfectBindMode>(c.mode);
        EXPECT_EQ(Get<DtFrontCoverTray>(), c.expectedFront) << c.mode;
        EXPECT_EQ(Get<DtBackCoverTray>(), c.expectedBack) << c.mode;
    }
}

TEST_F(PerfectBindModeRuleTest, PrintedCoverLeavesThePostInserterAndBinderTrays)
{
    // A printed cover cannot come from the binder's or the post-inserter's trays, so it goes to
    // Tray1, whereas Tray5 is usable and stays.
    const struct {
        int mode;
        int tray;
        int expected;
    } cases[] = {
        {PdPerfectBindMode_2In1, PdPerfectBindTray_PBTray, PdPerfectBindTray_Tray1},
        {PdPerfectBindMode_1In1Land, PdPerfectBindTray_PITray2, PdPerfectBindTray_Tray1},
        {PdPerfectBindMode_2In1, PdPerfectBindTray_Tray5, PdPerfectBindTray_Tray5},
        // Blank keeps the post-inserter cover and feeds the binding cover from the binder's tray.
        {PdPerfectBindMode_Blank, PdPerfectBindTray_PITray1, PdPerfectBindTray_PBTray},
    };
    for (const auto& c : cases) {
        Reset();
        Put<DtPerfectBindTray>(c.tray);
        // The post-inserter cover is put in every pass: it gives the printed modes something to
        // clear and the blank mode its reason to move to the binder's tray.
        Put<DtPIFrontCoverTray>(PdPIFrontCoverTray_PITray1);
        Request<DtPerfectBindMode>(c.mode);
        EXPECT_EQ(Get<DtPerfectBindTray>(), c.expected) << c.mode << " " << c.tray;
        EXPECT_EQ(Get<DtPIFrontCoverTray>(),
                  c.mode == PdPerfectBindMode_Blank ? PdPIFrontCoverTray_PITray1 : PdPIFrontCoverTray_None);
    }
}

TEST_F(PerfectBindModeRuleTest, BindingSwitchesOffFoldsButZFold)
{
    const struct {
        int fold;
        int expected;
    } cases[] = {
        {PdFold_ZFold, PdFold_ZFold},      {PdFold_MultiCenterFold, PdFold_None}, {PdFold_CenterFold, PdFold_None},
        {PdFold_GateFold, PdFold_None},    {PdFold_None, PdFold_None},
    };
    // Five modes by five folds give 25 runs, each from a fresh record, so a fold removed in one
    // run cannot hide a failure in the next.
    for (const int mode : sc_bindingModes) {
        for (const auto& c : cases) {
            Reset();
            Put<DtFold>(c.fold);
            Request<DtPerfectBindMode>(mode);
            EXPECT_EQ(Get<DtFold>(), c.expected) << mode << " " << c.fold;
        }
    }
}

TEST_F(PerfectBindModeRuleTest, BindingSwitchesOffOutputAndFinishingOptions)
{
    // The options are put directly, so they stand together until one request has to clear them
    // all. DtSlit is the job's own slit and separate from the binder's.
    Put<DtFaceUp>(PdFaceUp_True);
    Put<DtCollate>(PdCollate_Group);
    Put<DtOffsetCopies>(PdOffsetCopies_True);
    Put<DtSeparation>(PdSeparation_True);
    Put<DtStaple>(PdStaple_1StapleLeft);
    Put<DtCrease>(PdCrease_3Pieces);
    Put<DtSlit>(PdSlit_FirstOnly);
    Put<DtThirdPartyFinisherMiddleMode>(PdThirdPartyFinisherMiddleMode_True);
    Request<DtPerfectBindMode>(PdPerfectBindMode_1In1Port);
    EXPECT_EQ(Get<DtFaceUp>(), PdFaceUp_False);
    // Collating has no off value among those used here; binding needs complete sets, so grouping
    // turns into sorting.
    EXPECT_EQ(Get<DtCollate>(), PdCollate_Sort);
    EXPECT_EQ(Get<DtOffsetCopies>(), PdOffsetCopies_False);
    EXPECT_EQ(Get<DtSeparation>(), PdSeparation_False);
    EXPECT_EQ(Get<DtStaple>(), PdStaple_None);
    EXPECT_EQ(Get<DtCrease>(), PdCrease_Off);
    EXPECT_EQ(Get<DtSlit>(), PdSlit_Off);
    EXPECT_EQ(Get<DtThirdPartyFinisherMiddleMode>(), PdThirdPartyFinisherMiddleMode_False);
}

TEST_F(PerfectBindModeRuleTest, SpineWidthStaysOnlyForTwoAndThreeInOneOrWithACrease)
{
    // Two-in-one and three-in-one keep the trim of 200000 without help, while blank and one-in-one
    // fall back to 100000 unless a crease is set. In the last row binding goes off: the crease is
    // removed, and the trim falls back although a crease was put.
    const struct {
        int mode;
        int crease;
        long long expectedSpine;
        int expectedCrease;
    } cases[] = {
        {PdPerfectBindMode_2In1, PdPerfectBindCrease_None, 200000, PdPerfectBindCrease_None},
        {PdPerfectBindMode_3In1, PdPerfectBindCrease_None, 200000, PdPerfectBindCrease_None},
        {PdPerfectBindMode_Blank, PdPerfectBindCrease_None, 100000, PdPerfectBindCrease_None},
        {PdPerfectBindMode_1In1Port, PdPerfectBindCrease_None, 100000, PdPerfectBindCrease_None},
        {PdPerfectBindMode_1In1Land, PdPerfectBindCrease_None, 100000, PdPerfectBindCrease_None},
        {PdPerfectBindMode_Blank, PdPerfectBindCrease_Spine, 200000, PdPerfectBindCrease_Spine},
        {PdPerfectBindMode_None, PdPerfectBindCrease_Both, 100000, PdPerfectBindCrease_None},
    };
    for (const auto& c : cases) {
        Reset();
        // Each row must be a change of mode, so the None row starts from two-in-one and the others
        // start from None.
        Put<DtPerfectBindMode>(c.mode == PdPerfectBindMode_None ? PdPerfectBindMode_2In1 : PdPerfectBindMode_None);
        Put<DtPerfectBindTrimSpine>(200000);
        Put<DtPerfectBindCrease>(c.crease);
        Request<DtPerfectBindMode>(c.mode);
        EXPECT_EQ(Get<DtPerfectBindTrimSpine>(), c.expectedSpine) << c.mode << " " << c.crease;
        EXPECT_EQ(Get<DtPerfectBindCrease>(), c.expectedCrease) << c.mode << " " << c.crease;
    }
}

TEST_F(PerfectBindModeRuleTest, BindingOffClearsTheBinderSlitAndDuplexOnlyInBlank)
{
    // Binding has to be on first for None to be a change. Two-in-one is a mode in which duplex may
    // stay on, so nothing but the request can alter it.
    Put<DtPerfectBindMode>(PdPerfectBindMode_2In1);
    Put<DtPerfectBindSlit>(PdPerfectBindSlit_True);
    Put<DtPerfectBindDuplex>(PdPerfectBindDuplex_True);
    Request<DtPerfectBindMode>(PdPerfectBindMode_None);
    EXPECT_EQ(Get<DtPerfectBindSlit>(), PdPerfectBindSlit_False);
    // Switching binding off leaves duplex alone, although it clears the slit. The second half
    // shows that a blank cover is what clears duplex.
    EXPECT_EQ(Get<DtPerfectBindDuplex>(), PdPerfectBindDuplex_True);

    Reset();
    Put<DtPerfectBindDuplex>(PdPerfectBindDuplex_True);
    Request<DtPerfectBindMode>(PdPerfectBindMode_Blank);
    EXPECT_EQ(Get<DtPerfectBindDuplex>(), PdPerfectBindDuplex_False);
}

TEST_F(PerfectBindModeRuleTest, ZoomAndOutputBinFollowEveryBindingMode)
{
    for (const int mode : {PdPerfectBindMode_None, PdPerfectBindMode_Blank, PdPerfectBindMode_1In1Port,
                           PdPerfectBindMode_1In1Land, PdPerfectBindMode_2In1, PdPerfectBindMode_3In1}) {
        Reset();
        Put<DtZoom>(250);
        Put<DtOutputBin>(PdOutputBin_Stacker1Main);
        Request<DtPerfectBindMode>(mode);
        // None is the control: zoom stays at 250 and the bin at the stacker. With each binding
        // mode they become 100 and automatic.
        const bool on = mode != PdPerfectBindMode_None;
        EXPECT_EQ(Get<DtZoom>(), on ? 100 : 250) << mode;
        EXPECT_EQ(Get<DtOutputBin>(), on ? PdOutputBin_Auto : PdOutputBin_Stacker1Main) << mode;
    }
}

TEST_F(PerfectBindModeRuleTest, FeatureSetInTheSameChangeStays)
{
    // The mode alone would bring the zoom to 100, as the test before this shows. Being named in
    // the same request holds it at 250.
    RequestTogether<DtZoom, DtPerfectBindMode>(250, PdPerfectBindMode_Blank);
    EXPECT_EQ(Get<DtZoom>(), 250);
}

// With binder and post-inserter installed, the blank mode removes the post-inserter covers. In the
// earlier test, which installs neither, the same mode keeps the front one. The binding cover ends
// on the binder's tray in both.
TEST_F(PerfectBindModeRuleTest, BlankWithThePostInserterRemovesItsCovers)
{
    Install<DtBinder>(PdBinder_ZV_214);
    Install<DtPostInserter>(PdPostInserter_ZV_220);
    Put<DtPIFrontCoverTray>(PdPIFrontCoverTray_PITray1);
    Put<DtPIBackCoverTray>(PdPIBackCoverTray_PITray2);
    Request<DtPerfectBindMode>(PdPerfectBindMode_Blank);
    EXPECT_EQ(Get<DtPIFrontCoverTray>(), PdPIFrontCoverTray_None);
    EXPECT_EQ(Get<DtPIBackCoverTray>(), PdPIBackCoverTray_None);
    EXPECT_EQ(Get<DtPerfectBindTray>(), PdPerfectBindTray_PBTray);
}

TEST_F(PerfectBindModeRuleTest, PosterPrintingSurvivesWithoutDeviceData)
{
    for (const bool deviceData : {false, true}) {
        Reset();
        // The constraints mode is the same in both passes, so the presence of device data alone
        // decides whether the poster setting is dropped.
        m_withDeviceData = deviceData;
        m_mode = PdConstraintsMode_Plix;
        Put<DtPosterPrint>(PdPosterPrint_Partial);
        Request<DtPerfectBindMode>(PdPerfectBindMode_2In1);
        EXPECT_EQ(Get<DtPosterPrint>(), deviceData ? PdPosterPrint_Off : PdPosterPrint_Partial) << deviceData;
    }
}

// Unit and cover profiles are judged by different rules. A blank cover accepts CutInTwo for the
// unit, as in the third row, but not for the cover, as in the first. With binding off the unit
// profile stays, while a SquareCut cover profile goes unless the multi centre fold is set. A
// dropped profile becomes 0.
TEST_F(PerfectBindModeRuleTest, TrimmingProfilesOfUnsuitableModesAreDropped)
{
    // Profile index = its trimming mode + 1.
    const struct {
        int mode;
        int fold;
        int unitProfile;
        int coverProfile;
        int expectedUnit;
        int expectedCover;
    } cases[] = {
        {PdPerfectBindMode_Blank, PdFold_None, 5, 3, 0, 0},  // CardCutting; CutInTwo
        {PdPerfectBindMode_Blank, PdFold_None, 4, 5, 0, 0},  // Advanced; CardCutting
        {PdPerfectBindMode_Blank, PdFold_None, 3, 2, 3, 2},  // CutInTwo; SquareCut
        {PdPerfectBindMode_Blank, PdFold_None, 2, 1, 2, 1},  // SquareCut; Bypass
        {PdPerfectBindMode_None, PdFold_None, 5, 2, 5, 0},   // off: a SquareCut cover profile goes
        {PdPerfectBindMode_None, PdFold_None, 5, 1, 5, 1},
        {PdPerfectBindMode_None, PdFold_MultiCenterFold, 5, 2, 5, 2},
    };
    // Set once ahead of the loop, so this flag and the profiles added next have to outlive the
    // reset in each pass.
    m_withDeviceData = true;
    // Relies on the trimming modes being consecutive numbers. The offset of one keeps 0 free for
    // no profile: CardCutting is 4 and gets profile 5.
    for (int mode = PdTrimmingMode_Bypass; mode <= PdTrimmingMode_CardCutting; ++mode)
        AddTrimmingProfile(static_cast<unsigned short>(mode + 1), mode);
    for (const auto& c : cases) {
        Reset();
        // The starting mode is chosen to differ from the requested one, so that each row is a real
        // change.
        Put<DtPerfectBindMode>(c.mode == PdPerfectBindMode_None ? PdPerfectBindMode_Blank : PdPerfectBindMode_None);
        Put<DtFold>(c.fold);
        Put<DtTrimUnitProfileId>(c.unitProfile);
        Put<DtTrimUnitCoverProfileId>(c.coverProfile);
        Request<DtPerfectBindMode>(c.mode);
        EXPECT_EQ(Get<DtTrimUnitProfileId>(), c.expectedUnit) << c.mode << " " << c.unitProfile;
        EXPECT_EQ(Get<DtTrimUnitCoverProfileId>(), c.expectedCover) << c.mode << " " << c.coverProfile;
    }

    // Without device data no profile is known.
    Reset();
    m_withDeviceData = false;
    // With device data a blank cover drops this profile, as in the first row. Without it the index
    // cannot be traced to a trimming mode, so it is left as it stands.
    Put<DtTrimUnitProfileId>(5);
    Request<DtPerfectBindMode>(PdPerfectBindMode_Blank);
    EXPECT_EQ(Get<DtTrimUnitProfileId>(), 5);
}

TEST_F(PerfectBindModeRuleTest, UnsuitableBookBlockPaperChosenInTheSameChangeSwitchesBindingOff)
{
    // Prepunched paper is what makes Tray2 unsuitable for the book block.
    Put<DtMediaPrepunchedTray2>(PdMediaPrepunchedTray2_True);
    // A cover the binder could not take either: the input slot's media check, run while binding
    // is still on, moves it to a tray it can take.
    Put<DtPerfectBindTray>(PdPerfectBindTray_Tray1);
    Put<DtMediaTypeTray1>(PdMediaTypeTray1_Envelope);

    // The named slot cannot move to the automatic tray, as it does in the next test. The conflict
    // is settled by giving up binding, even though the mode is named in the request too.
    RequestTogether<DtInputSlot, DtPerfectBindMode>(PdInputSlot_Tray2, PdPerfectBindMode_2In1);

    EXPECT_EQ(Get<DtPerfectBindMode>(), PdPerfectBindMode_None);
    EXPECT_EQ(Get<DtInputSlot>(), PdInputSlot_Tray2);
    // Tray1 holds envelopes and Tray2 prepunched paper, so the first tray left for the cover is
    // Tray3.
    EXPECT_EQ(Get<DtPerfectBindTray>(), PdPerfectBindTray_Tray3);
    EXPECT_EQ(Get<DtMediaTypeTray1>(), PdMediaTypeTray1_Envelope);
    // The nested run with None closes with the check as well. Both runs see binding off, and the
    // check repairs alike however often it runs, so only the count shows the nested one.
    EXPECT_GE(SeamCallCount("CheckPpsConstraints"), 2u);
}

TEST_F(PerfectBindModeRuleTest, UnsuitableBookBlockPaperMovesTheJobToTheAutomaticTray)
{
    // The slot is put and not requested, so it may move and binding can stay on.
    Put<DtInputSlot>(PdInputSlot_Tray2);
    Put<DtMediaTypeTray2>(PdMediaTypeTray2_Envelope);
    Put<DtMediaTypeAuto>(PdMediaTypeAuto_Envelope);
    Put<DtMediaWeightAuto>(PdMediaWeightAuto_Thick4);
    Request<DtPerfectBindMode>(PdPerfectBindMode_Blank);
    EXPECT_EQ(Get<DtPerfectBindMode>(), PdPerfectBindMode_Blank);
    EXPECT_EQ(Get<DtInputSlot>(), PdInputSlot_Auto);
    // The automatic tray holds envelopes as well, and there is no further tray to go to, so its
    // type is reset. The weight is suitable and stays, which shows that only the refused property
    // is cleared.
    EXPECT_EQ(Get<DtMediaTypeAuto>(), PdMediaTypeAuto_NoSet);
    EXPECT_EQ(Get<DtMediaWeightAuto>(), PdMediaWeightAuto_Thick4);
}

// Tray1 is refused, so the cover moves to Tray2, and the move does not end the matter: if Tray2
// holds envelopes too, the cover goes on to Tray3.
TEST_F(PerfectBindModeRuleTest, CoverTraysAreCheckedInTurnAndAMovedCoverIsCheckedAgain)
{
    const struct {
        int tray2Type;
        int expected;
    } cases[] = {
        {PdMediaTypeTray2_Plain, PdPerfectBindTray_Tray2},
        // Tray2 refuses it as well: the cover tray's setter takes the first usable tray.
        {PdMediaTypeTray2_Envelope, PdPerfectBindTray_Tray3},
    };
    for (const auto& c : cases) {
        Reset();
        Put<DtPerfectBindTray>(PdPerfectBindTray_Tray1);
        Put<DtMediaTypeTray1>(PdMediaTypeTray1_Envelope);
        Put<DtMediaTypeTray2>(c.tray2Type);
        Request<DtPerfectBindMode>(PdPerfectBindMode_2In1);
        EXPECT_EQ(Get<DtPerfectBindTray>(), c.expected) << c.tray2Type;
        // Moving the cover is enough, so the refused paper in Tray1 is left as it was.
        EXPECT_EQ(Get<DtMediaTypeTray1>(), PdMediaTypeTray1_Envelope);
    }
}

// Here the crease was only put, so it is what gives way: the thin cover stays in Tray5. When the
// crease itself is requested, the cover changes trays instead.
TEST_F(PerfectBindModeRuleTest, CreaseGivesWayToALightCover)
{
    Put<DtPerfectBindTray>(PdPerfectBindTray_Tray5);
    Put<DtMediaWeightTray5>(PdMediaWeightTray5_Thin);
    Put<DtPerfectBindCrease>(PdPerfectBindCrease_Spine);
    Request<DtPerfectBindMode>(PdPerfectBindMode_3In1);
    EXPECT_EQ(Get<DtPerfectBindCrease>(), PdPerfectBindCrease_None);
    EXPECT_EQ(Get<DtPerfectBindTray>(), PdPerfectBindTray_Tray5);
}

TEST_F(PerfectBindModeRuleTest, BinderTrayIsNeverChecked)
{
    Put<DtPerfectBindTray>(PdPerfectBindTray_PBTray);
    // Envelopes lie in a normal tray, in MBT and in a post-inserter tray. If the check went on to
    // one of them, it would move a tray or reset a type, and the comparison below would fail.
    Put<DtMediaTypeTray1>(PdMediaTypeTray1_Envelope);
    Put<DtMediaTypeMBT>(PdMediaTypeMBT_Envelope);
    Put<DtMediaTypePITray1>(PdMediaTypePITray1_Envelope);
    // The copy is taken after the puts and before the request, and then only its mode is changed.
    // Comparing whole records catches a side effect on any feature, not just on the trays put
    // here.
    PdCoreData expected = m_record;
    expected.Member<DtPerfectBindMode>().SetVal(PdPerfectBindMode_Blank);
    Request<DtPerfectBindMode>(PdPerfectBindMode_Blank);
    EXPECT_TRUE(RecordEquals(expected));
}

TEST_F(PerfectBindModeRuleTest, SwitchingOffStillEndsWithThePageSpecificCheck)
{
    Put<DtPerfectBindMode>(PdPerfectBindMode_Blank);
    // This must be in place before the request. Its repair is the evidence that the closing check
    // ran, even though binding is off by then.
    PutPageSpecificTrayToRepair();
    Request<DtPerfectBindMode>(PdPerfectBindMode_None);
    EXPECT_EQ(Get<DtPerfectBindMode>(), PdPerfectBindMode_None);
    EXPECT_TRUE(PageSpecificTrayRepaired());
}

TEST_F(PerfectBindModeRuleTest, UnsuitableCoverProfileGivesWayToTheTraysPaperUnlessItIsBeingSet)
{
    // Resets first, so both halves start from the same record. The prepunched value 1 is what
    // makes the profile unsuitable, while Tray3 itself holds plain paper that the cover can use.
    const auto putProfile = [this] {
        Reset();
        Put<DtPerfectBindTray>(PdPerfectBindTray_Tray3);
        Put<DtMediaTypeTray3>(PdMediaTypeTray3_Plain);
        Put<DtPerfectBindPaperProfileIndex>(4);
        Put<DtPerfectBindPaperProfileSize>(26);
        Put<DtPerfectBindPaperProfileMediaType>(8);
        Put<DtPerfectBindPaperProfileMediaWeight>(14);
        Put<DtPerfectBindPaperProfileMediaColor>(14);
        Put<DtPerfectBindPaperProfileMediaPrepunched>(1);
    };

    putProfile();
    Request<DtPerfectBindMode>(PdPerfectBindMode_2In1);
    // The profile is dropped, not the tray: the index goes from 4 to 0 and prepunched from 1 to 2,
    // and the cover stays on Tray3 with that tray's own paper.
    EXPECT_EQ(Get<DtPerfectBindPaperProfileIndex>(), 0);
    EXPECT_EQ(Get<DtPerfectBindPaperProfileMediaPrepunched>(), 2);
    EXPECT_EQ(Get<DtPerfectBindTray>(), PdPerfectBindTray_Tray3);

    putProfile();
    // The requested value is the one already put. The difference is that it is now named in the
    // request, so the rule may not replace it: index 4 stays, and the tray does not move either.
    RequestTogether<DtPerfectBindPaperProfileMediaPrepunched, DtPerfectBindMode>(1, PdPerfectBindMode_2In1);
    EXPECT_EQ(Get<DtPerfectBindPaperProfileIndex>(), 4);
    EXPECT_EQ(Get<DtPerfectBindTray>(), PdPerfectBindTray_Tray3);
}
