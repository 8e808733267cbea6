/*
 * Checks how the focus order of sibling controls is changed and searched, and how a window's focus
 * is taken and dropped, on real GTK widgets. The order in which a test creates the children of a
 * panel is the order it starts from, so each expectation follows from the creation lines above it.
 * Controls are passed both as wxWidgets pointers and as the native views GetNSView gives, and both
 * forms must act on the same order.
 */
#include "ui/toolkit/key_views.h"

#include "tests/support/gui/gui_test_environment.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

TEST(KeyViews, SetNextKeyViewReportsWhetherItChangedTheOrder)
{
    auto frame = MakeTestFrame();
    ASSERT_TRUE(frame);
    auto* panel = new wxPanel(frame.get());
    auto* first = new wxButton(panel, wxID_ANY, "First");
    auto* second = new wxButton(panel, wxID_ANY, "Second");
    auto* third = new wxTextCtrl(panel, wxID_ANY, "Third");

    // Second already follows first by creation, so nothing moves and the answer is false.
    EXPECT_FALSE(SetNextKeyView(first, second));
    // Moves third up from the end: first, second, third becomes first, third, second.
    EXPECT_TRUE(SetNextKeyView(first, third));
    EXPECT_EQ(first->GetNextSibling(), third);
    EXPECT_EQ(third->GetNextSibling(), second);
    EXPECT_FALSE(SetNextKeyView(first, GetNSView<wxTextCtrl>(third)));
    // Naming the control at the end by its native view moves it too, which restores first, second,
    // third.
    EXPECT_TRUE(SetNextKeyView(first, GetNSView<wxControl>(second)));
    EXPECT_EQ(first->GetNextSibling(), second);
}

TEST(KeyViews, SetNextKeyViewNeedsTwoSiblingViews)
{
    auto frame = MakeTestFrame();
    ASSERT_TRUE(frame);
    auto* panel = new wxPanel(frame.get());
    auto* other = new wxPanel(frame.get());
    auto* first = new wxButton(panel, wxID_ANY, "First");
    auto* elsewhere = new wxButton(other, wxID_ANY, "Elsewhere");
    // Default construction makes no native widget, so this stands for a control without a peer.
    wxButton uncreated;

    EXPECT_FALSE(SetNextKeyView(nullptr, first));
    // The casts choose between the overloads for a control and for a native view.
    EXPECT_FALSE(SetNextKeyView(first, static_cast<const wxControl*>(nullptr)));
    EXPECT_FALSE(SetNextKeyView(first, static_cast<TlNativeView>(nullptr)));
    EXPECT_FALSE(SetNextKeyView(first, &uncreated));
    EXPECT_FALSE(SetNextKeyView(&uncreated, first));
    EXPECT_FALSE(SetNextKeyView(first, first));
    EXPECT_FALSE(SetNextKeyView(first, elsewhere));
}

TEST(KeyViews, NextValidKeyViewSkipsControlsThatTakeNoFocus)
{
    auto frame = MakeTestFrame();
    ASSERT_TRUE(frame);
    auto* panel = new wxPanel(frame.get());
    auto* name = new wxTextCtrl(panel, wxID_ANY, "name");
    auto* disabled = new wxButton(panel, wxID_ANY, "Disabled");
    auto* hidden = new wxTextCtrl(panel, wxID_ANY, "hidden");
    auto* city = new wxTextCtrl(panel, wxID_ANY, "city");
    disabled->Disable();
    hidden->Hide();

    // Both the disabled and the hidden control lie between name and city, so the search has to
    // pass over two in a row.
    EXPECT_EQ(GetNextValidKeyView(name), GetNSView<wxTextCtrl>(city));
    EXPECT_EQ(GetNextValidKeyView(city), GetNSView<wxTextCtrl>(name));  // the order wraps round
    city->Disable();
    // With city disabled only name itself could take the focus, and the search answers null rather
    // than its own starting point.
    EXPECT_EQ(GetNextValidKeyView(name), nullptr);
    EXPECT_EQ(GetNextValidKeyView(nullptr), nullptr);
}

TEST(KeyViews, FocusIsTakenAndGivenUp)
{
    auto frame = MakeTestFrame();
    ASSERT_TRUE(frame);
    auto* panel = new wxPanel(frame.get());
    auto* button = new wxButton(panel, wxID_ANY, "OK");
    auto* text = new wxTextCtrl(panel, wxID_ANY, "text");
    auto* window = GTK_WINDOW(frame->GetHandle());

    CocoaMakeFirstResponder(text);
    // This asks for the focus widget within its window, so the result does not depend on the
    // window being the active one.
    EXPECT_TRUE(gtk_widget_is_focus(text->GetHandle()));
    // The window gives up its focus whichever of its controls is named.
    CocoaRemoveFocus(button);
    EXPECT_EQ(gtk_window_get_focus(window), nullptr);
    CocoaRemoveFocus(nullptr);
}
