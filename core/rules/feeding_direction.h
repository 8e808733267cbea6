#pragma once
// The feed directions a final sheet allows.

#include "core/paper/final_page_size.h"
#include "util/base/flag_set.h"

enum PdAllowedFeedDir_e : unsigned int {
    PdAllowedFeedDir_None = 1,  // the sheet does not restrict the direction
    PdAllowedFeedDir_ShortEdge = 2,
    PdAllowedFeedDir_LongEdge = 4,
    PdAllowedFeedDir_All = 7,
};

using PdAllowedFeedDirs_t = TlFlagSet<PdAllowedFeedDir_e>;

// The paper-size constraint table's entry for a standard target size; until that table is
// available every size answers PdAllowedFeedDir_All.
PdAllowedFeedDirs_t PdGetTableFeedingDirection(PdPageSize_e pageSize);

// A paper profile's own direction, else the table's entry for a standard size, else all.
PdAllowedFeedDirs_t PdGetAllowedFeedingDirection(const PdFinalPageSize& finalPageSize);
