#include "app_model/ui_state/ui_state.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app_model/ui_state/tests/ui_state_test_support.h"
#include "core/allowances/media_constraint.h"
#include "core/definitions/tray_table.h"
#include "core/defaults/core_defaults.h"

namespace {

using Entries_t = PdUiStateBase::Entries_t;

// A state filled by the media rules alone.
class MediaState final : public PdUiStateBase {
public:
    void UpdateTargetUiStates(const PdCoreData& record, const PdInstallableOptions& options,
                              const PdCustomerSpecificUiConstraintData* data) override
    {
        PdUiState::AutoMediaDataConstraints(record, options, disabled, enabled, data);
    }
};

MediaState Media(const PdCoreData& record, const PdInstallableOptions& options,
                 const PdCustomerSpecificUiConstraintData* data)
{
    MediaState state;
    state.UpdateTargetUiStates(record, options, data);
    return state;
}

// Gives the automatic tray the media of the first combination constraint `id` excludes; fields the
// entry leaves open keep the record's values.
void SetAutoTrayMediaExcludedBy(PdCoreData& record, PdMediaDataConstraint_e id, const PdInstallableOptions& options)
{
    const MediaDataConstraint* entry = GetMediaDataConstraintsList(id, &options);
    ASSERT_NE(entry, nullptr);
    ASSERT_FALSE(entry->IsFullyInvalid());
    if (entry->mediaType != MediaDataConstraint::sc_anyType)
        record.Member<DtMediaTypeAuto>().SetVal(static_cast<unsigned char>(entry->mediaType));
    if (entry->mediaWeight != MediaDataConstraint::sc_anyWeight)
        record.Member<DtMediaWeightAuto>().SetVal(static_cast<unsigned char>(entry->mediaWeight));
    if (entry->mediaColor != MediaDataConstraint::sc_anyColor)
        record.Member<DtMediaColorAuto>().SetVal(static_cast<unsigned char>(entry->mediaColor));
    if (entry->mediaPrepunched != MediaDataConstraint::sc_anyPrepunched)
        record.Member<DtMediaPrepunchedAuto>().SetVal(static_cast<unsigned char>(entry->mediaPrepunched));
}

std::vector<unsigned long> EnabledValues(const PdUiStateBase& state, const PdDataTrait& feature, unsigned long count)
{
    std::vector<unsigned long> values;
    for (unsigned long value = 0; value < count; ++value)
        if (state.IsEnabled(feature, value))
            values.push_back(value);
    return values;
}

TEST(MediaUiRules, WithoutCustomerDataTheListsStayAsTheyWere)
{
    const PdCoreData& record = PdGetCoreDefaults();
    const PdInstallableOptions options;
    PdUiStateBase::Entries_t enabled, disabled;
    PdUiStateBase::DecideOne(record.Member<DtStaple>(), true, 2, enabled, disabled);
    PdUiState::AutoMediaDataConstraints(record, options, disabled, enabled, nullptr);
    EXPECT_TRUE(enabled.empty());
    ASSERT_EQ(disabled.size(), 1u);
    EXPECT_EQ(disabled.front().values, PdConstrainedEnums::Values_t{2});
}

TEST(MediaUiRules, StaplesTheMediaExcludesAreDisabledButTheRecordsOwn)
{
    struct Case {
        PdStaple_e current;
        std::vector<unsigned long> enabled;
    };
    const Case cases[] = {
        {PdStaple_1StapleLeft, {PdStaple_None, PdStaple_1StapleLeft}},
        {PdStaple_None, {PdStaple_None}},
    };
    const PdInstallableOptions options;
    const UiStateDataFor data(PdConstraintsMode_Normal);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        PdCoreData record = PdGetCoreDefaults();
        // With the automatic slot and no paper profile, all three views are the automatic tray's.
        record.Member<DtInputSlot>().Set(PdInputSlot_Auto);
        SetAutoTrayMediaExcludedBy(record, static_cast<PdMediaDataConstraint_e>(26), options);
        record.Member<DtStaple>().Set(c.current);
        const MediaState state = Media(record, options, data.Get());
        EXPECT_EQ(EnabledValues(state, record.Member<DtStaple>(), PdStaple_2StaplesNarrow + 1), c.enabled);
        EXPECT_TRUE(state.IsEnabled(record.Member<DtStaple>()));
    }
}

TEST(MediaUiRules, DefaultMediaDisablesNothing)
{
    const PdCoreData& record = PdGetCoreDefaults();
    PdInstallableOptions options;
    options.Member<DtPaperSources>().Set(PdPaperSources_ZV_217_217_217_ZV_211);
    const UiStateDataFor data(PdConstraintsMode_Normal);
    ASSERT_NE(PdGetFirstAvailableInputSlotForColorValidation(record, &options), sc_noInputSlot);
    const MediaState state = Media(record, options, data.Get());
    EXPECT_TRUE(state.GetDisabled().empty());
    EXPECT_FALSE(state.GetEnabled().empty());
}

