/*
 * Checks hex colour parsing, bicubic resampling, alpha creation, the clipboard copy and centred
 * preview painting. The plain tests build small images and compare bytes; for the resampler,
 * BlendedByHand works out each expected byte a second way. The GUI tests share a fixture that
 * makes a frame. There PreviewPanel routes paint events into TlDrawCentered and keeps the returned
 * size, while Capture hands back the pixels row by row for Drawn to reduce to a bounding box. A
 * drawing test sets its paint function first, then captures, then reads the result.
 */
#include "ui/widgets/image_helpers.h"

#include "ui/widgets/tests/controls_test_support.h"

#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Digits are read in pairs, and a character that is no hex digit counts 0 without spoiling its
// pair: "#ff800" has six characters and splits into "#f" = 15, "f8" = 248 and "00" = 0.
TEST(ColorFromHexStringTest, ReadsSixDigitsAndGivesBlackForAnythingElse)
{
    struct Case {
        const char* text;
        wxColour expected;
    };
    const Case cases[] = {
        {"ff8000", wxColour(255, 128, 0)},
        {"FF8000", wxColour(255, 128, 0)},
        {"#ff800", wxColour(15, 248, 0)},  // "#" is no digit and counts 0
        {"0a0B0c", wxColour(10, 11, 12)},
        {"zz10gg", wxColour(0, 16, 0)},
        {"fff", *wxBLACK},
        {"ff80001", *wxBLACK},
        {"", *wxBLACK},
        {nullptr, *wxBLACK},
    };
    for (const Case& c : cases) {
        const wxColour colour = TlGetColorFromHexString(c.text);
        EXPECT_EQ(colour, c.expected) << (c.text != nullptr ? c.text : "null");
        EXPECT_EQ(colour.Alpha(), wxALPHA_OPAQUE);
    }
}

wxImage Filled(int width, int height, unsigned char r, unsigned char g, unsigned char b)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), r, g, b);
    return image;
}

TEST(ResampleBicubicTest, AOnePixelImageRepeatsItsColour)
{
    const wxImage result = TlResampleBicubic(Filled(1, 1, 200, 10, 30), 3, 3);
    ASSERT_TRUE(result.IsOk());
    ASSERT_EQ(result.GetSize(), wxSize(3, 3));
    EXPECT_FALSE(result.HasAlpha());
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(result.GetRed(x, y), 200);
            EXPECT_EQ(result.GetGreen(x, y), 10);
            EXPECT_EQ(result.GetBlue(x, y), 30);
        }
}

// The cubic B-spline blurs even at the same size: a single white column between black ones spreads
// 1/6, 4/6, 1/6 over its neighbours.
TEST(ResampleBicubicTest, WeighsNeighboursWithTheCubicBSpline)
{
    // With one row, the vertical neighbours all clamp to it and only the horizontal weights show.
    // The value 240 divides by 6 without a remainder: 240 / 6 = 40 beside the column and 240 * 4 /
    // 6 = 160 on it.
    wxImage source = Filled(5, 1, 0, 0, 0);
    source.SetRGB(2, 0, 240, 240, 240);
    const wxImage result = TlResampleBicubic(source, 5, 1);
    ASSERT_TRUE(result.IsOk());
    const int expected[] = {0, 40, 160, 40, 0};
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(result.GetRed(x, 0), expected[x]) << x;
}

TEST(ResampleBicubicTest, AMaskedImageComesBackWithAlphaAndNoMask)
{
    // Left half masked (magenta), right half red.
    wxImage source = Filled(4, 4, 255, 0, 0);
    source.SetRGB(wxRect(0, 0, 2, 4), 255, 0, 255);
    source.SetMaskColour(255, 0, 255);
    const wxImage result = TlResampleBicubic(source, 4, 4);
    ASSERT_TRUE(result.IsOk());
    EXPECT_TRUE(result.HasAlpha());
    EXPECT_FALSE(result.HasMask());
    // Columns 0 and 3 are read because their neighbours all lie in one half: column 0 blends
    // columns 0, 0 and 1, all masked, and column 3 blends 2, 3 and 3, all red. Columns 1 and 2 mix
    // both halves.
    EXPECT_EQ(result.GetAlpha(0, 1), 0);
    EXPECT_EQ(result.GetAlpha(3, 1), 255);
    EXPECT_EQ(result.GetRed(3, 1), 255);
    EXPECT_EQ(result.GetGreen(3, 1), 0);
}

