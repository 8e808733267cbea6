/*
 * Checks the layout of the tab preview and the hit test on it against outlines worked out
 * separately here. Preview holds one set of inputs; Lay and Hit pass it to the code under test,
 * while Outline rebuilds the expected polygon from the paper sizes, the margin and the scale. The
 * tests change single inputs and compare points, drawing order, colours and hit numbers. Tabs are
 * numbered from 1 in results and in the selection, but TabPolygon counts them from 0.
 */
#include "core/tabs/tab_generic_preview.h"

#include "core/definitions/page_size_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

constexpr unsigned int sc_unit = 100;  // hundredths of a millimetre

// A preview of 300 by 200 pixels of five tabs of 50 mm between spaces of 10 mm.
struct Preview {
    int width = 300, height = 200;
    PdPageSize_e pageSize = PdPageSize_OVA4Tab1;
    // In the unit of sc_unit: 1000 is 10 mm and 5000 is 50 mm.
    std::uint32_t spaceAbove = 1000, spaceBelow = 1000, tabHeight = 5000;
    std::uint16_t count = 5;

    // Returns the tabs in drawing order, the highest number first. The default of 0 selects no
    // tab, since numbers start at 1.
    std::vector<TabGenericPreviewTab> Lay(unsigned int selected = 0) const
    {
        return LayOutTabGenericPreview(width, height, pageSize, sc_unit, spaceAbove, spaceBelow, tabHeight, count,
                                       selected);
    }
    // Returns the number of the tab hit, or 0 for none. The one tolerance is used for both
    // directions.
    unsigned int Hit(TabPoint point, unsigned int current, int tolerance = 2) const
    {
        return GetTabGenericPreviewTabHitIndex(width, height, pageSize, sc_unit, spaceAbove, spaceBelow, tabHeight,
                                               count, point, current, tolerance, tolerance);
    }
    // The outline as the preview scales it, without the bevel.
    ScaledTabPolygon Outline(unsigned int index, TabPolygon::eTabPolygonExtender extender) const
    {
        // The paper sizes come in hundredths of a millimetre while TabPolygon gives micrometres,
        // hence the factors of 10.0 below.
        const TlDimension tabbed = PdGetPaperSizeExtensions(pageSize, sc_unit, PdGetPaperSizeAccuracy_Micrometres);
        const TlDimension plain = PdGetPaperSizeExtensions(PdUnTabbifyPageSize(pageSize), sc_unit,
                                                           PdGetPaperSizeAccuracy_Micrometres);
        const int margin = pageSize == PdPageSize_OVLetterTab ? 14 : 10;
        // Pixels per micrometre, fitted to the height alone. For the default preview 297 mm goes
        // into 200 - 10 = 190 pixels, so the scale is 190 / 297000, about 0.00064.
        const double scale = static_cast<double>(height - margin) / (tabbed.height * 10.0);
        // Puts the right edge of the nose at a third of the width: the sheet is about 142 pixels
        // wide at that scale, so the offset is 100 - 142 = -42 and the left part of the body falls
        // outside the preview.
        const int offsetX = width / 3 - static_cast<int>(tabbed.width * 10.0 * scale);
        return TabPolygon(sc_unit, tabbed.width, tabbed.height, plain.width, plain.height, spaceAbove, spaceBelow,
                          tabHeight, count, index, extender)
            .ScaleAndOffset(scale, scale, offsetX, margin / 2);
    }
};

