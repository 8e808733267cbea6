#pragma once
// One paper of a paper list: the system's custom papers and the printer's paper lists.

#include "core/record/feature_enums.h"

#include <cstdint>

struct PdPageSizeData {
    std::uint32_t kind = 0;            // a choice of the page-size type: 0 not from the engine, 1 from it, 2 built in
    PdPageSize_e pageSize = PdPageSize_e(0);  // sc_customPageSize for a custom size
    std::uint32_t height = 0;          // micrometres
    std::uint32_t width = 0;           // micrometres
    char name[128] = {};               // UTF-8, zero-terminated
    std::uint32_t reserved = 0;

    // Paper lists sort standard sizes first, then custom sizes from the engine, then this
    // computer's, then built-in custom sizes; within each by name, without regard to case.
    bool operator<(const PdPageSizeData& other) const;
    // Every field equal; the names over at most their 128 bytes.
    bool operator==(const PdPageSizeData& other) const;
    bool operator!=(const PdPageSizeData& other) const { return !(*this == other); }
};
