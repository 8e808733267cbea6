// The list's in-place cell editors under a real X server: opening, placing, accepting and
// cancelling a text field and a choice, the edit of a whole selection, the list's own type-3
// cells, the editor factories, and the cell tool tip event.

#include "ui/controls/list_ctrl_editors.h"

#include "tests/support/gui/choice_pop_up.h"
#include "tests/support/gui/screenshot.h"
#include "ui/controls/tests/list_ctrl_test_support.h"
#include "ui/toolkit/combo_box_pop_up.h"
#include "ui/widgets/choice.h"
#include "ui/widgets/text_ctrl.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

using ListCtrlEditorsTest = ListInputTest;

// A list whose factories make editors of its own kinds, as a subclass does.
class OwnTextCtrl : public TlCcTextCtrl {};
class OwnChoice : public TlCcChoice {};
class FactoryList : public TlCcListCtrl {
public:
    using TlCcListCtrl::TlCcListCtrl;
    // Releasing the unique_ptr hands the caller a bare pointer together with its ownership. Both
    // arguments are ignored, so each cell of this list gets the same kind of editor.
    TlCcTextCtrl* NewTextCtrl(unsigned long, unsigned long) override { return std::make_unique<OwnTextCtrl>().release(); }
    TlCcChoice* NewChoice(unsigned long, unsigned long) override { return std::make_unique<OwnChoice>().release(); }
};

// Fills every choice editor with three entries and selects the first.
void FillChoices(TlCcListCtrl* list)
{
    // The handler runs at each opening of a choice, so a fresh editor never depends on entries
    // left by an earlier one. Skip passes the event on; without it, a handler bound earlier, such
    // as one that records events, would not see it.
    list->Bind(TlCc_LISTCTRL_CHOICE_PRESHOW, [](TlCcListCtrlEvent& event) {
        event.Skip();
        for (const char* entry : {"Tray 1", "Tray 2", "Bypass tray"})
            event.GetChoice()->Append(entry);
        // SetSelection sends no event of its own. Entry 0 is therefore already the one shown when
        // the user opens the pop-up, and picking it again changes nothing in the control.
        event.GetChoice()->SetSelection(0);
    });
}

// Returns null both when no editor is open and when the open one is of another kind, so a non-null
// result proves that a text field is open.
TlCcTextCtrl* TextEditor(const TlCcListCtrl* list)
{
    return dynamic_cast<TlCcTextCtrl*>(list->GetEditor());
}

TEST_F(ListCtrlEditorsTest, ReturnAcceptsTheEditForTheEditedRowThenEveryOtherSelectedRowOnce)
{
    // Column 0 is plain text, so the clicks there build a selection without opening an editor;
    // column 1 is the one that edits.
    AddColumns({List::eItemText, List::eItemEditText});
    AddItems(8);
    ClickCell(1, 0);
    ClickCell(4, 0, eCommand);
    ClickCell(6, 0, eCommand);
    // Drops what the selecting clicks reported, so that the next comparison starts with the
    // editing click alone.
    TakeSent();
    ClickCell(4, 1);  // a selected row's editable cell opens at once and keeps the selection
    TlCcTextCtrl* editor = TextEditor(m_list);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(SortedSelection(), (std::vector<unsigned long>{1, 4, 6}));
    // The order matters: the pre-create event comes before an editor exists and may supply one,
    // while the pre-show event comes when there is one to fill or veto.
    EXPECT_EQ(TakeSent(), (std::vector<Sent>{{TlCc_LISTCTRL_TEXT_PRECREATE, 4, 1}, {TlCc_LISTCTRL_TEXT_PRESHOW, 4, 1}}));
    std::vector<wxString> values;
    // The text is read from the event's control at each report, so the editor must stay alive and
    // keep its text until the last selected row has been told. Skip keeps the event going to the
    // handler behind TakeSent.
    m_list->Bind(TlCc_LISTCTRL_TEXT_FINISHED, [&values](TlCcListCtrlEvent& event) {
        values.push_back(event.GetTextCtrl()->GetValue());
        event.Skip();
    });
    // ChangeValue sets the text without sending a text event, unlike SetValue.
    editor->ChangeValue("A4");
    Key(editor->GetEventHandler(), wxEVT_CHAR, WXK_RETURN);
    // The edited row 4 comes first although it is not the lowest, then the other selected rows
    // follow, 1 and 6. Row 4 is not reported a second time when its turn in the selection comes.
    EXPECT_EQ(TakeSent(), (std::vector<Sent>{{TlCc_LISTCTRL_TEXT_FINISHED, 4, 1},
                                             {TlCc_LISTCTRL_TEXT_FINISHED, 1, 1},
                                             {TlCc_LISTCTRL_TEXT_FINISHED, 6, 1}}));
    EXPECT_EQ(values, (std::vector<wxString>{"A4", "A4", "A4"}));
    EXPECT_EQ(m_list->GetEditor(), nullptr);
    // The accepted editor is hidden but not yet destroyed, which is why the pointer can still be
    // used here and for the focus event below. It must not be used after the Flush.
    EXPECT_FALSE(editor->IsShown());
    // A native focus loss after the accept accepts nothing more.
    wxFocusEvent lost(wxEVT_KILL_FOCUS);
    editor->GetEventHandler()->ProcessEvent(lost);
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_EQ(m_list->GetEditor(), nullptr);
    Flush();  // the wrapper and its editor go
    EXPECT_EQ(m_list->GetChildren().GetCount(), 0u);
}

