/*
 * Pastes, erases and draws directly on wxImage pixels, and computes the rectangles where images
 * go. The placing functions (centred, relative, grid) work out a position and pass it to PasteEx,
 * which clips against the destination and then hands over to PasteOpaque or Blend depending on
 * whether the source has alpha. Grid cells are cut with the same integer divisions as the half and
 * third rectangles, so both ways of addressing a sheet agree. Raw pixel writes come after UnShare,
 * because copies of a wxImage share their data until then.
 */
#include "ui/previews/image_composition.h"

#include "ui/widgets/image_helpers.h"

#include <algorithm>
#include <cmath>

namespace {

// Alignments and their mirror images under a 180-degree turn.
constexpr struct {
    PR_Alignment alignment;
    // The pairs are symmetric: turning twice leads back to the first alignment, and the centre
    // maps to itself.
    PR_Alignment turned;
} sc_turnedAlignments[] = {
    {PR_TopLeft, PR_BottomRight},   {PR_TopCenter, PR_BottomCenter}, {PR_TopRight, PR_BottomLeft},
    {PR_CenterLeft, PR_CenterRight}, {PR_Center, PR_Center},          {PR_CenterRight, PR_CenterLeft},
    {PR_BottomLeft, PR_TopRight},   {PR_BottomCenter, PR_TopCenter}, {PR_BottomRight, PR_TopLeft},
};

// The grid shapes as rows × columns, tall (rows first) and wide.
constexpr struct {
    // In every row, rows times columns equals the count in both shapes. PasteGrid and the grid
    // form of PasteRelative index their per-cell data by cell number and depend on this.
    std::size_t count;
    int tallRows, tallColumns;
    int wideRows, wideColumns;
} sc_gridShapes[] = {
    {2, 2, 1, 1, 2}, {4, 2, 2, 2, 2}, {6, 3, 2, 2, 3}, {8, 4, 2, 2, 4}, {9, 3, 3, 3, 3}, {16, 4, 4, 4, 4},
};

struct Span {
    int start;
    int length;
};

// One side of a rectangle cut into 1, 2, 3 or 4 pieces the way the halves and thirds cut it.
std::vector<Span> CutSpan(int start, int length, int pieces)
{
    // Pieces have equal lengths and the remainder of the division stays uncovered at the end: 10
    // cut in three gives starts 0, 3 and 6 with length 3, leaving pixel 9.
    switch (pieces) {
    case 2: return {{start, length / 2}, {start + length / 2, length / 2}};
    case 3: return {{start, length / 3}, {start + length / 3, length / 3}, {start + 2 * (length / 3), length / 3}};
    case 4: {
        // Quarters are halves of halves, so the third piece starts exactly at the second half. A
        // length of 11 gives half = 5 and starts 0, 2, 5 and 7 with length 2; pixel 4 and the last
        // two stay uncovered.
        const int half = length / 2;
        return {{start, half / 2}, {start + half / 2, half / 2}, {start + half, half / 2}, {start + half + half / 2, half / 2}};
    }
    default: return {{start, length}};
    }
}

unsigned char Truncated(double value)
{
    // Clamping comes first because converting a double outside the range of unsigned char is
    // undefined. The fraction is dropped, so 127.9 becomes 127.
    return static_cast<unsigned char>(std::min(255.0, std::max(0.0, value)));
}

// Compares the colours only; the caller has to make sure that both images have a mask.
bool HaveSameMask(const wxImage& a, const wxImage& b)
{
    return a.GetMaskRed() == b.GetMaskRed() && a.GetMaskGreen() == b.GetMaskGreen() &&
           a.GetMaskBlue() == b.GetMaskBlue();
}

// Copies a source without alpha; where the destination has alpha the copied pixels become opaque,
// those of the source's mask colour keeping their alpha.
void PasteOpaque(const wxImage& source, wxImage& destination, int x, int y, const wxRect& copy)
{
    // Filled row by row over the copied area, in the same order in which the loop below advances
    // its kept index. Changing one order without the other would give masked pixels the alpha of
    // their neighbours.
    std::vector<unsigned char> keptAlpha;
    if (destination.HasAlpha()) {
        // The toolkit may change alpha under the pasted area; the rule for masked pixels is ours.
        for (int row = 0; row < copy.height; ++row)
            for (int column = 0; column < copy.width; ++column)
                keptAlpha.push_back(destination.GetAlpha(x + copy.x + column, y + copy.y + row));
    }
    destination.Paste(source, x, y);
    if (!destination.HasAlpha())
        return;
    unsigned char* alpha = destination.GetAlpha();
    const int width = destination.GetWidth();
    const unsigned char* rgb = source.GetData();
    const int sourceWidth = source.GetWidth();
    std::size_t kept = 0;
    for (int row = 0; row < copy.height; ++row) {
        for (int column = 0; column < copy.width; ++column, ++kept) {
            const int sx = copy.x + column;
            const int sy = copy.y + row;
            const unsigned char* pixel = rgb + 3 * (static_cast<std::size_t>(sy) * sourceWidth + sx);
            const bool masked = source.HasMask() && pixel[0] == source.GetMaskRed() &&
                                pixel[1] == source.GetMaskGreen() && pixel[2] == source.GetMaskBlue();
            // sx and sy are source coordinates; adding x and y gives the destination. The area was
            // clipped by GetImgCopyRect, so the sums stay inside the image even when x or y is
            // negative.
            alpha[static_cast<std::size_t>(y + sy) * width + x + sx] = masked ? keptAlpha[kept] : 255;
        }
    }
}

// Both images must have alpha and the area must already be clipped; PasteEx sees to both. The area
// is in source coordinates, and x and y move it to the destination.
void Blend(const wxImage& source, wxImage& destination, int x, int y, const wxRect& copy, bool mix)
{
    const unsigned char* sourceRgb = source.GetData();
    const unsigned char* sourceAlpha = source.GetAlpha();
    unsigned char* rgb = destination.GetData();
    unsigned char* alpha = destination.GetAlpha();
    const std::size_t sourceWidth = static_cast<std::size_t>(source.GetWidth());
    const std::size_t width = static_cast<std::size_t>(destination.GetWidth());
    for (int row = copy.y; row < copy.y + copy.height; ++row) {
        for (int column = copy.x; column < copy.x + copy.width; ++column) {
            const std::size_t from = static_cast<std::size_t>(row) * sourceWidth + static_cast<std::size_t>(column);
            const std::size_t to = static_cast<std::size_t>(y + row) * width + static_cast<std::size_t>(x + column);
            const unsigned char* cs = sourceRgb + 3 * from;
            unsigned char* cd = rgb + 3 * to;
            const unsigned char as = sourceAlpha[from];
            unsigned char& ad = alpha[to];
            if (mix) {
                if (as == 0)
                    continue;
                // There is no visible colour to mix with, so the source pixel is taken over whole
                // instead of being averaged with a hidden one.
                if (ad == 0) {
                    std::copy(cs, cs + 3, cd);
                    ad = as;
                    continue;
                }
                // A plain average regardless of either alpha: 200 on 100 gives 150. The sum is
                // formed in int and cannot overflow.
                for (int channel = 0; channel < 3; ++channel)
                    cd[channel] = static_cast<unsigned char>((cs[channel] + cd[channel]) / 2);
                // The new transparency is the geometric mean of both transparencies. If either
                // pixel is opaque the product is 0 and the result is 255.
                ad = Truncated(255.0 * (1.0 - std::sqrt((1.0 - as / 255.0) * (1.0 - ad / 255.0))));
                continue;
            }
            // An opaque source replaces the pixel exactly, without the rounding of the
            // floating-point way below.
            if (as == 255) {
                std::copy(cs, cs + 3, cd);
                ad = 255;
                continue;
            }
            const double a = as / 255.0;
            // Read before ad is rewritten, since both the colours and the new alpha need the old
            // value. A source of 200 with alpha 51 (a = 0.2) on an opaque 100 gives 40 + 80 = 120,
            // and alpha stays 255.
            const double b = ad / 255.0;
            for (int channel = 0; channel < 3; ++channel)
                cd[channel] = Truncated(cs[channel] * a + cd[channel] * b * (1.0 - a));
            ad = Truncated((a + b * (1.0 - a)) * 255.0);
        }
    }
}

}  // namespace

