#include "ui/panels/general_panel.h"

#include <wx/choice.h>

#include <memory>
#include <vector>

#include "tests/support/gui/screenshot.h"
#include "ui/controls/bound_choice.h"
#include "ui/panels/tests/general_panel_test_support.h"

namespace {

// Eight finishing rows of one height: choices, one with its refresh button.
const std::vector<std::uint32_t> sc_eightRows = {26, 53, 54, 72, 73, 74, 55, 50};

class GeneralPanelRowsTest : public GeneralPanelTest {
protected:
    void SetUp() override
    {
        GeneralPanelTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NE(LoadAndActivateGeneral(400), nullptr);
        // One row's height, and what the page takes beside the rows; the user's rows have no quick
        // print group, so that the rebuilds of new sizes show none either.
        m_general->SetCustomizedFeatureList(FinishingRows({26}), false, nullptr);
        m_rowHeight = Grid()->GetMinSize().GetHeight();
        ASSERT_GT(m_rowHeight, 20);
        m_pageBesideRows = m_general->GetSize().GetHeight() - m_general->GetAvailableRowHeight(false, false);
    }
    // The panel sized so that the rows may take exactly `available` pixels.
    void SetAvailableHeight(int available)
    {
        SetPanelHeight(available + m_pageBesideRows);
        ASSERT_EQ(m_general->GetAvailableRowHeight(false, false), available);
    }
    std::vector<PlacedRow> BuildAt(int available, const std::vector<std::uint32_t>& ids,
                                   CustomGeneralPanelControlDatas_t* dropped = nullptr, bool preview = true)
    {
        SetAvailableHeight(available);
        m_general->SetCustomizedFeatureList(FinishingRows(ids), preview, dropped);
        return Placed();
    }
    // Every item of the sizer at every depth.
    static void Items(wxSizer* sizer, std::vector<wxSizerItem*>& items)
    {
        for (wxSizerItem* item : sizer->GetChildren()) {
            items.push_back(item);
            if (item->GetSizer() != nullptr)
                Items(item->GetSizer(), items);
        }
    }

    int m_rowHeight = 0;
    int m_pageBesideRows = 0;
};

// ---- The row's sizers, made without a panel ----

class GeneralPanelRowSizersTest : public PanelGuiTest {
protected:
    void SetUp() override
    {
        PanelGuiTest::SetUp();
        if (HasFatalFailure())
            return;
        m_area = new wxPanel(m_frame.get(), wxID_ANY);
        m_control = new wxChoice(m_area, wxID_ANY);
        m_label = new wxStaticText(m_area, wxID_ANY, "Label");
        m_unit = new wxStaticText(m_area, wxID_ANY, "mm");
    }

    wxPanel* m_area = nullptr;
    wxChoice* m_control = nullptr;
    wxStaticText* m_label = nullptr;
    wxStaticText* m_unit = nullptr;
};

}  // namespace

