/*
 * Compares the rows of the panel's list with the list stored in the record. Most tests set
 * installed options and stored entries, make the panel, act on cells as a user would and then
 * decode the record. An accepted edit writes the whole list in one set, and a refused one leaves
 * the stored bytes untouched. Rows and entries are not one to one: a tab has a row of its own plus
 * one for each sheet it inserts, so row numbers can run ahead of entry numbers. Row states tell
 * which rows lose pages, lack them or do not fit the record.
 */
#include "ui/panels/trays_pps_panel.h"

#include "ui/panels/tests/trays_pps_test_support.h"
#include "ui/widgets/tests/controls_test_support.h"

#include <wx/settings.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <cstdio>

namespace {

using Rows = std::vector<std::string>;

// The list's own listener on the stored list: how many times a change of it was told.
class ListChanges {
public:
    // The listener keeps the address of this object, so the object must stay where it is while
    // changes are told. Tests create it after storing their starting list, which keeps that setup
    // out of the count.
    explicit ListChanges(PdAppModel& model, wxWindow* owner)
    {
        model.Bind(model.GetCoreData().Member<DtPageSpecificTrays>(),
                   PdNewMemberListener<CoreDataListener>(this, &ListChanges::OnChange, owner));
    }
    int Count() const { return m_count; }

private:
    void OnChange(CoreDataUpdateFlags_t flags, const std::list<unsigned long>&, wxWindow*&)
    {
        // Other news about the list, without the value flag, are not counted, so the count stands
        // for writes of the list alone.
        m_count += flags.IsSet(CoreDataValueChanged) ? 1 : 0;
    }
    int m_count = 0;
};

// Adds nothing to the shared fixture and only gives these tests a suite name of their own.
class TraysPpsPanelTest : public TraysPpsTest {};

TEST_F(TraysPpsPanelTest, AnEmptyListShowsOnlyTheTrailerAndNoClearButton)
{
    ASSERT_NE(MakePanel(), nullptr);
    ASSERT_NE(m_list, nullptr);
    EXPECT_EQ(m_list->GetItemCount(), 0u);
    EXPECT_EQ(m_list->GetTrailerItemKind(), List::eTrailerChoiceOnDoubleClick);
    EXPECT_EQ(m_list->GetTrailerItemText(), m_app->Localize(967));
    // Checked against the text table and against the literal wording, so neither a wrong key nor a
    // changed text passes.
    EXPECT_EQ(m_list->GetTrailerItemText(), "Please double-click here to add a page-specific setting");
    auto* clear = dynamic_cast<wxButton*>(wxWindow::FindWindowByName("TRAYSPPS_BTN_DELETESELECTEDPPS", m_panel));
    auto* clearAll = dynamic_cast<wxButton*>(wxWindow::FindWindowByName("TRAYSPPS_BTN_DELETEALLPPS", m_panel));
    ASSERT_NE(clear, nullptr);
    ASSERT_NE(clearAll, nullptr);
    EXPECT_FALSE(clear->IsEnabled());
    EXPECT_FALSE(clearAll->IsEnabled());
    EXPECT_EQ(clear->GetLabel(), "Clear");
    EXPECT_EQ(clearAll->GetLabel(), "Clear All");

    // The columns in their order, the separator first.
    EXPECT_EQ(m_list->GetColumnKind(0), List::eColumnSeparator);
    // Needs one title for each panel column in enum order, because the loop below indexes this
    // array up to PpsColumn_Count.
    const char* const titles[] = {"Type",           "Page Number", "Paper Tray", "Paper Profile", "Paper Size",
                                  "Feed Direction", "Number of Sheets", "Punch", "Staple", "Finish Stapling"};
    for (unsigned int c = 0; c < PpsColumn_Count; ++c) {
        // The separator takes list column 0, so each panel column sits one further on: panel
        // column 0 is list column 1.
        EXPECT_EQ(Column(static_cast<PdPpsColumn_e>(c)), c + 1);
        EXPECT_EQ(m_list->GetColumnName(c + 1), titles[c]);
    }
}

TEST_F(TraysPpsPanelTest, ReadOnlyShowsNoTrailer)
{
    // The mode is set before the panel is made, so the panel is built as read-only. The stored row
    // still shows; what goes is the trailer for adding rows and the editing of the checked
    // columns.
    m_model->SetUiModeFlags(PdAppModel::UiModeFlags_t(PdAppModel::UiMode_ReadOnly));
    Store({Entry(PdPPSPrintType_PrintSingleSided, "2")});
    ASSERT_NE(MakePanel(), nullptr);
    EXPECT_EQ(m_list->GetTrailerItemKind(), List::eNoTrailer);
    EXPECT_EQ(m_list->GetItemCount(), 1u);
    EXPECT_FALSE(m_list->IsColumnEnabled(Column(PpsColumn_Type)));
    EXPECT_FALSE(m_list->IsColumnEnabled(Column(PpsColumn_PageNumber)));
}

TEST_F(TraysPpsPanelTest, ChoosingATypeOnTheTrailerAddsARowStoredOnce)
{
    ASSERT_NE(MakePanel(), nullptr);
    const ListChanges changes(*m_model, m_panel);
    const int typeWidth = m_list->GetColumnWidth(Column(PpsColumn_Type));

    // On the trailer the value chosen is a print type even when the click lands in the paper tray
    // column, as the new row's type shows.
    Choose(Trailer(), PpsColumn_PaperTray, PdPPSPrintType_InsertBlankSheet);
    ASSERT_EQ(m_list->GetItemCount(), 1u);
    EXPECT_EQ(Cell(0, PpsColumn_Type), "Insert Blank Sheet after Page");
    EXPECT_EQ(changes.Count(), 1);
    EXPECT_TRUE(LastChangeIsTheListsRecorded());
    ASSERT_EQ(Stored().size(), 1u);
    EXPECT_EQ(Stored().front().value.printType, PdPPSPrintType_InsertBlankSheet);
    // As the only row it fits the columns to itself.
    const int fitted = m_list->GetColumnWidth(Column(PpsColumn_Type));
    EXPECT_GT(fitted, typeWidth);

    // A second row leaves the widths as they are, however long its texts.
    Choose(Trailer(), PpsColumn_Type, PdPPSPrintType_InsertBlankBeforeFstPage);
    ASSERT_EQ(m_list->GetItemCount(), 2u);
    EXPECT_EQ(Cell(1, PpsColumn_Type), "Insert Blank Sheet before 1st Page");
    EXPECT_EQ(m_list->GetColumnWidth(Column(PpsColumn_Type)), fitted);
    EXPECT_EQ(changes.Count(), 2);
    EXPECT_TRUE(LastChangeIsTheListsRecorded());
}

TEST_F(TraysPpsPanelTest, ARowAddedBelowTheVisibleRowsIsScrolledTo)
{
    PdTrayRanges_t list;
    // Pages 2, 4, 6 up to 80 occur once each, so no row takes pages from another and all forty
    // stay in the list.
    for (unsigned short page = 1; page <= 40; ++page)
        list.push_back(Entry(PdPPSPrintType_PrintSingleSided, std::to_string(page * 2).c_str()));
    Store(list);
    ASSERT_NE(MakePanel(), nullptr);
    // Without this the test would prove nothing: if row 39 were already in full view, no scrolling
    // would be needed for the new row.
    ASSERT_LT(m_list->CalcLastFullyVisibleItem(), 39u) << "the rows do not all fit";
    Choose(Trailer(), PpsColumn_Type, PdPPSPrintType_PrintDoubleSided);
    ASSERT_EQ(m_list->GetItemCount(), 41u);
    // The new row in full view, with the trailer below it or without.
    EXPECT_LE(m_list->GetFirstFullyVisibleItem(), 40u);
    // The forty old rows are 0 to 39, so the new one is row 40 and the trailer follows as 41.
    // Either may be the last row in full view.
    EXPECT_GE(m_list->CalcLastFullyVisibleItem(), 40u);
    EXPECT_LE(m_list->CalcLastFullyVisibleItem(), 41u);
    EXPECT_EQ(Stored().size(), 41u);
}

TEST_F(TraysPpsPanelTest, EveryEditIsOneRecordedSetOfTheWholeList)
{
    m_model->GetInstallableOptions().Member<DtStapler>().Set(PdStapler_ZV_207);
    m_model->GetInstallableOptions().Member<DtPaperSources>().Set(PdPaperSources_ZV_217);
    Store({Entry(PdPPSPrintType_PrintSingleSided, "2"), Entry(PdPPSPrintType_PrintDoubleSided, "5-6")});
    ASSERT_NE(MakePanel(), nullptr);
    const ListChanges changes(*m_model, m_panel);

    EditText(1, PpsColumn_PageNumber, "7-9");
    // The count is exact: a cell edit that stored twice, for instance once on leaving the editor
    // and once on the change itself, would fail here.
    EXPECT_EQ(changes.Count(), 1);
    EXPECT_TRUE(LastChangeIsTheListsRecorded());
    Choose(0, PpsColumn_PaperTray, PdPPSInputSlot_Tray1);
    EXPECT_EQ(changes.Count(), 2);
    Choose(0, PpsColumn_Staple, PdPPSStaple_None);
    EXPECT_EQ(changes.Count(), 3);
    EXPECT_TRUE(LastChangeIsTheListsRecorded());

    // The three edits touched different cells of two rows. Decoding the record afterwards shows
    // that each later write of the whole list kept the earlier edits.
    const PdTrayRanges_t stored = Stored();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored.front().value.inputSlot, PdPPSInputSlot_Tray1);
    EXPECT_EQ(stored.front().value.staple, PdPPSStaple_None);
    EXPECT_EQ(stored.back().ranges, Pages("7-9"));
    EXPECT_EQ(Cell(0, PpsColumn_PaperTray), "Tray 1");
    EXPECT_EQ(Cell(0, PpsColumn_Staple), "Off");
}

