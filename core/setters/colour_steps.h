#pragma once
// Steps the colour setters share: the colour release (grey-scale output and the two-colour
// channel mappings give way to a colour option that needs full colour) and a walk over the four
// channel mappings in their fixed order.

#include <tuple>
#include <utility>

#include "core/engine/constrained_set_params.h"
#include "core/setters/page_steps.h"

// The two-colour channel mappings, in the order every colour step visits them.
using PdChannelMappings_t = std::tuple<DtCyanMapping, DtMagentaMapping, DtYellowMapping, DtBlackMapping>;

// f(Dt{}) for Cyan, Magenta, Yellow and Black in this order; f sees only the type.
template <class F>
void PdForEachChannelMapping(F&& f)
{
    std::apply([&f](auto... mapping) { (f(mapping), ...); }, PdChannelMappings_t());
}

// Five steps, each asking `condition` afresh: a touchable grey-scale colour mode goes back to
// Auto, then each touchable mapping that is on is switched off.
void PdReleaseColour(PdCoreData& record, PdConstrainedSetExParams& params, PdStepTest_t condition);
