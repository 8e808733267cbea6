#pragma once
// What the page preview derives from the settings before it draws a sheet: whether the sheet
// lies landscape, whether the pages read backwards, which corner a duplex sheet turns up, the
// printable area of a sheet, and the keys by which its tables pick a layout's row. Also the page
// preview's images, each loaded once.

#include "core/definitions/definition_enums.h"
#include "core/record/core_data.h"
#include "ui/previews/image_composition.h"

#include <wx/gdicmn.h>
#include <wx/image.h>

#include <cstddef>

// The settings the page preview's sheets depend on, taken from a record.
struct PrintPreviewLayout {
    PdLayout_e layout = PdLayout_None;
    PdNUpCount_e nUpCount = PdNUpCount_1;
    PdOrientation_e orientation = PdOrientation_Port;  // as requested, before the layout turns the sheet
    PdBinding_e binding = PdBinding_Left;
    bool duplex = false;
    PdPunch_e punch = PdPunch_None;
    PdStaple_e staple = PdStaple_None;
    PdStitch_e stitch = PdStitch_None;

    static PrintPreviewLayout FromRecord(const PdCoreData& record);
};

// The pages a sheet holds for an n-up count of layout "None"; 0 for a value outside the counts.
int GetPagesPerSheet(PdNUpCount_e nUpCount);

// A table row's key: a layout and, for layout "None", the pages a sheet (sc_anyPagesPerSheet for
// any n-up count); pages 0 marks an unused key.
inline constexpr int sc_anyPagesPerSheet = -1;
struct PrintPreviewLayoutKey {
    PdLayout_e layout;
    int pages;

    bool Matches(const PrintPreviewLayout& settings) const;
};

// The sheet's final orientation is landscape.
bool IsLandscapeSheet(const PrintPreviewLayout& settings);

// The pages read right to left or bottom to top: a reverse n-up count (outside booklets), a single
// page bound on the right, or a booklet or adhesive binding bound on the right.
bool IsReverseReadingOrder(const PrintPreviewLayout& settings);

// The corner a duplex sheet turns up: top left for binding "Right", bottom right for "Top", top
// right for "Left"; centred (no corner) when simplex.
PR_Alignment GetDuplexCornerAlignment(const PrintPreviewLayout& settings);

// Whether the cell at `index` (0 or 1) of a sheet of two repeated halves stands upside down: the
// first of "2RepeatReverseLeft" and "2RepeatReverseTop", the second of "2RepeatReverseRight" and
// "2RepeatReverseBottom"; no cell of any other layout.
bool IsHalfTurned(PdLayout_e layout, std::size_t index);

// The sheet inset by 9 pixels on every side; six pages a sheet take a band three quarters as long
// across the sheet's longer side (the middle of it).
wxRect GetPrintableArea(const wxSize& sheet, PdLayout_e layout, PdNUpCount_e nUpCount);

// The page preview's image of that name (the null image when the set has none), loaded at its
// first use. The decoded images are several times the size of the pictures drawn from them, so they
// are kept only until the application next handles its pending events, when every image loaded is
// dropped and every reference handed out is void; without an application object they are kept for
// the life of the process. UI thread only.
const wxImage& GetPrintPreviewImage(const wchar_t* name);
// Drops every image loaded now, for a caller that knows no composition of this turn needs them
// any more: every reference handed out is void.
void ReleasePrintPreviewImages();
// How many images are loaded now.
std::size_t GetLoadedPrintPreviewImageCount();
