// The tab fonts and orientations have no steps of their own: a change re-validates the vertical
// text of both tabs together.

#include "core/engine/setter_registry.h"
#include "core/procedures/tab_font_check.h"

namespace {

template <class Dt>
void RunTabFontSetter(PdCoreData& record, typename Dt::ConstMember_t value, PdConstrainedSetExParams& params)
{
    PdRunSetterFrame<Dt>(record, value, params, &CheckTabFontConstraint);
}

}  // namespace

PD_SETTER(DtTab1FontName, &RunTabFontSetter<DtTab1FontName>)
PD_SETTER(DtTab2FontName, &RunTabFontSetter<DtTab2FontName>)
PD_SETTER(DtTab1Orientation, &RunTabFontSetter<DtTab1Orientation>)
PD_SETTER(DtTab2Orientation, &RunTabFontSetter<DtTab2Orientation>)
