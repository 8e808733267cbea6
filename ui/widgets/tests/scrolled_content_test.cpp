#include "ui/widgets/scrolled_content.h"

#include "ui/widgets/tests/controls_test_support.h"
#include "ui/widgets/window_helpers.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>

#include <memory>
#include <vector>

namespace {

constexpr int sc_rowHeight = 40;
constexpr int sc_rowCount = 8;

// A window 100 pixels high that scrolls vertically through eight rows of 40 pixels, the third hidden
// as the rules hide a row.
class ScrolledContent : public testing::Test {
protected:
    void SetUp() override
    {
        m_frame = MakeTestFrame();
        ASSERT_TRUE(m_frame);
        m_scrolled = new wxScrolledWindow(m_frame.get(), wxID_ANY, wxPoint(0, 0), wxSize(200, 100));
        m_content = new wxBoxSizer(wxVERTICAL);
        for (int i = 0; i < sc_rowCount; ++i) {
            auto* row = new wxPanel(m_scrolled, wxID_ANY, wxDefaultPosition, wxSize(180, sc_rowHeight));
            row->SetMinSize(wxSize(180, sc_rowHeight));
            m_rows.push_back(row);
            m_content->Add(row);
        }
        m_rows[2]->Hide();
        m_scrolled->SetSizer(m_content);
        m_scrolled->SetScrollRate(0, 10);
        m_scrolled->FitInside();
        ASSERT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    }

    std::unique_ptr<wxFrame> m_frame;
    wxScrolledWindow* m_scrolled = nullptr;
    wxSizer* m_content = nullptr;
    std::vector<wxPanel*> m_rows;
};

// Held, the rows and their sizer are the holder's, in their order; the window scrolls through all
// the shown rows, and its scroll steps move the holder alone: the toolkit is never asked to place
// the hidden row (which it refuses with a critical message, failing the test).
TEST_F(ScrolledContent, TheRowsMoveIntoOneHolderAndAScrollMovesNoHiddenRow)
{
    EXPECT_EQ(TlScrolledContentHolder(*m_scrolled), nullptr);
    wxWindow& holder = TlHoldScrolledContent(*m_scrolled);
    EXPECT_EQ(&TlHoldScrolledContent(*m_scrolled), &holder) << "held once";
    EXPECT_EQ(TlScrolledContentHolder(*m_scrolled), &holder);
    EXPECT_EQ(holder.GetParent(), m_scrolled);
    EXPECT_EQ(holder.GetSizer(), m_content);
    std::vector<wxWindow*> order(holder.GetChildren().begin(), holder.GetChildren().end());
    EXPECT_EQ(order, std::vector<wxWindow*>(m_rows.begin(), m_rows.end()));
    EXPECT_EQ(m_scrolled->GetVirtualSize().GetHeight(), (sc_rowCount - 1) * sc_rowHeight);
    EXPECT_EQ(holder.GetSize().GetHeight(), (sc_rowCount - 1) * sc_rowHeight);

    const wxPoint lastBefore = m_rows.back()->GetScreenPosition();
    // To the end, 180 pixels down, in nine steps.
    for (int step = 1; step <= 9; ++step) {
        m_scrolled->Scroll(0, step * 2);
        ASSERT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    }
    EXPECT_EQ(holder.GetPosition().y, -180);
    EXPECT_EQ(m_rows.back()->GetScreenPosition().y, lastBefore.y - 180);
    EXPECT_EQ(m_rows.back()->GetPosition(), wxPoint(0, (sc_rowCount - 2) * sc_rowHeight)) << "placed in the holder";
}

// A row shown or hidden later lays the scrolled window out again: the area it scrolls through
// follows, larger and smaller.
TEST_F(ScrolledContent, ARowShownOrHiddenLaterChangesTheAreaScrolledThrough)
{
    TlHoldScrolledContent(*m_scrolled);
    m_rows[2]->Show();
    EXPECT_TRUE(TlUpdateContainingSizer(m_rows[2]));
    EXPECT_EQ(m_scrolled->GetVirtualSize().GetHeight(), sc_rowCount * sc_rowHeight);
    EXPECT_EQ(m_rows[3]->GetPosition().y, 3 * sc_rowHeight);
    m_rows[5]->Hide();
    m_rows[6]->Hide();
    EXPECT_TRUE(TlUpdateContainingSizer(m_rows[5]));
    EXPECT_EQ(m_scrolled->GetVirtualSize().GetHeight(), (sc_rowCount - 2) * sc_rowHeight);
    EXPECT_EQ(m_rows[7]->GetPosition().y, 5 * sc_rowHeight);
}

// Of a notebook's pages, those that scroll are held; any other window is left as it is.
TEST(ScrollingPages, ANotebooksScrollingPagesAreHeldAndNothingElse)
{
    auto frame = MakeTestFrame();
    ASSERT_TRUE(frame);
    auto* notebook = new wxNotebook(frame.get(), wxID_ANY, wxPoint(0, 0), wxSize(300, 200));
    auto* scrolling = new wxScrolledWindow(notebook);
    scrolling->SetSizer(new wxBoxSizer(wxVERTICAL));
    auto* row = new wxPanel(scrolling, wxID_ANY, wxDefaultPosition, wxSize(100, 300));
    scrolling->GetSizer()->Add(row);
    auto* plain = new wxPanel(notebook);
    notebook->AddPage(scrolling, "Scrolls");
    notebook->AddPage(plain, "Plain");
    auto* outside = new wxScrolledWindow(frame.get(), wxID_ANY, wxPoint(0, 210), wxSize(100, 50));
    new wxPanel(outside);

    TlPrepareScrollingPages(*frame);
    const wxWindow* holder = TlScrolledContentHolder(*scrolling);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(row->GetParent(), holder);
    EXPECT_GE(scrolling->GetVirtualSize().GetHeight(), 300);
    EXPECT_EQ(TlScrolledContentHolder(*plain), nullptr);
    EXPECT_EQ(TlScrolledContentHolder(*outside), nullptr) << "no notebook page";
}

}  // namespace
