#pragma once
// Trimming profiles as the device reports them, for the tests of the choices and panels that
// list them.

#include <cstdint>
#include <cstring>

#include "core/paper/device_data_lists.h"

inline PdTrimmingProfile TrimmingProfile(std::uint16_t number, const char* name, std::int32_t mode)
{
    PdTrimmingProfile profile;
    profile.index = number;
    std::strncpy(profile.name, name, sizeof profile.name - 1);
    profile.mode = mode;
    return profile;
}