TEST(MediaUiRules, TheAutomaticTraysMediaAloneLetsTheHeaderPagesThrough)
{
    PdCoreData record = PdGetCoreDefaults();
    const PdInstallableOptions options;
    const UiStateDataFor data(PdConstraintsMode_Normal);
    // The selected slot's tray carries media the header page cannot take, the automatic tray none.
    SetAutoTrayMediaExcludedBy(record, static_cast<PdMediaDataConstraint_e>(10), options);
    record.Member<DtInputSlot>().Set(PdInputSlot_Tray1);
    record.Member<DtMediaTypeTray1>().SetVal(record.Member<DtMediaTypeAuto>().Val());
    record.Member<DtMediaWeightTray1>().SetVal(record.Member<DtMediaWeightAuto>().Val());
    record.Member<DtMediaColorTray1>().SetVal(record.Member<DtMediaColorAuto>().Val());
    record.Member<DtMediaPrepunchedTray1>().SetVal(record.Member<DtMediaPrepunchedAuto>().Val());
    const PdCoreData excluded = record;
    const MediaState excludedState = Media(excluded, options, data.Get());
    EXPECT_EQ(EnabledValues(excludedState, excluded.Member<DtHeaderPage>(), PdHeaderPage_MBT + 1),
              std::vector<unsigned long>{PdHeaderPage_None});

    const PdCoreData defaults = PdGetCoreDefaults();
    record.Member<DtMediaTypeAuto>().SetVal(defaults.Member<DtMediaTypeAuto>().Val());
    record.Member<DtMediaWeightAuto>().SetVal(defaults.Member<DtMediaWeightAuto>().Val());
    record.Member<DtMediaColorAuto>().SetVal(defaults.Member<DtMediaColorAuto>().Val());
    record.Member<DtMediaPrepunchedAuto>().SetVal(defaults.Member<DtMediaPrepunchedAuto>().Val());
    const MediaState state = Media(record, options, data.Get());
    EXPECT_EQ(EnabledValues(state, record.Member<DtHeaderPage>(), PdHeaderPage_MBT + 1).size(), PdHeaderPage_MBT + 1u);
}

TEST(MediaUiRules, NoSlotForColourValidationDisablesTheTargetSettings)
{
    // Without paper sources only the automatic slot is left.
    PdCoreData record = PdGetCoreDefaults();
    const PdInstallableOptions noSources;
    const UiStateDataFor data(PdConstraintsMode_Normal);
    ASSERT_EQ(PdGetFirstAvailableInputSlotForColorValidation(record, &noSources), PdInputSlot_Auto);
    EXPECT_TRUE(Media(record, noSources, data.Get()).IsEnabled(record.Member<DtTargetSettings>()));

    SetAutoTrayMediaExcludedBy(record, PdMediaDataConstraint_ColorValidation, noSources);
    ASSERT_EQ(PdGetFirstAvailableInputSlotForColorValidation(record, &noSources), sc_noInputSlot);
    EXPECT_FALSE(Media(record, noSources, data.Get()).IsEnabled(record.Member<DtTargetSettings>()));
}

TEST(MediaUiRules, TheSelectedTrimmingProfilesModeAllowsEveryListedProfile)
{
    const PdInstallableOptions options;
    UiStateDataFor data(PdConstraintsMode_Normal);
    data.TrimmingProfiles() = {{3, "", PdTrimmingMode_SquareCut}, {5, "", PdTrimmingMode_CutInTwo}};
    FeatureNames names;
    PdCoreData record = PdGetCoreDefaults();
    names.Add(record.Member<DtTrimUnitProfileId>(), "T");
    names.Add(record.Member<DtTrimUnitCoverProfileId>(), "C");
    record.Member<DtTrimUnitProfileId>().SetVal(5);
    MediaState state = Media(record, options, data.Get());
    std::string allowed;
    for (const PdConstrainedEnums& entry : state.GetEnabled())
        if (names.NameOf(entry.trait) != "?")
            allowed += names.Describe(Entries_t{entry});
    EXPECT_EQ(allowed, "T[3,5]");
    for (const PdConstrainedEnums& entry : state.GetDisabled())
        EXPECT_EQ(names.NameOf(entry.trait), "?");

    // A profile of a mode the step does not ask about, or none, decides nothing.
    data.TrimmingProfiles() = {{3, "", PdTrimmingMode_Bypass}};
    record.Member<DtTrimUnitProfileId>().SetVal(3);
    record.Member<DtTrimUnitCoverProfileId>().SetVal(0);
    state = Media(record, options, data.Get());
    for (const PdConstrainedEnums& entry : state.GetEnabled())
        EXPECT_EQ(names.NameOf(entry.trait), "?");
}

}  // namespace
