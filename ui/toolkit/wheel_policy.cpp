#include "ui/toolkit/wheel_policy.h"

#include <gtk/gtk.h>
#include <wx/event.h>
#include <wx/window.h>

namespace {

// The wheel event GTK is delivering, handed to the widgets around the control's own, in their
// window's coordinates, so that they handle it as if the pointer were over them: a scrolled window
// scrolls by its own step, the handlers of the windows there see the wheel where it turned.
void PassWheelAround(wxWindow* control)
{
    GtkWidget* widget = static_cast<GtkWidget*>(control->GetHandle());
    GtkWidget* around = widget != nullptr ? gtk_widget_get_parent(widget) : nullptr;
    GdkWindow* target = around != nullptr ? gtk_widget_get_window(around) : nullptr;
    if (target == nullptr)
        return;
    GdkEvent* event = gtk_get_current_event();
    if (event == nullptr)
        return;
    if (event->type == GDK_SCROLL) {
        int originX = 0, originY = 0;
        gdk_window_get_origin(target, &originX, &originY);
        GdkEventScroll& scroll = event->scroll;
        if (scroll.window != nullptr)
            g_object_unref(scroll.window);
        scroll.window = GDK_WINDOW(g_object_ref(target));
        scroll.x = scroll.x_root - originX;
        scroll.y = scroll.y_root - originY;
        gtk_propagate_event(around, event);
    }
    gdk_event_free(event);
}

}  // namespace

bool TlHasFocusWithin(const wxWindow* window)
{
    if (window == nullptr)
        return false;
    const wxWindow* focus = wxWindow::FindFocus();
    return focus != nullptr && (focus == window || window->IsDescendant(const_cast<wxWindow*>(focus)));
}

void TlWheelChangesValueOnlyWithFocus(wxWindow* control, wxWindow* focusOwner)
{
    if (control == nullptr)
        return;
    // Bound dynamically, so it comes before the control's event table and the toolkit's own
    // handling; the owner outlives its parts.
    control->Bind(wxEVT_MOUSEWHEEL, [control, focusOwner](wxMouseEvent& event) {
        if (TlHasFocusWithin(focusOwner != nullptr ? focusOwner : control)) {
            event.Skip();
            return;
        }
        // Handled here: neither the control's handlers nor its toolkit part see the step.
        PassWheelAround(control);
    });
}
