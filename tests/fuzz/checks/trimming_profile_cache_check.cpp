// The trimming-profile cache ("LastTrimmingProfiles", version 208) as the model reads it.
#include "tests/fuzz/checks/device_cache_check.h"

void CheckTrimmingProfileCache(const std::uint8_t* data, std::size_t size)
{
    PdFuzzCheckCache<std::list<PdTrimmingProfile>>(data, size, 208, [](const PdTrimmingProfile& profile) {
        return PdFuzzIsTerminated(profile.name) && std::strlen(profile.name) <= 200 && profile.mode >= 0 &&
               profile.mode <= 5;
    });
}
