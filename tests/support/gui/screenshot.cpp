#include "tests/support/gui/screenshot.h"

#include <gdk/gdk.h>
#include <wx/app.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

std::filesystem::path ArtifactFolder()
{
    const char* chosen = std::getenv("PD_TEST_ARTIFACTS");
    return chosen != nullptr && *chosen != '\0' ? std::filesystem::path(chosen) : std::filesystem::path(PD_TEST_ARTIFACT_DIR);
}

}  // namespace

std::string PdSaveScreenshot(wxWindow* window, const std::string& name)
{
    if (window == nullptr || name.empty() || name.find('/') != std::string::npos)
        return std::string();
    window->Refresh();
    window->Update();
    // The theme fades colour changes in.
    for (int waited = 0; waited < 400; waited += 10) {
        wxYield();
        wxMilliSleep(10);
    }
    const wxPoint origin = window->ClientToScreen(wxPoint(0, 0));
    const wxSize size = window->GetClientSize();
    if (size.GetWidth() <= 0 || size.GetHeight() <= 0)
        return std::string();
    GdkPixbuf* picture = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), origin.x, origin.y,
                                                    size.GetWidth(), size.GetHeight());
    if (picture == nullptr)
        return std::string();
    std::error_code error;
    const std::filesystem::path folder = ArtifactFolder();
    std::filesystem::create_directories(folder, error);
    const std::string path = (folder / (name + ".png")).string();
    const bool saved = !error && gdk_pixbuf_save(picture, path.c_str(), "png", nullptr, nullptr);
    g_object_unref(picture);
    return saved ? path : std::string();
}
