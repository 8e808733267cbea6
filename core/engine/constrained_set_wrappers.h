#pragma once
// The two ways into a feature's setter: PdConstrainedSetWrapper from the cascade entry and
// the trial tests, ConstrainedSetExWrapper from steps and whole-job checks, where the record's
// member names the feature.

#include "core/engine/setter_registry.h"

template <class Dt>
void PdConstrainedSetWrapper(PdCoreData& record, typename Dt::ConstMember_t value, PdConstrainedSetExParams& params)
{
    ConstrainedSetEx<Dt>(record, value, params);
}

// The filler of a value set has no setter.
template <>
inline void PdConstrainedSetWrapper<DtInvalidCoreData>(PdCoreData&, DtInvalidCoreData::ConstMember_t,
                                                       PdConstrainedSetExParams&)
{
}

template <class Dt>
void ConstrainedSetExWrapper(PdCoreData& record, const Dt& member, typename Dt::ConstMember_t value,
                             PdConstrainedSetExParams& params)
{
    static_cast<void>(member);
    ConstrainedSetEx<Dt>(record, value, params);
}

// Sets the target settings to one of its choices, by the choice's first printer-language code.
// An index at or past the option count changes nothing.
void ConstrainedSetExWrapper(PdCoreData& record, const DtTargetSettings& member, unsigned long choiceIndex,
                             PdConstrainedSetExParams& params);
