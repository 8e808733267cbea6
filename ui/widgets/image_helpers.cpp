/*
 * Resamples and recolours images, copies them to the clipboard and paints preview images into a
 * window. The resampler works out row and column weights once through TapsAlong, then blends
 * sixteen source pixels into each target pixel. Both painting functions run inside a paint
 * handler: they clear a buffered dc, settle the export path, ask the builder for its image and
 * pass it to DrawAndExport, which saves it before drawing it centred. No state is kept between
 * calls, so each paint asks the builder again.
 */
#include "ui/widgets/image_helpers.h"

#include "util/base/value_helpers.h"

#include <wx/bitmap.h>
#include <wx/clipbrd.h>
#include <wx/dcbuffer.h>
#include <wx/filename.h>
#include <wx/window.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// The cube cut off at zero: each term of spline_weight joins in only once its argument is
// positive, which makes one formula cover every piece of the curve.
double spline_cube(double value)
{
    return value > 0 ? value * value * value : 0.0;
}

// The cubic B-spline: its weights are non-negative and sum to 1 over the four neighbours.
double spline_weight(double value)
{
    // At distance 0 this gives (8 - 4) / 6 = 4/6, at distance 1 in either direction 1/6, and from
    // distance 2 on 0. A target pixel that falls exactly on a source pixel is therefore still
    // mixed with its neighbours, so resampling to the same size softens the picture.
    return (spline_cube(value + 2) - 4 * spline_cube(value + 1) + 6 * spline_cube(value) -
            4 * spline_cube(value - 1)) /
           6;
}

int ClampedIndex(double position, int size)
{
    // The size must be at least 1, or the upper bound would fall below the lower one. Clamping
    // comes before the cast, so the truncation acts as a floor: -0.5 gives 0.
    return static_cast<int>(std::clamp(position, 0.0, static_cast<double>(size - 1)));
}

// The four source positions (clamped to the picture) that one target position blends, and their
// weights.
struct Taps {
    int index[4];
    double weight[4];
};

std::vector<Taps> TapsAlong(int sourceSize, int targetSize)
{
    std::vector<Taps> taps(static_cast<std::size_t>(targetSize));
    for (int t = 0; t < targetSize; ++t) {
        // The product is formed in double, so large sizes cannot overflow an int. From 4 to 8
        // pixels, t = 3 lands on 1.5: fraction 0.5, indices 0 to 3, weights of about 0.02, 0.48,
        // 0.48 and 0.02.
        const double position = static_cast<double>(sourceSize) * t / targetSize;
        const double fraction = position - std::floor(position);
        Taps& at = taps[static_cast<std::size_t>(t)];
        for (int k = -1; k <= 2; ++k) {
            at.index[k + 1] = ClampedIndex(position + k, sourceSize);
            // The weight comes from the unclamped distance. At a border the edge pixel is simply
            // repeated under several weights, and their sum stays 1.
            at.weight[k + 1] = spline_weight(k - fraction);
        }
    }
    return taps;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return 0;
}

struct ExportTarget {
    bool exporting = false;
    wxString path;
};

ExportTarget ExportTargetOf(int mode, const TlPreviewPath_t& path)
{
    ExportTarget target;
    // The path builder is called in export mode only. With an empty path the target still counts
    // as exporting, but the image is just drawn.
    if (mode == TlDrawCentered_Export && path) {
        target.exporting = true;
        target.path = path();
    }
    return target;
}

void DrawAndExport(wxDC& dc, const wxImage& image, const ExportTarget& target, int areaWidth, int areaHeight)
{
    if (target.exporting && !target.path.empty())
        image.SaveFile(target.path, wxBITMAP_TYPE_PNG);
    // An image larger than the area gets a negative offset and is cropped on both sides: 140
    // pixels in an area of 100 start at -20.
    dc.DrawBitmap(wxBitmap(image), (areaWidth - image.GetWidth()) / 2, (areaHeight - image.GetHeight()) / 2, true);
}

}  // namespace

