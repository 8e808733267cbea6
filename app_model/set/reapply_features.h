#pragma once
// Passes every feature the UI state leaves enabled and shown, and always the page size and the
// orientation, once more through the constraint engine with the value the record holds, so that
// what depends on it is derived again under the current installed options and device data.
//
// The engine is a parameter so that tests can watch which features are passed and with what;
// engine(tag, record, value, changed list, options, device data) with PdTraitTag<Dt> as the tag.

#include <list>
#include <type_traits>

#include "app_model/ui_state/ui_state.h"
#include "core/engine/constrained_set.h"
#include "core/record/feature_list.h"
#include "core/paper/vexa_printer_data.h"
#include "util/base/shared_pointer.h"

namespace pd_reapply_detail {

// What the engine is handed: the choice or number; a text or byte array as the member's own
// contents, which setting a member from leaves it untouched.
template <class Dt>
PdSlotValue_t<Dt> CurrentValue(const Dt& member)
{
    if constexpr (Dt::sc_storageKind == PdStorageKind_e::Bytes)
        return reinterpret_cast<PdSlotValue_t<Dt>>(member.Val());
    else
        return member.Val();
}

// An enumerated feature counts with its current choice; the others as a whole.
template <class Dt>
bool IsReachable(const Dt& member, const PdUiStateBase& state)
{
    if constexpr (std::is_same_v<Dt, DtPageSize> || std::is_same_v<Dt, DtOrientation>)
        return true;
    else if constexpr (Dt::sc_storageKind == PdStorageKind_e::Enumerated)
        return state.IsEnabled(member, member.Val()) && state.IsShown(member, member.Val());
    else
        return state.IsEnabled(member) && state.IsShown(member);
}

struct ConstraintEngine {
    template <class Tag, class Value>
    void operator()(Tag, PdCoreData& record, Value value, std::list<PdDataTraitReference>* changed,
                    const PdInstallableOptions* options, const VexaPrinterData* data) const
    {
        PdConstrainedSet<typename Tag::Trait_t>(record, value, changed, options, PdConstrainedSetFlags_None, data);
    }
};

}  // namespace pd_reapply_detail

// One pass in record order; a feature the cascade of an earlier one changed is tested and passed
// with its new value. Each feature's changes are appended to `changed` as its run reports them, so
// a feature changed by two runs is named twice; entries already there stay in front. The state
// must be computed on this very record object, and stays as given for the whole pass.
template <class Engine = pd_reapply_detail::ConstraintEngine>
void PdSetAllEnabledAndVisibleFeatures(PdCoreData& record, const PdInstallableOptions* options,
                                       const TlSharedPointer<VexaPrinterData>& data, const PdUiStateBase& state,
                                       std::list<PdDataTraitReference>& changed, Engine&& engine = Engine())
{
    PdCoreDataFeatures_t::ForEach([&](auto tag) {
        using Dt = typename decltype(tag)::Trait_t;
        const Dt& member = record.template Member<Dt>();
        std::list<PdDataTraitReference> ofThisRun;
        if (pd_reapply_detail::IsReachable(member, state))
            engine(tag, record, pd_reapply_detail::CurrentValue(member), &ofThisRun, options, data.get());
        changed.splice(changed.end(), ofThisRun);
    });
}
