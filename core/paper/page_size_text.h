#pragma once
// Sizes as text, for tooltips, previews and the summary: one length, or width and height, in
// millimetres, centimetres, inches or points. The decimal mark is always a point.

#include "core/localization/localization.h"
#include "core/paper/page_size_data.h"

#include <cstdint>
#include <limits>
#include <string>

// The unit of a size text; any other value is taken as centimetres.
enum FormatPageSize_e : int {
    FormatPageSize_Millimetres = 0,
    FormatPageSize_Centimetres = 1,
    FormatPageSize_Inches = 2,
    FormatPageSize_Points = 3,
};

constexpr std::uint64_t sc_formatPageSizeUnitDefault = std::numeric_limits<std::uint64_t>::max();

// A length of `value` in 1/`unitFactor` mm (a multiple of 1000). Decimals by default: millimetres
// exactly 1, centimetres up to 2 without trailing zeros, inches exactly 2, points none (halves up).
// A least or most number of decimals other than sc_formatPageSizeUnitDefault replaces the unit's;
// the most is never below the least. 210 mm: "210.0", "21", "8.27", "595".
std::string FormatPageSize(std::uint32_t value, std::uint32_t unitFactor, FormatPageSize_e unit,
                           std::uint64_t minDecimals = sc_formatPageSizeUnitDefault,
                           std::uint64_t maxDecimals = sc_formatPageSizeUnitDefault);

// prefix + width + middle + height + suffix, each length with the unit's default decimals.
std::string FormatPageSize(std::uint32_t width, std::uint32_t height, std::uint32_t unitFactor, FormatPageSize_e unit,
                           const std::string& prefix, const std::string& middle, const std::string& suffix);

// The size of a paper-list entry as its item shows it, in the language's unit text: inches for
// measure unit 1, millimetres for any other ("8.27x11.69 inch", "210.0x297.0 mm"). Empty for null.
std::string FormatPageSize(const PdPageSizeData* paper, PdLanguage_e language, unsigned int measureUnit);
// The entry's tooltip: its size and, for a custom size, a second line saying where it was defined
// ("Origin: Main Body" for a size the printer holds, "Origin: PC" for any other). Empty for null.
std::string GetPaperSizeToolTip(const PdPageSizeData* paper, PdLanguage_e language, unsigned int measureUnit);
