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

// PNG bytes of the canvas, 8 bits per channel, with or without its alpha channel.
std::string PdEncodePng(const PdCanvas& canvas, bool withAlpha);
