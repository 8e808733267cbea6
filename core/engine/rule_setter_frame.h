#pragma once
// The frame every rule setter runs in, written once. A hand-written rule setter passes its rules
// (and closing checks) as a callable; the trivial setter of a feature without rules stores and
// compares only.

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

// The whole frame: the feature stays on the touched list while its rules run, so no rule it
// triggers can set it again; rules(record, params) runs the rules, then the closing checks.
template <class Dt, class Rules>
void PdRunRuleSetterFrame(PdCoreData& record, typename Dt::ConstMember_t value, PdConstrainedSetExParams& params,
                          Rules&& rules)
{
    params.m_touched.push_back(PdDataTraitReference(record.Member<Dt>()));
    PdStoreAndTrackChange<Dt>(record, value, params);
    std::forward<Rules>(rules)(record, params);
    // Every setter started since has removed its own entry: the last one is ours.
    params.m_touched.pop_back();
}

// A feature without rules is stored and compared, and never appears on the touched list.
template <class Dt>
void PdTrivialRuleSetter(PdCoreData& record, typename Dt::ConstMember_t value, PdConstrainedSetExParams& params)
{
    PdStoreAndTrackChange<Dt>(record, value, params);
}
