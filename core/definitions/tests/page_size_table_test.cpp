#include "core/definitions/page_size_table.h"

#include "core/definitions/feature_definitions.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
constexpr PdPageSize_e Size(int value) { return static_cast<PdPageSize_e>(value); }
}  // namespace

TEST(PageSizeTable, NoneValuesAreTheOptionCounts)
{
    EXPECT_EQ(static_cast<unsigned int>(sc_noPageSize), gc_dfPageSize.optionCount);
    EXPECT_EQ(static_cast<unsigned int>(sc_customTargetPaperSize), gc_dfTargetPaperSize.optionCount);
    EXPECT_EQ(static_cast<unsigned int>(sc_noTrimLineSize), gc_dfTrimLineSize.optionCount);
}

TEST(PageSizeTable, RowsKeepTheirOrderWithLetterAndStatementBefore8x13)
{
    const int expectedOrder[sc_pageSizeTableRows] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                                     13, 14, 15, 16, 17, 19, 20, 18, 21, 22, 23, 24, 25};
    for (unsigned int row = 0; row < sc_pageSizeTableRows; ++row)
        EXPECT_EQ(pageSize2SizeMap[row].pageSize, expectedOrder[row]) << "row " << row;
}

TEST(PageSizeTable, ChoicesOfTheOtherSizeFeaturesNameTheSameSize)
{
    // The three features list the sizes under the same names, so the table's columns must agree.
    for (const PDLPageSize2Size& row : pageSize2SizeMap) {
        const char* name = gc_dfPageSize.options[row.pageSize].name;
        ASSERT_NE(name, nullptr);
        EXPECT_STREQ(gc_dfTargetPaperSize.options[row.targetPaperSize].name, name);
        EXPECT_STREQ(gc_dfTrimLineSize.options[row.trimLineSize].name, name);
    }
}

TEST(PageSizeTable, RowsHoldTheirSizes)
{
    const PDLPageSize2Size* letter = FindPageSizeDataFor(PdPageSize_Letter);
    ASSERT_EQ(letter, &pageSize2SizeMap[18]);
    EXPECT_EQ(letter->region, PdPaperRegion_Inch);
    EXPECT_EQ(letter->widthMicrometres, 215900u);
    EXPECT_EQ(letter->heightMicrometres, 279400u);
    EXPECT_EQ(letter->widthPoints, 612.0);
    EXPECT_EQ(letter->heightPoints, 792.0);
    EXPECT_EQ(letter->doubledSize, PdPageSize_Tabloid);

    const PDLPageSize2Size* b6 = FindPageSizeDataFor(PdPageSize_B6);
    ASSERT_NE(b6, nullptr);
    EXPECT_EQ(b6->widthMicrometres, 128500u);
    EXPECT_EQ(b6->heightPoints, 516.0);

    EXPECT_EQ(FindPageSizeDataFor(sc_noPageSize), nullptr);
    EXPECT_EQ(FindPageSizeDataFor(Size(-1)), nullptr);
    EXPECT_EQ(FindPageSizeDataFor(Size(200)), nullptr);
}

TEST(PageSizeTable, PaperRegions)
{
    EXPECT_EQ(PdGetPaperRegion(PdPageSize_A4), PdPaperRegion_Metric);
    EXPECT_EQ(PdGetPaperRegion(PdPageSize_Letter), PdPaperRegion_Inch);
    EXPECT_EQ(PdGetPaperRegion(PdPageSize_OVLetterTab), PdPaperRegion_Inch);
    EXPECT_EQ(PdGetPaperRegion(PdPageSize_Postcard), PdPaperRegion_Other);
    EXPECT_EQ(PdGetPaperRegion(PdPageSize_16K), PdPaperRegion_Other);
    EXPECT_EQ(PdGetPaperRegion(sc_noPageSize), PdPaperRegion_Other);
}

