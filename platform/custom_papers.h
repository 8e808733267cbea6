#pragma once
// The system's list of custom papers. This platform keeps none of its own: the dialog's paper layer
// installs the writer of the list it uses; without one no paper is written.

#include "core/record/feature_enums.h"

#include <cstdint>

// One paper of a paper list.
struct PdPageSizeData {
    std::uint32_t kind = 0;            // a choice of the page-size type: 0 not from the engine, 1 from it, 2 built in
    PdPageSize_e pageSize = PdPageSize_e(0);  // 26 for a custom size
    std::uint32_t height = 0;          // micrometres
    std::uint32_t width = 0;           // micrometres
    char name[128] = {};               // UTF-8, zero-terminated
    std::uint32_t reserved = 0;
};

using PdCustomPaperWriter_t = bool (*)(const PdPageSizeData& paper);

// Null removes the writer.
void PdInstallCustomPaperWriter(PdCustomPaperWriter_t writer);

// Writes one custom paper into the system's list; true when the list was stored. False without a
// writer.
bool PdAddCustomPaper(const PdPageSizeData& paper);
