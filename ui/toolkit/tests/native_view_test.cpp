#include "ui/toolkit/native_view.h"

#include "tests/support/gui/gui_test_environment.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/panel.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <chrono>

TEST(NativeView, ControlsGiveTheirWidgetAndBack)
{
    auto frame = MakeTestFrame();
    ASSERT_TRUE(frame);
    auto* panel = new wxPanel(frame.get());
    auto* text = new wxTextCtrl(panel, wxID_ANY, "text");
    auto* label = new wxStaticText(panel, wxID_ANY, "label");
    auto* button = new wxButton(panel, wxID_ANY, "OK");

    ASSERT_NE(GetNSView<wxTextCtrl>(text), nullptr);
    EXPECT_EQ(GetNSView<wxTextCtrl>(text), text->GetHandle());
    EXPECT_EQ(GetNSView<wxStaticText>(label), label->GetHandle());
    EXPECT_EQ(GetNSView<wxControl>(button), button->GetHandle());

    EXPECT_EQ(TlFindWindowOfView(GetNSView<wxControl>(button)), button);
    EXPECT_EQ(TlFindWindowOfView(GetNSView<wxStaticText>(label)), label);
    EXPECT_EQ(TlFindWindowOfView(nullptr), nullptr);
}

TEST(NativeView, MissingControlOrPeerGivesNoView)
{
    EXPECT_EQ(GetNSView<wxTextCtrl>(nullptr), nullptr);
    wxStaticText uncreated;
    EXPECT_EQ(GetNSView<wxStaticText>(&uncreated), nullptr);
}

// Each window where the positions of the windows around it put it: a group box at its frame's
// corner (not at its inside, below the title, where GTK puts its client area), a row panel in it
// where the X server shows the row's window, and the controls of the row, which have no window of
// their own, at their positions in the row.
TEST(NativeView, TheScreenOriginOfAControlInARowOfAGroupAddsEachPositionOnce)
{
    auto frame = MakeTestFrame();
    ASSERT_TRUE(frame);
    auto* panel = new wxPanel(frame.get(), wxID_ANY, wxPoint(0, 0), wxSize(400, 300));
    auto* group = new wxStaticBox(panel, wxID_ANY, "Group", wxPoint(10, 10), wxSize(380, 250));
    auto* row = new wxPanel(group, wxID_ANY, wxPoint(200, 60), wxSize(170, 40));
    auto* label = new wxStaticText(row, wxID_ANY, "label", wxPoint(5, 7));
    auto* button = new wxButton(row, wxID_ANY, "OK", wxPoint(60, 2));
    // GTK places the row's window once it has allocated it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (TlGetScreenOrigin(row) == TlGetScreenOrigin(panel) && std::chrono::steady_clock::now() < deadline) {
        wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
    const wxPoint rowOrigin = TlGetScreenOrigin(row);
    EXPECT_EQ(TlGetScreenOrigin(label), rowOrigin + wxPoint(5, 7));
    EXPECT_EQ(TlGetScreenOrigin(button), rowOrigin + wxPoint(60, 2));
    EXPECT_EQ(TlGetScreenOrigin(group), TlGetScreenOrigin(panel) + wxPoint(10, 10));
    EXPECT_EQ(TlGetScreenOrigin(frame.get()), frame->ClientToScreen(wxPoint(0, 0)));
    EXPECT_EQ(TlGetScreenOrigin(nullptr), wxPoint(0, 0));
}
