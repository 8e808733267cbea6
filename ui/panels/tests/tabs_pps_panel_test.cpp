/*
 * Drives the tabs panel the way a user would and compares three views of the result: the list
 * stored in the record, the rows of the tab list, and the state of the controls. A test first
 * stores a list, then makes and activates the panel, then acts through helpers that build the
 * events and end in Flush, so that what they set off is done before anything is read. Tests of the
 * shared selection make the trays panel first and switch with ActivateTrays and ActivateTabs,
 * which follow the host's record of which panel is active and which was initialised. Row numbers
 * count the inserted sheets too, so a page's row depends on the sheets before it.
 */
#include "ui/panels/tabs_pps_panel.h"

#include <string>
#include <vector>

#include <wx/dcmemory.h>

#include "ui/controls/bound_spin_ctrl.h"
#include "ui/controls/named_controls.h"
#include "ui/panels/tests/trays_pps_test_support.h"

namespace {

// The tabs panel made as the main dialog makes it, beside the page-specific settings panel of the
// fixture it shares, whose selection it exchanges.
class TabsPpsPanelTest : public TraysPpsTest {
protected:
    void SetUp() override
    {
        TraysPpsTest::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so the failure has
        // to be asked for here before going on.
        if (HasFatalFailure())
            return;
        // The static initialiser runs once per process, because the global resource object keeps
        // its handlers from test to test. It takes ownership of the handler, hence the release.
        // LoadPanel in MakeTabsPanel needs the handler to build the list box.
        static const bool s_handler = [] {
            wxXmlResource::Get()->AddHandler(std::make_unique<PdCcTabListBoxXmlHandler>().release());
            return true;
        }();
        ASSERT_TRUE(s_handler);
    }

    // Loaded, pre-initialised and, unless asked not to, activated; beside the other panel when that
    // was made first.
    TabsPpsPanel* MakeTabsPanel(bool activate = true)
    {
        // The panel is created by class name through the wx run-time class information, and the
        // unique pointer owns it until LoadPanel has made it a child of the frame. If loading
        // fails, it is destroyed here and the caller gets null.
        auto made = std::unique_ptr<TabsPpsPanel>(
            wxDynamicCast(wxCreateDynamicObject("TabsPpsPanel"), TabsPpsPanel));
        if (made == nullptr || !wxXmlResource::Get()->LoadPanel(made.get(), m_frame.get(), "TabsPpsPanel"))
            return nullptr;
        m_tabs = made.release();  // the frame's child now
        // The name given here is the key ActivateTabs looks the record up by, so the panel has to
        // be added before it is activated.
        m_host->Add(m_tabs, nullptr, L"TabsPpsPanel");
        // A panel made earlier may have given the frame its sizer. That one is reused, since
        // SetSizer would delete it by default.
        wxSizer* sizer = m_frame->GetSizer();
        if (sizer == nullptr) {
            sizer = new wxBoxSizer(wxVERTICAL);
            m_frame->SetSizer(sizer);
        }
        sizer->Add(m_tabs, 1, wxEXPAND);
        m_frame->SetSize(900, 520);
        // The panel is pre-initialised while hidden, and ActivateTabs shows it. With activate
        // false it stays hidden and uninitialised until the test calls ActivateTabs itself.
        m_tabs->Hide();
        m_tabs->PreInitialize();
        m_frame->Show();
        if (activate)
            ActivateTabs();
        return m_tabs;
    }
    // The other panel leaves, the tabs panel comes as the main dialog brings it.
    void ActivateTabs()
    {
        // False when the tabs panel is alone in the frame or is already the active one; then there
        // is nothing to take leave of.
        if (m_panel != nullptr && m_host->GetCurrentActive() == m_panel) {
            m_panel->Deactivate();
            m_panel->Hide();
        }
        m_host->SetActive(m_tabs);
        MainDialogPanelData* record = m_host->FindPanel("TabsPpsPanel");
        // Initialize runs on the first activation only. Activate gets true that first time and
        // false on each return, which is how the panel can tell a first showing from a switch
        // back.
        if (!record->isInitialized) {
            m_tabs->Initialize();
            record->isInitialized = true;
        }
        m_tabs->Show();
        m_frame->Layout();
        m_tabs->Activate(!record->wasActivated);
        record->wasActivated = true;
        // Taken after Initialize, so m_tabList is valid only once the panel was activated.
        m_tabList = m_tabs->GetList();
        Flush();
    }
    // The counterpart of ActivateTabs: the tabs panel is deactivated before it is hidden, then the
    // fixture's own Activate follows. The tests call it only after MakePanel.
    void ActivateTrays()
    {
        m_tabs->Deactivate();
        m_tabs->Hide();
        Activate();
    }

    template <class T>
    T* Find(const char* name) const
    {
        // The search starts at the tabs panel, so a window of the same name elsewhere in the frame
        // is not found. The cast gives null for a control of another kind.
        return dynamic_cast<T*>(wxWindow::FindWindowByName(name, m_tabs));
    }
    PdCcChoice* Choice(const char* name) const { return Find<PdCcChoice>(name); }
    PdCcSpinCtrl* Spin(const char* name) const { return Find<PdCcSpinCtrl>(name); }
    PdCcTextCtrl* Text(const char* name) const { return Find<PdCcTextCtrl>(name); }
    bool Enabled(const char* name) const
    {
        const wxWindow* window = wxWindow::FindWindowByName(name, m_tabs);
        // A name that is not found counts as disabled. IsEnabled is also false while a parent
        // window is disabled.
        return window != nullptr && window->IsEnabled();
    }