TEST_F(GeneralPanelRowSizersTest, ARowIsTheLabelThenTheControlWithWhatFollowsItAThirdAndTwoThirds)
{
    auto* nested = new wxBoxSizer(wxHORIZONTAL);
    nested->Add(new wxStaticText(m_area, wxID_ANY, "x"), 0, wxALIGN_CENTER_VERTICAL, 0);
    std::list<wxSizerItem*> items = {new wxSizerItem(m_unit, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 5, nullptr),
                                     nullptr, new wxSizerItem(4, 4, 0, wxLEFT, 3, nullptr),
                                     new wxSizerItem(nested, 1, wxLEFT, 0, nullptr)};
    const wxSizerFlags flags = wxSizerFlags(1).Border(wxTOP | wxBOTTOM, 3);
    std::unique_ptr<wxSizerItem> row(CreateCommonSizerHierarchy(m_control, m_label, flags, items));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(items, (std::list<wxSizerItem*>{nullptr, nullptr, nullptr, nullptr})) << "taken over, slots kept";

    EXPECT_EQ(row->GetProportion(), 1);
    EXPECT_EQ(row->GetFlag(), 8386);
    EXPECT_EQ(row->GetBorder(), 2);
    EXPECT_EQ(row->GetUserData(), nullptr);
    auto* outer = dynamic_cast<HorzBoxSizerEx*>(row->GetSizer());
    ASSERT_NE(outer, nullptr);
    ASSERT_EQ(outer->GetItemCount(), 1u);
    const wxSizerItem* rowBoxItem = outer->GetItem(std::size_t{0});
    EXPECT_EQ(rowBoxItem->GetProportion(), 1);
    EXPECT_EQ(rowBoxItem->GetFlag(), 8242);
    EXPECT_EQ(rowBoxItem->GetBorder(), 5);
    wxSizer* rowBox = rowBoxItem->GetSizer();
    ASSERT_EQ(rowBox->GetItemCount(), 2u);
    const wxSizerItem* labelBox = rowBox->GetItem(std::size_t{0});
    EXPECT_EQ(labelBox->GetProportion(), 1);
    EXPECT_EQ(labelBox->GetFlag(), 2050);
    ASSERT_EQ(labelBox->GetSizer()->GetItemCount(), 1u);
    EXPECT_EQ(labelBox->GetSizer()->GetItem(std::size_t{0})->GetWindow(), m_label);
    EXPECT_EQ(labelBox->GetSizer()->GetItem(std::size_t{0})->GetFlag(), 2050);
    const wxSizerItem* controlBox = rowBox->GetItem(1);
    EXPECT_EQ(controlBox->GetProportion(), 2);
    EXPECT_EQ(controlBox->GetFlag(), wxTOP | wxBOTTOM | 2050);
    EXPECT_EQ(controlBox->GetBorder(), 3);
    wxSizer* controls = controlBox->GetSizer();
    ASSERT_EQ(controls->GetItemCount(), 4u);
    EXPECT_EQ(controls->GetItem(std::size_t{0})->GetWindow(), m_control);
    EXPECT_EQ(controls->GetItem(std::size_t{0})->GetProportion(), 1);
    EXPECT_EQ(controls->GetItem(std::size_t{0})->GetFlag(), 2050);
    EXPECT_EQ(controls->GetItem(1)->GetWindow(), m_unit);
    EXPECT_EQ(controls->GetItem(1)->GetFlag(), wxALIGN_CENTER_VERTICAL | wxLEFT | wxRESERVE_SPACE_EVEN_IF_HIDDEN);
    EXPECT_EQ(controls->GetItem(1)->GetBorder(), 5);
    EXPECT_TRUE(controls->GetItem(2)->IsSpacer());
    EXPECT_EQ(controls->GetItem(2)->GetFlag(), wxLEFT | wxRESERVE_SPACE_EVEN_IF_HIDDEN);
    EXPECT_EQ(controls->GetItem(3)->GetSizer(), nested);
    EXPECT_EQ(controls->GetItem(3)->GetProportion(), 1);
    EXPECT_EQ(nested->GetItem(std::size_t{0})->GetFlag(), wxALIGN_CENTER_VERTICAL | wxRESERVE_SPACE_EVEN_IF_HIDDEN);

    // Laid out: the label's box takes a third of the row, the control's two thirds; the row asks
    // for no width of its own, and a hidden window keeps its room.
    EXPECT_EQ(outer->CalcMin().GetWidth(), 1);
    const int height = outer->CalcMin().GetHeight();
    m_unit->Hide();
    EXPECT_EQ(outer->CalcMin().GetHeight(), height);
    outer->SetDimension(wxPoint(0, 0), wxSize(610, 40));
    EXPECT_EQ(labelBox->GetSize().GetWidth() * 2, controlBox->GetSize().GetWidth() + 2 * 0);
    EXPECT_EQ(labelBox->GetSize().GetWidth(), 200);

    // A check box labels itself: no label box.
    row.reset();
    std::list<wxSizerItem*> none;
    std::unique_ptr<wxSizerItem> own(CreateCommonSizerHierarchy(m_control, m_control, wxSizerFlags(0), none));
    EXPECT_EQ(own->GetSizer()->GetItem(std::size_t{0})->GetSizer()->GetItemCount(), 1u);
    EXPECT_EQ(CreateCommonSizerHierarchy(nullptr, m_label, wxSizerFlags(0), none), nullptr);
}

