/*
 * Decides whether a job's document page suits its final sheet for full bleed, for a print position
 * and for full bleed on postcards. Early returns settle the exempt cases; what is left is
 * measured, with document page and sheet brought to one unit. Extents are held in micrometres, and
 * the full bleed check alone goes on to tenths of a point, after applying the zoom. The document
 * page is sorted into a short and a long side first, so turning it by 90 degrees does not change
 * the comparison.
 */
#include "core/allowances/size_allowances.h"

#include "core/allowances/option_availability.h"
#include "core/allowances/paper_size_constraint.h"
#include "core/definitions/page_size_table.h"
#include "util/base/unit_scaling.h"
#include "util/base/value_helpers.h"

#include <algorithm>
#include <cstdint>

namespace {

// Units per millimetre, the accuracy asked of the size and conversion helpers: 107 mm becomes
// 107000.
constexpr unsigned int sc_micrometres = 1000;
constexpr unsigned int sc_fullBleedMargin = 140;  // 14 pt in tenths of a point
constexpr unsigned int sc_postcardShortSide = 117000;
constexpr unsigned int sc_postcardLongSide = 164000;

struct Extents {
    unsigned int shortSide;
    unsigned int longSide;
};

Extents Ordered(unsigned int first, unsigned int second)
{
    return {std::min(first, second), std::max(first, second)};
}

// The job's page in micrometres, the custom extents where the size has none of its own.
Extents DocumentExtents(const DtPageSize& pageSize, const DtCustomPageSizeWidth& customWidth,
                        const DtCustomPageSizeHeight& customHeight)
{
    TlDimension size = PdGetPaperSizeExtensions(static_cast<PdPageSize_e>(pageSize.Val()), sc_micrometres,
                                                 PdGetPaperSizeAccuracy_Micrometres);
    if (size.IsZero())
        size = TlDimension(
            TlConvertFactor(customWidth.Val(), DtCustomPageSizeWidth::GetFeatureData().unitValue, sc_micrometres),
            TlConvertFactor(customHeight.Val(), DtCustomPageSizeHeight::GetFeatureData().unitValue, sc_micrometres));
    return Ordered(size.width, size.height);
}

// Ten units per micrometre times 72 / 25400 gives tenths of a point: 210000 becomes 2100000 * 72 /
// 25400 = 5952.8, rounded to 5953, which is 595.3 pt.
unsigned int ToTenthsOfPoint(unsigned int micrometres)
{
    return TlRound<unsigned int>(TlConvertFactor(micrometres, sc_micrometres, 10000) * 72.0 / 25400.0);
}

// The product is formed in 64 bits because extent times percent can pass 32 bits before the
// division. The quotient loses its fraction and is capped at UINT32_MAX instead of wrapping to a
// small size.
unsigned int Scaled(unsigned int extent, unsigned int zoomPercent)
{
    const std::uint64_t scaled = static_cast<std::uint64_t>(extent) * zoomPercent / 100;
    return scaled > UINT32_MAX ? UINT32_MAX : static_cast<unsigned int>(scaled);
}

}  // namespace

bool PdIsFullBleedAllowed(const DtPageSize& pageSize, const DtCustomPageSizeWidth& customWidth,
                          const DtCustomPageSizeHeight& customHeight, const DtPageSizeType& pageSizeType,
                          const PdFinalPageSize& finalPage, const DtImposQuality& imposQuality, const DtLayout& layout,
                          const DtZoom& zoom, PdConstraintsMode_e mode)
{
    if (mode == PdConstraintsMode_Plix)
        return true;
    if (PdIsTabPaper(finalPage.pageSize) || finalPage.pageSize == PdPageSize_9x11)
        return true;
    if (imposQuality.Val() == PdImposQuality_High)
        return true;
    // Auto target size, one page per sheet and no finishing leave the page size, its type and the
    // layout to shape this page.
    const PdFinalPageSize document = PdGetFinalPageSize(
        static_cast<PdPageSize_e>(pageSize.Val()), customWidth.Val(), customHeight.Val(), nullptr,
        static_cast<PdPageSizeType_e>(pageSizeType.Val()), PdFeedDir_Auto, PdTargetPaperSize_Auto, 0, 0, nullptr,
        sc_noPageSize, 0, 0, PdFeedDir_Auto, static_cast<PdLayout_e>(layout.Val()), PdNUpCount_1, PdOrientation_Port,
        PdBinding_Left, PdStaple_None, PdPunch_None, PdFold_None, PdGetPaperSizeAccuracy_Points);
    const Extents extents = Ordered(document.width, document.height);
    // The margin is added after the zoom and is not scaled by it. An extent of 210000 at 100
    // percent needs 5953 + 140 = 6093, so a sheet extent of 210000 is too small.
    const unsigned int shortSide = ToTenthsOfPoint(Scaled(extents.shortSide, zoom.Val())) + sc_fullBleedMargin;
    const unsigned int longSide = ToTenthsOfPoint(Scaled(extents.longSide, zoom.Val())) + sc_fullBleedMargin;
    return IsSizeWithinBounds(0, 0, ToTenthsOfPoint(finalPage.width), ToTenthsOfPoint(finalPage.height), shortSide,
                              longSide, PdFeedDir_ShortEdge);
}

bool PdIsPrintPositionAllowed(const DtPageSize& pageSize, const DtCustomPageSizeWidth& customWidth,
                              const DtCustomPageSizeHeight& customHeight, const PdFinalPageSize& finalPage,
                              PdConstraintsMode_e mode)
{
    if (mode == PdConstraintsMode_Plix)
        return true;
    const Extents document = DocumentExtents(pageSize, customWidth, customHeight);
    const Extents sheet = Ordered(finalPage.width, finalPage.height);
    // One larger side is enough and equal sides do not count: a 210000 by 297000 page passes on a
    // 220000 by 290000 sheet, but not on a sheet of its own size.
    return document.shortSide < sheet.shortSide || document.longSide < sheet.longSide;
}

bool PdIsPostcardFullBleedAllowed(const DtPageSize& pageSize, const DtCustomPageSizeWidth& customWidth,
                                  const DtCustomPageSizeHeight& customHeight, const PdFinalPageSize& finalPage,
                                  const PdInstallableOptions* options, PdConstraintsMode_e mode)
{
    // Null options skip the availability test altogether.
    if (options != nullptr) {
        const TlDimension minimum = PdGetMinimumCustomPaperSize(sc_micrometres);
        const bool customPostcard =
            finalPage.pageSize == sc_noPageSize &&
            IsSizeWithinBounds(minimum.width, minimum.height, TlConvertFactor(107u, 1, sc_micrometres),
                               TlConvertFactor(154u, 1, sc_micrometres), finalPage.width, finalPage.height,
                               finalPage.feedDirection);
        // One available size out of the two is enough to go on.
        if (!customPostcard &&
            IsConstrainedToInstallableOptions<DtTargetPaperSize>(PdTargetPaperSize_A6, *options) &&
            IsConstrainedToInstallableOptions<DtTargetPaperSize>(PdTargetPaperSize_Postcard, *options))
            return false;
    }
    if (mode == PdConstraintsMode_Plix)
        return true;
    const Extents document = DocumentExtents(pageSize, customWidth, customHeight);
    // Both limits are inclusive: 117000 by 164000 passes, 117001 by 164000 does not.
    if (document.longSide > sc_postcardLongSide)
        return false;
    return document.shortSide <= sc_postcardShortSide;
}
