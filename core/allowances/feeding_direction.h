#pragma once
// The feed directions a final sheet allows.

#include "core/paper/final_page_size.h"
#include "util/base/flag_set.h"

enum PdAllowedFeedDir_e : unsigned int {
    PdAllowedFeedDir_None = 1,  // automatic feed: the sheet does not restrict the direction
    PdAllowedFeedDir_ShortEdge = 2,
    PdAllowedFeedDir_LongEdge = 4,
    PdAllowedFeedDir_All = 7,
};

inline PdAllowedFeedDir_e operator|(PdAllowedFeedDir_e left, PdAllowedFeedDir_e right)
{
    return static_cast<PdAllowedFeedDir_e>(static_cast<unsigned int>(left) | static_cast<unsigned int>(right));
}

using PdAllowedFeedDirs_t = TlFlagSet<PdAllowedFeedDir_e>;

// The feed-direction table's answer for a standard size: all directions when it has no entry,
// else automatic feed and the direction its entry does not refuse. Page-specific sheets read
// their own table.
PdAllowedFeedDirs_t PdGetTableFeedingDirection(PdPageSize_e pageSize, bool perPageSetting = false);

// A paper profile's own direction, else all for the custom size, else the table's answer.
PdAllowedFeedDirs_t PdGetAllowedFeedingDirection(const PdFinalPageSize& finalPageSize);
