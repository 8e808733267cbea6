/*
 * Checks panels that hide themselves once no child is shown and that can force a minimum on their
 * best size. Visibility is decided by an event posted to the panel, so a test changes a child,
 * lets the event loop run with YieldUntil or RunUntilIdle, and only then looks. The fixture gives
 * each test a fresh page in its own frame. The last test covers a row whose height comes from
 * measuring real controls once and reusing the result for later rows.
 */
#include "ui/widgets/min_size_panels.h"

#include "ui/widgets/tests/control_events.h"
#include "ui/widgets/tests/controls_test_support.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <memory>

namespace {

// Counts the children it is given.
class CountingRow : public TlCcMinHeightLikeComboBoxPanel {
public:
    using TlCcMinHeightLikeComboBoxPanel::TlCcMinHeightLikeComboBoxPanel;
    // wxWidgets calls this when a child is created with the row as its parent. The base call must
    // stay, as it puts the child into the row's list. Children made during the base constructor
    // would not be counted, since the override is not in force yet.
    void AddChild(wxWindowBase* child) override
    {
        ++added;
        TlCcMinHeightLikeComboBoxPanel::AddChild(child);
    }
    int added = 0;
};

class MinSizePanel : public testing::Test {
protected:
    void SetUp() override
    {
        m_frame = MakeTestFrame();
        ASSERT_TRUE(m_frame);
        m_page = new wxPanel(m_frame.get());
        m_frame->Layout();
    }

    std::unique_ptr<wxFrame> m_frame;
    wxPanel* m_page = nullptr;
};

TEST_F(MinSizePanel, AChildlessPanelHidesOnceTheUpdateRunsAndAShownChildShowsItAgain)
{
    auto* panel = new TlCcMinSizePanel(m_page, wxID_ANY, wxPoint(0, 0), wxSize(100, 30));
    wxCommandEvent update(TLCC_MINSIZEPANEL_UPDATE_VISIBILITY_STATE, 0);
    wxPostEvent(panel, update);
    EXPECT_TRUE(panel->IsShown());  // decided later, not at once
    EXPECT_TRUE(YieldUntil([&] { return !panel->IsShown(); }));

    auto* box = new wxCheckBox(panel, wxID_ANY, "Staple");
    EXPECT_TRUE(YieldUntil([&] { return panel->IsShown(); }));
    box->Hide();
    EXPECT_TRUE(YieldUntil([&] { return !panel->IsShown(); }));
    box->Show();
    EXPECT_TRUE(YieldUntil([&] { return panel->IsShown(); }));
    box->Destroy();
    EXPECT_TRUE(YieldUntil([&] { return !panel->IsShown(); }));
    EXPECT_TRUE(panel->AcceptsFocus());
    EXPECT_TRUE(panel->AcceptsFocusFromKeyboard());
}

TEST_F(MinSizePanel, HidingARowsLastShownChildHidesTheRowAndReLaysItsSizer)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* first = new TlCcMinSizePanel(m_page);
    auto* second = new TlCcMinSizePanel(m_page);
    auto* below = new wxStaticText(m_page, wxID_ANY, "Below");
    wxWindow* boxes[2] = {};
    for (int i = 0; i < 2; ++i) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        boxes[i] = new wxCheckBox(first, wxID_ANY, i == 0 ? "Punch" : "Fold");
        row->Add(boxes[i]);
        first->SetSizer(row);
    }
    auto* secondRow = new wxBoxSizer(wxHORIZONTAL);
    secondRow->Add(new wxCheckBox(second, wxID_ANY, "Trim"));
    second->SetSizer(secondRow);
    column->Add(first);
    column->Add(second);
    column->Add(below);
    m_page->SetSizer(column);
    m_page->Layout();
    // Pending visibility updates must have run before the reference positions are taken.
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    const int belowWithRows = below->GetPosition().y;
    const int firstHeight = first->GetSize().GetHeight();
    ASSERT_GT(firstHeight, 0);

    boxes[0]->Hide();
    // No change is expected here, so there is no state to wait for: the loop runs until idle and
    // the row must still be shown.
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    EXPECT_TRUE(first->IsShown()) << "one child is still shown";
    boxes[1]->Hide();
    EXPECT_TRUE(YieldUntil([&] { return !first->IsShown(); }));
    // The test calls no Layout() after hiding, so these positions show that the column was laid
    // out again: with a first row 24 high and the text at 48, the text moves to 24.
    EXPECT_EQ(second->GetPosition().y, 0);
    EXPECT_EQ(below->GetPosition().y, belowWithRows - firstHeight);

    boxes[1]->Show();
    EXPECT_TRUE(YieldUntil([&] { return first->IsShown(); }));
    EXPECT_EQ(below->GetPosition().y, belowWithRows);
}

