#include "core/procedures/shared_procedures.h"

#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "core/defaults/core_defaults.h"
#include "core/engine/constrained_set.h"
#include "core/paper/paper_profile_helpers.h"
#include "core/paper/tray_media.h"
#include "core/record/feature_list.h"
#include "tests/support/constraints_seam_recorder.h"
#include "tests/support/rule_setters_test_support.h"

#include <gtest/gtest.h>

namespace {

// The ten features of the main paper profile, in the order they are cleared.
using MainProfileFeatures =
    PdTraitList<DtMainPaperProfileSize, DtMainPaperProfileHeight, DtMainPaperProfileWidth,
                DtMainPaperProfileMediaPrepunched, DtMainPaperProfileCustomMediaColorName,
                DtMainPaperProfileMediaColor, DtMainPaperProfileMediaWeight, DtMainPaperProfileMediaType,
                DtMainPaperProfileFeedDir, DtMainPaperProfileIndex>;

// The procedures hand a table and flags to the best-size fit and run trials on copies: whether and
// how they asked is read from the calls, since a fit that finds nothing better and a trial leave no
// mark on the record.
class SharedRuleProceduresTest : public RuleSetterTest {
protected:
    // One cascade requesting `values`: the rule setter of Caller runs `rules` in the frame every
    // rule setter has; every other requested feature is only stored. What the rules set runs the
    // real rule setters.
    template <class Caller, class MV, class Rules>
    void RunAsRuleOf(const MV& values, Rules rules)
    {
        PdRunConstrainedSet(
            m_record, values, &m_changed, nullptr, nullptr, [](auto) { return true; },
            [&](auto tag, PdCoreData& record, auto value, PdConstrainedSetExParams& params) {
                using Dt = typename decltype(tag)::Trait_t;
                if constexpr (std::is_same<Dt, Caller>::value)
                    PdRunSetterFrame<Dt>(record, value, params, rules);
                else
                    PdTrivialSetter<Dt>(record, value, params);
            });
    }

    // The caller is the collation, requested at its current value.
    template <class Rules>
    void RunAsCollateRule(Rules rules)
    {
        RunAsRuleOf<DtCollate>(RuleValueSet<DtCollate>(m_record.Member<DtCollate>().Val()), rules);
    }

    void SelectMainProfileWithPageSize()
    {
        m_record.Member<DtMainPaperProfileIndex>().SetVal(5);
        m_record.Member<DtMainPaperProfileSize>().SetVal(PdPageSize_A4);
        m_record.Member<DtMainPaperProfileFeedDir>().SetVal(PdFeedDir_LongEdge);
    }

    bool RecordUnchangedSince(const PdCoreData& before) const
    {
        return std::memcmp(before.GetImage(), m_record.GetImage(), sizeof(PdCoreData)) == 0;
    }
};

constexpr auto sc_a4RefusedLongEdge = static_cast<PdPaperSizeConstraint_e>(11);
constexpr auto sc_a4Refused = static_cast<PdPaperSizeConstraint_e>(2);
constexpr auto sc_a4And9x11Allowed = static_cast<PdPaperSizeConstraint_e>(6);
constexpr auto sc_envelopeOrPrepunchedRefused = static_cast<PdMediaDataConstraint_e>(10);

}  // namespace

TEST_F(SharedRuleProceduresTest, AllowedFinalPageSizeChangesNothing)
{
    m_record.Member<DtPageSize>().SetVal(PdPageSize_A4);
    m_record.Member<DtFeedDir>().SetVal(PdFeedDir_LongEdge);
    const PdCoreData before = m_record;
    RunAsCollateRule([](PdCoreData& r, PdConstrainedSetExParams& p) {
        FollowPaperSizeConstraint(r, p, sc_a4And9x11Allowed, BestSizeStandard);
        FitToPaperSizeConstraint(r, p, nullptr, sc_a4And9x11Allowed, BestSizeStandard);
    });
    EXPECT_TRUE(RecordUnchangedSince(before));
    EXPECT_TRUE(SeamCallsOn(m_record, "SetBestMatchingPaperSize").empty());
}