TEST_F(ListCtrlEditorsTest, TheFirstClickOnAnUnselectedRowSelectsAndTheSecondEdits)
{
    // The only column is editable, so the first click already lands on a cell that could edit;
    // what holds the editor back is that the row was not selected.
    AddColumns({List::eItemEditText});
    AddItems(3);
    ClickCell(1, 0);
    EXPECT_EQ(m_list->GetEditor(), nullptr);
    EXPECT_EQ(Selection(), std::vector<unsigned long>{1});
    ClickCell(1, 0);
    ASSERT_NE(TextEditor(m_list), nullptr);
    EXPECT_EQ(TextEditor(m_list)->GetValue(), "item 1");
    // The whole text starts out selected, so the first key typed replaces it.
    EXPECT_EQ(TextEditor(m_list)->GetStringSelection(), "item 1");
    // The editor's own text keys reach the list as updates.
    TakeSent();
    Key(TextEditor(m_list)->GetEventHandler(), wxEVT_KEY_UP, 'x');
    EXPECT_EQ(TakeSent(), (std::vector<Sent>{{TlCc_LISTCTRL_TEXT_UPDATED, 1, 0}}));
}

TEST_F(ListCtrlEditorsTest, AClickElsewhereAcceptsATextCancelsAChoiceAndDoesNothingElse)
{
    AddColumns({List::eItemEditText, List::eItemChoice});
    AddItems(4);
    FillChoices(m_list);
    ASSERT_TRUE(ActivateFrame());  // the click's focus change as the user's makes it
    // The first click selects row 2 and the second opens its editor.
    ClickCell(2, 0);
    ClickCell(2, 0);
    ASSERT_NE(TextEditor(m_list), nullptr);
    TakeSent();
    ClickCell(3, 0);
    // One report is the whole effect of the click: row 3 is neither selected nor edited, since the
    // click was used up by ending the edit.
    EXPECT_EQ(TakeSent(), (std::vector<Sent>{{TlCc_LISTCTRL_TEXT_FINISHED, 2, 0}}));
    EXPECT_EQ(Selection(), std::vector<unsigned long>{2});
    EXPECT_EQ(m_list->GetEditor(), nullptr);

    // Row 2 is still selected, so a single click is enough to open its choice.
    ClickCell(2, 1);
    wxWindow* choice = m_list->GetEditor();
    ASSERT_NE(dynamic_cast<TlCcChoice*>(choice), nullptr);
    // Three entries show that the pre-show handler ran once for this editor, before it was used.
    EXPECT_EQ(dynamic_cast<TlCcChoice*>(choice)->GetCount(), 3u);
    TakeSent();
    ClickCell(3, 0);
    EXPECT_EQ(TakeSent(), (std::vector<Sent>{{TlCc_LISTCTRL_CHOICE_CANCELED, 2, 1}}));
    EXPECT_EQ(Selection(), std::vector<unsigned long>{2});
    EXPECT_EQ(m_list->GetEditor(), nullptr);
    Flush();
}