// A tray holding a paper profile gives the entry that profile; a profile chosen gives its size.
TEST_F(TraysPpsPanelTest, TheTrayAndTheProfileCellsApplyTheProfileToTheEntry)
{
    m_model->GetInstallableOptions().Member<DtPaperSources>().Set(PdPaperSources_ZV_217);
    PdPaperProfileData profile;
    profile.number = 5;
    std::snprintf(profile.name, sizeof profile.name, "%s", "Coated 200");
    profile.pageSize = PdPageSize_A4;
    const TlDimension a4 = PdGetPaperSizeExtensions(PdPageSize_A4, 1000, PdGetPaperSizeAccuracy_Micrometres);
    profile.width = a4.width;
    profile.height = a4.height;
    profile.hidden = false;
    m_model->GetPaperProfileList() = {profile};
    // Tray 1 refers to the profile by its number, 5, which is the number given to the only profile
    // in the model's list. The tray choice below can find the profile only through this link.
    m_model->GetCoreData().Member<DtPaperProfileIndexTray1>().SetVal(5);
    Store({Entry(PdPPSPrintType_PrintSingleSided, "2"), Entry(PdPPSPrintType_PrintSingleSided, "4")});
    ASSERT_NE(MakePanel(), nullptr);

    Choose(0, PpsColumn_PaperTray, PdPPSInputSlot_Tray1);
    PdTrayRanges_t stored = Stored();
    ASSERT_EQ(stored.size(), 2u);
    // Only the tray was chosen, yet the entry also has the tray's profile and takes its size from
    // it.
    EXPECT_EQ(stored.front().value.paperProfileIndex, 5u);
    EXPECT_TRUE(stored.front().value.IsPageSizeByPaperProfile());
    EXPECT_EQ(Cell(0, PpsColumn_PaperProfile), "Coated 200");
    EXPECT_EQ(Cell(0, PpsColumn_PaperSize), "Use Paper Profile");

    // Here the choice is the profile number itself, with no tray involved, and it goes to the
    // second row so that the first result stays out of it.
    Choose(1, PpsColumn_PaperProfile, 5);
    stored = Stored();
    EXPECT_EQ(stored.back().value.paperProfileIndex, 5u);
    EXPECT_EQ(Cell(1, PpsColumn_PaperProfile), "Coated 200");
    // Back to the body's size, the profile dropped with its size.
    Choose(1, PpsColumn_PaperProfile, PdPPSPaperProfile_None);
    EXPECT_EQ(Stored().back().value.paperProfileIndex, 0u);
    EXPECT_EQ(Cell(1, PpsColumn_PaperSize), "Same as Body");
}

