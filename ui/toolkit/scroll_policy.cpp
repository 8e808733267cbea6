#include "ui/toolkit/scroll_policy.h"

#include <gtk/gtk.h>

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