TEST_F(ListCtrlEditorsTest, AChoiceEndsWithItsPopUpCancelledWithoutAChoiceAndAcceptedWithOne)
{
    AddColumns({List::eItemChoice});
    AddItems(3);
    FillChoices(m_list);
    m_list->SetSelectionMode(List::eSelectNone);  // every cell edits at once
    m_list->CreateChoice(1, 0);
    wxWindow* choice = m_list->GetEditor();
    ASSERT_NE(choice, nullptr);
    // Lets the pending events of the opening run first. The choice must survive them, and any it
    // sends are then dropped by TakeSent.
    Flush();
    TakeSent();
    EXPECT_EQ(m_list->GetEditor(), choice);  // open while the pop-up is
    // Closes the pop-up with no entry picked, which has to end the edit as a cancel, although
    // entry 0 was selected in the control all along.
    TlCloseComboBoxPopUp(choice->GetHandle());
    Flush();
    EXPECT_EQ(TakeSent(), (std::vector<Sent>{{TlCc_LISTCTRL_CHOICE_CANCELED, 1, 0}}));
    EXPECT_EQ(m_list->GetEditor(), nullptr);

    int chosen = -1;
    // The selection is copied while the event is handled, because the list has let go of the
    // editor by the time the test looks.
    m_list->Bind(TlCc_LISTCTRL_CHOICE_FINISHED, [&chosen](TlCcListCtrlEvent& event) {
        chosen = event.GetChoice()->GetSelection();
        event.Skip();
    });
    // Another entry, and the entry shown, for which GTK reports no change: both are choices.
    for (const int entry : {2, 0}) {
        // Each round opens a new choice with entry 0 preselected. Picking 2 is a real change;
        // picking 0 leaves the control as it was and must still count as accepted, not as the
        // cancel seen above.
        m_list->CreateChoice(2, 0);
        choice = m_list->GetEditor();
        ASSERT_NE(choice, nullptr);
        TakeSent();
        ASSERT_TRUE(PdChooseInOpenPopUp(choice, static_cast<unsigned int>(entry))) << entry;
        Flush();
        EXPECT_EQ(TakeSent(), (std::vector<Sent>{{TlCc_LISTCTRL_CHOICE_FINISHED, 2, 0}})) << entry;
        EXPECT_EQ(chosen, entry);
        EXPECT_EQ(m_list->GetEditor(), nullptr) << entry;
    }

    // The entry shown, chosen for a selection, goes to every selected row.
    m_list->SetSelectionMode(List::eSelectMultiple);
    m_list->Select(0, List::eSelect, false);
    m_list->Select(2, List::eSelect, false);
    m_list->CreateChoice(2, 0);
    ASSERT_NE(m_list->GetEditor(), nullptr);
    TakeSent();
    ASSERT_TRUE(PdChooseInOpenPopUp(m_list->GetEditor(), 0));
    Flush();
    // The edited row 2 is reported before row 0, the same order as for a text field: edited row
    // first, then the rest of the selection.
    EXPECT_EQ(TakeSent(), (std::vector<Sent>{{TlCc_LISTCTRL_CHOICE_FINISHED, 2, 0}, {TlCc_LISTCTRL_CHOICE_FINISHED, 0, 0}}));
}