TEST_F(TraysPpsPanelTest, SortingStoresTheNewOrder)
{
    Store({Entry(PdPPSPrintType_PrintSingleSided, "2"), Entry(PdPPSPrintType_PrintDoubleSided, "10"),
           Entry(PdPPSPrintType_SameAsBody, "5")});
    ASSERT_NE(MakePanel(), nullptr);
    m_list->Sort(Column(PpsColumn_PageNumber), true);
    // The order is numeric and descending. Compared as texts, 10 would come after 5 and 2 instead
    // of before them.
    EXPECT_EQ(ColumnTexts(PpsColumn_PageNumber), (Rows{"10", "5", "2"}));
    const PdTrayRanges_t stored = Stored();
    std::vector<std::uint8_t> types;
    for (const PdPpsEntry_t& entry : stored)
        types.push_back(entry.value.printType);
    // The types identify the entries: double-sided had page 10, same as body page 5 and
    // single-sided page 2. The record must follow the rows and not merely the view be sorted.
    EXPECT_EQ(types, (std::vector<std::uint8_t>{PdPPSPrintType_PrintDoubleSided, PdPPSPrintType_SameAsBody,
                                                PdPPSPrintType_PrintSingleSided}));
}

// While the panel writes the list, news of an installed option leave the rows as they are and news
// of another record feature rebuild them from the record.
TEST_F(TraysPpsPanelTest, TheOwnWriteReloadsForRecordNewsAndNotForOptionNews)
{
    Store({Entry(PdPPSPrintType_PrintSingleSided, "2"), Entry(PdPPSPrintType_PrintDoubleSided, "5")});
    ASSERT_NE(MakePanel(), nullptr);
    std::vector<const PdDataTrait*> tell;
    // A listener on the stored list that passes on news of other traits while the panel's own
    // write is still being told. It holds pointers, so the test can change what is told between
    // two edits without binding again.
    struct Echo {
        PdAppModel* model;
        std::vector<const PdDataTrait*>* tell;
        void operator()(CoreDataUpdateFlags_t flags, const std::list<unsigned long>&, wxWindow*&) const
        {
            // Reacts to changes of the list's value only; other news about the list must not set
            // off more.
            if (!flags.IsSet(CoreDataValueChanged))
                return;
            for (const PdDataTrait* trait : *tell)
                model->UpdateBoundListeners({PdDataTraitReference(*trait)}, 0);
        }
    };
    const Echo echo{m_model, &tell};
    m_model->Bind(m_model->GetCoreData().Member<DtPageSpecificTrays>(),
                  PdNewMemberListener<CoreDataListener>(&echo, &Echo::operator(), static_cast<wxWindow*>(m_panel)));

    // The address of an entry serves as the mark of a rebuild, since rebuilt rows get new entries.
    // Row 1 is watched because the edits go to row 0. The pointer is only compared and never read,
    // as a rebuild may end the life of what it points to.
    const PdPpsEntry_t* untouched = m_panel->GetTrayData(1);
    tell = {&m_model->GetInstallableOptions().Member<DtStapler>()};
    EditText(0, PpsColumn_PageNumber, "3");
    EXPECT_EQ(m_panel->GetTrayData(1), untouched) << "an option's news during the own write reloads nothing";

    tell = {&m_model->GetCoreData().Member<DtCollate>()};
    EditText(0, PpsColumn_PageNumber, "4");
    EXPECT_NE(m_panel->GetTrayData(1), untouched) << "a record feature's news during the own write reloads";
    EXPECT_EQ(ColumnTexts(PpsColumn_PageNumber), (Rows{"4", "5"}));

    // Outside the panel's write an option's news reload too.
    tell.clear();
    // Taken again because the edit before has rebuilt the rows, so the earlier address no longer
    // marks the current entry.
    untouched = m_panel->GetTrayData(1);
    m_model->UpdateBoundListeners({PdDataTraitReference(m_model->GetInstallableOptions().Member<DtStapler>())}, 0);
    EXPECT_NE(m_panel->GetTrayData(1), untouched);
}

