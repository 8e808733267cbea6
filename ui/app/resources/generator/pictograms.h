#pragma once
// Plain drawing on an RGBA pixel buffer for the build's picture generator: shapes are sampled four
// by four per pixel so that edges come out smooth, text uses a small built-in block font.

#include <cstdint>
#include <string>
#include <vector>

struct PdColour {
    std::uint8_t r, g, b, a;
};

class PdCanvas {
public:
    PdCanvas(int width, int height, PdColour fill);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    const std::vector<std::uint8_t>& Pixels() const { return m_pixels; }  // RGBA rows

    // Paints colour over every pixel in proportion to how much of it the shape covers.
    template <class Inside>
    void Fill(double left, double top, double right, double bottom, PdColour colour, Inside inside);

    void FillRect(double left, double top, double right, double bottom, PdColour colour);
    void FillRoundedRect(double left, double top, double right, double bottom, double radius, PdColour colour);
    // A frame of the given thickness inside the rectangle.
    void FrameRoundedRect(double left, double top, double right, double bottom, double radius, double thickness,
                          PdColour colour);
    void FillCircle(double cx, double cy, double radius, PdColour colour);
    void FillRing(double cx, double cy, double outer, double inner, PdColour colour);
    void Line(double x0, double y0, double x1, double y1, double thickness, PdColour colour);
    void FillPolygon(const std::vector<double>& xy, PdColour colour);

    // Upper-case letters, digits and a few signs; others are drawn as blanks.
    static int TextWidth(const std::string& text, int scale);
    static int TextHeight(int scale) { return 7 * scale; }
    void Text(int left, int top, const std::string& text, int scale, PdColour colour);

private:
    void Blend(int x, int y, PdColour colour, double coverage);

    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_pixels;
};

template <class Inside>
void PdCanvas::Fill(double left, double top, double right, double bottom, PdColour colour, Inside inside)
{
    constexpr int sc_samples = 4;
    const int x0 = left < 0 ? 0 : static_cast<int>(left);
    const int y0 = top < 0 ? 0 : static_cast<int>(top);
    const int x1 = right + 1 > m_width ? m_width : static_cast<int>(right) + 1;
    const int y1 = bottom + 1 > m_height ? m_height : static_cast<int>(bottom) + 1;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            int hits = 0;
            for (int sy = 0; sy < sc_samples; ++sy)
                for (int sx = 0; sx < sc_samples; ++sx)
                    hits += inside(x + (sx + 0.5) / sc_samples, y + (sy + 0.5) / sc_samples) ? 1 : 0;
            if (hits > 0)
                Blend(x, y, colour, hits / double(sc_samples * sc_samples));
        }
    }
}

// The drawings the pictures share, in the colours of the set.
namespace pd_pictures {

constexpr PdColour sc_clear{0, 0, 0, 0};
constexpr PdColour sc_white{255, 255, 255, 255};
constexpr PdColour sc_ink{60, 64, 72, 255};
constexpr PdColour sc_grey{150, 150, 150, 255};
constexpr PdColour sc_lightGrey{215, 215, 215, 255};
constexpr PdColour sc_shadow{0, 0, 0, 60};
constexpr PdColour sc_steel{95, 100, 110, 255};
constexpr PdColour sc_blue{40, 100, 200, 255};
constexpr PdColour sc_green{40, 160, 70, 255};
constexpr PdColour sc_red{200, 40, 40, 255};
constexpr PdColour sc_amber{240, 180, 20, 255};

// The colour moved `amount` (0 to 1) of the way to white.
PdColour Lighter(PdColour colour, double amount);
// The colour with its alpha scaled by `amount`.
PdColour Faded(PdColour colour, double amount);
// A blank sheet with a thin frame and a soft shadow.
void BlankSheet(PdCanvas& canvas, double left, double top, double right, double bottom,
                PdColour paper = sc_white);
// One printed page: a pale block with a heading bar and lines of text.
void PrintedPage(PdCanvas& canvas, double left, double top, double right, double bottom, PdColour accent);
// Lines of text and a heading bar inside the rectangle, nothing behind them.
void TextLines(PdCanvas& canvas, double left, double top, double right, double bottom, PdColour colour);
// A small landscape picture: a sun over two hills, clipped to the rectangle.
void Landscape(PdCanvas& canvas, double left, double top, double right, double bottom, PdColour accent);
// A filled arrow from (x0, y0) to its tip (x1, y1).
void Arrow(PdCanvas& canvas, double x0, double y0, double x1, double y1, double thickness, PdColour colour);
// Lines through the points, joined round.
void Polyline(PdCanvas& canvas, const std::vector<double>& xy, double thickness, PdColour colour);
// A dashed rectangle outline.
void DashedFrame(PdCanvas& canvas, double left, double top, double right, double bottom, double dash,
                 double thickness, PdColour colour);
// A tick, a cross and a plus filling the square of the given size around the centre.
void Tick(PdCanvas& canvas, double cx, double cy, double size, double thickness, PdColour colour);
void Cross(PdCanvas& canvas, double cx, double cy, double size, double thickness, PdColour colour);
void Plus(PdCanvas& canvas, double cx, double cy, double size, double thickness, PdColour colour);
// A question mark of the given height around the centre.
void QuestionMark(PdCanvas& canvas, double cx, double cy, double height, double thickness, PdColour colour);
// A key lying left to right: its bow at the left, its bit at the right.
void Key(PdCanvas& canvas, double left, double top, double right, double bottom, PdColour colour);
// A person's head and shoulders.
void Person(PdCanvas& canvas, double cx, double top, double height, PdColour colour);
// A printer seen from the front.
void Printer(PdCanvas& canvas, double left, double top, double right, double bottom, PdColour colour);
// A gear wheel.
void Gear(PdCanvas& canvas, double cx, double cy, double radius, PdColour colour, PdColour hole);

}  // namespace pd_pictures

// PNG bytes of the canvas, 8 bits per channel, with or without its alpha channel.
std::string PdEncodePng(const PdCanvas& canvas, bool withAlpha);