TEST_F(ListCtrlEditorsTest, EscapeEndsOnlyTheEditAndTheNextEscapeClosesTheDialog)
{
    // The dialog stands on the stack and is the parent of the list, so the list and its editor go
    // with it at the end of the test.
    wxDialog dialog(m_frame.get(), wxID_ANY, "dialog", wxDefaultPosition, wxSize(420, 360));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    dialog.SetSizer(sizer);
    MakeList(&dialog);
    sizer->Add(m_list, 1, wxEXPAND);
    // With the escape id at its default, wxDialog answers Escape by pressing the button with
    // wxID_CANCEL. Without this button the last step would have nothing to press.
    sizer->Add(new wxButton(&dialog, wxID_CANCEL, "Cancel"));
    dialog.Layout();
    dialog.Show();
    AddColumns({List::eItemEditText});
    AddItems(3);
    m_list->SetSelectionMode(List::eSelectNone);
    m_list->CreateTextCtrl(0, 0);
    TlCcTextCtrl* editor = TextEditor(m_list);
    ASSERT_NE(editor, nullptr);
    // While an editor is open the dialog's escape id is wxID_NONE, which makes wxDialog ignore
    // Escape instead of closing.
    EXPECT_EQ(dialog.GetEscapeId(), wxID_NONE);
    TakeSent();

    // The dialog sees the key first, as GTK delivers it, and leaves it to the editor.
    Key(dialog.GetEventHandler(), wxEVT_CHAR_HOOK, WXK_ESCAPE);
    EXPECT_TRUE(dialog.IsShown());
    Key(editor->GetEventHandler(), wxEVT_CHAR, WXK_ESCAPE);
    EXPECT_EQ(TakeSent(), (std::vector<Sent>{{TlCc_LISTCTRL_TEXT_CANCELED, 0, 0}}));
    EXPECT_EQ(m_list->GetEditor(), nullptr);
    // Ending the edit puts the default escape id back. If it stayed at wxID_NONE, Escape would no
    // longer close the dialog.
    EXPECT_EQ(dialog.GetEscapeId(), wxID_ANY);
    EXPECT_TRUE(dialog.IsShown());

    Key(dialog.GetEventHandler(), wxEVT_CHAR_HOOK, WXK_ESCAPE);
    Flush();
    EXPECT_FALSE(dialog.IsShown());
}

TEST_F(ListCtrlEditorsTest, ANarrowCellAtTheRightEdgeGetsAHundredPixelEditorEndingThere)
{
    AddColumns({List::eItemText, List::eItemEditText});
    AddItems(3);
    const int client = m_list->GetClientSize().GetWidth();
    // Leaves exactly 60 pixels for column 1, less than the 100 an editor takes at least here.
    m_list->SetColumnWidth(0, client - 60);
    m_list->SetSelectionMode(List::eSelectNone);
    // With a client width of 400, column 0 covers 0 to 340 and column 1 starts at 340. The editor
    // of column 1 is widened to 100 and moved left to 300 so that it ends at the edge; the editor
    // of column 0 keeps its cell's 340 pixels.
    const struct {
        unsigned long column;
        int x;
        int width;
    } cases[] = {{1, client - 100, 100}, {0, 0, client - 60}};
    for (const auto& c : cases) {
        m_list->CreateTextCtrl(1, c.column);
        ASSERT_NE(m_list->GetEditor(), nullptr) << c.column;
        const wxRect placed = m_list->GetEditor()->GetRect();
        EXPECT_EQ(placed.x, c.x) << c.column;
        EXPECT_EQ(placed.width, c.width) << c.column;
        wxRect cell;
        ASSERT_TRUE(m_list->GetItemRect(1, c.column, cell));
        EXPECT_GE(placed.y, cell.y) << c.column;
        EXPECT_LE(placed.GetBottom(), cell.GetBottom()) << c.column;
        // Ends this edit so that the next round places an editor of its own.
        m_list->FinishControl(List::eFinishCancel);
    }
}

