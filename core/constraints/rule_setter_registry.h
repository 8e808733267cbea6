#pragma once
// Which features have a hand-written rule setter. ConstrainedSetEx<Dt> is the trivial setter for
// every feature not listed below; a listed feature gets an explicit specialisation, declared here
// and defined in its rule unit, so a unit can never fall back to the trivial one by accident
// (a listed feature without its definition fails to link).
//
// To give a feature its rules, add one line PD_RULE_SETTER(DtName) and define
//   template <> void ConstrainedSetEx<DtName>(PdCoreData&, DtName::ConstMember_t, PdConstrainedSetExParams&)
// with PdRunRuleSetterFrame (rule_setter_frame.h).

#include <type_traits>

#include "core/constraints/constrained_set_params.h"
#include "core/constraints/rule_setter_frame.h"

template <class Dt>
struct PdHasRuleSetter : std::false_type {};

template <class Dt>
void ConstrainedSetEx(PdCoreData& record, typename Dt::ConstMember_t value, PdConstrainedSetExParams& params)
{
    static_assert(!PdHasRuleSetter<Dt>::value, "a listed feature's own rule setter must be declared before use");
    PdTrivialRuleSetter<Dt>(record, value, params);
}

#define PD_RULE_SETTER(Dt)                                  \
    template <>                                             \
    struct PdHasRuleSetter<Dt> : std::true_type {};         \
    template <>                                             \
    void ConstrainedSetEx<Dt>(PdCoreData & record, Dt::ConstMember_t value, PdConstrainedSetExParams & params);

// Features with a hand-written rule setter, one line each (none yet).

#undef PD_RULE_SETTER
