#pragma once
// The paper profiles the printer offers, as the settings application keeps them.

#include "core/definitions/definition_enums.h"
#include "core/definitions/page_size_table.h"
#include "core/paper/media_data.h"

#include <cstdint>
#include <vector>

struct PdPaperProfileData {
    static constexpr unsigned int sc_nameSize = 201;

    // A favourite- or special-paper group the profile belongs to.
    struct FavoriteSpecialData {
        std::uint16_t number = 0;
        char name[sc_nameSize] = {};
    };

    std::uint16_t number = 0;  // 0: no profile
    char name[sc_nameSize] = {};
    PdPageSize_e pageSize = sc_customPageSize;
    std::uint32_t width = 0;  // micrometres
    std::uint32_t height = 0;
    std::uint32_t feedDirection = 3;  // 3: not set
    PdMediaData media;
    bool hidden = true;
    std::vector<FavoriteSpecialData> favorites;
    std::vector<FavoriteSpecialData> specials;
};

// In the order the profiles were delivered.
class PdPaperProfiles_t : public std::vector<PdPaperProfileData> {
public:
    using std::vector<PdPaperProfileData>::vector;

    // The first profile with that number; null when none has it.
    const PdPaperProfileData* find(std::uint16_t number) const;
};