// A change of the language rebuilds the rows in the new one (the text table's placeholder texts
// are the same in every language: the rows' entries show the rebuild).
TEST_F(TraysPpsPanelTest, TheRowsAreRebuiltForANewLanguage)
{
    Store({Entry(PdPPSPrintType_PrintSingleSided, "2-3")});
    ASSERT_NE(MakePanel(), nullptr);
    const unsigned char language = m_model->GetCurrentLanguage().Val();
    const PdPpsEntry_t* before = m_panel->GetTrayData(0);
    m_model->SetLanguage(PdLanguage_German);
    ASSERT_EQ(m_list->GetItemCount(), 1u);
    EXPECT_NE(m_panel->GetTrayData(0), before);
    // The expected text is looked up after the switch, so it comes from the table of the new
    // language.
    EXPECT_EQ(Cell(0, PpsColumn_Type), m_app->Localize(964).utf8_string());
    EXPECT_EQ(Cell(0, PpsColumn_PageNumber), "2-3");
    m_model->SetLanguage(language);
}

// ---- Tabs ----

TEST_F(TraysPpsPanelTest, ATabShowsItsSheetsWhereItInsertsThem)
{
    // Four tabs cover the cases: two sheets before page 3, one after page 6, inserting switched
    // off for page 8, and a sheet after page 9 whose tab itself is not printed.
    Store({Tab("3", PdTPPSInsert_Before, 2), Tab("6", PdTPPSInsert_After, 1), Tab("8", PdTPPSInsert_Off, 1),
           Tab("9", PdTPPSInsert_After, 1, PdTPPSPageMode_NoTab)});
    ASSERT_NE(MakePanel(), nullptr);
    std::vector<int> types;
    std::vector<bool> shown;
    for (unsigned long row = 0; row < m_list->GetItemCount(); ++row) {
        types.push_back(m_panel->GetTrayData(row)->value.printType);
        shown.push_back(m_list->IsItemShown(row));
    }
    // Type 5 is the tab's own row, 6 a sheet before it and 7 a sheet after it. Page 3 gives 6, 6,
    // 5; page 6 gives 5, 7; page 8 gives 5 alone, its sheet being left out; page 9 gives 5, 7.
    EXPECT_EQ(types, (std::vector<int>{6, 6, 5, 5, 7, 5, 5, 7}));
    // Row 6 is the tab for page 9, which has the NoTab mode. The row stays in the list but is
    // hidden, so it still counts in row numbers and in the column texts below.
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, true, true, true, false, true}));
    EXPECT_EQ(ColumnTexts(PpsColumn_Type)[0], "Insert Tab before Page");
    EXPECT_EQ(ColumnTexts(PpsColumn_Type)[4], "Insert Tab after Page");
    // The sheets' rows carry their position.
    EXPECT_EQ(m_panel->GetTrayData(1)->value.tabSheetValue, 1u);
    EXPECT_EQ(ColumnTexts(PpsColumn_PageNumber), (Rows{"3", "3", "3", "6", "6", "8", "9", "9"}));
}

