#include "ui/toolkit/tool_tips.h"

#include "ui/toolkit/accessible_texts.h"

#include <gtk/gtk.h>
#include <wx/menuitem.h>
#include <wx/window.h>

#include <string>

namespace {

// The words a mark gave a control's widget, kept on the widget itself.
constexpr const char* sc_explanationKey = "tl-mark-explanation";
constexpr const char* sc_explanationConnectedKey = "tl-mark-explanation-connected";

// The widget's own tooltip with the mark's words below it.
std::string ExplainedText(GtkWidget* widget, const char* words)
{
    std::string text;
    if (gchar* own = gtk_widget_get_tooltip_text(widget)) {
        text = own;
        g_free(own);
    }
    return text + (text.empty() ? "" : "\n\n") + words;
}

// GTK's answer when the widget has no words of a mark.
gboolean OnQueryExplainedToolTip(GtkWidget* widget, gint /*x*/, gint /*y*/, gboolean /*keyboard*/,
                                 GtkTooltip* tooltip, gpointer /*data*/)
{
    const auto* words = static_cast<const char*>(g_object_get_data(G_OBJECT(widget), sc_explanationKey));
    if (words == nullptr || words[0] == '\0')
        return FALSE;
    gtk_tooltip_set_text(tooltip, ExplainedText(widget, words).c_str());
    return TRUE;
}

void ExplainWidget(wxWindow* window, const wxString& text)
{
    auto* widget = static_cast<GtkWidget*>(window->GetHandle());
    if (widget != nullptr) {
        const bool had = g_object_get_data(G_OBJECT(widget), sc_explanationKey) != nullptr;
        const wxScopedCharBuffer utf8 = text.utf8_str();
        g_object_set_data_full(G_OBJECT(widget), sc_explanationKey, text.empty() ? nullptr : g_strdup(utf8.data()),
                               g_free);
        if (g_object_get_data(G_OBJECT(widget), sc_explanationConnectedKey) == nullptr) {
            g_signal_connect(widget, "query-tooltip", G_CALLBACK(OnQueryExplainedToolTip), nullptr);
            g_object_set_data(G_OBJECT(widget), sc_explanationConnectedKey, GINT_TO_POINTER(1));
        }
        AtkObject* accessible = gtk_widget_get_accessible(widget);
        if (!text.empty()) {
            // Asked for its tooltip also where it has none of its own.
            gtk_widget_set_has_tooltip(widget, TRUE);
            if (accessible != nullptr)
                atk_object_set_description(accessible, ExplainedText(widget, utf8.data()).c_str());
        } else if (had && accessible != nullptr) {
            // Without a description of its own, GTK reads the widget's tooltip, whatever it is by
            // then; ATK has no call that drops a description.
            g_free(accessible->description);
            accessible->description = nullptr;
            g_object_notify(G_OBJECT(accessible), "accessible-description");
        }
    }
    for (wxWindow* child : window->GetChildren())
        ExplainWidget(child, text);
}

}  // namespace

void CocoaSetToolTip(wxMenuItem* item, const char* utf8)
{
    // A menu item has its widget only once it sits in a menu.
    GtkWidget* widget = item != nullptr ? item->GetMenuItem() : nullptr;
    if (widget != nullptr)
        gtk_widget_set_tooltip_text(widget, utf8 != nullptr ? utf8 : "");
}

void CocoaSetToolTip(wxWindow* window, const char* utf8)
{
    if (window == nullptr || window->GetHandle() == nullptr)
        return;
    window->SetToolTip(wxString::FromUTF8(utf8 != nullptr ? utf8 : ""));
}

void CocoaSetToolTip(wxWindow* window, const wxString& text)
{
    CocoaSetToolTip(window, text.utf8_str().data());
}

void TlSetMarkExplanation(wxWindow* mark, const wxString& text)
{
    if (mark == nullptr || mark->GetHandle() == nullptr)
        return;
    CocoaSetToolTip(mark, text);
    TlSetAccessibleDescription(mark, text);
    // The name is the first line: what a reader says when it meets the mark.
    if (AtkObject* accessible = gtk_widget_get_accessible(static_cast<GtkWidget*>(mark->GetHandle())))
        atk_object_set_name(accessible, text.BeforeFirst('\n').utf8_str().data());
}

void TlSetControlExplanation(wxWindow* control, const wxString& text)
{
    if (control != nullptr)
        ExplainWidget(control, text);
}

wxString TlGetControlExplanation(const wxWindow* control)
{
    GtkWidget* widget = control != nullptr ? static_cast<GtkWidget*>(control->GetHandle()) : nullptr;
    const auto* words =
        widget != nullptr ? static_cast<const char*>(g_object_get_data(G_OBJECT(widget), sc_explanationKey)) : nullptr;
    return words != nullptr ? wxString::FromUTF8(words) : wxString();
}

namespace {

void CollectLabelText(GtkWidget* widget, gpointer data)
{
    auto* text = static_cast<std::string*>(data);
    if (GTK_IS_LABEL(widget) && gtk_widget_get_visible(widget)) {
        const gchar* label = gtk_label_get_text(GTK_LABEL(widget));
        if (label != nullptr && label[0] != '\0')
            *text += (text->empty() ? "" : "\n") + std::string(label);
    } else if (GTK_IS_CONTAINER(widget)) {
        gtk_container_forall(GTK_CONTAINER(widget), &CollectLabelText, data);
    }
}

}  // namespace

wxString TlShownToolTipText()
{
    std::string text;
    GList* windows = gtk_window_list_toplevels();
    for (GList* at = windows; at != nullptr; at = at->next) {
        auto* window = static_cast<GtkWidget*>(at->data);
        // GTK's tooltip window, a pop-up of its own class.
        if (gtk_widget_get_mapped(window) && std::string(G_OBJECT_TYPE_NAME(window)) == "GtkTooltipWindow")
            CollectLabelText(window, &text);
    }
    g_list_free(windows);
    return wxString::FromUTF8(text.c_str());
}
