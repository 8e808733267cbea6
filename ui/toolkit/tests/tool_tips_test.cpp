/*
 * Sets and empties tool tips on windows and menu items, and compares the result with what GTK
 * itself holds for the widget. Objects without a native peer must be passed over quietly.
 */
#include "ui/toolkit/tool_tips.h"

#include "tests/support/gui/gui_test_environment.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/menu.h>

#include <memory>
#include <string>

namespace {
// GTK's own record of a widget's tip; "" for none.
std::string NativeTip(GtkWidget* widget)
{
    // GTK returns a newly allocated string or null, so the text is copied before it is freed;
    // g_free accepts null.
    gchar* tip = gtk_widget_get_tooltip_text(widget);
    const std::string text = tip != nullptr ? tip : "";
    g_free(tip);
    return text;
}
}  // namespace

TEST(ToolTips, WindowTipIsSetAndANullTextEmptiesIt)
{
    auto frame = MakeTestFrame();
    ASSERT_TRUE(frame);
    auto* button = new wxButton(frame.get(), wxID_ANY, "OK");
    CocoaSetToolTip(button, "Prints the job");
    EXPECT_EQ(button->GetToolTipText(), "Prints the job");
    EXPECT_EQ(NativeTip(button->GetHandle()), "Prints the job");

    CocoaSetToolTip(button, static_cast<const char*>(nullptr));
    EXPECT_EQ(button->GetToolTipText(), "");
    EXPECT_EQ(NativeTip(button->GetHandle()), "");

    // Two-byte and four-byte characters must reach GTK as the same UTF-8 bytes.
    CocoaSetToolTip(button, wxString::FromUTF8("Gr\xC3\xBC\xC3\x9F" "e \xF0\x9F\x96\xA8"));
    EXPECT_EQ(NativeTip(button->GetHandle()), "Gr\xC3\xBC\xC3\x9F" "e \xF0\x9F\x96\xA8");
}

TEST(ToolTips, MenuItemTipIsSetAndANullTextEmptiesIt)
{
    ASSERT_TRUE(StartGui());
    wxMenu menu;
    wxMenuItem* item = menu.Append(wxID_ANY, "Print");
    // The native item has to exist here, because the tip is read from it below.
    ASSERT_NE(item->GetMenuItem(), nullptr);
    CocoaSetToolTip(item, "Prints the job");
    EXPECT_EQ(NativeTip(item->GetMenuItem()), "Prints the job");
    CocoaSetToolTip(item, nullptr);
    EXPECT_EQ(NativeTip(item->GetMenuItem()), "");
}

TEST(ToolTips, NothingHappensWithoutANativePeer)
{
    // The casts choose between the menu item and the window overload.
    CocoaSetToolTip(static_cast<wxMenuItem*>(nullptr), "tip");
    CocoaSetToolTip(static_cast<wxWindow*>(nullptr), "tip");
    // An item that was never appended to a menu has no native item, and setting a tip must not
    // create one.
    wxMenuItem loose(nullptr, wxID_ANY, "Loose");
    CocoaSetToolTip(&loose, "tip");
    EXPECT_EQ(loose.GetMenuItem(), nullptr);
    wxButton uncreated;
    CocoaSetToolTip(&uncreated, "tip");
    // No tip object may exist at all, which is stricter than an empty text.
    EXPECT_EQ(uncreated.GetToolTip(), nullptr);
}
