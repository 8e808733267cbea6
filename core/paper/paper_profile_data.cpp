#include "core/paper/paper_profile_data.h"

const PdPaperProfileData* PdPaperProfiles_t::find(std::uint16_t number) const
{
    for (const PdPaperProfileData& profile : *this)
        if (profile.number == number)
            return &profile;
    return nullptr;
}
