/*
 * Exercises the dialog that reorders and hides the main dialog's panels, always against a live
 * main dialog. Where only the widgets matter, the dialog is built on the stack and its handlers
 * are called directly; where the result code or the stored order matters, it is opened through
 * ShowCustomizePanelOrderDialog and driven from a callback or by real keys. Changes reach the
 * panel rows of m_dialog while the dialog is still open, so the tests read those rows as well as
 * the list. The printer configuration store outlives each dialog: OK updates it, and Cancel
 * returns the main dialog to the stored state.
 */
#include "ui/dialogs/customize_panel_order_dialog.h"

#include <functional>
#include <utility>

#include <wx/testing.h>

#include "tests/support/gui/modal_keys.h"
#include "tests/support/gui/screenshot.h"
#include "ui/controls/panel_list_ctrl.h"
#include "ui/controls/list_ctrl.h"
#include "ui/widgets/window_helpers.h"
#include "ui/dialogs/tests/main_dialog_test_support.h"
#include "util/config/config.h"

namespace {

using ExpectPanelOrderDialog = ExpectModalDialog<CustomizePanelOrderDialog>;

// Adds a visible main dialog and lookup helpers to the shared fixture. The click helpers are
// static and take the window to search, so modal callbacks that capture nothing can use them.
class PanelOrderDialogTest : public MainDialogTest {
protected:
    void SetUp() override
    {
        MainDialogTest::SetUp();
        // The main dialog made as the application makes it, opened on its first panel.
        ASSERT_NE(MakeDialogAsTheApplication(), nullptr);
        // Reached only when the assertion above holds, because a failed ASSERT returns from SetUp.
        // googletest then skips the test body as well, so the tests may use m_dialog unchecked.
        m_dialog->Show(true);
    }
    static void Click(wxWindow* dialog, const char* name)
    {
        wxWindow* button = TlFindWindowByNameAndClass(name, dialog, nullptr);
        // A fatal assertion leaves only this helper: the calling test records the failure and
        // carries on with its next line.
        ASSERT_NE(button, nullptr) << name;
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        // A hand-made event has no source object until it is set here. ProcessWindowEvent runs the
        // handlers before it returns, passing the command event up to the parents if the button
        // does not consume it, so the expectations can follow at once.
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
    }
    // The counterpart of Click for buttons known by a standard id, such as wxID_OK and
    // wxID_CANCEL, instead of a layout name.
    static void ClickId(wxWindow* dialog, wxWindowID id)
    {
        wxWindow* button = dialog->FindWindow(id);
        ASSERT_NE(button, nullptr);
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
    }
    // Finds a row by the class name kept as item data, so a test does not depend on a row number
    // that moves with the order. It gives -1 when no row matches.
    static long ItemOf(const PdPanelOrderList& list, const wxString& className)
    {
        for (long item = 0; item < list.GetCount(); ++item) {
            if (list.GetData(item) == className)
                return item;
        }
        return -1;
    }
    // Copies the names out of the live rows on each call, so a call after a move sees the new
    // order and an earlier copy stays as it was.
    std::vector<wxString> Classes() const
    {
        std::vector<wxString> classes;
        for (const MainDialogPanelData& row : m_dialog->GetPanels())
            classes.emplace_back(row.className);
        return classes;
    }
    // The baseline from the static table. Tests apply the expected swaps to this copy and compare
    // it with Classes().
    std::vector<wxString> DefaultClasses() const
    {
        std::vector<wxString> classes;
        for (const MainDialogPanelData& row : arrPanels)
            classes.emplace_back(row.className);
        return classes;
    }
};

TEST_F(PanelOrderDialogTest, TheListShowsEveryPanelButThoseAConstraintHidesAndOffersOnlyRealMoves)
{
    // The constraint has to be in place before the dialog is constructed, so that the list is
    // filled with the fold panel already hidden.
    ASSERT_TRUE(m_dialog->ShowPanel("FoldPanel", false, MainDialog::eConstraint));
    CustomizePanelOrderDialog dialog(m_dialog, &m_host);
    ASSERT_TRUE(dialog.IsValid());
    EXPECT_EQ(dialog.GetTitle(), "Customize Panel Order");
    PdPanelOrderList& list = *dialog.GetList();
    EXPECT_EQ(list.GetColumnTitle(0), "Show");
    // Fatal on purpose: the loop below indexes the panel rows up to 21 and relies on the list
    // having a matching item for each.
    ASSERT_EQ(list.GetCount(), 22);
    for (long item = 0; item < 22; ++item) {
        const MainDialogPanelData& row = m_dialog->GetPanels()[static_cast<std::size_t>(item)];
        EXPECT_EQ(list.GetData(item), row.className);
        // A hidden item still takes up an index, and it stays checked: the check is the user's
        // wish, while being shown here depends on the constraint.
        EXPECT_EQ(list.IsShown(item), wxString(row.className) != "FoldPanel") << row.className;
        EXPECT_TRUE(list.IsChecked(item));
        EXPECT_EQ(list.IsCheckEnabled(item), wxString(row.className) != "OptionsPanel") << row.className;
    }
    EXPECT_EQ(list.GetLabel(0), "General");

    wxWindow* up = TlFindWindowByNameAndClass("CUSTOMIZEPANELORDER_BTN_UP", &dialog, nullptr);
    wxWindow* down = TlFindWindowByNameAndClass("CUSTOMIZEPANELORDER_BTN_DOWN", &dialog, nullptr);
    ASSERT_NE(up, nullptr);
    ASSERT_NE(down, nullptr);
    EXPECT_FALSE(up->IsEnabled() || down->IsEnabled());  // nothing selected
    const struct {
        long item;
        // With 22 items, 0 has nothing above it, 21 has nothing below it, and 1 can go both ways.
        bool up;
        bool down;
    } selections[] = {{0, false, true}, {1, true, true}, {21, true, false}};
    for (const auto& s : selections) {
        list.Select(s.item);
        // Called directly, so the button states are brought up to date without waiting for an
        // event from the list.
        dialog.OnSelectionChanged();
        EXPECT_EQ(up->IsEnabled(), s.up) << s.item;
        EXPECT_EQ(down->IsEnabled(), s.down) << s.item;
    }
    // Up on the first item changes nothing.
    list.Select(0);
    // Goes straight to the handler, past the Up button that is disabled for item 0, so the handler
    // itself has to stop at the top.
    dialog.ProcessButtonPress(CustomizePanelOrderDialog::eMoveUp);
    EXPECT_EQ(Classes(), DefaultClasses());

    // Down from the finishing panel jumps over the hidden fold panel, which keeps its place; the
    // main dialog follows at once.
    list.Select(2);
    Click(&dialog, "CUSTOMIZEPANELORDER_BTN_DOWN");
    // Item 3 is hidden, so the next visible place below 2 is 4, and the selection travels with the
    // moved panel.
    EXPECT_EQ(list.GetSelection(), 4);
    EXPECT_EQ(list.GetData(4), "FinishingPanel");
    EXPECT_EQ(list.GetData(3), "FoldPanel");
    std::vector<wxString> moved = DefaultClasses();
    // An exchange, not a shift: FinishingPanel, FoldPanel, PaperPanel at 2, 3, 4 become
    // PaperPanel, FoldPanel, FinishingPanel.
    std::swap(moved[2], moved[4]);
    EXPECT_EQ(Classes(), moved);
}

TEST_F(PanelOrderDialogTest, TheListIsTheLayoutsListControlAndItsCheckAndSelectionEventsReachTheDialog)
{
    ASSERT_TRUE(m_dialog->ShowPanel("FoldPanel", false, MainDialog::eConstraint));
    CustomizePanelOrderDialog dialog(m_dialog, &m_host);
    ASSERT_TRUE(dialog.IsValid());
    // The lookup is given a name but no class, so the dynamic_cast is what proves the type of the
    // window found.
    auto* control = dynamic_cast<TlCcListCtrl*>(
        TlFindWindowByNameAndClass("CUSTOMIZEPANELORDER_LIST_PANELS", &dialog, nullptr));
    ASSERT_NE(control, nullptr);
    EXPECT_NE(dynamic_cast<PdCcListCtrl*>(control), nullptr) << "the layout's subclass";
    ASSERT_EQ(control->GetColumnCount(), 2u);
    EXPECT_EQ(control->GetColumnName(0), "Show");
    EXPECT_EQ(control->GetColumnName(1), "");
    EXPECT_EQ(control->GetItemCount(), 22u);
    EXPECT_EQ(control->GetItemType(0, 0), TlCcListCtrl::eItemCheckBox);
    EXPECT_EQ(control->GetItemText(0, 1), "General");
    // Item data is an untyped pointer. The cast holds only as long as the list stores the address
    // of a wxString there, and the name is compared through it.
    const auto* name = static_cast<const wxString*>(control->GetItemData(0));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(*name, m_dialog->GetPanels()[0].className) << "the class name as item data";
    // The plain count above includes hidden items; this one leaves them out, 22 - 1 = 21.
    EXPECT_EQ(control->GetItemCount(TlCcListCtrl::eShownItems), 21u) << "the fold panel is hidden";
    EXPECT_EQ(control->GetSelectionMode(), TlCcListCtrl::eSelectSingle);
    EXPECT_EQ(control->GetGrid().Get(), 0u);
    EXPECT_TRUE(control->IsExtendedToInfinity());
    EXPECT_FALSE(control->IsSortable());
    EXPECT_FALSE(control->IsColumnSizableToRight(0) || control->IsColumnSizableToRight(1));
    EXPECT_GT(control->GetColumnWidth(1), 0) << "fitted to the labels";
    // The picture, on the screen as a whole: beside the main dialog it may reach beyond the edge.
    dialog.Move(0, 0);
    dialog.Show();
    EXPECT_FALSE(PdSaveScreenshot(&dialog, "customize_panel_order_dialog").empty());
    dialog.Hide();

    // A check box toggled in the list hides the toolbar button at once.
    const long layout = ItemOf(*dialog.GetList(), "LayoutPanel");
    // The event asks for a toggle in column 0: the layout panel starts checked, so it ends
    // unchecked.
    control->SendCheckedEvent(static_cast<unsigned long>(layout), 0);
    EXPECT_FALSE(control->IsChecked(static_cast<unsigned long>(layout), 0));
    EXPECT_FALSE(Row("LayoutPanel").button->IsShown());
    const long options = ItemOf(*dialog.GetList(), "OptionsPanel");
    // The same request on a row with a disabled check box must leave the check as it was.
    control->SendCheckedEvent(static_cast<unsigned long>(options), 0);
    EXPECT_TRUE(control->IsChecked(static_cast<unsigned long>(options), 0)) << "its check box is disabled";

    // The list's selection event reaches the dialog: Up and Down follow the selected row.
    wxWindow* up = TlFindWindowByNameAndClass("CUSTOMIZEPANELORDER_BTN_UP", &dialog, nullptr);
    wxWindow* down = TlFindWindowByNameAndClass("CUSTOMIZEPANELORDER_BTN_DOWN", &dialog, nullptr);
    ASSERT_NE(up, nullptr);
    ASSERT_NE(down, nullptr);
    control->Select(1, TlCcListCtrl::eSelectFocusAndAnchor, true);
    // The selection event is queued, so both buttons keep their state from before the selection
    // until the pending events are processed.
    EXPECT_FALSE(up->IsEnabled()) << "not before the event arrives";
    wxTheApp->ProcessPendingEvents();
    EXPECT_TRUE(up->IsEnabled());
    EXPECT_TRUE(down->IsEnabled());
    control->Select(0, TlCcListCtrl::eSelectFocusAndAnchor, true);
    wxTheApp->ProcessPendingEvents();
    EXPECT_FALSE(up->IsEnabled());
}

TEST_F(PanelOrderDialogTest, ChecksHideButtonsAtOnceExceptTheOptionsPanelsAndShowAllBringsEveryOneBack)
{
    ASSERT_TRUE(m_dialog->ShowPanel("FoldPanel", false, MainDialog::eConstraint));
    CustomizePanelOrderDialog dialog(m_dialog, &m_host);
    ASSERT_TRUE(dialog.IsValid());
    PdPanelOrderList& list = *dialog.GetList();

    // The arguments are the item, the column and the new check state; column 0 holds the check
    // boxes.
    dialog.OnCheckChanged(ItemOf(list, "LayoutPanel"), 0, false);
    EXPECT_FALSE(Row("LayoutPanel").button->IsShown());
    EXPECT_FALSE(list.IsChecked(ItemOf(list, "LayoutPanel")));
    // The options panel refuses to be hidden, and the list has to agree with the row, so both the
    // button and the check are tested.
    dialog.OnCheckChanged(ItemOf(list, "OptionsPanel"), 0, false);
    EXPECT_TRUE(Row("OptionsPanel").button->IsShown());
    EXPECT_TRUE(list.IsChecked(ItemOf(list, "OptionsPanel")));
    // Another column, or no item, is not a check.
    dialog.OnCheckChanged(ItemOf(list, "CoverPanel"), 1, false);
    dialog.OnCheckChanged(-1, 0, false);
    EXPECT_TRUE(Row("CoverPanel").button->IsShown());

    list.SetChecked(ItemOf(list, "OptionsPanel"), false);  // as a list might report it
    Click(&dialog, "CUSTOMIZEPANELORDER_BTN_SHOWALL");
    for (long item = 0; item < list.GetCount(); ++item)
        EXPECT_TRUE(list.IsChecked(item)) << list.GetData(item);
    EXPECT_TRUE(Row("LayoutPanel").button->IsShown());
    EXPECT_TRUE(Row("OptionsPanel").isShownByUser);
    // Show All restores what the user chose, not what a constraint took away: the fold panel's
    // check is on while its button stays hidden.
    EXPECT_FALSE(Row("FoldPanel").button->IsShown());
}

// The three openings build on one another through the store: the first leaves a changed order
// there, the second must come back to exactly that, and the third removes it.
TEST_F(PanelOrderDialogTest, OkStoresTheStateAndCancelBringsBackTheStoredOne)
{
    // OK after a move stores it.
    int result = 0;
    // Under wxTEST_DIALOG the callback takes the place of the modal loop. It therefore presses OK
    // itself to run the dialog's own handling, and returns the same id as the modal result.
    wxTEST_DIALOG(result = ShowCustomizePanelOrderDialog(&m_host), ExpectPanelOrderDialog([](CustomizePanelOrderDialog& dialog) {
                      dialog.GetList()->Select(0);
                      Click(&dialog, "CUSTOMIZEPANELORDER_BTN_DOWN");
                      ClickId(&dialog, wxID_OK);
                      return wxID_OK;
                  }));
    EXPECT_EQ(result, wxID_OK);
    std::vector<wxString> stored = DefaultClasses();
    std::swap(stored[0], stored[1]);
    EXPECT_EQ(Classes(), stored);
    const TlSharedPointer<TlConfig> store = m_app->GetModel().GetConfig(PdConfigBase::ConfigPrinter);
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->Exists("PanelOrder/Count"));

