/*
 * Checks the geometry of a tabbed sheet: how lengths become micrometres, where the nose sits on
 * the right edge, and how the outline is scaled, moved and tested for hits. Sheet supplies default
 * arguments that each test overrides before Make builds the polygon; Top and Bottom read the ends
 * of the nose from it. The tests rely on a fixed order of eight points, which the first test
 * spells out. Scaling turns the polygon into a separate ScaledTabPolygon, and the hit test works
 * on that.
 */
#include "core/tabs/tab_polygon.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using Extender = TabPolygon::eTabPolygonExtender;

// A sheet of 230 by 400 with a plain part 210 wide (a nose of 20), in micrometres unless a test says.
struct Sheet {
    // Parts per millimetre: 1000 takes lengths as micrometres unchanged, 10 takes them as tenths
    // of a millimetre.
    unsigned int unit = 1000;
    std::uint32_t width = 230, height = 400, plainWidth = 210, spaceAbove = 0, spaceBelow = 0, tabHeight = 80;
    std::uint64_t count = 1, index = 0;
    Extender extender = TabPolygon::eTabPolygonExtenderNone;

    TabPolygon Make() const
    {
        // The plain height of 297 differs from the sheet height on purpose of contrast: the
        // expected points below follow the sheet height alone.
        return TabPolygon(unit, width, height, plainWidth, 297, spaceAbove, spaceBelow, tabHeight, count, index,
                          extender);
    }
};

// Distance from the top of the sheet to the nose's upper outer corner.
unsigned int Top(const TabPolygon& tab)
{
    return tab.GetPoints()[4].height;
}
// Distance from the top of the sheet to the nose's lower outer corner, so it is the larger of the
// two.
unsigned int Bottom(const TabPolygon& tab)
{
    return tab.GetPoints()[3].height;
}

TEST(TabPolygon, PointsGoRoundTheSheetAndItsNose)
{
    Sheet sheet;
    sheet.spaceAbove = 20;
    sheet.spaceBelow = 30;
    const TabPolygon tab = sheet.Make();
    ASSERT_TRUE(tab.IsValid());
    // The order starts at the lower left corner, runs along the bottom, up and round the nose, and
    // ends at the upper left. Heights count from the top, so 400 is the bottom edge. The nose ends
    // at 400 - 30 = 370 and begins at 20; other tests pick corners by these indexes.
    const TabPolygon::Points_t expected = {TlDimension(0, 400),   TlDimension(210, 400), TlDimension(210, 370),
                                           TlDimension(230, 370), TlDimension(230, 20),  TlDimension(210, 20),
                                           TlDimension(210, 0),   TlDimension(0, 0)};
    EXPECT_EQ(tab.GetPoints(), expected);
}

TEST(TabPolygon, LengthsAreConvertedToMicrometresAndAZeroHeightIsInvalid)
{
    Sheet sheet;
    sheet.unit = 10;  // tenths of a millimetre
    sheet.width = 2227;
    sheet.height = 2970;
    sheet.plainWidth = 2100;
    const TabPolygon tab = sheet.Make();
    ASSERT_TRUE(tab.IsValid());
    // 2970 tenths of a millimetre are 2970 × 1000 / 10 = 297000 micrometres.
    EXPECT_EQ(tab.GetPoints()[0], TlDimension(0, 297000));
    EXPECT_EQ(tab.GetPoints()[3], TlDimension(222700, 297000));
    EXPECT_EQ(tab.GetPoints()[6], TlDimension(210000, 0));

    sheet.height = 0;
    EXPECT_FALSE(sheet.Make().IsValid());
    // An invalid polygon still has its points and they can be read.
    EXPECT_EQ(sheet.Make().GetPoints()[0], TlDimension(0, 0));
    // 4 ten-thousandths of a millimetre round to 0 micrometres.
    sheet.unit = 10000;
    sheet.height = 4;
    EXPECT_FALSE(sheet.Make().IsValid());
    // 5 ten-thousandths are half a micrometre, which rounds up to 1, so the smallest valid height
    // here is 5. Validity is judged after the conversion, not on the value passed in.
    sheet.height = 5;
    EXPECT_TRUE(sheet.Make().IsValid());
}

