// The list under the mouse and the keys: the selection rules of clicks and keys, the key table,
// checks toggled on every selected row, scrolling by the scrollbar and the wheel, hit testing and
// column resizing.

#include "ui/controls/list_ctrl.h"
#include "ui/controls/tests/list_ctrl_test_support.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <vector>

namespace {

using ListCtrlInputTest = ListInputTest;

// The steps share one list, so each expected selection grows out of the step before. A plain click
// replaces the selection and sets the anchor. Shift replaces it with the range from the anchor to
// the clicked row and leaves the anchor: from anchor 8, a click on 3 gives 3 to 8 and drops row 2.
// Command toggles one row; selecting row 8 moves the anchor there, while deselecting row 4 leaves
// the anchor at 8 and moves the focus alone.
TEST_F(ListCtrlInputTest, ClicksWithShiftAndCommandSelectRangesFromTheAnchor)
{
    AddColumns({List::eItemText});
    AddItems(12);
    const struct {
        unsigned long item;
        int modifiers;
        std::vector<unsigned long> selected;
        unsigned long anchor;
    } steps[] = {
        {2, eNoKey, {2}, 2},
        {5, eShift, {2, 3, 4, 5}, 2},
        {8, eCommand, {2, 3, 4, 5, 8}, 8},
        {3, eShift, {3, 4, 5, 6, 7, 8}, 8},
        {4, eCommand, {3, 5, 6, 7, 8}, 8},  // command toggles the row off
        {6, eNoKey, {6}, 6},
    };
    for (const auto& step : steps) {
        ClickCell(step.item, 0, step.modifiers);
        EXPECT_EQ(SortedSelection(), step.selected) << step.item;
        EXPECT_EQ(m_list->GetAnchorItem(), step.anchor) << step.item;
        EXPECT_EQ(m_list->GetFocusedItem(), step.item) << step.item;
    }
    // Selection events are posted rather than sent, so the counter can only be read after the
    // queue has been emptied. The check asks for at least one event and pins no number, so events
    // per click may change without breaking this test.
    Flush();
    EXPECT_GT(m_selectionEvents, 0);
}

TEST_F(ListCtrlInputTest, AClickOffTheRowsClearsTheSelectionUnlessAModifierIsHeld)
{
    AddColumns({List::eItemText});
    AddItems(3);
    ClickCell(1, 0);
    wxRect last;
    ASSERT_TRUE(m_list->GetItemRect(2, last));
    // Two kinds of empty space are tried. This point lies under the last row but within the
    // column's width, the next one lies at the height of row 2 but to the right of the only
    // column.
    const wxPoint below(10, last.GetBottom() + 20);
    const wxPoint rightOfColumns(200, last.y + 2);
    EXPECT_EQ(m_list->GetHittedItem(below.x, below.y, true), sc_none);
    EXPECT_EQ(m_list->GetHittedItem(rightOfColumns.x, rightOfColumns.y, false), sc_none);
    // With true as the third argument the whole width of the row counts as a hit, so the point
    // beside the columns answers row 2; with false it answers sc_none. A point below the rows
    // belongs to no row even with true.
    EXPECT_EQ(m_list->GetHittedItem(rightOfColumns.x, rightOfColumns.y, true), 2u);
    Click(below, eShift);
    EXPECT_EQ(Selection(), std::vector<unsigned long>{1});
    // Although this point is level with row 2, the click does not select that row: a click beside
    // the columns is treated as one off the rows.
    Click(rightOfColumns);
    EXPECT_TRUE(Selection().empty());
    // The selection is made anew, so that the click below the rows has something to clear.
    ClickCell(1, 0);
    Click(below);
    EXPECT_TRUE(Selection().empty());
}

TEST_F(ListCtrlInputTest, CommandWithAnArrowMovesTheFocusAloneAndSpaceAddsTheRow)
{
    AddColumns({List::eItemText});
    AddItems(3);
    EXPECT_EQ(m_list->GetFocusedItem(), 2u);  // unset reads as the last item
    ClickCell(2, 0);
    // From row 2 the two command presses carry the focus to 1 and then 0 while row 2 stays the
    // only selected one. Space then adds the focused row to the selection instead of replacing it,
    // and moves the anchor to it, which gives {0, 2} with anchor 0.
    Key(WXK_UP, eCommand);
    EXPECT_EQ(m_list->GetFocusedItem(), 1u);
    EXPECT_EQ(Selection(), std::vector<unsigned long>{2});
    Key(WXK_UP, eCommand);
    Key(WXK_SPACE);
    EXPECT_EQ(SortedSelection(), (std::vector<unsigned long>{0, 2}));
    EXPECT_EQ(m_list->GetAnchorItem(), 0u);
}

TEST_F(ListCtrlInputTest, TheKeysMoveTheFocusAndTheSelectionAsTheirTableSays)
{
    AddColumns({List::eItemText});
    AddItems(40);
    // How many rows fit depends on the font, so the number is read from the list and not written
    // into the table. It is taken with the list at its top, and the Home step brings the list back
    // there before the page keys use it. The assertion makes sure that rows remain below the page,
    // or the paging checks would prove nothing.
    const unsigned long lastVisible = m_list->CalcLastFullyVisibleItem();
    ASSERT_LT(lastVisible, 39u);
    const struct {
        int key;
        int modifiers;
        unsigned long focus;
        std::vector<unsigned long> selected;
    } steps[] = {
        {WXK_DOWN, eNoKey, 1, {1}},
        {WXK_DOWN, eShift, 2, {1, 2}},
        {WXK_END, eNoKey, 39, {39}},
        {WXK_UP, eNoKey, 38, {38}},
        {WXK_HOME, eShift, 0, {}},  // checked below: 0 to 38
        {WXK_PAGEDOWN, eNoKey, lastVisible, {lastVisible}},
        {WXK_PAGEUP, eNoKey, 0, {0}},
    };
    // The click gives the table its starting point: focus and anchor on row 0. Each step then
    // starts where the one before ended, so the order of the steps matters.
    ClickCell(0, 0);
    for (const auto& step : steps) {
        Key(step.key, step.modifiers);
        EXPECT_EQ(m_list->GetFocusedItem(), step.focus) << step.key;
        // The plain Up before this step left the anchor on 38, so shift with Home selects 0 to 38,
        // which is 39 rows. Only the count is compared here, and the empty vector in the table is
        // not used.
        if (step.key == WXK_HOME)
            EXPECT_EQ(Selection().size(), 39u);
        else
            EXPECT_EQ(SortedSelection(), step.selected) << step.key;
    }
    // A page down from the last visible row scrolls a page and takes the new last visible row.
    Key(WXK_PAGEDOWN);
    // The loop ended on row 0, so the first press only moved the focus to the last visible row, as
    // in the table. This second press starts from that row and therefore has to scroll.
    Key(WXK_PAGEDOWN);
    EXPECT_GT(m_list->GetFirstFullyVisibleItem(), 0u);
    EXPECT_EQ(m_list->GetFocusedItem(), m_list->CalcLastFullyVisibleItem());
    EXPECT_GT(m_list->GetFocusedItem(), lastVisible);
}

// Whether the list's focus mark for the item leaves any trace on a blank row.
bool FocusDrawn(TlCcListCtrl* list, unsigned long item)
{
    const wxRect row(0, 0, 120, list->GetItemHeight(item));
    wxBitmap canvas(row.width, row.height, 24);
    {
        // The device context lives in a block of its own because the bitmap stays selected into it
        // until it is destroyed; the bitmap must be released before it is turned into an image.
        wxMemoryDC dc(canvas);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        list->DrawFocus(dc, row, item, wxPoint(-1, -1));
    }
    const wxImage image = canvas.ConvertToImage();
    // The canvas was cleared to pure white, so a pixel that differs in a single channel can only
    // come from DrawFocus.
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetRed(x, y) != 255 || image.GetGreen(x, y) != 255 || image.GetBlue(x, y) != 255)
                return true;
    return false;
}