    // Cancel after moves and checks gives back what was stored.
    wxTEST_DIALOG(result = ShowCustomizePanelOrderDialog(&m_host), ExpectPanelOrderDialog([this](CustomizePanelOrderDialog& dialog) {
                      // Two kinds of change are pending at Cancel: the panel at 5 moved up, and
                      // the panel at 3 was hidden.
                      dialog.GetList()->Select(5);
                      Click(&dialog, "CUSTOMIZEPANELORDER_BTN_UP");
                      dialog.OnCheckChanged(3, 0, false);
                      EXPECT_NE(Classes()[4], Classes()[5]);
                      ClickId(&dialog, wxID_CANCEL);
                      return wxID_CANCEL;
                  }));
    EXPECT_EQ(result, wxID_CANCEL);
    // Cancel returns to the order stored by the first opening, with items 0 and 1 exchanged, not
    // to the default order.
    EXPECT_EQ(Classes(), stored);
    for (const MainDialogPanelData& row : m_dialog->GetPanels())
        EXPECT_TRUE(row.isShownByUser && row.button->IsShown()) << row.className;

    // Default puts back the table's order; nothing stored until OK.
    wxTEST_DIALOG(result = ShowCustomizePanelOrderDialog(&m_host), ExpectPanelOrderDialog([this](CustomizePanelOrderDialog& dialog) {
                      Click(&dialog, "CUSTOMIZEPANELORDER_BTN_DEFAULT");
                      EXPECT_EQ(Classes(), DefaultClasses());
                      EXPECT_EQ(dialog.GetList()->GetData(0), "GenericPanel");
                      ClickId(&dialog, wxID_OK);
                      return wxID_OK;
                  }));
    // The default state is stored as no entry at all, so this OK removes the count that the first
    // opening wrote.
    EXPECT_FALSE(store->Exists("PanelOrder/Count"));
}

