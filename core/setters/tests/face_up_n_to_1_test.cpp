/*
 * Checks the rules that tie face-up output and N-to-1 order to each other and to layout, fold,
 * crease, punch, duplex and paper. A test puts a starting state, sends a change with Request or
 * RequestTogether and reads the record back; recorded check calls are used where the record cannot
 * show the order of steps. Naming a second setting in the same change matters, because several
 * rules leave a setting alone while it is being set and then resolve the conflict in another way.
 * Installed options and added profiles outlast Reset, so cases that need a record without options
 * must run before those that install them.
 */
#include "tests/support/rule_setters_finishing_output_support.h"

#include <gtest/gtest.h>

namespace {

class FaceUpNTo1RuleTest : public FinishingOutputRuleTest {
protected:
    // The Reset called here is the one below, so the front crease side is in place before a test
    // body starts.
    FaceUpNTo1RuleTest()
    {
        m_withDeviceData = false;
        Reset();
    }

    // A4, and a crease side that keeps the crease/face-up/N-to-1 check out of the way while no
    // crease is set.
    void Reset()
    {
        // The general reset has to come first, so that the crease side put after it stays.
        RuleSetterTest::Reset();
        Put<DtCreaseSide>(PdCreaseSide_Front);
    }

    // A main paper profile of envelope media over a tray of plain paper.
    void PutEnvelopeProfileOverPlainTray()
    {
        // Tray and profile disagree on purpose: the tray holds plain paper, so an envelope
        // conflict can only come from the profile. Face up starts on, which makes a later request
        // for face down a real change.
        Put<DtInputSlot>(PdInputSlot_Tray1);
        Put<DtMediaTypeTray1>(PdMediaTypeTray1_Plain);
        Put<DtMainPaperProfileIndex>(3);
        Put<DtMainPaperProfileSize>(PdPageSize_A4);
        Put<DtMainPaperProfileMediaType>(PdMediaTypeAuto_Envelope);
        Put<DtMainPaperProfileMediaWeight>(14);
        Put<DtMainPaperProfileMediaColor>(14);
        Put<DtMainPaperProfileMediaPrepunched>(2);
        Put<DtFaceUp>(PdFaceUp_True);
    }
};

}  // namespace

TEST_F(FaceUpNTo1RuleTest, FaceUpWithABookletLayoutTurnsNTo1On)
{
    // Booklet and AdhBinding pull N to 1 on with face up, while 2in1 does not. In the last row N
    // to 1 is requested as False in the same change, so the rule leaves it False even with a
    // booklet.
    const struct {
        int layout;
        bool nTo1Requested;
        int expectedNTo1;
    } cases[] = {
        {PdLayout_Booklet, false, PdNTo1_True},
        {PdLayout_AdhBinding, false, PdNTo1_True},
        {PdLayout_2in1, false, PdNTo1_False},
        {PdLayout_Booklet, true, PdNTo1_False},
    };
    for (const auto& testCase : cases) {
        Reset();
        Put<DtLayout>(testCase.layout);
        if (testCase.nTo1Requested)
            RequestTogether<DtFaceUp, DtNTo1>(PdFaceUp_True, PdNTo1_False);
        else
            Request<DtFaceUp>(PdFaceUp_True);
        EXPECT_EQ(Get<DtFaceUp>(), PdFaceUp_True) << testCase.layout;
        EXPECT_EQ(Get<DtNTo1>(), testCase.expectedNTo1) << testCase.layout << " " << testCase.nTo1Requested;
    }
}