    // The user's choice: the item of the value, with the choice's event.
    void Choose(const char* name, std::uint64_t value)
    {
        PdCcChoice* choice = Choice(name);
        ASSERT_NE(choice, nullptr) << name;
        // Looked up by value, so the tests depend neither on the order of the items nor on their
        // translated texts.
        const int item = choice->FindByValue(value);
        ASSERT_NE(item, -1) << name << " " << value;
        choice->SetSelection(item, true);
        Flush();
    }
    // The value of the selected item, or -1 when none is selected, which is how a choice looks
    // when the selected rows differ.
    long Shown(const char* name) const
    {
        const PdCcChoice* choice = Choice(name);
        const int item = choice != nullptr ? choice->GetSelection() : -1;
        return item == -1 ? -1 : static_cast<long>(choice->GetClientDataOption(item));
    }
    void Type(const char* name, const wxString& text)
    {
        PdCcTextCtrl* field = Text(name);
        ASSERT_NE(field, nullptr) << name;
        // The second argument reports the change to the panel as typing does; without it only the
        // field's text would change.
        field->SetValue(text, true);
        Flush();
    }
    void Press(const char* button)
    {
        wxCommandEvent click(wxEVT_BUTTON);
        wxWindow* window = wxWindow::FindWindowByName(button, m_tabs);
        ASSERT_NE(window, nullptr) << button;
        click.SetEventObject(window);
        // The event goes straight to the button's handler and, being a command event, on to its
        // parents. A disabled button would process it as well, so tests check Enabled separately.
        window->GetEventHandler()->ProcessEvent(click);
        Flush();
    }
    // Only the control modifier is carried over into the event; other modifier bits are ignored.
    // Key events do not travel up to parents, so this one is sent to the list itself.
    void PressKey(int key, int modifiers = wxMOD_NONE)
    {
        wxKeyEvent down(wxEVT_KEY_DOWN);
        down.m_keyCode = key;
        down.SetControlDown((modifiers & wxMOD_CONTROL) != 0);
        down.SetEventObject(m_tabList);
        m_tabList->GetEventHandler()->ProcessEvent(down);
        Flush();
    }
    // The rows selected as a click does: the list's selection event follows.
    void SelectRows(const std::vector<unsigned long>& rows)
    {
        // Clearing first makes the given rows the whole selection instead of an addition to the
        // former one.
        m_tabList->DeselectAll();
        for (unsigned long row : rows)
            m_tabList->Select(row, true);
        wxCommandEvent selected(wxEVT_LISTBOX, m_tabList->GetId());
        selected.SetEventObject(m_tabList);
        // The event carries the last row given, or -1 for an empty selection: rows 0 and 3 send 3.
        selected.SetInt(rows.empty() ? -1 : static_cast<int>(rows.back()));
        m_tabList->GetEventHandler()->ProcessEvent(selected);
        Flush();
    }
    // Rows are gathered from the top down, so the result is ascending whatever order they were
    // selected in.
    std::vector<unsigned long> SelectedRows() const
    {
        std::vector<unsigned long> rows;
        for (unsigned long row = 0; row < m_tabList->GetItemCount(); ++row)
            if (m_tabList->IsSelected(row))
                rows.push_back(row);
        return rows;
    }

    // The record's tab entries, in list order.
    PdTrayRanges_t StoredTabs() const
    {
        PdTrayRanges_t tabs = Stored();
        // Only the copy is filtered. With the other entries gone, front() is the first tab page,
        // while Stored().front() can be an ordinary range.
        tabs.remove_if([](const PdPpsEntry_t& entry) { return !entry.value.IsTab(); });
        return tabs;
    }
    std::string PageText() const { return Text("TABSPPS_TXT_SECTIONS")->GetValue().utf8_string(); }

    // Owned by the frame as its child, so it must not be deleted here.
    TabsPpsPanel* m_tabs = nullptr;
    // Null until the first ActivateTabs; SelectRows, SelectedRows and PressKey all need it.
    PdCcTabListBox* m_tabList = nullptr;
};

// ---- Page mode, insertions and deletion ----

TEST_F(TabsPpsPanelTest, PrintingOnTheBodyAddsOneSheetBeforeAndClearingItRemovesThePage)
{
    PdPpsEntry_t three = Tab("3", PdTPPSInsert_Off, 0);
    // Page 3 starts on tab set 2 so that the checks below can tell the sheet, which inherits that
    // set, from the page, which falls back to tab set 1.
    three.value.tab.tabType = PdTPPSTabType_Tab2;
    Store({Entry(PdPPSPrintType_PrintDoubleSided, "1-9"), three, Tab("5", PdTPPSInsert_Off, 0)});
    ASSERT_NE(MakeTabsPanel(), nullptr);
    ASSERT_EQ(m_tabList->GetItemCount(), 2u);
    EXPECT_TRUE(m_tabList->GetValidity());
    EXPECT_EQ(PageText(), "3,5");

    SelectRows({0});
    Choose("TABSPPS_CH_PAGEMODE", PdTPPSPageMode_NoTab);
    ASSERT_EQ(m_tabList->GetItemCount(), 3u) << "the sheet's row comes before its page's";
    EXPECT_EQ(SelectedRows(), (std::vector<unsigned long>{1})) << "the page's row stays selected";
    EXPECT_TRUE(LastChangeIsTheListsRecorded());
    PdTrayRanges_t stored = Stored();
    ASSERT_EQ(stored.size(), 3u);
    // Page 5 still prints on its tab and is cut out of 1-9. Page 3 now prints on the body and
    // stays in, which gives 1-4,6-9.
    EXPECT_EQ(stored.front().ranges, Pages("1-4,6-9")) << "only a page printed on its tab leaves other entries";
    const PdTrayData& page = std::next(stored.begin())->value;
    EXPECT_EQ(page.tab.pageMode, PdTPPSPageMode_NoTab);
    EXPECT_EQ(page.tab.insert, PdTPPSInsert_Before);
    EXPECT_EQ(page.tab.tabType, PdTPPSTabType_Tab1);
    ASSERT_EQ(page.insertedTabSheets.size(), 1u);
    EXPECT_EQ(page.insertedTabSheets.front().printType, PdPPSPrintType_Tab);
    EXPECT_EQ(page.insertedTabSheets.front().tab.tabType, PdTPPSTabType_Tab2) << "the page's former tab set";
    EXPECT_EQ(page.insertedTabSheets.front().tabSheetValue, 0);

    // Row 0 is the sheet just added, not page 3. Deleting it leaves page 3 without a tab and
    // without sheets, so nothing is left to store for it and its row goes as well.
    SelectRows({0});
    EXPECT_TRUE(Enabled("TABSPPS_BTN_DELETE"));
    Press("TABSPPS_BTN_DELETE");
    ASSERT_EQ(m_tabList->GetItemCount(), 1u) << "a page on the body without sheets goes";
    stored = StoredTabs();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.front().ranges, Pages("5"));
    EXPECT_EQ(Stored().front().ranges, Pages("1-4,6-9"));
    EXPECT_EQ(PageText(), "5");
    EXPECT_EQ(SelectedRows(), (std::vector<unsigned long>{0})) << "the row at the first one deleted, or the last";
}

