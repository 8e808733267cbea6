/*
 * Looks for the visible menu attached to the choice's GTK combo box and activates its item at the
 * index given; a missing window, menu or item ends the call with false.
 */
#include "tests/support/gui/choice_pop_up.h"

#include <gtk/gtk.h>
#include <wx/window.h>

bool PdChooseInOpenPopUp(wxWindow* choice, unsigned int entry)
{
    if (choice == nullptr || choice->GetHandle() == nullptr || !GTK_IS_COMBO_BOX(choice->GetHandle()))
        return false;
    // The combo box attaches its pop-up menu to itself, one menu item per entry.
    GtkWidget* comboBox = GTK_WIDGET(choice->GetHandle());
    GtkWidget* menu = nullptr;
    for (GList* attached = gtk_menu_get_for_attach_widget(comboBox); attached != nullptr; attached = attached->next)
        if (gtk_widget_get_visible(GTK_WIDGET(attached->data)))
            menu = GTK_WIDGET(attached->data);
    if (menu == nullptr)
        return false;
    GList* items = gtk_container_get_children(GTK_CONTAINER(menu));
    auto* item = static_cast<GtkWidget*>(g_list_nth_data(items, entry));
    // This frees the list alone; the menu still owns the items, so the pointer taken above stays
    // usable.
    g_list_free(items);
    if (item == nullptr)
        return false;
    gtk_menu_shell_activate_item(GTK_MENU_SHELL(menu), item, TRUE);
    return true;
}