TEST_F(FaceUpNTo1RuleTest, LeavingNTo1WithABookletLayoutTurnsFaceUpOff)
{
    // This is the counterpart of the test above: face up cannot stay with these two layouts once N
    // to 1 is gone. With no layout the two settings are independent and face up remains True.
    const struct {
        int layout;
        int expectedFaceUp;
    } cases[] = {
        {PdLayout_AdhBinding, PdFaceUp_False},
        {PdLayout_Booklet, PdFaceUp_False},
        {PdLayout_None, PdFaceUp_True},
    };
    for (const auto& testCase : cases) {
        Reset();
        Put<DtLayout>(testCase.layout);
        Put<DtFaceUp>(PdFaceUp_True);
        Put<DtNTo1>(PdNTo1_True);
        Request<DtNTo1>(PdNTo1_False);
        EXPECT_EQ(Get<DtFaceUp>(), testCase.expectedFaceUp) << testCase.layout;
    }
    // The face-up setter ran for False, nested: it ends with the page-specific check (N to 1
    // alone runs none)...
    Reset();
    Put<DtLayout>(PdLayout_Booklet);
    Put<DtFaceUp>(PdFaceUp_True);
    Put<DtNTo1>(PdNTo1_True);
    // As N to 1 runs no page-specific check, a repaired entry can only come from the nested
    // face-up setter.
    PutPageSpecificTrayToRepair();
    Request<DtNTo1>(PdNTo1_False);
    EXPECT_EQ(Get<DtFaceUp>(), PdFaceUp_False);
    EXPECT_TRUE(PageSpecificTrayRepaired());
    // ...and begins with the crease check, which finds a front crease that face-down output
    // without N to 1 cannot take and, with face up and N to 1 both being set, drops the crease.
    Reset();
    Put<DtLayout>(PdLayout_AdhBinding);
    Put<DtFaceUp>(PdFaceUp_True);
    Put<DtNTo1>(PdNTo1_True);
    Put<DtCrease>(PdCrease_1Piece);
    Request<DtNTo1>(PdNTo1_False);
    EXPECT_EQ(Get<DtFaceUp>(), PdFaceUp_False);
    EXPECT_EQ(Get<DtCrease>(), PdCrease_Off);
}

TEST_F(FaceUpNTo1RuleTest, FaceUpKeepsPunchingOnlyBehindACuttingProfile)
{
    // The profiles are added once, ahead of the loop, and outlast its Reset. Were they lost,
    // profile 3 would act like the unknown id 9 and keep the punch.
    AddProfile(1, PdTrimmingMode_SquareCut);
    AddProfile(2, PdTrimmingMode_CutInTwo);
    AddProfile(3, PdTrimmingMode_Bypass);
    AddProfile(4, PdTrimmingMode_Advanced);
    AddProfile(5, PdTrimmingMode_CardCutting);
    // Profile 0 drops the punch with or without device data. With device data, SquareCut and
    // CutInTwo keep it, while Bypass, Advanced and CardCutting drop it. Id 9 was not added and
    // keeps it, and so do ids 1 and 5 without device data, so a profile that cannot be looked up
    // counts in favour of the punch.
    const struct {
        unsigned short profile;
        bool deviceData;
        int expectedPunch;
    } cases[] = {
        {0, true, PdPunch_None},     {1, true, PdPunch_3Holes},   {2, true, PdPunch_3Holes},
        {3, true, PdPunch_None},     {4, true, PdPunch_None},     {5, true, PdPunch_None},
        {9, true, PdPunch_3Holes},   {1, false, PdPunch_3Holes},  {5, false, PdPunch_3Holes},
        {0, false, PdPunch_None},
    };
    for (const auto& testCase : cases) {
        Reset();
        // Set in each case because the rows switch between the two states; it has to be in place
        // before the request that reads the profiles.
        m_withDeviceData = testCase.deviceData;
        Put<DtPunch>(PdPunch_3Holes);
        Put<DtTrimUnitProfileId>(testCase.profile);
        Request<DtFaceUp>(PdFaceUp_True);
        EXPECT_EQ(Get<DtPunch>(), testCase.expectedPunch) << testCase.profile << " " << testCase.deviceData;
    }
}

TEST_F(FaceUpNTo1RuleTest, FoldDirectionFollowsTheDeliverySide)
{
    // Face down turns an inside gate or multi letter fold outside but leaves a Z fold inside. Face
    // up turns an outside letter fold inside and drops a Z fold altogether. An expected direction
    // of -1 means that the direction is not compared.
    const struct {
        int faceUp;
        int fold;
        int direction;
        int expectedDirection;
        int expectedFold;
    } cases[] = {
        {PdFaceUp_False, PdFold_GateFold, PdFoldDirection_Inside, PdFoldDirection_Outside, PdFold_GateFold},
        {PdFaceUp_False, PdFold_MultiLetterFold, PdFoldDirection_Inside, PdFoldDirection_Outside,
         PdFold_MultiLetterFold},
        {PdFaceUp_False, PdFold_ZFold, PdFoldDirection_Inside, PdFoldDirection_Inside, PdFold_ZFold},
        {PdFaceUp_True, PdFold_LetterFold, PdFoldDirection_Outside, PdFoldDirection_Inside, PdFold_LetterFold},
        {PdFaceUp_True, PdFold_CenterFold, PdFoldDirection_Inside, PdFoldDirection_Inside, PdFold_CenterFold},
        // The fold goes; its direction is then the fold setter's business.
        {PdFaceUp_True, PdFold_ZFold, PdFoldDirection_Outside, -1, PdFold_None},
    };
    for (const auto& testCase : cases) {
        Reset();
        // The record starts with the opposite delivery side, so that the request is a real change.
        Put<DtFaceUp>(testCase.faceUp == PdFaceUp_True ? PdFaceUp_False : PdFaceUp_True);
        Put<DtFold>(testCase.fold);
        Put<DtFoldDirection>(testCase.direction);
        Request<DtFaceUp>(testCase.faceUp);
        if (testCase.expectedDirection >= 0) {
            EXPECT_EQ(Get<DtFoldDirection>(), testCase.expectedDirection) << testCase.faceUp << " " << testCase.fold;
        }
        EXPECT_EQ(Get<DtFold>(), testCase.expectedFold) << testCase.faceUp << " " << testCase.fold;
    }
}

