#pragma once
// The composition of preview pictures from small images: pasting with alpha, masks and mixing,
// placing an image in a rectangle by an alignment, halves, thirds and grids of cells, sizes that
// keep an aspect ratio, and the few drawing operations the page preview needs (clearing a
// rectangle, a dashed line).
//
// Every function that changes an image makes it exclusive first, so a picture that shares its
// pixels with a cached one never changes the cache. UI thread only.

#include <wx/gdicmn.h>
#include <wx/image.h>

#include <array>
#include <cstddef>
#include <vector>

// Where an image goes inside a rectangle: the sum of a horizontal part (0 left, 1 centred,
// 2 right) and a vertical part (0 top, 16 centred, 32 bottom).
enum PR_Alignment : int {
    PR_TopLeft = 0,
    PR_TopCenter = 1,
    PR_TopRight = 2,
    PR_CenterLeft = 16,
    PR_Center = 17,
    PR_CenterRight = 18,
    PR_BottomLeft = 32,
    PR_BottomCenter = 33,
    PR_BottomRight = 34,
};

// The alignment of an image turned by 180 degrees: mirrored both ways (0 and 34 swap, 17 stays).
// A value outside the nine above stays as it is.
PR_Alignment GetTurnedAlignment(PR_Alignment alignment);

// One grid cell's content: an image the caller keeps alive for the paste (not copied), its
// alignment in the cell and whether it is turned by 180 degrees first.
class PasteRelativeData {
public:
    explicit PasteRelativeData(const wxImage& image, PR_Alignment alignment = PR_Center, bool turned = false)
        : m_image(&image), m_alignment(alignment), m_turned(turned)
    {
    }
    PasteRelativeData(const wxImage& image, bool turned) : PasteRelativeData(image, PR_Center, turned) {}

    const wxImage& GetImage() const { return *m_image; }
    PR_Alignment GetAlignment() const { return m_alignment; }
    bool IsTurned() const { return m_turned; }

private:
    const wxImage* m_image;
    PR_Alignment m_alignment;
    bool m_turned;
};

// The part of the source, in source coordinates, that lands inside the destination when the
// source's top-left corner is put at (x, y). A width or height below 1 means nothing lands.
wxRect GetImgCopyRect(const wxImage& source, const wxImage& destination, int x, int y);

// Pastes the source with its top-left corner at (x, y), clipped to the destination.
// - A source without alpha is copied by the toolkit (its mask colour left out); where the
//   destination has alpha, the copied pixels become opaque.
// - A source with alpha turns a destination without alpha into a transparent white surface
//   first. A mask on the source alone, or masks of two colours, paste nothing. Each pixel is
//   blended: an opaque source replaces; otherwise colour c_s·a_s + c_d·a_d·(1 − a_s) and alpha
//   a_s + a_d·(1 − a_s). With `mix` (two digits joined into one number) the colours are averaged
//   and the alpha is 1 − √((1 − a_s)(1 − a_d)); a transparent source pixel leaves the
//   destination, a transparent destination pixel takes the source.
// Results are truncated toward zero. Invalid images paste nothing.
void PasteEx(const wxImage& source, wxImage& destination, int x, int y, bool mix);

// The source centred in the rectangle (a larger one overhangs both sides equally, truncated),
// turned by 180 degrees first when asked.
void PasteCentered(const wxImage& source, wxImage& destination, const wxRect& rect, bool turned);

// The source placed in the rectangle by the alignment, then moved by the offset; when turned, the
// image is turned by 180 degrees and so is its alignment.
void PasteRelative(const wxImage& source, wxImage& destination, const wxRect& rect, PR_Alignment alignment,
                   bool turned, const wxPoint& offset);

// Halves and thirds of a rectangle; integer division, so the last row or column may belong to no
// piece.
wxRect UpperHalf(const wxRect& rect);
wxRect LowerHalf(const wxRect& rect);
wxRect LeftHalf(const wxRect& rect);
wxRect RightHalf(const wxRect& rect);
wxRect UpperThird(const wxRect& rect);
wxRect HorizontalMiddleThird(const wxRect& rect);
wxRect LowerThird(const wxRect& rect);
wxRect LeftThird(const wxRect& rect);
wxRect VerticalMiddleThird(const wxRect& rect);
wxRect RightThird(const wxRect& rect);

