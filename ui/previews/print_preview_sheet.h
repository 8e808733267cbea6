#pragma once
// What the page preview derives from the settings before it draws a sheet: whether the sheet
// lies landscape, whether the pages read backwards, which corner a duplex sheet turns up, and the
// printable area of a sheet.

#include "core/definitions/definition_enums.h"
#include "core/record/core_data.h"
#include "ui/previews/image_composition.h"

#include <wx/gdicmn.h>

// The settings the page preview's sheets depend on, taken from a record.
struct PrintPreviewLayout {
    PdLayout_e layout = PdLayout_None;
    PdNUpCount_e nUpCount = PdNUpCount_1;
    PdOrientation_e orientation = PdOrientation_Port;  // as requested, before the layout turns the sheet
    PdBinding_e binding = PdBinding_Left;
    bool duplex = false;

    static PrintPreviewLayout FromRecord(const PdCoreData& record);
};

// The sheet's final orientation is landscape.
bool IsLandscapeSheet(const PrintPreviewLayout& settings);

// The pages read right to left or bottom to top: a reverse n-up count (outside booklets), a single
// page bound on the right, or a booklet or adhesive binding bound on the right.
bool IsReverseReadingOrder(const PrintPreviewLayout& settings);

// The corner a duplex sheet turns up: top left for binding "Right", bottom right for "Top", top
// right for "Left"; centred (no corner) when simplex.
PR_Alignment GetDuplexCornerAlignment(const PrintPreviewLayout& settings);

// The sheet inset by 9 pixels on every side; six pages a sheet take a band three quarters as long
// across the sheet's longer side (the middle of it).
wxRect GetPrintableArea(const wxSize& sheet, PdLayout_e layout, PdNUpCount_e nUpCount);
