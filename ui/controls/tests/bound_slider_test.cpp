#include "ui/controls/bound_slider.h"

#include "ui/widgets/tests/control_events.h"
#include "ui/widgets/tests/controls_test_support.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <memory>
#include <string>
#include <vector>

namespace {

TEST(BoundSlider, ThePanelsListenerHearsEveryScrollEventAfterTheSlidersOwnHandlers)
{
    auto frame = MakeTestFrame();
    ASSERT_TRUE(frame);
    auto* panel = new wxPanel(frame.get());
    auto* slider = new PdCcSlider(panel, wxID_ANY, 3, 0, 10, wxPoint(10, 10), wxSize(200, -1));

    std::string order;
    std::vector<wxEventType> heard;
    struct Listener {
        std::string* order;
        std::vector<wxEventType>* heard;
        void On(wxScrollEvent& event)
        {
            *order += 'L';
            heard->push_back(event.GetEventType());
            event.Skip();
        }
    } listener{&order, &heard};
    slider->BindAllEvents(PdCcBindable::NewEventListener(&listener, &Listener::On));

    const wxEventType all[] = {wxEVT_SCROLL_TOP,      wxEVT_SCROLL_BOTTOM,      wxEVT_SCROLL_LINEUP,
                               wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_PAGEUP,      wxEVT_SCROLL_PAGEDOWN,
                               wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_CHANGED};
    for (wxEventType type : all)
        slider->Bind(wxEventTypeTag<wxScrollEvent>(type), [&order](wxScrollEvent& event) {
            order += 'O';
            event.Skip();
        });

    for (wxEventType type : all) {
        wxScrollEvent event(type, slider->GetId(), 4);
        event.SetEventObject(slider);
        slider->GetEventHandler()->ProcessEvent(event);
    }
    EXPECT_EQ(heard, std::vector<wxEventType>(std::begin(all), std::end(all)));
    EXPECT_EQ(order, "OLOLOLOLOLOLOLOLOL");

    // A real change through the slider reaches it too.
    heard.clear();
    slider->SetValue(7, true);
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    EXPECT_EQ(heard, std::vector<wxEventType>{wxEVT_SCROLL_CHANGED});
}

}  // namespace