TEST(ResampleBicubicTest, ScalesByATruncatedFactorAndRefusesEmptySizes)
{
    // The sides are cut, not rounded: 7 * 0.5 = 3.5 gives 3 and 10 * 1.99 = 19.9 gives 19. At 0.05
    // both sides fall to 0 (from 0.5 and 0.35), which yields an invalid image rather than a
    // one-pixel one.
    const wxImage source = Filled(10, 7, 1, 2, 3);
    EXPECT_EQ(TlScale(source, 0.5).GetSize(), wxSize(5, 3));
    EXPECT_EQ(TlScale(source, 1.99).GetSize(), wxSize(19, 13));
    EXPECT_FALSE(TlScale(source, 0.05).IsOk());
    EXPECT_FALSE(TlResampleBicubic(wxImage(), 3, 3).IsOk());
    EXPECT_FALSE(TlResampleBicubic(source, 0, 3).IsOk());
}

// The cubic B-spline blend of one target pixel's channel worked out on its own, straight from the
// source positions: the resampler shares the weights between pixels and must give the same bytes.
unsigned char BlendedByHand(const wxImage& source, int width, int height, int x, int y, int channel)
{
    // Cubes cut off at zero build the spline, whose weight is then 0 outside -2..2. At 0 it is (8
    // - 4) / 6 = 4/6, at 1 it is (27 - 32 + 6) / 6 = 1/6, and at 2 it is (64 - 108 + 48 - 4) / 6 =
    // 0.
    const auto cube = [](double v) { return v > 0 ? v * v * v : 0.0; };
    const auto weightOf = [&](double v) {
        return (cube(v + 2) - 4 * cube(v + 1) + 6 * cube(v) - 4 * cube(v - 1)) / 6;
    };
    // The position is clamped before the cast, so it is never negative there and truncation equals
    // rounding down. At the borders the edge pixel repeats: position -1 reads pixel 0.
    const auto clamped = [](double position, int size) {
        return static_cast<int>(std::clamp(position, 0.0, static_cast<double>(size - 1)));
    };
    const double sy = static_cast<double>(source.GetHeight()) * y / height;
    const double sx = static_cast<double>(source.GetWidth()) * x / width;
    double sum = 0;
    for (int m = -1; m <= 2; ++m) {
        const int row = clamped(sy + m, source.GetHeight());
        // The distance is taken from the unclamped position, so a neighbour beyond the edge keeps
        // its own weight although it reads the edge pixel. The four row weights thus still add up
        // to 1.
        const double rowWeight = weightOf(m - (sy - std::floor(sy)));
        for (int n = -1; n <= 2; ++n) {
            const int column = clamped(sx + n, source.GetWidth());
            const double weight = rowWeight * weightOf(n - (sx - std::floor(sx)));
            const unsigned char value = channel == 3   ? source.GetAlpha(column, row)
                                        : channel == 0 ? source.GetRed(column, row)
                                        : channel == 1 ? source.GetGreen(column, row)
                                                       : source.GetBlue(column, row);
            sum += weight * value;
        }
    }
    // Half is added so that the cast rounds to nearest. The clamp comes first because converting a
    // double whose whole part does not fit an unsigned char is undefined.
    return static_cast<unsigned char>(std::clamp(sum + 0.5, 0.0, 255.0));
}

TEST(ResampleBicubicTest, EveryPixelIsTheBlendOfItsOwnNeighbours)
{
    // A picture without any symmetry, with alpha, resampled down, up and to odd ratios (the edges
    // clamp differently at each).
    wxImage source(13, 9);
    source.InitAlpha();
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 13; ++x) {
            source.SetRGB(x, y, static_cast<unsigned char>((x * 37 + y * 11) % 256),
                          static_cast<unsigned char>((x * x * 7 + y * 53) % 256),
                          static_cast<unsigned char>((x * y * 29 + 5) % 256));
            source.SetAlpha(x, y, static_cast<unsigned char>((x * 19 + y * y * 3) % 256));
        }
    const wxSize sizes[] = {{5, 4}, {13, 9}, {31, 7}, {1, 17}, {26, 18}};
    for (const wxSize& size : sizes) {
        const wxImage result = TlResampleBicubic(source, size.x, size.y);
        ASSERT_TRUE(result.IsOk());
        ASSERT_TRUE(result.HasAlpha());
        ASSERT_EQ(result.GetSize(), size);
        int differing = 0;
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x) {
                const unsigned char got[4] = {result.GetRed(x, y), result.GetGreen(x, y), result.GetBlue(x, y),
                                              result.GetAlpha(x, y)};
                // The index c is both the place in got and BlendedByHand's channel number, so the
                // two orders must match. Only the first three mismatches per size are printed, but
                // all are counted.
                for (int c = 0; c < 4; ++c)
                    if (got[c] != BlendedByHand(source, size.x, size.y, x, y, c) && ++differing <= 3)
                        ADD_FAILURE() << size.x << "x" << size.y << " pixel " << x << "," << y << " channel " << c
                                      << ": " << int(got[c]) << " against "
                                      << int(BlendedByHand(source, size.x, size.y, x, y, c));
            }
        EXPECT_EQ(differing, 0) << size.x << "x" << size.y;
    }
}

