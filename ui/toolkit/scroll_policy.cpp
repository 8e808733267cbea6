/*
 * Sets how GTK scrolled windows show their bars, and scrolls a focused control into view. The
 * scrolling hangs on the top-level window's set-focus signal: the handler finds the control around
 * the focused widget, measures it against the visible height and scrolls vertically by whole
 * units.
 */
#include "ui/toolkit/scroll_policy.h"

#include <gtk/gtk.h>
#include <wx/scrolwin.h>
#include <wx/window.h>

namespace {

// The window of the application nearest around the widget, up to the scrolled window's view.
wxWindow* WindowAround(GtkWidget* widget, GtkWidget* view)
{
    // Climbs from the focused widget because that may be an inner part, such as a choice's button,
    // that no wxWindow has as its handle.
    for (GtkWidget* w = widget; w != nullptr && w != view; w = gtk_widget_get_parent(w))
        if (wxWindow* window = TlFindWindowOfView(w))
            return window;
    return nullptr;
}

void OnFocusMoved(GtkWindow*, GtkWidget* focus, gpointer data)
{
    auto* view = static_cast<GtkWidget*>(data);
    if (focus == nullptr || !gtk_widget_is_ancestor(focus, view))
        return;
    wxWindow* scrolled = TlFindWindowOfView(view);
    auto* helper = dynamic_cast<wxScrollHelperBase*>(scrolled);
    wxWindow* control = WindowAround(focus, view);
    if (helper == nullptr || control == nullptr || scrolled->IsBeingDeleted() || control->IsBeingDeleted())
        return;
    int unitX = 0, unitY = 0;
    helper->GetScrollPixelsPerUnit(&unitX, &unitY);
    const int shown = scrolled->GetClientSize().GetHeight();
    // The unit is a divisor below, so a window that does not scroll vertically must leave here.
    if (unitY <= 0 || shown <= 0)
        return;
    // The row around the control where it fits, as wxWidgets shows a control it knows has the focus.
    wxWindow* target = control;
    if (wxWindow* row = control->GetParent(); row != nullptr && row != scrolled && row->GetSize().GetHeight() <= shown)
        target = row;
    int x = 0, y = 0;
    if (!gtk_widget_translate_coordinates(static_cast<GtkWidget*>(target->GetHandle()), view, 0, 0, &x, &y))
        return;
    const int height = target->GetSize().GetHeight();
    int move = 0;
    // Relative to the view, a negative y lies above the visible part. With 200 pixels shown, a 30
    // pixel target at y 190 gives a move of 20, and one at y -15 a move of -15. A target taller
    // than the view is aligned at its top.
    if (y < 0 || height > shown)
        move = y;
    else if (y + height > shown)
        move = y + height - shown;
    if (move == 0)
        return;
    // Whole units, far enough to show the target.
    const int units = move > 0 ? (move + unitY - 1) / unitY : -((-move + unitY - 1) / unitY);
    // The view start is counted in units too, and -1 leaves the horizontal place alone. With 16
    // pixel units a move of 20 becomes 2 units and one of -15 becomes -1.
    helper->Scroll(-1, helper->GetViewStart().y + units);
}

}  // namespace

bool TlHideScrollBarsKeepScrolling(TlNativeView view)
{
    if (view == nullptr || !GTK_IS_SCROLLED_WINDOW(view))
        return false;
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(view), GTK_POLICY_EXTERNAL, GTK_POLICY_EXTERNAL);
    return true;
}

bool TlShowScrollBarsBesideContent(TlNativeView view)
{
    if (view == nullptr || !GTK_IS_SCROLLED_WINDOW(view))
        return false;
    gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(view), FALSE);
    return true;
}

bool TlScrollFocusIntoView(wxWindow* scrolled)
{
    auto* helper = dynamic_cast<wxScrollHelperBase*>(scrolled);
    if (helper == nullptr || !scrolled->HasScrollbar(wxVERTICAL))
        return false;
    auto* view = static_cast<GtkWidget*>(scrolled->GetHandle());
    GtkWidget* top = view != nullptr ? gtk_widget_get_toplevel(view) : nullptr;
    // For a widget not yet placed in a window GTK returns the topmost ancestor, which need not be
    // a window.
    if (top == nullptr || !GTK_IS_WINDOW(top))
        return false;
    // Disconnected when the view goes.
    g_signal_connect_object(top, "set-focus", G_CALLBACK(OnFocusMoved), view, G_CONNECT_AFTER);
    return true;
}