// A page printed on its tab keeps its row when its last sheet goes, and inserts nothing then; the
// sheets left are numbered by their place.
TEST_F(TabsPpsPanelTest, DeletingSheetsRenumbersTheRestAndTheLastLeavesThePageInsertingNothing)
{
    Store({Tab("4", PdTPPSInsert_After, 3)});
    ASSERT_NE(MakeTabsPanel(), nullptr);
    ASSERT_EQ(m_tabList->GetItemCount(), 4u);
    // Row 0 is page 4 and rows 1 to 3 are its sheets, so row 2 is the second sheet.
    SelectRows({2});
    PressKey(WXK_DELETE);
    PdTrayRanges_t stored = StoredTabs();
    ASSERT_EQ(stored.size(), 1u);
    ASSERT_EQ(stored.front().value.insertedTabSheets.size(), 2u);
    EXPECT_EQ(stored.front().value.insertedTabSheets[0].punch, PdPPSPunch_None);
    // The sheets start with different punch values, so the punch tells which one is left. The
    // former third sheet keeps its punch, None + 2, while its number drops from 2 to 1.
    EXPECT_EQ(stored.front().value.insertedTabSheets[1].punch, PdPPSPunch_None + 2) << "the third sheet stays";
    EXPECT_EQ(stored.front().value.insertedTabSheets[1].tabSheetValue, 1);

    // The two sheets left. The page's own row 0 is not selected, so the page has to survive.
    SelectRows({1, 2});
    PressKey(WXK_DELETE);
    stored = StoredTabs();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_TRUE(stored.front().value.insertedTabSheets.empty());
    EXPECT_EQ(stored.front().value.tab.insert, PdTPPSInsert_Off);
    EXPECT_EQ(m_tabList->GetItemCount(), 1u);
}

// One change applies to both selected pages. Two pages with two sheets each make 2 + 2 * 2 = 6
// rows, and as the sheets follow their page, the pages stand at rows 0 and 3.
TEST_F(TabsPpsPanelTest, TheInsertAndInsertionsMakeTheSheetsAndOffClearsThem)
{
    Store({Tab("2", PdTPPSInsert_Off, 0), Tab("6", PdTPPSInsert_Off, 0)});
    ASSERT_NE(MakeTabsPanel(), nullptr);
    SelectRows({0, 1});
    // Set without reporting it: the number is only picked up when the insert is chosen on the next
    // line.
    Spin("TABSPPS_SPIN_INSERTIONS")->SetValue(2, false);
    Choose("TABSPPS_CH_INSERT", PdTPPSInsert_After);
    ASSERT_EQ(m_tabList->GetItemCount(), 6u);
    EXPECT_EQ(SelectedRows(), (std::vector<unsigned long>{0, 3})) << "the pages' own rows";
    EXPECT_TRUE(Enabled("TABSPPS_SPIN_INSERTIONS"));
    // Reported this time, so the pages already inserting grow from two sheets to three, numbered 0
    // to 2.
    Spin("TABSPPS_SPIN_INSERTIONS")->SetValue(3, true);
    Flush();
    for (const PdPpsEntry_t& tab : StoredTabs()) {
        ASSERT_EQ(tab.value.insertedTabSheets.size(), 3u);
        EXPECT_EQ(tab.value.insertedTabSheets.back().tabSheetValue, 2);
    }
    Choose("TABSPPS_CH_INSERT", PdTPPSInsert_Off);
    EXPECT_EQ(m_tabList->GetItemCount(), 2u);
    for (const PdPpsEntry_t& tab : StoredTabs())
        EXPECT_TRUE(tab.value.insertedTabSheets.empty());
}

// ---- The controls and the selection ----