wxImage TlResampleBicubic(const wxImage& image, int width, int height)
{
    if (!image.IsOk() || width < 1 || height < 1)
        return wxImage();
    // InitAlpha below changes the image, so it works on a copy with pixels of its own and the
    // caller's image keeps its mask.
    wxImage source = image.Copy();
    if (source.HasMask() && !source.HasAlpha())
        source.InitAlpha();
    wxImage target(width, height, true);
    const bool alpha = source.HasAlpha();
    // The alpha channel has to exist before the target's pointers are taken below. The values
    // filled in here are all overwritten by the loop.
    if (alpha)
        TlMakeAlpha(target);

    const int sourceWidth = source.GetWidth();
    const int sourceHeight = source.GetHeight();
    const unsigned char* sourceRgb = source.GetData();
    const unsigned char* sourceAlpha = alpha ? source.GetAlpha() : nullptr;
    unsigned char* targetRgb = target.GetData();
    unsigned char* targetAlpha = alpha ? target.GetAlpha() : nullptr;
    // Every target column (and row) meets the same four source columns with the same weights in
    // every row: worked out once per column, not once per pixel (the previews are resampled while
    // the dialog opens). The sums run in the same order, so the pixels are the same.
    const std::vector<Taps> columns = TapsAlong(sourceWidth, width);
    const std::vector<Taps> rows = TapsAlong(sourceHeight, height);
    for (int y = 0; y < height; ++y) {
        const Taps& rowTaps = rows[static_cast<std::size_t>(y)];
        for (int x = 0; x < width; ++x) {
            const Taps& columnTaps = columns[static_cast<std::size_t>(x)];
            double sum[4] = {0, 0, 0, 0};
            for (int m = 0; m < 4; ++m) {
                // Offsets count pixels, so the same one serves the alpha plane directly and the
                // RGB data after multiplying by 3.
                const long rowStart = static_cast<long>(rowTaps.index[m]) * sourceWidth;
                const double rowWeight = rowTaps.weight[m];
                for (int n = 0; n < 4; ++n) {
                    const double weight = rowWeight * columnTaps.weight[n];
                    const long at = rowStart + columnTaps.index[n];
                    for (int c = 0; c < 3; ++c)
                        sum[c] += weight * sourceRgb[at * 3 + c];
                    if (sourceAlpha != nullptr)
                        sum[3] += weight * sourceAlpha[at];
                }
            }
            const long to = static_cast<long>(y) * width + x;
            // Non-negative weights with a sum of 1 keep each result within 0 to 255, apart from
            // floating-point rounding.
            for (int c = 0; c < 3; ++c)
                targetRgb[to * 3 + c] = TlRound<unsigned char>(sum[c]);
            if (targetAlpha != nullptr)
                targetAlpha[to] = TlRound<unsigned char>(sum[3]);
        }
    }
    return target;
}

wxImage TlScale(const wxImage& image, double factor)
{
    // A side that truncates to 0 yields the null image: 3 pixels at a factor of 0.25 give 0.
    return TlResampleBicubic(image, static_cast<int>(image.GetWidth() * factor),
                             static_cast<int>(image.GetHeight() * factor));
}

void TlMakeAlpha(wxImage& image)
{
    if (!image.IsOk() || image.HasAlpha())
        return;
    // SetAlpha without data only allocates the channel, so its contents must be written before
    // anyone reads them.
    image.SetAlpha();
    const std::size_t pixels = static_cast<std::size_t>(image.GetWidth()) * static_cast<std::size_t>(image.GetHeight());
    std::memset(image.GetAlpha(), 0, pixels);
    std::memset(image.GetData(), 255, pixels * 3);
}

wxColour TlGetColorFromHexString(const char* text)
{
    // The length check is what keeps text[i + 1] inside the string for the offsets 0, 2 and 4.
    if (text == nullptr || std::strlen(text) != 6)
        return *wxBLACK;
    const auto byteAt = [text](int i) {
        // "FF8000" gives 16 * 15 + 15 = 255, then 128 and 0.
        return static_cast<unsigned char>(16 * HexDigit(text[i]) + HexDigit(text[i + 1]));
    };
    return wxColour(byteAt(0), byteAt(2), byteAt(4), wxALPHA_OPAQUE);
}

bool TlCopyToClipboard(const wxImage& image)
{
    if (!image.IsOk())
        return false;
    // Returning here leaves nothing to close; past this point the clipboard is open and must reach
    // Close.
    if (!wxTheClipboard->Open())
        return false;
    wxTheClipboard->SetData(new wxBitmapDataObject(wxBitmap(image)));  // the clipboard owns the data
    wxTheClipboard->Flush();
    wxTheClipboard->Close();
    return true;
}