// A text field and a choice are taller than a row at their best height under GTK: an editor lies
// within its row, covering no neighbour, at its best height when the row has room for it.
TEST_F(ListCtrlEditorsTest, AnEditorFitsTheRowItEdits)
{
    // At 110 pixels the columns are wide enough for the editor to start at its cell's left edge,
    // so only its height and vertical place are in question.
    AddColumns({List::eItemEditText, List::eItemChoice}, 110);
    AddItems(4);
    FillChoices(m_list);
    m_list->SetSelectionMode(List::eSelectNone);
    for (unsigned long column : {0ul, 1ul}) {
        SCOPED_TRACE(column);
        if (column == 0)
            m_list->CreateTextCtrl(1, column);
        else
            m_list->CreateChoice(1, column);
        wxWindow* const editor = m_list->GetEditor();
        ASSERT_NE(editor, nullptr);
        wxRect row;
        ASSERT_TRUE(m_list->GetItemRect(1, column, row));
        const wxRect placed = editor->GetRect();
        EXPECT_EQ(placed.x, row.x);
        EXPECT_GE(placed.y, row.y);
        EXPECT_LE(placed.GetBottom(), row.GetBottom());
        // A best height of 34 in a row of 20 gives 20, while a best height of 18 gives 18: the
        // editor is cut down to the row but never stretched to fill it.
        EXPECT_EQ(placed.height, std::min(editor->GetBestSize().GetHeight(), row.height));
        m_list->FinishControl(List::eFinishCancel);
        Flush();
    }
}

TEST_F(ListCtrlEditorsTest, ATextTrailerOpensAnEmptyEditorInTheFirstShownNormalColumn)
{
    // The separator takes index 0, so the two editable columns are 1 and 2. Hiding column 1 leaves
    // column 2 as the first normal one shown.
    m_list->AddSeparatorColumn(20);
    AddColumns({List::eItemEditText, List::eItemEditText});
    m_list->ShowColumn(1, false);
    AddItems(2);
    m_list->SetTrailerItem(List::eTrailerTextEditor, "new entry");
    wxRect trailer;
    ASSERT_TRUE(m_list->GetItemRect(2, trailer));
    // The separator is 20 pixels wide and column 1 is hidden, so x = 25 falls just inside column
    // 2. With two items, the trailer has index 2.
    Click({25, trailer.y + trailer.height / 2});
    ASSERT_NE(TextEditor(m_list), nullptr);
    // The trailer's own text, "new entry", is a prompt and is not carried into the editor.
    EXPECT_TRUE(TextEditor(m_list)->GetValue().empty());
    wxRect cell;
    ASSERT_TRUE(m_list->GetItemRect(2, 2, cell));
    EXPECT_EQ(TextEditor(m_list)->GetPosition().x, cell.x);
    EXPECT_TRUE(Selection().empty());  // the trailer click leaves the selection
    // Nothing opens for a hidden item, a column out of range or an index past the trailer.
    m_list->FinishControl(List::eFinishCancel);
    // Three refusals in turn: item 0 is hidden, column 9 is beyond the three columns, and item 3
    // is one past the trailer at index 2.
    m_list->ShowItem(0, false);
    m_list->CreateTextCtrl(0, 2);
    m_list->CreateTextCtrl(1, 9);
    m_list->CreateTextCtrl(3, 2);
    EXPECT_EQ(m_list->GetEditor(), nullptr);
}

