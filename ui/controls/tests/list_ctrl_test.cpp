// The list control's model under a real X server: creation and the layout handler, cells made on
// demand, the index lists that follow the items, the filters, the events, the update lock, and the
// language bookkeeping on a real list.

#include "ui/controls/list_ctrl.h"

#include "core/localization/localization.h"
#include "tests/support/gui/test_ui_context.h"
#include "tests/support/temp_folder.h"
#include "ui/controls/panel_list_ctrl.h"
#include "util/config/preference_folders.h"
#include "util/text/os_languages.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>
#include <wx/sizer.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xh_panel.h>
#include <wx/xrc/xh_sizer.h>
#include <wx/xrc/xmlres.h>

#include <clocale>
#include <memory>
#include <string>
#include <vector>

namespace {

using List = TlCcListCtrl;
constexpr unsigned long sc_none = TlCcListCtrl::sc_none;

// Counts what reaches the window while the list is not locked: scrollbar settings and refreshes.
class CountingList : public TlCcListCtrl {
public:
    using TlCcListCtrl::TlCcListCtrl;
    void SetScrollbar(int orientation, int position, int thumb, int range, bool refresh) override
    {
        // Calls made under the lock still go on to the base class but are not counted. The
        // counters thus hold only what the list does outside a lock, which lets a test see whether
        // an unlock leads to one update or to many.
        if (!IsUpdateLocked())
            ++(orientation == wxVERTICAL ? verticalSettings : horizontalSettings);
        TlCcListCtrl::SetScrollbar(orientation, position, thumb, range, refresh);
    }
    void Refresh(bool erase, const wxRect* rect) override
    {
        if (!IsUpdateLocked())
            ++refreshes;
        TlCcListCtrl::Refresh(erase, rect);
    }
    void ResetCounts() { verticalSettings = horizontalSettings = refreshes = 0; }

    int verticalSettings = 0;
    int horizontalSettings = 0;
    int refreshes = 0;
};

// The list is a child of the frame, which owns it; m_list is only a way to reach it and must not
// be deleted. Every test gets a new frame and list, and both go when the frame is destroyed.
class ListCtrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartGui());
        m_frame = MakeTestFrame();
        ASSERT_NE(m_frame, nullptr);
        // The size is given explicitly because scrolling and the scrollbar ranges depend on how
        // much of the rows and columns fits.
        m_list = new CountingList(m_frame.get(), wxID_ANY, wxDefaultPosition, wxSize(400, 300));
        m_list->Bind(TlCc_LISTCTRL_SELECTION_CHANGED, [this](wxCommandEvent&) { ++m_selectionEvents; });
    }

    // Columns of the given default types, titled "c<i>".
    void AddColumns(const std::vector<List::ItemType_e>& types)
    {
        for (List::ItemType_e type : types) {
            // The title uses the column count before the new column is added, so the first is
            // "c0". The count is cast because %zu needs a std::size_t.
            const unsigned long column =
                m_list->AddColumn(wxString::Format("c%zu", static_cast<std::size_t>(m_list->GetColumnCount())),
                                  List::eAlignLeft, 60, List::eColumnNormal);
            m_list->SetDefaultItemType(column, type);
        }
    }
    void AddItems(unsigned long count)
    {
        for (unsigned long i = 0; i < count; ++i)
            m_list->AddItem(wxString::Format("item %lu", i), nullptr);
    }
    // The posted selection events that arrived.
    int SelectionEvents()
    {
        // Selection events are posted, so they only reach the counter once the pending ones are
        // processed. Reading also sets the counter back to 0: each call reports what happened
        // since the last one, and calling it without a check discards earlier events.
        wxTheApp->ProcessPendingEvents();
        return std::exchange(m_selectionEvents, 0);
    }
    std::vector<unsigned long> All(List::ItemFilter_e filter) const
    {
        // GetAllItems appends to the vector it is given, so an empty one is handed over on every
        // call.
        std::vector<unsigned long> items;
        m_list->GetAllItems(items, filter);
        return items;
    }

    std::unique_ptr<wxFrame> m_frame;
    CountingList* m_list = nullptr;
    int m_selectionEvents = 0;
};

// Callers and layouts pass these values as plain numbers, so a member inserted in the middle or
// moved would silently change their meaning. The checks are made at compile time, so such a change
// stops the build instead of failing in a run.
TEST_F(ListCtrlTest, EnumerationsKeepTheNumbersCallersAndLayoutsPass)
{
    static_assert(List::eItemNone == 0 && List::eItemText == 1 && List::eItemEditText == 2 &&
                  List::eItemAutoEditText == 3 && List::eItemChoice == 4 && List::eItemCheckBox == 5 &&
                  List::eItemTreeNode == 6);
    static_assert(List::eColumnNormal == 0 && List::eColumnSeparator == 1);
    static_assert(List::eAlignLeft == 0 && List::eAlignCentre == 1 && List::eAlignRight == 2);
    static_assert(List::eSortText == 0 && List::eSortNumeric == 1 && List::eSortUser == 2);
    static_assert(List::eSelectNone == 0 && List::eSelectSingle == 1 && List::eSelectMultiple == 2);
    static_assert(List::eDeselect == 0 && List::eSelect == 1 && List::eSelectAndFocus == 2 &&
                  List::eSelectFocusAndAnchor == 3);
    static_assert(List::eFocusOnly == 0 && List::eFocusAndAnchor == 1);
    static_assert(List::eFromKeyNavigation == 0 && List::eFromSpaceKey == 1 && List::eFromMouse == 2);
    static_assert(List::eAllItems == 0 && List::eAllItemsAndTrailer == 1 && List::eShownItems == 2 &&
                  List::eShownItemsAndTrailer == 3 && List::eHiddenItems == 4 && List::eSelectedItems == 5);
    static_assert(List::eAllColumns == 0 && List::eShownColumns == 1 && List::eHiddenColumns == 2);
    static_assert(List::eTrailerText == 0 && List::eTrailerChoiceOnClick == 1 &&
                  List::eTrailerChoiceOnDoubleClick == 2 && List::eTrailerTextEditor == 3 && List::eNoTrailer == 4);
    static_assert(List::eCellAsColumn == 0 && List::eCellEnabled == 1 && List::eCellDisabled == 2);
    static_assert(List::eGridVertical == 1 && List::eGridHorizontal == 2);
    static_assert(List::eDrawNormal == 0 && List::eDrawDisabled == 1 && List::eDrawSelected == 2);
    static_assert(List::eFinishByKind == 0 && List::eFinishAccept == 1 && List::eFinishCancel == 2);
    static_assert(List::eBorderChoiceArrows == 16 && List::eBorderCount == 17);
    EXPECT_EQ((List::GridFlags_t(List::eGridVertical) | List::eGridHorizontal).Get(), 3u);
    // A tree node belongs to both groups, as it can be checked, which means expanded, and also has
    // a text. A check box can be checked but has no text, and a choice is not checkable.
    EXPECT_TRUE(List::IsCheckable(List::eItemCheckBox) && List::IsCheckable(List::eItemTreeNode));
    EXPECT_FALSE(List::IsCheckable(List::eItemChoice));
    EXPECT_FALSE(List::IsTypeLikeString(List::eItemCheckBox));
    EXPECT_TRUE(List::IsTypeLikeString(List::eItemTreeNode) && List::IsTypeLikeString(List::eItemNone));
}