TEST_F(TabsPpsPanelTest, APageRowAndASheetRowDisableTheCurrentPagePageModeAndInsert)
{
    PdPpsEntry_t two = Tab("2", PdTPPSInsert_After, 1);
    two.value.tab.tabPosition = 3;
    // Page and sheet get the same position, so that selecting both rows still has one common value
    // to show.
    two.value.insertedTabSheets.front().tab.tabPosition = 3;
    Store({two});
    ASSERT_NE(MakeTabsPanel(), nullptr);
    ASSERT_EQ(m_tabList->GetItemCount(), 2u);

    SelectRows({0});
    for (const char* on : {"TABSPPS_SPIN_CURRENTPAGE", "TABSPPS_CH_PAGEMODE", "TABSPPS_CH_INSERT",
                           "TABSPPS_SPIN_INSERTIONS", "TABSPPS_CH_TABTYPE", "TABSPPS_CH_TABPOSITION",
                           "TABSPPS_CH_TABTEXTCOLOR", "TABSPPS_TXT_TABTEXT", "TABSPPS_BTN_DELETE"})
        EXPECT_TRUE(Enabled(on)) << on;
    EXPECT_EQ(Spin("TABSPPS_SPIN_CURRENTPAGE")->GetValue(), 2);
    // Tab 1's five tabs of the default tab settings.
    const PdCcChoice* positions = Choice("TABSPPS_CH_TABPOSITION");
    // One item that is no numbered tab comes first, then one for each of the five tabs, so item 5
    // reads "5 / 5".
    ASSERT_EQ(positions->GetCount(), 6u);
    EXPECT_EQ(positions->GetString(0), m_app->Localize(335));
    EXPECT_EQ(positions->GetString(5), "5 / 5");
    EXPECT_EQ(Shown("TABSPPS_CH_TABPOSITION"), 3);

    SelectRows({0, 1});
    for (const char* off : {"TABSPPS_SPIN_CURRENTPAGE", "TABSPPS_CH_PAGEMODE", "TABSPPS_CH_INSERT",
                            "TABSPPS_SPIN_INSERTIONS"})
        EXPECT_FALSE(Enabled(off)) << off;
    for (const char* on : {"TABSPPS_CH_TABTYPE", "TABSPPS_CH_TABPOSITION", "TABSPPS_CH_TABTEXTCOLOR",
                           "TABSPPS_TXT_TABTEXT"})
        EXPECT_TRUE(Enabled(on)) << on;
    EXPECT_EQ(Shown("TABSPPS_CH_TABTYPE"), PdTPPSTabType_Tab1) << "both rows on tab 1";
    EXPECT_EQ(Shown("TABSPPS_CH_TABPOSITION"), 3);

    SelectRows({1});
    // With the sheet's row alone selected, only the sheet takes the new tab set and its page keeps
    // tab set 1. That difference is what the mixed selection below relies on.
    Choose("TABSPPS_CH_TABTYPE", PdTPPSTabType_Tab2);
    EXPECT_EQ(StoredTabs().front().value.insertedTabSheets.front().tab.tabType, PdTPPSTabType_Tab2);
    EXPECT_EQ(StoredTabs().front().value.tab.tabType, PdTPPSTabType_Tab1);
    SelectRows({0, 1});
    EXPECT_EQ(Shown("TABSPPS_CH_TABTYPE"), -1) << "the rows differ";
    EXPECT_EQ(Choice("TABSPPS_CH_TABPOSITION")->GetCount(), 6u) << "a mixed set keeps the items";
}

// Page numbers are unique among the tab pages, so moving page 3 onto page 5 is refused. Comparing
// both the bytes and the length of the undo history shows that nothing was written and no empty
// change was recorded.
TEST_F(TabsPpsPanelTest, ACurrentPageAnotherTabPageHasChangesNothing)
{
    Store({Tab("3", PdTPPSInsert_Off, 0), Tab("5", PdTPPSInsert_Off, 0)});
    ASSERT_NE(MakeTabsPanel(), nullptr);
    SelectRows({0});
    const std::vector<std::uint8_t> before = StoredBytes();
    const std::size_t changes = m_model->GetUndoHistory().size();
    Spin("TABSPPS_SPIN_CURRENTPAGE")->SetValue(5, true);
    Flush();
    EXPECT_EQ(StoredBytes(), before);
    EXPECT_EQ(m_model->GetUndoHistory().size(), changes);
    EXPECT_EQ(m_tabs->GetTrayData(0)->ranges, Pages("3"));
    EXPECT_EQ(PageText(), "3,5");

    // A page no tab page has: the tab page moves there with its row.
    Spin("TABSPPS_SPIN_CURRENTPAGE")->SetValue(9, true);
    Flush();
    // The list is kept in page order: page 3 has become page 9 and now comes after page 5, so its
    // row goes from 0 to 1 and the selection goes with it.
    PdTrayRanges_t stored = StoredTabs();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored.front().ranges, Pages("5"));
    EXPECT_EQ(stored.back().ranges, Pages("9"));
    EXPECT_EQ(SelectedRows(), (std::vector<unsigned long>{1})) << "the moved page's row, now the last";
    EXPECT_EQ(PageText(), "5,9");
}

