#include "ui/widgets/check_box.h"

#include "ui/widgets/tests/controls_test_support.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/generic/stattextg.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <memory>

namespace {

const wxString sc_longLabel = "Print on both sides of every sheet of the job";

class CheckBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartGui());
        m_frame = MakeTestFrame();
        ASSERT_NE(m_frame, nullptr);
        m_sizer = new wxBoxSizer(wxVERTICAL);
        m_frame->SetSizer(m_sizer);
    }
    TlCcCheckBox* NewCheckBox(const wxString& label)
    {
        auto* check = new TlCcCheckBox(m_frame.get(), wxID_ANY, label);
        m_sizer->Add(check);
        m_frame->Layout();
        return check;
    }
    static void Resize(wxWindow* window, int width)
    {
        window->SetSize(width, window->GetSize().GetHeight());
        window->SendSizeEvent();
    }
    static void Wait(int rounds)
    {
        for (int i = 0; i < rounds; ++i) {
            wxMilliSleep(10);
            wxYield();
        }
    }

    std::unique_ptr<wxFrame> m_frame;
    wxBoxSizer* m_sizer = nullptr;
};

TEST_F(CheckBoxTest, ANarrowCheckBoxWrapsItsLabelAndGrowsItsMinimumHeight)
{
    TlCcCheckBox* check = NewCheckBox(sc_longLabel);
    auto* plain = new wxCheckBox(m_frame.get(), wxID_ANY, sc_longLabel);
    const int singleLineWidth = plain->GetBestSize().GetWidth();
    const int singleLineHeight = plain->GetBestSize().GetHeight();
    ASSERT_GT(singleLineWidth, 200);

    Resize(check, singleLineWidth * 2 / 3);
    const wxString shown = check->wxCheckBox::GetLabel();
    EXPECT_EQ(shown.Freq('\n'), 1) << shown;
    EXPECT_EQ(check->GetLabel(), sc_longLabel);
    EXPECT_GE(check->GetMinSize().GetHeight(), 2 * check->GetCharHeight());
    EXPECT_GT(check->GetMinSize().GetHeight(), singleLineHeight);
    check->InvalidateBestSize();
    EXPECT_EQ(check->GetBestSize().GetWidth(), singleLineWidth) << "layouts see the single-line width";
    EXPECT_EQ(check->wxCheckBox::GetLabel(), shown) << "and the wrapped label stays";

    Resize(check, singleLineWidth + 10);
    EXPECT_EQ(check->wxCheckBox::GetLabel(), sc_longLabel) << "wide enough again";

    check->SetLabel("Other");
    EXPECT_EQ(check->GetLabel(), "Other");
}

TEST_F(CheckBoxTest, ACheckBoxNoWiderThanItsIndicatorKeepsItsLabel)
{
    TlCcCheckBox* check = NewCheckBox(sc_longLabel);
    const int indicator = TlGetControlWidth(check);
    ASSERT_GT(indicator, 0);
    Resize(check, indicator);
    EXPECT_EQ(check->wxCheckBox::GetLabel(), sc_longLabel);
}

TEST_F(CheckBoxTest, SetValueSendsOneClickedEventWhenAsked)
{
    TlCcCheckBox* check = NewCheckBox("Box");
    int events = 0;
    check->Bind(wxEVT_CHECKBOX, [&events](wxCommandEvent&) { ++events; });
    check->SetValue(true, false);
    EXPECT_TRUE(check->GetValue());
    EXPECT_EQ(events, 0);
    check->SetValue(true, true);
    EXPECT_EQ(events, 1);
}

TEST_F(CheckBoxTest, ClickingTheLabelTogglesTheBoxOncePerClick)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* check = new TlCcCheckBox(m_frame.get(), wxID_ANY, wxString());
    auto* label = new wxGenericStaticText(m_frame.get(), wxID_ANY, "Separate label");
    row->Add(check);
    row->Add(label);
    m_sizer->Add(row);
    m_frame->Layout();
    check->SetLabelWindow(label);
    EXPECT_EQ(check->GetLabelWindow(), label);
    int events = 0;
    check->Bind(wxEVT_CHECKBOX, [&events](wxCommandEvent&) { ++events; });
    m_frame->Raise();
    Wait(20);

    wxUIActionSimulator mouse;
    mouse.MouseMove(label->GetScreenRect().GetPosition() + label->GetSize() / 2);
    Wait(10);
    mouse.MouseClick();
    Wait(30);
    EXPECT_TRUE(check->GetValue());
    EXPECT_EQ(events, 1);

    mouse.MouseDblClick();
    Wait(30);
    EXPECT_TRUE(check->GetValue()) << "a double click toggles twice";
    EXPECT_EQ(events, 3);

    check->Enable(false);
    EXPECT_FALSE(label->IsEnabled()) << "the label follows the box";
    check->Show(false);
    EXPECT_FALSE(label->IsShown());

    check->SetLabelWindow(nullptr);
    check->Show(true);
    check->Enable(true);
    label->Show(true);
    m_frame->Layout();
    Wait(10);
    mouse.MouseClick();
    Wait(30);
    EXPECT_EQ(events, 3) << "a former label clicks nothing";
}

// The dialog's layout document names the library's controls by class: each is known to the class
// runtime with its wxWidgets base.
TEST(WidgetClasses, LayoutsCreateTheLibrarysControlsByClassName)
{
    const struct {
        const char* name;
        const char* base;
    } classes[] = {
        {"TlCcCheckBox", "wxCheckBox"}, {"TlCcRadioButton", "wxRadioButton"}, {"TlCcRadioPanel", "wxPanel"},
        {"TlCcStaticText", "wxStaticText"}, {"TlCcComboBox", "wxComboBox"},
    };
    for (const auto& c : classes) {
        const wxClassInfo* info = wxClassInfo::FindClass(c.name);
        ASSERT_NE(info, nullptr) << c.name;
        EXPECT_EQ(info->GetBaseClassName1(), wxString(c.base)) << c.name;
        EXPECT_TRUE(info->IsDynamic()) << c.name;
    }
}

}  // namespace
