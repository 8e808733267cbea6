/*
 * Gathers what a tab preview needs into one plain struct, so that the same drawing call serves the
 * settings in a record and the defaults of the definitions. Both readers are templates over a
 * paper's set of features and fill the struct the same way: lengths are brought to one shared
 * unit, while line spacing and font size become plain factors. PdDrawTabPreview then passes the
 * fields on and needs neither the record nor the feature set.
 */
#pragma once
// What the enlarged preview of a tab draws from one tab paper's features, as the tab panels read
// them: from the record, or from the definitions' defaults, and the text colour of a tab entry.

#include <algorithm>
#include <cstdint>
#include <string>

#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include "core/allowances/feature_defaults.h"
#include "core/defaults/core_defaults.h"
#include "core/definitions/feature_families.h"
#include "core/definitions/page_size_table.h"
#include "core/record/core_data.h"
#include "ui/controls/tab_previews.h"
#include "ui/widgets/image_helpers.h"
#include "util/base/unit_scaling.h"

struct PdTabPreviewInputs {
    std::uint8_t orientation = 0;
    std::uint8_t position = 0;
    PdPageSize_e pageSize = PdPageSize_e{};
    // The denominator that height and textPosition share: both are counts of 1/unit, so neither
    // may be changed to another unit alone.
    unsigned int unit = 1;
    std::uint32_t height = 0;
    std::int32_t textPosition = 0;
    double lineSpacing = 1;
    std::uint8_t bold = 0;
    std::uint8_t italic = 0;
    double fontSize = 0;
    std::string fontName;
};

// The finer of the units the paper's height and text position are stored in.
template <class Set>
unsigned int PdTabPreviewUnit()
{
    // A unit value is a denominator, so the larger one is the finer: of 10 and 100, 100 is taken,
    // and a count of 403 tenths becomes 4030.
    return std::max(Set::Height::GetFeatureData().unitValue, Set::TextPosition::GetFeatureData().unitValue);
}

// A stored count of 1/unit (tenths of a point, of a line) as a factor.
inline double PdTabPreviewFactor(unsigned int value, unsigned int unit)
{
    // The value goes through thousandths, and the division by a double keeps the fraction: 105
    // with unit 10 becomes 10500, then 10.5.
    return TlConvertFactor(value, unit, 1000) / 1000.0;
}

template <class Set>
PdTabPreviewInputs PdTabSetOfRecord(const PdCoreData& record)
{
    PdTabPreviewInputs in;
    const unsigned int unit = PdTabPreviewUnit<Set>();
    in.orientation = record.Member<typename Set::Orientation>().Val();
    in.position = record.Member<typename Set::Position>().Val();
    in.pageSize = PdTabXPageSizeToPageSize(record.Member<typename Set::PageSize>().Enum());
    in.unit = unit;
    in.height = TlConvertFactor(record.Member<typename Set::Height>().Val(), Set::Height::GetFeatureData().unitValue,
                                unit);
    // The text position is held signed, unlike the height, but is converted to the same unit.
    in.textPosition = TlConvertFactor(record.Member<typename Set::TextPosition>().Val(),
                                      Set::TextPosition::GetFeatureData().unitValue, unit);
    in.lineSpacing = PdTabPreviewFactor(record.Member<typename Set::LineSpacing>().Val(),
                                        Set::LineSpacing::GetFeatureData().unitValue);
    in.bold = record.Member<typename Set::FontBold>().Val();
    in.italic = record.Member<typename Set::FontItalic>().Val();
    in.fontSize = PdTabPreviewFactor(record.Member<typename Set::FontSize>().Val(),
                                     Set::FontSize::GetFeatureData().unitValue);
    in.fontName = record.Member<typename Set::FontName>().Val();
    return in;
}

template <class Set>
PdTabPreviewInputs PdTabSetOfDefinitions(PdLanguage_e language)
{
    PdTabPreviewInputs in;
    const unsigned int unit = PdTabPreviewUnit<Set>();
    const auto& height = Set::Height::GetFeatureData();
    const auto& textPosition = Set::TextPosition::GetFeatureData();
    const auto& lineSpacing = Set::LineSpacing::GetFeatureData();
    const auto& fontSize = Set::FontSize::GetFeatureData();
    in.orientation = Set::Orientation::GetFeatureData().defaultIndex;
    in.position = Set::Position::GetFeatureData().defaultIndex;
    // The page size is the enumeration's value 0, whereas orientation, position, bold and italic
    // take their feature's default index.
    in.pageSize = PdTabXPageSizeToPageSize(static_cast<typename Set::PageSize::ConstEnumMember_t>(0));
    in.unit = unit;
    in.height = TlConvertFactor(static_cast<unsigned int>(height.defaultValue), height.unitValue, unit);
    // The cast to int keeps the sign of a default position; the other defaults are cast to
    // unsigned.
    in.textPosition = TlConvertFactor(static_cast<int>(textPosition.defaultValue), textPosition.unitValue, unit);
    in.lineSpacing = PdTabPreviewFactor(static_cast<unsigned int>(lineSpacing.defaultValue), lineSpacing.unitValue);
    in.bold = Set::FontBold::GetFeatureData().defaultIndex;
    in.italic = Set::FontItalic::GetFeatureData().defaultIndex;
    in.fontSize = PdTabPreviewFactor(static_cast<unsigned int>(fontSize.defaultValue), fontSize.unitValue);
    // The font is the one default that depends on the language, which is why this reader takes it
    // as a parameter.
    in.fontName = PdGetDefaultTabFont(language);
    return in;
}

inline TabTextPreviewDrawn PdDrawTabPreview(wxDC& dc, const wxRect& rect, const PdTabPreviewInputs& in,
                                            const wxColour& colour, const wxString& text,
                                            DrawOrientationAndPositionPreviewMode_e mode)
{
    // The order of these arguments is fixed by the callee, and several neighbours convert to each
    // other silently, so a swap would still compile.
    return DrawOrientationAndPositionPreview(dc, rect, in.orientation, in.position, in.pageSize, in.unit, in.height,
                                             in.textPosition, in.lineSpacing, in.bold, in.italic, in.fontSize,
                                             in.fontName.c_str(), colour, text, mode);
}

// The colour of a tab entry's text colour value.
inline wxColour PdTabTextColour(unsigned long value)
{
    // The enumeration value is first turned into its hexadecimal colour string, which is then
    // parsed into a colour.
    return TlGetColorFromHexString(PdGetColorString(static_cast<PdTPPSTabTextColor_e>(value)).c_str());
}