TEST_F(ListCtrlInputTest, WithoutSelectionTheKeysScrollAndNoFocusIsKept)
{
    AddColumns({List::eItemText, List::eItemText});
    // Together the columns are now 760 pixels wide, more than the window shows, so that the side
    // arrows further down have somewhere to scroll.
    m_list->SetColumnWidth(1, 700);
    AddItems(40);
    m_list->SetSelectionMode(List::eSelectNone);
    Key(WXK_DOWN);
    EXPECT_EQ(m_list->GetFirstFullyVisibleItem(), 1u);
    Key(WXK_UP);
    EXPECT_EQ(m_list->GetFirstFullyVisibleItem(), 0u);
    Key(WXK_END);
    EXPECT_EQ(m_list->GetFirstFullyVisibleItem(), m_list->FindFirstFullyVisibleFromBottom(39));
    EXPECT_EQ(m_list->CalcLastFullyVisibleItem(), 39u);
    Key(WXK_HOME);
    EXPECT_EQ(m_list->GetFirstFullyVisibleItem(), 0u);
    const unsigned long firstPageEnd = m_list->CalcLastFullyVisibleItem();
    Key(WXK_PAGEDOWN);
    // Paging leaves no overlap: the row after the last fully visible one becomes the first. If
    // rows 0 to 9 were fully visible, the next page would start at 10.
    EXPECT_EQ(m_list->GetFirstFullyVisibleItem(), firstPageEnd + 1);
    Key(WXK_PAGEUP);
    EXPECT_EQ(m_list->GetFirstFullyVisibleItem(), 0u);
    Key(WXK_PAGEDOWN);
    Key(WXK_RIGHT);
    Key(WXK_RIGHT);
    EXPECT_EQ(m_list->GetScrollPos(wxHORIZONTAL), 2);
    Key(WXK_LEFT);
    EXPECT_EQ(m_list->GetScrollPos(wxHORIZONTAL), 1);
    const unsigned long top = m_list->GetFirstFullyVisibleItem();
    Key(WXK_SPACE);
    EXPECT_EQ(m_list->GetFirstFullyVisibleItem(), top);
    // In this mode a focus that is not set answers sc_none; in the multiple mode it would read as
    // the last item.
    EXPECT_EQ(m_list->GetFocusedItem(), sc_none);
    EXPECT_TRUE(Selection().empty());
    for (unsigned long item = top; item <= m_list->CalcLastFullyVisibleItem(); ++item)
        EXPECT_FALSE(FocusDrawn(m_list, item)) << item;

    // What the mark looks like where a list keeps a focus.
    m_list->SetSelectionMode(List::eSelectMultiple);
    m_list->SetFocusedItem(top + 1, List::eFocusOnly);
    // This is the counter-check for the loop above: the same helper does see a mark once a row has
    // the focus, so its negative answers are not due to a drawing that leaves no trace anywhere.
    EXPECT_TRUE(FocusDrawn(m_list, top + 1));
    EXPECT_FALSE(FocusDrawn(m_list, top));
}