TEST_F(TabsPpsPanelTest, TheTabTextIsStoredAsAtMostThreeLinesOfLineFeeds)
{
    Store({Tab("1", PdTPPSInsert_Off, 0), Tab("2", PdTPPSInsert_Off, 0)});
    ASSERT_NE(MakeTabsPanel(), nullptr);
    SelectRows({0, 1});
    // A CR LF pair, a lone CR and a lone LF each become one line feed. "a\n\n" is kept because it
    // is three lines, two of them empty. "a\nb\nc\n" would have an empty fourth line, so its last
    // line feed goes. The last case is cut from 1001 characters to 1000.
    const struct {
        std::string typed;
        std::string stored;
    } cases[] = {
        {"a\r\nb\nc\nd", "a\nb\nc"},
        {"a\rb", "a\nb"},
        {"a\n\n", "a\n\n"},
        {"a\nb\nc\n", "a\nb\nc"},
        {std::string(1001, 'x'), std::string(1000, 'x')},
    };
    for (const auto& c : cases) {
        Type("TABSPPS_TXT_TABTEXT", wxString::FromUTF8(c.typed));
        // Both rows are selected, so both pages must hold the text.
        for (const PdPpsEntry_t& tab : StoredTabs())
            EXPECT_EQ(tab.value.tab.tabText, c.stored) << c.typed;
        EXPECT_EQ(Text("TABSPPS_TXT_TABTEXT")->GetValue().utf8_string(), c.stored) << "the field shows it too";
    }
}

// A double click on a page's row selects every page's row, the sheets' not; the control key with A
// selects every row. Either is the user's change of the selection.
TEST_F(TabsPpsPanelTest, DoubleClickSelectsThePagesAndControlASelectsEveryRow)
{
    Store({Tab("2", PdTPPSInsert_Before, 1), Tab("4", PdTPPSInsert_Off, 0)});
    ASSERT_NE(MakeTabsPanel(), nullptr);
    PdTrayRanges_t taken;
    // No selection was made by the user since the activation, so there is nothing to report yet.
    EXPECT_FALSE(m_tabs->GetSelectedTabs(taken));
    wxCommandEvent doubleClick(wxEVT_LISTBOX_DCLICK, m_tabList->GetId());
    doubleClick.SetEventObject(m_tabList);
    // The rows are the sheet before page 2, page 2 and page 4, so row 1 is a page's own row.
    doubleClick.SetInt(1);
    m_tabList->GetEventHandler()->ProcessEvent(doubleClick);
    EXPECT_EQ(SelectedRows(), (std::vector<unsigned long>{1, 2}));
    EXPECT_TRUE(m_tabs->GetSelectedTabs(taken));

    PressKey('A', wxMOD_CONTROL);
    EXPECT_EQ(SelectedRows(), (std::vector<unsigned long>{0, 1, 2}));
    EXPECT_TRUE(Enabled("TABSPPS_BTN_DELETE"));
    // Emptied so that the count below covers this call alone.
    taken.clear();
    EXPECT_TRUE(m_tabs->GetSelectedTabs(taken));
    EXPECT_EQ(taken.size(), 3u);
}

// The page text is compared with the pages there are, 5 and 7. Page 5 is in both and stays; 7 is
// missing from the text and 9 is new, so the entry of 7 is moved to 9 instead of being dropped and
// made anew. The order typed does not matter.
TEST_F(TabsPpsPanelTest, TheUpdateButtonMergesThePageTextAndKeepsTheSelection)
{
    PdPpsEntry_t seven = Tab("7", PdTPPSInsert_Off, 0);
    seven.value.tab.SetTabText("seven");
    Store({Tab("5", PdTPPSInsert_Off, 0), seven});
    ASSERT_NE(MakeTabsPanel(), nullptr);
    SelectRows({0});
    Type("TABSPPS_TXT_SECTIONS", "9, 5");
    Press("TABSPPS_BTN_UPDATE");
    const PdTrayRanges_t stored = StoredTabs();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored.front().ranges, Pages("5"));
    EXPECT_EQ(stored.back().ranges, Pages("9"));
    EXPECT_EQ(stored.back().value.tab.tabText, "seven") << "7 moved to 9 with its settings";
    EXPECT_EQ(PageText(), "5,9");
    EXPECT_EQ(SelectedRows(), (std::vector<unsigned long>{0}));

    // An empty text removes every tab page, and with no row left there is nothing to delete.
    Type("TABSPPS_TXT_SECTIONS", "");
    Press("TABSPPS_BTN_UPDATE");
    EXPECT_TRUE(StoredTabs().empty());
    EXPECT_EQ(m_tabList->GetItemCount(), 0u);
    EXPECT_FALSE(Enabled("TABSPPS_BTN_DELETE"));
}

// The selection is kept by what the rows stand for, not by their numbers, as the list can change
// while another panel is shown.
TEST_F(TabsPpsPanelTest, AnotherPanelBetweenKeepsTheSelectionByPageAndPlace)
{
    Store({Tab("2", PdTPPSInsert_Before, 2), Tab("4", PdTPPSInsert_After, 1)});
    ASSERT_NE(MakePanel(false), nullptr);
    ASSERT_NE(MakeTabsPanel(), nullptr);
    // Rows: sheets -2 and -1 of page 2, page 2, page 4, sheet 1 of page 4.
    SelectRows({1, 4});
    PdTrayRanges_t ignored;
    m_tabs->GetSelectedTabs(ignored);  // the flag as the other panel leaves it
    ActivateTrays();
    m_list->Select(List::sc_none, List::eDeselect, true);
    PdTrayRanges_t none;
    m_panel->GetSelectedTrays(none);  // nothing selected there, and nothing left to take over
    // The page 2 gets one sheet more before it elsewhere: its rows move down by one.
    Store({Tab("2", PdTPPSInsert_Before, 3), Tab("4", PdTPPSInsert_After, 1)});
    ActivateTabs();
    // Page 2 now has three sheets, at rows 0 to 2. The sheet next to the page was row 1 and is now
    // row 2, so a sheet is found by its distance from its page, not by its number from the front.
    // The sheet after page 4 goes from row 4 to row 5.
    EXPECT_EQ(SelectedRows(), (std::vector<unsigned long>{2, 5}));
}

