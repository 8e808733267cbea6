#include "ui/toolkit/move_events.h"

#include "tests/support/gui/gui_test_environment.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/panel.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <vector>

namespace {

void Settle()
{
    for (int i = 0; i < 5; ++i) {
        wxMilliSleep(10);
        wxYield();
    }
}

}  // namespace

// A child moved without a change of size is told so once per move, also when asked twice; a
// change of size alone is no move.
TEST(MoveEvents, ChildMovedWithoutResizeHearsOfItOnce)
{
    auto frame = MakeTestFrame();
    ASSERT_TRUE(frame);
    auto* panel = new wxPanel(frame.get(), wxID_ANY, wxPoint(0, 0), wxSize(400, 300));
    auto* field = new wxTextCtrl(panel, wxID_ANY, "", wxPoint(10, 10), wxSize(120, 30));
    Settle();
    std::vector<wxPoint> moves;
    field->Bind(wxEVT_MOVE, [&moves](wxMoveEvent& event) {
        moves.push_back(event.GetPosition());
        event.Skip();
    });
    field->Move(50, 60);
    Settle();
    EXPECT_TRUE(moves.empty()) << "wxWidgets under GTK sends none by itself";

    TlSendMoveEvents(field);
    TlSendMoveEvents(field);
    field->Move(80, 90);
    Settle();
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves.front(), wxPoint(80, 90));

    field->SetSize(wxSize(160, 30));
    Settle();
    EXPECT_EQ(moves.size(), 1u);

    TlSendMoveEvents(nullptr);
}