// The keys of the table that act alike in every selection mode: Tab moves the keyboard focus on
// through the parent, command with the keypad's plus fits every column, and without a tree node
// Left and Right scroll the columns by a pixel.
TEST_F(ListCtrlInputTest, TabCommandPlusAndTheSideArrowsActInEveryMode)
{
    auto* panel = new wxPanel(m_frame.get());
    // Tab order among siblings follows the order of creation. The list therefore has to be made
    // between the two buttons, or Tab and shift with Tab would reach other windows than the checks
    // expect.
    auto* before = new wxButton(panel, wxID_ANY, "before");
    MakeList(panel);
    auto* after = new wxButton(panel, wxID_ANY, "after");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(before);
    sizer->Add(m_list, 1, wxEXPAND);
    sizer->Add(after);
    panel->SetSizer(sizer);
    m_frame->SetClientSize(400, 360);
    panel->SetSize(m_frame->GetClientSize());
    panel->Layout();
    AddColumns({List::eItemText, List::eItemText});
    AddItems(3);
    m_list->SetItemText(1, 1, "a text wider than the column it stands in");
    // FindFocus can only answer a window of this program while the program holds the keyboard
    // focus, so without an active frame the checks below would say nothing about the list.
    ASSERT_TRUE(ActivateFrame());

    for (const List::SelectionMode_e mode : {List::eSelectNone, List::eSelectMultiple}) {
        m_list->SetSelectionMode(mode);
        m_list->SetFocus();
        ASSERT_EQ(wxWindow::FindFocus(), m_list) << mode;
        Key(WXK_TAB);
        EXPECT_EQ(wxWindow::FindFocus(), after) << mode;
        m_list->SetFocus();
        Key(WXK_TAB, eShift);
        EXPECT_EQ(wxWindow::FindFocus(), before) << mode;

        // Each round starts from narrow columns at position 0, because the round before leaves
        // column 1 at 700 pixels. Without the reset the plus key would be tried on a column that
        // is already wide.
        m_list->SetColumnWidth(0, 60);
        m_list->SetColumnWidth(1, 60);
        m_list->SetScrollPos(wxHORIZONTAL, 0);
        Key(WXK_NUMPAD_ADD, eCommand | eShift);
        EXPECT_EQ(m_list->GetColumnWidth(1), 60) << mode << ": not with shift";
        Key(WXK_NUMPAD_ADD, eCommand);
        const int fitted = m_list->GetColumnWidth(1);
        EXPECT_GT(fitted, 200) << mode;
        // A width of -1 asks the list to fit the column to its contents. The key must arrive at
        // the same width as that call.
        m_list->SetColumnWidth(1, -1);
        EXPECT_EQ(m_list->GetColumnWidth(1), fitted) << mode;

        m_list->SetColumnWidth(1, 700);
        Key(WXK_RIGHT);
        Key(WXK_RIGHT);
        Key(WXK_LEFT);
        // Two steps right and one left make 2 - 1 = 1. Of the next two Left presses the first
        // reaches 0 and the second has to stay there instead of going to -1.
        EXPECT_EQ(m_list->GetScrollPos(wxHORIZONTAL), 1) << mode;
        Key(WXK_LEFT);
        Key(WXK_LEFT);
        EXPECT_EQ(m_list->GetScrollPos(wxHORIZONTAL), 0) << mode << ": never before the first column";
    }
}

