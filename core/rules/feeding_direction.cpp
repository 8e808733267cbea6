#include "core/rules/feeding_direction.h"

PdAllowedFeedDirs_t PdGetTableFeedingDirection(PdPageSize_e)
{
    return PdAllowedFeedDir_All;
}

PdAllowedFeedDirs_t PdGetAllowedFeedingDirection(const PdFinalPageSize& finalPageSize)
{
    if (finalPageSize.IsByPaperProfile()) {
        if (finalPageSize.feedDirection == PdFeedDir_ShortEdge)
            return PdAllowedFeedDir_ShortEdge;
        if (finalPageSize.feedDirection == PdFeedDir_LongEdge)
            return PdAllowedFeedDir_LongEdge;
        return PdAllowedFeedDir_None;
    }
    if (finalPageSize.pageSize == sc_noPageSize)
        return PdAllowedFeedDir_All;
    return PdGetTableFeedingDirection(finalPageSize.pageSize);
}