TEST_F(ListCtrlTest, TheSeventeenMetricsAreTheTablesAndAnythingElseIsZero)
{
    const int expected[] = {6, 6, 4, 8, 4, 4, 10, 4, 2, 3, 10, 20, 5, 1, 9, 4, 10};
    // This ties the table's length to the enumeration, so the loop cannot read past the end of the
    // table when a metric is added without a number here.
    static_assert(sizeof(expected) / sizeof(expected[0]) == List::eBorderCount);
    for (int border = 0; border < List::eBorderCount; ++border)
        EXPECT_EQ(m_list->GetBorder(static_cast<List::Border_e>(border)), expected[border]) << border;
    // Both neighbours of the valid range 0 to 16 are tried: 17, which equals the count, and -1,
    // which an upper bound alone would let through for a signed value.
    EXPECT_EQ(m_list->GetBorder(static_cast<List::Border_e>(17)), 0);
    EXPECT_EQ(m_list->GetBorder(static_cast<List::Border_e>(-1)), 0);
}

TEST_F(ListCtrlTest, CreateReplacesTheBorderAndScrollStylesAndTakesTheParentsPointSize)
{
    // The parent's font has to change before the list is created, because the check further down
    // expects the point size that the parent has at Create.
    wxFont parentFont = m_frame->GetFont();
    parentFont.SetPointSize(17);
    m_frame->SetFont(parentFont);
    // The list is made in two steps here, as the layout handler needs it: the object first, the
    // window with Create. In between, the header is off and the grid empty; Create switches both
    // on.
    auto* list = new TlCcListCtrl();
    EXPECT_FALSE(list->IsHeaderShown()) << "until Create";
    EXPECT_EQ(list->GetGrid().Get(), 0u);
    const long asked = wxDOUBLE_BORDER | wxCLIP_CHILDREN | wxHSCROLL | wxNO_FULL_REPAINT_ON_RESIZE;
    ASSERT_TRUE(list->Create(m_frame.get(), 42, wxDefaultPosition, wxDefaultSize, asked, "a list"));
    const auto style = static_cast<std::uint32_t>(list->GetWindowStyleFlag());
    // Bits inside the first mask come from the second constant, whatever the caller asked for;
    // bits outside it stay as asked. The casts bring both sides to 32 unsigned bits, so that the
    // top bit cannot spoil the comparison through its sign.
    EXPECT_EQ(style, (static_cast<std::uint32_t>(asked) & ~0xdf2c0000U) | 0xd00c0000U);
    EXPECT_EQ(list->GetBackgroundStyle(), wxBG_STYLE_PAINT);
    EXPECT_EQ(list->GetFont().GetPointSize(), 17);
    EXPECT_EQ(list->GetName(), "a list");
    EXPECT_TRUE(list->IsHeaderShown());
    EXPECT_EQ(list->GetGrid().Get(), 3u);
    EXPECT_TRUE(list->AcceptsFocus() && list->AcceptsFocusFromKeyboard());
    EXPECT_EQ(list->GetSelectionMode(), List::eSelectMultiple);
    EXPECT_EQ(list->GetTrailerItemKind(), List::eNoTrailer);
}

TEST_F(ListCtrlTest, TheLayoutHandlerCreatesTheListOnThePreparedSubclassInstance)
{
    static const char sc_layout[] = R"(<?xml version="1.0"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxPanel" name="list_probe">
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem">
        <object class="TlCcListCtrl" name="PROBE_LIST_SUBCLASSED" subclass="PdCcListCtrl">
          <size>-1,50</size>
          <style>wxDOUBLE_BORDER</style>
        </object>
      </object>
      <object class="sizeritem">
        <object class="TlCcListCtrl" name="PROBE_LIST_PLAIN"/>
      </object>
    </object>
  </object>
</resource>)";
    // A resource object local to the test keeps these handlers and the layout out of the global
    // one. The panel and sizer handlers are needed too, because the layout wraps the lists in
    // both.
    wxXmlResource resources;
    // The resource object takes over its handlers and the loaded document and deletes them itself,
    // hence the release on each of them.
    resources.AddHandler(std::make_unique<wxPanelXmlHandler>().release());
    resources.AddHandler(std::make_unique<wxSizerXmlHandler>().release());
    resources.AddHandler(std::make_unique<TlCcListCtrlXmlHandler>().release());
    // The size leaves out the terminating zero of the literal, which is not part of the XML text.
    wxMemoryInputStream text(sc_layout, sizeof(sc_layout) - 1);
    auto document = std::make_unique<wxXmlDocument>(text);
    ASSERT_TRUE(document->IsOk());
    ASSERT_TRUE(resources.LoadDocument(document.release(), "list_probe"));
    wxPanel* panel = resources.LoadPanel(m_frame.get(), "list_probe");
    ASSERT_NE(panel, nullptr);

    // With a subclass attribute the resource system makes the PdCcListCtrl object first, and the
    // handler must call Create on that object. If the handler made a list of its own, this cast
    // would give null.
    auto* subclassed = dynamic_cast<PdCcListCtrl*>(wxWindow::FindWindowByName("PROBE_LIST_SUBCLASSED", panel));
    ASSERT_NE(subclassed, nullptr) << "the prepared subclass instance is the list";
    EXPECT_TRUE(subclassed->IsKindOf(wxCLASSINFO(TlCcListCtrl)));
    const auto style = static_cast<std::uint32_t>(subclassed->GetWindowStyleFlag());
    EXPECT_EQ(style & 0xdf2c0000U, 0xd00c0000U) << "the double border became the theme's";
    EXPECT_TRUE(subclassed->IsHeaderShown());
    auto* plain = dynamic_cast<TlCcListCtrl*>(wxWindow::FindWindowByName("PROBE_LIST_PLAIN", panel));
    ASSERT_NE(plain, nullptr);
    // Without the attribute the handler makes a plain list, so the subclass above really comes
    // from the layout and not from the handler.
    EXPECT_EQ(dynamic_cast<PdCcListCtrl*>(plain), nullptr);
    const std::unique_ptr<wxObject> handler(wxCreateDynamicObject("TlCcListCtrlXmlHandler"));
    EXPECT_NE(dynamic_cast<TlCcListCtrlXmlHandler*>(handler.get()), nullptr) << "made by name";
}

