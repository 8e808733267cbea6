/*
 * Works out where the tabs of a set lie in a small preview and which of them a click meets. Both
 * public functions first get the scale and offsets from MakeFrame and then build their outlines
 * through Outline, so a click is tested against the same geometry that is drawn. They must
 * therefore be given the same sizes and counts. Nothing is kept between calls; the caller passes
 * in the current tab.
 */
#include "core/tabs/tab_generic_preview.h"

#include "core/definitions/page_size_table.h"
#include "util/base/unit_scaling.h"

#include <algorithm>

namespace {

constexpr unsigned int sc_micrometres = 1000;

// The tab set's sheet as the preview shows it: its sizes in the caller's unit, and the scale and
// offsets that put the nose's right edge at a third of the preview's width.
struct PreviewFrame {
    // Stays false when MakeFrame gives up; the other fields must not be used then.
    bool drawn = false;
    TlDimension tabbed;
    TlDimension plain;
    // Pixels per micrometre, the same for both axes so that the sheet keeps its shape.
    double scale = 0;
    int offsetX = 0;
    int offsetY = 0;
};

PreviewFrame MakeFrame(int width, int height, PdPageSize_e pageSize, unsigned int unitDenominator,
                       std::uint16_t count)
{
    PreviewFrame frame;
    if (pageSize < PdPageSize_OVA4Tab1 || pageSize > PdPageSize_OVLetterTab || !PdIsTabPaper(pageSize) || count == 0)
        return frame;
    const int margin = pageSize == PdPageSize_OVLetterTab ? 14 : 10;
    const int drawingHeight = height - margin;
    // A preview no taller than its margin would turn the sheet upside down.
    if (drawingHeight <= 0)
        return frame;
    frame.tabbed = PdGetPaperSizeExtensions(pageSize, unitDenominator, PdGetPaperSizeAccuracy_Micrometres);
    frame.plain =
        PdGetPaperSizeExtensions(PdUnTabbifyPageSize(pageSize), unitDenominator, PdGetPaperSizeAccuracy_Micrometres);
    if (frame.tabbed.IsZero() || frame.plain.IsZero())
        return frame;
    // The scale needs micrometres because TabPolygon's points are in them. frame.tabbed itself
    // stays in the caller's unit, since TabPolygon converts its input.
    const TlDimension tabbed = TlConvertFactor(frame.tabbed, unitDenominator, sc_micrometres);
    frame.scale = static_cast<double>(drawingHeight) / std::max(1u, tabbed.height);
    const int scaledWidth = static_cast<int>(tabbed.width * frame.scale);
    // Often negative, which pushes the sheet's left part out of the preview. With width 300 and a
    // scaled sheet of 150 the offset is -50, and the nose's right edge lies at 100.
    frame.offsetX = width / 3 - scaledWidth;
    // Half the margin above and half below: with a margin of 10 the sheet starts 5 pixels down.
    frame.offsetY = (height - drawingHeight) / 2;
    frame.drawn = true;
    return frame;
}

TabPolygon Outline(const PreviewFrame& frame, unsigned int unitDenominator, std::uint32_t spaceAbove,
                   std::uint32_t spaceBelow, std::uint32_t tabHeight, std::uint16_t count, unsigned int index,
                   TabPolygon::eTabPolygonExtender extender)
{
    return TabPolygon(unitDenominator, frame.tabbed.width, frame.tabbed.height, frame.plain.width,
                      frame.plain.height, spaceAbove, spaceBelow, tabHeight, count, index, extender);
}

}  // namespace

std::vector<TabGenericPreviewTab> LayOutTabGenericPreview(int width, int height, PdPageSize_e pageSize,
                                                          unsigned int unitDenominator, std::uint32_t spaceAbove,
                                                          std::uint32_t spaceBelow, std::uint32_t tabHeight,
                                                          std::uint16_t count, unsigned int selectedTab)
{
    std::vector<TabGenericPreviewTab> tabs;
    const PreviewFrame frame = MakeFrame(width, height, pageSize, unitDenominator, count);
    if (!frame.drawn)
        return tabs;
    // Tab k gets colour (k - 1) mod 11. With 12 tabs, tab 12 gets 0, tab 11 gets 10, and so on
    // down to tab 1, which gets 0 again.
    unsigned int color = (count - 1u) % tabpapercolors.size();
    for (unsigned int number = count; number >= 1; --number) {
        // Outlines count tabs from 0, the preview from 1. A selected tab of 0 matches no number
        // here.
        const TabPolygon outline =
            Outline(frame, unitDenominator, spaceAbove, spaceBelow, tabHeight, count, number - 1,
                    number == selectedTab ? TabPolygon::eTabPolygonExtenderPulledOut
                                          : TabPolygon::eTabPolygonExtenderNone);
        if (!outline.IsValid())
            continue;
        ScaledTabPolygon scaled = outline.ScaleAndOffset(frame.scale, frame.scale, frame.offsetX, frame.offsetY);
        ScaledTabPolygon::Points_t& points = scaled.GetPoints();
        // Moves the two outer nose corners towards each other by a pixel for the bevel. A nose 3
        // pixels high keeps 1 pixel between them; at 2 they would meet.
        if (points[3].y - points[4].y >= 3) {
            ++points[4].y;
            --points[3].y;
        }
        tabs.push_back({number, color, scaled});
        color = color == 0 ? static_cast<unsigned int>(tabpapercolors.size() - 1) : color - 1;
    }
    return tabs;
}

unsigned int GetTabGenericPreviewTabHitIndex(int width, int height, PdPageSize_e pageSize,
                                             unsigned int unitDenominator, std::uint32_t spaceAbove,
                                             std::uint32_t spaceBelow, std::uint32_t tabHeight, std::uint16_t count,
                                             TabPoint point, unsigned int currentTab, int toleranceX,
                                             int toleranceY)
{
    const PreviewFrame frame = MakeFrame(width, height, pageSize, unitDenominator, count);
    if (!frame.drawn)
        return 0;
    std::vector<unsigned int> hits;
    // Goes upwards, so the hits are in ascending order, which the choice at the end relies on.
    for (unsigned int index = 0; index < count; ++index) {
        const TabPolygon outline = Outline(frame, unitDenominator, spaceAbove, spaceBelow, tabHeight, count, index,
                                           TabPolygon::eTabPolygonExtenderWidened);
        if (outline.IsValid() && outline.ScaleAndOffset(frame.scale, frame.scale, frame.offsetX, frame.offsetY)
                                     .IsNoseHit(point, toleranceX, toleranceY))
            hits.push_back(index + 1);
    }
    if (hits.empty())
        return 0;
    const auto current = std::find(hits.begin(), hits.end(), currentTab);
    // With hits 2, 3 and 4, current tab 3 gives 4, while 4, 0 or a tab not hit gives 2. The test
    // for end() must come before current + 1, which is undefined at the end.
    if (currentTab == 0 || current == hits.end() || current + 1 == hits.end())
        return hits.front();
    return *(current + 1);
}
