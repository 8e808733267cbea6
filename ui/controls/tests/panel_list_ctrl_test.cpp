#include "ui/controls/panel_list_ctrl.h"

#include "tests/support/gui/gui_test_environment.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/bound_text_ctrl.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

#include <memory>

#include <string>

namespace {

struct PageListOrder {
    const char* a;
    const char* b;
    bool aFirst;
    bool bFirst;
};

// a before b, b before a, or neither (the sort keeps their order).
const PageListOrder sc_pageListOrders[] = {
    {"1-3", "2", true, false},           // the first pages decide
    {"1-3", "1-3,5", true, false},       // a list before the longer lists it begins
    {"1-3", "1-4", true, false},         // equal first pages: the last page decides
    {"5-2", "2-5", false, false},        // a range compares as its normalised form
    {"5-2", "3", true, false},           // ... as 2-5
    {"10", "9", false, true},            // as numbers, not as text
    {"1,5", "1,3", false, true},         // the first differing ranges decide
    {"", "1", true, false},              // no pages before any pages
    {"abc", "", false, false},           // no valid list reads as no ranges
    {"3,1", "1,3", false, false},        // the reader orders the ranges
    {"65535", "70000", false, false},    // the highest page caps what lies above it
    {" 1 - 3 ", "1-3", false, false},    // blanks do not count
};

TEST(PageRangeSortTest, PageListsOrderByTheirRangesInTurn)
{
    for (const PageListOrder& c : sc_pageListOrders) {
        EXPECT_EQ(PdCcListCtrl::PageRangeSort::IsPageListLess(c.a, c.b), c.aFirst) << c.a << " < " << c.b;
        EXPECT_EQ(PdCcListCtrl::PageRangeSort::IsPageListLess(c.b, c.a), c.bFirst) << c.b << " < " << c.a;
    }
}

TEST(PageRangeSortTest, TheReaderTakesEveryPageWithoutALimitOnTheirNumber)
{
    const PdPageRanges_t ranges = PdCcListCtrl::PageRangeSort::ReadPageList("7-1,20-65535");
    ASSERT_EQ(ranges.size(), 2u);
    EXPECT_EQ(ranges.front(), PdPageRange(1, 7));
    EXPECT_EQ(ranges.back(), PdPageRange(20, 65535));
}

// The panels' list sorts a page-list column by its ranges in both directions and edits its cells
// with the driver's own controls.
class PanelListCtrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartGui());
        m_frame = MakeTestFrame();
        ASSERT_NE(m_frame, nullptr);
        m_list = new PdCcListCtrl(m_frame.get(), wxID_ANY, wxDefaultPosition, wxSize(300, 200));
        m_list->AddColumn("Pages", TlCcListCtrl::eAlignLeft, 120, TlCcListCtrl::eColumnNormal);
        for (const char* pages : {"2", "1-3,5", "10", "1-3"})
            m_list->AddItem(pages, nullptr);
        m_frame->Show();
    }
    std::vector<std::string> Column() const
    {
        std::vector<std::string> texts;
        for (unsigned long item = 0; item < m_list->GetItemCount(); ++item)
            texts.push_back(m_list->GetItemText(item, 0).ToStdString());
        return texts;
    }

    std::unique_ptr<wxFrame> m_frame;
    PdCcListCtrl* m_list = nullptr;
};

TEST_F(PanelListCtrlTest, APageListColumnSortsByItsRangesBothWays)
{
    m_list->SetSortMode(0, std::make_unique<PdCcListCtrl::PageRangeSort>().release());
    m_list->Sort(0, false);
    EXPECT_EQ(Column(), (std::vector<std::string>{"1-3", "1-3,5", "2", "10"}));
    m_list->Sort(0, true);
    EXPECT_EQ(Column(), (std::vector<std::string>{"10", "2", "1-3,5", "1-3"}));
}

// Bound to no feature, they hand what they hold to the list's owner only.
TEST_F(PanelListCtrlTest, CellEditorsAreTheDriversOwnControls)
{
    wxString finished;
    m_list->Bind(TlCc_LISTCTRL_TEXT_FINISHED,
                 [&finished](TlCcListCtrlEvent& event) { finished = event.GetTextCtrl()->GetValue(); });
    m_list->CreateTextCtrl(1, 0);
    auto* text = dynamic_cast<PdCcTextCtrl*>(m_list->GetEditor());
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->IsBoundToRecord());
    EXPECT_FALSE(text->IsBoundToEvents());
    EXPECT_EQ(text->GetValue(), "1-3,5");
    text->ChangeValue("4-6");
    EXPECT_TRUE(m_list->FinishControl(TlCcListCtrl::eFinishAccept));
    EXPECT_EQ(finished, "4-6");
    EXPECT_EQ(m_list->GetEditor(), nullptr);

    int cancelled = 0;
    m_list->Bind(TlCc_LISTCTRL_CHOICE_CANCELED, [&cancelled](TlCcListCtrlEvent&) { ++cancelled; });
    m_list->CreateChoice(2, 0);
    auto* choice = dynamic_cast<PdCcChoice*>(m_list->GetEditor());
    ASSERT_NE(choice, nullptr);
    EXPECT_FALSE(choice->IsBoundToRecord());
    EXPECT_FALSE(choice->IsBoundToEvents());
    EXPECT_TRUE(m_list->FinishControl(TlCcListCtrl::eFinishByKind));
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(m_list->GetEditor(), nullptr);
    wxTheApp->ProcessPendingEvents();  // the editors go
}

}  // namespace