TEST_F(FaceUpNTo1RuleTest, FaceUpMultiFoldWithoutCreaseOrDivisionTurnsNTo1On)
{
    // With an inside multi fold, either a crease or divided output is enough to keep N to 1 off.
    // Only the first row has neither, and there face up turns it on.
    const struct {
        int crease;
        int divided;
        int direction;
        int expectedNTo1;
        int expectedDivided;
    } cases[] = {
        {PdCrease_Off, PdDivideOutput_False, PdFoldDirection_Inside, PdNTo1_True, PdDivideOutput_False},
        {PdCrease_1Piece, PdDivideOutput_False, PdFoldDirection_Inside, PdNTo1_False, PdDivideOutput_False},
        {PdCrease_Off, PdDivideOutput_True, PdFoldDirection_Inside, PdNTo1_False, PdDivideOutput_True},
        // Face-up output turns the direction inside first, and the direction's own rules divide the
        // output of an inside multi fold, which then needs no N-to-1 order.
        {PdCrease_Off, PdDivideOutput_False, PdFoldDirection_Outside, PdNTo1_False, PdDivideOutput_True},
    };
    for (const auto& testCase : cases) {
        Reset();
        Put<DtFold>(PdFold_MultiCenterFold);
        Put<DtCrease>(testCase.crease);
        Put<DtDivideOutput>(testCase.divided);
        Put<DtFoldDirection>(testCase.direction);
        Request<DtFaceUp>(PdFaceUp_True);
        EXPECT_EQ(Get<DtNTo1>(), testCase.expectedNTo1) << testCase.crease << " " << testCase.direction;
        EXPECT_EQ(Get<DtDivideOutput>(), testCase.expectedDivided) << testCase.crease << " " << testCase.direction;
    }
}

TEST_F(FaceUpNTo1RuleTest, FaceUpClearsWhatItCannotDeliver)
{
    // Four settings are put together so that one request meets them all; three must go and the
    // layout must stay.
    Put<DtChapterMode>(PdChapterMode_True);
    Put<DtPerfectBindMode>(PdPerfectBindMode_2In1);
    Put<DtThirdPartyFinisherMiddleMode>(PdThirdPartyFinisherMiddleMode_True);
    Put<DtLayout>(PdLayout_CutInTwo);
    Request<DtFaceUp>(PdFaceUp_True);
    EXPECT_EQ(Get<DtChapterMode>(), PdChapterMode_False);
    EXPECT_EQ(Get<DtPerfectBindMode>(), PdPerfectBindMode_None);
    EXPECT_EQ(Get<DtThirdPartyFinisherMiddleMode>(), PdThirdPartyFinisherMiddleMode_False);
    // Only face-down output gives up the cut-in-two layout.
    EXPECT_EQ(Get<DtLayout>(), PdLayout_CutInTwo);

    Reset();
    // The same layout that survived above is given up here, so the rule depends on the requested
    // side and not on the layout alone.
    Put<DtFaceUp>(PdFaceUp_True);
    Put<DtLayout>(PdLayout_CutInTwo);
    Request<DtFaceUp>(PdFaceUp_False);
    EXPECT_EQ(Get<DtLayout>(), PdLayout_None);
}

