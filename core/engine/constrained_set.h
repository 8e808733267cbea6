#pragma once
// The entries of the constraint cascade. A request (one feature, or a group of features as a
// value set) is written into the record first, every applied slot on the touched and changed lists;
// then the setter of each applied slot runs, in slot order, each to its end before the next.
// When the entry returns, the caller's changed list names what differs from the record as the
// cascade began.

#include <cstddef>
#include <list>
#include <type_traits>
#include <utility>

#include "core/engine/constrained_set_params.h"
#include "core/engine/constrained_set_wrappers.h"
#include "core/engine/multi_vals.h"
#include "core/record/feature_list.h"

// Callers pass 0 or 1; the cascade does not read it.
enum PdConstrainedSetFlags_e : int {
    PdConstrainedSetFlags_None = 0,
    PdConstrainedSetFlags_Verification = 1,
};

// The cascade, with the slot test and the setter run given by the caller: isApplied(slot) says
// whether slot K (an std::integral_constant) applies, runSetter(PdTraitTag<Dt>, record, value,
// params) runs the feature's setter. The public entries below pass the real ones.
template <class MV, class IsApplied, class RunSetter>
void PdRunConstrainedSet(PdCoreData& record, const MV& values, std::list<PdDataTraitReference>* changed,
                         const PdInstallableOptions* options, const VexaPrinterData* printerData,
                         IsApplied&& isApplied, RunSetter&& runSetter)
{
    std::list<PdDataTraitReference> localChanged;
    PdConstrainedSetExParams params(changed != nullptr ? *changed : localChanged, options, record);
    params.m_printerData = printerData;

    // Decided once, so both passes skip the same slots.
    bool applied[MV::sc_slotCount] = {};
    PdForEachSlot<MV>([&](auto slot) {
        using Dt = typename MV::template Trait_t<decltype(slot)::value>;
        if constexpr (!sc_isFillerTrait<Dt>)
            applied[decltype(slot)::value] = isApplied(slot);
    });

    PdForEachSlot<MV>([&](auto slot) {
        constexpr std::size_t k = decltype(slot)::value;
        using Dt = typename MV::template Trait_t<k>;
        if constexpr (!sc_isFillerTrait<Dt>) {
            if (!applied[k])
                return;
            Dt& member = record.Member<Dt>();
            member.SetVal(PdSlotMemberValue<Dt>(values.template Value<k>()));
            params.m_touched.push_back(PdDataTraitReference(member));
            params.m_changed->push_back(PdDataTraitReference(member));
        }
    });

    PdForEachSlot<MV>([&](auto slot) {
        constexpr std::size_t k = decltype(slot)::value;
        using Dt = typename MV::template Trait_t<k>;
        if constexpr (!sc_isFillerTrait<Dt>) {
            if (applied[k])
                runSetter(PdTraitTag<Dt>{}, record, PdSlotMemberValue<Dt>(values.template Value<k>()), params);
        }
    });
}

namespace pd_detail {
template <class T, class = void>
struct IsValueSet : std::false_type {};
template <class T>
struct IsValueSet<T, std::void_t<typename T::MultiVals_t>> : std::true_type {};

template <class T, bool = IsValueSet<T>::value>
struct ConstrainedSetArg {
    using type = PdSlotValue_t<T>;
};
template <class T>
struct ConstrainedSetArg<T, true> {
    using type = const typename T::MultiVals_t&;
};

template <class Dt, std::size_t... Filler>
PdMultiValsOf<Dt> SingleValueSet(PdSlotValue_t<Dt> value, std::index_sequence<Filler...>)
{
    return PdMultiValsOf<Dt>(value, (static_cast<void>(Filler), nullptr)...);
}
}  // namespace pd_detail

// The argument of PdConstrainedSet<T>: the value set for a value-set type, else one feature value.
template <class T>
using PdConstrainedSetArg_t = typename pd_detail::ConstrainedSetArg<T>::type;

// Requests a value set (T a PdMultiVals type) or one feature value (T a feature trait, sent as a
// value set with the value in the first slot). The changed list, options and device data may be
// null.
template <class T>
void PdConstrainedSet(PdCoreData& record, PdConstrainedSetArg_t<T> value, std::list<PdDataTraitReference>* changed,
                      const PdInstallableOptions* options, PdConstrainedSetFlags_e flags,
                      const VexaPrinterData* printerData)
{
    static_cast<void>(flags);
    if constexpr (pd_detail::IsValueSet<T>::value) {
        PdRunConstrainedSet(
            record, value, changed, options, printerData,
            [&](auto slot) { return PdIsMultiValueMemberValid<decltype(slot)::value>(value, options); },
            [](auto tag, PdCoreData& target, auto slotValue, PdConstrainedSetExParams& params) {
                using Dt = typename decltype(tag)::Trait_t;
                PdConstrainedSetWrapper<Dt>(target, slotValue, params);
            });
    } else {
        const PdMultiValsOf<T> values =
            pd_detail::SingleValueSet<T>(value, std::make_index_sequence<PdMultiValsOf<T>::sc_slotCount - 1>{});
        PdConstrainedSet<PdMultiValsOf<T>>(record, values, changed, options, flags, printerData);
    }
}

// Every feature's own entry, alone and as its value set, is compiled once, in the core library
// (cmake/FeatureInstances.cmake writes the units): each carries the cascade over the feature's
// value set and its setter, and the units that reach every feature (the PPD choices, the record's
// intake, the adjustments) would otherwise each compile all of them again.
#define PD_CONSTRAINED_SET_ENTRIES(Extern, Dt)                                                                 \
    Extern template void PdConstrainedSet<Dt>(PdCoreData&, PdConstrainedSetArg_t<Dt>,                          \
                                              std::list<PdDataTraitReference>*, const PdInstallableOptions*,    \
                                              PdConstrainedSetFlags_e, const VexaPrinterData*);                 \
    Extern template void PdConstrainedSet<PdMultiValsOf<Dt>>(                                                 \
        PdCoreData&, PdConstrainedSetArg_t<PdMultiValsOf<Dt>>, std::list<PdDataTraitReference>*,               \
        const PdInstallableOptions*, PdConstrainedSetFlags_e, const VexaPrinterData*);
#ifndef PD_CONSTRAINED_SET_INSTANCES
#pragma push_macro("PD_FEATURE")
#undef PD_FEATURE
#define PD_FEATURE(Name, Kind, N) PD_CONSTRAINED_SET_ENTRIES(extern, Dt##Name)
#include "core/record/features.def"
#undef PD_FEATURE
#pragma pop_macro("PD_FEATURE")
#endif
