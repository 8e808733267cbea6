/*
 * Makes the cell renderers of a combo box set their own sensitivity by asking a callback about the
 * row in hand. Connecting gives each cell a data function with its own heap copy of the callback
 * and owner, and GTK runs that function when it applies a row to the cell. Disconnecting sets no
 * function, which also frees the copies. The owner is kept as a bare pointer, so it must outlive
 * the connection.
 */
#include "ui/toolkit/combo_box_rows.h"

#include <gtk/gtk.h>

namespace {

// What a connected cell asks; owned by the cell's data function, freed when it is replaced.
struct RowQuestion {
    TlComboBoxRowDisabled_t isDisabled;
    const void* owner;
};

void SetRowSensitivity(GtkCellLayout*, GtkCellRenderer* cell, GtkTreeModel* model, GtkTreeIter* iter, gpointer data)
{
    const auto* question = static_cast<const RowQuestion*>(data);
    int index = -1;
    if (GtkTreePath* path = gtk_tree_model_get_path(model, iter)) {
        // The first index of the path is the top-level row: the path of the third row starts with
        // 2, so the callback is asked about 2.
        if (gtk_tree_path_get_depth(path) > 0)
            index = gtk_tree_path_get_indices(path)[0];
        gtk_tree_path_free(path);
    }
    const bool sensitive = question == nullptr || !question->isDisabled(question->owner, index);
    g_object_set(cell, "sensitive", sensitive ? TRUE : FALSE, nullptr);
}

void FreeRowQuestion(gpointer data)
{
    delete static_cast<RowQuestion*>(data);  // handed to GTK as a plain pointer, GTK frees it
}

// Sets the data function (or none) on every cell of the combo box.
void SetCellDataFunction(GtkWidget* widget, GtkCellLayoutDataFunc function, TlComboBoxRowDisabled_t isDisabled,
                         const void* owner)
{
    GList* cells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(widget));
    for (GList* cell = cells; cell != nullptr; cell = cell->next) {
        if (function == nullptr) {
            gtk_cell_layout_set_cell_data_func(GTK_CELL_LAYOUT(widget), GTK_CELL_RENDERER(cell->data), nullptr,
                                               nullptr, nullptr);
            continue;
        }
        // One question per cell, because GTK calls FreeRowQuestion for each cell it was given to;
        // two cells sharing one would free it twice.
        gtk_cell_layout_set_cell_data_func(GTK_CELL_LAYOUT(widget), GTK_CELL_RENDERER(cell->data), function,
                                           new RowQuestion{isDisabled, owner}, FreeRowQuestion);
    }
    // The list is the caller's to free, the renderers in it stay the combo box's.
    g_list_free(cells);
}

}  // namespace

bool TlConnectComboBoxRowSensitivity(TlNativeView view, TlComboBoxRowDisabled_t isDisabled, const void* owner)
{
    if (view == nullptr || isDisabled == nullptr || !GTK_IS_COMBO_BOX(view))
        return false;
    SetCellDataFunction(view, SetRowSensitivity, isDisabled, owner);
    return true;
}

void TlDisconnectComboBoxRowSensitivity(TlNativeView view)
{
    if (view == nullptr || !GTK_IS_COMBO_BOX(view))
        return;
    SetCellDataFunction(view, nullptr, nullptr, nullptr);
}

void TlRefreshComboBoxRow(TlNativeView view, int row)
{
    if (view == nullptr || !GTK_IS_COMBO_BOX(view) || row < 0)
        return;
    GtkTreeModel* model = gtk_combo_box_get_model(GTK_COMBO_BOX(view));
    GtkTreeIter iter;
    // With no parent the row counts among the top-level rows; row 7 of three gives no iterator and
    // ends here.
    if (model == nullptr || !gtk_tree_model_iter_nth_child(model, &iter, nullptr, row))
        return;
    GtkTreePath* path = gtk_tree_model_get_path(model, &iter);
    gtk_tree_model_row_changed(model, path, &iter);
    gtk_tree_path_free(path);
}