// The cells of a grid of 2, 4, 6, 8, 9 or 16 cells over the rectangle in reading order (row by row
// from the top, each row from the left); empty for any other count. Rows-first makes the uneven
// grids tall: 2 rows × 1 column, 3 × 2 and 4 × 2; otherwise 1 × 2, 2 × 3 and 2 × 4. Rows and
// columns are cut by halves and thirds (four pieces are halves of halves).
std::vector<wxRect> GetGridCells(const wxRect& rect, std::size_t count, bool rowsFirst);

// The rectangle filled with copies of one tile, each centred in its cell and turned where its flag
// (in reading order) says so. A count outside the grid sizes pastes nothing.
void PasteGrid(const wxImage& tile, wxImage& destination, bool rowsFirst, const wxRect& rect, const bool* turned,
               std::size_t count);

template <std::size_t N>
using GridTurns = std::array<bool, N>;
inline void PasteDoubled(const wxImage& tile, wxImage& destination, bool rowsFirst, const wxRect& rect,
                         const GridTurns<2>& turned = {})
{
    PasteGrid(tile, destination, rowsFirst, rect, turned.data(), turned.size());
}
inline void PasteQuartered(const wxImage& tile, wxImage& destination, bool rowsFirst, const wxRect& rect,
                           const GridTurns<4>& turned = {})
{
    PasteGrid(tile, destination, rowsFirst, rect, turned.data(), turned.size());
}
inline void PasteSix(const wxImage& tile, wxImage& destination, bool rowsFirst, const wxRect& rect,
                     const GridTurns<6>& turned = {})
{
    PasteGrid(tile, destination, rowsFirst, rect, turned.data(), turned.size());
}
inline void PasteEighth(const wxImage& tile, wxImage& destination, bool rowsFirst, const wxRect& rect,
                        const GridTurns<8>& turned = {})
{
    PasteGrid(tile, destination, rowsFirst, rect, turned.data(), turned.size());
}
inline void PasteNine(const wxImage& tile, wxImage& destination, bool rowsFirst, const wxRect& rect,
                      const GridTurns<9>& turned = {})
{
    PasteGrid(tile, destination, rowsFirst, rect, turned.data(), turned.size());
}
inline void PasteSixteenth(const wxImage& tile, wxImage& destination, bool rowsFirst, const wxRect& rect,
                           const GridTurns<16>& turned = {})
{
    PasteGrid(tile, destination, rowsFirst, rect, turned.data(), turned.size());
}

// Each cell's own image placed in its grid cell by its own alignment and turn; the cells in
// reading order, 2, 4, 6, 8, 9 or 16 of them (any other count pastes nothing).
void PasteRelative(wxImage& destination, bool rowsFirst, const wxRect& rect, const std::vector<PasteRelativeData>& cells);

// The largest size with the image's aspect ratio that fits the target (the target itself when the
// image has that size); 0 × 0 for an image without pixels.
wxSize CalcTargetSizePreservingAspect(const wxImage& image, const wxSize& target);
// The same for an image of that size (0 × 0 for a size without pixels).
wxSize CalcTargetSizePreservingAspect(const wxSize& image, const wxSize& target);
// Output = the image resampled to that size (a copy sharing its pixels when the size is the
// image's own); returns the size.
wxSize ScalePreservingAspect(const wxImage& image, const wxSize& target, wxImage& output);

// (0, 0, width, height) of the image, and the same moved to (x, y).
wxRect Area(const wxImage& image);
wxRect AreaByOffset(const wxImage& image, int x, int y);

// Clears one rectangle of an image to transparent black (colour 0 and, where the image has
// alpha, alpha 0); the part outside the image is left out.
class Eraser {
public:
    Eraser() = default;
    void Set(int x, int y, int width, int height) { m_rect = wxRect(x, y, width, height); }
    const wxRect& GetRect() const { return m_rect; }
    void operator()(wxImage& image) const;

private:
    wxRect m_rect;
};

// Line styles: solid, or dashes and gaps of 2 or 6 pixels aligned to multiples of that length
// (the pixels before the first multiple are a gap).
enum DrawLineStyle_e : int { DrawLine_Solid = 0, DrawLine_Dotted = 1, DrawLine_Dashed = 2 };

// A horizontal or vertical line from `from` to `to`, both ends included, in the colour and opaque;
// a slanted line draws nothing, and pixels outside the image are left out.
void DrawLine(wxImage& image, DrawLineStyle_e style, const wxPoint& from, const wxPoint& to, unsigned char red,
              unsigned char green, unsigned char blue);