// The keys as a user presses them through the X server with the keyboard in the list, after a
// move: Escape cancels and brings the order back, Enter is OK and keeps it.
TEST_F(PanelOrderDialogTest, EscapeCancelsAndEnterConfirmsWithTheKeyboardInTheList)
{
    std::vector<wxString> moved = DefaultClasses();
    std::swap(moved[0], moved[1]);
    // Escape has to come first. It leaves the default order behind, so the Enter pass starts from
    // the same state; the other way round, the second pass would start from the stored move.
    for (const int key : {WXK_ESCAPE, WXK_RETURN}) {
        SCOPED_TRACE(key);
        PdKeyInDialog press;
        press.focus = [](wxDialog& dialog) {
            return TlFindWindowByNameAndClass("CUSTOMIZEPANELORDER_LIST_PANELS", &dialog, nullptr);
        };
        // Runs ahead of the key, so the move is already visible in the main dialog when the key
        // decides whether it stays.
        press.before = [](wxDialog& dialog) {
            auto& order = static_cast<CustomizePanelOrderDialog&>(dialog);
            order.GetList()->Select(0);
            Click(&order, "CUSTOMIZEPANELORDER_BTN_DOWN");
        };
        press.key = key;
        int result = 0;
        const PdKeyInDialogResult run =
            PdPressKeyInModalDialog([&] { result = ShowCustomizePanelOrderDialog(&m_host); }, press);
        // Without a dialog on screen no key was pressed, and the checks below would say nothing
        // about the keys.
        ASSERT_TRUE(run.shown) << run.problem;
        // Proves that the list had the keyboard, so the key was not simply taken by a focused
        // button.
        EXPECT_EQ(run.focusNameAtKey, "CUSTOMIZEPANELORDER_LIST_PANELS");
        EXPECT_FALSE(run.stayedOpen);
        EXPECT_EQ(result, key == WXK_ESCAPE ? wxID_CANCEL : wxID_OK);
        EXPECT_EQ(Classes(), key == WXK_ESCAPE ? DefaultClasses() : moved);
    }
}

TEST_F(PanelOrderDialogTest, ASecondOpenWhileTheDialogIsOpenAnswersCancelAtOnce)
{
    int inner = 0;
    int result = 0;
    wxTEST_DIALOG(result = ShowCustomizePanelOrderDialog(&m_host), ExpectPanelOrderDialog([&](CustomizePanelOrderDialog&) {
                      // Called while the outer dialog is still open. The test expects a single
                      // modal dialog, so this call has to answer without showing another.
                      inner = ShowCustomizePanelOrderDialog(&m_host);
                      return wxID_OK;
                  }));
    EXPECT_EQ(inner, wxID_CANCEL);
    EXPECT_EQ(result, wxID_OK);
    // Closed again, it opens.
    wxTEST_DIALOG(result = ShowCustomizePanelOrderDialog(&m_host),
                  ExpectPanelOrderDialog([](CustomizePanelOrderDialog&) { return wxID_OK; }));
    EXPECT_EQ(result, wxID_OK);
    // Without a host there is nothing to customize: the answer is Cancel, and no dialog is
    // expected here.
    EXPECT_EQ(ShowCustomizePanelOrderDialog(nullptr), wxID_CANCEL);
}

}  // namespace
