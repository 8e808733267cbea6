#include "core/paper/platform_data.h"

#include "core/defaults/locale_defaults.h"
#include "core/definitions/definition_enums.h"
#include "tests/support/process_pins.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

class PlatformDataTest : public ::testing::Test {
protected:
    // The main run of the program pins a metric locale.
    void SetUp() override { ASSERT_FALSE(PdGetTestPins().usMeasurement) << "run with PD_TEST_PINS unset"; }
};

std::vector<unsigned char> Tail(const PdPlatformData& data)
{
    return std::vector<unsigned char>(data.GetImage() + 128, data.GetImage() + sizeof(data));
}

TEST_F(PlatformDataTest, DefaultImageInAMetricRegion)
{
    const PdPlatformData data;
    for (int i = 0; i < 128; ++i)
        ASSERT_EQ(data.GetImage()[i], 0) << i;
    EXPECT_EQ(Tail(data), (std::vector<unsigned char>{0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00, 0x00, 0x01}));
}

TEST_F(PlatformDataTest, CustomSizeAndCopiesAreStoredBigEndianHeightFirst)
{
    PdPlatformData data;
    data.m_customPageSizeWidth.SetVal(2100000);
    data.m_customPageSizeHeight.SetVal(2970000);
    data.m_numCopies.SetVal(9999);
    EXPECT_EQ(Tail(data), (std::vector<unsigned char>{0x01, 0x00, 0x2D, 0x51, 0x90, 0x00, 0x20, 0x0B, 0x20, 0x00,
                                                      0x00, 0x27, 0x0F}));
}

TEST_F(PlatformDataTest, ConvertFromKeepsSizesOnlyForCustomOrEnginePapers)
{
    struct Case {
        std::uint32_t kind;
        int pageSize;
        std::uint32_t expectedWidth;
    };
    for (const Case& c : {Case{0, 26, 2100000}, Case{1, 1, 2100000}, Case{0, 1, 0}, Case{2, 3, 0}}) {
        PdPageSizeData paper;
        paper.kind = c.kind;
        paper.pageSize = PdPageSize_e(c.pageSize);
        paper.width = 210000;
        paper.height = 297000;
        std::strcpy(paper.name, "Paper");
        PdPlatformData data;
        ASSERT_TRUE(data.ConvertFrom(&paper));
        EXPECT_EQ(data.m_customPageSizeWidth.Val(), c.expectedWidth) << c.kind << "/" << c.pageSize;
        EXPECT_EQ(data.m_pageSize.Val(), c.pageSize);
        EXPECT_STREQ(data.m_pageSizeName.Val(), "Paper");
    }
    PdPlatformData data;
    EXPECT_FALSE(data.ConvertFrom(nullptr));
    EXPECT_FALSE(data.ConvertTo(nullptr));
}

TEST_F(PlatformDataTest, ConvertToRoundsHalfUpAndRoundTrips)
{
    PdPageSizeData paper;
    paper.pageSize = PdPageSize_e(26);
    paper.width = 123456;
    paper.height = 654321;
    PdPlatformData data;
    ASSERT_TRUE(data.ConvertFrom(&paper));
    PdPageSizeData back;
    ASSERT_TRUE(data.ConvertTo(&back));
    EXPECT_EQ(back.width, 123456u);
    EXPECT_EQ(back.height, 654321u);
    EXPECT_EQ(back.kind, 0u);

    data.m_customPageSizeWidth.SetVal(15);  // 1.5 micrometres
    ASSERT_TRUE(data.ConvertTo(&back));
    EXPECT_EQ(back.width, 2u);
}

TEST_F(PlatformDataTest, LongNamesAreCutAtACharacterBoundary)
{
    PdPageSizeData paper;
    std::string name(126, 'a');
    name += "\xC3\xA9";  // a two-byte character that would end at byte 128
    std::memcpy(paper.name, name.data(), sizeof(paper.name));
    PdPlatformData data;
    ASSERT_TRUE(data.ConvertFrom(&paper));
    EXPECT_EQ(std::string(data.m_pageSizeName.Val()), std::string(126, 'a'));
}

TEST_F(PlatformDataTest, NameComparison)
{
    PdPlatformData data;
    data.m_pageSizeName.SetVal("Gr\xC3\xB6\xC3\x9F" "e");
    EXPECT_TRUE(data.IsPageSizeEqual(L"Gr\u00f6\u00dfe"));
    EXPECT_FALSE(data.IsPageSizeEqual(L"Grosse"));
    EXPECT_FALSE(data.IsPageSizeEqual(static_cast<const wchar_t*>(nullptr)));
    PdPlatformData unnamed;
    EXPECT_FALSE(unnamed.IsPageSizeEqual(L""));
    PdPageSizeData paper;
    std::strcpy(paper.name, "Gr\xC3\xB6\xC3\x9F" "e");
    EXPECT_TRUE(data.IsPageSizeEqual(&paper));
    EXPECT_FALSE(data.IsPageSizeEqual(static_cast<const PdPageSizeData*>(nullptr)));
}

TEST_F(PlatformDataTest, SizeComparisonWithinTolerance)
{
    PdPlatformData data;
    EXPECT_FALSE(data.IsPageSizeEqual(0, 0, 1000, 1000));  // zero sizes never match
    data.m_customPageSizeWidth.SetVal(2100000);
    data.m_customPageSizeHeight.SetVal(2970000);
    EXPECT_TRUE(data.IsPageSizeEqual(210000, 297000, 1000, 0));
    EXPECT_FALSE(data.IsPageSizeEqual(210500, 297000, 1000, 0));
    EXPECT_TRUE(data.IsPageSizeEqual(211000, 296000, 1000, 1000));
    EXPECT_FALSE(data.IsPageSizeEqual(297000, 210000, 1000, 1000));  // sides are never swapped
    EXPECT_FALSE(data.IsPageSizeEqual(0, 297000, 1000, 1000));
}

}  // namespace
