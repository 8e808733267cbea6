/*
 * Draws the arrows into an off-screen white bitmap and counts the pixels that changed, so the test
 * needs no reference image.
 */
#include "ui/toolkit/pop_up_arrows.h"

#include "tests/support/gui/gui_test_environment.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

namespace {
int DrawnPixels(const wxRect& rect)
{
    wxBitmap bitmap(48, 24, 24);
    {
        // The inner scope ends the device context, which releases the bitmap before its pixels are
        // read.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        DrawPopUpArrows(dc, rect);
    }
    const wxImage image = bitmap.ConvertToImage();
    int drawn = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetRed(x, y) != 255 || image.GetGreen(x, y) != 255 || image.GetBlue(x, y) != 255)
                ++drawn;
    return drawn;
}
}  // namespace

TEST(PopUpArrows, ArrowsAreDrawnIntoTheRectangle)
{
    ASSERT_TRUE(StartGui());
    EXPECT_GT(DrawnPixels(wxRect(0, 0, 48, 24)), 0);
    // A rectangle without width must leave the bitmap untouched.
    EXPECT_EQ(DrawnPixels(wxRect(0, 0, 0, 24)), 0);
}