TEST_F(SharedRuleProceduresTest, FeedDirectionFixedByTheFirstRuleLeavesTheOthersIdle)
{
    m_record.Member<DtPageSize>().SetVal(PdPageSize_A4);
    m_record.Member<DtFeedDir>().SetVal(PdFeedDir_LongEdge);
    m_record.Member<DtBinding>().SetVal(PdBinding_Left);
    RunAsCollateRule([](PdCoreData& r, PdConstrainedSetExParams& p) {
        FollowPaperSizeConstraint(r, p, sc_a4RefusedLongEdge, BestSizeStandard);
    });
    EXPECT_EQ(m_record.Member<DtFeedDir>().Val(), PdFeedDir_Auto);
    EXPECT_EQ(m_record.Member<DtBinding>().Val(), PdBinding_Left);
    EXPECT_TRUE(SeamCallsOn(m_record, "SetBestMatchingPaperSize").empty());
}

// The profile's page size fixes the feed direction; a binding side that does not help stays; the
// target paper size is still replaced.
TEST_F(SharedRuleProceduresTest, MainProfileWithPageSizeBlocksTheFeedDirectionRule)
{
    SelectMainProfileWithPageSize();
    m_record.Member<DtPageSize>().SetVal(PdPageSize_A4);
    m_record.Member<DtFeedDir>().SetVal(PdFeedDir_LongEdge);
    m_record.Member<DtBinding>().SetVal(PdBinding_Left);
    RunAsCollateRule([](PdCoreData& r, PdConstrainedSetExParams& p) {
        FollowPaperSizeConstraint(r, p, sc_a4RefusedLongEdge, BestSizeCustom);
    });
    EXPECT_EQ(m_record.Member<DtFeedDir>().Val(), PdFeedDir_LongEdge);
    EXPECT_EQ(m_record.Member<DtBinding>().Val(), PdBinding_Left);
    const auto bestSize = SeamCallsOn(m_record, "SetBestMatchingPaperSize");
    ASSERT_EQ(bestSize.size(), 1u);
    EXPECT_EQ(bestSize[0].value, BestSizeCustom);
    EXPECT_EQ(bestSize[0].constraint, sc_a4RefusedLongEdge);
}

// 9x11 feeds long edge only; with two staples a top binding in portrait needs the short edge.
TEST_F(SharedRuleProceduresTest, BindingSideMovesWhenThatAloneLetsTheSheetPass)
{
    m_record.Member<DtPageSize>().SetVal(PdPageSize_9x11);
    m_record.Member<DtStaple>().SetVal(PdStaple_2StaplesNormal);
    m_record.Member<DtFeedDir>().SetVal(PdFeedDir_LongEdge);
    m_record.Member<DtBinding>().SetVal(PdBinding_Top);
    RunAsCollateRule([](PdCoreData& r, PdConstrainedSetExParams& p) {
        FollowPaperSizeConstraint(r, p, sc_a4And9x11Allowed, BestSizeStandard);
    });
    EXPECT_EQ(m_record.Member<DtBinding>().Val(), PdBinding_Left);
    EXPECT_EQ(m_record.Member<DtFeedDir>().Val(), PdFeedDir_LongEdge);
    EXPECT_TRUE(SeamCallsOn(m_record, "SetBestMatchingPaperSize").empty());
}

