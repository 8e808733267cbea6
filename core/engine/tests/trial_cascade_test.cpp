#include "core/engine/trial_cascade.h"

#include <cstring>
#include <list>

#include "core/defaults/core_defaults.h"
#include "core/engine/constrained_set.h"

#include <gtest/gtest.h>

namespace {

using TraitList = std::list<PdDataTraitReference>;

class TrialCascadeTest : public ::testing::Test {
protected:
    PdCoreData m_record{PdGetCoreDefaults()};
    PdCoreData m_copy{PdGetCoreDefaults()};
    TraitList m_changed;
};

}  // namespace

TEST_F(TrialCascadeTest, TouchedListIsRepointedToTheCopyInRecordOrderOnceEach)
{
    PdConstrainedSetExParams running(m_changed, nullptr, m_record);
    running.m_touched = {m_record.Member<DtStaple>(), m_record.Member<DtPageSize>(), m_record.Member<DtStaple>()};
    TraitList trialChanged;
    const PdConstrainedSetExParams trial = running.ChangeRelativeCoreData(m_copy, trialChanged);
    EXPECT_EQ(trial.m_touched, (TraitList{m_copy.Member<DtPageSize>(), m_copy.Member<DtStaple>()}));
    EXPECT_FALSE(trial.IsTouchable<DtStaple>(m_copy));
    EXPECT_TRUE(trial.IsTouchable<DtPunch>(m_copy));
}

TEST_F(TrialCascadeTest, ReferencesNamingNoFeatureOfTheRecordAreDropped)
{
    PdInstallableOptions options;
    PdCoreData other(PdGetCoreDefaults());
    const TraitList source = {options.Member<DtStapler>(), g_invalidCoreDataTrait, gc_invalidDataTrait,
                              other.Member<DtFold>(), m_record.Member<DtFold>()};
    TraitList target;
    TranscodeCoreDataTraits(m_record, source, m_copy, target);
    EXPECT_EQ(target, TraitList{m_copy.Member<DtFold>()});

    TraitList empty;
    TranscodeCoreDataTraits(m_record, TraitList{}, m_copy, empty);
    EXPECT_TRUE(empty.empty());
}

TEST_F(TrialCascadeTest, TrialKeepsTheRunningSnapshotOptionsAndDeviceData)
{
    const PdInstallableOptions options;
    PdConstrainedSetExParams running(m_changed, &options, m_record);
    const unsigned char snapshotStaple = m_record.Member<DtStaple>().Val();
    m_record.Member<DtStaple>().SetVal(static_cast<unsigned char>(snapshotStaple + 1));
    m_copy = m_record;

    TraitList trialChanged;
    PdConstrainedSetExParams trial = running.ChangeRelativeCoreData(m_copy, trialChanged);
    EXPECT_EQ(trial.m_coreData, &m_copy);
    EXPECT_EQ(trial.m_changed, &trialChanged);
    EXPECT_EQ(trial.m_installableOptions, &options);
    EXPECT_EQ(trial.m_printerData, running.m_printerData);
    ASSERT_NE(trial.m_snapshot, nullptr);
    EXPECT_NE(trial.m_snapshot.get(), running.m_snapshot.get());
    // Measured against the record as the running cascade began, not against the copy.
    EXPECT_EQ(trial.m_snapshot->Member<DtStaple>().Val(), snapshotStaple);
    PdConstrainedSetWrapper<DtStaple>(m_copy, snapshotStaple, trial);
    EXPECT_TRUE(trialChanged.empty());
}

TEST_F(TrialCascadeTest, TrialLeavesTheRunningCascadeAlone)
{
    PdConstrainedSetExParams running(m_changed, nullptr, m_record);
    running.m_touched = {m_record.Member<DtPageSize>()};
    m_changed = {m_record.Member<DtOrientation>()};
    const PdCoreData before = m_record;
    const TraitList touchedBefore = running.m_touched;
    const TraitList changedBefore = m_changed;
    {
        m_copy = m_record;
        TraitList trialChanged;
        PdConstrainedSetExParams trial = running.ChangeRelativeCoreData(m_copy, trialChanged);
        PdConstrainedSetWrapper<DtFold>(m_copy, 3, trial);
        PdConstrainedSetWrapper<DtPageSizeName>(m_copy, "Trial", trial);
        // The trial's own changes (the fold's rules may add more) go to the trial's list alone.
        EXPECT_TRUE(PdIsTraitInTraits(trialChanged, m_copy.Member<DtFold>()));
        EXPECT_TRUE(PdIsTraitInTraits(trialChanged, m_copy.Member<DtPageSizeName>()));
    }
    EXPECT_EQ(0, std::memcmp(before.GetImage(), m_record.GetImage(), sizeof(PdCoreData)));
    EXPECT_EQ(running.m_touched, touchedBefore);
    EXPECT_EQ(m_changed, changedBefore);
}

TEST_F(TrialCascadeTest, AFeatureWhoseSetterIsRunningStaysUntouchableInTheTrial)
{
    TraitList changed;
    PdConstrainedSetExParams running(changed, nullptr, m_record);
    bool touchableInTrial = true;
    PdRunSetterFrame<DtBinding>(m_record, 1, running, [&](PdCoreData& record, PdConstrainedSetExParams& p) {
        PdCoreData copy = record;
        TraitList trialChanged;
        const PdConstrainedSetExParams trial = p.ChangeRelativeCoreData(copy, trialChanged);
        touchableInTrial = trial.IsTouchable<DtBinding>(copy);
    });
    EXPECT_FALSE(touchableInTrial);
}

TEST_F(TrialCascadeTest, EmptyStateOverAChangedListHasNothingElse)
{
    TraitList changed;
    const PdConstrainedSetExParams state(changed);
    EXPECT_EQ(state.m_coreData, nullptr);
    EXPECT_EQ(state.m_snapshot, nullptr);
    EXPECT_EQ(state.m_installableOptions, nullptr);
    EXPECT_EQ(state.m_printerData, nullptr);
    EXPECT_TRUE(state.m_touched.empty());
    EXPECT_EQ(state.m_changed, &changed);
}
