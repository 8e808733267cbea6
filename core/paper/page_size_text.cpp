/*
 * Turns lengths and paper sizes into display text. A tooltip is built on the text of a paper
 * entry, which is built on the width-and-height form, which formats each side with the
 * single-length form. That last one does the arithmetic: it brings the length to a common factor
 * and divides it by the size of the wanted unit. Unit names and origin texts come from the
 * localized table, so they depend on the language passed in.
 */
#include "core/paper/page_size_text.h"

#include "core/definitions/page_size_table.h"
#include "util/base/unit_scaling.h"
#include "util/conversions/fixed_width.h"

namespace {

// How one unit is written. The rows of the table below are indexed by FormatPageSize_e, so their
// order must follow its values.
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

// Rows of the built-in text table.
constexpr unsigned long sc_textUnitMm = 710;      // L10N_PAPERSIZE_TT_UNITMM
constexpr unsigned long sc_textUnitInch = 726;    // L10N_PAPERSIZE_TT_UNITINCH
constexpr unsigned long sc_textOrigin = 890;      // L10N_PAPER_LIST_PAPERSIZES_ORIGIN
constexpr unsigned long sc_textMainBody = 891;    // L10N_PAPER_LIST_PAPERSIZES_ENGINE
constexpr unsigned long sc_textComputer = 892;    // L10N_PAPER_LIST_PAPERSIZES_FORM
constexpr unsigned int sc_measureUnitInches = 1;

}  // namespace

std::string FormatPageSize(std::uint32_t value, std::uint32_t unitFactor, FormatPageSize_e unit,
                           std::uint64_t minDecimals, std::uint64_t maxDecimals)
{
    const bool known = unit >= FormatPageSize_Millimetres && unit <= FormatPageSize_Points;
    // The range check must come before the lookup, as the unit is used directly as an array index.
    const UnitFormat& format = sc_unitFormats[known ? unit : FormatPageSize_Centimetres];
    std::uint64_t fewest = minDecimals != sc_formatPageSizeUnitDefault ? minDecimals : format.fewestDecimals;
    std::uint64_t most = maxDecimals != sc_formatPageSizeUnitDefault ? maxDecimals : format.mostDecimals;
    // A caller who gives only a least number can exceed the unit's most: 3 for millimetres, whose
    // most is 1, raises the most to 3.
    if (most < fewest)
        most = fewest;
    // The length at factor 5000 is divided by unitFactor / 1000 here and multiplied by it again
    // through the multiplier. For 210 mm given as 210000 at factor 1000, scaled is 1050000 and the
    // multiplier 1; given as 1050000 at factor 5000, scaled is 210000 and the multiplier 5. Both
    // stand for 1050000, which over 127000 is 8.27 inches.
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

std::string FormatPageSize(const PdPageSizeData* paper, PdLanguage_e language, unsigned int measureUnit)
{
    if (paper == nullptr)
        return std::string();
    const bool inches = measureUnit == sc_measureUnitInches;
    // Micrometres are thousandths of a millimetre, hence the 1000: 210000 becomes 1050000.
    const unsigned int width = TlConvertFactor(static_cast<unsigned int>(paper->width), 1000u, sc_textFactor);
    const unsigned int height = TlConvertFactor(static_cast<unsigned int>(paper->height), 1000u, sc_textFactor);
    // The suffix is the space between the height and the unit's name.
    return FormatPageSize(width, height, sc_textFactor, inches ? FormatPageSize_Inches : FormatPageSize_Millimetres,
                          "", "x", " ") +
           LocalizeFeature(language, inches ? sc_textUnitInch : sc_textUnitMm);
}

std::string GetPaperSizeToolTip(const PdPageSizeData* paper, PdLanguage_e language, unsigned int measureUnit)
{
    std::string text = FormatPageSize(paper, language, measureUnit);
    // Standard sizes get no origin line. The null test is needed again, as the size text only
    // comes back empty for null.
    if (paper != nullptr && paper->pageSize == sc_customPageSize)
        text += "\n" + LocalizeFeature(language, sc_textOrigin) + ": " +
                LocalizeFeature(language, paper->kind == 1 ? sc_textMainBody : sc_textComputer);
    return text;
}