TEST(MakeAlphaTest, GivesTransparentWhiteOnlyToAnImageWithoutAlpha)
{
    wxImage plain = Filled(2, 2, 1, 2, 3);
    TlMakeAlpha(plain);
    ASSERT_TRUE(plain.HasAlpha());
    EXPECT_EQ(plain.GetAlpha(1, 1), 0);
    EXPECT_EQ(plain.GetRed(1, 1), 255);
    EXPECT_EQ(plain.GetBlue(0, 0), 255);

    wxImage withAlpha = Filled(2, 2, 1, 2, 3);
    withAlpha.InitAlpha();
    withAlpha.SetAlpha(0, 0, 77);
    TlMakeAlpha(withAlpha);
    EXPECT_EQ(withAlpha.GetAlpha(0, 0), 77);
    EXPECT_EQ(withAlpha.GetRed(0, 0), 1);
}

class GuiImageTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests may use m_frame
    // unchecked.
    void SetUp() override
    {
        ASSERT_TRUE(StartGui());
        wxInitAllImageHandlers();
        m_frame = MakeTestFrame();
        ASSERT_NE(m_frame, nullptr);
    }

    std::unique_ptr<wxFrame> m_frame;
};

TEST_F(GuiImageTest, CopyToClipboardPutsABitmapThereAndRefusesANullImage)
{
    EXPECT_FALSE(TlCopyToClipboard(wxImage()));
    ASSERT_TRUE(TlCopyToClipboard(Filled(6, 4, 0, 0, 255)));
    ASSERT_TRUE(wxTheClipboard->Open());
    wxBitmapDataObject data;
    // The result is kept and asserted only after Close(), since a failing ASSERT returns at once
    // and would leave the clipboard open.
    const bool got = wxTheClipboard->GetData(data);
    wxTheClipboard->Close();
    ASSERT_TRUE(got);
    EXPECT_EQ(data.GetBitmap().GetSize(), wxSize(6, 4));
}

// A preview panel of a fixed size whose paint handler draws through TlDrawCentered.
class PreviewPanel {
public:
    explicit PreviewPanel(wxWindow* parent, const wxSize& size)
    {
        m_panel = new wxPanel(parent, wxID_ANY, wxPoint(0, 0), size);
        m_panel->SetBackgroundStyle(wxBG_STYLE_PAINT);
        // The paint function is looked up at each paint, so a test can replace it between
        // captures. It must be set before the first paint, as calling an empty std::function
        // throws.
        m_panel->Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
            ++m_paints;
            m_result = m_paint(event);
        });
    }
    void OnPaint(std::function<wxSize(wxPaintEvent&)> paint) { m_paint = std::move(paint); }
    std::vector<wxColour> Capture() { return CaptureWindow(m_panel); }

    wxPanel* m_panel = nullptr;
    wxSize m_result{-1, -1};
    int m_paints = 0;

private:
    std::function<wxSize(wxPaintEvent&)> m_paint;
};

// Bounding box of the pixels that are not white.
wxRect Drawn(const std::vector<wxColour>& pixels, int width)
{
    // Pixels come row by row, so the first one found fixes the top and the last one the bottom,
    // while left and right need a minimum and a maximum. The corners are inclusive: (40, 25) and
    // (59, 34) make a 20 x 10 box.
    int left = width, top = -1, right = -1, bottom = -1;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (pixels[i] == *wxWHITE)
            continue;
        const int x = static_cast<int>(i) % width;
        const int y = static_cast<int>(i) / width;
        left = std::min(left, x);
        right = std::max(right, x);
        top = top < 0 ? y : top;
        bottom = y;
    }
    return top < 0 ? wxRect() : wxRect(wxPoint(left, top), wxPoint(right, bottom));
}

