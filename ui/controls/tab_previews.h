#pragma once
// The tab pictures the tab panels share: the outline of one tab, the generic preview of a whole tab
// set with its hit test, and the enlarged preview of one tab's nose with its text in orientation,
// position, font, size, line spacing and colour. The callers convert the feature values and pass
// them in; nothing here reads a setting.

#include "core/tabs/tab_generic_preview.h"

#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <cstdint>
#include <vector>

// One closed polygon through the eight points with the dc's pen and brush, odd-even filled; nothing
// on an unusable dc.
void DrawTabPolygon(wxDC& dc, const ScaledTabPolygon& outline);

// tabpapercolors as colours; index 0 is the tab paper itself.
wxColour GetTabPaperColour(unsigned int index);

// Clears to white, then, when the font is valid (it is only tested) and the page size is tab paper,
// draws every tab with its shadow, the first on top. Lengths in units of 1/unitDenominator mm;
// selectedTab is 1-based, 0 for none.
void DrawTabGenericPreview(wxDC& dc, const wxSize& size, const wxFont& font, PdPageSize_e pageSize,
                           unsigned int unitDenominator, std::uint32_t spaceAbove, std::uint32_t spaceBelow,
                           std::uint32_t tabHeight, std::uint16_t count, unsigned int selectedTab);

// The tab clicked in that preview (1-based, 0 for none), within the system's double-click distance
// but at least 2 pixels; see the geometry's hit test for overlapping noses.
unsigned int GetTabGenericPreviewTabHitIndex(const wxSize& size, PdPageSize_e pageSize, unsigned int unitDenominator,
                                             std::uint32_t spaceAbove, std::uint32_t spaceBelow,
                                             std::uint32_t tabHeight, std::uint16_t count, const wxPoint& point,
                                             unsigned int currentTab);

enum DrawOrientationAndPositionPreviewMode_e : int {
    DrawOrientationAndPositionPreviewMode_Tab = 0,  // the nose with the text
    DrawOrientationAndPositionPreviewMode_Body = 2,  // only the sheet's edge: the page is printed on the body
};

// What the enlarged preview drew, for the caller and the tests.
struct TabTextPreviewDrawn {
    bool sheet = false;  // the sheet's edge (and in mode 0 the nose) was drawn
    wxRect nose;  // from the nose's top left to its bottom right corner
    int fontPixels = 0;  // 0: no text drawn
    wxString faceName;
    double angle = 0;  // counter-clockwise degrees; orientation 3 stacks its characters instead
    bool stacked = false;
    std::vector<wxString> lines;  // as drawn: ISO 8859-1 for single-byte fonts, an empty line as a blank
    std::vector<wxPoint> origins;  // where each line was drawn
    std::vector<wxSize> extents;  // of each line along and across the nose as measured
};

// Clears rect's dc to white and draws the nose of one tab enlarged to the rectangle's height, or
// fitted to its width, with the text. Nothing more than the white background unless the font size
// is positive, the tab height not 0, a font name is given and the page size is tab paper.
// Orientation 0 "Normal", 1 "Flipped", 2 "Horizontal", 3 "Vertical"; position 0 top, 1 centre,
// 2 bottom; tabHeight and textPosition in units of 1/unitDenominator mm; lineSpacing a factor;
// fontSize in points; fontName a PostScript name of the tab font table.
TabTextPreviewDrawn DrawOrientationAndPositionPreview(wxDC& dc, const wxRect& rect, std::uint8_t orientation,
                                                      std::uint8_t position, PdPageSize_e pageSize,
                                                      unsigned int unitDenominator, std::uint32_t tabHeight,
                                                      std::int32_t textPosition, double lineSpacing, std::uint8_t bold,
                                                      std::uint8_t italic, double fontSize, const char* fontName,
                                                      const wxColour& textColour, const wxString& text,
                                                      DrawOrientationAndPositionPreviewMode_e mode);

// The text's pixel size: at least 1, and 71 for 70, which the toolkit's font constructor reads as
// its default size.
int GetTabPreviewFontPixels(double fontSize, unsigned int unitDenominator, double scale);

// Splits at CR and LF: a run of them ends one line, a leading one is dropped, a trailing one adds an
// empty last line. An empty text has no lines. Returns the number of lines.
unsigned long GetLines(const wxString& text, std::vector<wxString>& lines);

// The characters stacked in one column centred on the widest of them; draws only when measureOnly is
// false. The column's size.
wxSize DrawVertikalText(wxDC& dc, const wxString& text, const wxPoint& point, bool measureOnly);

// The widest extent of a single character of the text.
wxCoord GetMaxCharWidth(wxDC& dc, const wxString& text);
