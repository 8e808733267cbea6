/*
 * Draws antialiased shapes and block text into an RGBA pixel buffer and turns the finished buffer
 * into PNG bytes. A drawing call hands Fill a bounding box and an inside test; Fill clips the box
 * to the canvas, samples the test and passes the covered fraction of a pixel to Blend. The box
 * only limits which whole pixels are visited, so the test itself must reject points outside the
 * shape. The pd_pictures functions compose such calls, and because Blend paints over what is
 * already there, the order of calls decides what ends up on top. PdEncodePng only reads the
 * canvas, so it comes after the drawing.
 */
#include "ui/app/resources/generator/pictograms.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Rows run from top to bottom. Text reads columns 0 to 4 of all seven rows without checking
// lengths, so every row string needs five characters.
struct Glyph {
    char c;
    const char* rows[7];  // five columns each, '#' set
};

// There is no entry for the space or for lower-case letters; FindGlyph returns null for them and
// Text leaves a gap.
const Glyph sc_font[] = {
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'J', {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    {'/', {"....#", "....#", "...#.", "..#..", ".#...", "#....", "#...."}},
    {'-', {".....", ".....", ".....", "#####", ".....", ".....", "....."}},
    {'!', {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."}},
    {'.', {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."}},
};

// Linear search by exact character. The result points into the static table, so it stays valid and
// is not to be freed; null means there is no glyph.
const Glyph* FindGlyph(char c)
{
    for (const Glyph& glyph : sc_font)
        if (glyph.c == c)
            return &glyph;
    return nullptr;
}

// Projects the point onto the line through both ends, with t as the fraction of the way along,
// then measures to that spot. For the segment (0, 0) to (10, 0) and the point (13, 4), t is 1.3,
// clamped to 1, and the distance is sqrt(9 + 16) = 5.
double DistanceToSegment(double x, double y, double x0, double y0, double x1, double y1)
{
    const double dx = x1 - x0, dy = y1 - y0;
    const double length2 = dx * dx + dy * dy;
    // A segment of zero length has no direction to project on; t = 0 avoids the division and gives
    // the distance to the single point.
    double t = length2 > 0 ? ((x - x0) * dx + (y - y0) * dy) / length2 : 0;
    // Clamping measures from the nearer end once the point lies past it, which is what gives Line
    // its round caps.
    t = std::clamp(t, 0.0, 1.0);
    const double px = x0 + t * dx - x, py = y0 + t * dy - y;
    return std::sqrt(px * px + py * py);
}

// Moves the point to the nearest spot of the rectangle shrunk by radius, and accepts it if that
// move is no longer than radius. With a 10 by 10 rectangle at the origin and radius 2, the point
// (0.5, 0.5) moves to (2, 2); 2.25 + 2.25 = 4.5 exceeds 4, so the corner is cut there. Radius 0
// gives a plain rectangle.
bool InsideRoundedRect(double x, double y, double left, double top, double right, double bottom, double radius)
{
    if (x < left || x > right || y < top || y > bottom)
        return false;
    // std::clamp needs its lower bound not above its upper one, so radius may be at most half of
    // the shorter side.
    const double cx = std::clamp(x, left + radius, right - radius);
    const double cy = std::clamp(y, top + radius, bottom - radius);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
}

// Writes one PNG chunk: big-endian data length, four-letter type, data, big-endian CRC. The type
// must have at least four characters, since exactly four are read.
void AppendChunk(std::string& png, const char* type, const std::string& data)
{
    // The length counts the data alone, not the type or the CRC, so an empty chunk such as IEND
    // stores 0.
    const auto length = static_cast<std::uint32_t>(data.size());
    const unsigned char size[4] = {static_cast<unsigned char>(length >> 24), static_cast<unsigned char>(length >> 16),
                                   static_cast<unsigned char>(length >> 8), static_cast<unsigned char>(length)};
    png.append(reinterpret_cast<const char*>(size), 4);
    std::string body = std::string(type, 4) + data;
    png += body;
    // The CRC covers type and data but not the length, which is why both are joined in body first.
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    const unsigned char crcBytes[4] = {static_cast<unsigned char>(crc >> 24), static_cast<unsigned char>(crc >> 16),
                                       static_cast<unsigned char>(crc >> 8), static_cast<unsigned char>(crc)};
    png.append(reinterpret_cast<const char*>(crcBytes), 4);
}

}  // namespace

// Width and height must not be negative. The cast makes the size product run in std::size_t rather
// than int.
PdCanvas::PdCanvas(int width, int height, PdColour fill)
    : m_width(width), m_height(height), m_pixels(static_cast<std::size_t>(width) * height * 4)
{
    for (std::size_t i = 0; i < m_pixels.size(); i += 4) {
        m_pixels[i] = fill.r;
        m_pixels[i + 1] = fill.g;
        m_pixels[i + 2] = fill.b;
        m_pixels[i + 3] = fill.a;
    }
}

// Does no bounds check: x and y must lie on the canvas, which Fill ensures by clipping its loops.
void PdCanvas::Blend(int x, int y, PdColour colour, double coverage)
{
    // Source-over compositing with straight (not premultiplied) alpha.
    std::uint8_t* p = &m_pixels[(static_cast<std::size_t>(y) * m_width + x) * 4];
    // Coverage acts as extra transparency. Opaque black over opaque white with 8 of 16 samples hit
    // gives sa = 0.5 and oa = 1, so each colour channel becomes 127.5, rounded to 128.
    const double sa = colour.a / 255.0 * coverage;
    const double da = p[3] / 255.0;
    const double oa = sa + da * (1 - sa);
    // Both source and target are fully transparent here; going on would divide by zero in mix.
    if (oa <= 0)
        return;
    const auto mix = [&](std::uint8_t s, std::uint8_t d) {
        // Dividing by oa brings the weighted sum back to straight alpha. On a fully transparent
        // target da is 0 and the result is the source colour itself, so the black stored in
        // sc_clear does not darken soft edges.
        return static_cast<std::uint8_t>(std::lround((s * sa + d * da * (1 - sa)) / oa));
    };
    p[0] = mix(colour.r, p[0]);
    p[1] = mix(colour.g, p[1]);
    p[2] = mix(colour.b, p[2]);
    p[3] = static_cast<std::uint8_t>(std::lround(oa * 255));
}

// Left and top edges belong to the rectangle, right and bottom do not, so rectangles that share an
// edge never both claim a sample. A right edge at 2.5 takes the samples at 2.125 and 2.375 of
// pixel 2, half its coverage. An inverted rectangle paints nothing.
void PdCanvas::FillRect(double left, double top, double right, double bottom, PdColour colour)
{
    Fill(left, top, right, bottom, colour,
         [=](double x, double y) { return x >= left && x < right && y >= top && y < bottom; });
}

void PdCanvas::FillRoundedRect(double left, double top, double right, double bottom, double radius, PdColour colour)
{
    Fill(left, top, right, bottom, colour,
         [=](double x, double y) { return InsideRoundedRect(x, y, left, top, right, bottom, radius); });
}

void PdCanvas::FrameRoundedRect(double left, double top, double right, double bottom, double radius,
                                double thickness, PdColour colour)
{
    // The inner corner radius shrinks by the thickness so that the frame stays equally thick
    // around the corners; it ends at 0 for a square inner corner. If the frame is thicker than
    // half the rectangle, the inner test fails everywhere and the shape is filled solid.
    const double inner = std::max(0.0, radius - thickness);
    Fill(left, top, right, bottom, colour, [=](double x, double y) {
        return InsideRoundedRect(x, y, left, top, right, bottom, radius) &&
               !InsideRoundedRect(x, y, left + thickness, top + thickness, right - thickness, bottom - thickness,
                                  inner);
    });
}

void PdCanvas::FillCircle(double cx, double cy, double radius, PdColour colour)
{
    // A negative inner radius tells FillRing to leave out the hole.
    FillRing(cx, cy, radius, -1, colour);
}

void PdCanvas::FillRing(double cx, double cy, double outer, double inner, PdColour colour)
{
    Fill(cx - outer, cy - outer, cx + outer, cy + outer, colour, [=](double x, double y) {
        const double d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        // The sign has to be tested before squaring: an inner radius of -1 would otherwise cut a
        // hole of radius 1.
        return d2 <= outer * outer && (inner < 0 || d2 >= inner * inner);
    });
}

void PdCanvas::Line(double x0, double y0, double x1, double y1, double thickness, PdColour colour)
{
    const double half = thickness / 2;
    // The box grows by half the thickness because the line's sides and round caps reach that far
    // beyond its end points.
    Fill(std::min(x0, x1) - half, std::min(y0, y1) - half, std::max(x0, x1) + half, std::max(y0, y1) + half, colour,
         [=](double x, double y) { return DistanceToSegment(x, y, x0, y0, x1, y1) <= half; });
}

// Takes x and y alternating and needs at least one pair, as the first is read unchecked. The
// outline closes itself, so the first point need not be repeated.
void PdCanvas::FillPolygon(const std::vector<double>& xy, PdColour colour)
{
    double left = xy[0], right = xy[0], top = xy[1], bottom = xy[1];
    for (std::size_t i = 0; i + 1 < xy.size(); i += 2) {
        left = std::min(left, xy[i]);
        right = std::max(right, xy[i]);
        top = std::min(top, xy[i + 1]);
        bottom = std::max(bottom, xy[i + 1]);
    }
    Fill(left, top, right, bottom, colour, [&xy](double x, double y) {
        // Even-odd rule.
        bool inside = false;
        const std::size_t n = xy.size() / 2;
        // j trails i by one and starts at the last point, which supplies the closing edge.
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const double xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
            // Counts edges crossed by a ray going right from the point. Comparing both ends with
            // the same strict test counts a shared corner once and skips horizontal edges, so yj -
            // yi is never zero in the division.
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
                inside = !inside;
        }
        return inside;
    });
}

// A character takes five columns plus one of spacing, and the spacing after the last one is taken
// off: two characters at scale 2 give 2 * 6 * 2 - 2 = 22. Characters without a glyph count too,
// matching the gaps Text leaves.
int PdCanvas::TextWidth(const std::string& text, int scale)
{
    return text.empty() ? 0 : static_cast<int>(text.size()) * 6 * scale - scale;
}

void PdCanvas::Text(int left, int top, const std::string& text, int scale, PdColour colour)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Glyph* glyph = FindGlyph(text[i]);
        if (glyph == nullptr)
            continue;
        // The position comes from the index, not from a running offset, so a skipped character
        // still takes up its six columns.
        const int x0 = left + static_cast<int>(i) * 6 * scale;
        for (int row = 0; row < 7; ++row)
            for (int column = 0; column < 5; ++column)
                if (glyph->rows[row][column] == '#')
                    FillRect(x0 + column * scale, top + row * scale, x0 + (column + 1) * scale,
                             top + (row + 1) * scale, colour);
    }
}

// Builds the PNG in memory: signature, then IHDR, one IDAT with the compressed rows, and IEND.
std::string PdEncodePng(const PdCanvas& canvas, bool withAlpha)
{
    const int width = canvas.Width(), height = canvas.Height();
    // Without alpha the fourth byte is simply dropped and nothing is blended onto a background, so
    // a transparent pixel shows its stored colour; sc_clear comes out black.
    const int channels = withAlpha ? 4 : 3;
    std::string raw;
    raw.reserve(static_cast<std::size_t>(height) * (1 + width * channels));
    const std::vector<std::uint8_t>& pixels = canvas.Pixels();
    for (int y = 0; y < height; ++y) {
        // PNG expects a filter type byte before every row. A 2 by 2 RGB picture therefore has 2 *
        // (1 + 6) = 14 raw bytes.
        raw.push_back('\0');  // no row filter
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            raw.append(reinterpret_cast<const char*>(p), static_cast<std::size_t>(channels));
        }
    }
    // packedSize goes in as the buffer's capacity, the worst case for this input, and comes back
    // as the number of bytes written; the resize below cuts off the unused tail.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
              static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION);
    packed.resize(packedSize);

    // Bytes 10 to 12 stay zero: the standard compression and filter methods, and no interlacing.
    std::string header(13, '\0');
    // Stores big-endian, as PNG requires: 300 becomes 00 00 01 2C.
    const auto put32 = [&header](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            header[at + i] = static_cast<char>((v >> (24 - 8 * i)) & 0xff);
    };
    put32(0, static_cast<std::uint32_t>(width));
    put32(4, static_cast<std::uint32_t>(height));
    header[8] = 8;                       // bits per channel
    header[9] = withAlpha ? 6 : 2;       // RGBA or RGB
    std::string png("\x89PNG\r\n\x1a\n", 8);
    // IHDR has to be the first chunk and IEND the last.
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", packed);
    AppendChunk(png, "IEND", std::string());
    return png;
}

