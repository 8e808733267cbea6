#include "core/allowances/finishing_allowances.h"
#include "core/defaults/core_defaults.h"
#include "core/engine/value_set_catalogue.h"
#include "core/options/record_adjustment_steps.h"
#include "core/paper/paper_profile_helpers.h"

#include <cstddef>
#include <cstring>
#include <tuple>
#include <type_traits>
#include <utility>

namespace {

template <class Dt>
bool DiffersFromDefault(const PdCoreData& record)
{
    return record.Member<Dt>() != PdGetCoreDefaults().Member<Dt>();
}

// With the installed options: a default they forbid is dropped and the feature keeps its value.
template <class Dt>
void ResetToDefault(const PdInstallableOptions& options, PdCoreData& record, std::list<PdDataTraitReference>* changed)
{
    PdConstrainedSet<Dt>(record, PdGetCoreDefaults().Member<Dt>().Val(), changed, &options,
                         PdConstrainedSetFlags_Verification, nullptr);
}

template <class MV, class... V, std::size_t... Filler>
MV MakeValueSet(std::index_sequence<Filler...>, V... values)
{
    return MV(values..., (static_cast<void>(Filler), nullptr)...);
}

template <class Dt, class V>
PdSlotValue_t<Dt> SlotValue(V value)
{
    return static_cast<PdSlotValue_t<Dt>>(value);
}

// The ten features of one paper-profile group that a reset sets, in the order it sets them:
// size first, so that its setter has run when the index's setter sees the group.
#define PD_PAPER_PROFILE_GROUP(Name, Prefix)                                                                   \
    struct Name {                                                                                              \
        using Index = Dt##Prefix##Index;                                                                       \
        template <class... Selector>                                                                           \
        using Reset_t = PdMultiValsOf<Selector..., Dt##Prefix##Size, Dt##Prefix##Height, Dt##Prefix##Width,   \
                                      Dt##Prefix##MediaPrepunched, Dt##Prefix##CustomMediaColorName,           \
                                      Dt##Prefix##MediaColor, Dt##Prefix##MediaWeight, Dt##Prefix##MediaType,  \
                                      Dt##Prefix##FeedDir, Dt##Prefix##Index>;                                 \
        template <class Set, class... S>                                                                       \
        static Set UnsetValues(const PdPaperProfileData& unset, S... selector)                                 \
        {                                                                                                      \
            return MakeValueSet<Set>(                                                                          \
                std::make_index_sequence<Set::sc_slotCount - Set::sc_featureCount>{}, selector...,             \
                SlotValue<Dt##Prefix##Size>(unset.pageSize), SlotValue<Dt##Prefix##Height>(unset.height),      \
                SlotValue<Dt##Prefix##Width>(unset.width),                                                     \
                SlotValue<Dt##Prefix##MediaPrepunched>(unset.media.prepunched),                                \
                SlotValue<Dt##Prefix##CustomMediaColorName>(unset.media.customColorName),                      \
                SlotValue<Dt##Prefix##MediaColor>(unset.media.mediaColor),                                     \
                SlotValue<Dt##Prefix##MediaWeight>(unset.media.mediaWeight),                                   \
                SlotValue<Dt##Prefix##MediaType>(unset.media.mediaType),                                       \
                SlotValue<Dt##Prefix##FeedDir>(unset.feedDirection), SlotValue<Dt##Prefix##Index>(unset.number)); \
        }                                                                                                      \
    };
PD_PAPER_PROFILE_GROUP(MainProfile, MainPaperProfile)
PD_PAPER_PROFILE_GROUP(PerfectBindProfile, PerfectBindPaperProfile)
PD_PAPER_PROFILE_GROUP(PIFrontCoverProfile, PIFrontCoverPaperProfile)
PD_PAPER_PROFILE_GROUP(FrontCoverProfile, FrontCoverPaperProfile)
PD_PAPER_PROFILE_GROUP(BackCoverProfile, BackCoverPaperProfile)
PD_PAPER_PROFILE_GROUP(PIBackCoverProfile, PIBackCoverPaperProfile)
#undef PD_PAPER_PROFILE_GROUP

// The same groups the rest of the program resets, slot for slot.
static_assert(std::is_same<MainProfile::Reset_t<DtTargetPaperSize>, PdMainPaperProfileResetMultiVals_t>::value, "");
static_assert(std::is_same<PerfectBindProfile::Reset_t<DtPerfectBindPaperSize>,
                           PdPerfectBindPaperProfileResetMultiVals_t>::value,
              "");
static_assert(std::is_same<PIFrontCoverProfile::Reset_t<>, PdPIFrontCoverPaperProfileResetMultiVals_t>::value, "");
static_assert(std::is_same<FrontCoverProfile::Reset_t<>, PdFrontCoverPaperProfileResetMultiVals_t>::value, "");
static_assert(std::is_same<BackCoverProfile::Reset_t<>, PdBackCoverPaperProfileResetMultiVals_t>::value, "");
static_assert(std::is_same<PIBackCoverProfile::Reset_t<>, PdPIBackCoverPaperProfileResetMultiVals_t>::value, "");

// A selected profile the device no longer offers, or hides, or that cannot be used here.
template <class Group>
bool IsProfileUnusable(const PdCoreData& record, const PdPaperProfiles_t& profiles, bool disabled)
{
    using Index = typename Group::Index;
    if (!DiffersFromDefault<Index>(record))
        return false;
    const PdPaperProfileData* profile = profiles.find(record.Member<Index>().Val());
    return profile == nullptr || profile->hidden || disabled;
}

// One request for the whole group, so no setter sees half a profile; a selector comes first.
template <class Group, class... Selector>
void ResetProfileGroup(const PdInstallableOptions& options, PdCoreData& record,
                       std::list<PdDataTraitReference>* changed, PdSlotValue_t<Selector>... selector)
{
    using Set = typename Group::template Reset_t<Selector...>;
    const PdPaperProfileData unset = GetPaperProfileUnsetData();  // the value set points into it
    const Set values = Group::template UnsetValues<Set>(unset, selector...);
    PdConstrainedSet<Set>(record, values, changed, &options, PdConstrainedSetFlags_Verification, nullptr);
}

template <class Group>
void AdjustCoverProfile(const PdInstallableOptions& options, PdCoreData& record,
                        std::list<PdDataTraitReference>* changed, const PdPaperProfiles_t& profiles, bool anyVisible)
{
    if (IsProfileUnusable<Group>(record, profiles, !anyVisible))
        ResetProfileGroup<Group>(options, record, changed);
}

void AdjustPaperProfiles(const PdInstallableOptions& options, PdCoreData& record,
                         std::list<PdDataTraitReference>* changed, const PdPaperProfiles_t& profiles)
{
    const bool anyVisible = PdHasAtLeastOneVisiblePaperProfile(profiles);

    const bool mainDisabled = !anyVisible || PdIsPaperProfileDisabled(record);
    if (record.Member<DtTargetPaperSize>() == PdTargetPaperSize_PaperProfile &&
        IsProfileUnusable<MainProfile>(record, profiles, mainDisabled))
        ResetProfileGroup<MainProfile, DtTargetPaperSize>(options, record, changed,
                                                          SlotValue<DtTargetPaperSize>(PdTargetPaperSize_Auto));

    // Judged like the main profile: one hidden profile elsewhere in the list is no reason to drop
    // a visible one the user chose.
    const bool perfectBindDisabled = !anyVisible || PdIsPerfectBindPaperProfileDisabled(record);
    if (record.Member<DtPerfectBindPaperSize>() == PdPerfectBindPaperSize_PaperProfile &&
        IsProfileUnusable<PerfectBindProfile>(record, profiles, perfectBindDisabled))
        ResetProfileGroup<PerfectBindProfile, DtPerfectBindPaperSize>(
            options, record, changed, SlotValue<DtPerfectBindPaperSize>(PdPerfectBindPaperSize_CustomSize));

    AdjustCoverProfile<PIFrontCoverProfile>(options, record, changed, profiles, anyVisible);
    AdjustCoverProfile<FrontCoverProfile>(options, record, changed, profiles, anyVisible);
    AdjustCoverProfile<BackCoverProfile>(options, record, changed, profiles, anyVisible);
    AdjustCoverProfile<PIBackCoverProfile>(options, record, changed, profiles, anyVisible);
}

void AdjustTrimmingProfiles(const PdInstallableOptions& options, PdCoreData& record,
                            std::list<PdDataTraitReference>* changed, const std::list<PdTrimmingProfile>& profiles)
{
    if (DiffersFromDefault<DtTrimUnitProfileId>(record) &&
        PdFindTrimmingProfile(profiles, record.Member<DtTrimUnitProfileId>().Val()) == nullptr)
        ResetToDefault<DtTrimUnitProfileId>(options, record, changed);

    if (DiffersFromDefault<DtTrimUnitCoverProfileId>(record)) {
        const PdTrimmingProfile* cover =
            PdFindTrimmingProfile(profiles, record.Member<DtTrimUnitCoverProfileId>().Val());
        if (cover == nullptr || !PdIsTrimUnitForCoverAllowed(static_cast<PdTrimmingMode_e>(cover->mode)))
            ResetToDefault<DtTrimUnitCoverProfileId>(options, record, changed);
    }
}

// A text member as a terminated text, or null when it fills its member without a terminator.
template <class Dt>
const char* TerminatedText(const Dt& member)
{
    return std::memchr(member.Val(), '\0', Dt::sc_count) != nullptr ? member.Val() : nullptr;
}

// The code of one of the feature's choices ("BYPAPER", "DEVICE", the empty text of "NoSet" ...).
template <class Dt>
bool HoldsChoiceCode(const Dt& member)
{
    const PdEnumFeature& definition = Dt::GetFeatureData();
    for (std::uint32_t choice = 0; choice < definition.optionCount && choice < PdEnumFeature::sc_maxOptions; ++choice) {
        const char* code = definition.options[choice].languages.GetFirstAvailablePdlCode();
        if (code != nullptr && member == code)
            return true;
    }
    return false;
}

template <class Dt, PdColorProfileData::ProfileType_e Kind>
struct ColourFeature {
    using Trait_t = Dt;
    static constexpr PdColorProfileData::ProfileType_e sc_kind = Kind;
};

// In the order they are checked, each with the kind of device profile it may name.
using ColourFeatures_t = std::tuple<
    ColourFeature<DtRGBDeviceLinkProfileGraphics, PdColorProfileData::ProfileType_RgbDeviceLink>,
    ColourFeature<DtRGBDeviceLinkProfileImage, PdColorProfileData::ProfileType_RgbDeviceLink>,
    ColourFeature<DtRGBDeviceLinkProfileText, PdColorProfileData::ProfileType_RgbDeviceLink>,
    ColourFeature<DtCMYKDeviceLinkProfileGraphics, PdColorProfileData::ProfileType_CmykDeviceLink>,
    ColourFeature<DtCMYKDeviceLinkProfileImage, PdColorProfileData::ProfileType_CmykDeviceLink>,
    ColourFeature<DtCMYKDeviceLinkProfileText, PdColorProfileData::ProfileType_CmykDeviceLink>,
    ColourFeature<DtDestinationProfile, PdColorProfileData::ProfileType_Printer>,
    ColourFeature<DtRGBSourceProfile, PdColorProfileData::ProfileType_RgbSource>,
    ColourFeature<DtCMYKSimulationProfile, PdColorProfileData::ProfileType_CmykTarget>,
    ColourFeature<DtToneCurveImage, PdColorProfileData::ProfileType_ToneCurve>,
    ColourFeature<DtToneCurveTextGraphics, PdColorProfileData::ProfileType_ToneCurve>,
    ColourFeature<DtAlternativeColorTable, PdColorProfileData::ProfileType_AlternativeColorTable>,
    ColourFeature<DtSpotColorTable, PdColorProfileData::ProfileType_SpotColorTable>>;
static_assert(std::tuple_size<ColourFeatures_t>::value == 13, "thirteen colour texts name device profiles");

template <class Feature>
void AdjustColourFeature(const PdInstallableOptions& options, PdCoreData& record,
                         std::list<PdDataTraitReference>* changed, const PdColorProfiles_t& profiles)
{
    using Dt = typename Feature::Trait_t;
    const Dt& member = record.Member<Dt>();
    if (HoldsChoiceCode(member) || !DiffersFromDefault<Dt>(record))
        return;
    const PdColorProfileData* profile = profiles.find(TerminatedText(member));
    if (profile == nullptr || profile->type != Feature::sc_kind)
        ResetToDefault<Dt>(options, record, changed);
}

void AdjustColourProfiles(const PdInstallableOptions& options, PdCoreData& record,
                          std::list<PdDataTraitReference>* changed, const PdColorProfiles_t& profiles)
{
    std::apply([&](auto... feature) {
        (AdjustColourFeature<decltype(feature)>(options, record, changed, profiles), ...);
    }, ColourFeatures_t{});
}

bool IsTargetSettingsOffered(const char* name, const std::list<PdTargetSettings>& entries)
{
    if (name == nullptr)
        return false;
    for (const PdTargetSettings& entry : entries)
        if (std::memchr(entry.name, '\0', sizeof entry.name) != nullptr && std::strcmp(entry.name, name) == 0)
            return true;
    return false;
}

void AdjustTargetSettings(const PdInstallableOptions& options, PdCoreData& record,
                          std::list<PdDataTraitReference>* changed, const std::list<PdTargetSettings>& entries)
{
    if (DiffersFromDefault<DtTargetSettings>(record) &&
        !IsTargetSettingsOffered(TerminatedText(record.Member<DtTargetSettings>()), entries))
        ResetToDefault<DtTargetSettings>(options, record, changed);
}

}  // namespace

void PdAdjustToDeviceData(const PdInstallableOptions& options, PdCoreData& record,
                          std::list<PdDataTraitReference>* changed, const VexaPrinterData& deviceData)
{
    AdjustPaperProfiles(options, record, changed, deviceData.m_paperProfiles);
    AdjustTrimmingProfiles(options, record, changed, deviceData.m_trimmingProfiles);
    AdjustColourProfiles(options, record, changed, deviceData.m_colorProfiles);
    AdjustTargetSettings(options, record, changed, deviceData.m_targetSettings);
}