// An alignment that is not in the table is returned unchanged.
PR_Alignment GetTurnedAlignment(PR_Alignment alignment)
{
    for (const auto& row : sc_turnedAlignments)
        if (row.alignment == alignment)
            return row.turned;
    return alignment;
}

wxRect GetImgCopyRect(const wxImage& source, const wxImage& destination, int x, int y)
{
    // One side at a time, in 64 bits so that a far-off position cannot overflow.
    auto side = [](long long sourceLength, long long destinationLength, long long at, int& start, int& length) {
        // If the source reaches past the far end, the copy runs from the position (or 0) to that
        // end; otherwise only the part before 0 is cut off. In a destination of 20, a source of 10
        // at -3 copies 7 from start 3, a source of 10 at 15 copies 5 from start 0, and a source of
        // 30 at -5 copies 20 from start 5.
        const long long copied = sourceLength + at > destinationLength ? destinationLength - std::max(at, 0LL)
                                                                        : sourceLength + std::min(at, 0LL);
        start = static_cast<int>(std::min(at < 0 ? -at : 0LL, sourceLength));
        // A source wholly outside gives a negative length, limited to -1 so that the cast to int
        // holds. Callers must treat lengths of 0 or less as nothing to copy.
        length = static_cast<int>(std::max(copied, -1LL));
    };
    wxRect rect;
    side(source.GetWidth(), destination.GetWidth(), x, rect.x, rect.width);
    side(source.GetHeight(), destination.GetHeight(), y, rect.y, rect.height);
    return rect;
}