// ---- The plug-in host ----

TEST_F(TabsPpsPanelTest, APlugInHostCannotEditTheTabsPositionColourOrText)
{
    m_model->SetUiModeFlags(PdAppModel::UiModeFlags_t(PdAppModel::UiMode_Plix));
    ASSERT_TRUE(m_model->IsPlixMode());
    Store({Tab("2", PdTPPSInsert_Off, 0)});
    ASSERT_NE(MakeTabsPanel(), nullptr);
    SelectRows({0});
    for (const char* off : {"TABSPPS_CH_TABPOSITION", "TABSPPS_CH_TABTEXTCOLOR", "TABSPPS_TXT_TABTEXT"})
        EXPECT_FALSE(Enabled(off)) << off;
    for (const char* on :
         {"TABSPPS_SPIN_CURRENTPAGE", "TABSPPS_CH_PAGEMODE", "TABSPPS_CH_INSERT", "TABSPPS_CH_TABTYPE"})
        EXPECT_TRUE(Enabled(on)) << on;
    // Inserting before is withheld from page 1 only under a condition, as the next tests show;
    // page 2 is free to do so.
    EXPECT_FALSE(Choice("TABSPPS_CH_INSERT")->IsDisabled(PdTPPSInsert_Before));
}

// Before page 1 a plug-in host has one blank sheet: with one in the record already, the tab page 1
// inserts after itself.
TEST_F(TabsPpsPanelTest, APlugInHostsPageOneTakesNoSecondSheetBeforeIt)
{
    m_model->SetUiModeFlags(PdAppModel::UiModeFlags_t(PdAppModel::UiMode_Plix));
    Store({Entry(PdPPSPrintType_InsertBlankBeforeFstPage, ""), Tab("1", PdTPPSInsert_Off, 0),
           Tab("3", PdTPPSInsert_Off, 0)});
    ASSERT_NE(MakeTabsPanel(), nullptr);
    SelectRows({0});
    EXPECT_TRUE(Choice("TABSPPS_CH_INSERT")->IsDisabled(PdTPPSInsert_Before));
    // Taking a page off its tab inserts a sheet before it elsewhere, as the first test shows. Here
    // that place is taken, so the sheet goes after the page.
    Choose("TABSPPS_CH_PAGEMODE", PdTPPSPageMode_NoTab);
    PdTrayRanges_t stored = StoredTabs();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored.front().value.tab.insert, PdTPPSInsert_After);
    EXPECT_EQ(stored.front().value.insertedTabSheets.size(), 1u);

    // Page 3 inserting before itself cannot become page 1.
    SelectRows({2});
    // Row 2 is page 3, behind page 1 and the sheet just inserted after it.
    Choose("TABSPPS_CH_INSERT", PdTPPSInsert_Before);
    ASSERT_FALSE(Choice("TABSPPS_CH_INSERT")->IsDisabled(PdTPPSInsert_Before)) << "page 3 may";
    const std::vector<std::uint8_t> before = StoredBytes();
    // The sheet now before page 3 pushes the page's own row down, so the row is looked up again.
    SelectRows({static_cast<unsigned long>(m_tabs->GetItemIndex(3))});
    Spin("TABSPPS_SPIN_CURRENTPAGE")->SetValue(1, true);
    Flush();
    EXPECT_EQ(StoredBytes(), before);
}

// Three insertions are set beforehand, but before page 1 a plug-in host takes one sheet. The
// number is brought down to 1 in the field as well as in the record, and the field is disabled.
TEST_F(TabsPpsPanelTest, APlugInHostsPageOneInsertsOneSheetBeforeIt)
{
    m_model->SetUiModeFlags(PdAppModel::UiModeFlags_t(PdAppModel::UiMode_Plix));
    Store({Tab("1", PdTPPSInsert_Off, 0)});
    ASSERT_NE(MakeTabsPanel(), nullptr);
    SelectRows({0});
    Spin("TABSPPS_SPIN_INSERTIONS")->SetValue(3, false);
    Choose("TABSPPS_CH_INSERT", PdTPPSInsert_Before);
    EXPECT_EQ(Spin("TABSPPS_SPIN_INSERTIONS")->GetValue(), 1);
    ASSERT_EQ(StoredTabs().size(), 1u);
    EXPECT_EQ(StoredTabs().front().value.insertedTabSheets.size(), 1u);
    EXPECT_FALSE(Enabled("TABSPPS_SPIN_INSERTIONS")) << "page 1 inserting before it";
}

// ---- The selection shared with the page-specific settings panel ----