wxSize TlDrawCentered(wxPaintEvent& event, const TlPreviewAtSize_t& preview, int captionMode, const wxString& caption, const wxPoint& captionOffset,
                      const wxImage& captionIcon, const wxPoint& iconOffset, const TlPreviewPath_t& path)
{
    auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (!preview || window == nullptr)
        return wxSize(0, 0);
    // The buffer is copied to the window when the dc is destroyed, so the early returns below
    // leave a white window.
    wxBufferedPaintDC dc(window);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    const ExportTarget target = ExportTargetOf(captionMode, path);
    // The first export creates the file; later paints stop here without calling the builder or
    // overwriting it.
    if (target.exporting && !target.path.empty() && wxFileName::FileExists(target.path))
        return wxSize(0, 0);

    const wxSize client = window->GetClientSize();
    const int cw = client.GetWidth();
    const int ch = client.GetHeight();
    int areaHeight = ch;
    wxCoord tw = 0;
    wxCoord th = 0;
    // Measured before the smaller font is set, so tw and th belong to the dc's initial font.
    dc.GetMultiLineTextExtent(caption, &tw, &th);
    const bool iconOk = captionIcon.IsOk();
    const int iw = iconOk ? captionIcon.GetWidth() : 0;
    const int ih = iconOk ? captionIcon.GetHeight() : 0;

    const wxFont windowFont = window->GetFont();
    // Export is -1, with all bits set, so it is compared whole and not through the masks. Bottom
    // left alone equals NoCaption; a caption there needs another bit, such as ReserveStrip.
    const bool withCaption = captionMode != TlDrawCentered_NoCaption && captionMode != TlDrawCentered_Export &&
                             !caption.empty() && windowFont.IsOk();
    if (withCaption) {
        wxFont smaller = windowFont;
        smaller.SetPointSize(windowFont.GetPointSize() - 1);
        dc.SetFont(smaller);
        // Mode 0x600 reserves a strip: a height of 200 with a 16 pixel icon and 20 pixel text
        // leaves 180 for the image. Without the strip bits the caption is drawn over the
        // full-height area.
        if ((captionMode & TlDrawCentered_StripMask) == TlDrawCentered_ReserveStrip)
            areaHeight -= std::max(ih, static_cast<int>(th));
    }

    const wxImage image = preview(wxSize(cw, areaHeight));
    if (!image.IsOk())
        return wxSize(0, 0);
    DrawAndExport(dc, image, target, cw, areaHeight);

    if (withCaption) {
        const int gap = iconOk ? dc.GetTextExtent("W").GetWidth() : 0;
        const int strip = std::max(ih, static_cast<int>(th));
        const int place = captionMode & TlDrawCentered_PlaceMask;
        const int alignment = wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL;
        // The place values 0x100 and 0x300 match neither branch and draw no caption, though a
        // strip may have been reserved.
        if (place == TlDrawCentered_BottomRight) {
            // The icon goes left of the right-aligned text, so it needs the width in the smaller
            // font. With cw 300, gap 10, text 80 and icon 16 it starts at 194 and ends one gap
            // before the text.
            const int twSmaller = dc.GetMultiLineTextExtent(caption).GetWidth();
            if (iconOk)
                dc.DrawBitmap(wxBitmap(captionIcon), cw - gap - twSmaller - iw + iconOffset.x, ch - ih + iconOffset.y,
                              true);
            const wxRect rect(wxPoint(cw - tw - gap - iw, ch - strip) + captionOffset, wxPoint(cw, ch) + captionOffset);
            dc.DrawLabel(caption, wxNullBitmap, rect, alignment);
        } else if (place == TlDrawCentered_BottomLeft) {
            if (iconOk)
                dc.DrawBitmap(wxBitmap(captionIcon), iconOffset.x, ch - ih + iconOffset.y, true);
            // Right alignment in a rectangle of icon, gap and text width pushes the text past the
            // icon at the left edge.
            const wxRect rect(wxPoint(0, ch - strip) + captionOffset, wxPoint(gap + tw + iw, ch) + captionOffset);
            dc.DrawLabel(caption, wxNullBitmap, rect, alignment);
        }
    }
    return wxSize(cw, areaHeight);
}

wxSize TlDrawCentered(wxPaintEvent& event, const TlPreview_t& preview, int mode, const TlPreviewPath_t& path)
{
    auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (!preview || window == nullptr)
        return wxSize(0, 0);
    wxBufferedPaintDC dc(window);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    const ExportTarget target = ExportTargetOf(mode, path);
    if (target.exporting && !target.path.empty() && wxFileName::FileExists(target.path))
        return wxSize(0, 0);
    const wxSize client = window->GetClientSize();
    // This builder is given no size, so the image is neither scaled nor fitted to the window.
    const wxImage image = preview();
    if (!image.IsOk())
        return wxSize(0, 0);
    DrawAndExport(dc, image, target, client.GetWidth(), client.GetHeight());
    return client;
}