// With the like-page-size flag false the target-size rule waits while a page-size feature is set.
TEST_F(SharedRuleProceduresTest, TargetRuleWaitsForPageSizeFeaturesUnlessToldNotTo)
{
    m_record.Member<DtPageSize>().SetVal(PdPageSize_A4);
    for (const bool likePageSize : {false, true}) {
        SeamRecorder::Calls().clear();
        const auto values =
            RuleValueSet<DtPageSize, DtCollate>(PdPageSize_A4, m_record.Member<DtCollate>().Val());
        RunAsRuleOf<DtCollate>(values, [likePageSize](PdCoreData& r, PdConstrainedSetExParams& p) {
            FollowPaperSizeConstraint(r, p, sc_a4Refused, BestSizeStandard, nullptr, likePageSize);
        });
        EXPECT_EQ(SeamCallsOn(m_record, "SetBestMatchingPaperSize").size(), likePageSize ? 1u : 0u) << likePageSize;
    }
}

TEST_F(SharedRuleProceduresTest, FitDoesNothingWhileTheCallersConditionFails)
{
    m_record.Member<DtPageSize>().SetVal(PdPageSize_A4);
    m_record.Member<DtFeedDir>().SetVal(PdFeedDir_LongEdge);
    const PdCoreData before = m_record;
    RunAsCollateRule([](PdCoreData& r, PdConstrainedSetExParams& p) {
        FitToPaperSizeConstraint(
            r, p, [](const PdCoreData& record) { return record.Member<DtPunch>().Val() == PdPunch_2Holes; },
            sc_a4RefusedLongEdge, BestSizeStandard, PdSwitchedOffFeatureOf<DtPunch>());
    });
    EXPECT_TRUE(RecordUnchangedSince(before));
    EXPECT_TRUE(SeamRecorder::Calls().empty());
}

// Whether switching the feature off alone would change the sheet is asked with the value 0.
// Adhesive binding prints A4 pages on A3: dropping it would change the sheet, so rule 3 keeps it
// and the target paper size is sought. Dropping the punch keeps the sheet, so the punch goes.
TEST_F(SharedRuleProceduresTest, FitKeepsTheSwitchedOffFeatureWhileSwitchingItOffChangesThePageSize)
{
    m_record.Member<DtPageSize>().SetVal(PdPageSize_A4);
    m_record.Member<DtLayout>().SetVal(PdLayout_AdhBinding);
    ASSERT_EQ(PdGetFinalPageSize(m_record).pageSize, PdPageSize_A3);
    RunAsCollateRule([](PdCoreData& r, PdConstrainedSetExParams& p) {
        FitToPaperSizeConstraint(
            r, p, [](const PdCoreData& record) { return record.Member<DtLayout>().Val() == PdLayout_AdhBinding; },
            sc_a4Refused, BestSizeTab, PdSwitchedOffFeatureOf<DtLayout>());
    });
    bool askedForLayoutOff = false;
    for (const SeamRecorder::Call& call : SeamCallsOn(m_record, "IsConstrainedToPaperSize"))
        askedForLayoutOff = askedForLayoutOff || (call.feature == "Layout" && call.value == 0);
    EXPECT_TRUE(askedForLayoutOff);
    // The target-size rule runs only while the condition holds, that is while the layout stayed.
    const auto bestSize = SeamCallsOn(m_record, "SetBestMatchingPaperSize");
    ASSERT_EQ(bestSize.size(), 1u);
    EXPECT_EQ(bestSize[0].value, BestSizeTab);

    Reset();
    m_record.Member<DtPageSize>().SetVal(PdPageSize_A4);
    m_record.Member<DtPunch>().SetVal(PdPunch_2Holes);
    RunAsCollateRule([](PdCoreData& r, PdConstrainedSetExParams& p) {
        FitToPaperSizeConstraint(
            r, p, [](const PdCoreData& record) { return record.Member<DtPunch>().Val() == PdPunch_2Holes; },
            sc_a4Refused, BestSizeTab, PdSwitchedOffFeatureOf<DtPunch>());
    });
    EXPECT_EQ(m_record.Member<DtPunch>().Val(), PdPunch_None);
    EXPECT_TRUE(SeamCallsOn(m_record, "SetBestMatchingPaperSize").empty());
}

