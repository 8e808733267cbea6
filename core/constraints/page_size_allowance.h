#pragma once
// Whether a final page size may be produced under a numbered paper-size constraint table. The
// tables are not in place yet: every size is allowed.

#include <cstdint>

#include "core/paper/final_page_size.h"
#include "core/record/installable_options.h"

// The number of a paper-size constraint table.
enum PdPaperSizeConstraint_e : std::int32_t {
    PdPaperSizeConstraint_First = 0,
    PdPaperSizeConstraint_Last = 72,
};

bool PdIsPageSizeAllowed(const PdFinalPageSize& size, PdPaperSizeConstraint_e constraint,
                         const PdInstallableOptions* options);