TEST_F(FaceUpNTo1RuleTest, FaceUpBeginsWithTheCreaseCheckAndEndsWithThePageSpecificCheck)
{
    for (const int faceUp : {PdFaceUp_True, PdFaceUp_False}) {
        Reset();
        Request<DtFaceUp>(faceUp);
        // The order of the two checks is the behaviour here; the record cannot show it, as
        // neither check finds anything to repair after the other.
        EXPECT_EQ(SeamCalls("CheckCreaseNTo1FoldFaceUpConstraints").size(), 1u) << faceUp;
        // This must be an ASSERT: it stops the test unless a call was recorded, and front() and
        // back() below may not be used on an empty list. With one call of each check, the first
        // and last entries fix their order.
        ASSERT_EQ(SeamCalls("CheckPpsConstraints").size(), 1u) << faceUp;
        EXPECT_EQ(SeamRecorder::Calls().front().name, "CheckCreaseNTo1FoldFaceUpConstraints");
        EXPECT_EQ(SeamRecorder::Calls().back().name, "CheckPpsConstraints");
    }
    // N-to-1 order runs no page-specific check of its own...
    Reset();
    // The entry is put in need of repair and must keep its print type, which shows that no
    // page-specific check ran.
    PutPageSpecificTrayToRepair();
    Request<DtNTo1>(PdNTo1_True);
    EXPECT_EQ(PageSpecificTrayPrintType(), PdPPSPrintType_PrintDoubleSided);
    // ...but the crease check: a crease on the front with face-up output cannot take N to 1, and
    // the crease side and face up give way.
    Reset();
    // The crease lies on the front because the fixture's Reset puts that side. The crease itself
    // survives: the side goes to Back and face up goes to False.
    Put<DtCrease>(PdCrease_1Piece);
    Put<DtFaceUp>(PdFaceUp_True);
    Request<DtNTo1>(PdNTo1_True);
    EXPECT_EQ(Get<DtNTo1>(), PdNTo1_True);
    EXPECT_EQ(Get<DtCreaseSide>(), PdCreaseSide_Back);
    EXPECT_EQ(Get<DtFaceUp>(), PdFaceUp_False);
    EXPECT_EQ(Get<DtCrease>(), PdCrease_1Piece);
}

TEST_F(FaceUpNTo1RuleTest, FaceDownSimplexOnHeavyMediaWithARelayUnit)
{
    // Installed once and outside the helper, because the relay unit outlasts the Reset inside it.
    Install<DtRelayUnit>(PdRelayUnit_ZV_223);
    const auto putThick10Tray = [this] {
        Reset();
        Put<DtInputSlot>(PdInputSlot_Tray1);
        Put<DtMediaWeightTray1>(PdMediaWeightTray1_Thick10);
        // The automatic tray gets the same heavy weight, so that moving the job there would not
        // solve the conflict unless this weight is cleared too.
        Put<DtMediaWeightAuto>(PdMediaWeightAuto_Thick10);
        Put<DtFaceUp>(PdFaceUp_True);
        Put<DtDuplex>(PdDuplex_False);
    };

    // Duplex may change: the job prints two-sided.
    putThick10Tray();
    Request<DtFaceUp>(PdFaceUp_False);
    EXPECT_EQ(Get<DtDuplex>(), PdDuplex_True);
    EXPECT_EQ(Get<DtInputSlot>(), PdInputSlot_Tray1);
    EXPECT_EQ(Get<DtFaceUp>(), PdFaceUp_False);

    // Duplex requested too: the job moves to the automatic tray, whose Thick10 is cleared.
    putThick10Tray();
    // Duplex is already False, so this request does not alter its value. Being part of the change
    // is what protects it and forces the move to another tray.
    RequestTogether<DtFaceUp, DtDuplex>(PdFaceUp_False, PdDuplex_False);
    EXPECT_EQ(Get<DtDuplex>(), PdDuplex_False);
    EXPECT_EQ(Get<DtInputSlot>(), PdInputSlot_Auto);
    EXPECT_EQ(Get<DtMediaWeightAuto>(), PdMediaWeightAuto_NoSet);
    EXPECT_EQ(Get<DtFaceUp>(), PdFaceUp_False);
}

TEST_F(FaceUpNTo1RuleTest, FaceDownSimplexWithoutOptionsKeepsTheMedia)
{
    // Tray, weight, face up and duplex start as in the test above; without the relay unit the
    // heavy paper may stay.
    Put<DtInputSlot>(PdInputSlot_Tray1);
    Put<DtMediaWeightTray1>(PdMediaWeightTray1_Thick10);
    Put<DtFaceUp>(PdFaceUp_True);
    Put<DtDuplex>(PdDuplex_False);
    // The copy is taken after the starting values are put, so face up is the single difference
    // allowed below. Comparing whole records also catches side effects on settings that are not
    // named here.
    const PdCoreData before = m_record;
    Request<DtFaceUp>(PdFaceUp_False);
    PdCoreData expected = before;
    expected.Member<DtFaceUp>().SetVal(PdFaceUp_False);
    EXPECT_TRUE(RecordEquals(expected));
}