TEST_F(GuiImageTest, DrawCenteredWithAReservedStripAndNoCaptionDrawsOnlyTheCentredImage)
{
    PreviewPanel preview(m_frame.get(), wxSize(100, 60));
    wxSize askedFor;
    preview.OnPaint([&](wxPaintEvent& event) {
        return TlDrawCentered(
            event,
            [&](const wxSize& size) {
                askedFor = size;
                return Filled(20, 10, 255, 0, 0);
            },
            0x600, wxString(), wxPoint(0, 0), Filled(8, 8, 0, 0, 255), wxPoint(0, 0), nullptr);
    });
    const std::vector<wxColour> pixels = preview.Capture();
    ASSERT_EQ(pixels.size(), 100u * 60u);
    EXPECT_EQ(askedFor, wxSize(100, 60)) << "no strip is reserved without a caption";
    EXPECT_EQ(preview.m_result, wxSize(100, 60));
    // (100 - 20) / 2 = 40 and (60 - 10) / 2 = 25. Blue pixels outside the red image would widen
    // this box.
    EXPECT_EQ(Drawn(pixels, 100), wxRect(40, 25, 20, 10));
    EXPECT_EQ(pixels[30 * 100 + 50], wxColour(255, 0, 0));
}

TEST_F(GuiImageTest, DrawCenteredReservesTheCaptionStripAndDrawsTheCaptionBottomRight)
{
    PreviewPanel preview(m_frame.get(), wxSize(200, 100));
    wxSize askedFor;
    preview.OnPaint([&](wxPaintEvent& event) {
        return TlDrawCentered(
            event,
            [&](const wxSize& size) {
                askedFor = size;
                return Filled(20, 10, 255, 0, 0);
            },
            0x600, "Caption", wxPoint(0, 0), wxImage(), wxPoint(0, 0), nullptr);
    });
    const std::vector<wxColour> pixels = preview.Capture();
    ASSERT_EQ(pixels.size(), 200u * 100u);
    ASSERT_GT(askedFor.GetHeight(), 80);
    ASSERT_LT(askedFor.GetHeight(), 100);
    EXPECT_EQ(askedFor.GetWidth(), 200);
    EXPECT_EQ(preview.m_result, askedFor);
    // The image is centred in what the strip leaves, not in the whole panel: with a strip of 16
    // the area is 84 high and the image starts at 37.
    const int top = (askedFor.GetHeight() - 10) / 2;
    EXPECT_EQ(pixels[(top + 5) * 200 + 100], wxColour(255, 0, 0));
    // The caption's ink lies in the strip, at the right.
    const std::vector<wxColour> strip(pixels.begin() + askedFor.GetHeight() * 200, pixels.end());
    const wxRect ink = Drawn(strip, 200);
    ASSERT_FALSE(ink.IsEmpty());
    EXPECT_GT(ink.GetLeft(), 100);
    EXPECT_GE(ink.GetRight(), 190);
}

TEST_F(GuiImageTest, DrawCenteredDrawsNothingWithoutABuilderOrForAnInvalidImage)
{
    PreviewPanel preview(m_frame.get(), wxSize(50, 40));
    preview.OnPaint([&](wxPaintEvent& event) {
        return TlDrawCentered(event, TlPreview_t(), 0, nullptr);
    });
    preview.Capture();
    EXPECT_EQ(preview.m_result, wxSize(0, 0));

    preview.OnPaint([&](wxPaintEvent& event) {
        return TlDrawCentered(
            event, [] { return wxImage(); }, 0, nullptr);
    });
    const std::vector<wxColour> pixels = preview.Capture();
    EXPECT_EQ(preview.m_result, wxSize(0, 0));
    EXPECT_TRUE(Drawn(pixels, 50).IsEmpty());
}

TEST_F(GuiImageTest, DrawCenteredExportsOnceAndDrawsNothingOverAnExistingFile)
{
    const wxString path = wxFileName::CreateTempFileName("pd_preview");
    // CreateTempFileName creates the file it names, and an existing file stops the export, so it
    // must go first.
    ASSERT_TRUE(wxRemoveFile(path));
    PreviewPanel preview(m_frame.get(), wxSize(50, 40));
    preview.OnPaint([&](wxPaintEvent& event) {
        return TlDrawCentered(
            event, [] { return Filled(10, 10, 0, 128, 0); }, -1, [&] { return path; });
    });
    // This capture must paint exactly once: a second paint would find the file just written and
    // set the result to 0, 0.
    std::vector<wxColour> pixels = preview.Capture();
    EXPECT_EQ(preview.m_result, wxSize(50, 40));
    EXPECT_EQ(Drawn(pixels, 50), wxRect(20, 15, 10, 10));
    wxImage saved;
    ASSERT_TRUE(saved.LoadFile(path, wxBITMAP_TYPE_PNG));
    EXPECT_EQ(saved.GetSize(), wxSize(10, 10));

    pixels = preview.Capture();
    EXPECT_EQ(preview.m_result, wxSize(0, 0));
    EXPECT_TRUE(Drawn(pixels, 50).IsEmpty());
    wxRemoveFile(path);
}

}  // namespace
