#include "ui/panels/pps_tray_list.h"

#include "ui/panels/tests/trays_pps_test_support.h"

#include <algorithm>

namespace {

std::vector<int> Types(const std::vector<PdPpsRow>& rows)
{
    std::vector<int> types;
    for (const PdPpsRow& row : rows)
        types.push_back(row.entry.value.printType);
    return types;
}

std::vector<const PdPpsEntry_t*> Pointers(const std::vector<PdPpsRow>& rows)
{
    std::vector<const PdPpsEntry_t*> pointers;
    for (const PdPpsRow& row : rows)
        pointers.push_back(&row.entry);
    return pointers;
}

bool SameList(const PdTrayRanges_t& a, const PdTrayRanges_t& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const PdPpsEntry_t& x, const PdPpsEntry_t& y) {
        return x.value == y.value && x.ranges == y.ranges;
    });
}

TEST(PpsTrayListRowsTest, TabsShowTheirSheetsBeforeOrAfterTheirOwnRow)
{
    const PdTrayRanges_t list{Entry(PdPPSPrintType_PrintSingleSided, "1"), Tab("3", PdTPPSInsert_Before, 2),
                              Tab("6", PdTPPSInsert_After, 1), Tab("8", PdTPPSInsert_Off, 1),
                              Tab("9", PdTPPSInsert_Before, 1, PdTPPSPageMode_NoTab)};
    const std::vector<PdPpsRow> rows = PdPpsRowsOfList(list);
    EXPECT_EQ(Types(rows), (std::vector<int>{3, 6, 6, 5, 5, 7, 5, 6, 5}));
    std::vector<bool> hidden;
    for (const PdPpsRow& row : rows)
        hidden.push_back(row.hidden);
    EXPECT_EQ(hidden, (std::vector<bool>{false, false, false, false, false, false, false, false, true}));
    // A sheet's row is the sheet with the tab's pages, its position and no sheets of its own.
    const PdPpsEntry_t& second = rows[2].entry;
    EXPECT_EQ(second.ranges, Pages("3"));
    EXPECT_EQ(second.value.tabSheetValue, 1u);
    EXPECT_EQ(second.value.punch, PdPPSPunch_None + 1);
    EXPECT_TRUE(second.value.insertedTabSheets.empty());
    EXPECT_EQ(rows[3].entry.value.insertedTabSheets.size(), 2u) << "the tab's row keeps its sheets";
}

TEST(PpsTrayListRowsTest, TheRowsGiveBackTheListTheyWereMadeOf)
{
    const PdTrayRanges_t list{Tab("3", PdTPPSInsert_Before, 2), Entry(PdPPSPrintType_PrintSingleSided, "4"),
                              Tab("6", PdTPPSInsert_After, 3), Tab("8", PdTPPSInsert_Off, 0)};
    const std::vector<PdPpsRow> rows = PdPpsRowsOfList(list);
    EXPECT_TRUE(SameList(PdPpsListOfRows(Pointers(rows)), list));
}

TEST(PpsTrayListRowsTest, ASheetTakesItsRowsFinishingAndGoesWithItsRow)
{
    const PdTrayRanges_t list{Tab("3", PdTPPSInsert_After, 3), Tab("5", PdTPPSInsert_Before, 1)};
    std::vector<PdPpsRow> rows = PdPpsRowsOfList(list);
    ASSERT_EQ(rows.size(), 6u);
    rows[3].entry.value.staple = PdPPSStaple_1StapleLeft;
    rows[3].entry.value.finishStapling = PdPPSFinishStapling_On;
    std::vector<const PdPpsEntry_t*> pointers = Pointers(rows);
    pointers[2] = nullptr;  // the second sheet of page 3 was deleted
    pointers[4] = nullptr;  // the only sheet of page 5
    const PdTrayRanges_t back = PdPpsListOfRows(pointers);
    ASSERT_EQ(back.size(), 2u);
    const std::vector<PdTrayData>& sheets = back.front().value.insertedTabSheets;
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[0].punch, PdPPSPunch_None);
    EXPECT_EQ(sheets[1].punch, PdPPSPunch_None + 2);
    EXPECT_EQ(sheets[1].tabSheetValue, 1u) << "renumbered";
    EXPECT_EQ(sheets[1].staple, PdPPSStaple_1StapleLeft);
    EXPECT_EQ(sheets[1].finishStapling, PdPPSFinishStapling_On);
    const PdTrayData& emptied = back.back().value;
    EXPECT_TRUE(emptied.insertedTabSheets.empty());
    EXPECT_EQ(emptied.tab.insert, PdTPPSInsert_Off);
    EXPECT_EQ(emptied.tab.pageMode, PdTPPSPageMode_Tab);
}

