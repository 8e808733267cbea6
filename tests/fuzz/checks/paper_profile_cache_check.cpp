// The paper-profile cache ("LastPaperProfiles", version 312) as the model reads it.
#include "tests/fuzz/checks/device_cache_check.h"

// Hands the shared cache check a predicate that a profile passes only with terminated, bounded
// names and small page values.
void CheckPaperProfileCache(const std::uint8_t* data, std::size_t size)
{
    PdFuzzCheckCache<PdPaperProfiles_t>(data, size, 312, [](const PdPaperProfileData& profile) {
        bool groups = true;
        // Termination is tested before strlen, which would otherwise run past an unterminated
        // array; one bad group in either list fails the profile.
        for (const auto* list : {&profile.favorites, &profile.specials})
            for (const PdPaperProfileData::FavoriteSpecialData& group : *list)
                groups = groups && PdFuzzIsTerminated(group.name) && std::strlen(group.name) <= 200;
        // The unsigned cast lets one bound cover both ends: a pageSize of -1 becomes huge and
        // fails.
        return groups && PdFuzzIsTerminated(profile.name) && std::strlen(profile.name) <= 200 &&
               PdFuzzIsTerminated(profile.media.customColorName) && std::strlen(profile.media.customColorName) <= 20 &&
               static_cast<unsigned int>(profile.pageSize) <= 255 && profile.feedDirection <= 255;
    });
}