// Once the feature the condition tests is off, the target-size rule no longer acts.
TEST_F(SharedRuleProceduresTest, FitSwitchingTheTestedFeatureOffEndsTheLaterRules)
{
    m_record.Member<DtPageSize>().SetVal(PdPageSize_A4);
    m_record.Member<DtPunch>().SetVal(PdPunch_2Holes);
    RunAsCollateRule([](PdCoreData& r, PdConstrainedSetExParams& p) {
        PdSwitchedOffFeature punch = PdSwitchedOffFeatureOf<DtPunch>();
        punch.offChangesPageSize = [](const PdCoreData&, const PdConstrainedSetExParams&) { return false; };
        FitToPaperSizeConstraint(
            r, p, [](const PdCoreData& record) { return record.Member<DtPunch>().Val() == PdPunch_2Holes; },
            sc_a4Refused, BestSizeStandard, punch);
    });
    EXPECT_EQ(m_record.Member<DtPunch>().Val(), PdPunch_None);
    EXPECT_TRUE(SeamCallsOn(m_record, "SetBestMatchingPaperSize").empty());
}

TEST_F(SharedRuleProceduresTest, AllowedMediaChangesNothing)
{
    m_record.Member<DtLayout>().SetVal(PdLayout_CutInTwo);
    m_record.Member<DtInputSlot>().SetVal(PdInputSlot_Tray2);
    m_record.Member<DtMediaTypeTray2>().SetVal(PdMediaTypeTray2_Plain);
    const PdCoreData before = m_record;
    RunAsRuleOf<DtLayout>(RuleValueSet<DtLayout>(PdLayout_CutInTwo), [](PdCoreData& r, PdConstrainedSetExParams& p) {
        FollowMediaConstraint<DtLayout>(r, p, PdLayout_None, sc_envelopeOrPrepunchedRefused);
    });
    EXPECT_TRUE(RecordUnchangedSince(before));
    EXPECT_TRUE(SeamRecorder::Calls().empty());
}

// The tray was chosen in the same change: the rule's own choice gives way, by a nested run.
TEST_F(SharedRuleProceduresTest, RejectedMediaWithTheTrayRequestedGivesTheChoiceUp)
{
    m_record.Member<DtMediaTypeTray2>().SetVal(PdMediaTypeTray2_Envelope);
    const auto values = RuleValueSet<DtInputSlot, DtLayout>(PdInputSlot_Tray2, PdLayout_CutInTwo);
    RunAsRuleOf<DtLayout>(values, [](PdCoreData& r, PdConstrainedSetExParams& p) {
        FollowMediaConstraint<DtLayout>(r, p, PdLayout_None, sc_envelopeOrPrepunchedRefused);
    });
    EXPECT_EQ(m_record.Member<DtLayout>().Val(), PdLayout_None);
    EXPECT_EQ(m_record.Member<DtInputSlot>().Val(), PdInputSlot_Tray2);
    EXPECT_EQ(m_record.Member<DtMediaTypeTray2>().Val(), PdMediaTypeTray2_Envelope);
}

