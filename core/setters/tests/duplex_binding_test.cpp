#include <algorithm>
#include <vector>

#include "core/engine/constrained_set_wrappers.h"
#include "core/paper/final_page_size.h"
#include "tests/support/constraints_seam_recorder.h"
#include "tests/support/rule_setters_test_support.h"

namespace {

using DuplexRulesTest = RuleSetterTest;
using BindingRulesTest = RuleSetterTest;

}  // namespace

TEST_F(DuplexRulesTest, OneSidedPrintingDropsBoundLayoutsUnlessTheLayoutWasRequestedToo)
{
    for (const PdLayout_e layout : {PdLayout_Booklet, PdLayout_AdhBinding}) {
        m_record = PdGetCoreDefaults();
        Put<DtLayout>(layout);
        Request<DtDuplex>(PdDuplex_False);
        EXPECT_EQ(Get<DtLayout>(), PdLayout_None) << layout;
    }
    m_record = PdGetCoreDefaults();
    RequestTogether<DtDuplex, DtLayout>(PdDuplex_False, PdLayout_Booklet);
    EXPECT_EQ(Get<DtDuplex>(), PdDuplex_False);
    EXPECT_EQ(Get<DtLayout>(), PdLayout_Booklet);
}

TEST_F(DuplexRulesTest, OneSidedPrintingResetsTheTwoSidedExtras)
{
    Put<DtImageShiftType>(PdImageShiftType_SeparateFrontBack);
    Put<DtCutMarkDuplex>(PdCutMarkDuplex_OnlyFront);
    Put<DtChapterMode>(PdChapterMode_True);
    Put<DtFaceUp>(PdFaceUp_False);
    Put<DtOutputBin>(PdOutputBin_RelayUnit3ASub);
    Request<DtDuplex>(PdDuplex_False);
    EXPECT_EQ(Get<DtImageShiftType>(), PdImageShiftType_AllEqual);
    EXPECT_EQ(Get<DtCutMarkDuplex>(), PdCutMarkDuplex_BothSides);
    EXPECT_EQ(Get<DtChapterMode>(), PdChapterMode_False);
    EXPECT_EQ(Get<DtOutputBin>(), PdOutputBin_Auto);
    EXPECT_TRUE(Lists(m_record.Member<DtImageShiftType>()));
}

TEST_F(DuplexRulesTest, FaceUpOutputKeepsTheRelaySubTray)
{
    Put<DtFaceUp>(PdFaceUp_True);
    Put<DtOutputBin>(PdOutputBin_RelayUnit3ASub);
    Request<DtDuplex>(PdDuplex_False);
    EXPECT_EQ(Get<DtOutputBin>(), PdOutputBin_RelayUnit3ASub);
}

TEST_F(DuplexRulesTest, TwoSidedPrintingDropsOneSidedExtrasAndKeepsTheOthers)
{
    Put<DtDuplex>(PdDuplex_False);
    Put<DtSeparation>(PdSeparation_True);
    Put<DtPostcardFullBleed>(PdPostcardFullBleed_True);
    Put<DtImageShiftType>(PdImageShiftType_SeparateFrontBack);
    Put<DtLayout>(PdLayout_Booklet);
    Request<DtDuplex>(PdDuplex_True);
    EXPECT_EQ(Get<DtSeparation>(), PdSeparation_False);
    EXPECT_EQ(Get<DtPostcardFullBleed>(), PdPostcardFullBleed_False);
    EXPECT_EQ(Get<DtImageShiftType>(), PdImageShiftType_SeparateFrontBack);
    EXPECT_EQ(Get<DtLayout>(), PdLayout_Booklet);
}

