/*
 * Turns a rectangle of the X screen into a PNG file and gives back its path. A window's picture
 * first goes through the event loop until its layout and painting are done, while a bare rectangle
 * is read at once. Both end in one routine that cuts, reads and writes, and marks the test failed
 * without stopping it when a step gives nothing.
 */
#include "tests/support/gui/screenshot.h"

#include "tests/support/gui/gui_test_environment.h"

#include <errno.h>
#include <gtk/gtk.h>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/window.h>

#include <climits>
#include <filesystem>
#include <system_error>

#ifndef PD_SCREENSHOT_FOLDER
#define PD_SCREENSHOT_FOLDER "screenshots"
#endif

namespace {

// Lets the toolkit finish what is queued: sizes, moves and repaints (the test environment turns the
// theme's fades off, so nothing changes after the loop got idle), then paints what is still invalid.
bool SettleWindows(wxWindow* window)
{
    if (wxTheApp == nullptr)
        return true;  // no loop of ours: nothing of ours to wait for
    bool idle = RunUntilIdle(sc_stepIdleDeadline);
    if (window != nullptr) {
        window->Refresh();
        window->Update();
    }
    // The wait stands before the && so that it runs even when the first one timed out; the repaint
    // above may have queued new events.
    idle = RunUntilIdle(sc_stepIdleDeadline) && idle;
    return idle;
}

}  // namespace

std::string PdScreenshotFolder()
{
    return PD_SCREENSHOT_FOLDER;
}

std::string PdScreenshotPath(const std::string& name)
{
    // A folder in the name takes the program's prefix: "en_GB/main" from a program "p" gives
    // "p_en_GB/main.png" under the folder.
    return PdScreenshotFolder() + "/" + program_invocation_short_name + "_" + name + ".png";
}

namespace {

std::string SaveArea(wxRect area, const std::string& name)
{
    GdkWindow* screen = gdk_get_default_root_window();
    // At 1280 pixels of screen width, an area at x 1100 of width 300 keeps 180; one wholly outside
    // becomes empty and fails below.
    area.Intersect(wxRect(0, 0, gdk_window_get_width(screen), gdk_window_get_height(screen)));
    GdkPixbuf* picture = !area.IsEmpty()
                             ? gdk_pixbuf_get_from_window(screen, area.x, area.y, area.width, area.height)
                             : nullptr;
    if (picture == nullptr) {
        ADD_FAILURE() << "the screen does not give the picture of " << name;
        return std::string();
    }
    const std::string path = PdScreenshotPath(name);
    std::error_code error;
    // An error here is not reported by itself: the write below then fails and says so.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    GError* failure = nullptr;
    const bool written = gdk_pixbuf_save(picture, path.c_str(), "png", &failure, nullptr) != FALSE;
    g_object_unref(picture);
    if (!written) {
        ADD_FAILURE() << "cannot write " << path << ": " << (failure != nullptr ? failure->message : "");
        if (failure != nullptr)
            g_error_free(failure);
        return std::string();
    }
    return path;
}

}  // namespace

std::string PdSaveScreenshot(wxWindow* window, const std::string& name)
{
    if (window != nullptr && !window->IsShownOnScreen()) {
        ADD_FAILURE() << "no shown window for the screenshot " << name;
        return std::string();
    }
    if (!SettleWindows(window))
        ADD_FAILURE() << "the windows did not settle for the screenshot " << name;
    // Half of INT_MAX leaves room for the rectangle's edge sums; SaveArea cuts it to the real
    // screen.
    if (window == nullptr)
        return SaveArea(wxRect(0, 0, INT_MAX / 2, INT_MAX / 2), name);
    return SaveArea(wxRect(window->ClientToScreen(wxPoint(0, 0)), window->GetClientSize()), name);
}

std::string PdSaveScreenArea(int x, int y, int width, int height, const std::string& name)
{
    return SaveArea(wxRect(x, y, width, height), name);
}