TEST_F(GeneralPanelRowSizersTest, FlagsAreAddedAndRemovedAtEveryDepthButFlagsZeroStay)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* nested = new wxBoxSizer(wxHORIZONTAL);
    top->Add(m_label, 0, wxALL, 2);
    top->Add(10, 10, 0, 0, 0);
    top->Add(nested, 0, wxEXPAND, 0);
    nested->Add(m_unit, 0, wxALIGN_CENTER_VERTICAL, 0);
    m_area->SetSizer(top);
    RecursivelyHandleFlags(top, wxRESERVE_SPACE_EVEN_IF_HIDDEN, 0);
    EXPECT_EQ(top->GetItem(std::size_t{0})->GetFlag(), wxALL | wxRESERVE_SPACE_EVEN_IF_HIDDEN);
    EXPECT_EQ(top->GetItem(1)->GetFlag(), 0);
    EXPECT_EQ(top->GetItem(2)->GetFlag(), wxEXPAND | wxRESERVE_SPACE_EVEN_IF_HIDDEN);
    EXPECT_EQ(nested->GetItem(std::size_t{0})->GetFlag(), wxALIGN_CENTER_VERTICAL | wxRESERVE_SPACE_EVEN_IF_HIDDEN);
    RecursivelyHandleFlags(top, 0, wxRESERVE_SPACE_EVEN_IF_HIDDEN);
    EXPECT_EQ(top->GetItem(std::size_t{0})->GetFlag(), wxALL);
    EXPECT_EQ(nested->GetItem(std::size_t{0})->GetFlag(), wxALIGN_CENTER_VERTICAL);
    RecursivelyHandleFlags(nullptr, 2, 0);
}

// ---- Fitting the rows to the page ----

TEST_F(GeneralPanelRowsTest, RowsThatDoNotFitOneColumnSplitIntoTwoTheFirstHalfLeft)
{
    EXPECT_EQ(BuildAt(8 * m_rowHeight - 1, sc_eightRows),
              (std::vector<PlacedRow>{{26, 0, 0}, {53, 1, 0}, {54, 2, 0}, {72, 3, 0},
                                      {73, 0, 1}, {74, 1, 1}, {55, 2, 1}, {50, 3, 1}}));
    EXPECT_EQ(BuildAt(7 * m_rowHeight - 1, {26, 53, 54, 72, 73, 74, 55}),
              (std::vector<PlacedRow>{{26, 0, 0}, {53, 1, 0}, {54, 2, 0}, {72, 3, 0}, {73, 0, 1}, {74, 1, 1},
                                      {55, 2, 1}}));
    EXPECT_EQ(BuildAt(8 * m_rowHeight, sc_eightRows).back(), (PlacedRow{50, 7, 0})) << "fits one column";
    EXPECT_EQ(m_bells, 0);
}

