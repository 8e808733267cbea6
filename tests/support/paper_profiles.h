#pragma once
// Paper profiles as the printer reports them, for the tests that fill a profile list.

#include <cstdint>

#include "core/paper/paper_profile_data.h"

// The profile of that number and page size, `width` by `height` micrometres, shown unless `hidden`.
inline PdPaperProfileData PaperProfile(std::uint16_t number, PdPageSize_e size, std::uint32_t width = 0,
                                       std::uint32_t height = 0, bool hidden = false)
{
    PdPaperProfileData profile;
    profile.number = number;
    profile.pageSize = size;
    profile.width = width;
    profile.height = height;
    profile.hidden = hidden;
    return profile;
}
