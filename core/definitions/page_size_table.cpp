#include "core/definitions/page_size_table.h"

#include "core/record/table_walks.h"
#include "util/base/value_helpers.h"

#include <iterator>

namespace {
constexpr PdPaperRegion_e Other = PdPaperRegion_Other;
constexpr PdPaperRegion_e Inch = PdPaperRegion_Inch;
constexpr PdPaperRegion_e Metric = PdPaperRegion_Metric;
}  // namespace

// The declaration fixes the row count: a row too many fails to compile, a missing one leaves a
// zero row that the check below rejects.
constexpr PDLPageSize2Size pageSize2SizeMap[] = {
    //  page size                 target paper size                 trim-line size                 region  width µm height µm  pt   pt    doubled size
    {PdPageSize_A3,           PdTargetPaperSize_A3,           PdTrimLineSize_A3,           Metric, 297000, 420000, 842, 1191, sc_noPageSize},
    {PdPageSize_A4,           PdTargetPaperSize_A4,           PdTrimLineSize_A4,           Metric, 210000, 297000, 595,  842, PdPageSize_A3},
    {PdPageSize_A5,           PdTargetPaperSize_A5,           PdTrimLineSize_A5,           Metric, 148000, 210000, 420,  595, PdPageSize_A4},
    {PdPageSize_A6,           PdTargetPaperSize_A6,           PdTrimLineSize_A6,           Metric, 105000, 148000, 297,  420, PdPageSize_A5},
    {PdPageSize_B4,           PdTargetPaperSize_B4,           PdTrimLineSize_B4,           Metric, 257000, 364000, 729, 1032, sc_noPageSize},
    {PdPageSize_B5,           PdTargetPaperSize_B5,           PdTrimLineSize_B5,           Metric, 182000, 257000, 516,  729, PdPageSize_B4},
    {PdPageSize_B6,           PdTargetPaperSize_B6,           PdTrimLineSize_B6,           Metric, 128500, 182000, 363,  516, PdPageSize_B5},
    {PdPageSize_ISOB4,        PdTargetPaperSize_ISOB4,        PdTrimLineSize_ISOB4,        Metric, 250000, 353000, 709, 1001, sc_noPageSize},
    {PdPageSize_ISOB5,        PdTargetPaperSize_ISOB5,        PdTrimLineSize_ISOB5,        Metric, 176000, 250000, 499,  709, PdPageSize_ISOB4},
    {PdPageSize_ISOB6,        PdTargetPaperSize_ISOB6,        PdTrimLineSize_ISOB6,        Metric, 125000, 176000, 354,  499, PdPageSize_ISOB5},
    {PdPageSize_Postcard,     PdTargetPaperSize_Postcard,     PdTrimLineSize_Postcard,     Other,  100000, 148000, 284,  419, sc_noPageSize},
    {PdPageSize_SRA3,         PdTargetPaperSize_SRA3,         PdTrimLineSize_SRA3,         Metric, 320000, 450000, 907, 1276, sc_noPageSize},
    {PdPageSize_SRA4,         PdTargetPaperSize_SRA4,         PdTrimLineSize_SRA4,         Metric, 225000, 320000, 638,  907, PdPageSize_SRA3},
    {PdPageSize_Tabloid,      PdTargetPaperSize_Tabloid,      PdTrimLineSize_Tabloid,      Inch,   279400, 431800, 792, 1224, sc_noPageSize},
    {PdPageSize_TabloidExtra, PdTargetPaperSize_TabloidExtra, PdTrimLineSize_TabloidExtra, Inch,   304800, 457200, 864, 1296, sc_noPageSize},
    {PdPageSize_13x19,        PdTargetPaperSize_13x19,        PdTrimLineSize_13x19,        Inch,   330200, 482600, 936, 1368, sc_noPageSize},
    {PdPageSize_9x11,         PdTargetPaperSize_9x11,         PdTrimLineSize_9x11,         Inch,   228600, 279400, 648,  792, sc_noPageSize},
    {PdPageSize_Legal,        PdTargetPaperSize_Legal,        PdTrimLineSize_Legal,        Inch,   215900, 355600, 612, 1008, sc_noPageSize},
    {PdPageSize_Letter,       PdTargetPaperSize_Letter,       PdTrimLineSize_Letter,       Inch,   215900, 279400, 612,  792, PdPageSize_Tabloid},
    {PdPageSize_Statement,    PdTargetPaperSize_Statement,    PdTrimLineSize_Statement,    Inch,   139700, 215900, 396,  612, PdPageSize_Letter},
    {PdPageSize_8x13,         PdTargetPaperSize_8x13,         PdTrimLineSize_8x13,         Inch,   203200, 330200, 576,  936, sc_noPageSize},
    {PdPageSize_8K,           PdTargetPaperSize_8K,           PdTrimLineSize_8K,           Other,  270000, 390000, 765, 1106, sc_noPageSize},
    {PdPageSize_16K,          PdTargetPaperSize_16K,          PdTrimLineSize_16K,          Other,  195000, 270000, 553,  765, PdPageSize_8K},
    {PdPageSize_OVA4Tab1,     PdTargetPaperSize_OVA4Tab1,     PdTrimLineSize_OVA4Tab1,     Metric, 222700, 297000, 631,  842, sc_noPageSize},
    {PdPageSize_OVA4Tab2,     PdTargetPaperSize_OVA4Tab2,     PdTrimLineSize_OVA4Tab2,     Metric, 225000, 297000, 638,  842, sc_noPageSize},
    {PdPageSize_OVLetterTab,  PdTargetPaperSize_OVLetterTab,  PdTrimLineSize_OVLetterTab,  Inch,   228600, 279400, 648,  792, sc_noPageSize},
};

