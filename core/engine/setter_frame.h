#pragma once
// The frame every setter runs in, written once. A hand-written setter passes its steps
// (and closing checks) as a callable; the trivial setter of a feature without steps stores and
// compares only.

#include <type_traits>
#include <utility>

#include "core/engine/constrained_set_params.h"

// Stores the value and keeps the changed list: a feature back at its snapshot value leaves the
// list entirely, any other value is appended again, duplicates and all.
template <class Dt>
void PdStoreAndTrackChange(PdCoreData& record, typename Dt::ConstMember_t value, PdConstrainedSetExParams& params)
{
    Dt& member = record.Member<Dt>();
    member.SetVal(value);
    const PdDataTraitReference reference(member);
    if (params.m_snapshot != nullptr && member == params.m_snapshot->Member<Dt>())
        params.m_changed->remove(reference);
    else
        params.m_changed->push_back(reference);
}

// The whole frame: the feature stays on the touched list while its steps run, so no step it
// triggers can set it again; steps(record, params) runs the steps, then the closing checks.
template <class Dt, class Steps>
void PdRunSetterFrame(PdCoreData& record, typename Dt::ConstMember_t value, PdConstrainedSetExParams& params,
                      Steps&& steps)
{
    params.m_touched.push_back(PdDataTraitReference(record.Member<Dt>()));
    PdStoreAndTrackChange<Dt>(record, value, params);
    std::forward<Steps>(steps)(record, params);
    // Every setter started since has removed its own entry: the last one is ours.
    params.m_touched.pop_back();
}

// A feature without steps is stored and compared, and never appears on the touched list.
template <class Dt>
void PdTrivialSetter(PdCoreData& record, typename Dt::ConstMember_t value, PdConstrainedSetExParams& params)
{
    PdStoreAndTrackChange<Dt>(record, value, params);
}

// Runs a setter's runner: either the steps the frame runs, called as runner(record, params), or a
// whole setter of the feature's own signature, called as runner(record, value, params), that runs
// the frame itself.
template <class Dt, class Runner>
void PdRunSetter(PdCoreData& record, typename Dt::ConstMember_t value, PdConstrainedSetExParams& params,
                 Runner&& runner)
{
    if constexpr (std::is_invocable_v<Runner&, PdCoreData&, typename Dt::ConstMember_t, PdConstrainedSetExParams&>) {
        runner(record, value, params);
    } else {
        static_assert(std::is_invocable_v<Runner&, PdCoreData&, PdConstrainedSetExParams&>,
                      "a setter's runner takes (record, params) as steps or (record, value, params) as a whole setter");
        PdRunSetterFrame<Dt>(record, value, params, std::forward<Runner>(runner));
    }
}

// Defines the setter that Dt's line in setter_registry.h declares, from its runner (see
// PdRunSetter), e.g. PD_SETTER(DtFold, &FoldSteps). The runner may hold commas.
#define PD_SETTER(Dt, ...)                                                                                     \
    template <>                                                                                                \
    void ConstrainedSetEx<Dt>(PdCoreData & record, Dt::ConstMember_t value, PdConstrainedSetExParams & params) \
    {                                                                                                          \
        PdRunSetter<Dt>(record, value, params, __VA_ARGS__);                                                   \
    }
