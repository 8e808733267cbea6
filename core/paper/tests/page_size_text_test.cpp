#include "core/paper/page_size_text.h"

#include "tests/support/test_papers.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The English texts of the rows the item texts use; any other row is empty.
class EnglishUnitTexts : public PdLocalizationSource {
public:
    std::string LocalizeFeature(PdLanguage_e, unsigned long textId) const override
    {
        switch (textId) {
        case 710: return "mm";
        case 726: return "inch";
        case 890: return "Origin";
        case 891: return "Main Body";
        case 892: return "PC";
        default: return std::string();
        }
    }
    PdLanguage_e GetAutoDetectedLanguage() const override { return static_cast<PdLanguage_e>(0); }
};

class PageSizeItemTextTest : public ::testing::Test {
protected:
    void SetUp() override { m_previous = PdInstallLocalizationSource(&m_texts); }
    void TearDown() override { PdInstallLocalizationSource(m_previous); }

    static PdPageSizeData Paper(int pageSize, std::uint32_t kind, std::uint32_t width, std::uint32_t height)
    {
        return PdTestPaper("paper", pageSize, kind, width, height);
    }

    const PdLanguage_e m_english = static_cast<PdLanguage_e>(0);

private:
    EnglishUnitTexts m_texts;
    const PdLocalizationSource* m_previous = nullptr;
};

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

TEST_F(PageSizeItemTextTest, AnItemReadsItsSizeInMillimetresOrInInches)
{
    const PdPageSizeData a4 = Paper(1, 0, 210000, 297000);
    EXPECT_EQ(FormatPageSize(&a4, m_english, 0), "210.0x297.0 mm");
    EXPECT_EQ(FormatPageSize(&a4, m_english, 1), "8.27x11.69 inch");
    EXPECT_EQ(FormatPageSize(&a4, m_english, 7), "210.0x297.0 mm") << "only unit 1 is inches";
    EXPECT_EQ(FormatPageSize(nullptr, m_english, 0), "");
}

TEST_F(PageSizeItemTextTest, ACustomSizesTooltipSaysWhereItWasDefined)
{
    const PdPageSizeData a4 = Paper(1, 1, 210000, 297000);
    EXPECT_EQ(GetPaperSizeToolTip(&a4, m_english, 0), "210.0x297.0 mm") << "a standard size: the size alone";
    const PdPageSizeData printer = Paper(26, 1, 100000, 200000);
    EXPECT_EQ(GetPaperSizeToolTip(&printer, m_english, 0), "100.0x200.0 mm\nOrigin: Main Body");
    for (std::uint32_t kind : {0u, 2u}) {
        const PdPageSizeData computer = Paper(26, kind, 100000, 200000);
        EXPECT_EQ(GetPaperSizeToolTip(&computer, m_english, 1), "3.94x7.87 inch\nOrigin: PC") << kind;
    }
    EXPECT_EQ(GetPaperSizeToolTip(nullptr, m_english, 0), "");
}

}  // namespace
