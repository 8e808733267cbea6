#pragma once
// The standard page sizes with their target-paper-size and trim-line-size choices, physical
// extents and doubled sizes, and the lookups built on them: conversions between the size
// features, extents in any length unit, n-up sizes, tab paper and the custom-size limits.
// A length is an unsigned count of 1/u millimetre, u being the unit denominator the caller
// passes (1000 gives micrometres).

#include "core/definitions/definition_enums.h"
#include "util/base/dimension.h"

#include <cstdint>

// The page size one past the listed sizes has two meanings, each with its own name: in a record
// or a paper profile, a custom size given by width and height; from a search of the listed sizes
// or in a tray's entry, no listed size.
constexpr PdPageSize_e sc_customPageSize = static_cast<PdPageSize_e>(PdPageSize_OVLetterTab + 1);
constexpr PdPageSize_e sc_noPageSize = static_cast<PdPageSize_e>(PdPageSize_OVLetterTab + 1);
static_assert(sc_customPageSize == 26, "the record stores 26 for a custom size");
// The value past the last choice of the other size features: no standard size.
constexpr PdTargetPaperSize_e sc_customTargetPaperSize = static_cast<PdTargetPaperSize_e>(28);
constexpr PdTrimLineSize_e sc_noTrimLineSize = static_cast<PdTrimLineSize_e>(27);

// Region 1 makes the default record choose Letter-based rather than A4-based defaults.
enum PdPaperRegion_e : std::int32_t {
    PdPaperRegion_Other = 0,  // Postcard and the 8K/16K sizes
    PdPaperRegion_Inch = 1,
    PdPaperRegion_Metric = 2,  // ISO and JIS sizes
};

// Which columns the extents come from.
enum PdGetPaperSizeAccuracy_e : int {
    PdGetPaperSizeAccuracy_Micrometres = 0,
    PdGetPaperSizeAccuracy_Points = 1,
    PdGetPaperSizeAccuracy_PointsToo = 2,  // computed like 1
};

// One standard size; extents are portrait.
struct PDLPageSize2Size {
    PdPageSize_e pageSize;
    PdTargetPaperSize_e targetPaperSize;
    PdTrimLineSize_e trimLineSize;
    PdPaperRegion_e region;
    std::uint32_t widthMicrometres;
    std::uint32_t heightMicrometres;
    // Whole points (1/72 inch), not always the exact conversion of the micrometres.
    double widthPoints;
    double heightPoints;
    // The size that holds two pages of this one side by side; sc_noPageSize when none does.
    PdPageSize_e doubledSize;
};

constexpr unsigned int sc_pageSizeTableRows = 26;

// The row order is not the enumeration order (Letter and Statement come before 8x13); it decides
// ties in the physical-size search.
extern const PDLPageSize2Size pageSize2SizeMap[sc_pageSizeTableRows];

// The row of a page size; null for sc_noPageSize or any value no row holds.
const PDLPageSize2Size* FindPageSizeDataFor(PdPageSize_e pageSize);

// PdPaperRegion_Other for a size no row holds.
PdPaperRegion_e PdGetPaperRegion(PdPageSize_e pageSize);

// Unknown sizes give the "none" value of the other feature; "Auto" and "PaperProfile" targets and
// the "Custom" trim line give sc_noPageSize.
PdTargetPaperSize_e PdPageSizeToTargetPaperSize(PdPageSize_e pageSize);
PdPageSize_e PdTargetPaperSizeToPageSize(PdTargetPaperSize_e targetPaperSize);
PdTrimLineSize_e PdPageSizeToTrimLineSize(PdPageSize_e pageSize);
PdPageSize_e PdTrimLineSizeToPageSize(PdTrimLineSize_e trimLineSize);

// Portrait width and height in 1/u mm; (0, 0) for a size no row holds.
TlDimension PdGetPaperSizeExtensions(PdPageSize_e pageSize, unsigned int unitDenominator,
                                     PdGetPaperSizeAccuracy_e accuracy);

// The standard size that holds n pages of the row's size (n a power of two, at least 2);
// sc_noPageSize when there is none.
PdPageSize_e GetNupPageSize(const PDLPageSize2Size* row, unsigned int n);

// Tab paper: the three long-edge tab sizes.
bool PdIsTabPaper(PdPageSize_e pageSize);
// No tab size is fed short edge first.
bool PdIsSefTabPaper(PdPageSize_e pageSize);
// The plain sheet behind a tab size; any other size unchanged.
PdPageSize_e PdUnTabbifyPageSize(PdPageSize_e pageSize);
// sc_noPageSize for a value that is no choice.
PdPageSize_e PdTabXPageSizeToPageSize(PdTab1PageSize_e tabPageSize);
PdPageSize_e PdTabXPageSizeToPageSize(PdTab2PageSize_e tabPageSize);

// Custom-size limits {width, height} in 1/u mm.
TlDimension PdGetMinimumCustomPaperSize(unsigned int unitDenominator);
TlDimension PdGetMaximumCustomPaperSize(unsigned int unitDenominator);
TlDimension PdGetMinimumCustomCoverSize(unsigned int unitDenominator);
TlDimension PdGetMaximumCustomCoverSize(unsigned int unitDenominator);
TlDimension PdGetMaximumCustomTrimLineSize(unsigned int unitDenominator);