// A choice hides itself while it is destroyed; the row it sits in is still a row when that
// reaches it.
TEST_F(MinSizePanel, ARowIsDestroyedWithAChoiceThatHidesItselfOnTheWayOut)
{
    auto* row = new TlCcMinHeightLikeComboBoxPanel(m_page);
    new wxStaticText(row, wxID_ANY, "Binding");
    new wxChoice(row, wxID_ANY);
    new wxCheckBox(row, wxID_ANY, "Trim");
    // Destroy() deletes a child window at once, so the page's list is already empty on the next
    // line.
    EXPECT_TRUE(row->Destroy());
    EXPECT_TRUE(m_page->GetChildren().empty());
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));  // nothing it posted outlives it
}

TEST_F(MinSizePanel, TheEnforcedSizeRaisesTheBestSizeAndBelowMinusOneMeansNone)
{
    auto* panel = new TlCcMinSizePanel(m_page);
    new wxStaticText(panel, wxID_ANY, "x", wxPoint(0, 0), wxSize(20, 10));
    panel->SetInitialSize(wxDefaultSize);
    const wxSize natural = panel->GetBestSize();
    EXPECT_EQ(panel->GetEnforcedMinWidth(), -1);
    EXPECT_EQ(panel->GetEnforcedMinHeight(), -1);

    const struct {
        wxSize enforced, stored, best;
    } cases[] = {
        {{-5, -5}, {-1, -1}, natural},
        {{-1, 40}, {-1, 40}, {natural.GetWidth(), 40}},
        {{90, -1}, {90, -1}, {90, natural.GetHeight()}},
        {{5, 5}, {5, 5}, natural},  // never lowers it
    };
    for (const auto& c : cases) {
        panel->SetEnforceMinSize(c.enforced);
        // wxWidgets caches the best size, so the cache is dropped to keep a case from reading the
        // previous one's. The panel is reused: {90, -1} after {-1, 40} must also give the natural
        // height back.
        panel->InvalidateBestSize();
        EXPECT_EQ(panel->GetEnforcedMinWidth(), c.stored.GetWidth());
        EXPECT_EQ(panel->GetEnforcedMinHeight(), c.stored.GetHeight());
        EXPECT_EQ(panel->GetBestSize(), c.best) << c.enforced.GetWidth() << "x" << c.enforced.GetHeight();
    }
}

TEST_F(MinSizePanel, AComboBoxHeightRowIsAsHighAsTheTallerOfTextFieldAndChoicePlusOneMeasuredOnce)
{
    auto* text = new wxTextCtrl(m_page, wxID_ANY);
    auto* choice = new wxChoice(m_page, wxID_ANY);
    // Worked out apart from the row: heights of 34 and 32 would give 35. Both controls are
    // destroyed before the row is made, so they do not count among the page's children.
    const int expected = std::max(text->GetSize().GetHeight(), choice->GetSize().GetHeight()) + 1;
    text->Destroy();
    choice->Destroy();

    auto* row = new TlCcMinHeightLikeComboBoxPanel(m_page);
    new wxStaticText(row, wxID_ANY, "Copies", wxPoint(0, 0), wxSize(50, 8));
    row->SetInitialSize(wxDefaultSize);
    const std::size_t children = m_page->GetChildren().size();
    EXPECT_EQ(row->GetEnforcedMinHeight(), expected);
    EXPECT_EQ(row->GetBestSize().GetHeight(), expected);
    EXPECT_EQ(row->GetChildren().size(), 1u) << "the measuring controls are gone";

    // Measured once: a second row answers without making controls.
    auto* again = new CountingRow(m_page);
    EXPECT_EQ(again->GetEnforcedMinHeight(), expected);
    EXPECT_EQ(again->added, 0);
    EXPECT_EQ(m_page->GetChildren().size(), children + 1);
}

}  // namespace
