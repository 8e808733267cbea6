// The tab fonts and orientations have no rules of their own: a change re-validates the vertical
// text of both tabs together.

#include "core/engine/rule_setter_registry.h"
#include "core/procedures/tab_font_check.h"

namespace {

template <class Dt>
void RunTabFontSetter(PdCoreData& record, typename Dt::ConstMember_t value, PdConstrainedSetExParams& params)
{
    PdRunRuleSetterFrame<Dt>(record, value, params, &CheckTabFontConstraint);
}

}  // namespace

template <>
void ConstrainedSetEx<DtTab1FontName>(PdCoreData& record, DtTab1FontName::ConstMember_t value,
                                      PdConstrainedSetExParams& params)
{
    RunTabFontSetter<DtTab1FontName>(record, value, params);
}

template <>
void ConstrainedSetEx<DtTab2FontName>(PdCoreData& record, DtTab2FontName::ConstMember_t value,
                                      PdConstrainedSetExParams& params)
{
    RunTabFontSetter<DtTab2FontName>(record, value, params);
}

template <>
void ConstrainedSetEx<DtTab1Orientation>(PdCoreData& record, DtTab1Orientation::ConstMember_t value,
                                         PdConstrainedSetExParams& params)
{
    RunTabFontSetter<DtTab1Orientation>(record, value, params);
}

template <>
void ConstrainedSetEx<DtTab2Orientation>(PdCoreData& record, DtTab2Orientation::ConstMember_t value,
                                         PdConstrainedSetExParams& params)
{
    RunTabFontSetter<DtTab2Orientation>(record, value, params);
}