TEST_F(SharedRuleProceduresTest, RejectedProfileMediaDropsTheProfileWhenTheTrayMediaPasses)
{
    SelectMainProfileWithPageSize();
    m_record.Member<DtMainPaperProfileMediaType>().SetVal(PdMediaTypeAuto_Envelope);
    m_record.Member<DtMainPaperProfileWidth>().SetVal(2100000u);
    m_record.Member<DtMainPaperProfileCustomMediaColorName>().SetVal("Sky");
    m_record.Member<DtInputSlot>().SetVal(PdInputSlot_Tray1);
    m_record.Member<DtMediaTypeTray1>().SetVal(PdMediaTypeTray1_Plain);
    RunAsRuleOf<DtLayout>(RuleValueSet<DtLayout>(PdLayout_CutInTwo), [](PdCoreData& r, PdConstrainedSetExParams& p) {
        FollowMediaConstraint<DtLayout>(r, p, PdLayout_None, sc_envelopeOrPrepunchedRefused);
    });
    EXPECT_EQ(m_record.Member<DtLayout>().Val(), PdLayout_CutInTwo);
    EXPECT_EQ(m_record.Member<DtInputSlot>().Val(), PdInputSlot_Tray1);
    EXPECT_FALSE(HasMainPaperProfile(m_record));
    EXPECT_EQ(m_record.Member<DtMainPaperProfileSize>().Val(), 26);
    EXPECT_EQ(m_record.Member<DtMainPaperProfileWidth>().Val(), 0u);
    EXPECT_STREQ(m_record.Member<DtMainPaperProfileCustomMediaColorName>().Val(), "");
    EXPECT_EQ(m_record.Member<DtMainPaperProfileMediaType>().Val(), 8);
    EXPECT_EQ(m_record.Member<DtMainPaperProfileFeedDir>().Val(), 3);
    // The tray's media is the job's now.
    EXPECT_EQ(PdGetCurrentMediaData(m_record, GetCurrentMediaDataMode_ProfileFirst),
              PdGetMediaData(PdUniversalTray_Tray1, m_record));
}

// The tray's media was set in the same change: the tray stays as asked, so the rule's own choice
// gives way and the profile stays.
TEST_F(SharedRuleProceduresTest, RejectedProfileMediaWithTheTraysMediaRequestedGivesTheChoiceUp)
{
    SelectMainProfileWithPageSize();
    m_record.Member<DtMainPaperProfileMediaType>().SetVal(PdMediaTypeAuto_Envelope);
    m_record.Member<DtInputSlot>().SetVal(PdInputSlot_Tray1);
    const auto values = RuleValueSet<DtMediaTypeTray1, DtLayout>(PdMediaTypeTray1_Plain, PdLayout_CutInTwo);
    RunAsRuleOf<DtLayout>(values, [](PdCoreData& r, PdConstrainedSetExParams& p) {
        FollowMediaConstraint<DtLayout>(r, p, PdLayout_None, sc_envelopeOrPrepunchedRefused);
    });
    EXPECT_EQ(m_record.Member<DtLayout>().Val(), PdLayout_None);
    EXPECT_EQ(m_record.Member<DtInputSlot>().Val(), PdInputSlot_Tray1);
    EXPECT_EQ(m_record.Member<DtMediaTypeTray1>().Val(), PdMediaTypeTray1_Plain);
    EXPECT_TRUE(HasMainPaperProfile(m_record));
    EXPECT_EQ(m_record.Member<DtMainPaperProfileMediaType>().Val(), PdMediaTypeAuto_Envelope);
}

TEST_F(SharedRuleProceduresTest, ProfileStaysWhileTheCascadeSetsOneOfItsFeatures)
{
    SelectMainProfileWithPageSize();
    m_record.Member<DtInputSlot>().SetVal(PdInputSlot_Tray1);
    m_record.Member<DtMediaTypeTray1>().SetVal(PdMediaTypeTray1_Plain);
    const auto values =
        RuleValueSet<DtMainPaperProfileMediaType, DtLayout>(PdMediaTypeAuto_Envelope, PdLayout_CutInTwo);
    RunAsRuleOf<DtLayout>(values, [](PdCoreData& r, PdConstrainedSetExParams& p) {
        FollowMediaConstraint<DtLayout>(r, p, PdLayout_None, sc_envelopeOrPrepunchedRefused);
    });
    EXPECT_EQ(m_record.Member<DtMainPaperProfileIndex>().Val(), 5);
    EXPECT_EQ(m_record.Member<DtMainPaperProfileMediaType>().Val(), PdMediaTypeAuto_Envelope);
    EXPECT_EQ(m_record.Member<DtInputSlot>().Val(), PdInputSlot_Tray1);
    EXPECT_EQ(m_record.Member<DtLayout>().Val(), PdLayout_CutInTwo);
}