namespace {
// Every standard size has exactly one row, and the target and trim-line choices follow the page
// sizes in order (target = page size + 2, trim line = page size).
constexpr bool EveryPageSizeHasOneConsistentRow()
{
    for (unsigned int size = 0; size < sc_pageSizeTableRows; ++size) {
        unsigned int rows = 0;
        for (const PDLPageSize2Size& row : pageSize2SizeMap) {
            if (static_cast<unsigned int>(row.pageSize) != size)
                continue;
            ++rows;
            if (static_cast<unsigned int>(row.targetPaperSize) != size + 2 ||
                static_cast<unsigned int>(row.trimLineSize) != size)
                return false;
        }
        if (rows != 1)
            return false;
    }
    return true;
}
static_assert(EveryPageSizeHasOneConsistentRow(), "one row per standard size, choices in page-size order");

// The five custom-size limits; each length is value / denominator millimetres.
struct CustomSizeLimit {
    unsigned int width;
    unsigned int widthDenominator;
    unsigned int height;
    unsigned int heightDenominator;
};

enum CustomLimit_e { MinimumPaper, MaximumPaper, MinimumCover, MaximumCover, MaximumTrimLine, CustomLimitCount };

constexpr CustomSizeLimit sc_customSizeLimits[] = {
    {100, 1, 1397, 10},   // minimum paper: 100 x 139.7 mm
    {3302, 10, 1300, 1},  // maximum paper: 330.2 x 1300 mm
    {139, 1, 279, 1},     // minimum cover
    {3302, 10, 472, 1},   // maximum cover: 330.2 x 472 mm
    {1600, 1, 2100, 1},   // maximum trim line
};
static_assert(std::size(sc_customSizeLimits) == CustomLimitCount, "one row per limit");

TlDimension GetCustomSizeLimit(CustomLimit_e limit, unsigned int unitDenominator)
{
    const CustomSizeLimit& row = sc_customSizeLimits[limit];
    return TlDimension(TlConvertFactor(row.width, row.widthDenominator, unitDenominator),
                       TlConvertFactor(row.height, row.heightDenominator, unitDenominator));
}
}  // namespace

const PDLPageSize2Size* FindPageSizeDataFor(PdPageSize_e pageSize)
{
    return PdFindIf(pageSize2SizeMap, [pageSize](const PDLPageSize2Size& row) { return row.pageSize == pageSize; });
}

PdPaperRegion_e PdGetPaperRegion(PdPageSize_e pageSize)
{
    const PDLPageSize2Size* row = FindPageSizeDataFor(pageSize);
    return row ? row->region : PdPaperRegion_Other;
}

PdTargetPaperSize_e PdPageSizeToTargetPaperSize(PdPageSize_e pageSize)
{
    const PDLPageSize2Size* row = FindPageSizeDataFor(pageSize);
    return row ? row->targetPaperSize : sc_customTargetPaperSize;
}

PdPageSize_e PdTargetPaperSizeToPageSize(PdTargetPaperSize_e targetPaperSize)
{
    if (targetPaperSize == PdTargetPaperSize_Auto || targetPaperSize == sc_customTargetPaperSize)
        return sc_noPageSize;
    for (const PDLPageSize2Size& row : pageSize2SizeMap) {
        if (row.targetPaperSize == targetPaperSize)
            return row.pageSize;
    }
    return sc_noPageSize;
}

