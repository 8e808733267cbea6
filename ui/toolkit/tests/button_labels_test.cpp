#include "ui/toolkit/button_labels.h"

#include "tests/support/gui/gui_test_environment.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/panel.h>
#include <wx/stattext.h>

#include <clocale>
#include <string>

namespace {

// The process locale of a test, given back at its end.
class ScopedProcessLocale {
public:
    explicit ScopedProcessLocale(const char* name) : m_before(std::setlocale(LC_ALL, nullptr))
    {
        m_taken = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~ScopedProcessLocale() { std::setlocale(LC_ALL, m_before.c_str()); }
    bool Taken() const { return m_taken; }

private:
    std::string m_before;
    bool m_taken = false;
};

std::string DrawnLabel(const wxButton* button)
{
    const char* label = gtk_button_get_label(GTK_BUTTON(button->GetHandle()));
    return label != nullptr ? label : "";
}

bool UsesStock(const wxButton* button)
{
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    return gtk_button_get_use_stock(GTK_BUTTON(button->GetHandle())) != FALSE;
    G_GNUC_END_IGNORE_DEPRECATIONS
}

}  // namespace

// An OK or Cancel button given its stock label is a stock item GTK words in French ("Valider")
// and Japanese ("OK(O)"); made to show its own label, it draws exactly that, mnemonics in GTK's
// form, also when the label is set again in another language.
TEST(ButtonLabels, AStockButtonShowsItsOwnLabelInAnyLocale)
{
    auto frame = MakeTestFrame();  // the test locales are there from now on
    ASSERT_TRUE(frame);
    ScopedProcessLocale french("fr_FR.UTF-8");
    ASSERT_TRUE(french.Taken());
    auto* panel = new wxPanel(frame.get());
    auto* ok = new wxButton(panel, wxID_OK, "OK");
    auto* cancel = new wxButton(panel, wxID_CANCEL, "&Cancel");
    ASSERT_TRUE(UsesStock(ok));  // what the toolkit does on its own

    EXPECT_TRUE(TlShowButtonLabelAsGiven(ok));
    EXPECT_TRUE(TlShowButtonLabelAsGiven(cancel));
    EXPECT_FALSE(UsesStock(ok));
    EXPECT_EQ(DrawnLabel(ok), "OK");
    EXPECT_EQ(DrawnLabel(cancel), "_Cancel");
    EXPECT_EQ(ok->GetLabel(), "OK");
    // Once shown as given, nothing is left to do.
    EXPECT_FALSE(TlShowButtonLabelAsGiven(ok));

    ok->SetLabel("OK");  // a language switch back to a text that is the stock label again
    ASSERT_TRUE(UsesStock(ok));
    EXPECT_TRUE(TlShowButtonLabelAsGiven(ok));
    EXPECT_EQ(DrawnLabel(ok), "OK");
}

TEST(ButtonLabels, OtherButtonsAndWindowsAreLeftAlone)
{
    auto frame = MakeTestFrame();
    ASSERT_TRUE(frame);
    auto* panel = new wxPanel(frame.get());
    auto* plain = new wxButton(panel, wxID_ANY, "Save_as && more");
    const std::string before = DrawnLabel(plain);
    EXPECT_FALSE(TlShowButtonLabelAsGiven(plain));
    EXPECT_EQ(DrawnLabel(plain), before);
    EXPECT_FALSE(TlShowButtonLabelAsGiven(new wxStaticText(panel, wxID_ANY, "label")));
    EXPECT_FALSE(TlShowButtonLabelAsGiven(nullptr));
}
