#include "ui/app/resources/generator/pictograms.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

struct Glyph {
    char c;
    const char* rows[7];  // five columns each, '#' set
};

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

const Glyph* FindGlyph(char c)
{
    for (const Glyph& glyph : sc_font)
        if (glyph.c == c)
            return &glyph;
    return nullptr;
}

double DistanceToSegment(double x, double y, double x0, double y0, double x1, double y1)
{
    const double dx = x1 - x0, dy = y1 - y0;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((x - x0) * dx + (y - y0) * dy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double px = x0 + t * dx - x, py = y0 + t * dy - y;
    return std::sqrt(px * px + py * py);
}

bool InsideRoundedRect(double x, double y, double left, double top, double right, double bottom, double radius)
{
    if (x < left || x > right || y < top || y > bottom)
        return false;
    const double cx = std::clamp(x, left + radius, right - radius);
    const double cy = std::clamp(y, top + radius, bottom - radius);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
}

void AppendChunk(std::string& png, const char* type, const std::string& data)
{
    const auto length = static_cast<std::uint32_t>(data.size());
    const unsigned char size[4] = {static_cast<unsigned char>(length >> 24), static_cast<unsigned char>(length >> 16),
                                   static_cast<unsigned char>(length >> 8), static_cast<unsigned char>(length)};
    png.append(reinterpret_cast<const char*>(size), 4);
    std::string body = std::string(type, 4) + data;
    png += body;
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    const unsigned char crcBytes[4] = {static_cast<unsigned char>(crc >> 24), static_cast<unsigned char>(crc >> 16),
                                       static_cast<unsigned char>(crc >> 8), static_cast<unsigned char>(crc)};
    png.append(reinterpret_cast<const char*>(crcBytes), 4);
}

}  // namespace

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

void PdCanvas::Blend(int x, int y, PdColour colour, double coverage)
{
    // Source-over compositing with straight (not premultiplied) alpha.
    std::uint8_t* p = &m_pixels[(static_cast<std::size_t>(y) * m_width + x) * 4];
    const double sa = colour.a / 255.0 * coverage;
    const double da = p[3] / 255.0;
    const double oa = sa + da * (1 - sa);
    if (oa <= 0)
        return;
    const auto mix = [&](std::uint8_t s, std::uint8_t d) {
        return static_cast<std::uint8_t>(std::lround((s * sa + d * da * (1 - sa)) / oa));
    };
    p[0] = mix(colour.r, p[0]);
    p[1] = mix(colour.g, p[1]);
    p[2] = mix(colour.b, p[2]);
    p[3] = static_cast<std::uint8_t>(std::lround(oa * 255));
}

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
    const double inner = std::max(0.0, radius - thickness);
    Fill(left, top, right, bottom, colour, [=](double x, double y) {
        return InsideRoundedRect(x, y, left, top, right, bottom, radius) &&
               !InsideRoundedRect(x, y, left + thickness, top + thickness, right - thickness, bottom - thickness,
                                  inner);
    });
}

void PdCanvas::FillCircle(double cx, double cy, double radius, PdColour colour)
{
    FillRing(cx, cy, radius, -1, colour);
}

void PdCanvas::FillRing(double cx, double cy, double outer, double inner, PdColour colour)
{
    Fill(cx - outer, cy - outer, cx + outer, cy + outer, colour, [=](double x, double y) {
        const double d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        return d2 <= outer * outer && (inner < 0 || d2 >= inner * inner);
    });
}

void PdCanvas::Line(double x0, double y0, double x1, double y1, double thickness, PdColour colour)
{
    const double half = thickness / 2;
    Fill(std::min(x0, x1) - half, std::min(y0, y1) - half, std::max(x0, x1) + half, std::max(y0, y1) + half, colour,
         [=](double x, double y) { return DistanceToSegment(x, y, x0, y0, x1, y1) <= half; });
}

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
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const double xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
                inside = !inside;
        }
        return inside;
    });
}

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
        const int x0 = left + static_cast<int>(i) * 6 * scale;
        for (int row = 0; row < 7; ++row)
            for (int column = 0; column < 5; ++column)
                if (glyph->rows[row][column] == '#')
                    FillRect(x0 + column * scale, top + row * scale, x0 + (column + 1) * scale,
                             top + (row + 1) * scale, colour);
    }
}

std::string PdEncodePng(const PdCanvas& canvas, bool withAlpha)
{
    const int width = canvas.Width(), height = canvas.Height();
    const int channels = withAlpha ? 4 : 3;
    std::string raw;
    raw.reserve(static_cast<std::size_t>(height) * (1 + width * channels));
    const std::vector<std::uint8_t>& pixels = canvas.Pixels();
    for (int y = 0; y < height; ++y) {
        raw.push_back('\0');  // no row filter
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            raw.append(reinterpret_cast<const char*>(p), static_cast<std::size_t>(channels));
        }
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
              static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION);
    packed.resize(packedSize);

    std::string header(13, '\0');
    const auto put32 = [&header](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            header[at + i] = static_cast<char>((v >> (24 - 8 * i)) & 0xff);
    };
    put32(0, static_cast<std::uint32_t>(width));
    put32(4, static_cast<std::uint32_t>(height));
    header[8] = 8;                       // bits per channel
    header[9] = withAlpha ? 6 : 2;       // RGBA or RGB
    std::string png("\x89PNG\r\n\x1a\n", 8);
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", packed);
    AppendChunk(png, "IEND", std::string());
    return png;
}