void PasteEx(const wxImage& source, wxImage& destination, int x, int y, bool mix)
{
    if (!source.IsOk() || !destination.IsOk())
        return;
    const wxRect copy = GetImgCopyRect(source, destination, x, y);
    if (copy.width <= 0 || copy.height <= 0)
        return;
    // Must precede the writes through raw pointers, which would otherwise show up in every wxImage
    // sharing these pixels.
    destination.UnShare();
    // The mix flag has no effect for a source without alpha; it is simply copied.
    if (!source.HasAlpha()) {
        PasteOpaque(source, destination, x, y, copy);
        return;
    }
    TlMakeAlpha(destination);
    // A source with both alpha and a mask is pasted only onto a destination with the same mask
    // colour. Otherwise the pixels stay as they are, though the destination has been through
    // TlMakeAlpha by then.
    if (source.HasMask() && (!destination.HasMask() || !HaveSameMask(source, destination)))
        return;
    Blend(source, destination, x, y, copy, mix);
}

void PasteCentered(const wxImage& source, wxImage& destination, const wxRect& rect, bool turned)
{
    if (!source.IsOk() || !destination.IsOk())
        return;
    // An image larger than the rectangle gets a negative margin and extends beyond it on both
    // sides: 15 in a width of 10 starts at -2. PasteEx clips to the destination, not to the
    // rectangle.
    const int x = rect.x + (rect.width - source.GetWidth()) / 2;
    const int y = rect.y + (rect.height - source.GetHeight()) / 2;
    PasteEx(turned ? source.Rotate180() : source, destination, x, y, false);
}

void PasteRelative(const wxImage& source, wxImage& destination, const wxRect& rect, PR_Alignment alignment,
                   bool turned, const wxPoint& offset)
{
    if (!source.IsOk() || !destination.IsOk())
        return;
    const wxImage image = turned ? source.Rotate180() : source;
    // Turning the sheet moves the corner as well as the picture: a turned top-left image is placed
    // at the bottom right.
    const int placed = turned ? GetTurnedAlignment(alignment) : alignment;
    int x = rect.x;
    // The alignment is tested bit by bit, horizontally here and vertically below, so the PR_
    // values must stay combinable flags. When neither test of a direction hits, the image stays at
    // the left or top edge.
    if (placed & PR_TopRight)
        x += rect.width - image.GetWidth();
    else if (placed & PR_TopCenter)
        x += (rect.width - image.GetWidth()) / 2;
    int y = rect.y;
    if (placed & PR_BottomLeft)
        y += rect.height - image.GetHeight();
    else if (placed & PR_CenterLeft)
        y += (rect.height - image.GetHeight()) / 2;
    // The offset is added after the alignment and is not reversed for a turned image.
    PasteEx(image, destination, x + offset.x, y + offset.y, false);
}