TEST(TabGenericPreview, PageSizesAreTheThreeTabPapersWithTheirMargins)
{
    // Pins the numeric values at compile time, so renumbering the enumeration cannot go unnoticed.
    static_assert(PdPageSize_OVA4Tab1 == 23 && PdPageSize_OVA4Tab2 == 24 && PdPageSize_OVLetterTab == 25);
    const struct {
        PdPageSize_e pageSize;
        int margin;
    } cases[] = {{PdPageSize_OVA4Tab1, 10}, {PdPageSize_OVA4Tab2, 10}, {PdPageSize_OVLetterTab, 14}};
    for (const auto& c : cases) {
        Preview preview;
        preview.pageSize = c.pageSize;
        const std::vector<TabGenericPreviewTab> tabs = preview.Lay();
        ASSERT_EQ(tabs.size(), 5u) << c.pageSize;
        // The sheet's top and bottom edges lie half the margin inside the preview.
        const ScaledTabPolygon::Points_t& points = tabs.front().outline.GetPoints();
        // Point 7 is the upper left corner and point 0 the lower left. With a margin of 10 they
        // lie at 5 and 195, with 14 at 7 and 193.
        EXPECT_EQ(points[7].y, c.margin / 2) << c.pageSize;
        EXPECT_EQ(points[0].y, preview.height - c.margin + c.margin / 2) << c.pageSize;
        // The nose's right edge at a third of the width, the body running off to the left.
        EXPECT_NEAR(points[3].x, preview.width / 3, 1) << c.pageSize;
        EXPECT_LT(points[0].x, 0) << c.pageSize;
    }
    Preview preview;
    for (PdPageSize_e notTabPaper : {PdPageSize_A4, PdPageSize_Letter, sc_customPageSize}) {
        preview.pageSize = notTabPaper;
        EXPECT_TRUE(preview.Lay().empty()) << notTabPaper;
    }
    preview.pageSize = PdPageSize_OVA4Tab1;
    preview.count = 0;
    EXPECT_TRUE(preview.Lay().empty());
    preview.count = 5;
    // The height now equals the margin, which leaves 0 pixels for the sheet and so no usable
    // scale.
    preview.height = 10;
    EXPECT_TRUE(preview.Lay().empty()) << "no room below the margin";
}