TEST_F(TraysPpsPanelTest, DeletingEveryInsertedSheetStoresATabThatInsertsNothing)
{
    Store({Tab("3", PdTPPSInsert_Before, 2, PdTPPSPageMode_NoTab), Entry(PdPPSPrintType_PrintSingleSided, "5")});
    ASSERT_NE(MakePanel(), nullptr);
    // Two sheets, the hidden tab row and the single-sided entry make four rows. Rows 0 and 1 are
    // therefore the two sheets.
    ASSERT_EQ(m_list->GetItemCount(), 4u);
    SelectOnly({0, 1});
    m_list->SetFocus();
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = WXK_DELETE;
    m_list->GetEventHandler()->ProcessEvent(key);
    Flush();

    const PdTrayRanges_t stored = Stored();
    ASSERT_EQ(stored.size(), 2u);
    const PdTrayData& tab = stored.front().value;
    EXPECT_EQ(tab.printType, PdPPSPrintType_Tab);
    EXPECT_TRUE(tab.insertedTabSheets.empty());
    // The tab started as NoTab, which hides its row. With the sheets gone too, nothing of the
    // entry would be visible, so the mode returns to a printed tab and inserting is switched off.
    EXPECT_EQ(tab.tab.pageMode, PdTPPSPageMode_Tab);
    EXPECT_EQ(tab.tab.insert, PdTPPSInsert_Off);
    // The tab row is shown again, as a tab printed on the tab sheet.
    ASSERT_EQ(m_list->GetItemCount(), 2u);
    EXPECT_TRUE(m_list->IsItemShown(0));
}

TEST_F(TraysPpsPanelTest, DeletingOneSheetKeepsTheOthersRenumbered)
{
    Store({Tab("3", PdTPPSInsert_After, 3)});
    ASSERT_NE(MakePanel(), nullptr);
    ASSERT_EQ(m_list->GetItemCount(), 4u);
    // The sheets follow their tab here: row 0 is the tab and rows 1 to 3 are the sheets, so row 2
    // is the second sheet.
    SelectOnly({2});
    m_panel->DeleteSelectedPps();
    PdTrayRanges_t list;
    // Builds the list from the rows instead of decoding the record, so this checks how rows are
    // gathered back into a tab with its sheets.
    m_panel->View2List(list);
    ASSERT_EQ(list.size(), 1u);
    const std::vector<PdTrayData>& sheets = list.front().value.insertedTabSheets;
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[0].punch, PdPPSPunch_None);
    // The sheets can be told apart by their punch value. The third one keeps its own value but
    // moves up from position 2 to position 1.
    EXPECT_EQ(sheets[1].punch, PdPPSPunch_None + 2) << "the third sheet stays";
    EXPECT_EQ(sheets[1].tabSheetValue, 1u);
    EXPECT_EQ(list.front().value.tab.insert, PdTPPSInsert_After);
}

TEST_F(TraysPpsPanelTest, ATabKeepsOnePageAndItsPageForAnEmptyText)
{
    Store({Tab("2", PdTPPSInsert_After, 1)});
    ASSERT_NE(MakePanel(), nullptr);
    ASSERT_EQ(m_list->GetItemCount(), 2u);
    // A tab belongs to one page, so a range is cut to its last page: 3-5 becomes 5. An empty text
    // below is refused and leaves page 5 in place.
    EditText(0, PpsColumn_PageNumber, "3-5");
    PdTrayRanges_t stored = Stored();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.front().ranges, Pages("5"));
    // Its sheet moved with it.
    EXPECT_EQ(ColumnTexts(PpsColumn_PageNumber), (Rows{"5", "5"}));

    EditText(0, PpsColumn_PageNumber, "");
    stored = Stored();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.front().ranges, Pages("5"));
    EXPECT_EQ(Cell(0, PpsColumn_PageNumber), "5");
}

TEST_F(TraysPpsPanelTest, TheNumberOfSheetsIsCutToItsRange)
{
    Store({Entry(PdPPSPrintType_InsertBlankSheet, "2")});
    ASSERT_NE(MakePanel(), nullptr);
    const struct {
        const char* text;
        std::uint16_t stored;
        const char* shown;
    } cases[] = {{"900", 500, "500"}, {"7", 7, "7"}, {"", 0, ""}, {"99999999999999999999999", 500, "500"}};
    // Covers a value over the limit, one inside it, no text, and a number too large for 64 bits,
    // which must end at 500 and not wrap round. No text is stored as 0 and shown as an empty cell,
    // hence the separate column for the displayed text.
    for (const auto& c : cases) {
        EditText(0, PpsColumn_Sheets, c.text);
        ASSERT_EQ(Stored().size(), 1u);
        EXPECT_EQ(Stored().front().value.multiInsertionCount, c.stored) << c.text;
        EXPECT_EQ(Cell(0, PpsColumn_Sheets), c.shown) << c.text;
    }
}

