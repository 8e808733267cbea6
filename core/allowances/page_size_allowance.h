#pragma once
// Whether a final page size may be produced under a numbered paper-size constraint table.

#include <cstdint>

#include "core/paper/final_page_size.h"
#include "core/record/installable_options.h"

// The number of a paper-size constraint table.
enum PdPaperSizeConstraint_e : std::int32_t {
    PdPaperSizeConstraint_First = 0,
    PdPaperSizeConstraint_Last = 72,
};

// Checks the feed direction against the size's own directions and the binding side, then the
// table's entry for the size. An id above 72 has no entries.
bool PdIsPageSizeAllowed(const PdFinalPageSize& size, PdPaperSizeConstraint_e constraint,
                         const PdInstallableOptions* options);