TEST_F(ListCtrlTest, SetItemTextMakesTheMissingCellsOfTheColumnsDefaultTypes)
{
    AddColumns({List::eItemCheckBox, List::eItemNone, List::eItemEditText, List::eItemNone});
    // This overload takes only the item's data, so the row starts without any cell. Until cells
    // are made, its types are read from the columns.
    m_list->AddItem(nullptr);
    // Writing to column 3 fills the row up to that column, so cells 0 to 2 are made as well, each
    // with the default its column has now. Changing the defaults later no longer reaches this row.
    m_list->SetItemText(0, 3, "fourth");
    // The defaults change afterwards: the four cells made keep the types they were made with.
    for (unsigned long column = 0; column < 4; ++column)
        m_list->SetDefaultItemType(column, List::eItemChoice);
    EXPECT_EQ(m_list->GetItemType(0, 0), List::eItemCheckBox);
    EXPECT_EQ(m_list->GetItemType(0, 1), List::eItemNone);
    EXPECT_EQ(m_list->GetItemType(0, 2), List::eItemEditText);
    EXPECT_EQ(m_list->GetItemType(0, 3), List::eItemText) << "a cell of type 0 becomes text";
    EXPECT_EQ(m_list->GetItemText(0, 3), "fourth");
    EXPECT_EQ(m_list->GetItemText(0, 1), "") << "a cell of type 0 has no text";

    m_list->AddItem(nullptr);
    // Row 1 still has no cells, so it does follow the changed default. That is the difference from
    // row 0, whose column 2 kept its edit type.
    EXPECT_EQ(m_list->GetItemType(1, 2), List::eItemChoice) << "a missing cell reads as its column's default";
    m_list->SetDefaultItemType(2, List::eItemTreeNode);
    EXPECT_EQ(m_list->GetItemType(1, 2), List::eItemChoice) << "a tree node is no default";
}

// Inserting puts the text, an empty one too, into the first column of kind 0: a column whose cells
// have no type of their own gets a text cell; appending an item without a text makes no cell.
TEST_F(ListCtrlTest, InsertingMakesTheFirstNormalColumnsCellEvenForAnEmptyText)
{
    // The separator takes index 0, so the first normal column is 1. The text must go there and not
    // simply into the first column.
    m_list->AddSeparatorColumn(20);
    AddColumns({List::eItemNone, List::eItemNone});
    for (const wxString& text : {wxString(), wxString("named")}) {
        SCOPED_TRACE(text.utf8_string());
        // Both rounds insert at index 0 and push the earlier row down, so the new row is always
        // row 0. The empty text of the first round must make a cell just as "named" does.
        const unsigned long item = m_list->InsertItem(0, text, nullptr);
        ASSERT_EQ(item, 0u);
        EXPECT_EQ(m_list->GetItemType(item, 1), List::eItemText);
        EXPECT_EQ(m_list->GetItemText(item, 1), text);
        EXPECT_EQ(m_list->GetItemType(item, 2), List::eItemNone);
    }
    const unsigned long bare = m_list->AddItem(nullptr);
    EXPECT_EQ(m_list->GetItemType(bare, 1), List::eItemNone);
    m_list->SetDefaultItemType(1, List::eItemChoice);
    // Changing the default shows whether a cell exists: a made cell would have kept its type,
    // whereas this row answers with the new default.
    EXPECT_EQ(m_list->GetItemType(bare, 1), List::eItemChoice) << "no cell was made: its column's default";
    // A column whose cells have a type keeps it; the text goes into the cell.
    const unsigned long choice = m_list->InsertItem(m_list->GetItemCount(), wxString(), nullptr);
    EXPECT_EQ(m_list->GetItemType(choice, 1), List::eItemChoice);
}

TEST_F(ListCtrlTest, ATreeNodeIsUniquePerItem)
{
    AddColumns({List::eItemText, List::eItemText, List::eItemText});
    m_list->AddItem(nullptr);
    m_list->SetItemType(0, 0, List::eItemTreeNode);
    // For a tree node the check state and the expanded state are the same, so setting the check
    // opens the node.
    m_list->SetCheck(0, 0, true);
    EXPECT_TRUE(m_list->IsExpanded(0));
    EXPECT_EQ(m_list->GetTreeItemColumn(0), 0u);
    // An item can hold only one tree node, so making one in column 2 turns the cell in column 0
    // into type none. The open state does not move along: the new node starts closed.
    m_list->SetItemType(0, 2, List::eItemTreeNode);
    EXPECT_EQ(m_list->GetItemType(0, 0), List::eItemNone);
    EXPECT_EQ(m_list->GetItemType(0, 2), List::eItemTreeNode);
    EXPECT_EQ(m_list->GetTreeItemColumn(0), 2u);
    EXPECT_FALSE(m_list->IsExpanded(0));
}

