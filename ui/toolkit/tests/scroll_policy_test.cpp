#include "ui/toolkit/scroll_policy.h"

#include "tests/support/gui/gui_test_environment.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/scrolwin.h>

TEST(ScrollPolicy, AScrolledWindowKeepsScrollingWithoutBarsAndNothingElseChanges)
{
    auto frame = MakeTestFrame();
    ASSERT_TRUE(frame);
    auto* scrolled = new wxScrolledWindow(frame.get(), wxID_ANY);
    auto* button = new wxButton(frame.get(), wxID_ANY, "OK");

    ASSERT_TRUE(GTK_IS_SCROLLED_WINDOW(scrolled->GetHandle()));
    ASSERT_TRUE(TlHideScrollBarsKeepScrolling(scrolled->GetHandle()));
    GtkPolicyType horizontal = GTK_POLICY_ALWAYS;
    GtkPolicyType vertical = GTK_POLICY_ALWAYS;
    gtk_scrolled_window_get_policy(GTK_SCROLLED_WINDOW(scrolled->GetHandle()), &horizontal, &vertical);
    EXPECT_EQ(horizontal, GTK_POLICY_EXTERNAL);
    EXPECT_EQ(vertical, GTK_POLICY_EXTERNAL);

    EXPECT_FALSE(TlHideScrollBarsKeepScrolling(button->GetHandle()));
    EXPECT_FALSE(TlHideScrollBarsKeepScrolling(nullptr));
}
