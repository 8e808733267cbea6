#include "ui/toolkit/tool_tips.h"

#include <gtk/gtk.h>
#include <wx/menuitem.h>
#include <wx/window.h>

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
