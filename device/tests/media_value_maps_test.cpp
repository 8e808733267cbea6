/*
 * Checks the functions that turn a printer's media codes into the program's choices. Named codes
 * are tried first, then unlisted ones, and last a sweep over a range of codes shows that the
 * tables have neither gaps nor duplicates. An unlisted code gives the number just after the last
 * choice, which callers have to tell apart from a real one.
 */
#include "device/media_value_maps.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(MediaValueMaps, ListedCodesGiveTheirChoice)
{
    EXPECT_EQ(MapPageSize(0x103), PdPageSize_A3);
    EXPECT_EQ(MapPageSize(0x104), PdPageSize_A4);
    EXPECT_EQ(MapPageSize(0x60F), PdPageSize_Letter);
    EXPECT_EQ(MapPageSize(0x8104), PdPageSize_OVA4Tab2);
    EXPECT_EQ(MapPageSize(0x460F), PdPageSize_OVLetterTab);
    EXPECT_EQ(MapMediaType(1), PdMediaTypeAuto_Plain);
    EXPECT_EQ(MapMediaType(113), PdMediaTypeAuto_CoatedG);
    EXPECT_EQ(MapMediaWeight(0), PdMediaWeightAuto_Normal);
    EXPECT_EQ(MapMediaWeight(17), PdMediaWeightAuto_Thin);
    EXPECT_EQ(MapMediaWeight(38), PdMediaWeightAuto_Thick6);
    EXPECT_EQ(MapMediaWeight(65), PdMediaWeightAuto_Thick7);
    EXPECT_EQ(MapMediaColor(3), PdMediaColorAuto_Yellow);
    EXPECT_EQ(MapMediaColor(12), PdMediaColorAuto_Custom);
    EXPECT_EQ(MapMediaColor(13), PdMediaColorAuto_Red);
    EXPECT_EQ(MapMediaColor(15), PdMediaColorAuto_NotWhite);
    EXPECT_EQ(MapMediaPrepunched(1), PdMediaPrepunchedAuto_True);
    EXPECT_EQ(MapWeightUnit(2), PdWeightUnitAuto_kg4);
    EXPECT_EQ(MapWeightUnit(4), PdWeightUnitAuto_lb5);
    EXPECT_EQ(MapWeightUnit(10), PdWeightUnitAuto_lb6);
}

TEST(MediaValueMaps, UnlistedCodesGiveTheValueAfterTheLastChoice)
{
    // Code 14 is a gap in the colour codes, between 13 (red) and 15 (not white); that the answer
    // is also 14 is a coincidence of the no-choice value.
    for (const int code : {-1, -260, 2, 14, 16, 0x7FFFFFFF}) {
        EXPECT_EQ(MapMediaColor(code), 14) << code;
        EXPECT_EQ(MapMediaType(code), 8) << code;
        EXPECT_EQ(MapMediaWeight(code), 14) << code;
        EXPECT_EQ(MapMediaPrepunched(code), 2) << code;
    }
    // Units need their own codes, since 2 is a listed unit (kg4).
    for (const int code : {-1, 11, 12, 0x7FFFFFFF})
        EXPECT_EQ(MapWeightUnit(code), 11) << code;
    // 1 and 2 are sizes without a name.
    for (const int code : {-1, 0, 1, 2, 0x107, 0x4105})
        EXPECT_EQ(MapPageSize(code), 26) << code;
}

struct Reach {
    std::set<int> choices;
    int codes = 0;
};

// The choices a map reaches from the codes -2 to 65536 and how many codes reach one.
template <class Map>
Reach ReachOf(Map map, int noChoice)
{
    Reach reach;
    // Starts below zero and ends one past the 16-bit range, so negative and oversized codes are
    // swept as well.
    for (int code = -2; code <= 0x10000; ++code) {
        const int value = static_cast<int>(map(code));
        if (value != noChoice) {
            // The set keeps distinct choices while the counter counts every hit. Two codes sharing
            // one of 11 units would give 11 choices but 12 codes, and an unreached unit would give
            // 10 choices.
            reach.choices.insert(value);
            ++reach.codes;
        }
    }
    return reach;
}

// Every choice is reached, each from one listed code: the tables hold 26 sizes, 8 types, 13 weights
// (never "NoSet"), 14 colours, 2 pre-punched values and 11 units.
TEST(MediaValueMaps, EveryChoiceComesFromExactlyOneCode)
{
    const struct {
        const char* name;
        Reach reach;
        std::size_t choices;
    } cases[] = {
        {"page size", ReachOf(MapPageSize, 26), 26},   {"type", ReachOf(MapMediaType, 8), 8},
        {"weight", ReachOf(MapMediaWeight, 14), 13},    {"colour", ReachOf(MapMediaColor, 14), 14},
        {"pre-punched", ReachOf(MapMediaPrepunched, 2), 2}, {"unit", ReachOf(MapWeightUnit, 11), 11},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.reach.choices.size(), c.choices) << c.name;
        EXPECT_EQ(static_cast<std::size_t>(c.reach.codes), c.choices) << c.name;
    }
    // The count of 13 does not tell which weight is left out; this shows that it is NoSet.
    EXPECT_EQ(ReachOf(MapMediaWeight, 14).choices.count(PdMediaWeightAuto_NoSet), 0u);
}

}  // namespace
