#include "core/paper/page_size_text.h"

#include <gtest/gtest.h>

namespace {

TEST(PageSizeTextTest, OneLengthInEachUnit)
{
    struct Case {
        std::uint32_t value;
        std::uint32_t unitFactor;
        int unit;
        const char* expected;
    };
    const Case cases[] = {
        {210000, 1000, FormatPageSize_Millimetres, "210.0"},
        {210000, 1000, FormatPageSize_Inches, "8.27"},
        {210000, 1000, FormatPageSize_Centimetres, "21"},
        {215900, 1000, FormatPageSize_Centimetres, "21.59"},
        {215000, 1000, FormatPageSize_Centimetres, "21.5"},
        {297000, 1000, FormatPageSize_Points, "842"},
        {215000, 1000, 9, "21.5"},  // an unknown unit is centimetres
        {2100000, 10000, FormatPageSize_Millimetres, "210.0"},
        {1050000, 5000, FormatPageSize_Inches, "8.27"},
        {0, 1000, FormatPageSize_Millimetres, "0.0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatPageSize(c.value, c.unitFactor, static_cast<FormatPageSize_e>(c.unit)), c.expected)
            << c.value << " at " << c.unitFactor << " unit " << c.unit;
    }
}

TEST(PageSizeTextTest, GivenDecimalsReplaceTheUnitsOwn)
{
    EXPECT_EQ(FormatPageSize(215900, 1000, FormatPageSize_Millimetres, 0, 3), "215.9");
    EXPECT_EQ(FormatPageSize(210000, 1000, FormatPageSize_Millimetres, 0, sc_formatPageSizeUnitDefault), "210");
    EXPECT_EQ(FormatPageSize(210000, 1000, FormatPageSize_Inches, 3, 1), "8.268");  // the most follows the least
}

TEST(PageSizeTextTest, WidthAndHeightBetweenTheirTexts)
{
    EXPECT_EQ(FormatPageSize(210000, 297000, 1000, FormatPageSize_Millimetres, "", "x", " mm"), "210.0x297.0 mm");
    EXPECT_EQ(FormatPageSize(1050000, 1485000, 5000, FormatPageSize_Inches, "Custom (", "x", " inch)"),
              "Custom (8.27x11.69 inch)");
}

}  // namespace
