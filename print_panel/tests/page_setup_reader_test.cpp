#include "print_panel/page_setup_reader.h"

#include "core/definitions/page_size_table.h"
#include "print_panel/tests/panel_test_support.h"
#include "util/base/unit_scaling.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct InputSlotCase {
    const char* name;
    bool present;
    bool number;
    const char* value;
    unsigned char expected;
};

const InputSlotCase sc_inputSlotCases[] = {
    {"none", false, false, "", 0},
    {"tray1", true, false, "Tray1", 1},
    {"tray9", true, false, "Tray9", 9},
    {"mbt", true, false, "MBT", 10},
    {"unknown", true, false, "Tray42", PdPlatformData::sc_keepInputSlot},
    {"empty", true, false, "", PdPlatformData::sc_keepInputSlot},
    {"case_differs", true, false, "tray1", PdPlatformData::sc_keepInputSlot},
    {"number", true, true, "", 0},
};

class PanelInputSlot : public ::testing::TestWithParam<InputSlotCase> {};

unsigned int CustomWidthUnit()
{
    return DtCustomPageSizeWidth::GetFeatureData().unitValue;
}

unsigned int CustomHeightUnit()
{
    return DtCustomPageSizeHeight::GetFeatureData().unitValue;
}

std::string NameOf(const PdPlatformData& data)
{
    return std::string(data.m_pageSizeName.Val(), strnlen(data.m_pageSizeName.Val(), DtPageSizeName::sc_count));
}

}  // namespace

