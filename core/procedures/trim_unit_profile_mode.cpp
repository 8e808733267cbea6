#include "core/procedures/trim_unit_profile_mode.h"

bool PdHasTrimUnitProfileMode(const std::list<PdTrimmingProfile>& profiles, unsigned short index,
                              PdTrimmingMode_e mode)
{
    const PdTrimmingProfile* profile = PdFindTrimmingProfile(profiles, index);
    return profile != nullptr && profile->mode == static_cast<std::int32_t>(mode);
}

long long PdTrimUnitProfileModeOf(const PdConstrainedSetExParams& params, unsigned short index)
{
    if (params.m_printerData == nullptr)
        return -1;
    const PdTrimmingProfile* profile = PdFindTrimmingProfile(params.m_printerData->m_trimmingProfiles, index);
    return profile != nullptr ? profile->mode : -1;
}
