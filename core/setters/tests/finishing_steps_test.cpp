#include "core/setters/finishing_steps.h"

#include <list>
#include <string>
#include <vector>

#include "core/defaults/core_defaults.h"
#include "tests/support/constraints_seam_recorder.h"
#include "tests/support/rule_setters_test_support.h"

#include <gtest/gtest.h>

namespace {

// Envelopes, and A4 under it: paper-size constraint 0 refuses A4 in every feed direction, media
// constraint 0 refuses the type Envelope.
constexpr PdPaperSizeConstraint_e sc_envelopeSizes = static_cast<PdPaperSizeConstraint_e>(0);
constexpr PdMediaDataConstraint_e sc_noEnvelopes = static_cast<PdMediaDataConstraint_e>(0);
// Two-position stitching: a table only with a saddle stitcher installed, so none without options.
constexpr PdPaperSizeConstraint_e sc_twoPositionStitching = static_cast<PdPaperSizeConstraint_e>(19);

class FinishingRuleStepsTest : public RuleSetterTest {
protected:
    FinishingRuleStepsTest()
    {
        m_record.Member<DtPageSize>().SetVal(PdPageSize_A4);
        m_record.Member<DtFeedDir>().SetVal(PdFeedDir_Auto);
        m_record.Member<DtInputSlot>().SetVal(PdInputSlot_Tray1);
        m_record.Member<DtMediaTypeTray1>().SetVal(PdMediaTypeTray1_Plain);
        // The feature that gives way in the media repair: one without rules of its own.
        m_record.Member<DtMediaColorPBTray>().SetVal(PdMediaColorPBTray_Blue);
    }

    template <class Dt>
    void Fix()
    {
        m_params.m_touched.push_back(PdDataTraitReference(m_record.Member<Dt>()));
    }

    // The steps hand their table and flags to the best-size fit and their trials run on copies: what
    // the steps pass on, and in which order, is read from the calls.
    std::vector<SeamRecorder::Call> CallsOf(const std::string& name) const { return SeamCallsOn(m_record, name); }

    void RepairMedia()
    {
        ::RepairMedia<DtMediaColorPBTray>(m_record, m_params, sc_noEnvelopes, PdMediaColorPBTray_NoSet);
    }

    // A main paper profile of envelopes while Tray1 holds plain paper.
    void SelectEnvelopeProfile()
    {
        m_record.Member<DtMainPaperProfileIndex>().SetVal(5);
        m_record.Member<DtMainPaperProfileSize>().SetVal(PdPageSize_A4);
        m_record.Member<DtMainPaperProfileWidth>().SetVal(2100000);
        m_record.Member<DtMainPaperProfileHeight>().SetVal(2970000);
        m_record.Member<DtMainPaperProfileMediaType>().SetVal(PdMediaTypeAuto_Envelope);
        m_record.Member<DtMainPaperProfileMediaWeight>().SetVal(PdMediaWeightAuto_Normal);
        m_record.Member<DtMainPaperProfileMediaColor>().SetVal(PdMediaColorAuto_White);
        m_record.Member<DtMainPaperProfileMediaPrepunched>().SetVal(0);
    }

    PdConstrainedSetExParams m_params{m_changed, nullptr, m_record};
};

TEST_F(FinishingRuleStepsTest, TargetSizeStepPassesTheConstraintAndTheFlags)
{
    RunPageSizeSteps(m_record, m_params, nullptr, sc_envelopeSizes);
    RunPageSizeSteps(m_record, m_params, [](const PdCoreData&) { return true; }, sc_envelopeSizes, BestSizeCustom);
    const std::vector<SeamRecorder::Call> calls = CallsOf("SetBestMatchingPaperSize");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].value, BestSizeStandard);
    EXPECT_EQ(calls[1].value, BestSizeCustom);
    EXPECT_EQ(calls[0].constraint, 0);
    EXPECT_EQ(calls[1].constraint, 0);
}

TEST_F(FinishingRuleStepsTest, StepsDoNothingWhenTheConditionFailsOrTheSizeIsAllowed)
{
    m_record.Member<DtFeedDir>().SetVal(PdFeedDir_LongEdge);
    RunPageSizeSteps(m_record, m_params, [](const PdCoreData&) { return false; }, sc_envelopeSizes);
    RunPageSizeSteps(m_record, m_params, nullptr, sc_twoPositionStitching);
    EXPECT_TRUE(SeamRecorder::Calls().empty());
    EXPECT_EQ(m_record.Member<DtFeedDir>().Val(), PdFeedDir_LongEdge);
    EXPECT_TRUE(m_changed.empty());
}

TEST_F(FinishingRuleStepsTest, TargetSizeStepWaitsWhileAPageSizeFeatureIsBeingSet)
{
    Fix<DtOrientation>();
    RunPageSizeSteps(m_record, m_params, nullptr, sc_envelopeSizes);
    m_params.m_touched.clear();
    Fix<DtTargetPaperSize>();
    RunPageSizeSteps(m_record, m_params, nullptr, sc_envelopeSizes);
    EXPECT_TRUE(CallsOf("SetBestMatchingPaperSize").empty());
}

