/*
 * Checks that a description set on a panel reads back both through the toolkit's getter and from
 * the ATK object, and that null or uncreated windows are tolerated.
 */
#include "ui/toolkit/accessible_texts.h"

#include "tests/support/gui/gui_test_environment.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/panel.h>

TEST(AccessibleTexts, ThePanelsAccessibleObjectCarriesTheDescriptionAndAnEmptyTextClearsIt)
{
    auto frame = MakeTestFrame();
    ASSERT_TRUE(frame);
    auto* panel = new wxPanel(frame.get(), wxID_ANY);
    // Characters outside ASCII, given as UTF-8 bytes, would reveal a lossy conversion on the way.
    const wxString text = wxString::FromUTF8("Keine Antwort von der Adresse \xE2\x80\x93 \xE5\xBF\x9C\xE7\xAD\x94");
    TlSetAccessibleDescription(panel, text);
    EXPECT_EQ(TlGetAccessibleDescription(panel), text);
    // What the toolkit itself hands an assistive technology.
    const gchar* native = atk_object_get_description(gtk_widget_get_accessible(panel->GetHandle()));
    // Stops the test here, before the text is built from a null pointer.
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(wxString::FromUTF8(native), text);

    TlSetAccessibleDescription(panel, wxString());
    EXPECT_EQ(TlGetAccessibleDescription(panel), "");
}

TEST(AccessibleTexts, NothingHappensWithoutANativePeer)
{
    TlSetAccessibleDescription(nullptr, "text");
    EXPECT_EQ(TlGetAccessibleDescription(nullptr), "");
    // Default construction creates no widget, so the handle is null.
    wxPanel uncreated;
    TlSetAccessibleDescription(&uncreated, "text");
    EXPECT_EQ(TlGetAccessibleDescription(&uncreated), "");
}