TEST_P(PanelInputSlot, NamesTheChoiceWhosePpdCodeThePrintSettingsHold)
{
    const InputSlotCase slot = GetParam();
    PmPrintSettings settings;
    if (slot.present && slot.number) {
        const PmValue_t number(1LL);
        settings.SetValue("InputSlot", &number);
    } else if (slot.present) {
        settings.SetString("InputSlot", slot.value);
    }
    EXPECT_EQ(PdGetPanelInputSlot(&settings), slot.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PanelInputSlot, ::testing::ValuesIn(sc_inputSlotCases),
                         [](const ::testing::TestParamInfo<InputSlotCase>& info) { return info.param.name; });

TEST(PanelPageSetup, LandscapeAndReverseLandscapeAreLandscapeAnythingElsePortrait)
{
    const struct {
        int orientation;
        unsigned char expected;
    } cases[] = {{PmOrientation_Portrait, 0}, {PmOrientation_Landscape, 1}, {PmOrientation_ReversePortrait, 0},
                 {PmOrientation_ReverseLandscape, 1}, {0, 0}, {99, 0}};
    for (const auto& c : cases) {
        PmPageFormat format;
        format.orientation = c.orientation;
        EXPECT_EQ(PdGetPanelOrientation(&format), c.expected) << c.orientation;
    }
    EXPECT_EQ(PdGetPanelOrientation(nullptr), 0);
}

TEST(PanelPageSetup, CopiesComeFromThePrintSettingsElseTheDefaultCount)
{
    const unsigned short defaultCopies = DtNumCopies::GetFeatureData().defaultValue;
    PmPrintSettings settings;
    EXPECT_EQ(PdGetPanelCopies(&settings), defaultCopies);
    EXPECT_EQ(PdGetPanelCopies(nullptr), defaultCopies);
    settings.SetString(sc_pmCopiesKey, "5");
    EXPECT_EQ(PdGetPanelCopies(&settings), defaultCopies);
    const struct {
        long long copies;
        unsigned short expected;
    } cases[] = {{3, 3}, {999, 999}, {65535, 65535}, {65537, 1}};
    for (const auto& c : cases) {
        const PmValue_t count(c.copies);
        settings.SetValue(sc_pmCopiesKey, &count);
        EXPECT_EQ(PdGetPanelCopies(&settings), c.expected) << c.copies;
    }
}

TEST(PanelPageSetup, ACustomPaperKeepsItsNameAndItsSizeRoundedToMicrometres)
{
    PmPrintSettings settings;
    PmPageFormat format;
    format.paper = {"My paper", "", 200.0, 300.0};
    format.customPaper = true;
    format.orientation = PmOrientation_ReverseLandscape;
    const PmPrintDialogCallback callback{&settings, &format, nullptr};
    PdPlatformData data;
    PdReadPanelPlatformData(callback, static_cast<PdLanguage_e>(0), data);

    EXPECT_EQ(data.m_pageSize.Val(), 26);
    EXPECT_EQ(NameOf(data), "My paper");
    // 200 pt = 70555.6 µm, 300 pt = 105833.3 µm.
    EXPECT_EQ(data.m_customPageSizeWidth.Val(), TlConvertFactor(70556u, 1000, CustomWidthUnit()));
    EXPECT_EQ(data.m_customPageSizeHeight.Val(), TlConvertFactor(105833u, 1000, CustomHeightUnit()));
    EXPECT_EQ(data.m_orientation.Val(), 1);
    EXPECT_EQ(data.m_inputSlot.Val(), 0);
    EXPECT_EQ(data.m_numCopies.Val(), DtNumCopies::GetFeatureData().defaultValue);
}

TEST(PanelPageSetup, ACustomPaperNameIsCutAtAWholeCharacter)
{
    std::string name;
    for (int i = 0; i < 60; ++i)
        name += "\xC3\xA4";  // two bytes each, 120 bytes
    name += "abcdef\xE2\x82\xAC";  // 126 bytes, then a three-byte character that does not fit
    PmPageFormat format;
    format.paper = {name, "", 200.0, 300.0};
    format.customPaper = true;
    const PmPrintDialogCallback callback{nullptr, &format, nullptr};
    PdPlatformData data;
    PdReadPanelPlatformData(callback, static_cast<PdLanguage_e>(0), data);
    EXPECT_EQ(NameOf(data), name.substr(0, 126));
}

TEST(PanelPageSetup, AStandardPaperTakesItsPageSizeTheNameInThePpdLanguageAndItsNominalSize)
{
    const RowNamingTexts texts;
    const ScopedTextSource scoped(&texts);
    PmPageFormat format;
    format.paper = {"A4", "A4", 595.0, 842.0};
    const PmPrintDialogCallback callback{nullptr, &format, nullptr};
    PdPlatformData data;
    PdReadPanelPlatformData(callback, static_cast<PdLanguage_e>(8), data);

    const PdEnumFeature& pageSizes = DtPageSize::GetFeatureData();
    ASSERT_STREQ(pageSizes.options[data.m_pageSize.Val()].languages.ppdCode, "A4");
    EXPECT_EQ(NameOf(data), "8:" + std::to_string(pageSizes.options[data.m_pageSize.Val()].textId));
    const TlDimension a4 = PdGetPaperSizeExtensions(data.m_pageSize.Enum(), 1000, PdGetPaperSizeAccuracy_Micrometres);
    EXPECT_EQ(a4.width, 210000u);
    EXPECT_EQ(data.m_customPageSizeWidth.Val(), TlConvertFactor(a4.width, 1000, CustomWidthUnit()));
    EXPECT_EQ(data.m_customPageSizeHeight.Val(), TlConvertFactor(a4.height, 1000, CustomHeightUnit()));
}

TEST(PanelPageSetup, APaperOfNoStandardSizeIsCustomWithoutAName)
{
    PmPageFormat format;
    format.paper = {"Odd", "Odd", 200.0, 300.0};
    const PmPrintDialogCallback callback{nullptr, &format, nullptr};
    PdPlatformData data;
    PdReadPanelPlatformData(callback, static_cast<PdLanguage_e>(0), data);
    EXPECT_EQ(data.m_pageSize.Val(), 26);
    EXPECT_EQ(NameOf(data), "");
    EXPECT_EQ(data.m_customPageSizeWidth.Val(), TlConvertFactor(70556u, 1000, CustomWidthUnit()));
}

TEST(PanelPageSetup, SizesTheRecordCannotHoldGiveZero)
{
    PmPageFormat format;
    format.paper = {"Huge", "", 1e300, -5.0};
    format.customPaper = true;
    const PmPrintDialogCallback callback{nullptr, &format, nullptr};
    PdPlatformData data;
    PdReadPanelPlatformData(callback, static_cast<PdLanguage_e>(0), data);
    EXPECT_EQ(data.m_customPageSizeWidth.Val(), 0u);
    EXPECT_EQ(data.m_customPageSizeHeight.Val(), 0u);
}
