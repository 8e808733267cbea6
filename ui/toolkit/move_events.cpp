/*
 * Watches a widget's size allocations and turns a changed position into a wxMoveEvent, handled by
 * the window at once. A mark on the widget keeps a second request from connecting another handler.
 */
#include "ui/toolkit/move_events.h"

#include <gtk/gtk.h>
#include <wx/event.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <memory>

namespace {

const char sc_watchedKey[] = "tl-move-events";

struct MoveWatch {
    // Weak, so it reads null if the window is gone while its widget still gets allocations.
    wxWeakRef<wxWindow> window;
    int x = 0;
    int y = 0;
};

void OnSizeAllocate(GtkWidget* /*widget*/, GdkRectangle* allocation, gpointer data)
{
    auto* watch = static_cast<MoveWatch*>(data);
    wxWindow* window = watch->window.get();
    if (window == nullptr || (allocation->x == watch->x && allocation->y == watch->y))
        return;
    // Stored before the event goes out, so that an allocation caused by a handler is compared with
    // the new place.
    watch->x = allocation->x;
    watch->y = allocation->y;
    wxMoveEvent event(window->GetPosition(), window->GetId());
    event.SetEventObject(window);
    window->HandleWindowEvent(event);
}

void FreeWatch(gpointer data, GClosure* /*closure*/)
{
    std::unique_ptr<MoveWatch>(static_cast<MoveWatch*>(data));
}

}  // namespace

void TlSendMoveEvents(wxWindow* window)
{
    GtkWidget* widget = window != nullptr ? window->GetHandle() : nullptr;
    if (widget == nullptr || g_object_get_data(G_OBJECT(widget), sc_watchedKey) != nullptr)
        return;
    g_object_set_data(G_OBJECT(widget), sc_watchedKey, GINT_TO_POINTER(1));
    auto watch = std::make_unique<MoveWatch>();
    watch->window = window;
    GtkAllocation allocation;
    // Starting from the present place keeps an allocation that changes nothing from counting as a
    // move.
    gtk_widget_get_allocation(widget, &allocation);
    watch->x = allocation.x;
    watch->y = allocation.y;
    // The widget owns the watch from here on and frees it when it goes.
    g_signal_connect_data(widget, "size-allocate", G_CALLBACK(OnSizeAllocate), watch.release(), FreeWatch,
                          static_cast<GConnectFlags>(0));
}
