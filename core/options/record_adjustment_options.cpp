#include "core/allowances/option_availability.h"
#include "core/defaults/core_defaults.h"
#include "core/definitions/feature_families.h"
#include "core/options/record_adjustment_steps.h"
#include "core/record/feature_list.h"

#include <cstddef>

namespace {

template <class Dt>
constexpr bool sc_hasAvailabilityRow = PdHasAvailabilityRow(PdCoreDataMemberOf<Dt>::offset);

static_assert(PdCoreDataFeatures_t::sc_count == 513, "the record's features");
static_assert(PdCountFeaturesIf([](auto tag) { return sc_hasAvailabilityRow<typename decltype(tag)::Trait_t>; }) ==
                  513 - 435,
              "435 features are available with any options, so only 78 can be set back");

// A feature the options forbid goes back to the value its availability row offers in its place, else to its
// default; when even that is forbidden there is nothing better, and the default it is.
template <class Dt>
void AdjustFeatureToOptions(const PdInstallableOptions& options, PdCoreData& record,
                            std::list<PdDataTraitReference>* changed)
{
    const Dt& recordDefault = PdGetCoreDefaults().Member<Dt>();
    Dt fallback(recordDefault);
    if (!IsConstrainedToInstallableOptions<Dt>(record.Member<Dt>().Val(), options, &fallback))
        return;
    if (IsConstrainedToInstallableOptions<Dt>(fallback.Val(), options))
        SetDefault(record, recordDefault, changed);
    else
        SetDefault(record, fallback, changed);
}

void AdjustFeaturesToOptions(const PdInstallableOptions& options, PdCoreData& record,
                             std::list<PdDataTraitReference>* changed)
{
    PdCoreDataFeatures_t::ForEach([&](auto tag) {
        using Dt = typename decltype(tag)::Trait_t;
        if constexpr (sc_hasAvailabilityRow<Dt>)
            AdjustFeatureToOptions<Dt>(options, record, changed);
    });
}

// A tray that is not there gets the value one past the choices, which tells every reader that
// nothing is set; a tray that is there again gets a real choice back.
template <class Dt>
void AdjustTrayMediaFeature(bool unusable, PdCoreData& record, std::list<PdDataTraitReference>* changed)
{
    using Value = typename Dt::CoreData_t;
    const Value count = static_cast<Value>(Dt::GetFeatureData().optionCount);
    const Value current = record.Member<Dt>().Val();
    const Value target = unusable ? count : (current < count ? current : Value{0});
    if (target != current)
        PdConstrainedSet<Dt>(record, target, changed, nullptr, PdConstrainedSetFlags_Verification, nullptr);
}

// A tray's four media features, in the order they are set, follow the input slot that names it;
// the post inserter's trays, which no input slot names, are left alone.
template <class Tray>
void AdjustTrayMedia(const PdInstallableOptions& options, PdCoreData& record,
                     std::list<PdDataTraitReference>* changed)
{
    if constexpr (Tray::sc_inputSlot != sc_noInputSlot) {
        const bool unusable = IsConstrainedToInstallableOptions<DtInputSlot>(
            static_cast<DtInputSlot::CoreData_t>(Tray::sc_inputSlot), options);
        AdjustTrayMediaFeature<typename Tray::MediaType>(unusable, record, changed);
        AdjustTrayMediaFeature<typename Tray::MediaWeight>(unusable, record, changed);
        AdjustTrayMediaFeature<typename Tray::MediaColor>(unusable, record, changed);
        AdjustTrayMediaFeature<typename Tray::MediaPrepunched>(unusable, record, changed);
    } else {
        static_cast<void>(options);
        static_cast<void>(record);
        static_cast<void>(changed);
    }
}

template <class Dt, class E>
bool IsAllowed(E value, const PdInstallableOptions& options)
{
    return !IsConstrainedToInstallableOptions<Dt>(static_cast<typename Dt::CoreData_t>(value), options);
}

template <class Dt, class E>
void SetForcedValue(E value, const PdInstallableOptions& options, PdCoreData& record,
                    std::list<PdDataTraitReference>* changed)
{
    PdConstrainedSet<Dt>(record, static_cast<typename Dt::CoreData_t>(value), changed, &options,
                         PdConstrainedSetFlags_Verification, nullptr);
}

// A printer that takes secure jobs only, and a binder whose covers can come from nowhere but its
// own tray, leave the user no choice.
void SetValuesTheOptionsForce(const PdInstallableOptions& options, PdCoreData& record,
                              std::list<PdDataTraitReference>* changed)
{
    if (options.Member<DtSecurePrintMandatory>() != PdSecurePrintMandatory_None &&
        record.Member<DtOutputMethod>() != PdOutputMethod_Secure &&
        IsAllowed<DtOutputMethod>(PdOutputMethod_Secure, options))
        SetForcedValue<DtOutputMethod>(PdOutputMethod_Secure, options, record, changed);

    const DtPerfectBindTray& tray = record.Member<DtPerfectBindTray>();
    const bool postInserterTray = tray == PdPerfectBindTray_PITray1 || tray == PdPerfectBindTray_PITray2;
    if (options.Member<DtBinder>() != PdBinder_None && options.Member<DtPaperSources>() == PdPaperSources_None &&
        tray != PdPerfectBindTray_PBTray &&
        (options.Member<DtMultiFolder>() == PdMultiFolder_None || !postInserterTray) &&
        IsAllowed<DtPerfectBindTray>(PdPerfectBindTray_PBTray, options))
        SetForcedValue<DtPerfectBindTray>(PdPerfectBindTray_PBTray, options, record, changed);
}

}  // namespace

void PdAdjustToInstalledOptions(const PdInstallableOptions& options, PdCoreData& record,
                                std::list<PdDataTraitReference>* changed)
{
    AdjustFeaturesToOptions(options, record, changed);
    PdForEachMember(PdTrays_t{}, [&](auto tray) { AdjustTrayMedia<decltype(tray)>(options, record, changed); });
    SetValuesTheOptionsForce(options, record, changed);
}
