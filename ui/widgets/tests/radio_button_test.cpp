/*
 * Checks radio buttons that wrap their own text and a radio panel that carries a separate label
 * along. The button keeps two texts apart: its own GetLabel returns what was set, while the base
 * class's GetLabel returns what is displayed, line breaks included. A size event makes it wrap to
 * its current width and adjust its minimum height, unless automatic wrapping is off.
 */
#include "ui/widgets/radio_button.h"

#include "ui/widgets/tests/controls_test_support.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <chrono>
#include <memory>

namespace {

class RadioButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartGui());
        m_frame = MakeTestFrame();
        ASSERT_NE(m_frame, nullptr);
        m_sizer = new wxBoxSizer(wxVERTICAL);
        m_frame->SetSizer(m_sizer);
    }

    std::unique_ptr<wxFrame> m_frame;
    wxBoxSizer* m_sizer = nullptr;
};

TEST_F(RadioButtonTest, WrappingFollowsTheAutomaticMultiLineSetting)
{
    const wxString text = "Staple the sheets at the top left corner of each set";
    auto* wrapping = new TlCcRadioButton(m_frame.get(), wxID_ANY, text, wxRB_GROUP);
    auto* fixed = new TlCcRadioButton(m_frame.get(), wxID_ANY, text);
    fixed->SetAutoMultiLine(false);
    m_sizer->Add(wrapping);
    m_sizer->Add(fixed);
    m_frame->Layout();
    // Half the width the whole text would like, so it cannot fit on one line.
    const int width = wrapping->GetBestSize().GetWidth() / 2;
    for (TlCcRadioButton* button : {wrapping, fixed}) {
        button->SetSize(width, button->GetSize().GetHeight());
        // Delivers a size event at once, so the wrapping does not depend on the event loop.
        button->SendSizeEvent();
        EXPECT_EQ(button->GetLabel(), text);
    }
    EXPECT_NE(wrapping->wxRadioButton::GetLabel(), text);
    EXPECT_EQ(fixed->wxRadioButton::GetLabel(), text) << "never changes its label";
    EXPECT_LT(fixed->GetMinSize().GetHeight(), wrapping->GetMinSize().GetHeight()) << "nor grows";
}

// A layout's text wrapped once and then replaced by a taller one (a translation in another script,
// here a second line) on a button told not to wrap: the height the first text gave it would cut the
// new one.
TEST_F(RadioButtonTest, AButtonNoLongerWrappingTakesTheHeightOfItsNewText)
{
    auto* button = new TlCcRadioButton(m_frame.get(), wxID_ANY, "Off", wxRB_GROUP);
    m_sizer->Add(button);
    m_frame->Layout();
    button->SendSizeEvent();
    // Kept as the yardstick: the two-line text set below must end up taller than this.
    const int oneLine = button->GetMinSize().GetHeight();
    ASSERT_GT(oneLine, 0) << "the first text's wrap gave the button its height";

    button->SetAutoMultiLine(false);
    const wxString taller = "Off\nfrom page 1";
    button->SetLabel(taller);
    ASSERT_TRUE(RunUntilIdle(std::chrono::seconds(5)));
    EXPECT_EQ(button->wxRadioButton::GetLabel(), taller) << "shown as set, not wrapped";
    EXPECT_EQ(button->GetMinSize().GetHeight(), TlLabelTextHeight(button, button->GetFont(), taller));
    EXPECT_GT(button->GetMinSize().GetHeight(), oneLine);
    EXPECT_GE(button->GetSize().GetHeight(), button->GetMinSize().GetHeight()) << "laid out with its new height";
}

TEST_F(RadioButtonTest, ValuesEventsAndClientValue)
{
    // The group style starts a group and the second button joins it, so selecting the second
    // clears the first.
    auto* first = new TlCcRadioButton(m_frame.get(), wxID_ANY, "First", wxRB_GROUP);
    auto* second = new TlCcRadioButton(m_frame.get(), wxID_ANY, "Second");
    int events = 0;
    second->Bind(wxEVT_RADIOBUTTON, [&events](wxCommandEvent&) { ++events; });
    // The second argument decides whether the change is announced, so the same value set twice
    // gives no event and then one.
    second->SetValue(true, false);
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(first->GetValue());
    second->SetValue(true, true);
    EXPECT_EQ(events, 1);
    // Needs 33 bits, so a value cut to 32 bits on the way would not compare equal.
    second->SetClientValue(0x123456789ULL);
    EXPECT_EQ(second->GetClientValue(), 0x123456789ULL);
    EXPECT_EQ(wxClassInfo::FindClass("TlCcRadioButton")->GetBaseClassName1(), wxString("wxRadioButton"));
}

// The label is a sibling of the panel, not its child, so hiding the panel would not hide it by
// itself. The panel has to pass each Show call on to the label window it was given.
TEST_F(RadioButtonTest, ARadioPanelHidesAndShowsItsLabel)
{
    auto* label = new wxStaticText(m_frame.get(), wxID_ANY, "Collate");
    auto* panel = new TlCcRadioPanel(m_frame.get(), wxID_ANY);
    panel->SetLabelWindow(label);
    EXPECT_EQ(panel->GetLabelWindow(), label);
    panel->Show(false);
    EXPECT_FALSE(label->IsShown());
    EXPECT_FALSE(panel->IsShown());
    panel->Show(true);
    EXPECT_TRUE(label->IsShown());
    EXPECT_TRUE(panel->IsShown());
}

}  // namespace
