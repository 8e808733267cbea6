#pragma once
// The page preview: a stack of three printed sheets on a background, showing how the pages lie on
// each sheet (content tiles), the punch, staple and stitch marks, the page numbers with the
// turned-up corners of duplex sheets (page_numbers.h) and the cutting line of a sheet cut in two,
// grey for grey-scale jobs. Each choice of images and places is a function of its own; the
// drawing functions below put them together. The images come from GetPrintPreviewImage. UI
// thread only; PreviewManager::GetPrintPreview composes under its cache's lock.

#include <wx/gdicmn.h>
#include <wx/image.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/record/core_data.h"
#include "ui/previews/image_composition.h"
#include "ui/previews/print_preview_sheet.h"

// The page content tiles of one sheet: a tile centred in the printable area (one cell) or a grid
// of copies of it (2, 4, 6, 8, 9 or 16 cells), each cell turned where its flag says so.
struct PrintPreviewTiles {
    const wchar_t* tile = nullptr;  // null: no content
    std::size_t cells = 0;
    bool rowsFirst = false;
    std::array<bool, 2> turned{};  // of the first two cells
};

// A sheet's content. A booklet of several pages a side fills a half sheet with its tiles (over the
// half's own printable area, for layout "None") and pastes that half into both halves of the sheet.
struct PrintPreviewContent {
    PrintPreviewTiles tiles;
    bool booklet = false;
};
PrintPreviewContent GetPrintPreviewContent(const PrintPreviewLayout& settings);

// Fills the sheet with its content.
void DrawPrintPreviewContent(wxImage& sheet, const PrintPreviewLayout& settings);

// One finishing mark: its image, where it goes in the sheet's printable area, which area (the
// layout's, or the plain one of a single page) and whether it follows the final page size
// (ScaleFinishOption).
struct PrintPreviewMark {
    const wchar_t* image;
    PR_Alignment alignment;
    bool layoutArea;
    bool scaled;
};
// The punch, staple and stitch marks of the settings, in drawing order.
std::vector<PrintPreviewMark> GetFinishingMarks(const PrintPreviewLayout& settings);

// The marks are drawn for A4. The factor that fits them to a final page of width × height
// micrometres: the A4 short edge over the page's short edge when the binding runs along the
// short edge (a landscape sheet bound at the side, a portrait one at the top), else the A4 long
// edge over the long edge; limited to 0.7443229275647869 … 1.1785113019775793. 1 when either
// length is 0.
double GetFinishOptionFactor(std::uint32_t width, std::uint32_t height, bool landscapeSheet, PdBinding_e binding);
// The mark scaled by that factor for the record's final page, then cut back across the binding
// edge to at most its own thickness, so that it grows only along the binding edge. Unchanged when
// the final page has no size.
wxImage ScaleFinishOption(const wxImage& mark, const PdCoreData& record);

// The scissors of a sheet cut in two: how they are turned and where they sit in the printable
// area.
enum class ScissorsTurn_e { AsStored, Half, Clockwise, CounterClockwise };
struct PrintPreviewScissors {
    ScissorsTurn_e turn;
    PR_Alignment alignment;
};
PrintPreviewScissors GetCutInTwoScissors(const PrintPreviewLayout& settings);
// The cutting line across the middle of the area: vertical on a landscape sheet, horizontal on a
// portrait one, first to last row or column.
std::array<wxPoint, 2> GetCutInTwoLine(const wxRect& area, bool landscapeSheet);

// The three sheets, front first, each with its content, marks, numbers and cutting line; null
// images when the blank sheet is missing.
std::array<wxImage, 3> DrawPrintPreviewSheets(const PdCoreData& record);

// Where the sheets lie on the background: sheet 3 top right, sheet 2 centred, sheet 1 (the front)
// bottom left.
std::array<wxPoint, 3> GetPrintPreviewStack(const wxSize& background, const wxSize& sheet);