TEST_F(ListCtrlTest, CellSettersOutOfRangeOrOnSpecialColumnsDoNothing)
{
    AddColumns({List::eItemText});
    const unsigned long separator = m_list->AddSeparatorColumn(-1);
    m_list->AddItem(nullptr);
    const wxColour red(255, 0, 0);
    // With one item and two columns, the pairs try an item one past the end, a column one past the
    // end, sc_none for each, and last the separator, which exists but takes no cell contents.
    // Every setter has to ignore them all without making a cell or a row.
    for (const auto& [item, column] : std::vector<std::pair<unsigned long, unsigned long>>{
             {1, 0}, {sc_none, 0}, {0, 2}, {0, sc_none}, {0, separator}}) {
        m_list->SetItemText(item, column, "x");
        m_list->SetItemType(item, column, List::eItemChoice);
        m_list->EnableCell(item, column, false);
        m_list->SetCheck(item, column, true);
        m_list->SetCellColor(item, column, red);
        m_list->ClearCellColor(item, column);
        EXPECT_EQ(m_list->GetItemText(item, column), "") << item << "," << column;
        EXPECT_FALSE(m_list->IsChecked(item, column));
        // A cell that does not exist reads as disabled, unlike a normal cell without a state of
        // its own, which follows its column.
        EXPECT_FALSE(m_list->IsCellEnabled(item, column));
        EXPECT_FALSE(m_list->IsCellBold(item, column) || m_list->IsCellItalic(item, column));
    }
    EXPECT_EQ(m_list->GetItemType(0, separator), List::eItemNone);
    EXPECT_EQ(m_list->GetColumnKind(separator), List::eColumnSeparator);
    EXPECT_EQ(m_list->GetColumnKind(7), List::eColumnSeparator) << "out of range reads as special";
    EXPECT_EQ(m_list->GetItemCount(), 1u);
    EXPECT_EQ(m_list->GetItemData(5), nullptr);
    EXPECT_EQ(m_list->GetItemValue(5), 0u);
}

TEST_F(ListCtrlTest, ACellIsEnabledByItsOwnStateElseByItsColumnAndTheTrailerAlways)
{
    AddColumns({List::eItemText, List::eItemText});
    m_list->AddItem(nullptr);
    m_list->SetTrailerItem(List::eTrailerText, "add");
    EXPECT_TRUE(m_list->IsCellEnabled(0, 0));
    m_list->EnableColumn(0, false);
    EXPECT_FALSE(m_list->IsCellEnabled(0, 0)) << "as its column";
    // A state set on the cell wins over its column in both directions: here an enabled cell stands
    // in a disabled column. Setting eCellAsColumn drops the cell's own state, so the column
    // decides again.
    m_list->EnableCell(0, 0, true);
    EXPECT_TRUE(m_list->IsCellEnabled(0, 0));
    m_list->EnableCell(0, 1, List::eCellDisabled);
    EXPECT_FALSE(m_list->IsCellEnabled(0, 1));
    m_list->EnableCell(0, 1, List::eCellAsColumn);
    EXPECT_TRUE(m_list->IsCellEnabled(0, 1));
    // With one item the trailer is row 1. Column 0 is still disabled at this point, so the answer
    // shows that the trailer does not follow its column.
    EXPECT_TRUE(m_list->IsCellEnabled(1, 0)) << "the trailer";
}

// The two ways of copying differ on purpose in the checks: the copy constructor takes the text but
// leaves the colour empty, while assignment makes both cells point to the same colour object.
// Replacing either by a defaulted one could change what happens to colours when cells are copied.
TEST_F(ListCtrlTest, ACopiedCellHasNoColourWhileAnAssignedOneSharesIt)
{
    List::ItemData::ElementData cell(List::eItemText);
    cell.text = "t";
    cell.colour = TlSharedPointer<wxColour>(std::make_unique<wxColour>(1, 2, 3).release());
    const List::ItemData::ElementData copy(cell);
    EXPECT_EQ(copy.text, "t");
    EXPECT_FALSE(copy.colour);
    List::ItemData::ElementData assigned;
    assigned = cell;
    // The pointers are compared, not the colour values, because sharing the object is the point.
    EXPECT_EQ(assigned.colour.get(), cell.colour.get());
}

TEST_F(ListCtrlTest, DeletingAndInsertingItemsMoveTheSelectionWithTheItems)
{
    AddColumns({List::eItemText});
    AddItems(6);
    for (unsigned long item : {1UL, 2UL, 5UL})
        m_list->Select(item, List::eSelect, false);
    SelectionEvents();

    // The selection was {1, 2, 5}. Deleting row 2 drops it and moves 5 down to 4, while row 1 lies
    // before the gap and stays. As a selected row has gone, one event follows.
    m_list->DeleteItem(2);
    EXPECT_EQ(All(List::eSelectedItems), (std::vector<unsigned long>{1, 4}));
    EXPECT_EQ(SelectionEvents(), 1);
    EXPECT_EQ(m_list->GetItemText(2, 0), "item 3");

    // Rows from the insertion point on move up by one, so {1, 4} becomes {2, 5}. The same items
    // remain selected, so no event is due, which the last check confirms.
    m_list->InsertItem(1, "new", nullptr);
    EXPECT_EQ(All(List::eSelectedItems), (std::vector<unsigned long>{2, 5}));
    EXPECT_EQ(m_list->GetItemText(1, 0), "new");
    // The item count itself is a valid place and appends; one more is refused with sc_none and
    // adds nothing. Six rows less one deleted and two inserted make the 7 checked below.
    EXPECT_EQ(m_list->InsertItem(m_list->GetItemCount() + 1, "beyond", nullptr), sc_none);
    EXPECT_EQ(m_list->InsertItem(m_list->GetItemCount(), "at the end", nullptr), 6u);
    m_list->DeleteItem(99);
    EXPECT_EQ(m_list->GetItemCount(), 7u);
    EXPECT_EQ(SelectionEvents(), 0);
}

TEST_F(ListCtrlTest, HiddenItemsFollowTheItemsAndHidingDeselectsForGood)
{
    AddColumns({List::eItemText});
    AddItems(5);
    m_list->Select(3, List::eSelect, false);
    // Hiding a selected row removes it from the selection at once, so the selection does not hold
    // rows the user cannot see.
    m_list->ShowItem(3, false);
    EXPECT_FALSE(m_list->IsSelected(3));
    EXPECT_TRUE(All(List::eSelectedItems).empty());
    EXPECT_FALSE(m_list->IsSelectable(3));
    m_list->ShowItem(1, false);
    EXPECT_EQ(All(List::eHiddenItems), (std::vector<unsigned long>{3, 1})) << "in hiding order";
    // The stored indices shift while keeping their order: {3, 1} becomes {4, 2}. Deleting row 2
    // then removes its own entry and moves 4 down to 3.
    m_list->InsertItem(0, "first", nullptr);
    EXPECT_EQ(All(List::eHiddenItems), (std::vector<unsigned long>{4, 2}));
    m_list->DeleteItem(2);
    EXPECT_EQ(All(List::eHiddenItems), (std::vector<unsigned long>{3}));
    m_list->ShowItem(3, true);
    EXPECT_TRUE(m_list->IsItemShown(3));
    EXPECT_FALSE(m_list->IsSelected(3)) << "showing does not reselect";
    EXPECT_FALSE(m_list->IsItemShown(sc_none));
}

