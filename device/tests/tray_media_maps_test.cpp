#include "device/tray_media_maps.h"

#include <gtest/gtest.h>

namespace {

TEST(PageSizeMap, NamedSizesAndTheUnnamedCodesAreAccepted)
{
    struct Case {
        int device;
        int pageSize;
        bool accepted;
        int target;
    };
    const Case cases[] = {
        {260, PdPageSize_A4, true, PdTargetPaperSize_A4},
        {259, PdPageSize_A3, true, PdTargetPaperSize_A3},
        {0x460F, PdPageSize_OVLetterTab, true, PdPageSize_OVLetterTab + 2},
        {0x60F, PdPageSize_Letter, true, PdTargetPaperSize_Letter},
        {2, 26, true, 28},
        {1, 26, true, 28},
        {999, 26, false, PdTargetPaperSize_Auto},
        {0, 26, false, PdTargetPaperSize_Auto},
        {-260, 26, false, PdTargetPaperSize_Auto},
    };
    for (const Case& c : cases) {
        PdPageSize_e pageSize = PdPageSize_A5;
        EXPECT_EQ(MapPageSize(c.device, &pageSize), c.accepted) << c.device;
        EXPECT_EQ(pageSize, c.pageSize) << c.device;
        EXPECT_EQ(MapPageSize(c.device), c.pageSize) << c.device;
        EXPECT_EQ(MapTargetPaperSize(c.device), c.target) << c.device;
    }
    EXPECT_FALSE(MapPageSize(260, nullptr));
    MapTargetPaperSize(260, nullptr);
}

// Every map with codes it lists, codes it does not, and its no-choice value.
TEST(MediaMaps, EachCodeGivesItsChoiceAndAnUnknownOneTheNoChoiceValue)
{
    struct Case {
        const char* map;
        int (*apply)(int);
        int device;
        int expected;
    };
    const auto type = [](int v) { return static_cast<int>(MapMediaType(v)); };
    const auto weight = [](int v) { return static_cast<int>(MapMediaWeight(v)); };
    const auto color = [](int v) { return static_cast<int>(MapMediaColor(v)); };
    const auto punched = [](int v) { return static_cast<int>(MapMediaPrepunched(v)); };
    const auto unit = [](int v) { return static_cast<int>(MapWeightUnit(v)); };
    const auto feed = [](int v) { return static_cast<int>(MapFeedDir(v)); };
    const Case cases[] = {
        {"type", type, 0, PdMediaTypeAuto_NoSet},
        {"type", type, 24, PdMediaTypeAuto_ColorCopy},
        {"type", type, 115, PdMediaTypeAuto_Embossed},
        {"type", type, 2, 8},
        {"weight", weight, 0, PdMediaWeightAuto_Normal},
        {"weight", weight, 17, PdMediaWeightAuto_Thin},
        {"weight", weight, 38, PdMediaWeightAuto_Thick6},
        {"weight", weight, 65, PdMediaWeightAuto_Thick7},
        {"weight", weight, 39, 14},
        {"weight", weight, -17, 14},
        {"colour", color, 3, PdMediaColorAuto_Yellow},
        {"colour", color, 12, PdMediaColorAuto_Custom},
        {"colour", color, 15, PdMediaColorAuto_NotWhite},
        {"colour", color, 2, 14},
        {"colour", color, 14, 14},
        {"colour", color, 16, 14},
        {"pre-punched", punched, 1, PdMediaPrepunchedAuto_True},
        {"pre-punched", punched, 2, 2},
        {"weight unit", unit, 4, PdWeightUnitAuto_lb5},
        {"weight unit", unit, 2, PdWeightUnitAuto_kg4},
        {"weight unit", unit, 10, PdWeightUnitAuto_lb6},
        {"weight unit", unit, 11, 11},
        {"feed direction", feed, 2, PdFeedDir_LongEdge},
        {"feed direction", feed, 3, PdFeedDir_ShortEdge},
        {"feed direction", feed, 1, 3},
        {"feed direction", feed, 0, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.apply(c.device), c.expected) << c.map << " " << c.device;
}

TEST(MediaMaps, TheOutFormsWriteWhatTheValueFormsGiveAndIgnoreNull)
{
    PdMediaColorAuto_e color = PdMediaColorAuto_Red;
    MapMediaColor(12, &color);
    EXPECT_EQ(color, PdMediaColorAuto_Custom);
    PdFeedDir_e feed = PdFeedDir_Auto;
    MapFeedDir(1, &feed);
    EXPECT_EQ(feed, 3);
    PdWeightUnitAuto_e unit = PdWeightUnitAuto_gm2;
    MapWeightUnit(9, &unit);
    EXPECT_EQ(unit, PdWeightUnitAuto_lb3);
    MapMediaType(1, nullptr);
    MapMediaWeight(1, nullptr);
    MapMediaColor(1, nullptr);
    MapMediaPrepunched(1, nullptr);
    MapFeedDir(1, nullptr);
}

}  // namespace
