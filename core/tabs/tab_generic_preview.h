#pragma once
// The generic preview of a whole tab set: where each tab's outline lies in the preview, in the
// order it is drawn and with its colour, and which tab a click hits. The drawing itself belongs to
// the dialog; this is its geometry.

#include "core/definitions/definition_enums.h"
#include "core/tabs/tab_polygon.h"

#include <array>
#include <cstdint>
#include <vector>

struct TabColor {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

// The colours of the tabs of a set, by colour index.
constexpr std::array<TabColor, 11> tabpapercolors = {{{255, 251, 240},
                                                      {253, 255, 0},
                                                      {0, 0, 255},
                                                      {237, 219, 211},
                                                      {153, 51, 51},
                                                      {255, 255, 153},
                                                      {51, 51, 204},
                                                      {237, 219, 211},
                                                      {255, 0, 0},
                                                      {153, 51, 204},
                                                      {204, 153, 0}}};
// The sheet's own colour, also the paper of the enlarged tab preview.
constexpr TabColor sc_tabPaperColor = tabpapercolors[0];

struct TabGenericPreviewTab {
    unsigned int tabNumber;  // 1-based
    unsigned int colorIndex;  // into tabpapercolors
    ScaledTabPolygon outline;  // pixels of the preview, the nose's corners bevelled
};

// Lengths in units of 1/unitDenominator mm. Empty unless the page size is tab paper with known
// extents, the count is not 0 and the preview is taller than its margin. The last tab comes first,
// the first tab last (on top); the selected tab (1-based, 0 for none) is pulled out by half its
// nose. The colour index starts at (count - 1) mod 11 and counts down.
std::vector<TabGenericPreviewTab> LayOutTabGenericPreview(int width, int height, PdPageSize_e pageSize,
                                                          unsigned int unitDenominator, std::uint32_t spaceAbove,
                                                          std::uint32_t spaceBelow, std::uint32_t tabHeight,
                                                          std::uint16_t count, unsigned int selectedTab);

// The 1-based number of the tab whose nose, plain or pulled out, lies within the tolerances of the
// point; 0 for none. Of several hit tabs the lowest, or the one after currentTab when that is hit
// and not the last of them, so that repeated clicks on overlapping noses go through them.
unsigned int GetTabGenericPreviewTabHitIndex(int width, int height, PdPageSize_e pageSize,
                                             unsigned int unitDenominator, std::uint32_t spaceAbove,
                                             std::uint32_t spaceBelow, std::uint32_t tabHeight, std::uint16_t count,
                                             TabPoint point, unsigned int currentTab, int toleranceX,
                                             int toleranceY);