TEST_F(ListCtrlTest, DeleteAllItemsClearsTheFocusKeepsTheAnchorAndReportsADroppedSelection)
{
    AddColumns({List::eItemText});
    AddItems(5);
    m_list->Select(3, List::eSelectFocusAndAnchor, true);
    SelectionEvents();
    EXPECT_EQ(m_list->GetFocusedItem(), 3u);
    m_list->DeleteAllItems();
    EXPECT_EQ(SelectionEvents(), 1);
    EXPECT_EQ(m_list->GetFocusedItem(), sc_none) << "no items";
    // New rows are needed to see what was kept: with no items the focus reads as sc_none, and once
    // rows exist an unset focus reads as the last one, 4. The anchor still holds the old index 3,
    // although the item it was set on is gone.
    AddItems(5);
    EXPECT_EQ(m_list->GetAnchorItem(), 3u) << "kept";
    EXPECT_EQ(m_list->GetFocusedItem(), 4u) << "cleared, read as the last item";
    m_list->DeleteAllItems();
    EXPECT_EQ(SelectionEvents(), 0) << "nothing was selected";
}

TEST_F(ListCtrlTest, FiltersCountTheTrailerAsTheRowAfterTheItems)
{
    AddColumns({List::eItemCheckBox, List::eItemText});
    AddItems(3);
    // The trailer is not an item. Its index is the item count, here 3, so it moves when items are
    // added, and only the filters that name it include it. Types are answered from the columns,
    // and it has neither text nor data and cannot be selected.
    m_list->SetTrailerItem(List::eTrailerChoiceOnDoubleClick, "add a row");
    EXPECT_EQ(m_list->GetItemCount(List::eAllItems), 3u);
    EXPECT_EQ(m_list->GetItemCount(List::eAllItemsAndTrailer), 4u);
    EXPECT_EQ(m_list->GetLastItem(List::eAllItemsAndTrailer), 3u);
    EXPECT_EQ(m_list->GetLastItem(List::eAllItems), 2u);
    EXPECT_TRUE(m_list->IsTrailerItem(3));
    EXPECT_FALSE(m_list->IsTrailerItem(2));
    EXPECT_EQ(m_list->GetItemType(3, 0), List::eItemCheckBox);
    EXPECT_EQ(m_list->GetItemType(3, 1), List::eItemText);
    EXPECT_EQ(m_list->GetItemText(3, 1), "");
    EXPECT_EQ(m_list->GetItemData(3), nullptr);
    EXPECT_TRUE(m_list->IsItemShown(3));
    EXPECT_FALSE(m_list->IsSelectable(3));
    EXPECT_EQ(All(List::eAllItemsAndTrailer), (std::vector<unsigned long>{0, 1, 2, 3}));
    EXPECT_EQ(All(List::eAllItems), (std::vector<unsigned long>{0, 1, 2}));

    m_list->ShowItem(1, false);
    EXPECT_EQ(m_list->GetItemCount(List::eShownItems), 2u);
    EXPECT_EQ(m_list->GetItemCount(List::eShownItemsAndTrailer), 3u);
    EXPECT_EQ(All(List::eShownItemsAndTrailer), (std::vector<unsigned long>{0, 2, 3}));
    // Walking back from the trailer gives 2 and then 0, as the hidden row 1 is skipped. At the end
    // the call answers false and leaves the index alone, so a loop can go on using the last valid
    // row.
    unsigned long item = 3;
    EXPECT_TRUE(m_list->GetPrevItem(item, List::eShownItemsAndTrailer));
    EXPECT_EQ(item, 2u);
    EXPECT_TRUE(m_list->GetPrevItem(item, List::eShownItems));
    EXPECT_EQ(item, 0u);
    EXPECT_FALSE(m_list->GetPrevItem(item, List::eShownItems));
    EXPECT_EQ(item, 0u) << "unchanged at the end";
    item = sc_none;
    EXPECT_FALSE(m_list->GetNextItem(item, List::eAllItems));
    EXPECT_EQ(item, sc_none);

    m_list->SetTrailerItem(List::eNoTrailer, "");
    EXPECT_EQ(m_list->GetItemCount(List::eAllItemsAndTrailer), 3u);
    EXPECT_FALSE(m_list->IsTrailerItem(3));
}

TEST_F(ListCtrlTest, AnEmptyListWithATrailerStartsAtTheTrailerAndSoDoesOneWithEveryItemHidden)
{
    AddColumns({List::eItemText});
    m_list->SetTrailerItem(List::eTrailerText, "trailer");
    EXPECT_EQ(m_list->GetFirstItem(List::eAllItems), sc_none);
    // With no items the trailer has index 0, the same number the first item would have. Only the
    // filter tells whether a row 0 may be the trailer, and without it the answer is sc_none.
    EXPECT_EQ(m_list->GetFirstItem(List::eAllItemsAndTrailer), 0u);
    EXPECT_EQ(m_list->GetFirstItem(List::eShownItemsAndTrailer), 0u);
    EXPECT_EQ(m_list->GetLastItem(List::eAllItems), sc_none);
    AddItems(3);
    for (unsigned long i = 0; i < 3; ++i)
        m_list->ShowItem(i, false);
    // All three items are hidden, so the search runs past them to the trailer at index 3, while
    // the filter without the trailer finds nothing.
    EXPECT_EQ(m_list->GetFirstItem(List::eShownItemsAndTrailer), 3u);
    EXPECT_EQ(m_list->GetFirstItem(List::eShownItems), sc_none);
    EXPECT_EQ(m_list->GetLastItem(List::eShownItems), sc_none);
    EXPECT_EQ(m_list->GetItemCount(List::eShownItems), 0u);
    EXPECT_EQ(m_list->GetFirstItem(List::eHiddenItems), 0u);
    EXPECT_EQ(m_list->GetLastItem(List::eHiddenItems), 2u);
}