TEST(TabGenericPreview, TheLastTabIsDrawnFirstWithColoursCountingDown)
{
    const struct {
        std::uint16_t count;
        std::vector<unsigned int> colors;
    } cases[] = {
        {1, {0}},
        {3, {2, 1, 0}},
        {11, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
        // (13 - 1) mod 11 = 1, then 0 and round to 10.
        {13, {1, 0, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
    };
    for (const auto& c : cases) {
        Preview preview;
        preview.count = c.count;
        const std::vector<TabGenericPreviewTab> tabs = preview.Lay();
        ASSERT_EQ(tabs.size(), c.count);
        for (std::size_t k = 0; k < tabs.size(); ++k) {
            // Position k in the drawing order holds tab count - k, so a lower-numbered tab is
            // painted over a higher one where they overlap.
            EXPECT_EQ(tabs[k].tabNumber, c.count - k) << c.count << " " << k;
            EXPECT_EQ(tabs[k].colorIndex, c.colors[k]) << c.count << " " << k;
        }
    }
    // The colour index wraps at 11, so the table needs exactly these entries for indexes 0 to 10.
    EXPECT_EQ(tabpapercolors.size(), 11u);
    EXPECT_EQ(tabpapercolors[10].red, 204);
    EXPECT_EQ(tabpapercolors[2].blue, 255);
    EXPECT_EQ(sc_tabPaperColor.green, 251);
}

TEST(TabGenericPreview, TabsAreScaledWithBevelledNosesAndTheSelectedOnePulledOut)
{
    const Preview preview;
    const std::vector<TabGenericPreviewTab> tabs = preview.Lay(2);
    ASSERT_EQ(tabs.size(), 5u);
    for (const TabGenericPreviewTab& tab : tabs) {
        const unsigned int index = tab.tabNumber - 1;
        ScaledTabPolygon::Points_t expected =
            preview
                .Outline(index, tab.tabNumber == 2 ? TabPolygon::eTabPolygonExtenderPulledOut
                                                   : TabPolygon::eTabPolygonExtenderNone)
                .GetPoints();
        // The bevel takes one pixel from each end of the outer edge; with fewer than three pixels
        // its two corners would meet or cross.
        ASSERT_GE(expected[3].y - expected[4].y, 3);
        // Point 4 is the upper outer corner and point 3 the lower one. As y grows downwards,
        // adding to one and subtracting from the other shortens the edge at both ends.
        ++expected[4].y;
        --expected[3].y;
        EXPECT_EQ(tab.outline.GetPoints(), expected) << tab.tabNumber;
    }
    // Tab 2 lies right of where it lies unselected by half its nose, 6.35 mm.
    const ScaledTabPolygon plain = preview.Outline(1, TabPolygon::eTabPolygonExtenderNone);
    const double halfNose = 6350 * plain.GetScaleX();
    // Five tabs are drawn as 5, 4, 3, 2, 1, so tab 2 is at position 3. The shift is 6350 ×
    // 0.00064, about 4 pixels, and the margin of 1 allows for rounding both positions.
    EXPECT_NEAR(tabs[3].outline.GetPoints()[0].x - plain.GetPoints()[0].x, halfNose, 1);
    EXPECT_EQ(tabs[3].tabNumber, 2u);
}

TEST(TabGenericPreview, OverlappingNosesAreHitInTurn)
{
    Preview preview;
    preview.tabHeight = 10000;  // five tabs of 100 mm on 277 mm overlap
    const ScaledTabPolygon first = preview.Outline(0, TabPolygon::eTabPolygonExtenderNone);
    const ScaledTabPolygon second = preview.Outline(1, TabPolygon::eTabPolygonExtenderNone);
    // One pixel inside the outer edge and halfway down the strip shared by the first two noses.
    // The tabs start 44.25 mm apart, so the strip runs from 54.25 to 110 mm and its middle lies
    // near 82 mm.
    const TabPoint both{first.GetPoints()[3].x - 1, (second.GetPoints()[4].y + first.GetPoints()[3].y) / 2};
    ASSERT_TRUE(first.IsNoseHit(both, 0, 0) && second.IsNoseHit(both, 0, 0));
    // Tab 3 begins at 98.5 mm and must stay out of reach even when widened and with the tolerance;
    // otherwise the turn after tab 2 would go to tab 3 and not back to tab 1.
    ASSERT_FALSE(preview.Outline(2, TabPolygon::eTabPolygonExtenderWidened).IsNoseHit(both, 2, 2));
    EXPECT_EQ(preview.Hit(both, 0), 1u) << "the lower number first";
    EXPECT_EQ(preview.Hit(both, 1), 2u) << "then the next after the current";
    EXPECT_EQ(preview.Hit(both, 2), 1u) << "then the first again";
    EXPECT_EQ(preview.Hit(both, 4), 1u) << "a current tab not hit starts again";

    // The body is never hit, and nothing is hit on a page that is no tab paper.
    EXPECT_EQ(preview.Hit(TabPoint{first.GetPoints()[2].x - 10, both.y}, 0), 0u);
    preview.pageSize = PdPageSize_A4;
    EXPECT_EQ(preview.Hit(both, 0), 0u);
}

TEST(TabGenericPreview, TheSelectedTabIsHitPulledOutAndTheToleranceCounts)
{
    const Preview preview;
    const ScaledTabPolygon pulled = preview.Outline(2, TabPolygon::eTabPolygonExtenderPulledOut);
    // Halfway down tab 3 the neighbouring noses are some 20 pixels away, so they cannot answer in
    // its place even with a tolerance of 5.
    const int middle = (pulled.GetPoints()[4].y + pulled.GetPoints()[3].y) / 2;
    const int right = pulled.GetPoints()[3].x;
    // On the pulled-out nose, beyond the plain one.
    ASSERT_GT(right - 1, preview.Outline(2, TabPolygon::eTabPolygonExtenderNone).GetPoints()[3].x + 2);
    EXPECT_EQ(preview.Hit(TabPoint{right - 1, middle}, 3), 3u);
    // The tolerance includes its limit: 5 pixels beyond the edge still hits, 6 does not.
    EXPECT_EQ(preview.Hit(TabPoint{right + 5, middle}, 3, 5), 3u);
    EXPECT_EQ(preview.Hit(TabPoint{right + 6, middle}, 3, 5), 0u);
}

}  // namespace