TEST_F(ListCtrlEditorsTest, ChoiceTrailersOpenOnAClickOrADoubleClickAsTheirKindSays)
{
    AddColumns({List::eItemText, List::eItemText});
    AddItems(2);
    FillChoices(m_list);
    // Each choice kind is tried with its own mouse event and with the other one, so a kind that
    // opened on both would fail. The plain text trailer must not open a choice at all.
    const struct {
        List::TrailerItem_e kind;
        wxEventType mouse;
        bool opens;
    } cases[] = {
        {List::eTrailerChoiceOnClick, wxEVT_LEFT_DOWN, true},
        {List::eTrailerChoiceOnClick, wxEVT_LEFT_DCLICK, false},
        {List::eTrailerChoiceOnDoubleClick, wxEVT_LEFT_DOWN, false},
        {List::eTrailerChoiceOnDoubleClick, wxEVT_LEFT_DCLICK, true},
        {List::eTrailerText, wxEVT_LEFT_DOWN, false},
    };
    for (const auto& c : cases) {
        m_list->SetTrailerItem(c.kind, "add");
        // Selects row 0 so that there is a selection for the trailer's click to leave alone or its
        // double click to clear.
        ClickCell(0, 0);
        TakeSent();
        // The mouse is over column 1 and the events name column 1, yet the editor is placed at x =
        // 0. The reported column and the place of a trailer's editor are separate things.
        Mouse(c.mouse, CellCentre(2, 1));
        wxWindow* editor = m_list->GetEditor();
        // The cast of a null editor is null too, so one comparison covers both the opened and the
        // unopened cases.
        EXPECT_EQ(dynamic_cast<TlCcChoice*>(editor) != nullptr, c.opens) << c.kind << "," << c.mouse;
        if (c.opens) {
            EXPECT_EQ(TakeSent(), (std::vector<Sent>{{TlCc_LISTCTRL_CHOICE_PRECREATE, 2, 1},
                                                     {TlCc_LISTCTRL_CHOICE_PRESHOW, 2, 1}}));
            // The double click clears the selection; the click leaves it.
            EXPECT_EQ(Selection().empty(), c.kind == List::eTrailerChoiceOnDoubleClick) << c.kind;
            // The trailer's editor lies in the first shown normal column.
            EXPECT_EQ(editor->GetPosition().x, 0);
        }
        // Also runs in the rounds that opened nothing, where FinishControl merely returns false.
        m_list->FinishControl(List::eFinishCancel);
        Flush();
    }
}

TEST_F(ListCtrlEditorsTest, AddingOrDeletingAnItemCancelsTheEdit)
{
    AddColumns({List::eItemEditText});
    AddItems(3);
    m_list->SetSelectionMode(List::eSelectNone);
    // The first round appends a fourth item and the second deletes item 0 from the longer list.
    // Neither touches row 1 itself, but the edit is cancelled all the same.
    for (const bool add : {true, false}) {
        m_list->CreateTextCtrl(1, 0);
        ASSERT_NE(m_list->GetEditor(), nullptr);
        TakeSent();
        if (add)
            m_list->AddItem("more", nullptr);
        else
            m_list->DeleteItem(0);
        // The cancel names row 1 even when row 0 is deleted, which would move the edited item up
        // to 0: the report carries the index the edit was opened with.
        EXPECT_EQ(TakeSent(), (std::vector<Sent>{{TlCc_LISTCTRL_TEXT_CANCELED, 1, 0}})) << add;
        EXPECT_EQ(m_list->GetEditor(), nullptr) << add;
    }
}

// A window destroyed while a cell is edited takes the focus from the editor; the edit ends
// without a report, as the owners that would take one may be gone already.
TEST_F(ListCtrlEditorsTest, AWindowDestroyedWithAnOpenEditorReportsNoEdit)
{
    AddColumns({List::eItemEditText});
    AddItems(3);
    // The editor can take the real keyboard focus only in an active window, and without that focus
    // the destruction below would cause no focus loss to test.
    ASSERT_TRUE(ActivateFrame());
    m_list->SetSelectionMode(List::eSelectNone);
    m_list->CreateTextCtrl(1, 0);
    ASSERT_NE(TextEditor(m_list), nullptr);
    TextEditor(m_list)->ChangeValue("typed");
    ASSERT_EQ(wxWindow::FindFocus(), m_list->GetEditor());
    TakeSent();
    // The list is a child of the frame and goes with it, so the fixture's pointer is cleared
    // before it can dangle.
    m_list = nullptr;
    m_frame.reset();
    EXPECT_TRUE(TakeSent().empty());
}

