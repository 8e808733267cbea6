#include "ui/toolkit/native_view.h"

#include "tests/support/gui/gui_test_environment.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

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