TEST(PageSizeTable, TargetPaperSizeConversions)
{
    for (int size = 0; size < 26; ++size) {
        const PdTargetPaperSize_e target = PdPageSizeToTargetPaperSize(Size(size));
        EXPECT_EQ(target, size + 2);
        EXPECT_EQ(PdTargetPaperSizeToPageSize(target), size);
    }
    EXPECT_EQ(PdPageSizeToTargetPaperSize(sc_noPageSize), sc_customTargetPaperSize);
    EXPECT_EQ(PdPageSizeToTargetPaperSize(Size(-3)), sc_customTargetPaperSize);
    EXPECT_EQ(PdTargetPaperSizeToPageSize(PdTargetPaperSize_Auto), sc_noPageSize);
    EXPECT_EQ(PdTargetPaperSizeToPageSize(PdTargetPaperSize_PaperProfile), sc_noPageSize);
    EXPECT_EQ(PdTargetPaperSizeToPageSize(sc_customTargetPaperSize), sc_noPageSize);
    EXPECT_EQ(PdTargetPaperSizeToPageSize(static_cast<PdTargetPaperSize_e>(99)), sc_noPageSize);
}

TEST(PageSizeTable, TrimLineSizeConversions)
{
    for (int size = 0; size < 26; ++size) {
        const PdTrimLineSize_e trimLine = PdPageSizeToTrimLineSize(Size(size));
        EXPECT_EQ(trimLine, size);
        EXPECT_EQ(PdTrimLineSizeToPageSize(trimLine), size);
    }
    EXPECT_EQ(PdPageSizeToTrimLineSize(sc_noPageSize), sc_noTrimLineSize);
    EXPECT_EQ(PdTrimLineSizeToPageSize(PdTrimLineSize_Custom), sc_noPageSize);
    EXPECT_EQ(PdTrimLineSizeToPageSize(sc_noTrimLineSize), sc_noPageSize);
    EXPECT_EQ(PdTrimLineSizeToPageSize(static_cast<PdTrimLineSize_e>(-1)), sc_noPageSize);
}

TEST(PageSizeTable, ExtentsInAnyUnit)
{
    struct Case {
        PdPageSize_e size;
        unsigned int unit;
        PdGetPaperSizeAccuracy_e accuracy;
        TlDimension expected;
    };
    const Case cases[] = {
        {PdPageSize_A4, 10, PdGetPaperSizeAccuracy_Micrometres, {2100, 2970}},
        {PdPageSize_A4, 10, PdGetPaperSizeAccuracy_Points, {2099, 2970}},  // 595 x 842 points
        {PdPageSize_A4, 10, PdGetPaperSizeAccuracy_PointsToo, {2099, 2970}},
        {PdPageSize_A4, 1000, static_cast<PdGetPaperSizeAccuracy_e>(7), {210000, 297000}},
        {PdPageSize_B6, 1000, PdGetPaperSizeAccuracy_Micrometres, {128500, 182000}},
        {PdPageSize_B6, 1, PdGetPaperSizeAccuracy_Micrometres, {129, 182}},  // half rounds up
        {PdPageSize_Letter, 10000, PdGetPaperSizeAccuracy_Micrometres, {2159000, 2794000}},
        {PdPageSize_Letter, 10000, PdGetPaperSizeAccuracy_Points, {2159000, 2794000}},
        {sc_noPageSize, 10, PdGetPaperSizeAccuracy_Micrometres, {0, 0}},
        {sc_noPageSize, 10, PdGetPaperSizeAccuracy_Points, {0, 0}},
    };
    for (const Case& c : cases) {
        const TlDimension extents = PdGetPaperSizeExtensions(c.size, c.unit, c.accuracy);
        EXPECT_EQ(extents.width, c.expected.width) << "size " << c.size << " unit " << c.unit;
        EXPECT_EQ(extents.height, c.expected.height) << "size " << c.size << " unit " << c.unit;
    }
}