TEST_F(FaceUpNTo1RuleTest, FaceDownOnEnvelopesFromARequestedTrayTurnsFaceUpOn)
{
    Put<DtMediaTypeTray2>(PdMediaTypeTray2_Envelope);
    // These are settings that face-up output gives up in the tests above. Losing them here shows
    // that the switch to face up applied the face-up rules and did not just write the value.
    Put<DtFold>(PdFold_ZFold);
    Put<DtChapterMode>(PdChapterMode_True);
    Put<DtPerfectBindMode>(PdPerfectBindMode_Blank);
    Put<DtThirdPartyFinisherMiddleMode>(PdThirdPartyFinisherMiddleMode_True);
    RequestTogether<DtInputSlot, DtFaceUp>(PdInputSlot_Tray2, PdFaceUp_False);

    EXPECT_EQ(Get<DtInputSlot>(), PdInputSlot_Tray2);
    // The two requests contradict each other, and the tray wins: face up ends as True although
    // False was asked for.
    EXPECT_EQ(Get<DtFaceUp>(), PdFaceUp_True);
    EXPECT_EQ(Get<DtFold>(), PdFold_None);
    EXPECT_EQ(Get<DtChapterMode>(), PdChapterMode_False);
    EXPECT_EQ(Get<DtPerfectBindMode>(), PdPerfectBindMode_None);
    EXPECT_EQ(Get<DtThirdPartyFinisherMiddleMode>(), PdThirdPartyFinisherMiddleMode_False);
}

TEST_F(FaceUpNTo1RuleTest, FaceDownOnAnEnvelopeProfileDropsTheProfileUnlessItIsBeingSet)
{
    // Nothing of the profile is being set: it is dropped and the tray's plain paper applies.
    PutEnvelopeProfileOverPlainTray();
    Request<DtFaceUp>(PdFaceUp_False);
    // Dropping the profile removes the conflict, so face down is accepted and the tray does not
    // have to change.
    EXPECT_EQ(Get<DtFaceUp>(), PdFaceUp_False);
    EXPECT_EQ(Get<DtMainPaperProfileIndex>(), 0);
    EXPECT_EQ(Get<DtMainPaperProfileSize>(), 26);
    EXPECT_EQ(Get<DtMainPaperProfileMediaType>(), 8);
    EXPECT_EQ(Get<DtInputSlot>(), PdInputSlot_Tray1);

    // A detail of the profile is set in the same change: the profile and the conflict stay.
    Reset();
    PutEnvelopeProfileOverPlainTray();
    // The weight requested is the 14 that the profile already holds. Naming it in the change is
    // enough to count the profile as being set, so index 3 stays and face down is accepted beside
    // the envelope type.
    RequestTogether<DtMainPaperProfileMediaWeight, DtFaceUp>(14, PdFaceUp_False);
    EXPECT_EQ(Get<DtMainPaperProfileIndex>(), 3);
    EXPECT_EQ(Get<DtMainPaperProfileMediaType>(), PdMediaTypeAuto_Envelope);
    EXPECT_EQ(Get<DtInputSlot>(), PdInputSlot_Tray1);
    EXPECT_EQ(Get<DtFaceUp>(), PdFaceUp_False);
}