// Envelopes cannot be printed on both sides; with the tray fixed in the same request, duplex gives
// up through a nested run of its own setter, which ends before the outer run's end check.
TEST_F(DuplexRulesTest, MediaForOneSideOnlyTurnsDuplexOffWhenTheTrayWasRequestedToo)
{
    Put<DtDuplex>(PdDuplex_False);
    Put<DtMediaTypeTray1>(PdMediaTypeTray1_Envelope);
    const auto checks = RunningSetterChecks::For<DtDuplex>(m_record);
    RequestTogether<DtDuplex, DtInputSlot>(PdDuplex_True, PdInputSlot_Tray1);
    EXPECT_EQ(Get<DtDuplex>(), PdDuplex_False);
    EXPECT_EQ(Get<DtInputSlot>(), PdInputSlot_Tray1);
    // The nested run's end check, with the duplex once more on the touched list, then the outer one's.
    ASSERT_EQ(checks.Names(), (std::vector<std::string>{"CheckPpsConstraints", "CheckPpsConstraints"}));
    EXPECT_EQ(checks.Calls()[0].watchedValue, PdDuplex_False);
    EXPECT_EQ(checks.Calls()[1].watchedValue, PdDuplex_False);
    EXPECT_EQ(checks.Calls()[0].watchedTouched, checks.Calls()[1].watchedTouched + 1);
}

TEST_F(DuplexRulesTest, MediaForOneSideOnlyKeepsARequestedDuplexWhileTheTrayMayMove)
{
    Put<DtDuplex>(PdDuplex_False);
    Put<DtInputSlot>(PdInputSlot_Tray1);
    Put<DtMediaTypeTray1>(PdMediaTypeTray1_Envelope);
    Request<DtDuplex>(PdDuplex_True);
    EXPECT_EQ(Get<DtDuplex>(), PdDuplex_True);
    EXPECT_NE(Get<DtInputSlot>(), PdInputSlot_Tray1);

    // With the tray's media set in the same change the tray stays, and two-sided printing gives way.
    Put<DtDuplex>(PdDuplex_False);
    Put<DtInputSlot>(PdInputSlot_Tray1);
    Put<DtMediaTypeTray1>(PdMediaTypeTray1_Plain);
    // Two-sided printing first, so that its setter runs before the tray media's own.
    RequestTogether<DtDuplex, DtMediaTypeTray1>(PdDuplex_True, PdMediaTypeTray1_Envelope);
    EXPECT_EQ(Get<DtDuplex>(), PdDuplex_False);
    EXPECT_EQ(Get<DtMediaTypeTray1>(), PdMediaTypeTray1_Envelope);
}

// Tab paper cannot be printed on both sides: the target size is matched against the duplex table,
// which, being the rule's own data, is read from the call.
TEST_F(DuplexRulesTest, TwoSidedPrintingLetsTheTargetSizeFollowTheDuplexTable)
{
    const auto isDuplexMatch = [this](const SeamRecorder::Call& call) {
        return call.name == "SetBestMatchingPaperSize" && call.record == &m_record && call.value == 1 &&
               call.constraint == 1;
    };
    for (const PdPageSize_e pageSize : {PdPageSize_OVLetterTab, PdPageSize_A4}) {
        m_record = PdGetCoreDefaults();
        Put<DtDuplex>(PdDuplex_False);
        Put<DtPageSize>(pageSize);
        SeamRecorder recorder;
        Request<DtDuplex>(PdDuplex_True);
        const std::vector<SeamRecorder::Call>& calls = SeamRecorder::Calls();
        EXPECT_EQ(std::any_of(calls.begin(), calls.end(), isDuplexMatch), pageSize == PdPageSize_OVLetterTab)
            << pageSize;
    }
}

TEST_F(DuplexRulesTest, APosterPrintsEveryPageOnlyInThePlugInModes)
{
    const struct {
        PdConstraintsMode_e mode;
        PdPageRange_e expected;
    } cases[] = {
        {PdConstraintsMode_Normal, PdPageRange_FromTo},
        {PdConstraintsMode_Plix, PdPageRange_All},
        {PdConstraintsMode_Extended, PdPageRange_All},
    };
    for (const auto& c : cases) {
        m_record = PdGetCoreDefaults();
        Put<DtPosterPrint>(PdPosterPrint_Central);
        Put<DtPageRange>(PdPageRange_FromTo);
        Request<DtDuplex>(PdDuplex_True, c.mode);
        EXPECT_EQ(Get<DtPageRange>(), c.expected) << c.mode;
    }
}

TEST_F(DuplexRulesTest, EndsWithThePageSpecificCheckAndNotThePageSizeCheck)
{
    const auto checks = RunningSetterChecks::For<DtDuplex>(m_record);
    Request<DtDuplex>(PdDuplex_False);
    EXPECT_EQ(checks.Names(), std::vector<std::string>{"CheckPpsConstraints"});
}

