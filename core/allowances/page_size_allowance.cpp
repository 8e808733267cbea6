#include "core/allowances/page_size_allowance.h"

#include "core/allowances/feeding_direction.h"
#include "core/allowances/paper_size_constraint.h"
#include "core/definitions/page_size_table.h"

namespace {

bool IsWithin(unsigned int value, unsigned int minimum, unsigned int maximum)
{
    return value >= minimum && value <= maximum;
}

// A relevant binding side fixes the feed direction once the orientation is known.
bool DoesFeedSuitBinding(const PdFinalPageSize& size)
{
    const bool top = size.binding == PdBinding_Top;
    if (size.orientation == PdOrientation_Port)
        return top ? size.feedDirection == PdFeedDir_ShortEdge : size.feedDirection != PdFeedDir_ShortEdge;
    if (size.orientation == PdOrientation_Land)
        return top ? size.feedDirection == PdFeedDir_LongEdge : size.feedDirection != PdFeedDir_LongEdge;
    return true;
}

}  // namespace

bool IsSizeWithinBounds(unsigned int minWidth, unsigned int minHeight, unsigned int maxWidth, unsigned int maxHeight,
                        unsigned int width, unsigned int height, PdFeedDir_e feedDir)
{
    if (width == 0 || height == 0)
        return false;
    const bool shortEdgeFits = IsWithin(width, minWidth, maxWidth) && IsWithin(height, minHeight, maxHeight);
    const bool longEdgeFits = IsWithin(height, minWidth, maxWidth) && IsWithin(width, minHeight, maxHeight);
    if (feedDir == PdFeedDir_Auto)
        return shortEdgeFits || longEdgeFits;
    if (feedDir == PdFeedDir_LongEdge)
        return longEdgeFits;
    return shortEdgeFits;
}

bool PdIsPageSizeAllowed(const PdFinalPageSize& size, PdPaperSizeConstraint_e constraint,
                         const PdInstallableOptions* options)
{
    PdAllowedFeedDirs_t allowed = PdGetAllowedFeedingDirection(size);
    if (!allowed.IsEqual(PdAllowedFeedDir_None)) {
        if (size.feedDirection == PdFeedDir_LongEdge && !allowed.IsSet(PdAllowedFeedDir_LongEdge))
            return false;
        if (size.feedDirection == PdFeedDir_ShortEdge && !allowed.IsSet(PdAllowedFeedDir_ShortEdge))
            return false;
    }
    if (size.bindingSideRelevant && !allowed.IsEqual(PdAllowedFeedDir_All) && size.feedDirection != PdFeedDir_Auto &&
        !DoesFeedSuitBinding(size))
        return false;

    const PdTargetPaperSize_e target = PdPageSizeToTargetPaperSize(size.pageSize);
    const PdPaperSizeConstraint* entry = GetPaperSizeConstraintsList(options, constraint);
    while (entry->targetPaperSize != 0 && entry->targetPaperSize != target)
        ++entry;
    if (entry->targetPaperSize == 0)
        return true;
    if (entry->targetPaperSize == sc_customTargetPaperSize)
        return IsSizeWithinBounds(entry->minWidth, entry->minHeight, entry->maxWidth, entry->maxHeight, size.width,
                                  size.height, size.feedDirection);

    if (entry->feedDir == PdFeedDir_ShortEdge)
        allowed.Unset(PdAllowedFeedDir_ShortEdge);
    else if (entry->feedDir == PdFeedDir_LongEdge)
        allowed.Unset(PdAllowedFeedDir_LongEdge);
    else
        allowed.Unset(PdAllowedFeedDir_All);
    if (!allowed.IsSet(PdAllowedFeedDir_LongEdge) && !allowed.IsSet(PdAllowedFeedDir_ShortEdge))
        return false;
    return size.feedDirection == PdFeedDir_Auto || size.feedDirection != entry->feedDir;
}