TEST_F(ListCtrlInputTest, TreeNodesOpenWithSpaceAndRightAndCloseWithLeft)
{
    AddColumns({List::eItemText});
    AddItems(3);
    m_list->SetItemType(1, 0, List::eItemTreeNode);
    // Row 1 gets the focus by key, so no click falls on its tree cell. The events so far are then
    // taken away, which leaves only toggles to be counted at the end.
    ClickCell(0, 0);
    Key(WXK_DOWN);
    ASSERT_EQ(m_list->GetFocusedItem(), 1u);
    TakeSent();
    const struct {
        int key;
        bool expanded;
    } steps[] = {{WXK_SPACE, true}, {WXK_SPACE, true}, {WXK_LEFT, false}, {WXK_LEFT, false}, {WXK_RIGHT, true}};
    for (const auto& step : steps) {
        Key(step.key);
        EXPECT_EQ(m_list->IsExpanded(1, 0), step.expanded) << step.key;
    }
    // Starting closed, the five keys give open, open, closed, closed, open. Only the first, third
    // and fifth change anything: Space does not close an open node, and Left on a closed one sends
    // nothing.
    EXPECT_EQ(TakeSent().size(), 3u);  // one toggle per change
    EXPECT_EQ(Selection(), std::vector<unsigned long>{1});
}

