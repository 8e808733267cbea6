#include "ui/toolkit/scroll_policy.h"

#include "tests/support/gui/gui_test_environment.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/scrolwin.h>

#include <chrono>
#include <thread>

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

TEST(ScrollPolicy, AScrolledWindowWithMoreToShowGivesItsBarRoomBesideTheContent)
{
    auto frame = MakeTestFrame();
    ASSERT_TRUE(frame);
    auto* scrolled = new wxScrolledWindow(frame.get(), wxID_ANY, wxPoint(0, 0), wxSize(200, 100), wxVSCROLL);
    scrolled->SetScrollRate(0, 10);
    scrolled->SetVirtualSize(200, 400);
    auto* button = new wxButton(frame.get(), wxID_ANY, "OK", wxPoint(0, 120));

    ASSERT_TRUE(TlShowScrollBarsBesideContent(scrolled->GetHandle()));
    EXPECT_FALSE(gtk_scrolled_window_get_overlay_scrolling(GTK_SCROLLED_WINDOW(scrolled->GetHandle())));
    // GTK takes the bar's width from the content's once it has laid the window out again.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (scrolled->GetClientSize().GetWidth() >= 200 && std::chrono::steady_clock::now() < deadline) {
        wxYield();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_LT(scrolled->GetClientSize().GetWidth(), 200);
    EXPECT_EQ(scrolled->GetSize(), wxSize(200, 100));

    EXPECT_FALSE(TlShowScrollBarsBesideContent(button->GetHandle()));
    EXPECT_FALSE(TlShowScrollBarsBesideContent(nullptr));
}
