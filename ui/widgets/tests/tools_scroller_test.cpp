#include "ui/widgets/tools_scroller.h"

#include "ui/widgets/bitmap_button.h"
#include "ui/widgets/scrolled_content.h"
#include "ui/widgets/tests/control_events.h"
#include "ui/widgets/tests/controls_test_support.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include <iterator>
#include <memory>
#include <vector>

namespace {

// A strip of 60-pixel buttons, one scroll unit per button width, in a frame of fixed size; the
// buttons held in one window, as the dialog holds them.
class ToolsScroller : public testing::Test {
protected:
    void SetUp() override
    {
        m_frame = MakeTestFrame();
        ASSERT_TRUE(m_frame);
        auto* panel = new wxPanel(m_frame.get());
        m_scroller = new TlCcToolsScroller(panel, wxID_ANY, wxPoint(0, 0), wxSize(200, 70));
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        for (int i = 0; i < 8; ++i) {
            auto* button = new TlCcBitmapButton(m_scroller, 100 + i, SolidBitmap(60, 60, wxColour(40 * i, 90, 160)),
                                                wxDefaultPosition, wxSize(60, 60), wxNO_BORDER);
            m_buttons.push_back(button);
            row->Add(button);
        }
        m_scroller->SetSizer(row);
        m_scroller->SetScrollRate(60, 0);
        m_scroller->HoldButtons();
        m_scroller->FitInside();
        m_scroller->Layout();
        EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    }

    std::unique_ptr<wxFrame> m_frame;
    TlCcToolsScroller* m_scroller = nullptr;
    std::vector<TlCcBitmapButton*> m_buttons;
};

TEST_F(ToolsScroller, ShowsNoScrollBarYetScrollsInCode)
{
    EXPECT_EQ(m_scroller->GetClientSize(), wxSize(200, 70));
    GtkScrolledWindow* window = GTK_SCROLLED_WINDOW(m_scroller->GetHandle());
    for (GtkWidget* bar : {gtk_scrolled_window_get_hscrollbar(window), gtk_scrolled_window_get_vscrollbar(window)})
        EXPECT_FALSE(bar != nullptr && gtk_widget_get_mapped(bar));
    for (int side = 0; side < 4; ++side)
        m_buttons[7]->Hide(), m_buttons[7]->Show();  // whatever the content does, no bar comes
    m_scroller->SetVirtualSize(2000, 300);
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    for (GtkWidget* bar : {gtk_scrolled_window_get_hscrollbar(window), gtk_scrolled_window_get_vscrollbar(window)})
        EXPECT_FALSE(bar != nullptr && gtk_widget_get_mapped(bar));
    m_scroller->FitInside();
    EXPECT_EQ(m_scroller->GetVirtualSize().GetWidth(), 480);
    m_scroller->Scroll(2, 0);
    EXPECT_EQ(m_scroller->GetViewStart().x, 2);
    // The holder moved: the third button stands at the strip's left edge.
    const wxWindow* holder = TlScrolledContentHolder(*m_scroller);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->GetPosition().x + m_buttons[2]->GetPosition().x, 0);
    EXPECT_EQ(m_scroller->GetClientSize(), wxSize(200, 70));
    EXPECT_EQ(m_scroller->GetMinSize(), wxSize(30, 60));
}

// The X server of the tests hands wheel turns to the top-level window whatever lies under the
// pointer, so the turns are given to the scroller as its window would receive them.
void Turn(TlCcToolsScroller* scroller, int rotation)
{
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.m_wheelRotation = rotation;
    wheel.m_wheelDelta = 120;
    wheel.m_linesPerAction = 3;
    wheel.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
    wheel.SetEventObject(scroller);
    scroller->GetEventHandler()->ProcessEvent(wheel);
}

