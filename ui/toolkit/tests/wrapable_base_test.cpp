/*
 * Checks where line breaks land when a string or a button title is wrapped to a pixel width, and
 * that sizing a view to fit does not move it. Widths for plain strings are measured in the frame's
 * own font, so the expected breaks do not depend on the theme. Each test's frame owns its child
 * controls, which is why they are held as raw pointers.
 */
#include "ui/toolkit/wrapable_base.h"

#include "tests/support/gui/gui_test_environment.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/panel.h>
#include <wx/stattext.h>

TEST(WrapableBase, WrapsAfterTheLastWordThatFits)
{
    auto frame = MakeTestFrame();
    ASSERT_TRUE(frame);
    const wxFont font = frame->GetFont();
    wxClientDC dc(frame.get());
    dc.SetFont(font);
    // Two pixels short of the three words, so "gamma" must move to the second line.
    const double width = dc.GetTextExtent("alpha beta gamma").x - 2;

    EXPECT_EQ(CocoaWrapableBase::wrapString("alpha beta gamma delta", width, font), "alpha beta \ngamma delta");
    EXPECT_EQ(CocoaWrapableBase::wrapString("alpha beta", 1000, font), "alpha beta");
    // Old breaks go before the text is laid out again.
    EXPECT_EQ(CocoaWrapableBase::wrapString("alpha\n beta \ngamma delta", width, font), "alpha beta \ngamma delta");
    EXPECT_EQ(CocoaWrapableBase::wrapString("", width, font), "");
}

TEST(WrapableBase, ButtonTitleIsWrappedToItsWidth)
{
    auto frame = MakeTestFrame();
    ASSERT_TRUE(frame);
    auto* panel = new wxPanel(frame.get());
    auto* button = new wxButton(panel, wxID_ANY, "Print every page of the job", wxPoint(0, 0), wxSize(90, 60));
    const wxString wrapped = CocoaWrapableBase::wrapButtonTitleForWidth(GetNSView<wxControl>(button));
    EXPECT_TRUE(wrapped.Contains("\n")) << wrapped;
    EXPECT_EQ(button->GetLabel(), wrapped);
    wxString joined = wrapped;
    joined.Replace("\n", "");
    // Only line feeds were inserted: the spaces at the breaks are still there.
    EXPECT_EQ(joined, "Print every page of the job");
}

TEST(WrapableBase, NoTitleForANonButtonOrAnEmptyFrame)
{
    auto frame = MakeTestFrame();
    ASSERT_TRUE(frame);
    auto* panel = new wxPanel(frame.get());
    auto* label = new wxStaticText(panel, wxID_ANY, "Label text");
    EXPECT_EQ(CocoaWrapableBase::wrapButtonTitleForWidth(GetNSView<wxStaticText>(label)), "");
    EXPECT_EQ(CocoaWrapableBase::wrapButtonTitleForWidth(nullptr), "");

    auto* button = new wxButton(panel, wxID_ANY, "Print every page", wxPoint(0, 0), wxSize(80, 30));
    button->SetSize(wxSize(0, 30));
    // If the toolkit held the button at a minimum width, the empty result below would prove
    // nothing.
    ASSERT_EQ(button->GetSize().x, 0);
    EXPECT_EQ(CocoaWrapableBase::wrapButtonTitleForWidth(GetNSView<wxControl>(button)), "");
    EXPECT_EQ(button->GetLabel(), "Print every page");
}

TEST(WrapableBase, SizeToFitViewKeepsThePosition)
{
    auto frame = MakeTestFrame();
    ASSERT_TRUE(frame);
    auto* panel = new wxPanel(frame.get());
    auto* button = new wxButton(panel, wxID_ANY, "OK", wxPoint(7, 9), wxSize(10, 10));
    const TlSizeF change = CocoaWrapableBase::sizeToFitView(GetNSView<wxControl>(button));
    // The result is the growth, not the new size: 10 + 86 = 96.
    EXPECT_GE(change.width, 86);  // at least 96 wide
    EXPECT_EQ(button->GetPosition(), wxPoint(7, 9));
}