// The previous binding of a requested binding is the requested one.
TEST_F(BindingRulesTest, RequestedTopBindingPutsTheCornerStapleLeft)
{
    Put<DtBinding>(PdBinding_Right);
    Put<DtStaple>(PdStaple_1Staple);
    Request<DtBinding>(PdBinding_Top);
    EXPECT_EQ(Get<DtStaple>(), PdStaple_1StapleLeft);
}

TEST_F(BindingRulesTest, ARuleTurningRightIntoTopPutsTheCornerStapleRight)
{
    Put<DtBinding>(PdBinding_Right);
    Put<DtStaple>(PdStaple_1Staple);
    PdConstrainedSetExParams params(m_changed, nullptr, m_record);
    ConstrainedSetExWrapper(m_record, m_record.Member<DtBinding>(), PdBinding_Top, params);
    EXPECT_EQ(Get<DtBinding>(), PdBinding_Top);
    EXPECT_EQ(Get<DtStaple>(), PdStaple_1StapleRight);
}

TEST_F(BindingRulesTest, SideBindingTurnsSideCornerStaplesIntoTheCornerStaple)
{
    const struct {
        PdBinding_e binding;
        PdStaple_e staple;
        PdStaple_e expected;
    } cases[] = {
        {PdBinding_Left, PdStaple_1StapleLeft, PdStaple_1Staple},
        {PdBinding_Left, PdStaple_1StapleRight, PdStaple_1Staple},
        {PdBinding_Right, PdStaple_1StapleLeft, PdStaple_1Staple},
        {PdBinding_Right, PdStaple_1StapleRight, PdStaple_1Staple},
        {PdBinding_Left, PdStaple_None, PdStaple_None},
        {PdBinding_Right, PdStaple_1Staple, PdStaple_1Staple},
    };
    int index = 0;
    for (const auto& c : cases) {
        m_record = PdGetCoreDefaults();
        Put<DtStaple>(c.staple);
        Request<DtBinding>(c.binding);
        EXPECT_EQ(Get<DtStaple>(), c.expected) << RuleCase(index++);
    }
}

// The staple position is converted even when the cascade fixed the staple.
TEST_F(BindingRulesTest, AFixedStapleIsConvertedAllTheSame)
{
    RequestTogether<DtStaple, DtBinding>(PdStaple_1StapleRight, PdBinding_Left);
    EXPECT_EQ(Get<DtStaple>(), PdStaple_1Staple);

    const struct {
        PdBinding_e previous;
        PdBinding_e binding;
        PdStaple_e staple;
        PdStaple_e expected;
    } cases[] = {
        {PdBinding_Left, PdBinding_Right, PdStaple_1StapleLeft, PdStaple_1Staple},
        {PdBinding_Left, PdBinding_Top, PdStaple_1Staple, PdStaple_1StapleLeft},
        {PdBinding_Right, PdBinding_Top, PdStaple_1Staple, PdStaple_1StapleRight},
        {PdBinding_Top, PdBinding_Top, PdStaple_1Staple, PdStaple_1Staple},
        {PdBinding_Right, PdBinding_Top, PdStaple_1StapleLeft, PdStaple_1StapleLeft},
    };
    int index = 0;
    for (const auto& c : cases) {
        m_record = PdGetCoreDefaults();
        Put<DtBinding>(c.previous);
        Put<DtStaple>(c.staple);
        std::list<PdDataTraitReference> changed;
        PdConstrainedSetExParams params(changed, nullptr, m_record);
        params.m_touched.push_back(PdDataTraitReference(m_record.Member<DtStaple>()));
        ConstrainedSetExWrapper(m_record, m_record.Member<DtBinding>(), c.binding, params);
        EXPECT_EQ(Get<DtStaple>(), c.expected) << RuleCase(index++);
    }
}

