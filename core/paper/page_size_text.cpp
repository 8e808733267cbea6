#include "core/paper/page_size_text.h"

#include "util/base/unit_scaling.h"
#include "util/conversions/fixed_width.h"

namespace {

struct UnitFormat {
    std::uint64_t divisor;  // one unit at factor 5000
    std::uint64_t fewestDecimals;
    std::uint64_t mostDecimals;
};

// At factor 5000: a millimetre, a centimetre, an inch (25.4 mm) and a point (1/72 inch, 1763.9
// rounded to 1764).
constexpr UnitFormat sc_unitFormats[] = {
    {5000, 1, 1},
    {50000, 0, 2},
    {127000, 2, 2},
    {1764, 0, 0},
};

// Lengths are scaled to factor 5000, where an inch and a millimetre are both whole.
constexpr std::uint32_t sc_textFactor = 5000;

}  // namespace

std::string FormatPageSize(std::uint32_t value, std::uint32_t unitFactor, FormatPageSize_e unit,
                           std::uint64_t minDecimals, std::uint64_t maxDecimals)
{
    const bool known = unit >= FormatPageSize_Millimetres && unit <= FormatPageSize_Points;
    const UnitFormat& format = sc_unitFormats[known ? unit : FormatPageSize_Centimetres];
    std::uint64_t fewest = minDecimals != sc_formatPageSizeUnitDefault ? minDecimals : format.fewestDecimals;
    std::uint64_t most = maxDecimals != sc_formatPageSizeUnitDefault ? maxDecimals : format.mostDecimals;
    if (most < fewest)
        most = fewest;
    const unsigned int scaled =
        TlConvertFactor(TlConvertFactor(value, unitFactor, sc_textFactor), unitFactor, 1000);
    const std::int64_t multiplier = unitFactor / 1000;
    return TlFixedWidth::FormatNumber(scaled, multiplier, format.divisor, fewest, most, 0);
}

std::string FormatPageSize(std::uint32_t width, std::uint32_t height, std::uint32_t unitFactor, FormatPageSize_e unit,
                           const std::string& prefix, const std::string& middle, const std::string& suffix)
{
    return prefix + FormatPageSize(width, unitFactor, unit) + middle + FormatPageSize(height, unitFactor, unit) +
           suffix;
}