TEST_F(TabsPpsPanelTest, TheSelectionGoesToTheTraysPanelWithSheetsAsKindsSixAndSeven)
{
    Store({Entry(PdPPSPrintType_PrintSingleSided, "8"), Tab("3", PdTPPSInsert_Before, 2),
           Tab("6", PdTPPSInsert_After, 1)});
    ASSERT_NE(MakePanel(false), nullptr);
    ASSERT_NE(MakeTabsPanel(), nullptr);
    // Rows: two sheets before page 3, page 3, page 6, a sheet after page 6.
    ASSERT_EQ(m_tabList->GetItemCount(), 5u);
    SelectRows({1, 3, 4});
    PdTrayRanges_t taken;
    EXPECT_TRUE(m_tabs->GetSelectedTabs(taken));
    ASSERT_EQ(taken.size(), 3u);
    auto entry = taken.begin();
    // A sheet is handed over as an entry of its own: the print type tells the side, tabSheetValue
    // the place among the sheets, and the ranges name the page it belongs to. Row 1 is the second
    // sheet before page 3, hence the value 1.
    EXPECT_EQ(entry->value.printType, PdPPSPrintType_InsertTabBefore);
    EXPECT_EQ(entry->value.tabSheetValue, 1);
    EXPECT_EQ(entry->ranges, Pages("3"));
    ++entry;
    EXPECT_EQ(entry->value.printType, PdPPSPrintType_Tab);
    EXPECT_EQ(entry->value.insertedTabSheets.size(), 1u) << "a page with its sheets";
    ++entry;
    EXPECT_EQ(entry->value.printType, PdPPSPrintType_InsertTabAfter);
    EXPECT_EQ(entry->ranges, Pages("6"));
    taken.clear();
    EXPECT_FALSE(m_tabs->GetSelectedTabs(taken)) << "the flag is cleared";
    // Reading the selection above cleared the flag, so the rows are selected again; otherwise the
    // trays panel would find no change to take over.
    SelectRows({1, 3, 4});

    ActivateTrays();
    std::vector<unsigned long> selected;
    m_list->GetAllItems(selected, List::eSelectedItems);
    ASSERT_EQ(selected.size(), 3u);
    std::vector<int> types;
    for (unsigned long row : selected)
        types.push_back(m_panel->GetTrayData(row)->value.printType);
    EXPECT_EQ(types, (std::vector<int>{PdPPSPrintType_InsertTabBefore, PdPPSPrintType_Tab,
                                       PdPPSPrintType_InsertTabAfter}));
    // Page 3 has two sheets before it, so the print type alone would not show that the right one
    // was selected.
    EXPECT_EQ(m_panel->GetTrayData(selected.front())->value.tabSheetValue, 1);
}

// The other direction: the selection made in the trays panel is taken over when the tabs panel is
// activated.
TEST_F(TabsPpsPanelTest, ActivationSelectsTheRowsOfTheTraysPanelsSelection)
{
    Store({Entry(PdPPSPrintType_PrintSingleSided, "8"), Tab("3", PdTPPSInsert_Before, 2),
           Tab("6", PdTPPSInsert_After, 1)});
    ASSERT_NE(MakePanel(), nullptr);
    // The other panel's rows: page 8, sheets 0 and 1 of page 3, page 3, page 6, its sheet.
    ASSERT_EQ(m_list->GetItemCount(), 6u);
    SelectOnly({0, 2, 4});
    ASSERT_NE(MakeTabsPanel(false), nullptr);
    ActivateTabs();
    // Page 8 has a row only in the other panel, so it is left out and the rest stand one row
    // higher here: row 2, the second sheet of page 3, is row 1, and row 4, page 6, is row 3.
    EXPECT_EQ(SelectedRows(), (std::vector<unsigned long>{1, 3}));
    PdTrayRanges_t none;
    EXPECT_FALSE(m_panel->GetSelectedTrays(none)) << "the other panel's flag is read and cleared";

    // Changed there since, theirs replaces the own selection.
    SelectRows({0});
    PdTrayRanges_t ignored;
    // Clears the own flag, so that row 0 is not offered to the trays panel as a new selection.
    m_tabs->GetSelectedTabs(ignored);
    ActivateTrays();
    SelectOnly({5});
    ActivateTabs();
    EXPECT_EQ(SelectedRows(), (std::vector<unsigned long>{4}));
}

// ---- What is not stored ----

// A list too long for the stored form leaves the record as it was, and the rows show red until an
// edit makes the list fit again.
TEST_F(TabsPpsPanelTest, AListThatDoesNotFitLeavesTheFeatureUnchangedAndShowsRed)
{
    // Page 200 lies outside the tab pages made below, so its entry must come through unchanged.
    Store({Entry(PdPPSPrintType_PrintSingleSided, "200")});
    ASSERT_NE(MakeTabsPanel(), nullptr);
    Type("TABSPPS_TXT_SECTIONS", "1-100");
    Press("TABSPPS_BTN_UPDATE");
    ASSERT_EQ(StoredTabs().size(), 100u);
    PressKey('A', wxMOD_CONTROL);
    const std::vector<std::uint8_t> before = StoredBytes();
    // 400 characters are within the limit for one text, but 100 pages make 40,000, so it is the
    // list as a whole that does not fit.
    Type("TABSPPS_TXT_TABTEXT", wxString(wxUniChar('x'), 400));
    EXPECT_EQ(StoredBytes(), before);
    EXPECT_FALSE(m_tabList->GetValidity());
    // The panel still holds the full list, so a shorter text on the same rows makes it fit, and
    // this edit writes all 100 pages.
    Type("TABSPPS_TXT_TABTEXT", "ok");
    EXPECT_TRUE(m_tabList->GetValidity());
    const PdTrayRanges_t stored = StoredTabs();
    ASSERT_EQ(stored.size(), 100u);
    EXPECT_EQ(stored.back().value.tab.tabText, "ok");
    EXPECT_EQ(Stored().front().ranges, Pages("200"));
}

