/*
 * Checks the helpers that set how a scrolled window shows its bars and follows the focus, mostly
 * by reading GTK's own state back. Each helper reports whether it applied, and a null or
 * unsuitable window must give false. Layout and scrolling take effect only as the event loop runs,
 * so results that depend on them are polled with RunUntil instead of being read at once.
 */
#include "ui/toolkit/scroll_policy.h"

#include "tests/support/gui/gui_test_environment.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>

#include <chrono>
#include <functional>

TEST(ScrollPolicy, AScrolledWindowKeepsScrollingWithoutBarsAndNothingElseChanges)
{
    auto frame = MakeTestFrame();
    ASSERT_TRUE(frame);
    auto* scrolled = new wxScrolledWindow(frame.get(), wxID_ANY);
    auto* button = new wxButton(frame.get(), wxID_ANY, "OK");

    ASSERT_TRUE(GTK_IS_SCROLLED_WINDOW(scrolled->GetHandle()));
    ASSERT_TRUE(TlHideScrollBarsKeepScrolling(scrolled->GetHandle()));
    // Both start at a value the helper does not set, so the checks below cannot pass on variables
    // left unwritten.
    GtkPolicyType horizontal = GTK_POLICY_ALWAYS;
    GtkPolicyType vertical = GTK_POLICY_ALWAYS;
    gtk_scrolled_window_get_policy(GTK_SCROLLED_WINDOW(scrolled->GetHandle()), &horizontal, &vertical);
    // The external policy hides the bar without making the window as large as its content, as the
    // never policy would, so there is still something to scroll.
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
    // 400 pixels of content in a window 100 high make the vertical bar necessary.
    scrolled->SetVirtualSize(200, 400);
    auto* button = new wxButton(frame.get(), wxID_ANY, "OK", wxPoint(0, 120));

    ASSERT_TRUE(TlShowScrollBarsBesideContent(scrolled->GetHandle()));
    EXPECT_FALSE(gtk_scrolled_window_get_overlay_scrolling(GTK_SCROLLED_WINDOW(scrolled->GetHandle())));
    // GTK takes the bar's width from the content's once it has laid the window out again.
    EXPECT_TRUE(RunUntil([&] { return scrolled->GetClientSize().GetWidth() < 200; }, std::chrono::seconds(2)))
        << scrolled->GetClientSize().GetWidth();
    // The bar's room comes out of the client area; the outer size stays.
    EXPECT_EQ(scrolled->GetSize(), wxSize(200, 100));

    EXPECT_FALSE(TlShowScrollBarsBesideContent(button->GetHandle()));
    EXPECT_FALSE(TlShowScrollBarsBesideContent(nullptr));
}

// A choice below the visible part that takes the focus is scrolled into view, as a check box is by
// wxWidgets itself; a window that does not scroll vertically is left alone.
TEST(ScrollPolicy, AChoiceThatTakesTheFocusBelowTheVisiblePartIsScrolledIntoView)
{
    auto frame = MakeTestFrame();
    ASSERT_TRUE(frame);
    auto* scrolled = new wxScrolledWindow(frame.get(), wxID_ANY, wxPoint(0, 0), wxSize(200, 100), wxVSCROLL);
    scrolled->SetScrollRate(0, 10);
    auto* top = new wxButton(scrolled, wxID_ANY, "Top");
    const wxString items[] = {"One", "Two"};
    auto* choice = new wxChoice(scrolled, wxID_ANY, wxDefaultPosition, wxDefaultSize, 2, items);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(top);
    // Pushes the choice at least 300 pixels down, well below the 100 that are visible.
    sizer->AddSpacer(300);
    sizer->Add(choice);
    scrolled->SetSizer(sizer);
    // Takes the scrollable size from the sizer and leaves the window's own size alone.
    scrolled->FitInside();
    ASSERT_TRUE(TlScrollFocusIntoView(scrolled));
    EXPECT_FALSE(TlScrollFocusIntoView(nullptr));
    EXPECT_FALSE(TlScrollFocusIntoView(frame.get()));

    const auto settles = [](const std::function<bool()>& condition) {
        return RunUntil(condition, std::chrono::seconds(2));
    };
    // Where the choice shows in the visible part, by GTK's own placing.
    const auto choiceTop = [&] {
        int x = 0, y = 0;
        // Measured from the scrolled window's corner, so the result shrinks as the content
        // scrolls: a choice at 330 shows at 80 after scrolling 250 pixels.
        gtk_widget_translate_coordinates(static_cast<GtkWidget*>(choice->GetHandle()),
                                         static_cast<GtkWidget*>(scrolled->GetHandle()), 0, 0, &x, &y);
        return y;
    };
    // The layout has to settle first; together with the view start of 0 this proves that the
    // choice begins out of sight.
    ASSERT_TRUE(settles([&] { return choiceTop() >= 300; })) << choiceTop();
    EXPECT_EQ(scrolled->GetViewStart().y, 0);

    choice->SetFocus();
    EXPECT_TRUE(settles([&] {
        const int y = choiceTop();
        // Both edges must lie inside the client area, so a partly visible choice is not enough.
        return y >= 0 && y + choice->GetSize().GetHeight() <= scrolled->GetClientSize().GetHeight();
    })) << choiceTop() << " in " << scrolled->GetClientSize().GetHeight();
    EXPECT_GT(scrolled->GetViewStart().y, 0);

    // Back to the top when the button at the top takes the focus again.
    top->SetFocus();
    EXPECT_TRUE(settles([&] { return scrolled->GetViewStart().y == 0; })) << scrolled->GetViewStart().y;
}