TEST(PpsTrayListRowsTest, EachSelectedEntrySelectsTheFirstRowThatShowsIt)
{
    const PdPpsEntry_t a = Entry(PdPPSPrintType_PrintSingleSided, "2");
    const PdPpsEntry_t b = Entry(PdPPSPrintType_PrintSingleSided, "3");
    const std::vector<const PdPpsEntry_t*> rows{&a, nullptr, &b, &a, &a};
    EXPECT_EQ(PdMatchPpsSelection(rows, {a, b, a}), (std::vector<unsigned long>{0, 2, 3}));
    EXPECT_EQ(PdMatchPpsSelection(rows, {Entry(PdPPSPrintType_PrintSingleSided, "4")}), std::vector<unsigned long>{});
    PdPpsEntry_t otherTray = a;
    otherTray.value.inputSlot = PdPPSInputSlot_Tray1;
    EXPECT_EQ(PdMatchPpsSelection(rows, {otherTray}), std::vector<unsigned long>{}) << "the tray data decide too";
}

class PpsTrayListTest : public TraysPpsTest {};

TEST_F(PpsTrayListTest, TheListIsStoredWholeOrNotAtAll)
{
    const PdTrayRanges_t list{Entry(PdPPSPrintType_PrintSingleSided, "2"), Tab("4", PdTPPSInsert_After, 1)};
    ASSERT_TRUE(PdStorePpsTrayList(*m_model, list));
    EXPECT_TRUE(SameList(Stored(), list));
    EXPECT_TRUE(LastChangeIsTheListsRecorded());

    PdTrayRanges_t tooLong = list;
    for (unsigned short page = 10; page < 10 + 2 * 4600; page += 2)
        tooLong.back().ranges.push_back(PdPageRange(page));
    const std::vector<std::uint8_t> before = StoredBytes();
    EXPECT_FALSE(PdStorePpsTrayList(*m_model, tooLong));
    EXPECT_EQ(StoredBytes(), before);
}

TEST_F(PpsTrayListTest, TabDetailsAreReadOnlyWithoutTheTabImageShift)
{
    Store({Tab("4", PdTPPSInsert_After, 2), Tab("6", PdTPPSInsert_Before, 1, PdTPPSPageMode_NoTab)});
    PdTrayRanges_t list;
    ASSERT_TRUE(PdReadPpsTrayList(m_model->GetCoreData(), list));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.front().value.insertedTabSheets.size(), 2u);
    m_model->GetCoreData().Member<DtTabImageShift>().SetVal(1);
    ASSERT_TRUE(PdReadPpsTrayList(m_model->GetCoreData(), list));
    ASSERT_EQ(list.size(), 1u) << "a tab printed on the body goes";
    EXPECT_TRUE(list.front().value.insertedTabSheets.empty());
    EXPECT_EQ(list.front().value.tab.insert, PdTPPSInsert_Off);
}

TEST_F(PpsTrayListTest, CellsShowTheEntryAndLockWhatItsKindCannotChange)
{
    const auto cells = [this](const PdPpsEntry_t& entry) { return PdGetPpsRowCells(*m_app, entry); };
    PdPpsEntry_t page = Entry(PdPPSPrintType_PrintSingleSided, "2-4,7", PdPPSInputSlot_MBT);
    page.value.punch = PdPPSPunch_2Holes;
    page.value.staple = PdPPSStaple_1StapleLeft;
    page.value.finishStapling = PdPPSFinishStapling_On;
    page.value.multiInsertionCount = 12;
    PdPpsCells_t shown = cells(page);
    EXPECT_EQ(shown[PpsColumn_Type].text, "Print (1-Sided)");
    EXPECT_EQ(shown[PpsColumn_PageNumber].text, "2-4,7");
    EXPECT_EQ(shown[PpsColumn_PaperTray].text, "Bypass Tray");
    EXPECT_EQ(shown[PpsColumn_PaperProfile].text, "No Setting");
    EXPECT_EQ(shown[PpsColumn_PaperSize].text, "Same as Body");
    EXPECT_EQ(shown[PpsColumn_Sheets].text, "12");
    EXPECT_EQ(shown[PpsColumn_Punch].text, "2-Hole");
    EXPECT_EQ(shown[PpsColumn_Staple].text, "Left Corner");
    EXPECT_EQ(shown[PpsColumn_FinishStapling].text, "On");
    EXPECT_TRUE(shown[PpsColumn_FinishStapling].checked);
    for (unsigned int c = 0; c < PpsColumn_Count; ++c)
        EXPECT_EQ(shown[c].enable, List::eCellAsColumn) << c;

    // A blank sheet before the first page has no pages to edit; a tab changes its type on the
    // tab panel and, printed on the tab sheet, takes the tab settings' tray and size.
    EXPECT_EQ(cells(Entry(PdPPSPrintType_InsertBlankBeforeFstPage, ""))[PpsColumn_PageNumber].enable,
              List::eCellDisabled);
    shown = cells(Tab("3", PdTPPSInsert_After, 1));
    EXPECT_EQ(shown[PpsColumn_Type].enable, List::eCellDisabled);
    EXPECT_EQ(shown[PpsColumn_PageNumber].enable, List::eCellAsColumn);
    EXPECT_EQ(shown[PpsColumn_PaperTray].enable, List::eCellDisabled);
    EXPECT_EQ(shown[PpsColumn_PaperTray].text,
              PdGetPpsChoiceText(*m_app, gc_dfTab1Tray, m_model->GetCoreData().Member<DtTab1Tray>().Val()));
    EXPECT_EQ(shown[PpsColumn_PaperSize].text,
              PdGetPpsChoiceText(*m_app, gc_dfTab1PageSize, m_model->GetCoreData().Member<DtTab1PageSize>().Val()));
    EXPECT_EQ(shown[PpsColumn_Sheets].enable, List::eCellDisabled);
    EXPECT_EQ(shown[PpsColumn_Punch].enable, List::eCellAsColumn);
    PdPpsEntry_t sheet = Entry(PdPPSPrintType_InsertTabAfter, "3");
    EXPECT_EQ(cells(sheet)[PpsColumn_PageNumber].enable, List::eCellDisabled);

    // Under a layout that disables tabs, nothing of a tab can be changed.
    m_model->GetCoreData().Member<DtLayout>().SetVal(PdLayout_Booklet);
    shown = cells(Tab("3", PdTPPSInsert_After, 1));
    for (unsigned int c = 0; c < PpsColumn_Count; ++c)
        EXPECT_EQ(shown[c].enable, List::eCellDisabled) << c;
    // ... and a booklet takes sheets only from the post inserter.
    EXPECT_EQ(cells(page)[PpsColumn_Sheets].enable, List::eCellDisabled);
    EXPECT_EQ(cells(Entry(PdPPSPrintType_InsertBlankSheet, "3", PdPPSInputSlot_PITray1))[PpsColumn_Sheets].enable,
              List::eCellAsColumn);
}

