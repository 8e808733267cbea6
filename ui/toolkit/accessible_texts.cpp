#include "ui/toolkit/accessible_texts.h"

#include <gtk/gtk.h>
#include <wx/window.h>

namespace {

AtkObject* AccessibleOf(const wxWindow* window)
{
    GtkWidget* widget = window != nullptr ? window->GetHandle() : nullptr;
    return widget != nullptr ? gtk_widget_get_accessible(widget) : nullptr;
}

}  // namespace

void TlSetAccessibleDescription(wxWindow* window, const wxString& text)
{
    if (AtkObject* accessible = AccessibleOf(window))
        atk_object_set_description(accessible, text.utf8_str().data());
}

wxString TlGetAccessibleDescription(const wxWindow* window)
{
    AtkObject* accessible = AccessibleOf(window);
    const gchar* text = accessible != nullptr ? atk_object_get_description(accessible) : nullptr;
    return text != nullptr ? wxString::FromUTF8(text) : wxString();
}