TEST(PageSizeTable, NupSizeFollowsTheDoubledSizes)
{
    const PDLPageSize2Size* a6 = FindPageSizeDataFor(PdPageSize_A6);
    ASSERT_NE(a6, nullptr);
    EXPECT_EQ(GetNupPageSize(a6, 2), PdPageSize_A5);
    EXPECT_EQ(GetNupPageSize(a6, 4), PdPageSize_A4);
    EXPECT_EQ(GetNupPageSize(a6, 8), PdPageSize_A3);
    EXPECT_EQ(GetNupPageSize(a6, 16), sc_noPageSize);  // A3 has no doubled size
    EXPECT_EQ(GetNupPageSize(a6, 6), sc_noPageSize);
    EXPECT_EQ(GetNupPageSize(a6, 1), sc_noPageSize);
    EXPECT_EQ(GetNupPageSize(a6, 0), sc_noPageSize);
    EXPECT_EQ(GetNupPageSize(nullptr, 2), sc_noPageSize);
    EXPECT_EQ(GetNupPageSize(FindPageSizeDataFor(PdPageSize_Statement), 4), PdPageSize_Tabloid);
    EXPECT_EQ(GetNupPageSize(FindPageSizeDataFor(PdPageSize_16K), 2), PdPageSize_8K);
    EXPECT_EQ(GetNupPageSize(FindPageSizeDataFor(PdPageSize_OVLetterTab), 2), sc_noPageSize);
}

TEST(PageSizeTable, TabPaper)
{
    for (int size = -1; size <= 27; ++size) {
        const bool isTab = size == PdPageSize_OVA4Tab1 || size == PdPageSize_OVA4Tab2 ||
                           size == PdPageSize_OVLetterTab;
        EXPECT_EQ(PdIsTabPaper(Size(size)), isTab) << size;
        EXPECT_FALSE(PdIsSefTabPaper(Size(size))) << size;
        if (!isTab) {
            EXPECT_EQ(PdUnTabbifyPageSize(Size(size)), size);
        }
    }
    EXPECT_EQ(PdUnTabbifyPageSize(PdPageSize_OVA4Tab1), PdPageSize_A4);
    EXPECT_EQ(PdUnTabbifyPageSize(PdPageSize_OVA4Tab2), PdPageSize_A4);
    EXPECT_EQ(PdUnTabbifyPageSize(PdPageSize_OVLetterTab), PdPageSize_Letter);
}

TEST(PageSizeTable, TabSizeChoicesNameTheirPageSizes)
{
    for (int choice = 0; choice < 3; ++choice) {
        const PdPageSize_e fromTab1 = PdTabXPageSizeToPageSize(static_cast<PdTab1PageSize_e>(choice));
        const PdPageSize_e fromTab2 = PdTabXPageSizeToPageSize(static_cast<PdTab2PageSize_e>(choice));
        EXPECT_EQ(fromTab1, choice + 23);
        EXPECT_EQ(fromTab2, choice + 23);
        EXPECT_STREQ(gc_dfPageSize.options[fromTab1].name, gc_dfTab1PageSize.options[choice].name);
        EXPECT_STREQ(gc_dfPageSize.options[fromTab2].name, gc_dfTab2PageSize.options[choice].name);
    }
    for (int choice : {-1, 3, 26}) {
        EXPECT_EQ(PdTabXPageSizeToPageSize(static_cast<PdTab1PageSize_e>(choice)), sc_noPageSize);
        EXPECT_EQ(PdTabXPageSizeToPageSize(static_cast<PdTab2PageSize_e>(choice)), sc_noPageSize);
    }
}

TEST(PageSizeTable, CustomSizeLimits)
{
    struct Case {
        TlDimension (*limit)(unsigned int);
        unsigned int unit;
        TlDimension expected;
    };
    const Case cases[] = {
        {PdGetMinimumCustomPaperSize, 10, {1000, 1397}},
        {PdGetMinimumCustomPaperSize, 1, {100, 140}},  // 139.7 mm rounds up
        {PdGetMaximumCustomPaperSize, 10, {3302, 13000}},
        {PdGetMaximumCustomPaperSize, 10000, {3302000, 13000000}},
        {PdGetMinimumCustomCoverSize, 10, {1390, 2790}},
        {PdGetMaximumCustomCoverSize, 10, {3302, 4720}},
        {PdGetMaximumCustomCoverSize, 1000, {330200, 472000}},
        {PdGetMaximumCustomTrimLineSize, 10, {16000, 21000}},
        {PdGetMaximumCustomTrimLineSize, 10000, {16000000, 21000000}},
    };
    for (const Case& c : cases) {
        const TlDimension limit = c.limit(c.unit);
        EXPECT_EQ(limit.width, c.expected.width) << "unit " << c.unit;
        EXPECT_EQ(limit.height, c.expected.height) << "unit " << c.unit;
    }
}
