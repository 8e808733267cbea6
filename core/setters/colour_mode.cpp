// Colour mode, two-colour channel mappings, separation output, colour bar and colour-settings
// information: grey scale gives up every colour-only option, a mapping needs manual colour
// management without conversions, separation needs plain full-colour sheets, and the two side
// items never share a side with each other or a side print position.

#include "core/engine/setter_registry.h"
#include "core/engine/whole_job_checks.h"
#include "core/setters/colour_mode_rows.h"

namespace {

using namespace pd_colour_mode_rows;

void ColorModeRules(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdRunColourRows(sc_colorModeRows, record, params);
    CheckPpsConstraints(record, params);
}

template <class Mapping>
void ChannelMappingRules(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdRunColourRows(sc_channelMappingRows<Mapping>, record, params);
}

void SeparationRules(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdRunColourRows(sc_separationRows, record, params);
    CheckPpsConstraints(record, params);
}

template <class P, class Q>
void SideItemRules(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdRunColourRows(sc_sideItemRows<P, Q>, record, params);
}

}  // namespace

PD_SETTER(DtColorMode, &ColorModeRules)
PD_SETTER(DtCyanMapping, &ChannelMappingRules<DtCyanMapping>)
PD_SETTER(DtMagentaMapping, &ChannelMappingRules<DtMagentaMapping>)
PD_SETTER(DtYellowMapping, &ChannelMappingRules<DtYellowMapping>)
PD_SETTER(DtBlackMapping, &ChannelMappingRules<DtBlackMapping>)
PD_SETTER(DtSeparation, &SeparationRules)
PD_SETTER(DtColorPatch, &SideItemRules<DtColorPatch, DtJobInfo>)
PD_SETTER(DtJobInfo, &SideItemRules<DtJobInfo, DtColorPatch>)