TEST_F(ListCtrlInputTest, ACheckBoxClickTogglesEverySelectedRowWithAnEnabledCell)
{
    AddColumns({List::eItemCheckBox, List::eItemText});
    AddItems(8);
    // The rows are selected through the text column, so that no check box is toggled while the
    // selection is being built.
    ClickCell(1, 1);
    ClickCell(4, 1, eCommand);
    ClickCell(6, 1, eCommand);
    m_list->EnableCell(6, 0, false);
    TakeSent();
    ClickCell(1, 0);
    // A plain click on the box of a selected row keeps the whole selection, where a plain click on
    // a text cell would reduce it to that row. Row 6 stays selected, but its disabled cell is
    // neither toggled nor reported.
    EXPECT_EQ(TakeSent(), (std::vector<Sent>{{TlCc_LISTCTRL_CHECK_CHANGED, 1, 0}, {TlCc_LISTCTRL_CHECK_CHANGED, 4, 0}}));
    EXPECT_TRUE(m_list->IsChecked(1, 0));
    EXPECT_TRUE(m_list->IsChecked(4, 0));
    EXPECT_FALSE(m_list->IsChecked(6, 0));
    EXPECT_EQ(SortedSelection(), (std::vector<unsigned long>{1, 4, 6}));
    // The press alone toggles nothing: the toggle comes with the release.
    Mouse(wxEVT_LEFT_DOWN, CellCentre(4, 0));
    EXPECT_TRUE(TakeSent().empty());
    Mouse(wxEVT_LEFT_UP, CellCentre(4, 0));
    EXPECT_FALSE(m_list->IsChecked(1, 0));
    EXPECT_FALSE(m_list->IsChecked(4, 0));
    // A check box of an unselected row selects that row alone first.
    ClickCell(2, 0);
    EXPECT_EQ(Selection(), std::vector<unsigned long>{2});
    EXPECT_TRUE(m_list->IsChecked(2, 0));
}

TEST_F(ListCtrlInputTest, TheThumbCountsShownRowsAndAWheelNotchScrollsItsLines)
{
    AddColumns({List::eItemText});
    AddItems(100);
    for (unsigned long item = 10; item < 20; ++item)
        m_list->ShowItem(item, false);
    // The thumb position is a count of shown rows, not an item index. Positions 0 to 9 are items 0
    // to 9; as 10 to 19 are hidden, position 10 is item 20 and position 15 is item 25.
    wxScrollWinEvent thumb(wxEVT_SCROLLWIN_THUMBTRACK, 15, wxVERTICAL);
    m_list->GetEventHandler()->ProcessEvent(thumb);
    EXPECT_EQ(m_list->GetFirstFullyVisibleItem(), 25u);

    m_list->SetFirstFullyVisibleItem(0);
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    // A negative rotation scrolls down: -120 / 120 is one notch, times 3 lines makes row 3. Half a
    // notch upwards must then leave row 3 in place, although there is room above to scroll into.
    wheel.m_wheelRotation = -120;
    wheel.m_wheelDelta = 120;
    wheel.m_linesPerAction = 3;
    m_list->GetEventHandler()->ProcessEvent(wheel);
    EXPECT_EQ(m_list->GetFirstFullyVisibleItem(), 3u);
    wheel.m_wheelRotation = 60;  // less than a notch
    m_list->GetEventHandler()->ProcessEvent(wheel);
    EXPECT_EQ(m_list->GetFirstFullyVisibleItem(), 3u);
}