TEST_F(BindingRulesTest, BookletOrientationFollowsTheBindingInPlugInModeOnly)
{
    const struct {
        PdConstraintsMode_e mode;
        PdLayout_e layout;
        PdNUpCount_e nUp;
        PdOrientation_e orientation;
        PdBinding_e binding;
        PdOrientation_e expected;
    } cases[] = {
        {PdConstraintsMode_Plix, PdLayout_Booklet, PdNUpCount_1, PdOrientation_Port, PdBinding_Top, PdOrientation_Land},
        {PdConstraintsMode_Normal, PdLayout_Booklet, PdNUpCount_1, PdOrientation_Port, PdBinding_Top,
         PdOrientation_Port},
        {PdConstraintsMode_Extended, PdLayout_Booklet, PdNUpCount_1, PdOrientation_Port, PdBinding_Top,
         PdOrientation_Port},
        {PdConstraintsMode_Plix, PdLayout_Booklet, PdNUpCount_2, PdOrientation_Land, PdBinding_Top, PdOrientation_Port},
        {PdConstraintsMode_Plix, PdLayout_Booklet, PdNUpCount_6Reverse, PdOrientation_Port, PdBinding_Left,
         PdOrientation_Land},
        {PdConstraintsMode_Plix, PdLayout_Booklet, PdNUpCount_16, PdOrientation_Land, PdBinding_Right,
         PdOrientation_Port},
        {PdConstraintsMode_Plix, PdLayout_AdhBinding, PdNUpCount_2, PdOrientation_Port, PdBinding_Top,
         PdOrientation_Land},
        {PdConstraintsMode_Plix, PdLayout_AdhBinding, PdNUpCount_1, PdOrientation_Land, PdBinding_Left,
         PdOrientation_Port},
        {PdConstraintsMode_Plix, PdLayout_None, PdNUpCount_1, PdOrientation_Port, PdBinding_Top, PdOrientation_Port},
    };
    int index = 0;
    for (const auto& c : cases) {
        m_record = PdGetCoreDefaults();
        Put<DtLayout>(c.layout);
        Put<DtNUpCount>(c.nUp);
        Put<DtOrientation>(c.orientation);
        Request<DtBinding>(c.binding, c.mode);
        EXPECT_EQ(Get<DtOrientation>(), c.expected) << RuleCase(index++);
    }
}

// With a punch the binding edge matters: a feed direction chosen against it goes back to Auto.
TEST_F(BindingRulesTest, AFeedDirectionAgainstTheBindingEdgeGoesBackToAuto)
{
    const struct {
        PdPunch_e punch;
        PdFeedDir_e feedDir;
        PdBinding_e binding;
        PdFeedDir_e expected;
    } cases[] = {
        {PdPunch_2Holes, PdFeedDir_LongEdge, PdBinding_Top, PdFeedDir_Auto},
        {PdPunch_None, PdFeedDir_LongEdge, PdBinding_Top, PdFeedDir_LongEdge},
        {PdPunch_2Holes, PdFeedDir_LongEdge, PdBinding_Left, PdFeedDir_LongEdge},
        {PdPunch_2Holes, PdFeedDir_ShortEdge, PdBinding_Left, PdFeedDir_Auto},
        {PdPunch_2Holes, PdFeedDir_ShortEdge, PdBinding_Top, PdFeedDir_ShortEdge},
    };
    int index = 0;
    for (const auto& c : cases) {
        m_record = PdGetCoreDefaults();
        Put<DtPunch>(c.punch);
        Put<DtFeedDir>(c.feedDir);
        Put<DtOrientation>(PdOrientation_Port);
        Put<DtBinding>(c.binding);
        const PdFinalPageSize sheet = PdGetFinalPageSize(m_record);
        ASSERT_EQ(sheet.feedDirection, c.feedDir) << RuleCase(index);
        ASSERT_EQ(sheet.orientation, PdOrientation_Port) << RuleCase(index);
        Request<DtBinding>(c.binding);
        EXPECT_EQ(Get<DtFeedDir>(), c.expected) << RuleCase(index++);
    }
}

TEST_F(BindingRulesTest, EndsWithThePageSizeThenThePageSpecificCheck)
{
    const auto checks = RunningSetterChecks::For<DtBinding>(m_record);
    Request<DtBinding>(PdBinding_Right);
    EXPECT_EQ(checks.Names(), (std::vector<std::string>{"CheckPageSizeConstraints", "CheckPpsConstraints"}));
}