// The caller's own step comes after the binding step and before the target size.
TEST_F(FinishingRuleStepsTest, CallerStepRunsBeforeTheTargetSizeStep)
{
    m_record.Member<DtStaple>().SetVal(PdStaple_1StapleLeft);
    RunPageSizeSteps(m_record, m_params, nullptr, sc_envelopeSizes, BestSizeStandard,
                     PdSwitchedOffFeatureOf<DtStaple>());
    std::vector<std::string> names;
    for (const SeamRecorder::Call& call : SeamRecorder::Calls())
        if (call.record == &m_record &&
            (call.name == "IsConstrainedToPaperSize" || call.name == "SetBestMatchingPaperSize"))
            names.push_back(call.name + (call.feature.empty() ? "" : " " + call.feature));

    EXPECT_EQ(names, (std::vector<std::string>{"IsConstrainedToPaperSize Staple", "SetBestMatchingPaperSize"}));
    // Switching the staple off keeps the sheet, so the staple goes; the sheet still fails the
    // envelope sizes, so the target size is sought all the same.
    EXPECT_EQ(m_record.Member<DtStaple>().Val(), PdStaple_None);
}

TEST_F(FinishingRuleStepsTest, MediaRepairLeavesAllowedMediaAlone)
{
    RepairMedia();
    EXPECT_EQ(m_record.Member<DtMediaColorPBTray>().Val(), PdMediaColorPBTray_Blue);
    EXPECT_TRUE(SeamRecorder::Calls().empty());
}

TEST_F(FinishingRuleStepsTest, FeatureGivesWayToMediaOfATrayTheSameChangeSelected)
{
    m_record.Member<DtMediaTypeTray1>().SetVal(PdMediaTypeTray1_Envelope);
    Fix<DtMediaColorPBTray>();
    Fix<DtInputSlot>();
    RepairMedia();
    EXPECT_EQ(m_record.Member<DtMediaColorPBTray>().Val(), PdMediaColorPBTray_NoSet);
    EXPECT_EQ(m_record.Member<DtInputSlot>().Val(), PdInputSlot_Tray1);
}

TEST_F(FinishingRuleStepsTest, UntouchedProfileIsDroppedForTheTrayMedia)
{
    SelectEnvelopeProfile();
    Fix<DtMediaColorPBTray>();
    RepairMedia();
    // The feature stays; the tray's own media now applies.
    EXPECT_EQ(m_record.Member<DtMediaColorPBTray>().Val(), PdMediaColorPBTray_Blue);
    EXPECT_EQ(m_record.Member<DtMainPaperProfileIndex>().Val(), 0);
    EXPECT_EQ(m_record.Member<DtMainPaperProfileSize>().Val(), 26);
    EXPECT_EQ(m_record.Member<DtMainPaperProfileMediaType>().Val(), 8);
    EXPECT_EQ(m_record.Member<DtMainPaperProfileMediaWeight>().Val(), 14);
    EXPECT_EQ(m_record.Member<DtInputSlot>().Val(), PdInputSlot_Tray1);
}

// The selected tray's media being set in the same change holds the tray as it is: the feature
// gives way, and the profile stays.
TEST_F(FinishingRuleStepsTest, FeatureGivesWayWhileTheSelectedTraysMediaIsBeingSet)
{
    SelectEnvelopeProfile();
    Fix<DtMediaColorPBTray>();
    Fix<DtMediaTypeTray1>();
    RepairMedia();
    EXPECT_EQ(m_record.Member<DtMediaColorPBTray>().Val(), PdMediaColorPBTray_NoSet);
    EXPECT_EQ(m_record.Member<DtMainPaperProfileIndex>().Val(), 5);
    EXPECT_EQ(m_record.Member<DtMainPaperProfileMediaType>().Val(), PdMediaTypeAuto_Envelope);
    EXPECT_EQ(m_record.Member<DtInputSlot>().Val(), PdInputSlot_Tray1);
}

TEST_F(FinishingRuleStepsTest, ProfileBeingSetInTheSameChangeStays)
{
    SelectEnvelopeProfile();
    Fix<DtMediaColorPBTray>();
    Fix<DtMainPaperProfileMediaWeight>();
    RepairMedia();
    EXPECT_EQ(m_record.Member<DtMainPaperProfileIndex>().Val(), 5);
    EXPECT_EQ(m_record.Member<DtMainPaperProfileMediaType>().Val(), PdMediaTypeAuto_Envelope);
    EXPECT_EQ(m_record.Member<DtMediaColorPBTray>().Val(), PdMediaColorPBTray_Blue);
    EXPECT_EQ(m_record.Member<DtInputSlot>().Val(), PdInputSlot_Tray1);
}

TEST_F(FinishingRuleStepsTest, JobMovesToTheAutomaticTrayWhenItsMediaFits)
{
    m_record.Member<DtMediaTypeTray1>().SetVal(PdMediaTypeTray1_Envelope);
    Fix<DtMediaColorPBTray>();
    RepairMedia();
    EXPECT_EQ(m_record.Member<DtInputSlot>().Val(), PdInputSlot_Auto);
    EXPECT_EQ(m_record.Member<DtMediaTypeAuto>().Val(), PdMediaTypeAuto_NoSet);
    EXPECT_EQ(m_record.Member<DtMediaColorPBTray>().Val(), PdMediaColorPBTray_Blue);
}

}  // namespace