TEST(ToolsScrollerFromALayout, HidesItsBarsOnceItHasContentWhenMadeThroughItsBaseClass)
{
    auto frame = MakeTestFrame();
    ASSERT_TRUE(frame);
    auto* panel = new wxPanel(frame.get());
    // As the XRC handler of its base class makes it: the base's Create, not its own.
    auto* scroller = new TlCcToolsScroller;
    static_cast<wxScrolledWindow*>(scroller)->Create(panel, wxID_ANY, wxPoint(0, 0), wxSize(100, 70));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    for (int i = 0; i < 4; ++i)
        row->Add(new TlCcBitmapButton(scroller, wxID_ANY, SolidBitmap(60, 60, *wxBLUE), wxDefaultPosition,
                                      wxSize(60, 60), wxNO_BORDER));
    scroller->SetSizer(row);
    scroller->SetScrollRate(60, 0);
    scroller->FitInside();
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    GtkScrolledWindow* window = GTK_SCROLLED_WINDOW(scroller->GetHandle());
    for (GtkWidget* bar : {gtk_scrolled_window_get_hscrollbar(window), gtk_scrolled_window_get_vscrollbar(window)})
        EXPECT_FALSE(bar != nullptr && gtk_widget_get_mapped(bar));
    EXPECT_EQ(scroller->GetClientSize(), wxSize(100, 70));
    scroller->Scroll(1, 0);
    EXPECT_EQ(scroller->GetViewStart().x, 1);
}

TEST_F(ToolsScroller, OneWheelNotchMovesOneUnitAndIsAnnouncedAfterTheMove)
{
    std::vector<int> startsWhenAnnounced;
    std::vector<int> rotations;
    m_scroller->Bind(TlCc_TOOLSCROLLER_WHEELED, [&](wxMouseEvent& event) {
        EXPECT_EQ(event.GetEventObject(), m_scroller);
        EXPECT_EQ(event.GetEventType(), TlCc_TOOLSCROLLER_WHEELED);
        startsWhenAnnounced.push_back(m_scroller->GetViewStart().x);
        rotations.push_back(event.GetWheelRotation());
    });
    const struct {
        int rotation, start;
    } turns[] = {{-120, 1}, {-120, 2}, {120, 1}, {120, 0}, {120, 0}, {-360, 1}};
    for (const auto& turn : turns) {
        Turn(m_scroller, turn.rotation);
        ASSERT_FALSE(startsWhenAnnounced.empty());
        EXPECT_EQ(startsWhenAnnounced.back(), turn.start) << turn.rotation;
        EXPECT_EQ(rotations.back(), turn.rotation);
    }
    EXPECT_EQ(startsWhenAnnounced.size(), std::size(turns));
    EXPECT_EQ(m_scroller->GetFirstVisibleButton(), 1u);

    // A turn of nothing moves nothing and announces nothing.
    Turn(m_scroller, 0);
    EXPECT_EQ(startsWhenAnnounced.size(), std::size(turns));
    EXPECT_EQ(m_scroller->GetViewStart().x, 1);
}

TEST_F(ToolsScroller, CountsTheButtonsThatFitHiddenOnesIncludedAndTheFirstVisibleOne)
{
    EXPECT_EQ(m_scroller->GetVisibleButtonCount(), 3u);  // 200 pixels hold three of 60
    EXPECT_EQ(m_scroller->GetFirstVisibleButton(), 0u);
    m_buttons[0]->Hide();
    EXPECT_EQ(m_scroller->GetVisibleButtonCount(), 3u);
    m_scroller->Scroll(2, 0);
    // Of the shown buttons (the first is hidden) only the second lies left of the view: the third,
    // the first one in view, is shown button 1.
    EXPECT_EQ(m_scroller->GetFirstVisibleButton(), 1u);
    m_scroller->Scroll(5, 0);
    EXPECT_EQ(m_scroller->GetFirstVisibleButton(), 4u);

    m_scroller->SetSize(50, 70);
    EXPECT_EQ(m_scroller->GetVisibleButtonCount(), 0u);
    wxWindow* holder = m_buttons[0]->GetParent();
    ASSERT_NE(holder, m_scroller) << "the buttons are held";
    EXPECT_EQ(m_scroller->GetButtonSizer(), holder->GetSizer());
    const std::unique_ptr<wxSizer> detached(holder->GetSizer());  // its windows stay
    holder->SetSizer(nullptr, false);
    EXPECT_EQ(m_scroller->GetVisibleButtonCount(), 0u);
    EXPECT_EQ(m_scroller->GetFirstVisibleButton(), 0u);
}

}  // namespace
