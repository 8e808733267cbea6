#include "ui/toolkit/text_height_views.h"

#include <gtk/gtk.h>

namespace {

constexpr const char* sc_fittedKey = "tl-fitted-to-text-height";

// The rules for the views' own CSS nodes (the indicator, the text part and the arrows of a spin
// button are nodes of the view); the text of a check box is a label of its own and keeps its style.
constexpr const char* sc_rules =
    "checkbutton, radiobutton { padding-top: 0; padding-bottom: 0; min-height: 0; }\n"
    "check, radio { margin-top: 0; margin-bottom: 0; }\n"
    "spinbutton, spinbutton entry { min-height: 0; padding-top: 0; padding-bottom: 0; }\n"
    "spinbutton button { min-height: 0; padding-top: 0; padding-bottom: 0; }\n";

// One provider for every view, kept for the process.
GtkStyleProvider* Rules()
{
    static GtkCssProvider* s_provider = [] {
        GtkCssProvider* provider = gtk_css_provider_new();
        gtk_css_provider_load_from_data(provider, sc_rules, -1, nullptr);
        return provider;
    }();
    return GTK_STYLE_PROVIDER(s_provider);
}

}  // namespace

void TlFitViewToTextHeight(TlNativeView view)
{
    if (view == nullptr || !GTK_IS_WIDGET(view))
        return;
    GtkWidget* widget = GTK_WIDGET(view);
    if (!GTK_IS_CHECK_BUTTON(widget) && !GTK_IS_SPIN_BUTTON(widget))
        return;
    if (TlIsViewFittedToTextHeight(view))
        return;
    gtk_style_context_add_provider(gtk_widget_get_style_context(widget), Rules(),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_set_data(G_OBJECT(widget), sc_fittedKey, GINT_TO_POINTER(1));
}

bool TlIsViewFittedToTextHeight(TlNativeView view)
{
    return view != nullptr && GTK_IS_WIDGET(view) && g_object_get_data(G_OBJECT(view), sc_fittedKey) != nullptr;
}
