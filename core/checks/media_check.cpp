/*
 * Runs a fixed table of media rules over a print job's record and repairs the conflicts between a
 * feature and the job's paper. CheckWholeJobMediaData hands the rows to RunRow, and a row whose
 * tests hold ends in RepairMedia or in a step of its own. Rows name features by enumerator, and
 * sc_featureOps turns that number into typed calls on the record. The record and params are shared
 * by all rows, so a later row sees what earlier ones changed and their order matters.
 * IsCurrentTrayMediaListed stands apart from this and only reads the record.
 */
#include "core/checks/media_check.h"

#include <type_traits>

#include "core/allowances/media_constraint.h"
#include "core/checks/media_check_rows.h"
#include "core/definitions/feature_families.h"
#include "core/engine/constrained_set_wrappers.h"
#include "core/engine/predicates.h"
#include "core/paper/paper_profile_helpers.h"
#include "core/paper/tray_media.h"
#include "core/procedures/perfect_binding_media_check.h"
#include "core/procedures/shared_procedures.h"
#include "core/procedures/tray_media_descriptors.h"
#include "core/procedures/trim_unit_profile_mode.h"

namespace {

// What the rows do with one feature; one entry per feature, in PdMediaCheckFeature_e order.
struct FeatureOps {
    // Row conditions are compared through this and not through read, so a text feature can be
    // tested as well, although read gives 0 for it.
    bool (*isEqual)(const PdCoreData& record, const PdInstallableOptions* options, int value);
    bool (*isTouchable)(const PdCoreData& record, const PdConstrainedSetExParams& params);
    // A text feature takes a choice index here, any other feature the number of its value.
    // SetFeature does not ask whether the feature may be touched, so callers ask isTouchable
    // first.
    void (*set)(PdCoreData& record, PdConstrainedSetExParams& params, int value);
    // The stored number; 0 for a text feature.
    long long (*read)(const PdCoreData& record);
};

template <class Dt>
bool IsEqualTo(const PdCoreData& record, const PdInstallableOptions* options, int value)
{
    return PdIsEqual<Dt>(record, options, value);
}

template <class Dt>
bool IsFeatureTouchable(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return params.IsTouchable<Dt>(record);
}

template <class Dt>
void SetFeature(PdCoreData& record, PdConstrainedSetExParams& params, int value)
{
    if constexpr (Dt::sc_storageKind == PdStorageKind_e::Text)
        // A text with choices is set to the choice's printer code.
        ConstrainedSetExWrapper(record, record.Member<Dt>(), static_cast<unsigned long>(value), params);
    else
        ConstrainedSetExWrapper(record, record.Member<Dt>(), static_cast<typename Dt::ConstMember_t>(value), params);
}

template <class Dt>
long long ReadFeature(const PdCoreData& record)
{
    if constexpr (Dt::sc_storageKind == PdStorageKind_e::Text) {
        static_cast<void>(record);
        return 0;
    } else {
        return static_cast<long long>(record.Member<Dt>().Val());
    }
}

// Expanded from the same list as PdMediaCheckFeature_e, so an enumerator's number is its index:
// Duplex is 0, FaceUp 1 and AutoDuplexAdjustment, the last, 22.
constexpr FeatureOps sc_featureOps[] = {
#define PD_MEDIA_CHECK_FEATURE_OPS(Name) \
    {&IsEqualTo<Dt##Name>, &IsFeatureTouchable<Dt##Name>, &SetFeature<Dt##Name>, &ReadFeature<Dt##Name>},
    PD_MEDIA_CHECK_FEATURES(PD_MEDIA_CHECK_FEATURE_OPS)
#undef PD_MEDIA_CHECK_FEATURE_OPS
};
static_assert(sizeof(sc_featureOps) / sizeof(sc_featureOps[0]) ==
                  static_cast<std::size_t>(PdMediaCheckFeature_e::Count),
              "one entry per feature the rows name");

// The feature must be a real one. NoFeature has the number of Count, 23, which is one past the
// last entry, and the index is not tested here.
const FeatureOps& OpsOf(PdMediaCheckFeature_e feature)
{
    return sc_featureOps[static_cast<std::size_t>(feature)];
}

bool Holds(const PdMediaCheckTest& test, const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    if (test.feature == PdMediaCheckFeature_e::NoFeature)
        return true;
    // The inequality turns the result round for a negated test: a feature that differs from the
    // value gives false, and false != true holds.
    return OpsOf(test.feature).isEqual(record, params.m_installableOptions, test.value) != test.negated;
}

bool IsAllowed(const PdMediaData& media, PdMediaDataConstraint_e constraint, const PdConstrainedSetExParams& params)
{
    return PdIsMediaDataAllowed(media, constraint, params.m_installableOptions);
}

bool IsJobMediaAllowed(const PdCoreData& record, PdMediaDataConstraint_e constraint,
                       const PdConstrainedSetExParams& params)
{
    return IsAllowed(PdGetCurrentMediaData(record, GetCurrentMediaDataMode_ProfileFirst), constraint, params);
}

// The job's media follows the constraint: the main paper profile makes way for the tray's own
// media, else the automatic tray is taken, else the feature gives way. The media is read afresh.
void RepairMedia(PdCoreData& record, PdConstrainedSetExParams& params, PdMediaDataConstraint_e constraint,
                 PdMediaCheckFeature_e repaired, int repairValue)
{
    if (IsJobMediaAllowed(record, constraint, params))
        return;
    // The tray's media is tested while the profile is still set, so the profile makes way only
    // when the media below it would pass.
    if (HasMainPaperProfile(record) && params.IsTouchable<DtMainPaperProfileIndex>(record) &&
        IsAllowed(PdGetCurrentMediaData(record, GetCurrentMediaDataMode_TrayOnly), constraint, params)) {
        // Whether the profile goes is that procedure's guard; either way the row ends here.
        ResetMainPaperProfile(record, params);
        return;
    }
    if (params.IsTouchable<DtInputSlot>(record) &&
        IsAllowed(PdGetMediaData(PdUniversalTray_Auto, record), constraint, params)) {
        ConstrainedSetExWrapper(record, record.Member<DtInputSlot>(),
                                static_cast<DtInputSlot::ConstMember_t>(PdInputSlot_Auto), params);
        return;
    }
    // Reached when neither paper change is open. If this feature may not be touched either, the
    // record stays as it is.
    const FeatureOps& ops = OpsOf(repaired);
    if (ops.isTouchable(record, params))
        ops.set(record, params, repairValue);
}

// The trimming modes in the order they are tried, with the constraint each brings.
struct TrimModeConstraint {
    PdTrimmingMode_e mode;
    PdMediaDataConstraint_e constraint;
};
// RowUsesConstraint in the rows header repeats these numbers as the range 3 to 6; change both
// together, because the compile-time checks there cannot see this table.
constexpr TrimModeConstraint sc_trimModeConstraints[] = {
    {PdTrimmingMode_SquareCut, static_cast<PdMediaDataConstraint_e>(3)},
    {PdTrimmingMode_CutInTwo, static_cast<PdMediaDataConstraint_e>(4)},
    {PdTrimmingMode_CardCutting, static_cast<PdMediaDataConstraint_e>(5)},
    {PdTrimmingMode_Advanced, static_cast<PdMediaDataConstraint_e>(6)},
};

// Only the device knows the profiles' modes: nothing without its data.
void CheckTrimUnitProfile(PdCoreData& record, PdConstrainedSetExParams& params, PdMediaCheckFeature_e profile)
{
    if (params.m_printerData == nullptr)
        return;
    const long long value = OpsOf(profile).read(record);
    // 0 and below mean no profile. The upper bound keeps the cast from wrapping: 65537 would
    // otherwise turn into profile 1.
    if (value <= 0 || value > 0xFFFF)
        return;
    const unsigned short index = static_cast<unsigned short>(value);
    for (const TrimModeConstraint& entry : sc_trimModeConstraints) {
        // The first mode the profile has decides, and the return ends the search, as RepairMedia
        // may just have set the profile to 0 and index would be out of date.
        if (PdHasTrimUnitProfileMode(params.m_printerData->m_trimmingProfiles, index, entry.mode)) {
            RepairMedia(record, params, entry.constraint, profile, 0);
            return;
        }
    }
}

// Every tray that can feed the perfect-binding cover, each on the record as the one before left
// it: a cover moved on to a later tray is checked there in the same pass.
void CheckPerfectBindTrays(PdCoreData& record, PdConstrainedSetExParams& params)
{
    for (const PdTrayMediaDescriptor& tray : sc_mediaTrays)
        CheckPerfectBindingMedia(record, params, tray.tray, tray.coverTray, tray.fallbackCoverTray);
}

// Colour validation moves to the first slot whose media suits it (not only Auto), else it is
// switched off.
void CheckColorValidation(PdCoreData& record, PdConstrainedSetExParams& params, const PdMediaCheckRow& row)
{
    if (!Holds(row.first, record, params) || IsJobMediaAllowed(record, row.constraint, params))
        return;
    const PdInputSlot_e slot = PdGetFirstAvailableInputSlotForColorValidation(record, params.m_installableOptions);
    // A slot past PdInputSlot_MBT counts as none found. That case, like a slot that may not be
    // touched, leaves switching the feature off. The main paper profile is not tried here, unlike
    // in RepairMedia.
    if (slot <= PdInputSlot_MBT && params.IsTouchable<DtInputSlot>(record)) {
        ConstrainedSetExWrapper(record, record.Member<DtInputSlot>(), static_cast<DtInputSlot::ConstMember_t>(slot),
                                params);
        return;
    }
    const FeatureOps& ops = OpsOf(row.repaired);
    if (ops.isTouchable(record, params))
        ops.set(record, params, row.repairValue);
}

// Repair and ColorValidation are the steps that read the row's tests. TrimUnitProfile takes the
// profile from row.repaired, and PerfectBindTrays uses no other field, so NoFeature in its row
// never reaches OpsOf.
void RunRow(PdCoreData& record, PdConstrainedSetExParams& params, const PdMediaCheckRow& row)
{
    switch (row.step) {
    case PdMediaCheckStep_e::Repair:
        if (Holds(row.first, record, params) && Holds(row.second, record, params))
            RepairMedia(record, params, row.constraint, row.repaired, row.repairValue);
        break;
    case PdMediaCheckStep_e::TrimUnitProfile: CheckTrimUnitProfile(record, params, row.repaired); break;
    case PdMediaCheckStep_e::PerfectBindTrays: CheckPerfectBindTrays(record, params); break;
    case PdMediaCheckStep_e::ColorValidation: CheckColorValidation(record, params, row); break;
    }
}

template <class Tray>
bool IsTrayMediaListed(const std::list<PdDataTraitReference>& traits, const PdCoreData& record)
{
    return PdIsTraitInTraits(traits, record.Member<typename Tray::MediaType>()) ||
           PdIsTraitInTraits(traits, record.Member<typename Tray::MediaWeight>()) ||
           PdIsTraitInTraits(traits, record.Member<typename Tray::MediaColor>()) ||
           PdIsTraitInTraits(traits, record.Member<typename Tray::MediaPrepunched>());
}

}  // namespace

void CheckWholeJobMediaData(PdCoreData& record, PdConstrainedSetExParams& params)
{
    for (const PdMediaCheckRow& row : sc_mediaCheckRows)
        RunRow(record, params, row);
}

bool IsCurrentTrayMediaListed(const std::list<PdDataTraitReference>& traits, const PdCoreData& record)
{
    const long long slot = static_cast<long long>(record.Member<DtInputSlot>().Val());
    bool listed = false;
    PdForEachMember(PdInputSlotTrays_t{}, [&](auto tray) {
        using Tray = decltype(tray);
        // The tray object is used for its type alone. The input slot is compared with each tray in
        // turn, and a slot no tray has leaves listed false.
        if (slot == static_cast<long long>(Tray::sc_inputSlot))
            listed = IsTrayMediaListed<Tray>(traits, record);
    });
    return listed;
}