// ---- Overlaps ----

// Typed with real keys: each key's live preview colours the rows the typed pages would change.
TEST_F(TraysPpsPanelTest, AnEditedRowTakesItsPagesFromTheOthers)
{
    Store({Entry(PdPPSPrintType_PrintDoubleSided, "1-10"), Entry(PdPPSPrintType_PrintSingleSided, "12"),
           Entry(PdPPSPrintType_SameAsBody, "4")});
    ASSERT_NE(MakePanel(), nullptr);
    ParkPointer();
    m_frame->Raise();
    ASSERT_TRUE(YieldUntil([this] { return m_frame->IsActive(); }));
    // The editor is opened on the row with page 12. The keys sent below reach it only once it has
    // the focus, so the test waits for that before typing.
    m_list->CreateTextCtrl(1, Column(PpsColumn_PageNumber));
    auto* editor = dynamic_cast<TlCcTextCtrl*>(m_list->GetEditor());
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(YieldUntil([editor] { return wxWindow::FindFocus() == editor; }));
    wxUIActionSimulator keyboard;
    keyboard.Char(WXK_BACK);
    keyboard.Text("3-5");
    ASSERT_TRUE(YieldUntil([editor] { return editor->GetValue() == "3-5"; }));
    ASSERT_TRUE(YieldUntil([this] { return States()[2] == PpsRow_AllPagesTaken; }));
    // The typed 3-5 overlaps both other rows. Row 0 would lose 3 to 5 from 1-10 and keep the rest;
    // row 2 has only page 4 and would lose everything.
    EXPECT_EQ(States(), (std::vector<PdPpsRowState_e>{PpsRow_PagesTaken, PpsRow_Fine, PpsRow_AllPagesTaken}));
    EXPECT_EQ(Stored().front().ranges, Pages("1-10")) << "a preview stores nothing";

    keyboard.Char(WXK_RETURN);
    // Return carries out what the preview announced. The row left without pages is removed, so
    // three rows become two, and the edited row keeps its place after the first.
    ASSERT_TRUE(YieldUntil([this] { return m_list->GetItemCount() == 2; }));
    EXPECT_EQ(ColumnTexts(PpsColumn_PageNumber), (Rows{"1-2,6-10", "3-5"}));
    EXPECT_EQ(States(), (std::vector<PdPpsRowState_e>{PpsRow_Fine, PpsRow_Fine}));
    const PdTrayRanges_t stored = Stored();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored.front().ranges, Pages("1-2,6-10"));
    EXPECT_EQ(stored.back().ranges, Pages("3-5"));
}

TEST_F(TraysPpsPanelTest, HolePunchingRowsTakeTheEditedRowsHoleType)
{
    m_model->GetInstallableOptions().Member<DtPunchUnit>().Set(PdPunchUnit_ZV_221_23);
    PdPpsEntry_t twoHoles = Entry(PdPPSPrintType_PrintSingleSided, "2");
    twoHoles.value.punch = PdPPSPunch_2Holes;
    PdPpsEntry_t noPunch = Entry(PdPPSPrintType_PrintSingleSided, "4");
    noPunch.value.punch = PdPPSPunch_None;
    PdPpsEntry_t alsoTwo = Entry(PdPPSPrintType_PrintSingleSided, "6");
    alsoTwo.value.punch = PdPPSPunch_2Holes;
    Store({twoHoles, noPunch, alsoTwo});
    ASSERT_NE(MakePanel(), nullptr);
    // A choice in a hidden column would prove nothing, so the test first makes sure that the
    // installed punch unit brings the column up.
    ASSERT_TRUE(m_list->IsColumnShown(Column(PpsColumn_Punch)));
    Choose(0, PpsColumn_Punch, PdPPSPunch_3Holes);
    std::vector<int> punches;
    for (const PdPpsEntry_t& entry : Stored())
        punches.push_back(entry.value.punch);
    // Rows that punch share one hole type. Choosing three holes in row 0 also changes row 2 from
    // two to three, while row 1 does not punch and stays that way.
    EXPECT_EQ(punches, (std::vector<int>{PdPPSPunch_3Holes, PdPPSPunch_None, PdPPSPunch_3Holes}));
    EXPECT_EQ(Cell(2, PpsColumn_Punch), "3-Hole");
}

// ---- The limits of the stored list ----

