/*
 * Orders page-specific tray entries and answers two questions about one entry: which paper size it
 * ends on and which media it uses. The order settles insertions before the first page, then
 * entries without pages, and only then compares first ranges, with tab and blank-sheet rules
 * deciding between entries that start on the same page. Both lookups read the entry's own values
 * and turn to the job record when the entry follows the body or its input slot.
 */
#include "core/ranges/page_specific_entry.h"

#include "core/definitions/tray_table.h"

#include <cstring>
#include <string>

namespace
{
bool IsTabWithInsert(const PdTrayData& entry, unsigned char insert)
{
    return entry.IsTab() && entry.tab.insert == insert;
}

bool IsBeforeFirstPage(const PdTrayData& entry)
{
    return PdTrayData::IsInsertionBeforeFirstPage(static_cast<PdPPSPrintType_e>(entry.printType));
}
} // namespace

bool operator<(const PdRangeOf<PdTrayData>& a, const PdRangeOf<PdTrayData>& b)
{
    // b is tested first, so two insertions before the first page compare as equal and neither goes
    // ahead.
    if (IsBeforeFirstPage(b.value))
        return false;
    if (IsBeforeFirstPage(a.value))
        return true;
    // front() is called on both lists below, so entries without pages have to be settled here.
    if (a.ranges.empty())
        return false;
    if (b.ranges.empty())
        return true;

    // Copies are normalised.
    const PdPageRange first = a.ranges.front();
    const PdPageRange other = b.ranges.front();
    // On page 3, say, a tab inserted before it, a blank sheet, a single-sided entry and a tab
    // inserted after it sort in that order.
    if (first.from == other.from)
    {
        const PdTrayData& x = a.value;
        const PdTrayData& y = b.value;
        if (IsTabWithInsert(y, PdTPPSInsert_Before))
            return false;
        if (IsTabWithInsert(x, PdTPPSInsert_Before) || IsTabWithInsert(y, PdTPPSInsert_After))
            return true;
        const bool xBlank = x.printType == PdPPSPrintType_InsertBlankSheet;
        const bool yBlank = y.printType == PdPPSPrintType_InsertBlankSheet;
        if (!x.IsTab() && !y.IsTab() && xBlank != yBlank)
            return xBlank;
        // A tab that gets here against a non-tab entry is not one inserted before the page. It
        // yields to a blank sheet, and one inserted after the page yields to every non-tab entry.
        if (x.IsTab() && !y.IsTab() && (yBlank || x.tab.insert == PdTPPSInsert_After))
            return false;
    }
    return first < other;
}

PdFinalPageSize PdGetFinalPageSize(const PdCoreData& record, const PdRangeOf<PdTrayData>& entry)
{
    const PdTrayData& tray = entry.value;
    if (tray.IsPageSizeSameAsBody())
    {
        // Only the size comes from the body: the source is relabelled as a per-page setting, and
        // an entry feed direction other than 0 replaces the body's.
        PdFinalPageSize body = PdGetFinalPageSize(record);
        body.source = PdFinalPageSize::Source_PerPageSetting;
        if (tray.feedDirection != 0)
            body.feedDirection = static_cast<PdFeedDir_e>(tray.feedDirection);
        return body;
    }
    PdFinalPageSize own;
    own.pageSize = static_cast<PdPageSize_e>(tray.pageSize);
    own.width = tray.width;
    own.height = tray.height;
    own.feedDirection = static_cast<PdFeedDir_e>(tray.feedDirection);
    own.source = tray.IsPageSizeByPaperProfile() ? PdFinalPageSize::Source_PerPageSettingByPaperProfile
                                                  : PdFinalPageSize::Source_PerPageSetting;
    return own;
}

PdMediaData PdGetCurrentMediaData(const PdCoreData& record, const PdRangeOf<PdTrayData>& entry,
                                  GetCurrentMediaDataMode_e mode)
{
    const PdTrayData& tray = entry.value;
    if (mode == GetCurrentMediaDataMode_ProfileFirst && tray.paperProfileIndex != 0)
    {
        const PdMediaData& media = tray.media;
        // The length is bounded by the array size, so a name that fills the array without a
        // terminating zero is still read within it.
        const std::string name(media.customColorName, strnlen(media.customColorName, PdMediaData::sc_customColorNameSize));
        return PdMediaData(media.mediaType, media.mediaWeight, media.mediaColor, name, media.prepunched, static_cast<PdWeightUnitAuto_e>(11));
    }
    return PdGetMediaData(PdConvertTray(static_cast<PdPPSInputSlot_e>(tray.inputSlot)), record);
}
