#include "core/allowances/feeding_direction.h"

#include "core/allowances/paper_size_constraint.h"
#include "core/definitions/page_size_table.h"

PdAllowedFeedDirs_t PdGetTableFeedingDirection(PdPageSize_e pageSize, bool perPageSetting)
{
    const PdPaperSizeConstraint_e id = static_cast<PdPaperSizeConstraint_e>(perPageSetting ? 65 : 64);
    const PdTargetPaperSize_e target = PdPageSizeToTargetPaperSize(pageSize);
    for (const PdPaperSizeConstraint* entry = GetPaperSizeConstraintsList(nullptr, id); entry->targetPaperSize != 0;
         ++entry) {
        if (entry->targetPaperSize != target)
            continue;
        if (entry->feedDir == PdFeedDir_ShortEdge)
            return PdAllowedFeedDir_None | PdAllowedFeedDir_LongEdge;
        if (entry->feedDir == PdFeedDir_LongEdge)
            return PdAllowedFeedDir_None | PdAllowedFeedDir_ShortEdge;
        return PdAllowedFeedDir_None;
    }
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
    return PdGetTableFeedingDirection(finalPageSize.pageSize, finalPageSize.IsByPerPageSetting());
}
