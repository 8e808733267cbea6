/*
 * Drives a slider inside a test frame and checks two contracts: which events SetValue sends, and
 * how the label windows follow the slider's state. Widgets are created with new and handed to a
 * parent window, which deletes them, so the tests hold just the frame. Bound handlers record the
 * events, and the event loop runs to idle before the records are read.
 */
#include "ui/widgets/slider.h"

#include "ui/widgets/tests/control_events.h"
#include "ui/widgets/tests/controls_test_support.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/stattext.h>

#include <memory>
#include <vector>

namespace {

// Gives the slider its label windows, as the bound slider does.
class LabelledSlider : public TlCcSlider {
public:
    LabelledSlider(wxWindow* parent, wxWindow* label, wxWindow* unitLabel)
        : TlCcSlider(parent, wxID_ANY, 5, 0, 20, wxPoint(10, 10), wxSize(200, -1))
    {
        // The base constructor has finished by now, so the labels take part only from the next
        // Enable or Show call on.
        m_label = label;
        m_unitLabel = unitLabel;
    }
};

TEST(Slider, SetValueWithNotifySendsOneScrollChangedEventAtPositionZero)
{
    auto frame = MakeTestFrame();
    ASSERT_TRUE(frame);
    auto* panel = new wxPanel(frame.get());
    auto* slider = new TlCcSlider(panel, 42, 5, 0, 20, wxPoint(10, 10), wxSize(200, -1));
    struct Seen {
        wxEventType type;
        int id, position, orientation, value;
        wxObject* object;
    };
    std::vector<Seen> seen;
    const auto record = [&](wxScrollEvent& event) {
        seen.push_back({event.GetEventType(), event.GetId(), event.GetPosition(), event.GetOrientation(),
                        slider->GetValue(), event.GetEventObject()});
        event.Skip();
    };
    slider->Bind(wxEVT_SCROLL_CHANGED, record);
    // Thumb tracking is recorded as well, so an extra event of that kind for one SetValue would
    // break the count of one below.
    slider->Bind(wxEVT_SCROLL_THUMBTRACK, record);
    int commands = 0;
    panel->Bind(wxEVT_SLIDER, [&](wxCommandEvent&) { ++commands; });

    slider->SetValue(9, false);
    // An event that was queued rather than sent at once arrives here; without this run the empty
    // record would prove little.
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    EXPECT_EQ(slider->GetValue(), 9);
    EXPECT_TRUE(seen.empty());

    slider->SetValue(12, true);
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].type, wxEVT_SCROLL_CHANGED);
    EXPECT_EQ(seen[0].id, 42);
    // The new value is 12, yet the event carries 0, so a handler has to ask the slider for the
    // value, as record does.
    EXPECT_EQ(seen[0].position, 0);
    EXPECT_EQ(seen[0].orientation, 0);
    EXPECT_EQ(seen[0].value, 12);  // already set when the event comes
    EXPECT_EQ(seen[0].object, slider);
    EXPECT_EQ(commands, 0);

    slider->SetRange(-10, 3);
    EXPECT_EQ(slider->GetMin(), -10);
    EXPECT_EQ(slider->GetMax(), 3);
}

TEST(Slider, TheLabelsFollowTheSlidersEnabledAndShownState)
{
    auto frame = MakeTestFrame();
    ASSERT_TRUE(frame);
    auto* panel = new wxPanel(frame.get());
    auto* label = new wxStaticText(panel, wxID_ANY, "Page", wxPoint(10, 60));
    auto* unit = new wxStaticText(panel, wxID_ANY, "of 4", wxPoint(80, 60));
    auto* slider = new LabelledSlider(panel, label, unit);
    EXPECT_EQ(slider->GetUnitLabel(), unit);

    slider->Enable(false);
    EXPECT_FALSE(label->IsEnabled());
    EXPECT_FALSE(unit->IsEnabled());
    EXPECT_FALSE(slider->IsEnabled());
    slider->Show(false);
    EXPECT_FALSE(label->IsShown());
    EXPECT_FALSE(unit->IsShown());
    EXPECT_FALSE(slider->IsShown());
    slider->Show(true);
    slider->Enable(true);
    EXPECT_TRUE(label->IsShown() && unit->IsShown() && slider->IsShown());
    EXPECT_TRUE(label->IsEnabled() && unit->IsEnabled() && slider->IsEnabled());

    // Without labels only the slider changes.
    auto* bare = new TlCcSlider(panel, wxID_ANY, 0, 0, 5);
    EXPECT_EQ(bare->GetUnitLabel(), nullptr);
    bare->Enable(false);
    bare->Show(false);
    EXPECT_FALSE(bare->IsEnabled());
    EXPECT_TRUE(label->IsEnabled());
}

}  // namespace