wxRect UpperHalf(const wxRect& r) { return wxRect(r.x, r.y, r.width, r.height / 2); }
wxRect LowerHalf(const wxRect& r) { return wxRect(r.x, r.y + r.height / 2, r.width, r.height / 2); }
wxRect LeftHalf(const wxRect& r) { return wxRect(r.x, r.y, r.width / 2, r.height); }
wxRect RightHalf(const wxRect& r) { return wxRect(r.x + r.width / 2, r.y, r.width / 2, r.height); }
wxRect UpperThird(const wxRect& r) { return wxRect(r.x, r.y, r.width, r.height / 3); }
wxRect HorizontalMiddleThird(const wxRect& r) { return wxRect(r.x, r.y + r.height / 3, r.width, r.height / 3); }
// Starts at 2 * (height / 3), not at 2 * height / 3, to adjoin the middle third: a height of 11
// gives 6, where the latter would give 7 and leave a gap.
wxRect LowerThird(const wxRect& r) { return wxRect(r.x, r.y + 2 * (r.height / 3), r.width, r.height / 3); }
wxRect LeftThird(const wxRect& r) { return wxRect(r.x, r.y, r.width / 3, r.height); }
wxRect VerticalMiddleThird(const wxRect& r) { return wxRect(r.x + r.width / 3, r.y, r.width / 3, r.height); }
wxRect RightThird(const wxRect& r) { return wxRect(r.x + 2 * (r.width / 3), r.y, r.width / 3, r.height); }

std::vector<wxRect> GetGridCells(const wxRect& rect, std::size_t count, bool rowsFirst)
{
    for (const auto& shape : sc_gridShapes) {
        if (shape.count != count)
            continue;
        // The flag chooses the tall or wide shape; for 4, 9 and 16 both are the same. Two cells in
        // a 100 by 200 rectangle are stacked as 100 by 100 when tall and stand side by side as 50
        // by 200 when wide.
        const std::vector<Span> rows = CutSpan(rect.y, rect.height, rowsFirst ? shape.tallRows : shape.wideRows);
        const std::vector<Span> columns =
            CutSpan(rect.x, rect.width, rowsFirst ? shape.tallColumns : shape.wideColumns);
        std::vector<wxRect> cells;
        // Cells run left to right, then down, in both shapes. Per-cell data of the callers must
        // follow this order.
        for (const Span& row : rows)
            for (const Span& column : columns)
                cells.emplace_back(column.start, row.start, column.length, row.length);
        return cells;
    }
    // A count without a shape, 1 included, gives no cells, and the grid functions then paste
    // nothing.
    return {};
}

void PasteGrid(const wxImage& tile, wxImage& destination, bool rowsFirst, const wxRect& rect, const bool* turned,
               std::size_t count)
{
    // The turned array must hold count flags, one per cell in the order of GetGridCells.
    const std::vector<wxRect> cells = GetGridCells(rect, count, rowsFirst);
    for (std::size_t i = 0; i < cells.size(); ++i)
        PasteCentered(tile, destination, cells[i], turned[i]);
}

void PasteRelative(wxImage& destination, bool rowsFirst, const wxRect& rect, const std::vector<PasteRelativeData>& cells)
{
    // The number of entries selects the grid, so an empty cell still needs its entry.
    const std::vector<wxRect> grid = GetGridCells(rect, cells.size(), rowsFirst);
    for (std::size_t i = 0; i < grid.size(); ++i)
        PasteRelative(cells[i].GetImage(), destination, grid[i], cells[i].GetAlignment(), cells[i].IsTurned(),
                      wxPoint(0, 0));
}

wxSize CalcTargetSizePreservingAspect(const wxImage& image, const wxSize& target)
{
    return image.IsOk() ? CalcTargetSizePreservingAspect(image.GetSize(), target) : wxSize(0, 0);
}

wxSize CalcTargetSizePreservingAspect(const wxSize& image, const wxSize& target)
{
    if (image.GetWidth() <= 0 || image.GetHeight() <= 0)
        return wxSize(0, 0);
    // Returned directly because the truncated floating-point result below could come out a pixel
    // short.
    if (image == target)
        return target;
    const double iw = image.GetWidth(), ih = image.GetHeight();
    // The height that goes with the full target width. For a target of 100 by 100, an image of 200
    // by 100 gives 50 and fits as 100 by 50; one of 100 by 200 gives 200, too high, so the height
    // is fixed instead and the result is 50 by 100.
    const double g = target.GetWidth() / iw * ih;
    if (g > target.GetHeight())
        return wxSize(static_cast<int>(target.GetHeight() / ih * iw), target.GetHeight());
    return wxSize(target.GetWidth(), static_cast<int>(g));
}