TEST_F(SharedRuleProceduresTest, RejectedTrayMediaWithoutProfileFallsBackToTheAutomaticTray)
{
    m_record.Member<DtInputSlot>().SetVal(PdInputSlot_Tray2);
    m_record.Member<DtMediaTypeTray2>().SetVal(PdMediaTypeTray2_Envelope);
    m_record.Member<DtMediaTypeAuto>().SetVal(PdMediaTypeAuto_Plain);
    m_record.Member<DtMediaWeightAuto>().SetVal(PdMediaWeightAuto_Thin);
    RunAsRuleOf<DtLayout>(RuleValueSet<DtLayout>(PdLayout_CutInTwo), [](PdCoreData& r, PdConstrainedSetExParams& p) {
        FollowMediaConstraint<DtLayout>(r, p, PdLayout_None, sc_envelopeOrPrepunchedRefused);
    });
    EXPECT_EQ(m_record.Member<DtInputSlot>().Val(), PdInputSlot_Auto);
    EXPECT_EQ(m_record.Member<DtLayout>().Val(), PdLayout_CutInTwo);
    EXPECT_EQ(m_record.Member<DtMediaTypeAuto>().Val(), PdMediaTypeAuto_Plain);
    EXPECT_EQ(m_record.Member<DtMediaWeightAuto>().Val(), PdMediaWeightAuto_Thin);
}

// Envelope and prepunched paper are refused on their own; a thin white sheet is not.
TEST_F(SharedRuleProceduresTest, FallBackClearsExactlyTheAutomaticTrayAttributesRejectedOnTheirOwn)
{
    m_record.Member<DtInputSlot>().SetVal(PdInputSlot_Tray2);
    m_record.Member<DtMediaTypeAuto>().SetVal(PdMediaTypeAuto_Envelope);
    m_record.Member<DtMediaWeightAuto>().SetVal(PdMediaWeightAuto_Thin);
    m_record.Member<DtMediaColorAuto>().SetVal(PdMediaColorAuto_White);
    m_record.Member<DtMediaPrepunchedAuto>().SetVal(PdMediaPrepunchedAuto_True);
    RunAsCollateRule([](PdCoreData& r, PdConstrainedSetExParams& p) {
        FallBackToAutoTray(r, p, sc_envelopeOrPrepunchedRefused);
    });
    EXPECT_EQ(m_record.Member<DtInputSlot>().Val(), PdInputSlot_Auto);
    EXPECT_EQ(m_record.Member<DtMediaTypeAuto>().Val(), PdMediaTypeAuto_NoSet);
    EXPECT_EQ(m_record.Member<DtMediaWeightAuto>().Val(), PdMediaWeightAuto_Thin);
    EXPECT_EQ(m_record.Member<DtMediaColorAuto>().Val(), PdMediaColorAuto_White);
    EXPECT_EQ(m_record.Member<DtMediaPrepunchedAuto>().Val(), PdMediaPrepunchedAuto_False);
}

// Any one of the ten on the touched list keeps the whole profile.
TEST_F(SharedRuleProceduresTest, ResetKeepsTheProfileWhenAnyOfItsFeaturesIsTouched)
{
    SelectMainProfileWithPageSize();
    m_record.Member<DtMainPaperProfileMediaType>().SetVal(PdMediaTypeAuto_Fine);
    const PdCoreData before = m_record;
    std::vector<std::string> kept;
    RunAsCollateRule([&](PdCoreData& r, PdConstrainedSetExParams& p) {
        MainProfileFeatures::ForEach([&](auto tag) {
            using Dt = typename decltype(tag)::Trait_t;
            p.m_touched.push_back(PdDataTraitReference(r.Member<Dt>()));
            ResetMainPaperProfile(r, p);
            p.m_touched.pop_back();
            if (std::memcmp(before.GetImage(), r.GetImage(), sizeof(PdCoreData)) == 0)
                kept.push_back(Dt::GetFeatureName());
        });
    });
    EXPECT_EQ(kept.size(), MainProfileFeatures::sc_count);
}

