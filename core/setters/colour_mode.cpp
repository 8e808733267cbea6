// Colour mode, two-colour channel mappings, separation output, colour bar and colour-settings
// information: grey scale gives up every colour-only option, a mapping needs manual colour
// management without conversions, separation needs plain full-colour sheets, and the two side
// items never share a side with each other or a side print position.

#include "core/engine/setter_registry.h"
#include "core/engine/whole_job_checks.h"
#include "core/setters/colour_mode_rows.h"

namespace {

using namespace pd_colour_mode_rows;

void ColorModeSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdRunColourRows(sc_colorModeRows, record, params);
    CheckPpsConstraints(record, params);
}

template <class Mapping>
void ChannelMappingSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdRunColourRows(sc_channelMappingRows<Mapping>, record, params);
}

void SeparationSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdRunColourRows(sc_separationRows, record, params);
    CheckPpsConstraints(record, params);
}

template <class P, class Q>
void SideItemSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdRunColourRows(sc_sideItemRows<P, Q>, record, params);
}

}  // namespace

PD_SETTER(DtColorMode, &ColorModeSteps)
PD_SETTER(DtCyanMapping, &ChannelMappingSteps<DtCyanMapping>)
PD_SETTER(DtMagentaMapping, &ChannelMappingSteps<DtMagentaMapping>)
PD_SETTER(DtYellowMapping, &ChannelMappingSteps<DtYellowMapping>)
PD_SETTER(DtBlackMapping, &ChannelMappingSteps<DtBlackMapping>)
PD_SETTER(DtSeparation, &SeparationSteps)
PD_SETTER(DtColorPatch, &SideItemSteps<DtColorPatch, DtJobInfo>)
PD_SETTER(DtJobInfo, &SideItemSteps<DtJobInfo, DtColorPatch>)