// A stored list that cannot be read to its end is shown as far as it was read, but edits must not
// write it back, since a list made from the entries read would lose whatever follows them.
TEST_F(TabsPpsPanelTest, AStoredListReadInPartIsShownAndNeverWritten)
{
    // A tab page, then an entry that fills the member to its last few bytes, and a count that says a
    // third follows.
    PdTrayRanges_t list{Tab("2", PdTPPSInsert_Off, 0), Entry(PdPPSPrintType_PrintDoubleSided, "")};
    unsigned char bytes[DtPageSpecificTrays::sc_count];
    // Adds the pages 4, 6, 8 and so on until encoding fails. The gaps keep neighbouring pages from
    // forming one range, so each page takes up room of its own.
    for (unsigned short page = 4; PdEncodeFromList(list, bytes, sizeof bytes, nullptr); page += 2)
        list.back().ranges.push_back(PdPageRange(page));
    // Takes back the page that no longer fitted. The list is then encoded again, because the
    // buffer was last used for the attempt that failed.
    list.back().ranges.pop_back();
    ASSERT_TRUE(PdEncodeFromList(list, bytes, sizeof bytes, nullptr));
    bytes[3] = 0;
    bytes[4] = 3;
    // Set directly in the core data, as the panel itself would not produce such bytes.
    m_model->GetCoreData().Member<DtPageSpecificTrays>().Set(bytes);
    PdTrayRanges_t read;
    ASSERT_FALSE(PdDecodeToList(bytes, sizeof bytes, read, false, false));
    const std::vector<std::uint8_t> before = StoredBytes();

    ASSERT_NE(MakeTabsPanel(), nullptr);
    ASSERT_EQ(m_tabList->GetItemCount(), 1u) << "the tab page read is shown";
    EXPECT_FALSE(m_tabList->GetValidity());
    SelectRows({0});
    Choose("TABSPPS_CH_PAGEMODE", PdTPPSPageMode_NoTab);
    EXPECT_EQ(StoredBytes(), before);
    Type("TABSPPS_TXT_SECTIONS", "2,4");
    Press("TABSPPS_BTN_UPDATE");
    EXPECT_EQ(StoredBytes(), before);
    // Unlike a list that is too long, this one stays red, because no edit can supply the entries
    // that were not read.
    EXPECT_FALSE(m_tabList->GetValidity());
}

// ---- The preview ----

TEST_F(TabsPpsPanelTest, ThePreviewShowsTheSelectedTabsOrASample)
{
    PdPpsEntry_t first = Tab("1", PdTPPSInsert_Off, 0);
    first.value.tab.SetTabText("Part\nOne");
    first.value.tab.textColor = PdTPPSTabTextColor_Red;
    PdPpsEntry_t body = Tab("4", PdTPPSInsert_Before, 1, PdTPPSPageMode_NoTab);
    Store({first, Tab("2", PdTPPSInsert_Off, 0), body});
    ASSERT_NE(MakeTabsPanel(), nullptr);
    // Draws into a bitmap in memory and returns what was drawn, so the checks need no paint event.
    const auto draw = [this] {
        wxBitmap bitmap(160, 200, 24);
        wxMemoryDC dc(bitmap);
        return m_tabs->DrawPreview(dc, wxRect(0, 0, 160, 200));
    };
    TabTextPreviewDrawn drawn = draw();
    EXPECT_EQ(drawn.lines, (std::vector<wxString>{m_app->Localize(968)})) << "nothing selected";

    SelectRows({0});
    drawn = draw();
    EXPECT_EQ(drawn.lines, (std::vector<wxString>{"Part", "One"}));
    EXPECT_GT(drawn.fontPixels, 0);
    EXPECT_TRUE(drawn.sheet);

    SelectRows({0, 1});
    // Page 2 has no text of its own, so the two rows have none in common and the sample is shown,
    // as with nothing selected.
    EXPECT_EQ(draw().lines, (std::vector<wxString>{m_app->Localize(968)})) << "the texts differ";

    // Rows: page 1, page 2, the sheet before page 4, page 4.
    SelectRows({3});
    drawn = draw();
    EXPECT_TRUE(drawn.sheet);
    EXPECT_TRUE(drawn.lines.empty()) << "a page printed on the body has no tab";
}

// Mixes tab sets, sheets before and after a page, and a page printed on the body, so that the
// picture shows the different kinds of row together.
TEST_F(TabsPpsPanelTest, APictureOfThePageWithTabPagesAndTheTextPreview)
{
    PdPpsEntry_t first = Tab("1", PdTPPSInsert_Off, 0);
    first.value.tab.SetTabText("Part\nOne");
    first.value.tab.textColor = PdTPPSTabTextColor_Navy;
    PdPpsEntry_t third = Tab("3", PdTPPSInsert_Before, 2);
    third.value.tab.tabType = PdTPPSTabType_Tab2;
    third.value.insertedTabSheets[1].tab.tabType = PdTPPSTabType_Tab2;
    Store({first, third, Tab("5", PdTPPSInsert_After, 1, PdTPPSPageMode_NoTab), Tab("8", PdTPPSInsert_Off, 0)});
    ASSERT_NE(MakeTabsPanel(), nullptr);
    SelectRows({0});
    // Refresh only marks the window for painting; the painting itself happens while Flush runs,
    // and GetLastPreview below depends on it.
    m_tabs->Refresh();
    Flush();
    EXPECT_FALSE(PdSaveScreenshot(m_frame.get(), "tabs_pps_panel").empty());
    const TabTextPreviewDrawn& drawn = m_tabs->GetLastPreview();
    EXPECT_EQ(drawn.lines, (std::vector<wxString>{"Part", "One"})) << "the paint handler drew the selected tab";
    EXPECT_EQ(PageText(), "1,3,5,8");
}

}  // namespace