TEST_F(ListCtrlTest, TheSelectionFilterWalksTheSelectionInTheOrderItWasMade)
{
    AddColumns({List::eItemText});
    AddItems(10);
    // The rows are selected out of numeric order, so that first, last, previous and next can be
    // told apart from sorted indices: the walk runs 7, 3, 9, and the row before 9 is 3.
    for (unsigned long item : {7UL, 3UL, 9UL})
        m_list->Select(item, List::eSelect, false);
    EXPECT_EQ(m_list->GetFirstItem(List::eSelectedItems), 7u);
    EXPECT_EQ(m_list->GetLastItem(List::eSelectedItems), 9u);
    unsigned long item = 9;
    EXPECT_TRUE(m_list->GetPrevItem(item, List::eSelectedItems));
    EXPECT_EQ(item, 3u);
    EXPECT_TRUE(m_list->GetPrevItem(item, List::eSelectedItems));
    EXPECT_EQ(item, 7u);
    EXPECT_FALSE(m_list->GetPrevItem(item, List::eSelectedItems));
    EXPECT_EQ(item, 7u);
    EXPECT_TRUE(m_list->GetNextItem(item, List::eSelectedItems));
    EXPECT_EQ(item, 3u);
    // Row 4 exists but is not selected, so it has no place in the walk and no neighbour; the call
    // does not look for the nearest selected row.
    item = 4;
    EXPECT_FALSE(m_list->GetNextItem(item, List::eSelectedItems)) << "not in the list";
    // The vector starts with an entry that must survive. The return value counts only the three
    // rows added, not the four the vector then holds.
    std::vector<unsigned long> items{100};
    EXPECT_EQ(m_list->GetAllItems(items, List::eSelectedItems), 3u);
    EXPECT_EQ(items, (std::vector<unsigned long>{100, 7, 3, 9})) << "appended";
}

TEST_F(ListCtrlTest, TextOfAnAddedItemGoesToTheFirstNormalColumnAndNowhereWithoutOne)
{
    m_list->AddSeparatorColumn(-1);
    m_list->AddSeparatorColumn(20);
    // The data pointer is opaque to these checks, so the address of a local variable is enough to
    // see that the same pointer comes back.
    int data = 0;
    EXPECT_EQ(m_list->AddItem("lost", &data), 0u);
    EXPECT_EQ(m_list->GetItemCount(), 1u);
    EXPECT_EQ(m_list->GetItemData(0), &data);
    EXPECT_EQ(m_list->GetItemText(0, 0), "");
    EXPECT_EQ(m_list->GetItemText(0, 1), "");
    // The row's data and place were kept even though its text had nowhere to go. Column 2 is now
    // the first normal one, after the two separators, and takes the text of the next item.
    AddColumns({List::eItemNone});
    EXPECT_EQ(m_list->AddItem("kept", nullptr), 1u);
    EXPECT_EQ(m_list->GetItemText(1, 2), "kept");
}

TEST_F(ListCtrlTest, SingleSelectionKeepsOneItemAndModeNoneDropsSelectionAndFocus)
{
    AddColumns({List::eItemText});
    AddItems(4);
    m_list->Select(0, List::eSelect, false);
    m_list->Select(2, List::eSelectFocusAndAnchor, false);
    SelectionEvents();
    m_list->SetSelectionMode(List::eSelectSingle);
    // The row that stays is the one selected first, not the focused one: 0 is kept although focus
    // and anchor are on 2. Dropping the other row is reported with one event.
    EXPECT_EQ(All(List::eSelectedItems), (std::vector<unsigned long>{0}));
    EXPECT_EQ(SelectionEvents(), 1);
    m_list->Select(3, List::eSelect, false);
    EXPECT_EQ(All(List::eSelectedItems), (std::vector<unsigned long>{3}));
    m_list->SetSelectionMode(List::eSelectNone);
    EXPECT_TRUE(All(List::eSelectedItems).empty());
    EXPECT_EQ(m_list->GetFocusedItem(), sc_none);
    SelectionEvents();
    // In this mode a request to select is ignored, and as nothing changes no event is posted
    // either.
    m_list->Select(1, List::eSelect, false);
    EXPECT_FALSE(m_list->IsSelected(1));
    EXPECT_EQ(SelectionEvents(), 0);
}

TEST_F(ListCtrlTest, ACheckToggleReachesEveryEnabledSelectedRowWithOneEventEach)
{
    AddColumns({List::eItemCheckBox, List::eItemText});
    AddItems(5);
    // Row 4 is selected before row 2, so the order of the events can show that they follow the
    // selection. Row 2 is in the selection but has a disabled cell, which leaves 1 and 4.
    for (unsigned long item : {1UL, 4UL, 2UL})
        m_list->Select(item, List::eSelect, false);
    m_list->EnableCell(2, 0, false);
    std::vector<std::pair<unsigned long, unsigned long>> events;
    m_list->Bind(TlCc_LISTCTRL_CHECK_CHANGED, [&](TlCcListCtrlEvent& event) {
        EXPECT_EQ(event.GetEventObject(), m_list);
        events.emplace_back(event.GetItem(), event.GetColumn());
    });
    // The events are compared without processing pending ones first, so they must be delivered
    // during the call and not posted like the selection events.
    m_list->SendCheckedEvent(1, 0);
    EXPECT_EQ(events, (std::vector<std::pair<unsigned long, unsigned long>>{{1, 0}, {4, 0}})) << "the disabled one skipped";
    EXPECT_TRUE(m_list->IsChecked(1, 0) && m_list->IsChecked(4, 0));
    EXPECT_FALSE(m_list->IsChecked(2, 0));
}

TEST_F(ListCtrlTest, ACopiedEventKeepsEveryField)
{
    // wxWidgets clones an event when it is queued, so a field left out of the copy would be lost
    // on the way to its handler. Every field is therefore given a value of its own before the
    // clone is made and compared.
    TlCcListCtrlEvent event(TlCc_LISTCTRL_TOOLTIP_PRESHOW, 4, 2);
    event.SetText("the cell's tip");
    event.Veto();
    const std::unique_ptr<wxEvent> copy(event.Clone());
    const auto* listEvent = dynamic_cast<const TlCcListCtrlEvent*>(copy.get());
    ASSERT_NE(listEvent, nullptr);
    EXPECT_EQ(listEvent->GetText(), "the cell's tip");
    EXPECT_EQ(listEvent->GetItem(), 4u);
    EXPECT_EQ(listEvent->GetColumn(), 2u);
    EXPECT_TRUE(listEvent->IsVetoed());
    EXPECT_EQ(listEvent->GetEventType(), TlCc_LISTCTRL_TOOLTIP_PRESHOW);
    EXPECT_EQ(listEvent->GetId(), wxID_ANY);
}

