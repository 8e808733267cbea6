#include "core/ranges/page_specific_entry.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
using Entry_t = PdRangeOf<PdTrayData>;

Entry_t Entry(int printType, const PdPageRanges_t& ranges, int insert = 0)
{
    Entry_t entry;
    entry.value.printType = static_cast<std::uint8_t>(printType);
    entry.value.tab.insert = static_cast<std::uint8_t>(insert);
    entry.ranges = ranges;
    return entry;
}

constexpr int kBefore = PdTPPSInsert_Before;
constexpr int kAfter = PdTPPSInsert_After;
} // namespace

TEST(PdPageSpecificEntryTest, DisplayOrder)
{
    const PdPageRanges_t p3 = {PdPageRange(3)};
    const struct
    {
        const char* name;
        Entry_t a;
        Entry_t b;
        bool less;
    } cases[] = {
        {"before the first page comes first", Entry(1, {}), Entry(3, {PdPageRange(1)}), true},
        {"nothing precedes an insertion before the first page", Entry(3, {PdPageRange(1)}), Entry(1, {}), false},
        {"two insertions before the first page", Entry(1, {}), Entry(1, {}), false},
        {"an entry without pages comes last", Entry(3, {}), Entry(3, {PdPageRange(9)}), false},
        {"anything before an entry without pages", Entry(3, {PdPageRange(9)}), Entry(3, {}), true},
        {"different pages decide", Entry(3, {PdPageRange(5)}), Entry(4, {PdPageRange(3, 9)}), false},
        {"lower page first", Entry(2, {PdPageRange(2)}), Entry(5, p3, kBefore), true},
        {"tab before the page precedes the page", Entry(3, p3), Entry(5, p3, kBefore), false},
        {"tab before the page, from the other side", Entry(5, p3, kBefore), Entry(3, p3), true},
        {"tab after the page follows it", Entry(3, p3), Entry(5, p3, kAfter), true},
        {"blank sheet before a printed page", Entry(2, p3), Entry(3, p3), true},
        {"printed page after a blank sheet", Entry(4, p3), Entry(2, p3), false},
        {"tab page after a blank sheet", Entry(5, p3), Entry(2, p3), false},
        {"tab after the page against the page", Entry(5, p3, kAfter), Entry(4, p3), false},
        {"tab page against a printed page: the ends decide", Entry(5, p3), Entry(4, {PdPageRange(3, 5)}), true},
        {"printed page against a tab page: the ends decide", Entry(4, {PdPageRange(3, 5)}), Entry(5, p3), false},
        {"two printed pages: the ends decide", Entry(3, p3), Entry(4, {PdPageRange(3, 4)}), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.a < c.b, c.less) << c.name;
}

TEST(PdPageSpecificEntryTest, DisplayOrderSortsAList)
{
    std::list<Entry_t> list = {Entry(4, {PdPageRange(7)}), Entry(5, {PdPageRange(3)}, kAfter), Entry(3, {}),
                               Entry(3, {PdPageRange(3)}), Entry(1, {}), Entry(5, {PdPageRange(3)}, kBefore)};
    list.sort();
    std::vector<int> types;
    for (const Entry_t& entry : list)
        types.push_back(entry.value.printType * 10 + entry.value.tab.insert);
    EXPECT_EQ(types, (std::vector<int>{10, 51, 30, 52, 40, 30}));
}

TEST(PdPageSpecificEntryTest, FinalPageSizeOfTheBodysPaper)
{
    PdCoreData record;
    record.Member<DtPageSize>().Set(PdPageSize_A3);
    record.Member<DtFeedDir>().Set(PdFeedDir_LongEdge);
    const PdFinalPageSize body = PdGetFinalPageSize(record);

    Entry_t entry = Entry(3, {PdPageRange(2)});
    PdFinalPageSize size = PdGetFinalPageSize(record, entry);
    EXPECT_EQ(size.source, PdFinalPageSize::Source_PerPageSetting);
    EXPECT_EQ(size.pageSize, PdPageSize_A3);
    EXPECT_EQ(size.width, body.width);
    EXPECT_EQ(size.height, body.height);
    EXPECT_GT(size.width, 0u);
    EXPECT_EQ(size.orientation, body.orientation);
    EXPECT_EQ(size.feedDirection, PdFeedDir_LongEdge);

    entry.value.feedDirection = PdFeedDir_ShortEdge;
    size = PdGetFinalPageSize(record, entry);
    EXPECT_EQ(size.feedDirection, PdFeedDir_ShortEdge);
    EXPECT_EQ(size.source, PdFinalPageSize::Source_PerPageSetting);
}

TEST(PdPageSpecificEntryTest, FinalPageSizeOfTheEntrysPaper)
{
    PdCoreData record;
    record.Member<DtPageSize>().Set(PdPageSize_A3);
    const struct
    {
        const char* name;
        std::uint16_t profile;
        std::uint8_t pageSize;
        std::uint32_t width, height;
        const char* code;
        PdFinalPageSize::Source_e source;
    } cases[] = {
        {"standard size", 0, PdPageSize_A4, 0, 0, "A4", PdFinalPageSize::Source_PerPageSetting},
        {"custom size", 0, 26, 100000, 150000, "Custom", PdFinalPageSize::Source_PerPageSetting},
        {"paper profile", 3, PdPageSize_A5, 148000, 210000, "\xFE",
         PdFinalPageSize::Source_PerPageSettingByPaperProfile},
    };
    for (const auto& c : cases)
    {
        Entry_t entry = Entry(3, {PdPageRange(2)});
        entry.value.paperProfileIndex = c.profile;
        entry.value.pageSize = c.pageSize;
        entry.value.width = c.width;
        entry.value.height = c.height;
        entry.value.paperSizeCode = c.code;
        entry.value.feedDirection = PdFeedDir_ShortEdge;
        const PdFinalPageSize size = PdGetFinalPageSize(record, entry);
        EXPECT_EQ(size.pageSize, c.pageSize) << c.name;
        EXPECT_EQ(size.width, c.width) << c.name;
        EXPECT_EQ(size.height, c.height) << c.name;
        EXPECT_EQ(size.feedDirection, PdFeedDir_ShortEdge) << c.name;
        EXPECT_EQ(size.source, c.source) << c.name;
        EXPECT_EQ(size.name[0], '\0') << c.name;
    }
}

TEST(PdPageSpecificEntryTest, CurrentMedia)
{
    PdCoreData record;
    record.Member<DtMediaTypeTray2>().SetVal(2);
    record.Member<DtMediaWeightTray2>().SetVal(4);
    record.Member<DtMediaTypeAuto>().SetVal(6);

    Entry_t entry = Entry(3, {PdPageRange(2)});
    entry.value.inputSlot = PdPPSInputSlot_Tray2;
    entry.value.media = PdMediaData(static_cast<PdMediaTypeAuto_e>(5), static_cast<PdMediaWeightAuto_e>(9),
                                    static_cast<PdMediaColorAuto_e>(13), "Sky",
                                    static_cast<PdMediaPrepunchedAuto_e>(1), static_cast<PdWeightUnitAuto_e>(3));

    // Without a paper profile the tray decides, in both modes.
    for (GetCurrentMediaDataMode_e mode : {GetCurrentMediaDataMode_ProfileFirst, GetCurrentMediaDataMode_TrayOnly})
    {
        const PdMediaData media = PdGetCurrentMediaData(record, entry, mode);
        EXPECT_EQ(media.mediaType, 2) << mode;
        EXPECT_EQ(media.mediaWeight, 4) << mode;
    }

    entry.value.paperProfileIndex = 4;
    PdMediaData media = PdGetCurrentMediaData(record, entry, GetCurrentMediaDataMode_ProfileFirst);
    EXPECT_EQ(media.mediaType, 5);
    EXPECT_EQ(media.mediaWeight, 9);
    EXPECT_EQ(media.mediaColor, 13);
    EXPECT_STREQ(media.customColorName, "Sky");
    EXPECT_EQ(media.prepunched, 1);
    EXPECT_EQ(media.weightUnit, 11);
    EXPECT_EQ(PdGetCurrentMediaData(record, entry, GetCurrentMediaDataMode_TrayOnly).mediaType, 2);

    // The automatic slot reads the automatic tray.
    entry.value.inputSlot = PdPPSInputSlot_Auto;
    EXPECT_EQ(PdGetCurrentMediaData(record, entry, GetCurrentMediaDataMode_TrayOnly).mediaType, 6);
}
