#include "ui/toolkit/text_height_views.h"

#include "tests/support/gui/gui_test_environment.h"
#include "ui/toolkit/view_fitting.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>

namespace {

// The theme asks for 22 pixels for a one-line check box or radio button and 34 for a spin button;
// fitted, each asks for what its text and indicator or arrows need, and is drawn in the heights the
// dialog's layouts give it (18 for a check box, the text field's 27 for a spin button) without a
// complaint of the toolkit.
TEST(TextHeightViews, CheckBoxesRadioButtonsAndSpinButtonsAskForTheirTextsHeightOnly)
{
    auto frame = MakeTestFrame();
    ASSERT_NE(frame, nullptr);
    auto* panel = new wxPanel(frame.get());
    auto* check = new wxCheckBox(panel, wxID_ANY, "Staple", wxPoint(0, 0));
    auto* radio = new wxRadioButton(panel, wxID_ANY, "Off\nfrom page 1", wxPoint(0, 40), wxDefaultSize, wxRB_GROUP);
    auto* spin = new wxSpinButton(panel, wxID_ANY, wxPoint(0, 100));
    auto* text = new wxTextCtrl(panel, wxID_ANY, "", wxPoint(0, 150));
    ASSERT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    const wxSize checkBefore = TlGetViewMinimumSize(check->GetHandle());
    const wxSize radioBefore = TlGetViewMinimumSize(radio->GetHandle());
    const wxSize spinBefore = TlGetViewMinimumSize(spin->GetHandle());
    const wxSize textBefore = TlGetViewMinimumSize(text->GetHandle());
    ASSERT_GT(checkBefore.GetHeight(), 18);
    ASSERT_GT(spinBefore.GetHeight(), 27);

    for (wxWindow* window : {static_cast<wxWindow*>(check), static_cast<wxWindow*>(radio),
                             static_cast<wxWindow*>(spin), static_cast<wxWindow*>(text)})
        TlFitViewToTextHeight(window->GetHandle());
    TlFitViewToTextHeight(check->GetHandle());  // once is enough; again changes nothing
    EXPECT_TRUE(TlIsViewFittedToTextHeight(check->GetHandle()));
    EXPECT_TRUE(TlIsViewFittedToTextHeight(radio->GetHandle()));
    EXPECT_TRUE(TlIsViewFittedToTextHeight(spin->GetHandle()));
    EXPECT_FALSE(TlIsViewFittedToTextHeight(text->GetHandle())) << "a text field keeps the theme's";
    EXPECT_FALSE(TlIsViewFittedToTextHeight(nullptr));
    TlFitViewToTextHeight(nullptr);

    check->SetSize(checkBefore.GetWidth(), 18);
    radio->SetSize(radioBefore.GetWidth(), 34);
    spin->SetSize(spinBefore.GetWidth(), 27);
    ASSERT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    EXPECT_LE(TlGetViewMinimumSize(check->GetHandle()).GetHeight(), 18);
    EXPECT_LE(TlGetViewMinimumSize(radio->GetHandle()).GetHeight(), 34) << "two lines of text";
    EXPECT_GT(TlGetViewMinimumSize(radio->GetHandle()).GetHeight(),
              TlGetViewMinimumSize(check->GetHandle()).GetHeight());
    EXPECT_LE(TlGetViewMinimumSize(spin->GetHandle()).GetHeight(), 27);
    EXPECT_EQ(TlGetViewMinimumSize(text->GetHandle()), textBefore);
    // The widths stay the theme's.
    EXPECT_EQ(TlGetViewMinimumSize(check->GetHandle()).GetWidth(), checkBefore.GetWidth());
    EXPECT_EQ(TlGetViewMinimumSize(spin->GetHandle()).GetWidth(), spinBefore.GetWidth());
    EXPECT_EQ(TlGetViewMinimumSize(nullptr), wxSize(0, 0));
}

}  // namespace