TEST_F(ListCtrlEditorsTest, ATypeThreeCellTakesTheAcceptedTextAndItsFittedColumnWidens)
{
    m_list->AddColumn("c0", List::eAlignLeft, -1, List::eColumnNormal);
    // For this item type the list writes the accepted text into the cell itself; no handler here
    // does so.
    m_list->SetDefaultItemType(0, List::eItemAutoEditText);
    AddItems(2);
    m_list->SetColumnWidth(0, -1);
    // The width fitted to the short texts "item 0" and "item 1", taken as the base for the
    // comparison after the edit.
    const int before = m_list->GetColumnWidth(0);
    m_list->SetSelectionMode(List::eSelectNone);
    m_list->CreateTextCtrl(1, 0);
    ASSERT_NE(TextEditor(m_list), nullptr);
    TextEditor(m_list)->ChangeValue("a much longer text than any item had");
    EXPECT_TRUE(m_list->FinishControl(List::eFinishAccept));
    EXPECT_EQ(m_list->GetItemText(1, 0), "a much longer text than any item had");
    EXPECT_GT(m_list->GetColumnWidth(0), before);
    // A cancelled edit leaves the cell.
    m_list->CreateTextCtrl(0, 0);
    TextEditor(m_list)->ChangeValue("dropped");
    EXPECT_TRUE(m_list->FinishControl(List::eFinishCancel));
    EXPECT_EQ(m_list->GetItemText(0, 0), "item 0");
    // The return value tells whether there was an edit to end. The cancel above closed it, so a
    // second one finds nothing and returns false.
    EXPECT_FALSE(m_list->FinishControl(List::eFinishCancel));
}

TEST_F(ListCtrlEditorsTest, TheFactoriesAndThePreCreateEventSupplyTheEditorAndAVetoDropsIt)
{
    // Removes the fixture's own list, which leaves m_list pointing at a deleted window until the
    // next line clears it. The children counted at the end are those of the new list.
    m_frame->DestroyChildren();
    m_list = nullptr;
    auto* list = new FactoryList(m_frame.get(), wxID_ANY, wxDefaultPosition, wxSize(400, 300));
    list->AddColumn("c0", TlCcListCtrl::eAlignLeft, 80, TlCcListCtrl::eColumnNormal);
    list->SetDefaultItemType(0, TlCcListCtrl::eItemEditText);
    list->AddItem("x", nullptr);
    list->SetSelectionMode(TlCcListCtrl::eSelectNone);
    list->CreateTextCtrl(0, 0);
    EXPECT_NE(dynamic_cast<OwnTextCtrl*>(list->GetEditor()), nullptr);
    list->CreateChoice(0, 0);  // closes the text by its kind first
    EXPECT_NE(dynamic_cast<OwnChoice*>(list->GetEditor()), nullptr);
    list->FinishControl(TlCcListCtrl::eFinishCancel);

    // Kept as a raw pointer because ownership passes on through the event.
    TlCcTextCtrl* supplied = std::make_unique<TlCcTextCtrl>().release();  // the list's child once created
    // The exchange hands the control over once and leaves null behind. A later opening then gets
    // null rather than a pointer to an editor that has already been ended.
    list->Bind(TlCc_LISTCTRL_TEXT_PRECREATE, [&supplied](TlCcListCtrlEvent& event) {
        event.SetTextCtrl(std::exchange(supplied, nullptr));
    });
    // Copied before the opening, since the handler sets supplied to null; the copy is only
    // compared and gives no ownership.
    TlCcTextCtrl* const expected = supplied;
    list->CreateTextCtrl(0, 0);
    EXPECT_EQ(list->GetEditor(), expected);
    list->FinishControl(TlCcListCtrl::eFinishCancel);
    Flush();

    // The veto comes at pre-show, when an editor has already been made, so refusing it also means
    // disposing of it.
    list->Bind(TlCc_LISTCTRL_TEXT_PRESHOW, [](TlCcListCtrlEvent& event) { event.Veto(); });
    list->CreateTextCtrl(0, 0);
    EXPECT_EQ(list->GetEditor(), nullptr);
    Flush();
    // No child may remain: neither the ended editors nor the vetoed one, which was never shown.
    EXPECT_EQ(list->GetChildren().GetCount(), 0u);
}