TEST_F(SharedRuleProceduresTest, ResetUnsetsTheTenFeaturesInOrderThroughTheCascade)
{
    SelectMainProfileWithPageSize();
    m_record.Member<DtMainPaperProfileHeight>().SetVal(2970000u);
    m_record.Member<DtMainPaperProfileWidth>().SetVal(2100000u);
    m_record.Member<DtMainPaperProfileMediaPrepunched>().SetVal(1);
    m_record.Member<DtMainPaperProfileCustomMediaColorName>().SetVal("Sky");
    m_record.Member<DtMainPaperProfileMediaColor>().SetVal(2);
    m_record.Member<DtMainPaperProfileMediaWeight>().SetVal(3);
    m_record.Member<DtMainPaperProfileMediaType>().SetVal(PdMediaTypeAuto_Fine);
    m_record.Member<DtTargetPaperSize>().SetVal(PdTargetPaperSize_PaperProfile);
    RunAsCollateRule([](PdCoreData& r, PdConstrainedSetExParams& p) { ResetMainPaperProfile(r, p); });

    // The values of the profile that stands for none.
    const PdPaperProfileData unset = GetPaperProfileUnsetData();
    EXPECT_EQ(m_record.Member<DtMainPaperProfileSize>().Val(), unset.pageSize);
    EXPECT_EQ(m_record.Member<DtMainPaperProfileHeight>().Val(), unset.height);
    EXPECT_EQ(m_record.Member<DtMainPaperProfileWidth>().Val(), unset.width);
    EXPECT_EQ(m_record.Member<DtMainPaperProfileMediaPrepunched>().Val(), unset.media.prepunched);
    EXPECT_STREQ(m_record.Member<DtMainPaperProfileCustomMediaColorName>().Val(), unset.media.customColorName);
    EXPECT_EQ(m_record.Member<DtMainPaperProfileMediaColor>().Val(), unset.media.mediaColor);
    EXPECT_EQ(m_record.Member<DtMainPaperProfileMediaWeight>().Val(), unset.media.mediaWeight);
    EXPECT_EQ(m_record.Member<DtMainPaperProfileMediaType>().Val(), unset.media.mediaType);
    EXPECT_EQ(m_record.Member<DtMainPaperProfileFeedDir>().Val(), unset.feedDirection);
    EXPECT_EQ(m_record.Member<DtMainPaperProfileIndex>().Val(), unset.number);
    // The profile's own rule setter ran: the target size no longer names the profile.
    EXPECT_EQ(m_record.Member<DtTargetPaperSize>().Val(), PdTargetPaperSize_Auto);

    // Each of the ten went through its rule setter, in the order above.
    std::vector<std::string> order;
    MainProfileFeatures::ForEach([&](auto tag) {
        using Dt = typename decltype(tag)::Trait_t;
        const PdDataTraitReference reference(m_record.Member<Dt>());
        for (const PdDataTraitReference& entry : m_changed)
            if (entry == reference)
                order.push_back(Dt::GetFeatureName());
    });
    std::vector<std::string> changedOrder;
    for (const PdDataTraitReference& entry : m_changed)
        MainProfileFeatures::ForEach([&](auto tag) {
            using Dt = typename decltype(tag)::Trait_t;
            if (entry == PdDataTraitReference(m_record.Member<Dt>()))
                changedOrder.push_back(Dt::GetFeatureName());
        });
    EXPECT_EQ(changedOrder, order);
    EXPECT_EQ(changedOrder.size(), MainProfileFeatures::sc_count);
}
