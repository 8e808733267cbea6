#pragma once
// The Set operation's templates: the one door for every change of the working record and the
// installed options (the model sets its application settings itself). A unit that calls
// PdAppModel::Set includes this header; app_model.h only forwards to the Set operation.

#include <cstddef>
#include <list>
#include <optional>
#include <type_traits>
#include <utility>

#include "app_model/set/set_state.h"
#include "core/engine/constrained_set.h"
#include "core/engine/value_set_catalogue.h"
#include "core/options/check_and_set_io.h"

namespace pd_set_detail {

template <class Dt, class = void>
struct IsRecordFeature : std::false_type {};
template <class Dt>
struct IsRecordFeature<Dt, std::void_t<decltype(PdCoreDataMemberOf<Dt>::offset)>> : std::true_type {};

template <class Dt, class = void>
struct IsInstalledOption : std::false_type {};
template <class Dt>
struct IsInstalledOption<Dt, std::void_t<typename Dt::InstallableOption_t>>
    : std::bool_constant<!std::is_same<Dt, DtInstallableOptionsConfigured>::value> {};

// The profile resets (groups 7 to 12) belong to the verification, which applies them to the record
// directly; they never pass through Set.
template <class MV>
constexpr bool sc_isProfileReset =
    std::is_same<MV, PdMainPaperProfileResetMultiVals_t>::value ||
    std::is_same<MV, PdPerfectBindPaperProfileResetMultiVals_t>::value ||
    std::is_same<MV, PdFrontCoverPaperProfileResetMultiVals_t>::value ||
    std::is_same<MV, PdBackCoverPaperProfileResetMultiVals_t>::value ||
    std::is_same<MV, PdPIFrontCoverPaperProfileResetMultiVals_t>::value ||
    std::is_same<MV, PdPIBackCoverPaperProfileResetMultiVals_t>::value;

}  // namespace pd_set_detail

// What the single-feature form takes: a record feature's slot value (a byte array as a pointer to
// a buffer of its full length), an option's choice byte. Other traits have none (but the model's
// settings, app_model.h), so Set of them does not compile.
template <class Dt>
struct PdSetValueOf<Dt, std::enable_if_t<pd_set_detail::IsRecordFeature<Dt>::value>> {
    using type = PdSlotValue_t<Dt>;
};
template <class Dt>
struct PdSetValueOf<Dt, std::enable_if_t<pd_set_detail::IsInstalledOption<Dt>::value>> {
    using type = typename Dt::InstallableOption_t;
};
template <class MV>
void PdSetOperation::Set(AutoUndoFlag_e flag, const MV& values)
{
    static_assert(!pd_set_detail::sc_isProfileReset<MV>, "the profile resets are applied by the verification");
    RunSet(flag, values, [](PdCoreData& record, const MV& group, std::list<PdDataTraitReference>& changed,
                            const PdInstallableOptions* options, PdConstrainedSetFlags_e cascadeFlags,
                            const VexaPrinterData* deviceData) {
        PdConstrainedSet<MV>(record, group, &changed, options, cascadeFlags, deviceData);
    });
}

template <class Dt>
void PdSetOperation::SetFeature(typename PdSetValueOf<Dt>::type value, AutoUndoFlag_e flag)
{
    if constexpr (pd_set_detail::IsRecordFeature<Dt>::value) {
        Set(flag, pd_detail::SingleValueSet<Dt>(value, std::make_index_sequence<PdMultiValsOf<Dt>::sc_slotCount - 1>{}));
    } else {
        static_assert(pd_set_detail::IsInstalledOption<Dt>::value, "a record feature or an installed option");
        PdInstallableOptions& options = m_target.ChangedOptions();
        std::list<PdDataTraitReference> changed;
        Dt& option = options.Member<Dt>();
        if (flag != AutoUndoApplyToHistory) {
            PdUndoRestores_t restores;
            BeforeSet(flag, option, restores, nullptr);
            Convert(changed, restores);
        }
        ConstrainedIOSet<Dt>(options, m_target.ChangedRecord(), value, &changed);
        FinishInstalledOptionSet(flag, option, changed);
    }
}

