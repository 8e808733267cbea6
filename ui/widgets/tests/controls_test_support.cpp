/*
 * Reads a window's pixels back from the root window, so a capture holds what the screen shows at
 * that place, other windows lying over it included.
 */
#include "ui/widgets/tests/controls_test_support.h"

#include <gdk/gdk.h>

std::vector<wxColour> CaptureWindow(wxWindow* window)
{
    std::vector<wxColour> pixels;
    window->Refresh();
    window->Update();
    wxYield();
    const wxPoint origin = window->ClientToScreen(wxPoint(0, 0));
    const wxSize size = window->GetClientSize();
    GdkPixbuf* pixbuf = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), origin.x, origin.y,
                                                   size.GetWidth(), size.GetHeight());
    if (pixbuf == nullptr)
        return pixels;
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    const guchar* data = gdk_pixbuf_get_pixels(pixbuf);
    for (int y = 0; y < size.GetHeight(); ++y)
        for (int x = 0; x < size.GetWidth(); ++x) {
            // Rows are stride bytes apart, which can exceed width times channels; a fourth
            // channel, if there is one, is passed over.
            const guchar* p = data + y * stride + x * channels;
            pixels.emplace_back(p[0], p[1], p[2]);
        }
    g_object_unref(pixbuf);
    return pixels;
}
