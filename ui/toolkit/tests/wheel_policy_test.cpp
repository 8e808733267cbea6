#include "ui/toolkit/wheel_policy.h"

#include "tests/support/gui/gui_test_environment.h"
#include "tests/support/gui/x_test_input.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// One value control of each kind the dialog has, in a page that scrolls (or in one that does not),
// each bound as the dialog's controls bind themselves; the wheel is the X server's.
class WheelPolicyTest : public ::testing::Test {
protected:
    struct Control {
        std::string kind;
        wxWindow* window;
        std::function<int()> value;
    };

    void Build(bool scrolls)
    {
        m_frame = MakeTestFrame();
        ASSERT_TRUE(m_frame);
        m_frame->SetClientSize(300, 200);
        m_page = new wxScrolledWindow(m_frame.get(), wxID_ANY, wxPoint(0, 0), wxSize(300, 200), wxVSCROLL);
        m_page->SetScrollRate(0, 10);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        m_label = new wxStaticText(m_page, wxID_ANY, "A label of the page");
        sizer->Add(m_label);
        const wxString items[] = {"One", "Two", "Three", "Four"};
        auto* choice = new wxChoice(m_page, wxID_ANY, wxDefaultPosition, wxDefaultSize, 4, items);
        choice->SetSelection(1);
        auto* combo = new wxComboBox(m_page, wxID_ANY, "Two", wxDefaultPosition, wxDefaultSize, 4, items, wxCB_READONLY);
        combo->SetSelection(1);
        auto* slider = new wxSlider(m_page, wxID_ANY, 50, 0, 100, wxDefaultPosition, wxSize(200, -1));
        auto* spin = new wxSpinButton(m_page, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
        spin->SetRange(0, 100);
        spin->SetValue(50);
        m_controls = {
            {"choice", choice, [choice] { return choice->GetSelection(); }},
            {"combo box", combo, [combo] { return combo->GetSelection(); }},
            {"slider", slider, [slider] { return slider->GetValue(); }},
            {"spin button", spin, [spin] { return spin->GetValue(); }},
        };
        for (const Control& control : m_controls) {
            TlWheelChangesValueOnlyWithFocus(control.window);
            sizer->Add(control.window, 0, wxTOP, 10);
        }
        // Enough below the controls for the page to scroll while they pass under the pointer.
        sizer->AddSpacer(scrolls ? 600 : 0);
        m_page->SetSizer(sizer);
        m_page->FitInside();
        ASSERT_TRUE(RunUntil([&] { return m_label->GetScreenRect().GetHeight() > 0; }, 5s));
        RunUntilIdle(sc_stepIdleDeadline);
        // On the tests' own X server, which the frame started.
        m_input = std::make_unique<PdXTestInput>();
        ASSERT_TRUE(m_input->IsOpen());
        const wxPoint corner = m_frame->GetScreenPosition() + wxPoint(5, 5);
        ASSERT_TRUE(m_input->FocusTopLevelAt(corner.x, corner.y));
    }

    // One notch away from the user, towards the page's end, over the middle of the window; true when
    // the page moved (or, on a page that does not scroll, once the toolkit has had it).
    bool WheelOver(wxWindow* window, bool down = true)
    {
        const wxRect rect = window->GetScreenRect();
        const int before = m_page->GetViewStart().y;
        m_input->Wheel(rect.x + rect.width / 2, rect.y + rect.height / 2, !down);
        const bool moved = RunUntil([&] { return m_page->GetViewStart().y != before; }, 2s);
        RunUntilIdle(sc_stepIdleDeadline);
        return moved;
    }

    void TearDown() override
    {
        if (m_input)
            m_input->ParkPointer();
        m_frame.reset();
    }

    std::unique_ptr<wxFrame> m_frame;
    wxScrolledWindow* m_page = nullptr;
    wxStaticText* m_label = nullptr;
    std::vector<Control> m_controls;
    std::unique_ptr<PdXTestInput> m_input;
};

// Over a control without the focus the wheel scrolls the page as it does over a label of the page,
// and the value stays; the page's step is the same wherever the pointer is.
TEST_F(WheelPolicyTest, OverAControlWithoutTheFocusTheWheelScrollsThePageAndTheValueStays)
{
    Build(true);
    ASSERT_TRUE(WheelOver(m_label));
    const int step = m_page->GetViewStart().y;
    EXPECT_GT(step, 0);
    for (const Control& control : m_controls) {
        SCOPED_TRACE(control.kind);
        m_page->Scroll(0, 0);
        RunUntilIdle(sc_stepIdleDeadline);
        ASSERT_TRUE(m_page->GetScreenRect().Contains(control.window->GetScreenRect()));
        const int value = control.value();
        EXPECT_TRUE(WheelOver(control.window)) << "the page did not scroll";
        EXPECT_EQ(m_page->GetViewStart().y, step);
        EXPECT_EQ(control.value(), value);
        // Back up again: neither way changes the value.
        EXPECT_TRUE(WheelOver(control.window, false)) << "the page did not scroll back";
        EXPECT_EQ(m_page->GetViewStart().y, 0);
        EXPECT_EQ(control.value(), value);
    }
}

// Where nothing scrolls, the wheel over a control without the focus does nothing at all.
TEST_F(WheelPolicyTest, WhereNothingScrollsTheWheelOverAControlWithoutTheFocusDoesNothing)
{
    Build(false);
    ASSERT_EQ(m_page->GetVirtualSize().GetHeight(), m_page->GetClientSize().GetHeight());
    for (const Control& control : m_controls) {
        SCOPED_TRACE(control.kind);
        const int value = control.value();
        for (const bool down : {true, false, true})
            EXPECT_FALSE(WheelOver(control.window, down));
        EXPECT_EQ(control.value(), value);
    }
}

// The control the user gave the keyboard focus takes the wheel as the toolkit has it: a choice, a
// slider and a spin button move their value and the page stays (GTK's combo box with a text part
// steps nothing and lets the page scroll, focused or not).
TEST_F(WheelPolicyTest, TheControlWithTheFocusTakesTheWheelAsTheToolkitDoes)
{
    Build(true);
    for (const Control& control : m_controls) {
        if (control.kind == "combo box")
            continue;
        SCOPED_TRACE(control.kind);
        control.window->SetFocus();
        ASSERT_TRUE(RunUntil([&] { return TlHasFocusWithin(control.window); }, 5s));
        const int value = control.value();
        const int view = m_page->GetViewStart().y;
        m_input->Wheel(control.window->GetScreenRect().GetLeft() + control.window->GetSize().GetWidth() / 2,
                      control.window->GetScreenRect().GetTop() + control.window->GetSize().GetHeight() / 2, false);
        EXPECT_TRUE(RunUntil([&] { return control.value() != value; }, 2s)) << "the value stayed " << value;
        EXPECT_EQ(m_page->GetViewStart().y, view);
    }
    EXPECT_FALSE(TlHasFocusWithin(nullptr));
}

}  // namespace
