#pragma once
// The page numbers of the page preview: which page each cell of the three sheets shows, in the
// reading order the layout produces, the number images, and the turned-up corner of a duplex
// sheet with the number of the page on its back.
//
// Number images are loaded and joined once and kept for the life of the process. UI thread only;
// the page preview draws under its cache's lock.

#include "ui/previews/image_composition.h"
#include "ui/previews/print_preview_sheet.h"
#include "util/base/flag_set.h"

#include <wx/image.h>

#include <array>
#include <cstddef>
#include <vector>

// How a MapNumber numbers its cells.
enum MapNumberFlags_e : unsigned int {
    MapNumber_ColumnsReversed = 1,  // each row from its last column to its first
    MapNumber_RowsReversed = 2,     // each side from its last row to its first
    MapNumber_SidesReversed = 4,    // the sides from the last to the first
    MapNumber_PairsReversed = 8,    // the sides in pairs from the last pair, each pair in order; wins over 4
};
using MapNumberFlags_t = TlFlagSet<MapNumberFlags_e>;
inline MapNumberFlags_t operator|(MapNumberFlags_e a, MapNumberFlags_e b)
{
    return MapNumberFlags_t(a) | MapNumberFlags_t(b);
}

// The page number printed at each position of sides × rows × columns cells, positions counted from
// 1 in reading order (side by side, row by row, column by column).
class MapNumber {
public:
    MapNumber(unsigned int rows, unsigned int columns, unsigned int sides, MapNumberFlags_t flags = {});

    // The page number at the position; 0 outside the table (and for a table with a zero dimension).
    unsigned int GetCorrectedNumber(unsigned int position) const;
    // The number image of the page at the position, to be pasted with the alignment.
    PasteRelativeData operator()(unsigned int position, PR_Alignment alignment = PR_Center) const;

private:
    std::vector<unsigned int> m_map;  // position - 1 -> page number
};

// The image of the number n: the digit pictures "PRINTPREVIEW_IMG_NO0" ... "NO9", and for 10 and
// more the tens' image and the units digit joined with an overlap. The reference stays valid until
// the process ends; a missing digit picture gives the null image.
const wxImage& GetNumber(unsigned int n);

// Distributes cells to the three sheets: the first third to sheet 1, the second to sheet 2, the
// last to sheet 3; one cell a sheet fills the whole rectangle, more go into a grid (2, 4, 6, 8, 9 or
// 16 cells a sheet).
class MultiPaster {
public:
    MultiPaster(wxImage& sheet1, wxImage& sheet2, wxImage& sheet3, bool rowsFirst, const wxRect& rect)
        : m_sheets{&sheet1, &sheet2, &sheet3}, m_rowsFirst(rowsFirst), m_rect(rect)
    {
    }
    // A count that is not three times a grid size pastes nothing.
    void operator()(const std::vector<PasteRelativeData>& cells) const;

private:
    std::array<wxImage*, 3> m_sheets;
    bool m_rowsFirst;
    wxRect m_rect;
};

// One cell's number: the page, its alignment in the cell and whether it is upside down.
struct PageNumberCell {
    unsigned int number;
    PR_Alignment alignment;
    bool turned;
};

// What the numbering puts on one sheet: its cells' numbers in the cells' reading order, and the
// numbers of the back pages shown in its turned-up corners (0: the plain corner).
struct SheetPageNumbers {
    std::vector<PageNumberCell> cells;
    std::array<unsigned int, 2> backNumbers{};
};

// The numbering of the three sheets of a page preview.
struct PageNumbering {
    std::array<SheetPageNumbers, 3> sheets;
    double numberScale = 1.0;  // of every cell's number image
    // Duplex only: the corners turned up on each sheet (2 when the sheet is cut in two), where
    // (GetDuplexCornerAlignment), the back number's quarter turn and whether it is then upside down.
    std::size_t cornerCount = 0;
    PR_Alignment cornerAlignment = PR_Center;
    bool clockwise = false;
    bool mirrored = false;
};
PageNumbering GetPageNumbering(const PrintPreviewLayout& settings);

// The picture of a turned-up corner, by the corner's alignment, and where the back number sits in
// it; null name for an alignment that is no corner.
struct DuplexCornerPicture {
    PR_Alignment corner;
    const wchar_t* imageName;
    PR_Alignment numberAlignment;
};
DuplexCornerPicture GetDuplexCornerPicture(PR_Alignment corner);

// How far the second corner of a sheet cut in two lies from the first: half the sheet across the
// cut.
wxPoint GetSecondCornerOffset(PR_Alignment corner, bool landscapeSheet, const wxSize& sheet);

// Draws the numbering into the three sheets (of one size): each cell's number over the sheet's
// printable area, then, for duplex, the turned-up corners with their back numbers.
void DrawPageNumbers(wxImage& sheet1, wxImage& sheet2, wxImage& sheet3, const PrintPreviewLayout& settings);