TEST_F(ListCtrlEditorsTest, ThePointerOverACellAsksForItsToolTipOnceAndNoTipIsShown)
{
    AddColumns({List::eItemText, List::eItemEditText});
    AddItems(3);
    m_list->SetItemText(1, 1, "a text far too long for a column of sixty pixels");
    std::vector<Sent> asked;
    // The handler keeps its own list of requests and does not skip, so the event stops here.
    m_list->Bind(TlCc_LISTCTRL_TOOLTIP_PRESHOW, [&asked](TlCcListCtrlEvent& event) {
        asked.push_back({event.GetEventType(), event.GetItem(), event.GetColumn()});
        event.SetText("more");
    });
    TlCcListCtrl::ToolTipItem probe(m_list);
    // The probe is asked directly, without pointer events: the long text in (1, 1) is cut short,
    // the brief one in (1, 0) fits, and row 7 does not exist in a list of three and gives false.
    EXPECT_TRUE(probe.IsCellTextEllipsed(1, 1));
    EXPECT_FALSE(probe.IsCellTextEllipsed(1, 0));
    EXPECT_FALSE(probe.IsCellTextEllipsed(7, 0));
    const wxPoint first = CellCentre(1, 1);
    // Three movements over two cells make two requests: the 3-pixel step stays in cell (1, 1) and
    // asks nothing, the move to (2, 0) asks again.
    Mouse(wxEVT_MOTION, first);
    Mouse(wxEVT_MOTION, first + wxPoint(3, 0));  // the same cell
    Mouse(wxEVT_MOTION, CellCentre(2, 0));
    EXPECT_EQ(asked, (std::vector<Sent>{{TlCc_LISTCTRL_TOOLTIP_PRESHOW, 1, 1}, {TlCc_LISTCTRL_TOOLTIP_PRESHOW, 2, 0}}));
    // The handler did supply the text "more", yet the window's native tool tip stays empty.
    EXPECT_TRUE(m_list->GetToolTipText().empty());
    // None while an editor is open.
    asked.clear();
    m_list->SetSelectionMode(List::eSelectNone);
    m_list->CreateTextCtrl(0, 1);
    // The pointer is over row 1 while row 0 is edited, so it is the open editor anywhere in the
    // list that stops the request, not one under the pointer.
    Mouse(wxEVT_MOTION, CellCentre(1, 0));
    EXPECT_TRUE(asked.empty());
}

TEST_F(ListCtrlEditorsTest, ScreenshotsOfTheOpenTextAndChoiceEditors)
{
    AddColumns({List::eItemEditText, List::eItemChoice, List::eItemCheckBox}, 110);
    AddItems(6);
    for (unsigned long item = 0; item < 6; ++item) {
        m_list->SetItemText(item, 1, "Tray 1");
        // Rows 0, 2 and 4 are checked, so the pictures show both states of the check box.
        m_list->SetCheck(item, 2, item % 2 == 0);
    }
    FillChoices(m_list);
    ClickCell(2, 0);
    ClickCell(2, 0);
    ASSERT_NE(TextEditor(m_list), nullptr);
    TextEditor(m_list)->ChangeValue("Cover sheet");
    // An empty result from the screenshot call counts as a failure to save.
    EXPECT_FALSE(PdSaveScreenshot(m_list, "list_ctrl_text_editor").empty());
    m_list->FinishControl(List::eFinishAccept);
    // Row 2 is the selected one at this point, so row 3 again needs one click to select it and a
    // second to open its choice.
    ClickCell(3, 1);
    ClickCell(3, 1);
    ASSERT_NE(dynamic_cast<TlCcChoice*>(m_list->GetEditor()), nullptr);
    EXPECT_FALSE(PdSaveScreenshot(m_list, "list_ctrl_choice_editor").empty());
    m_list->FinishControl(List::eFinishCancel);
    Flush();
}

}  // namespace