TEST_F(ListCtrlInputTest, AColumnEdgeDraggedPastItsStartGivesWidthZeroAndADoubleClickFitsIt)
{
    AddColumns({List::eItemText, List::eItemText});
    AddItems(3);
    m_list->SetItemText(1, 1, "a rather long text in the second column");
    const wxRect header = m_list->GetHeaderRect();
    const int y = header.y + header.height / 2;
    Mouse(wxEVT_LEFT_DOWN, {119, y});  // on column 1's right edge
    Mouse(wxEVT_MOTION, {100, y});
    // The width runs from the column's start to the pointer, not from the point where the edge was
    // grabbed: column 1 starts at 60, so the pointer at 100 gives 40. At 30 the difference is -30,
    // which is cut to 0, and column 0 keeps its 60 pixels.
    EXPECT_EQ(m_list->GetColumnWidth(1), 40);
    Mouse(wxEVT_MOTION, {30, y});
    EXPECT_EQ(m_list->GetColumnWidth(1), 0);
    Mouse(wxEVT_LEFT_UP, {30, y});
    EXPECT_EQ(m_list->GetColumnWidth(0), 60);
    EXPECT_EQ(m_list->GetSortColumn(), sc_none);  // a resize is no header click

    // The edge of the empty column lies on column 0's; a double click there fits column 1.
    Mouse(wxEVT_LEFT_DCLICK, {61, y});
    const int fitted = m_list->GetColumnWidth(1);
    EXPECT_GT(fitted, 100);
    m_list->SetColumnWidth(1, -1);
    EXPECT_EQ(m_list->GetColumnWidth(1), fitted);
    EXPECT_EQ(m_list->GetColumnWidth(0), 60);
}

TEST_F(ListCtrlInputTest, TheFakeHitClicksTheCellsCentreAsTheMouseWould)
{
    AddColumns({List::eItemCheckBox, List::eItemText});
    AddItems(3);
    m_list->FakeHit(2, 1);
    EXPECT_EQ(Selection(), std::vector<unsigned long>{2});
    m_list->FakeHit(2, 0);
    EXPECT_TRUE(m_list->IsChecked(2, 0));
    m_list->FakeHit(9, 0);  // no such row
    EXPECT_EQ(Selection(), std::vector<unsigned long>{2});
}

// The user's own Tab, through the X server: the focus moves on by one window, not by two (the
// toolkit's own traversal and the list's).
TEST_F(ListCtrlInputTest, ARealTabMovesTheFocusOnByOneWindow)
{
    auto* panel = new wxPanel(m_frame.get());
    auto* before = new wxTextCtrl(panel, wxID_ANY, "", wxPoint(10, 10));
    MakeList(panel);
    m_list->SetSize(10, 50, 200, 100);
    auto* after = new wxTextCtrl(panel, wxID_ANY, "", wxPoint(10, 160));
    // The fourth window makes a double step visible: if Tab moved twice, the focus would land here
    // and not on the window after the list.
    new wxTextCtrl(panel, wxID_ANY, "", wxPoint(10, 200));
    panel->SetSize(m_frame->GetClientSize());
    AddColumns({List::eItemText});
    AddItems(3);
    ASSERT_TRUE(ActivateFrame());
    // Simulated keys and focus changes travel through the X server and arrive later, so the wait
    // handles events up to 50 times with 10 ms between. It ends early once the window has the
    // focus and otherwise answers false.
    const auto focusReaches = [](wxWindow* window) {
        for (int i = 0; i < 50 && wxWindow::FindFocus() != window; ++i) {
            wxYield();
            wxMilliSleep(10);
        }
        return wxWindow::FindFocus() == window;
    };
    m_list->SetFocus();
    ASSERT_TRUE(focusReaches(m_list));
    wxUIActionSimulator keyboard;
    keyboard.Char(WXK_TAB);
    EXPECT_TRUE(focusReaches(after));
    m_list->SetFocus();
    ASSERT_TRUE(focusReaches(m_list));
    keyboard.Char(WXK_TAB, wxMOD_SHIFT);
    EXPECT_TRUE(focusReaches(before));
}

}  // namespace
