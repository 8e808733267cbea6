/*
 * Checks that the cells of a wxChoice take their sensitivity from the owner's answer, and that
 * unsuitable arguments connect nothing. The owner records the rows it is asked about, so a test
 * can tell a question put to it from a property that merely has the right value. Rows are applied
 * to the cells directly, without drawing or opening the pop-up.
 */
#include "ui/toolkit/combo_box_rows.h"

#include "tests/support/gui/gui_test_environment.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/choice.h>

#include <algorithm>
#include <vector>

namespace {

// The rows asked about, and the one row that is disabled.
struct RowOwner {
    // No row of the box matches -1, so by default none is disabled.
    int disabledRow = -1;
    std::vector<int> asked;
};

bool IsDisabled(const void* owner, int row)
{
    // The callback type passes a const owner; casting that away is allowed because the tests'
    // owners are not const objects.
    auto* rows = static_cast<RowOwner*>(const_cast<void*>(owner));
    rows->asked.push_back(row);
    return row == rows->disabledRow;
}

// The "sensitive" property each cell of the combo box gets for the row.
std::vector<bool> CellSensitivity(GtkWidget* widget, int row)
{
    std::vector<bool> sensitivity;
    GtkTreeModel* model = gtk_combo_box_get_model(GTK_COMBO_BOX(widget));
    GtkTreeIter iter;
    if (model == nullptr || !gtk_tree_model_iter_nth_child(model, &iter, nullptr, row))
        return sensitivity;
    GList* cells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(widget));
    // Applying the row's attributes runs the cell data functions, as GTK does before drawing, so
    // the property read below belongs to this row.
    gtk_cell_area_apply_attributes(gtk_cell_layout_get_area(GTK_CELL_LAYOUT(widget)), model, &iter, FALSE, FALSE);
    for (GList* cell = cells; cell != nullptr; cell = cell->next) {
        gboolean sensitive = TRUE;
        g_object_get(cell->data, "sensitive", &sensitive, nullptr);
        sensitivity.push_back(sensitive != FALSE);
    }
    g_list_free(cells);
    return sensitivity;
}

}  // namespace

TEST(ComboBoxRows, EachCellAsksTheOwnerForItsRowUntilDisconnected)
{
    auto frame = MakeTestFrame();
    ASSERT_TRUE(frame);
    const wxString items[] = {"zero", "one", "two"};
    auto* choice = new wxChoice(frame.get(), wxID_ANY, wxDefaultPosition, wxDefaultSize, 3, items);
    RowOwner owner;
    owner.disabledRow = 1;
    GtkWidget* const widget = choice->GetHandle();
    ASSERT_TRUE(TlConnectComboBoxRowSensitivity(widget, IsDisabled, &owner));

    for (int row = 0; row < 3; ++row) {
        const std::vector<bool> cells = CellSensitivity(widget, row);
        // An empty result, as for a row the model lacks, would let the loop below pass without
        // checking anything.
        ASSERT_FALSE(cells.empty()) << row;
        for (const bool sensitive : cells)
            EXPECT_EQ(sensitive, row != 1) << row;
    }
    // Shows that the row's own index reached the owner: row 2 is enabled, so its sensitivity alone
    // would look the same with no question asked.
    EXPECT_NE(std::find(owner.asked.begin(), owner.asked.end(), 2), owner.asked.end());

    // A refresh of a row the box has, one it lacks, or of no box at all is harmless.
    TlRefreshComboBoxRow(widget, 2);
    // The box has rows 0 to 2, so 7 is past its end.
    TlRefreshComboBoxRow(widget, 7);
    TlRefreshComboBoxRow(widget, -1);
    TlRefreshComboBoxRow(nullptr, 0);

    TlDisconnectComboBoxRowSensitivity(widget);
    // Forgets the earlier questions, so that anything recorded from here on was asked after the
    // disconnection.
    owner.asked.clear();
    CellSensitivity(widget, 1);
    EXPECT_TRUE(owner.asked.empty());
}

TEST(ComboBoxRows, OnlyAComboBoxWithAQuestionConnects)
{
    auto frame = MakeTestFrame();
    ASSERT_TRUE(frame);
    auto* button = new wxButton(frame.get(), wxID_ANY, "OK");
    const wxString items[] = {"zero"};
    auto* choice = new wxChoice(frame.get(), wxID_ANY, wxDefaultPosition, wxDefaultSize, 1, items);
    RowOwner owner;
    EXPECT_FALSE(TlConnectComboBoxRowSensitivity(nullptr, IsDisabled, &owner));
    EXPECT_FALSE(TlConnectComboBoxRowSensitivity(button->GetHandle(), IsDisabled, &owner));
    // The view is a proper combo box here, so the missing callback is the one ground for refusal.
    EXPECT_FALSE(TlConnectComboBoxRowSensitivity(choice->GetHandle(), nullptr, &owner));
    TlDisconnectComboBoxRowSensitivity(nullptr);
    // Disconnecting has no result to check; the calls just have to return for a null view and for
    // a button.
    TlDisconnectComboBoxRowSensitivity(button->GetHandle());
}