namespace pd_pictures {

namespace {

constexpr double sc_pi = 3.14159265358979323846;

}  // namespace

// Adds the given share of each channel's distance to 255, so 60 at 0.35 gives 60 + 195 * 0.35 =
// 128.25, stored as 128. Alpha is kept. The amount must stay within 0 to 1 for the result to fit a
// byte.
PdColour Lighter(PdColour colour, double amount)
{
    const auto mix = [amount](std::uint8_t v) { return static_cast<std::uint8_t>(std::lround(v + (255 - v) * amount)); };
    return {mix(colour.r), mix(colour.g), mix(colour.b), colour.a};
}

// The amount belongs in 0 to 1, since the product has to fit a byte; 255 at 0.5 is stored as 128.
PdColour Faded(PdColour colour, double amount)
{
    return {colour.r, colour.g, colour.b, static_cast<std::uint8_t>(std::lround(colour.a * amount))};
}

void BlankSheet(PdCanvas& canvas, double left, double top, double right, double bottom, PdColour paper)
{
    // Painted first so that the paper hides all but a strip on the right and at the bottom. The
    // shadow reaches 3 pixels beyond the given rectangle, so callers need to leave that room.
    canvas.FillRect(left + 3, top + 3, right + 3, bottom + 3, sc_shadow);
    canvas.FillRect(left, top, right, bottom, paper);
    canvas.FrameRoundedRect(left, top, right, bottom, 0, 1, sc_grey);
}

void TextLines(PdCanvas& canvas, double left, double top, double right, double bottom, PdColour colour)
{
    const double w = right - left, h = bottom - top;
    // The lower limits here and on the next line keep margins and lines at a pixel or more on tiny
    // sheets; they also ensure that the loop below advances.
    const double margin = std::max(1.0, std::min(w, h) * 0.1);
    const double line = std::clamp(h * 0.04, 1.0, 2.5);
    canvas.FillRect(left + margin, top + margin, right - margin, top + margin + line * 2, colour);
    int row = 0;
    // In a 100 by 50 rectangle margin is 5 and line is 2, so rows start 13 below the top and
    // follow every 4.8, seven in all, the last at 41.8. The row number modulo 3 shortens the right
    // end by 0, 1 or 2 margins for a ragged edge.
    for (double y = top + margin + line * 4; y + line <= bottom - margin; y += line * 2.4, ++row)
        canvas.FillRect(left + margin, y, right - margin - (row % 3) * margin, y + line, Lighter(colour, 0.35));
}

void PrintedPage(PdCanvas& canvas, double left, double top, double right, double bottom, PdColour accent)
{
    canvas.FillRect(left, top, right, bottom, Lighter(accent, 0.85));
    TextLines(canvas, left, top, right, bottom, accent);
}

void Landscape(PdCanvas& canvas, double left, double top, double right, double bottom, PdColour accent)
{
    const double w = right - left, h = bottom - top;
    canvas.FillRect(left, top, right, bottom, Lighter(accent, 0.8));
    // The sun goes on before the hills so that they can cover it, and the paler hill goes last, in
    // front of the accent-coloured one.
    canvas.FillCircle(left + w * 0.72, top + h * 0.3, std::min(w, h) * 0.13, sc_amber);
    canvas.FillPolygon({left, bottom, left + w * 0.35, top + h * 0.38, left + w * 0.7, bottom}, accent);
    // The last two points run down the right edge, so this hill looks cut off by the frame without
    // any clipping.
    canvas.FillPolygon({left + w * 0.4, bottom, left + w * 0.72, top + h * 0.55, right, top + h * 0.8, right, bottom},
                       Lighter(accent, 0.35));
}

void Arrow(PdCanvas& canvas, double x0, double y0, double x1, double y1, double thickness, PdColour colour)
{
    const double dx = x1 - x0, dy = y1 - y0, length = std::sqrt(dx * dx + dy * dy);
    // Coinciding ends give no direction; returning here avoids the division by zero, and nothing
    // is drawn.
    if (length <= 0)
        return;
    // The head is 2.6 thicknesses long, and b is the middle of its base. With thickness 10 and an
    // arrow pointing right, b lies 26 left of the tip.
    const double ux = dx / length, uy = dy / length, head = thickness * 2.6;
    const double bx = x1 - ux * head, by = y1 - uy * head;
    // The shaft stops at the base of the head, not at the tip, where its round cap would blunt the
    // point.
    canvas.Line(x0, y0, bx, by, thickness, colour);
    // (-uy, ux) is perpendicular to the arrow; the base corners lie 0.7 head lengths to either
    // side of b.
    canvas.FillPolygon({x1, y1, bx - uy * head * 0.7, by + ux * head * 0.7, bx + uy * head * 0.7, by - ux * head * 0.7},
                       colour);
}

// Needs at least one pair in xy. The line is left open, unlike the outline in FillPolygon, and a
// single point paints nothing because there is no segment to test.
void Polyline(PdCanvas& canvas, const std::vector<double>& xy, double thickness, PdColour colour)
{
    // One shape for the whole line, so that joints are not painted twice.
    double left = xy[0], right = xy[0], top = xy[1], bottom = xy[1];
    for (std::size_t i = 0; i + 1 < xy.size(); i += 2) {
        left = std::min(left, xy[i]);
        right = std::max(right, xy[i]);
        top = std::min(top, xy[i + 1]);
        bottom = std::max(bottom, xy[i + 1]);
    }
    const double half = thickness / 2;
    canvas.Fill(left - half, top - half, right + half, bottom + half, colour, [&xy, half](double x, double y) {
        for (std::size_t i = 0; i + 3 < xy.size(); i += 2) {
            const double x0 = xy[i], y0 = xy[i + 1], x1 = xy[i + 2], y1 = xy[i + 3];
            const double dx = x1 - x0, dy = y1 - y0, length2 = dx * dx + dy * dy;
            double t = length2 > 0 ? ((x - x0) * dx + (y - y0) * dy) / length2 : 0;
            t = std::clamp(t, 0.0, 1.0);
            const double px = x0 + t * dx - x, py = y0 + t * dy - y;
            // Compares squares to save the root. The first segment that is near enough settles the
            // sample, so overlapping segments count once and a translucent colour stays even at
            // the joints.
            if (px * px + py * py <= half * half)
                return true;
        }
        return false;
    });
}

// Dash must be above zero, or the loops would not advance.
void DashedFrame(PdCanvas& canvas, double left, double top, double right, double bottom, double dash,
                 double thickness, PdColour colour)
{
    // Dash and gap are equally long, and std::min cuts the last dash at the corner: a width of 8
    // with dash 3 gives 0 to 3 and 6 to 8.
    for (double x = left; x < right; x += dash * 2) {
        canvas.FillRect(x, top, std::min(x + dash, right), top + thickness, colour);
        canvas.FillRect(x, bottom - thickness, std::min(x + dash, right), bottom, colour);
    }
    for (double y = top; y < bottom; y += dash * 2) {
        canvas.FillRect(left, y, left + thickness, std::min(y + dash, bottom), colour);
        canvas.FillRect(right - thickness, y, right, std::min(y + dash, bottom), colour);
    }
}

void Tick(PdCanvas& canvas, double cx, double cy, double size, double thickness, PdColour colour)
{
    const double s = size / 2;
    // y grows downwards, so the middle point is the low one. For size 20 around the origin the
    // stroke runs (-10, 0), (-3, 6.5), (10, -7).
    Polyline(canvas, {cx - s, cy, cx - s * 0.3, cy + s * 0.65, cx + s, cy - s * 0.7}, thickness, colour);
}

void Cross(PdCanvas& canvas, double cx, double cy, double size, double thickness, PdColour colour)
{
    const double s = size / 2;
    // The ends lie on the corners of the square, so the round caps reach half a thickness past it.
    // The strokes are two separate shapes, and a translucent colour is blended twice where they
    // meet.
    canvas.Line(cx - s, cy - s, cx + s, cy + s, thickness, colour);
    canvas.Line(cx + s, cy - s, cx - s, cy + s, thickness, colour);
}

void Plus(PdCanvas& canvas, double cx, double cy, double size, double thickness, PdColour colour)
{
    const double s = size / 2;
    canvas.FillRect(cx - s, cy - thickness / 2, cx + s, cy + thickness / 2, colour);
    canvas.FillRect(cx - thickness / 2, cy - s, cx + thickness / 2, cy + s, colour);
}

void QuestionMark(PdCanvas& canvas, double cx, double cy, double height, double thickness, PdColour colour)
{
    // arcY is the arc's centre, placed so that its outer edge touches top. For height 100 and
    // thickness 10, r is 24 and arcY is 29 below the top.
    const double r = height * 0.24, top = cy - height / 2, arcY = top + r + thickness / 2;
    canvas.Fill(cx - r - thickness, top, cx + r + thickness, arcY + r + thickness, colour, [=](double x, double y) {
        const double dx = x - cx, dy = y - arcY, d = std::sqrt(dx * dx + dy * dy);
        // The upper arc and its right side down to the stem.
        const double angle = std::atan2(dy, dx);
        // With y downwards, negative angles are the upper half. The test keeps that half, the
        // lower right quarter and a short piece at the left end, leaving the lower left open
        // between 90 and 162 degrees.
        return d <= r + thickness / 2 && d >= r - thickness / 2 && (angle < sc_pi * 0.5 || angle > sc_pi * 0.9);
    });
    // Starts where the arc ends, straight below its centre, so the two join.
    canvas.Line(cx, arcY + r, cx, cy + height * 0.18, thickness, colour);
    canvas.FillCircle(cx, cy + height / 2 - thickness * 0.6, thickness * 0.65, colour);
}

void Key(PdCanvas& canvas, double left, double top, double right, double bottom, PdColour colour)
{
    const double h = bottom - top, cy = (top + bottom) / 2, r = h / 2;
    canvas.FillRing(left + r, cy, r, r * 0.45, colour);
    const double shaft = std::max(1.5, h * 0.22);
    // Begins 0.8 r right of the bow's centre, between the hole at 0.45 r and the rim at r, so it
    // joins the ring without entering the hole.
    canvas.FillRect(left + r * 1.8, cy - shaft / 2, right, cy + shaft / 2, colour);
    canvas.FillRect(right - h * 0.55, cy, right - h * 0.4, cy + r * 0.9, colour);
    canvas.FillRect(right - h * 0.25, cy, right, cy + r * 0.7, colour);
}

void Person(PdCanvas& canvas, double cx, double top, double height, PdColour colour)
{
    const double head = height * 0.22;
    canvas.FillCircle(cx, top + head, head, colour);
    canvas.Fill(cx - height * 0.42, top + head * 2.2, cx + height * 0.42, top + height, colour, [=](double x, double y) {
        // The shoulders are the upper half of an ellipse centred on the bottom edge. Its top lies
        // about 0.506 of the height down and the head ends at 0.44, which leaves a small gap as
        // the neck.
        const double dx = (x - cx) / (height * 0.42), dy = (y - (top + height)) / (height - head * 2.3);
        return dx * dx + dy * dy <= 1 && y <= top + height;
    });
}

void Printer(PdCanvas& canvas, double left, double top, double right, double bottom, PdColour colour)
{
    const double w = right - left, h = bottom - top;
    canvas.FillRect(left + w * 0.22, top, right - w * 0.22, top + h * 0.35, sc_white);
    canvas.FrameRoundedRect(left + w * 0.22, top, right - w * 0.22, top + h * 0.35, 0, 1, colour);
    // Drawn after the rear sheet, whose lower end it covers so that the paper seems to stick in
    // the printer; the front sheet follows later and lies over the body.
    canvas.FillRoundedRect(left, top + h * 0.3, right, top + h * 0.78, h * 0.1, colour);
    canvas.FillRect(left + w * 0.2, top + h * 0.62, right - w * 0.2, bottom, sc_white);
    canvas.FrameRoundedRect(left + w * 0.2, top + h * 0.62, right - w * 0.2, bottom, 0, 1, colour);
    canvas.FillCircle(right - w * 0.12, top + h * 0.42, std::max(1.0, h * 0.05), sc_green);
}

void Gear(PdCanvas& canvas, double cx, double cy, double radius, PdColour colour, PdColour hole)
{
    canvas.Fill(cx - radius, cy - radius, cx + radius, cy + radius, colour, [=](double x, double y) {
        const double dx = x - cx, dy = y - cy, d = std::sqrt(dx * dx + dy * dy);
        const double angle = std::atan2(dy, dx);
        // Adding pi makes the angle non-negative for std::fmod. A period of pi / 4 gives eight
        // teeth, half tooth and half gap, and the pi / 16 shift centres one tooth on angle 0.
        const bool tooth = std::fmod(angle + sc_pi + sc_pi / 16, sc_pi / 4) < sc_pi / 8;
        return d <= (tooth ? radius : radius * 0.78);
    });
    // The hole is painted over the wheel, not cut out, so it should be given the background's
    // colour; a fully transparent one would leave the wheel solid.
    canvas.FillCircle(cx, cy, radius * 0.32, hole);
}

}  // namespace pd_pictures