wxSize ScalePreservingAspect(const wxImage& image, const wxSize& target, wxImage& output)
{
    const wxSize size = CalcTargetSizePreservingAspect(image, target);
    // Without a change of size the output shares its pixels with the input. Smaller images are
    // enlarged to the target as well as larger ones reduced.
    output = size == image.GetSize() ? image : TlResampleBicubic(image, size.GetWidth(), size.GetHeight());
    return size;
}

wxRect Area(const wxImage& image)
{
    return wxRect(0, 0, image.GetWidth(), image.GetHeight());
}

wxRect AreaByOffset(const wxImage& image, int x, int y)
{
    return wxRect(x, y, image.GetWidth(), image.GetHeight());
}

void Eraser::operator()(wxImage& image) const
{
    if (!image.IsOk())
        return;
    // Clipping to the image keeps the fills below within the buffers, whatever rectangle the
    // eraser was given.
    const wxRect inside = m_rect.Intersect(Area(image));
    if (inside.width <= 0 || inside.height <= 0)
        return;
    image.UnShare();
    const std::size_t width = static_cast<std::size_t>(image.GetWidth());
    unsigned char* rgb = image.GetData();
    unsigned char* alpha = image.GetAlpha();
    // GetBottom is the last row inside the rectangle, hence the + 1.
    for (int row = inside.y; row < inside.GetBottom() + 1; ++row) {
        const std::size_t first = static_cast<std::size_t>(row) * width + static_cast<std::size_t>(inside.x);
        std::fill(rgb + 3 * first, rgb + 3 * (first + inside.width), 0);
        // With alpha the erased area becomes transparent; without it, the area is left black.
        if (alpha != nullptr)
            std::fill(alpha + first, alpha + first + inside.width, 0);
    }
}

void DrawLine(wxImage& image, DrawLineStyle_e style, const wxPoint& from, const wxPoint& to, unsigned char red,
              unsigned char green, unsigned char blue)
{
    // Only horizontal and vertical lines are drawn; a slanted one is ignored. Equal end points
    // count as a horizontal line of one pixel.
    if (!image.IsOk() || (from.x != to.x && from.y != to.y))
        return;
    const long long period = style == DrawLine_Dotted ? 2 : style == DrawLine_Dashed ? 6 : 0;
    const bool alongX = from.y == to.y;
    // Sorting the ends makes the dash pattern independent of the direction in which the line is
    // given.
    const long long first = alongX ? std::min(from.x, to.x) : std::min(from.y, to.y);
    const long long last = alongX ? std::max(from.x, to.x) : std::max(from.y, to.y);
    const long long extent = alongX ? image.GetWidth() : image.GetHeight();
    const int across = alongX ? from.y : from.x;
    if (across < 0 || across >= (alongX ? image.GetHeight() : image.GetWidth()))
        return;
    // Rounds down for negative positions too, where the built-in division rounds towards zero: -1
    // by 6 gives -1, not 0. Otherwise the pattern would slip for lines starting left of or above
    // the image.
    auto floorDivision = [](long long a, long long b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    // The switch starts as a gap at the line's first pixel and flips at every multiple of the
    // period; a pixel is drawn when it has flipped an odd number of times up to there.
    auto drawn = [&](long long at) {
        // A dashed line from 10 has 9 / 6 = 1 as its base: pixels 10 and 11 are a gap, 12 to 17
        // are drawn, 18 to 23 are a gap again. A line starting at 12 is drawn from its first
        // pixel.
        return period == 0 || (floorDivision(at, period) - floorDivision(first - 1, period)) % 2 == 1;
    };
    image.UnShare();
    // Only the loop is clipped; the pattern still counts from the line's own start, so a partly
    // hidden line keeps its dashes in place.
    for (long long at = std::max(first, 0LL); at <= std::min(last, extent - 1); ++at) {
        if (!drawn(at))
            continue;
        const int x = alongX ? static_cast<int>(at) : across;
        const int y = alongX ? across : static_cast<int>(at);
        image.SetRGB(x, y, red, green, blue);
        if (image.HasAlpha())
            image.SetAlpha(x, y, 255);
    }
}
