#pragma once
// The image-shift preview: a sheet with its printed image (content tiles on the lines picture)
// moved the way the shifts point, for the front and, in duplex, the back side peeking out behind
// it, with arrows for the directions; and the print-position preview: a tray with the grey sheet
// moved toward the lead or the rear edge. Only the sign of a shift counts: each direction moves by
// a fixed step of the sheet's tile grid. Each choice of images and places is a function of its own;
// the compositions (Compose<Name>Preview of preview_composition.h) put them together with the
// images loaded once per process. UI thread only.

#include <wx/gdicmn.h>
#include <wx/image.h>

#include <cstddef>
#include <vector>

#include "ui/previews/preview_snapshots.h"

enum ShiftSide_e : int { ShiftSide_Front = 0, ShiftSide_Back = 1 };

// The sheet lies portrait: the final orientation of its layout and pages per sheet is not
// landscape.
bool IsPortraitShiftingSheet(const ShiftingOptions& options);

// The content of the lines picture and the steps a shift moves it by, from the tile grid of the
// sheet's layout: S is 16 on a portrait sheet and 13 on a landscape one.
struct ShiftingSteps {
    const wchar_t* content;  // the content tile
    std::size_t cells;       // 1: centred in the printable area; else a grid of that many cells
    int x;                   // X, the horizontal step
    int y;                   // Y, the vertical step
    int backMargin;          // M, how far the back side peeks out on either axis
};
ShiftingSteps GetShiftingSteps(const ShiftingOptions& options);

// Where the lines picture goes for each side, and the back side's arrows.
struct ShiftingOffsets {
    wxPoint front;             // (dx, dy)
    wxPoint back;              // (bx, by)
    bool backArrows = false;   // the back's arrows are drawn, with these two arguments
    long backVertical = 0;
    long backHorizontal = 0;
};
ShiftingOffsets GetShiftingOffsets(const ShiftingOptions& options, const ShiftingSteps& steps);

// The rectangle the lines picture is centred in on a canvas of `canvas` size for an offset and a
// margin: its width and height grow by the same amounts, so the picture lands about one and a
// half offsets from the centre.
wxRect GetShiftedLinesRect(const wxSize& canvas, const wxPoint& offset, int margin);

// The arrows for the shift directions, vertical first: v < 0 up, v > 0 down; on the front
// h < 0 left and h > 0 right, on the back the other way round; none for 0.
std::vector<const wchar_t*> GetShiftArrowNames(bool portrait, long vertical, long horizontal, ShiftSide_e side);
// Pastes those arrows centred on the whole canvas.
void AddShiftArrows(wxImage& canvas, bool portrait, long vertical, long horizontal, ShiftSide_e side);

// Where the grey sheet lies on the tray: (-10, 6) at the lead edge, (10, -6) at the rear edge,
// (0, 0) in the middle and for any other value.
wxPoint GetPrintPositionOffset(const PrintPositionOptions& options);
