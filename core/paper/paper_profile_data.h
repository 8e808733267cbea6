#pragma once
// The paper profiles the printer offers, as the settings application keeps them.

#include "core/definitions/definition_enums.h"
#include "core/definitions/page_size_table.h"
#include "core/paper/media_data.h"

#include <cstdint>
#include <string>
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
    std::vector<FavoriteSpecialData> favorites;  // in device order
    std::vector<FavoriteSpecialData> specials;

    // Only the first group counts: it needs a number and a name.
    bool IsFavorite() const;
    bool IsSpecial() const;
    // The named groups joined by ", " (UTF-8); empty unless IsFavorite (IsSpecial).
    std::string GetConcatenatedFavoriteString() const;
    std::string GetConcatenatedSpecialString() const;
    // A profile is named but carries no size: custom size with both lengths 0.
    bool IsPaperProfileWithoutPageSize() const;
};

// In the order the profiles were delivered.
class PdPaperProfiles_t : public std::vector<PdPaperProfileData> {
public:
    using std::vector<PdPaperProfileData>::vector;

    // The first profile with that number; null when none has it.
    const PdPaperProfileData* find(std::uint16_t number) const;
    PdPaperProfileData* find(std::uint16_t number);
    // The first profile whose name is exactly `name` (bytes, letter case counts); null for a null
    // name and a name no profile has.
    const PdPaperProfileData* find(const char* name) const;
};
