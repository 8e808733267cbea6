#include "core/setters/staple_punch_trim_steps.h"

#include "core/procedures/trim_unit_profile_mode.h"
#include "core/setters/page_steps.h"

namespace {

// Each mode in turn; the profile is tested again after each, as its setter may have moved it.
template <class Dt, std::size_t N>
void DropProfileInModes(PdCoreData& record, PdConstrainedSetExParams& params, const PdTrimmingMode_e (&modes)[N])
{
    for (const PdTrimmingMode_e mode : modes)
        PdDropTrimProfileOfMode<Dt>(record, params, mode);
}

constexpr PdTrimmingMode_e sc_bodyModes[] = {PdTrimmingMode_CardCutting, PdTrimmingMode_Advanced};
constexpr PdTrimmingMode_e sc_coverModes[] = {PdTrimmingMode_CutInTwo, PdTrimmingMode_CardCutting,
                                              PdTrimmingMode_Advanced};

}  // namespace

bool PdIsBodyTrimmingMode(const PdCoreData& record, const PdConstrainedSetExParams& params, PdTrimmingMode_e mode)
{
    return PdIsSelectedTrimProfileMode<DtTrimUnitProfileId>(record, params, mode);
}

void DropTrimmingProfilesAgainstFinishing(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (params.m_printerData == nullptr)
        return;
    DropProfileInModes<DtTrimUnitProfileId>(record, params, sc_bodyModes);
    DropProfileInModes<DtTrimUnitCoverProfileId>(record, params, sc_coverModes);
}

void DropCutInTwoWithoutTrimming(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (record.Member<DtTrimUnitProfileId>().Val() != 0 && !PdIsBodyTrimmingMode(record, params, PdTrimmingMode_Bypass))
        return;
    if (params.IsTouchable<DtLayout>(record) && PdIs<DtLayout>(record, params, PdLayout_CutInTwo))
        PdSetFeature<DtLayout>(record, params, PdLayout_None);
}