TEST(TabPolygon, SpacesThatLeaveNoEdgeCountAsZero)
{
    // The spaces are kept only if their sum is below the height of 50. Otherwise both are dropped
    // and the nose takes the whole edge, as with 25 + 25; 0 + 49 leaves a nose of 1 and is kept.
    const struct {
        std::uint32_t above, below;
        unsigned int top, bottom;
    } cases[] = {
        {30, 30, 0, 50},  // together beyond the height
        {25, 25, 0, 50},  // exactly the height
        {20, 25, 20, 25},
        {0, 49, 0, 1},
    };
    for (const auto& c : cases) {
        Sheet sheet;
        sheet.height = 50;
        sheet.spaceAbove = c.above;
        sheet.spaceBelow = c.below;
        const TabPolygon tab = sheet.Make();
        ASSERT_TRUE(tab.IsValid());
        EXPECT_EQ(Top(tab), c.top) << c.above << " " << c.below;
        EXPECT_EQ(Bottom(tab), c.bottom) << c.above << " " << c.below;
    }
}

TEST(TabPolygon, OneTabSpansTheUsableEdgeWhateverItsHeight)
{
    // A count of 0 is treated as 1. A single tab ignores the tab height, whether 0 or larger than
    // the edge, and runs from 60 to 400 - 40 = 360.
    for (std::uint64_t count : {0, 1})
        for (std::uint32_t tabHeight : {0u, 10u, 80u, 1000u}) {
            Sheet sheet;
            sheet.spaceAbove = 60;
            sheet.spaceBelow = 40;
            sheet.tabHeight = tabHeight;
            sheet.count = count;
            const TabPolygon tab = sheet.Make();
            EXPECT_EQ(Top(tab), 60u) << tabHeight;
            EXPECT_EQ(Bottom(tab), 360u) << tabHeight;
        }
}

TEST(TabPolygon, TabsAreSpreadEvenlyFromTheSpaceAboveToTheSpaceBelow)
{
    // The top of tab i is the space above, plus i tab heights, plus the share i / (count - 1) of
    // what the tabs leave of the usable edge. That rest is negative when they overlap. For 5 × 50
    // on 300 the rest is 50, so tab 1 starts at 60 + 50 + 12 = 122.
    const struct {
        const char* what;
        std::uint32_t height, tabHeight;
        std::uint64_t count;
        unsigned int tops[5];
    } cases[] = {
        // 5 × 80 on 300: each next tab 80 - 100/4 lower, overlapping.
        {"overlapping", 400, 80, 5, {60, 115, 170, 225, 280}},
        // 5 × 80 on 301: the share -99 × i / 4 is truncated toward zero (-24, -49, -74, -99).
        {"truncated toward zero", 401, 80, 5, {60, 116, 171, 226, 281}},
        // 5 × 50 on 300: gaps of 50 / 4, truncated (12, 25, 37, 50).
        {"with gaps", 400, 50, 5, {60, 122, 185, 247, 310}},
        // The tab height is capped at the usable edge: every tab covers it.
        {"taller than the edge", 400, 500, 5, {60, 60, 60, 60, 60}},
    };
    for (const auto& c : cases) {
        for (std::uint64_t i = 0; i < c.count; ++i) {
            Sheet sheet;
            sheet.height = c.height;
            sheet.spaceAbove = 60;
            sheet.spaceBelow = 40;
            sheet.tabHeight = c.tabHeight;
            sheet.count = c.count;
            sheet.index = i;
            const TabPolygon tab = sheet.Make();
            EXPECT_EQ(Top(tab), c.tops[i]) << c.what << " " << i;
            // The 100 is the two spaces together, 60 + 40, so the cap is the usable edge.
            EXPECT_EQ(Bottom(tab) - Top(tab), std::min(c.tabHeight, c.height - 100)) << c.what << " " << i;
            // The last tab's share is the whole rest with nothing truncated, so its end is exact
            // even where the tabs before it were rounded.
            if (i == c.count - 1)
                EXPECT_EQ(Bottom(tab), c.height - 40) << c.what << ": the last ends at the space below";
        }
    }
}

TEST(TabPolygon, HugeCountsSpreadWithoutOverflow)
{
    Sheet sheet;
    sheet.spaceAbove = 60;
    sheet.spaceBelow = 40;
    sheet.tabHeight = 80;
    // 80 × 2^62 does not fit in 64 bits, so multiplying the count by the tab height directly would
    // wrap and misplace the nose.
    sheet.count = std::uint64_t{1} << 62;
    sheet.index = sheet.count - 1;
    EXPECT_EQ(Bottom(sheet.Make()), 360u);
    sheet.index = sheet.count / 2;
    // i × 80 and the share add up to just above 110; the share, negative, truncated toward zero gives 111.
    EXPECT_EQ(Top(sheet.Make()), 171u);
}

