/*
 * Feeds real pointer input to the windows under test and registers the embedded pictures. A
 * pointer step sends a simulated action, polls with YieldUntil until the toolkit reports the new
 * state, then runs the loop to idle, so that the next step starts with the effects handled. The
 * image helpers register from the initialiser of a local static, which the language runs once.
 */
#include "ui/widgets/tests/control_events.h"

#include "tests/support/gui/gui_test_environment.h"
#include "ui/app/embedded_resources.h"
#include "ui/widgets/bitmap_button.h"
#include "ui/widgets/xml_resources.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/xrc/xh_panel.h>
#include <wx/xrc/xmlres.h>

#include <memory>

bool YieldUntil(const std::function<bool()>& condition)
{
    // At most 200 rounds of 10 ms; the condition is asked before the first sleep, and once more at
    // the end because the last yield may have fulfilled it.
    for (int i = 0; i < 200; ++i) {
        if (condition())
            return true;
        wxMilliSleep(10);
        wxYield();
    }
    return condition();
}

void MovePointerTo(wxWindow* window)
{
    MovePointerTo(window, wxRect(window->GetClientSize()).GetPosition() + window->GetClientSize() / 2);
}

void MovePointerTo(wxWindow* window, const wxPoint& client)
{
    const wxPoint target = window->ClientToScreen(client);
    wxUIActionSimulator().MouseMove(target);
    YieldUntil([&] { return wxGetMousePosition() == target; });
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
}

void PressLeft()
{
    wxUIActionSimulator().MouseDown();
    YieldUntil([] { return wxGetMouseState().LeftIsDown(); });
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
}

void ReleaseLeft()
{
    wxUIActionSimulator().MouseUp();
    YieldUntil([] { return !wxGetMouseState().LeftIsDown(); });
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
}

void ClickLeft()
{
    PressLeft();
    ReleaseLeft();
}

wxBitmap SolidBitmap(int width, int height, const wxColour& colour)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
    return wxBitmap(image);
}

wxColour PixelAt(const std::vector<wxColour>& pixels, const wxWindow* window, int x, int y)
{
    // Rows follow each other: in a window 20 wide, (3, 2) is entry 2 * 20 + 3 = 43. The window
    // must still have the size it was captured with; an index past the end, as with an empty
    // capture, gives an invalid colour.
    const std::size_t at = static_cast<std::size_t>(y * window->GetClientSize().GetWidth() + x);
    return at < pixels.size() ? pixels[at] : wxColour();
}

void EnsurePreviewImages()
{
    // AddHandler takes ownership, hence the release; the lookup avoids adding a second PNG
    // handler.
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxImage::AddHandler(std::make_unique<wxPNGHandler>().release());
    static const bool s_registered = [] {
        wxXmlResource::Get()->AddHandler(std::make_unique<wxImageXmlHandler>().release());
        InitExtraResources();
        return true;
    }();
    (void)s_registered;
}

void EnsureDialogImages()
{
    EnsurePreviewImages();
    static const bool s_registered = [] {
        wxXmlResource::Get()->AddHandler(std::make_unique<TlCcBitmapButtonXmlHandler>().release());
        wxXmlResource::Get()->AddHandler(std::make_unique<wxPanelXmlHandler>().release());
        InitDialogResources();
        return true;
    }();
    (void)s_registered;
}
