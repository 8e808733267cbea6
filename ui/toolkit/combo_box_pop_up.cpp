#include "ui/toolkit/combo_box_pop_up.h"

#include <gtk/gtk.h>

#include <memory>

namespace {

struct PopUpListener {
    TlComboBoxPopUpShown_t shown;
    void* owner;
};

GtkComboBox* ComboBoxOf(TlNativeView view)
{
    return view != nullptr && GTK_IS_COMBO_BOX(view) ? GTK_COMBO_BOX(view) : nullptr;
}

// GTK tells through the combo box's "popup-shown" property.
void OnPopUpShownChanged(GObject* comboBox, GParamSpec* /*property*/, gpointer data)
{
    gboolean shown = FALSE;
    g_object_get(comboBox, "popup-shown", &shown, nullptr);
    const auto* listener = static_cast<const PopUpListener*>(data);
    listener->shown(listener->owner, shown != FALSE);
}

void FreeListener(gpointer data, GClosure* /*closure*/)
{
    delete static_cast<PopUpListener*>(data);  // handed to GTK as a plain pointer, GTK frees it
}

}  // namespace

// A combo box is a cell editor too: GTK clears its "editing-canceled" property whenever an entry of
// its pop-up is chosen, whether or not the entry changes. Opening sets the property, so that it
// tells afterwards whether the pop-up ended with a choice.
bool TlOpenComboBoxPopUp(TlNativeView view)
{
    GtkComboBox* comboBox = ComboBoxOf(view);
    if (comboBox == nullptr)
        return false;
    g_object_set(comboBox, "editing-canceled", TRUE, nullptr);
    // A combo box shown a moment ago (a list's cell editor) has no room from the toolkit yet, and its
    // pop-up would take that width, less than its entries can be drawn in: its window is laid out
    // now, as it would be before it is next drawn.
    GtkWidget* widget = GTK_WIDGET(comboBox);
    GtkAllocation room{};
    gtk_widget_get_allocation(widget, &room);
    GtkWidget* top = gtk_widget_get_toplevel(widget);
    if ((room.width <= 1 || room.height <= 1) && gtk_widget_get_visible(widget) && GTK_IS_CONTAINER(top))
        gtk_container_check_resize(GTK_CONTAINER(top));
    gtk_combo_box_popup(comboBox);
    return true;
}

bool TlWasComboBoxPopUpEntryChosen(TlNativeView view)
{
    GtkComboBox* comboBox = ComboBoxOf(view);
    if (comboBox == nullptr)
        return false;
    gboolean canceled = TRUE;
    g_object_get(comboBox, "editing-canceled", &canceled, nullptr);
    return canceled == FALSE;
}

void TlCloseComboBoxPopUp(TlNativeView view)
{
    if (GtkComboBox* comboBox = ComboBoxOf(view))
        gtk_combo_box_popdown(comboBox);
}

unsigned long TlConnectComboBoxPopUpShown(TlNativeView view, TlComboBoxPopUpShown_t shown, void* owner)
{
    GtkComboBox* comboBox = ComboBoxOf(view);
    if (comboBox == nullptr || shown == nullptr)
        return 0;
    auto listener = std::make_unique<PopUpListener>(PopUpListener{shown, owner});
    return g_signal_connect_data(comboBox, "notify::popup-shown", G_CALLBACK(OnPopUpShownChanged),
                                 listener.release(), FreeListener, GConnectFlags{});
}

void TlDisconnectComboBoxPopUpShown(TlNativeView view, unsigned long connection)
{
    GtkComboBox* comboBox = ComboBoxOf(view);
    if (comboBox != nullptr && connection != 0 && g_signal_handler_is_connected(comboBox, connection))
        g_signal_handler_disconnect(comboBox, connection);
}

std::vector<wxRect> TlGetComboBoxPopUpEntries(TlNativeView view)
{
    std::vector<wxRect> entries;
    GtkComboBox* comboBox = ComboBoxOf(view);
    if (comboBox == nullptr)
        return entries;
    gboolean shown = FALSE;
    g_object_get(comboBox, "popup-shown", &shown, nullptr);
    if (shown == FALSE)
        return entries;
    // The combo box attaches its pop-up menu to itself, one menu item per entry.
    GtkWidget* menu = nullptr;
    for (GList* attached = gtk_menu_get_for_attach_widget(GTK_WIDGET(comboBox)); attached != nullptr;
         attached = attached->next)
        if (gtk_widget_get_mapped(GTK_WIDGET(attached->data)))
            menu = GTK_WIDGET(attached->data);
    if (menu == nullptr)
        return entries;
    GList* items = gtk_container_get_children(GTK_CONTAINER(menu));
    for (GList* at = items; at != nullptr; at = at->next) {
        GtkWidget* item = GTK_WIDGET(at->data);
        GdkWindow* window = gtk_widget_get_window(item);
        if (!gtk_widget_get_mapped(item) || window == nullptr) {
            entries.emplace_back();
            continue;
        }
        GtkAllocation allocation;
        gtk_widget_get_allocation(item, &allocation);
        int x = 0, y = 0;
        gdk_window_get_origin(window, &x, &y);
        entries.emplace_back(x + allocation.x, y + allocation.y, allocation.width, allocation.height);
    }
    g_list_free(items);
    return entries;
}