TEST_F(ListCtrlTest, TheFourteenEventTypesAreDistinct)
{
    const std::vector<wxEventType> types = {
        TlCc_LISTCTRL_SELECTION_CHANGED, TlCc_LISTCTRL_CHECK_CHANGED,    TlCc_LISTCTRL_CHOICE_PRECREATE,
        TlCc_LISTCTRL_CHOICE_PRESHOW,    TlCc_LISTCTRL_CHOICE_FINISHED,  TlCc_LISTCTRL_CHOICE_CANCELED,
        TlCc_LISTCTRL_TEXT_PRECREATE,    TlCc_LISTCTRL_TEXT_PRESHOW,     TlCc_LISTCTRL_TEXT_UPDATED,
        TlCc_LISTCTRL_TEXT_FINISHED,     TlCc_LISTCTRL_TEXT_CANCELED,    TlCc_LISTCTRL_TOOLTIP_PRESHOW,
        TlCc_LISTCTRL_SORTED,            TlCc_LISTCTRL_DELETE_OBJECT};
    for (std::size_t i = 0; i < types.size(); ++i) {
        EXPECT_NE(types[i], wxEVT_NULL);
        // The inner loop starts after i, so each pair is compared once, 14 * 13 / 2 = 91
        // comparisons, and no type is compared with itself. Two equal types would make a handler
        // bound to one receive the other's events too.
        for (std::size_t j = i + 1; j < types.size(); ++j)
            EXPECT_NE(types[i], types[j]) << i << "," << j;
    }
}

TEST_F(ListCtrlTest, NestedLockersSetTheScrollbarsAndRedrawOnceWhenTheOuterOneEnds)
{
    AddColumns({List::eItemText, List::eItemText});
    // Adding the columns already updated the window, so the counters are cleared to leave only
    // what happens from the outer lock on.
    m_list->ResetCounts();
    {
        TlCcListCtrlLocker outer;
        m_list->LockUpdate(outer);
        {
            TlCcListCtrlLocker inner;
            m_list->LockUpdate(inner);
            // If the second call with the same locker counted again, the end of the inner block
            // would release only one of two holds, and the list would remain locked after the
            // outer one ended.
            m_list->LockUpdate(inner);  // the same locker holds it once
            AddItems(40);
            m_list->SetColumnWidth(1, 450);
            m_list->ShowItem(3, false);
        }
        EXPECT_TRUE(m_list->IsUpdateLocked());
        // The inner locker has gone, but the outer one still holds the list. More rows are added
        // here to show that the end of an inner lock updates nothing by itself.
        AddItems(2);
        EXPECT_EQ(m_list->verticalSettings + m_list->horizontalSettings + m_list->refreshes, 0);
    }
    EXPECT_FALSE(m_list->IsUpdateLocked());
    EXPECT_EQ(m_list->verticalSettings, 1);
    EXPECT_EQ(m_list->horizontalSettings, 1);
    EXPECT_EQ(m_list->refreshes, 1);
    // Of the 40 + 2 rows one is hidden, which leaves 41. The horizontal range is the sum of the
    // widths, 60 + 450 = 510.
    EXPECT_EQ(m_list->GetScrollRange(wxVERTICAL), 41) << "the shown rows";
    EXPECT_EQ(m_list->GetScrollRange(wxHORIZONTAL), 510) << "the shown columns";
}

TEST_F(ListCtrlTest, ScrollbarValuesSetWhileLockedAreWhatTheListAnswers)
{
    TlCcListCtrlLocker locker;
    m_list->LockUpdate(locker);
    // While the list is locked the values are recorded, and the getters answer the recorded ones.
    // Code that sets and reads back a position within a lock therefore sees its own change.
    m_list->SetScrollbar(wxVERTICAL, 2, 5, 40, true);
    EXPECT_EQ(m_list->GetScrollThumb(wxVERTICAL), 5);
    EXPECT_EQ(m_list->GetScrollRange(wxVERTICAL), 40);
    EXPECT_EQ(m_list->GetScrollPos(wxVERTICAL), 2);
    // The qualified calls go past the list's own getters and read what the window has. They give
    // the values expected below for the parts that were not recorded.
    const int windowThumb = m_list->wxPanel::GetScrollThumb(wxHORIZONTAL);
    const int windowRange = m_list->wxPanel::GetScrollRange(wxHORIZONTAL);
    m_list->SetScrollPos(wxHORIZONTAL, 7, true);
    EXPECT_EQ(m_list->GetScrollPos(wxHORIZONTAL), 7);
    EXPECT_EQ(m_list->GetScrollThumb(wxHORIZONTAL), windowThumb) << "only a position was recorded";
    EXPECT_EQ(m_list->GetScrollRange(wxHORIZONTAL), windowRange) << "only a position was recorded";
    m_list->SetScrollbar(wxHORIZONTAL, 3, 9, 60, true);
    // A position set after a full setting replaces only the recorded position, 3 by 4. Thumb 9 and
    // range 60 must survive, or the unlock would apply a setting that nobody asked for.
    m_list->SetScrollPos(wxHORIZONTAL, 4, true);
    EXPECT_EQ(m_list->GetScrollPos(wxHORIZONTAL), 4) << "a later position over a full setting";
    EXPECT_EQ(m_list->GetScrollThumb(wxHORIZONTAL), 9) << "the full setting's thumb stays recorded";
    EXPECT_EQ(m_list->GetScrollRange(wxHORIZONTAL), 60);
    locker.Unlock();
    EXPECT_FALSE(m_list->IsUpdateLocked());
}