PdTrimLineSize_e PdPageSizeToTrimLineSize(PdPageSize_e pageSize)
{
    const PDLPageSize2Size* row = FindPageSizeDataFor(pageSize);
    return row ? row->trimLineSize : sc_noTrimLineSize;
}

PdPageSize_e PdTrimLineSizeToPageSize(PdTrimLineSize_e trimLineSize)
{
    if (trimLineSize == PdTrimLineSize_Custom || trimLineSize == sc_noTrimLineSize)
        return sc_noPageSize;
    for (const PDLPageSize2Size& row : pageSize2SizeMap) {
        if (row.trimLineSize == trimLineSize)
            return row.pageSize;
    }
    return sc_noPageSize;
}

TlDimension PdGetPaperSizeExtensions(PdPageSize_e pageSize, unsigned int unitDenominator,
                                     PdGetPaperSizeAccuracy_e accuracy)
{
    const PDLPageSize2Size* row = FindPageSizeDataFor(pageSize);
    if (!row)
        return TlDimension(0, 0);
    if (accuracy == PdGetPaperSizeAccuracy_Points || accuracy == PdGetPaperSizeAccuracy_PointsToo) {
        const double unitsPerInch = unitDenominator * 25.4;
        return TlDimension(TlRound<unsigned int>(row->widthPoints * unitsPerInch / 72),
                           TlRound<unsigned int>(row->heightPoints * unitsPerInch / 72));
    }
    return TlDimension(TlConvertFactor(row->widthMicrometres, 1000, unitDenominator),
                       TlConvertFactor(row->heightMicrometres, 1000, unitDenominator));
}

PdPageSize_e GetNupPageSize(const PDLPageSize2Size* row, unsigned int n)
{
    if (!row || n < 2 || (n & (n - 1)) != 0)
        return sc_noPageSize;
    for (;;) {
        const PdPageSize_e doubled = row->doubledSize;
        n >>= 1;
        if (doubled == sc_noPageSize || n == 1)
            return doubled;
        row = FindPageSizeDataFor(doubled);
        if (!row)
            return sc_noPageSize;
    }
}

bool PdIsTabPaper(PdPageSize_e pageSize)
{
    return pageSize == PdPageSize_OVA4Tab1 || pageSize == PdPageSize_OVA4Tab2 || pageSize == PdPageSize_OVLetterTab;
}

bool PdIsSefTabPaper(PdPageSize_e pageSize)
{
    TlUnusedVar(pageSize);
    return false;
}

PdPageSize_e PdUnTabbifyPageSize(PdPageSize_e pageSize)
{
    switch (pageSize) {
    case PdPageSize_OVA4Tab1:
    case PdPageSize_OVA4Tab2: return PdPageSize_A4;
    case PdPageSize_OVLetterTab: return PdPageSize_Letter;
    default: return pageSize;
    }
}

namespace {
// The tab-size choices list the three tab page sizes in page-size order.
PdPageSize_e TabChoiceToPageSize(int choice)
{
    if (choice < 0 || choice > PdPageSize_OVLetterTab - PdPageSize_OVA4Tab1)
        return sc_noPageSize;
    return static_cast<PdPageSize_e>(PdPageSize_OVA4Tab1 + choice);
}
}  // namespace

PdPageSize_e PdTabXPageSizeToPageSize(PdTab1PageSize_e tabPageSize)
{
    return TabChoiceToPageSize(tabPageSize);
}

PdPageSize_e PdTabXPageSizeToPageSize(PdTab2PageSize_e tabPageSize)
{
    return TabChoiceToPageSize(tabPageSize);
}

TlDimension PdGetMinimumCustomPaperSize(unsigned int unitDenominator)
{
    return GetCustomSizeLimit(MinimumPaper, unitDenominator);
}

TlDimension PdGetMaximumCustomPaperSize(unsigned int unitDenominator)
{
    return GetCustomSizeLimit(MaximumPaper, unitDenominator);
}

TlDimension PdGetMinimumCustomCoverSize(unsigned int unitDenominator)
{
    return GetCustomSizeLimit(MinimumCover, unitDenominator);
}

TlDimension PdGetMaximumCustomCoverSize(unsigned int unitDenominator)
{
    return GetCustomSizeLimit(MaximumCover, unitDenominator);
}

TlDimension PdGetMaximumCustomTrimLineSize(unsigned int unitDenominator)
{
    return GetCustomSizeLimit(MaximumTrimLine, unitDenominator);
}