TEST_F(GeneralPanelRowsTest, RowsThatStillDoNotFitAreDroppedFromTheEndColumnZeroKeepingTheLargerHalf)
{
    CustomGeneralPanelControlDatas_t dropped;
    EXPECT_EQ(BuildAt(3 * m_rowHeight - 1, {26, 53, 54, 72, 73}, &dropped),
              (std::vector<PlacedRow>{{26, 0, 0}, {53, 1, 0}, {54, 0, 1}, {72, 1, 1}}));
    EXPECT_EQ(dropped, FinishingRows({73}));
    EXPECT_EQ(m_bells, 1) << "a preview that drops rings once";

    // Down to two rows, which stay even when they do not fit; the out list is only appended to.
    EXPECT_EQ(BuildAt(m_rowHeight - 1, {26, 53, 54, 72, 73}, &dropped),
              (std::vector<PlacedRow>{{26, 0, 0}, {53, 0, 1}}));
    EXPECT_EQ(dropped, FinishingRows({73, 73, 72, 54}));
    EXPECT_EQ(m_bells, 2);
    EXPECT_EQ(Grid()->GetVGap(), 0);

    // Kept, the user's list loses nothing; without a preview no bell, and no out list is needed.
    EXPECT_EQ(BuildAt(m_rowHeight - 1, {26, 53, 54}, nullptr, false).size(), 2u);
    CustomGeneralPanelControlDatas_t kept;
    m_general->GetCustomizedFeatureList(kept);
    EXPECT_EQ(kept, FinishingRows({26, 53, 54}));
    EXPECT_EQ(m_bells, 2);
    // Two rows are never dropped.
    EXPECT_EQ(BuildAt(m_rowHeight - 1, {26, 53}, &dropped).size(), 2u);
    EXPECT_EQ(m_bells, 2);
}