// More ranges than the stored list holds: the panel stores nothing, the record keeps its list and
// the row that does not fit is red.
TEST_F(TraysPpsPanelTest, AListThatDoesNotFitIsNotStoredAndItsLastRowIsRed)
{
    Store({Entry(PdPPSPrintType_PrintSingleSided, "2"), Entry(PdPPSPrintType_PrintDoubleSided, "4")});
    ASSERT_NE(MakePanel(), nullptr);
    const std::vector<std::uint8_t> before = StoredBytes();
    const ListChanges changes(*m_model, m_panel);
    wxString pages;
    // Every second page from 10 to 9208 gives 4600 pages with gaps between them. None can be
    // joined to its neighbour, so each needs a range of its own in the stored list.
    for (unsigned int page = 10; page < 10 + 2 * 4600; page += 2)
        pages += wxString::Format(pages.empty() ? "%u" : ",%u", page);
    EditText(1, PpsColumn_PageNumber, pages);
    // Raw bytes are compared, so even a rewrite of the same entries in a different form would be
    // noticed.
    EXPECT_EQ(StoredBytes(), before);
    EXPECT_EQ(changes.Count(), 0);
    EXPECT_EQ(States(), (std::vector<PdPpsRowState_e>{PpsRow_Fine, PpsRow_NotStored}));
    // The state alone does not prove the drawing, so the pixels are read as well: the refused row
    // must be red and the other must keep the normal window colour.
    const std::vector<wxColour> pixels = CaptureWindow(m_list);
    wxRect row;
    // The empty sheets cell shows the row's background.
    ASSERT_TRUE(m_list->GetItemRect(1, Column(PpsColumn_Sheets), row));
    EXPECT_EQ(PixelAt(pixels, m_list, row.x + row.width / 2, row.y + row.height / 2), *wxRED);
    ASSERT_TRUE(m_list->GetItemRect(0, Column(PpsColumn_Sheets), row));
    EXPECT_EQ(PixelAt(pixels, m_list, row.x + row.width / 2, row.y + row.height / 2),
              wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
}

// A stored list read only in part is shown as read and never written back, but can be cleared.
TEST_F(TraysPpsPanelTest, AListReadInPartIsShownAndNotWrittenBack)
{
    // Two entries that fill the member to its last few bytes, and a count that says a third follows.
    PdTrayRanges_t list{Entry(PdPPSPrintType_PrintSingleSided, "2"), Entry(PdPPSPrintType_PrintDoubleSided, "")};
    unsigned char bytes[DtPageSpecificTrays::sc_count];
    // Adds single pages until encoding fails. The page added last is the one too many, so it is
    // removed below, and the list is encoded again so that the bytes do not come from the failed
    // attempt.
    for (unsigned short page = 4; PdEncodeFromList(list, bytes, sizeof bytes, nullptr); page += 2)
        list.back().ranges.push_back(PdPageRange(page));
    list.back().ranges.pop_back();
    ASSERT_TRUE(PdEncodeFromList(list, bytes, sizeof bytes, nullptr));
    ASSERT_EQ(bytes[0], 0xFF) << "the header: magic, version, 16-bit count";
    // The count is written with its high byte first: 0 and 3 say three entries, although only two
    // were encoded.
    bytes[3] = 0;
    bytes[4] = 3;
    m_model->GetCoreData().Member<DtPageSpecificTrays>().Set(bytes);
    PdTrayRanges_t read;
    ASSERT_FALSE(PdDecodeToList(bytes, sizeof bytes, read, false, false));
    // At least two, because what follows the second entry may still be read as the start of a
    // third. The row count is therefore compared with what was read and not with a fixed number.
    ASSERT_GE(read.size(), 2u);
    const std::vector<std::uint8_t> before = StoredBytes();

    ASSERT_NE(MakePanel(), nullptr);
    ASSERT_EQ(m_list->GetItemCount(), read.size()) << "the rows show what was read";
    EXPECT_EQ(Cell(0, PpsColumn_PageNumber), "2");
    // Editing, sorting and clearing a selection would all write back a list that lacks what could
    // not be read. Each is tried in turn and must leave the bytes as they are, with the rows
    // returning to the record.
    EditText(0, PpsColumn_PageNumber, "3");
    EXPECT_EQ(StoredBytes(), before);
    EXPECT_EQ(Cell(0, PpsColumn_PageNumber), "2") << "the rows show the record again";
    m_list->Sort(Column(PpsColumn_Type), true);
    EXPECT_EQ(StoredBytes(), before);
    EXPECT_EQ(Cell(0, PpsColumn_PageNumber), "2");
    SelectOnly({0});
    wxCommandEvent clear(wxEVT_BUTTON);
    wxWindow::FindWindowByName("TRAYSPPS_BTN_DELETESELECTEDPPS", m_panel)->GetEventHandler()->ProcessEvent(clear);
    EXPECT_EQ(StoredBytes(), before);
    EXPECT_EQ(m_list->GetItemCount(), read.size());

    wxCommandEvent clearAll(wxEVT_BUTTON);
    // Clearing everything needs nothing from the unread part, so it is the one write that goes
    // through and ends the partly read state with an empty list.
    wxWindow::FindWindowByName("TRAYSPPS_BTN_DELETEALLPPS", m_panel)->GetEventHandler()->ProcessEvent(clearAll);
    EXPECT_TRUE(Stored().empty());
    EXPECT_EQ(m_list->GetItemCount(), 0u);
}

// The picture kept with the test output: a tab with a sheet inserted before it, pages of their own
// types, one row without pages (orange) and one whose pages no longer fit the stored list (red).
TEST_F(TraysPpsPanelTest, APictureOfThePanelWithATabASheetAndARowOverTheLimit)
{
    m_model->GetInstallableOptions().Member<DtStapler>().Set(PdStapler_ZV_207);
    m_model->GetInstallableOptions().Member<DtPunchUnit>().Set(PdPunchUnit_ZV_221_23);
    m_model->GetInstallableOptions().Member<DtPaperSources>().Set(PdPaperSources_ZV_217);
    PdPpsEntry_t twoSided = Entry(PdPPSPrintType_PrintDoubleSided, "5-9", PdPPSInputSlot_Tray2);
    twoSided.value.punch = PdPPSPunch_2Holes;
    // Five entries give six rows, as the tab adds a row for its sheet. The first entry has no
    // pages either, but being placed before the first page it needs none and its state is fine.
    Store({Entry(PdPPSPrintType_InsertBlankBeforeFstPage, "", PdPPSInputSlot_Tray1), Tab("3", PdTPPSInsert_Before, 1),
           Entry(PdPPSPrintType_PrintSingleSided, "4"), twoSided, Entry(PdPPSPrintType_InsertBlankSheet, "")});
    ASSERT_NE(MakePanel(), nullptr);
    m_list->ReCalcColumnWidths();
    wxString pages;
    // Starts at 20, above all pages used by the other entries, so the new row takes nothing from
    // them and fails only because of its 4600 separate ranges.
    for (unsigned int page = 20; page < 20 + 2 * 4600; page += 2)
        pages += wxString::Format(pages.empty() ? "%u" : ",%u", page);
    Choose(Trailer(), PpsColumn_Type, PdPPSPrintType_PrintSingleSided);
    EditText(m_list->GetItemCount() - 1, PpsColumn_PageNumber, pages);
    ASSERT_EQ(m_list->GetItemCount(), 7u);
    EXPECT_EQ(States(), (std::vector<PdPpsRowState_e>{PpsRow_Fine, PpsRow_Fine, PpsRow_Fine, PpsRow_Fine, PpsRow_Fine,
                                                      PpsRow_NoPages, PpsRow_NotStored}));
    // The five starting entries and the one the trailer added without pages make six. The edit
    // that gave the last one its pages did not reach the record.
    EXPECT_EQ(Stored().size(), 6u) << "the row over the limit is not stored";
    SelectOnly({3});
    // Wide enough for every column.
    m_frame->SetSize(1275, 460);
    m_frame->Layout();
    // The picture is not compared with another; the test only asks that saving it gave a result.
    EXPECT_FALSE(PdSaveScreenshot(m_frame.get(), "trays_pps_panel").empty());
}

// ---- The selection exchanged with the tabs panel ----

class TabsPanelStandIn : public Base4Panels, public PdPpsSelectionExchange {
public:
    // Appends to the caller's list without clearing it first. The flag is returned and reset in
    // one step, so a second call reports no change until it is set again.
    bool GetSelectedPpsEntries(PdTrayRanges_t& entries) override
    {
        entries.insert(entries.end(), selected.begin(), selected.end());
        return std::exchange(changed, false);
    }
    PdTrayRanges_t selected;
    bool changed = false;
};

TEST_F(TraysPpsPanelTest, ActivationTakesOverTheTabsPanelsSelection)
{
    const PdPpsEntry_t tab = Tab("3", PdTPPSInsert_Off, 0);
    Store({Entry(PdPPSPrintType_PrintSingleSided, "2"), tab, Entry(PdPPSPrintType_PrintSingleSided, "7")});
    ASSERT_NE(MakePanel(false), nullptr);
    TabsPanelStandIn tabs;
    m_host->Add(&tabs, nullptr, L"TabsPpsPanel");
    tabs.selected = {tab};
    tabs.changed = true;
    Activate();
    std::vector<unsigned long> selected;
    m_list->GetAllItems(selected, List::eSelectedItems);
    EXPECT_EQ(selected, (std::vector<unsigned long>{1}));
    EXPECT_FALSE(tabs.changed) << "the tabs panel's flag is read";

    // The user's own selection goes to the tabs panel with tab rows as tabs.
    SelectOnly({0, 1});
    PdTrayRanges_t taken;
    EXPECT_TRUE(m_panel->GetSelectedTrays(taken));
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken.back().value.printType, PdPPSPrintType_Tab);
    taken.clear();
    EXPECT_FALSE(m_panel->GetSelectedTrays(taken)) << "the flag is cleared";
}

}  // namespace