template <class MV, class Cascade>
void PdSetOperation::RunSet(AutoUndoFlag_e flag, const MV& values, Cascade&& cascade)
{
    PdCoreData& record = m_target.ChangedRecord();
    PdInstallableOptions& options = m_target.ChangedOptions();
    constexpr std::size_t slots = MV::sc_slotCount;
    bool valid[slots] = {};
    PdForEachSlot<MV>([&](auto slot) {
        valid[decltype(slot)::value] = PdIsMultiValueMemberValid<decltype(slot)::value>(values, &options);
    });

    // A permanently read-only feature keeps its value, but its controls are told to show it again.
    const std::list<PdDataTraitReference> readOnly = m_target.ReadOnlyFeatures();
    bool blocked[slots] = {};
    bool anyBlocked = false;
    PdForEachSlot<MV>([&](auto slot) {
        constexpr std::size_t k = decltype(slot)::value;
        using Dt = typename MV::template Trait_t<k>;
        if constexpr (!sc_isFillerTrait<Dt>) {
            blocked[k] = valid[k] && PdIsTraitInTraits(readOnly, record.Member<Dt>());
            anyBlocked = anyBlocked || blocked[k];
        }
    });
    // The caller's group is never changed: blocked slots are marked in a copy.
    std::optional<MV> unblocked;
    if (anyBlocked) {
        unblocked.emplace(values);
        PdForEachSlot<MV>([&](auto slot) {
            if (blocked[decltype(slot)::value])
                PdSetMultiValueMemberValidity<decltype(slot)::value>(*unblocked, false);
        });
    }
    const MV& effective = unblocked ? *unblocked : values;

    ++depth;
    std::list<PdDataTraitReference> changed;
    PdUndoRestores_t restores;
    std::list<PdDataTraitReference> reverted;
    const TlSharedPointer<VexaPrinterData> deviceData = m_target.CascadeData();
    const PdDataTrait& leading = record.Member<typename MV::template Trait_t<0>>();

    bool undone = false;
    if (flag == AutoUndoApplyToHistory) {
        for (PdUndoEntry& entry : undoHistory) {
            std::list<PdDataTraitReference> snapshotChanged;
            cascade(entry.coreData, effective, snapshotChanged, &options, PdConstrainedSetFlags_None,
                    deviceData.get());
            entry.changedCount += snapshotChanged.size();
        }
    } else {
        undone = BeforeSet(flag, leading, restores, &reverted);
    }

    std::list<PdDataTraitReference> requested;
    std::list<PdDataTraitReference> blockedFeatures;
    PdForEachSlot<MV>([&](auto slot) {
        constexpr std::size_t k = decltype(slot)::value;
        using Dt = typename MV::template Trait_t<k>;
        if constexpr (!sc_isFillerTrait<Dt>) {
            if (valid[k])
                requested.push_back(record.Member<Dt>());
            if (blocked[k])
                blockedFeatures.push_back(record.Member<Dt>());
        }
    });

    cascade(record, effective, changed, &options, PdConstrainedSetFlags_Verification,
            deviceData.get());
    FinishSet(flag, leading, undone, requested, changed, restores, reverted, blockedFeatures);
}

// Every record feature's Set, with the cascade of its value set, is compiled once, in the model's
// library (cmake/FeatureInstances.cmake writes the units), and not again in every window, call and
// test that sets features one by one.
#define PD_SET_FEATURE_ENTRIES(Extern, Dt) \
    Extern template void PdSetOperation::SetFeature<Dt>(PdSetValueOf<Dt>::type, AutoUndoFlag_e);
#ifndef PD_SET_FEATURE_INSTANCES
#pragma push_macro("PD_FEATURE")
#undef PD_FEATURE
#define PD_FEATURE(Name, Kind, N) PD_SET_FEATURE_ENTRIES(extern, Dt##Name)
#include "core/record/features.def"
#undef PD_FEATURE
#pragma pop_macro("PD_FEATURE")
#endif