TEST_F(GeneralPanelRowsTest, TheGapIsTheLargestOfNineToZeroThatFits)
{
    const std::vector<std::uint32_t> four = {26, 53, 54, 72};
    const struct {
        int extra;
        int gap;
    } cases[] = {{3 * 9, 9}, {3 * 9 + 40, 9}, {3 * 9 - 1, 8}, {3 * 5 + 2, 5}, {2, 0}, {0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(BuildAt(4 * m_rowHeight + c.extra, four).back(), (PlacedRow{72, 3, 0})) << c.extra;
        EXPECT_EQ(Grid()->GetVGap(), c.gap) << c.extra;
    }
}

// While the rows are fitted a hidden window keeps its room; once placed nothing reserves room,
// so that windows the UI state hides take none.
TEST_F(GeneralPanelRowsTest, PlacedRowsReserveNoRoomForHiddenWindows)
{
    BuildAt(8 * m_rowHeight, sc_eightRows);
    std::vector<wxSizerItem*> items;
    Items(Grid(), items);
    ASSERT_GT(items.size(), 8u * 4);
    for (const wxSizerItem* item : items)
        EXPECT_EQ(item->GetFlag() & wxRESERVE_SPACE_EVEN_IF_HIDDEN, 0);
    const int height = Grid()->GetMinSize().GetHeight();
    for (wxWindow* window : RowWindows(50))
        window->Hide();
    EXPECT_LT(Grid()->GetMinSize().GetHeight(), height);
}

// The choices the panels make for a row are held to their width in the row's column.
TEST_F(GeneralPanelRowsTest, AChoiceIsNoWiderThanItsMaximumAndTheScreenshotShowsTwoColumns)
{
    BuildAt(8 * m_rowHeight, sc_eightRows);
    m_general->Layout();
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    int choices = 0;
    for (std::uint32_t id : sc_eightRows)
        for (wxWindow* window : RowWindows(id))
            if (dynamic_cast<PdCcChoice*>(window) != nullptr) {
                ++choices;
                EXPECT_LE(window->GetSize().GetWidth(), sc_preparedControlMaxWidth) << id;
                EXPECT_GT(window->GetSize().GetWidth(), sc_preparedControlMaxWidth / 2) << id;
            }
    EXPECT_EQ(choices, 8);

    // With the quick print group below, at a height the rows need both columns for.
    CustomGeneralPanelControlDatas_t list = FinishingRows(sc_eightRows);
    list.push_back(General(1));
    SetPanelHeight(420);
    m_general->SetCustomizedFeatureList(list, false, nullptr);
    ASSERT_EQ(Placed().size(), 8u);
    EXPECT_EQ(Placed()[4], (PlacedRow{73, 0, 1}));
    EXPECT_TRUE(m_general->GetQuickPrintBox()->IsShown());
    const wxRect quickPrint = m_general->GetQuickPrintBox()->GetRect();
    const wxRect rows = m_general->GetRowArea()->GetRect();
    EXPECT_LE(rows.GetBottom(), quickPrint.GetTop()) << "the rows stand above the quick print group";
    EXPECT_LE(quickPrint.GetBottom(), m_general->GetGeneralBox()->GetRect().GetBottom());
    for (std::uint32_t id : sc_eightRows)
        for (wxWindow* window : RowWindows(id))
            EXPECT_LE(window->GetRect().GetRight(), rows.GetWidth()) << id;
    EXPECT_FALSE(PdSaveScreenshot(m_general, "general_panel_two_columns").empty());
}

// When two columns still do not fit beside the quick print group, the group counts with its least
// height as measured (its buttons, label and borders), not a constant below it: rows are dropped
// until the grid fits in the row area, and no row reaches into the group.
TEST_F(GeneralPanelRowsTest, RowsBesideTheQuickPrintGroupFitWhatTheGroupLeaves)
{
    CustomGeneralPanelControlDatas_t list = FinishingRows(sc_eightRows);
    list.push_back(General(1));
    // What the group takes of the row height, measured with the group shown.
    m_general->SetCustomizedFeatureList({General(1)}, true, nullptr);
    const int group = m_general->GetAvailableRowHeight(false, false) - m_general->GetAvailableRowHeight(true, false);
    ASSERT_GE(group, m_general->GetQuickPrintGroupLeastHeight());
    for (const int missing : {1, 10, 40}) {
        SCOPED_TRACE(missing);
        // Two columns of four rows are that much too high; they would fit if the group counted
        // with 150 pixels where it takes about 175.
        SetAvailableHeight(4 * m_rowHeight - missing + group);
        m_general->SetCustomizedFeatureList(list, false, nullptr);
        EXPECT_LT(Placed().size(), 8u);
        const int available = m_general->GetAvailableRowHeight(true, false);
        EXPECT_EQ(available, 4 * m_rowHeight - missing);
        EXPECT_LE(Grid()->GetMinSize().GetHeight(), available);
        const int quickPrintTop = m_general->GetQuickPrintBox()->GetScreenRect().GetTop();
        for (const PlacedRow& row : Placed())
            for (wxWindow* window : RowWindows(row.id))
                EXPECT_LE(window->GetScreenRect().GetBottom(), quickPrintTop) << row.id;
    }
    // With the room two columns need, every row stays.
    SetAvailableHeight(4 * m_rowHeight + group);
    m_general->SetCustomizedFeatureList(list, false, nullptr);
    EXPECT_EQ(Placed().size(), 8u);
}

// A language picked while the dialog is open makes the user's rows again, so that a row's choice is
// measured in the new language: German's "Doppelte Mehrfachlochung" needs more than the 200 pixels
// that hold every English punch, and back in English the choice is held to them again.
TEST_F(GeneralPanelRowsTest, ARowsChoiceHoldsItsWidestValueInEachLanguagePickedLive)
{
    const auto punch = static_cast<std::uint32_t>(GeneralPanelFeature_Punch);
    // Kept as the user's rows, which a language change lays out again.
    BuildAt(8 * m_rowHeight, {punch}, nullptr, false);
    const LanguageKept language(*m_model);
    for (const PdLanguage_e each : {PdLanguage_USEnglish, PdLanguage_German, PdLanguage_French, PdLanguage_USEnglish}) {
        SCOPED_TRACE(static_cast<int>(each));
        m_model->SetLanguage(each);
        m_general->Layout();
        EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
        const PdCcChoice* choice = nullptr;
        for (wxWindow* window : RowWindows(punch))
            choice = choice != nullptr ? choice : dynamic_cast<PdCcChoice*>(window);
        ASSERT_NE(choice, nullptr);
        EXPECT_GT(choice->GetCount(), 1u);
        EXPECT_EQ(ValuesCut(*choice), std::vector<std::string>{});
        if (each == PdLanguage_USEnglish)
            EXPECT_EQ(choice->GetMaxSize().GetWidth(), sc_preparedControlMaxWidth);
        else
            EXPECT_GE(choice->GetMaxSize().GetWidth(), sc_preparedControlMaxWidth);
    }
}