TEST_F(PpsTrayListTest, APlugInHostSeesInsertedTabsAsBlankSheets)
{
    m_model->SetUiModeFlags(PdAppModel::UiModeFlags_t(PdAppModel::UiMode_Plix));
    ASSERT_TRUE(m_model->IsPlixMode());
    EXPECT_EQ(PdGetPpsRowCells(*m_app, Entry(PdPPSPrintType_InsertTabAfter, "3"))[PpsColumn_Type].text,
              "Insert Blank Sheet after Page");
    EXPECT_EQ(PdGetPpsRowCells(*m_app, Entry(PdPPSPrintType_InsertTabBefore, "1"))[PpsColumn_Type].text,
              "Insert Blank Sheet before 1st Page");
    EXPECT_EQ(PdGetPpsRowCells(*m_app, Entry(PdPPSPrintType_InsertTabBefore, "4"))[PpsColumn_Type].text,
              m_app->Localize(962));
}

TEST_F(PpsTrayListTest, ThePaperSizeIsNamedByTheQueuesPaper)
{
    PdTrayData tray;
    EXPECT_EQ(GetPaperSizeName(tray, nullptr), "");
    EXPECT_EQ(GetPaperSizeName(tray, m_app), "Same as Body");
    const std::list<PdPageSizeData>& papers = m_model->GetPapers();
    const auto standard = std::find_if(papers.begin(), papers.end(), [](const PdPageSizeData& paper) {
        return paper.pageSize != sc_customPageSize;
    });
    ASSERT_NE(standard, papers.end()) << "the model lists papers";
    tray.SetToNormalPageSize(&*standard);
    tray.paperSizeCode = "not the paper's name";
    EXPECT_EQ(GetPaperSizeName(tray, m_app), wxString::FromUTF8(standard->name));
    tray.pageSize = sc_customPageSize;
    EXPECT_EQ(GetPaperSizeName(tray, m_app), "not the paper's name");

    PdPaperProfileData profile;
    profile.number = 4;
    std::snprintf(profile.name, sizeof profile.name, "%s", "Heavy A4");
    profile.pageSize = standard->pageSize;
    profile.width = standard->width;
    profile.height = standard->height;
    profile.hidden = false;
    m_model->GetPaperProfileList().push_back(profile);
    tray.SetToPaperProfile(&profile);
    EXPECT_EQ(GetPaperSizeName(tray, m_app), "Use Paper Profile");
    EXPECT_EQ(PdFindPpsPaperProfileName(*m_app, 4), "Heavy A4");
    m_model->GetPaperProfileList().back().hidden = true;
    EXPECT_EQ(PdFindPpsPaperProfileName(*m_app, 4), "No Setting") << "a hidden profile is none";
    EXPECT_EQ(PdFindPpsPaperProfile(*m_model, 0), nullptr);
}

}  // namespace