TEST(TabPolygon, ExtendersPullTheSheetOutOrWidenTheNose)
{
    Sheet sheet;
    const TabPolygon::Points_t plain = sheet.Make().GetPoints();
    sheet.extender = TabPolygon::eTabPolygonExtenderPulledOut;
    const TabPolygon::Points_t pulled = sheet.Make().GetPoints();
    sheet.extender = TabPolygon::eTabPolygonExtenderWidened;
    const TabPolygon::Points_t widened = sheet.Make().GetPoints();
    for (std::size_t k = 0; k < plain.size(); ++k) {
        // The nose is 230 - 210 = 20 wide and both extenders use half of it, 10. Pulling out moves
        // each point, the left edge included, so the sheet keeps its width.
        EXPECT_EQ(pulled[k], TlDimension(plain[k].width + 10, plain[k].height)) << k;
        // Points 3 and 4 are the outer corners of the nose; widening moves these two and leaves
        // the body where it was.
        const bool noseRight = k == 3 || k == 4;
        EXPECT_EQ(widened[k], TlDimension(plain[k].width + (noseRight ? 10 : 0), plain[k].height)) << k;
    }
}

TEST(TabPolygon, ScalingRoundsHalvesAwayFromZeroThenOffsets)
{
    Sheet sheet;
    sheet.width = 25;
    sheet.height = 15;
    sheet.plainWidth = 5;
    // Point 3 is (25, 15) and point 6 is (5, 0), chosen so that a scale of 0.5 gives halves.
    const TabPolygon tab = sheet.Make();
    const ScaledTabPolygon up = tab.ScaleAndOffset(0.5, 0.5, 100, -3);
    // 25 × 0.5 = 12.5 and 15 × 0.5 = 7.5 round up, 5 × 0.5 = 2.5 too.
    EXPECT_EQ(up.GetPoints()[3], (TabPoint{113, 5}));
    // The offset is added after rounding: 2.5 becomes 3, then 103. The height of 0 just takes the
    // offset of -3.
    EXPECT_EQ(up.GetPoints()[6], (TabPoint{103, -3}));
    EXPECT_EQ(up.GetOffset(), (TabPoint{100, -3}));
    EXPECT_EQ(up.GetScaleX(), 0.5);
    // Mirrored: -12.5 rounds to -13, not -12.
    const ScaledTabPolygon mirrored = tab.ScaleAndOffset(-0.5, -0.5, 0, 0);
    EXPECT_EQ(mirrored.GetPoints()[3], (TabPoint{-13, -8}));

    // Moves a copy by whole pixels without scaling again, and adds to the stored offset so that
    // points and offset stay in step.
    const ScaledTabPolygon moved = up.GetOffseted(1, 2);
    EXPECT_EQ(moved.GetPoints()[3], (TabPoint{114, 7}));
    EXPECT_EQ(moved.GetOffset(), (TabPoint{101, -1}));
    EXPECT_EQ(up.GetPoints()[3], (TabPoint{113, 5})) << "the original stays";
}

TEST(TabPolygon, OnlyTheNoseWithinTheTolerancesIsHit)
{
    Sheet sheet;
    sheet.spaceAbove = 100;
    sheet.spaceBelow = 200;
    sheet.tabHeight = 100;
    // Nose from x 210 to 230, y 100 to 200.
    const ScaledTabPolygon tab = sheet.Make().ScaleAndOffset(1, 1, 0, 0);
    // The limits are inclusive: with a tolerance of 3 the nose reaches from x 207 to 233 and y 97
    // to 203, and one step further misses.
    const struct {
        int x, y;
        bool hit;
    } cases[] = {
        {220, 150, true},  {210, 100, true},  {230, 200, true},
        {207, 150, true},  {233, 150, true},  {220, 97, true},  {220, 203, true},  // within 3 and 3
        {206, 150, false}, {234, 150, false}, {220, 96, false}, {220, 204, false},
        {100, 150, false},  // the body beside the nose
        {100, 300, false},  // the body below it
    };
    for (const auto& c : cases)
        EXPECT_EQ(tab.IsNoseHit(TabPoint{c.x, c.y}, 3, 3), c.hit) << c.x << "," << c.y;
}

}  // namespace