TEST_F(FaceUpNTo1RuleTest, NTo1DropsTheFoldsOfItsTable)
{
    // Cases without installed options first: once installed, the options stay.
    const struct {
        int multiFolder;  // -1: no installed options
        int fold;
        int expectedFold;
    } cases[] = {
        {-1, PdFold_CenterFold, PdFold_None},
        {-1, PdFold_ZFold, PdFold_None},
        {-1, PdFold_LetterFold, PdFold_LetterFold},
        {-1, PdFold_ZigZag, PdFold_None},
        {-1, PdFold_DoubleParallel, PdFold_None},
        {-1, PdFold_GateFold, PdFold_None},
        {-1, PdFold_MultiLetterFold, PdFold_MultiLetterFold},
        {PdMultiFolder_None, PdFold_LetterFold, PdFold_LetterFold},
        {PdMultiFolder_ZV_205_23, PdFold_LetterFold, PdFold_None},
        {PdMultiFolder_ZV_205_24, PdFold_LetterFold, PdFold_None},
        {PdMultiFolder_ZV_205_24, PdFold_MultiCenterFold, PdFold_MultiCenterFold},
    };
    // The letter fold shows how the options matter: it stays with no options and with
    // PdMultiFolder_None, but goes with ZV_205_23 and ZV_205_24. The multi center fold stays even
    // with ZV_205_24, so the folder does not rule out folds in general.
    for (const auto& testCase : cases) {
        Reset();
        // A row with -1 skips the install, which is not the same as PdMultiFolder_None: that row
        // has installed options, but without a multi folder.
        if (testCase.multiFolder >= 0)
            Install<DtMultiFolder>(testCase.multiFolder);
        Put<DtFold>(testCase.fold);
        Request<DtNTo1>(PdNTo1_True);
        EXPECT_EQ(Get<DtNTo1>(), PdNTo1_True) << testCase.multiFolder << " " << testCase.fold;
        EXPECT_EQ(Get<DtFold>(), testCase.expectedFold) << testCase.multiFolder << " " << testCase.fold;
    }
}

TEST_F(FaceUpNTo1RuleTest, NTo1ClearsStaplesPunchesAndItsExclusions)
{
    // Settings that N to 1 excludes are put together, and one request has to clear them all. The
    // punch is a GBC stream punch, so N to 1 does not spare this type as the terminal finisher
    // mode does.
    Put<DtStaple>(PdStaple_2StaplesNarrow);
    Put<DtPunch>(PdPunch_GBCStreampunch);
    Put<DtLayout>(PdLayout_CutInTwo);
    Put<DtChapterMode>(PdChapterMode_True);
    Put<DtThirdPartyFinisherMiddleMode>(PdThirdPartyFinisherMiddleMode_True);
    Request<DtNTo1>(PdNTo1_True);
    EXPECT_EQ(Get<DtStaple>(), PdStaple_None);
    EXPECT_EQ(Get<DtPunch>(), PdPunch_None);
    EXPECT_EQ(Get<DtLayout>(), PdLayout_None);
    EXPECT_EQ(Get<DtChapterMode>(), PdChapterMode_False);
    EXPECT_EQ(Get<DtThirdPartyFinisherMiddleMode>(), PdThirdPartyFinisherMiddleMode_False);
}

TEST_F(FaceUpNTo1RuleTest, NTo1MultiFoldDirections)
{
    // Switching N to 1 on turns an outside multi fold inside. Switching it off depends on the
    // other settings: with a crease and face down the fold turns outside, without a crease and
    // face up it stays inside and the output is divided, and without a crease and face down both
    // stay as they are.
    const struct {
        int nTo1;
        int crease;
        int faceUp;
        int direction;
        int expectedDirection;
        int expectedDivided;
    } cases[] = {
        {PdNTo1_True, PdCrease_Off, PdFaceUp_False, PdFoldDirection_Outside, PdFoldDirection_Inside,
         PdDivideOutput_False},
        {PdNTo1_False, PdCrease_2Pieces, PdFaceUp_False, PdFoldDirection_Inside, PdFoldDirection_Outside,
         PdDivideOutput_False},
        {PdNTo1_False, PdCrease_Off, PdFaceUp_True, PdFoldDirection_Inside, PdFoldDirection_Inside,
         PdDivideOutput_True},
        {PdNTo1_False, PdCrease_Off, PdFaceUp_False, PdFoldDirection_Inside, PdFoldDirection_Inside,
         PdDivideOutput_False},
    };
    for (const auto& testCase : cases) {
        Reset();
        Put<DtFold>(PdFold_MultiLetterFold);
        // N to 1 starts at the opposite of the requested value, so that each row is a real switch.
        Put<DtNTo1>(testCase.nTo1 == PdNTo1_True ? PdNTo1_False : PdNTo1_True);
        Put<DtCrease>(testCase.crease);
        Put<DtFaceUp>(testCase.faceUp);
        // The fold, crease, delivery side and direction are put before the request because the
        // outcome depends on their combination at that moment.
        Put<DtFoldDirection>(testCase.direction);
        Request<DtNTo1>(testCase.nTo1);
        EXPECT_EQ(Get<DtFoldDirection>(), testCase.expectedDirection) << testCase.nTo1 << " " << testCase.crease;
        EXPECT_EQ(Get<DtDivideOutput>(), testCase.expectedDivided) << testCase.nTo1 << " " << testCase.crease;
    }
}
