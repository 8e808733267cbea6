// Colour mode, two-colour channel mappings, separation output, colour bar and colour-settings
// information: grey scale gives up every colour-only option, a mapping needs manual colour
// management without conversions, separation needs plain full-colour sheets, and the two side
// items never share a side with each other or a side print position.

#include "core/engine/rule_setter_registry.h"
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

template <>
void ConstrainedSetEx<DtColorMode>(PdCoreData& record, DtColorMode::ConstMember_t value,
                                   PdConstrainedSetExParams& params)
{
    PdRunRuleSetterFrame<DtColorMode>(record, value, params, &ColorModeRules);
}

template <>
void ConstrainedSetEx<DtCyanMapping>(PdCoreData& record, DtCyanMapping::ConstMember_t value,
                                     PdConstrainedSetExParams& params)
{
    PdRunRuleSetterFrame<DtCyanMapping>(record, value, params, &ChannelMappingRules<DtCyanMapping>);
}

template <>
void ConstrainedSetEx<DtMagentaMapping>(PdCoreData& record, DtMagentaMapping::ConstMember_t value,
                                        PdConstrainedSetExParams& params)
{
    PdRunRuleSetterFrame<DtMagentaMapping>(record, value, params, &ChannelMappingRules<DtMagentaMapping>);
}

template <>
void ConstrainedSetEx<DtYellowMapping>(PdCoreData& record, DtYellowMapping::ConstMember_t value,
                                       PdConstrainedSetExParams& params)
{
    PdRunRuleSetterFrame<DtYellowMapping>(record, value, params, &ChannelMappingRules<DtYellowMapping>);
}

template <>
void ConstrainedSetEx<DtBlackMapping>(PdCoreData& record, DtBlackMapping::ConstMember_t value,
                                      PdConstrainedSetExParams& params)
{
    PdRunRuleSetterFrame<DtBlackMapping>(record, value, params, &ChannelMappingRules<DtBlackMapping>);
}

template <>
void ConstrainedSetEx<DtSeparation>(PdCoreData& record, DtSeparation::ConstMember_t value,
                                    PdConstrainedSetExParams& params)
{
    PdRunRuleSetterFrame<DtSeparation>(record, value, params, &SeparationRules);
}

template <>
void ConstrainedSetEx<DtColorPatch>(PdCoreData& record, DtColorPatch::ConstMember_t value,
                                    PdConstrainedSetExParams& params)
{
    PdRunRuleSetterFrame<DtColorPatch>(record, value, params, &SideItemRules<DtColorPatch, DtJobInfo>);
}

template <>
void ConstrainedSetEx<DtJobInfo>(PdCoreData& record, DtJobInfo::ConstMember_t value, PdConstrainedSetExParams& params)
{
    PdRunRuleSetterFrame<DtJobInfo>(record, value, params, &SideItemRules<DtJobInfo, DtColorPatch>);
}
