// The sizes a tray, or every available tray, cannot feed.
#include "core/allowances/option_availability.h"
#include "core/allowances/paper_size_constraint.h"

#include <map>

// Orders by size, then feed direction, then the bounds. The map that counts entries uses this as
// its key order, so it also fixes the order of the combined result. It must cover the same fields
// as operator==, or different entries would share one count.
bool PdPaperSizeConstraint::operator<(const PdPaperSizeConstraint& other) const
{
    if (targetPaperSize != other.targetPaperSize)
        return static_cast<std::int32_t>(targetPaperSize) < static_cast<std::int32_t>(other.targetPaperSize);
    if (feedDir != other.feedDir)
        return static_cast<std::int32_t>(feedDir) < static_cast<std::int32_t>(other.feedDir);
    if (minWidth != other.minWidth)
        return minWidth < other.minWidth;
    if (maxWidth != other.maxWidth)
        return maxWidth < other.maxWidth;
    if (minHeight != other.minHeight)
        return minHeight < other.minHeight;
    return maxHeight < other.maxHeight;
}

bool PdPaperSizeConstraint::operator==(const PdPaperSizeConstraint& other) const
{
    return targetPaperSize == other.targetPaperSize && feedDir == other.feedDir && minWidth == other.minWidth &&
           minHeight == other.minHeight && maxWidth == other.maxWidth && maxHeight == other.maxHeight;
}

void PdGetUnavailableTargetPaperSizesForTray(PdUniversalTray_e tray, std::vector<PdPaperSizeConstraint>& out,
                                             const PdInstallableOptions* options)
{
    if (tray < PdUniversalTray_Tray1 || tray > PdUniversalTray_PITray2)
        return;
    out.clear();
    // The tray tables sit in the constraint enum in tray order, 40 above the tray number. The
    // table ends at an entry whose size is 0.
    const PdPaperSizeConstraint_e id = static_cast<PdPaperSizeConstraint_e>(tray + 40);
    for (const PdPaperSizeConstraint* entry = GetPaperSizeConstraintsList(options, id); entry->targetPaperSize != 0;
         ++entry)
        out.push_back(*entry);
}

void PdGetUnavailableTargetPaperSizes(std::vector<PdPaperSizeConstraint>& out, const PdInstallableOptions* options)
{
    std::list<PdInputSlot_e> slots;
    PdGetAvailableInputSlots(slots, options);
    std::map<PdPaperSizeConstraint, std::size_t> counts;
    std::vector<PdPaperSizeConstraint> entries;
    for (PdInputSlot_e slot : slots) {
        // The slot is converted first because the per-tray lookup expects the universal numbering.
        PdGetUnavailableTargetPaperSizesForTray(PdConvertTray(slot), entries, options);
        for (const PdPaperSizeConstraint& entry : entries) {
            ++counts[entry];
            if (entry.feedDir != PdFeedDir_Auto)
                continue;
            // Auto stands for both directions. If one of two trays lists A5 as Auto and the other
            // as short edge, short edge reaches 2 and is reported, while Auto and long edge stay
            // at 1.
            PdPaperSizeConstraint directed = entry;
            directed.feedDir = PdFeedDir_ShortEdge;
            ++counts[directed];
            directed.feedDir = PdFeedDir_LongEdge;
            ++counts[directed];
        }
        // A tray outside the table range leaves the list untouched, so old entries would be
        // counted again for it.
        entries.clear();
    }
    out.clear();
    // Only what every slot refuses remains. Without slots the map is empty, so nothing is
    // reported.
    for (const auto& counted : counts)
        if (counted.second == slots.size())
            out.push_back(counted.first);
}

void PdGetAvailableInputSlots(std::list<PdInputSlot_e>& out, const PdInstallableOptions* options)
{
    out.clear();
    for (int slot = PdInputSlot_Tray1; slot <= PdInputSlot_MBT; ++slot)
        if (options == nullptr || !IsConstrainedToInstallableOptions<DtInputSlot>(
                                      static_cast<DtInputSlot::CoreData_t>(slot), *options))
            out.push_back(static_cast<PdInputSlot_e>(slot));
}

bool PdIsPaperSizeAllowedForMediaData(PdTargetPaperSize_e, PdUniversalTray_e, const PdCoreData&,
                                      const PdInstallableOptions&)
{
    return true;
}