TEST_F(ListCtrlTest, ColumnsShowHideAndReportTheirKindsCountsAndWidths)
{
    AddColumns({List::eItemText, List::eItemText, List::eItemText});
    m_list->ShowColumn(1, false);
    EXPECT_EQ(m_list->GetColumnCount(List::eShownColumns), 2u);
    EXPECT_EQ(m_list->GetColumnCount(List::eHiddenColumns), 1u);
    // Three columns of 60 pixels make 180. A hidden column keeps its own width but does not count
    // towards the sum, so 120 remain, and 180 return when it is shown again.
    EXPECT_EQ(m_list->GetColumnWidths(), 120);
    EXPECT_FALSE(m_list->IsColumnSizableToRight(1)) << "hidden";
    EXPECT_TRUE(m_list->IsColumnSizableToRight(0));
    m_list->ShowColumn(1, true);
    EXPECT_EQ(m_list->GetColumnWidths(), 180);
    const unsigned long separator = m_list->AddSeparatorColumn(-1);
    EXPECT_FALSE(m_list->IsColumnSizableToRight(separator));
    EXPECT_FALSE(m_list->IsSelectorColumn(separator));
}

// ---- The language bookkeeping on a real list ----

std::vector<std::string> UsEnglishPreferred()
{
    // A set answer makes the result independent of the languages preferred on the machine that
    // runs the tests.
    return {"en-US"};
}

// These tests change state that belongs to the whole process: the current language, the locale,
// the top window, the preference folders and the source of the preferred languages. SetUp saves
// what it needs before changing it, and TearDown puts it back so that later tests are not
// affected.
class ListCtrlLanguageTest : public ListCtrlTest {
protected:
    void SetUp() override
    {
        ListCtrlTest::SetUp();
        // A failed assertion in the base SetUp only leaves that function, so it has to be asked
        // for here. Going on would use a frame that may not exist.
        if (HasFatalFailure())
            return;
        m_app = PdGetTestUiContext();
        ASSERT_NE(m_app, nullptr);
        m_model = &m_app->GetModel();
        m_language = m_model->GetCurrentLanguage().Val();
        // The name is copied into a string, because a later setlocale call may overwrite the text
        // that this pointer refers to.
        m_locale = std::setlocale(LC_ALL, nullptr);
        m_previousTop = wxTheApp->GetTopWindow();
        ASSERT_FALSE(m_preferences.Path().empty());
        TlSetUserPreferencesFolder(m_preferences.Path() + "/user");
        TlSetSystemPreferencesFolder(m_preferences.Path() + "/system");
        TlLocalization::SetPreferredLanguageTagsProvider(&UsEnglishPreferred);
        TlLocalization::ResetPreferredLanguagesForTests();
        wxTheApp->SetTopWindow(m_frame.get());
    }
    void TearDown() override
    {
        // The model is null only when SetUp stopped before it changed anything, so there is
        // nothing to restore. Once it is set, the saved language, locale and top window follow
        // without a check in between and can be put back.
        if (m_model == nullptr)
            return;
        // The frame made before SetUp asked may have been the one it answered.
        wxTheApp->SetTopWindow(m_previousTop == m_frame.get() ? nullptr : m_previousTop);
        // The frame and the list in it are destroyed before the language is set back, so the list
        // is no longer there when the language changes.
        m_frame.reset();
        m_model->GetCurrentLanguage().SetVal(m_language);
        std::setlocale(LC_ALL, m_locale.c_str());
        TlLocalization::SetPreferredLanguageTagsProvider(nullptr);
        TlLocalization::ResetPreferredLanguagesForTests();
        TlSetUserPreferencesFolder("");
        TlSetSystemPreferencesFolder("");
    }

    PdUiContext* m_app = nullptr;
    PdAppModel* m_model = nullptr;
    wxWindow* m_previousTop = nullptr;
    unsigned char m_language = 0;
    std::string m_locale;
    // The folder lives as long as the fixture, hence until after TearDown, so the preference paths
    // do not point into a deleted folder while they are in use.
    TempFolder m_preferences;
};

TEST_F(ListCtrlLanguageTest, ALanguageSwitchRetitlesTheColumnsAndTrailerAndRefitsTheColumns)
{
    // This text differs in every language in a known way, so one id is enough to see a switch:
    // "English" before and "Deutsch" after, for a column and the trailer alike.
    constexpr std::uint64_t sc_nativeName = 2;  // each language's own name
    constexpr std::uint64_t sc_show = 997;
    const long showColumn = m_app->AddColumnAndAutoLocalize(m_list, sc_show, List::eAlignCentre);
    const long nameColumn = m_app->AddColumnAndAutoLocalize(m_list, sc_nativeName, List::eAlignLeft);
    m_app->AddTrailerAndAutoLocalize(m_list, sc_nativeName, List::eTrailerChoiceOnClick);
    ASSERT_EQ(showColumn, 0);
    ASSERT_EQ(nameColumn, 1);
    EXPECT_EQ(m_list->GetColumnName(1), "English");
    EXPECT_EQ(m_list->GetColumnAlignment(0), List::eAlignCentre);
    EXPECT_EQ(m_list->GetTrailerItemKind(), List::eTrailerChoiceOnClick);
    EXPECT_EQ(m_list->GetTrailerItemText(), "English");
    // Column 1 fits its contents; a long text arrives after it was fitted.
    m_list->SetColumnWidth(1, -1);
    // The two columns are sized in different ways: column 1 fits its contents, column 0 has a
    // width set by the caller. A language switch may resize only the first.
    m_list->SetColumnWidth(0, 500);
    m_list->AddItem(nullptr);
    m_list->SetItemText(0, 1, "a text much longer than any language's own name");
    // The long text does not widen the column by itself, so this is still the width from the
    // earlier fit. The switch has to measure the rows again and not only the new title.
    const int fittedBefore = m_list->GetColumnWidth(1);

    m_model->SetLanguage(PdLanguage_German);

    EXPECT_EQ(m_list->GetColumnName(1), "Deutsch");
    EXPECT_EQ(m_list->GetColumnName(0), m_app->Localize(sc_show));
    EXPECT_EQ(m_list->GetTrailerItemText(), "Deutsch");
    // The probe column has the long text as its title and is sized by the list, so it measures the
    // width this text needs in the font in use. It is added after the switch, so it takes no part
    // in it, and spares the test a number of pixels that would depend on the font.
    const unsigned long probe = m_list->AddColumn(m_list->GetItemText(0, 1), List::eAlignLeft, -2, List::eColumnNormal);
    EXPECT_GT(m_list->GetColumnWidth(1), fittedBefore) << "refitted to the text that came later";
    EXPECT_EQ(m_list->GetColumnWidth(1), m_list->GetColumnWidth(probe));
    EXPECT_EQ(m_list->GetColumnWidth(0), 500) << "a fixed width stays";
}

}  // namespace
