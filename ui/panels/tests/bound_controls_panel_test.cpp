// The panel templates with the bound controls themselves: found in the layout or created on a row,
// filled with the feature's options and labelled.

#include "ui/controls/bound_check_radio.h"
#include "ui/controls/bound_choice.h"
#include "ui/panels/base4panels.h"
#include "ui/panels/tests/panel_test_support.h"

#include "core/definitions/feature_definitions.h"

#include <wx/sizer.h>

namespace {

// Supplies the base name alone; the binding and preparing under test is the base class's own.
// Windows must therefore be named COVER_<kind>_<feature> to be found.
class ChoicePanel4Test : public Base4Panels {
public:
    wxString GetPanelBaseName() const override { return "COVER"; }

private:
    wxDECLARE_DYNAMIC_CLASS(ChoicePanel4Test);
};
wxIMPLEMENT_DYNAMIC_CLASS(ChoicePanel4Test, Base4Panels);

// Adds the panel to a host so that it has an application, whose record and texts the bound
// controls use. The tests write to that shared record, so SetUp copies it and TearDown puts the
// copy back.
class BoundControlsPanelTest : public PanelGuiTest {
protected:
    void SetUp() override
    {
        PanelGuiTest::SetUp();
        m_panel = CreatePanel<ChoicePanel4Test>("ChoicePanel4Test");
        ASSERT_NE(m_panel, nullptr);
        m_host = std::make_unique<TestPanelHost>(m_app);
        m_host->Add(m_panel, nullptr);
        m_savedRecord = m_app->GetCoreData();
    }
    void TearDown() override
    {
        // The application can be absent when the base SetUp failed, and TearDown runs even then.
        // The record is restored before the base class tears down.
        if (m_app != nullptr)
            m_app->GetCoreData() = m_savedRecord;
        PanelGuiTest::TearDown();
    }

    ChoicePanel4Test* m_panel = nullptr;
    std::unique_ptr<TestPanelHost> m_host;
    PdCoreData m_savedRecord;
};

TEST_F(BoundControlsPanelTest, BindChoiceFillsTheLayoutsChoiceAndLabelsIt)
{
    // Set before binding, and to a value other than 0, so that the selection of 1 below must come
    // from the record and not from a default first item.
    m_app->GetCoreData().Member<DtFrontCoverTray>().SetVal(1);
    auto* label = new wxStaticText(m_panel, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0,
                                   "COVER_LBL_FRONTCOVERTRAY");
    PdCcChoice* inLayout = Base4Panels::CreateControl<PdCcChoice>(m_panel);
    ASSERT_NE(inLayout, nullptr);
    // CreateControl leaves the control with its class's default name; BindChoice finds it under
    // this one.
    inLayout->SetName("COVER_CH_FRONTCOVERTRAY");

    PdCcChoice* bound = m_panel->BindChoice("FRONTCOVERTRAY", m_app->GetCoreData().Member<DtFrontCoverTray>());
    // The same pointer shows that the layout's choice was bound and no second one was made. It is
    // an ASSERT because the checks below describe that control.
    ASSERT_EQ(bound, inLayout);
    EXPECT_EQ(bound->GetCount(), gc_dfFrontCoverTray.optionCount);
    EXPECT_EQ(bound->GetSelection(), 1);
    EXPECT_EQ(bound->GetString(1), m_app->Localize(gc_dfFrontCoverTray.options[1].textId));
    EXPECT_EQ(bound->GetLabelWindow(), label);
    EXPECT_EQ(label->GetLabel(), m_app->Localize(gc_dfFrontCoverTray.labelTextId));
    EXPECT_TRUE(bound->IsBoundToRecord());

    EXPECT_EQ(m_panel->BindChoice("BACKCOVERTRAY", m_app->GetCoreData().Member<DtBackCoverTray>()), nullptr)
        << "no such control in the layout";
}

TEST_F(BoundControlsPanelTest, PrepareChoiceCreatesACappedChoiceOnARow)
{
    auto* row = new wxPanel(m_frame.get(), wxID_ANY);
    row->SetSizer(new wxBoxSizer(wxHORIZONTAL));
    const PrepareControlData data =
        m_panel->PrepareChoice("BACKCOVERTRAY", m_app->GetCoreData().Member<DtBackCoverTray>(), row);
    auto* choice = dynamic_cast<PdCcChoice*>(data.GetControl());
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->GetParent(), row);
    // The width is capped at 200 pixels; -1 leaves the height without a limit.
    EXPECT_EQ(choice->GetMaxSize(), wxSize(200, -1));
    EXPECT_EQ(choice->GetCount(), gc_dfBackCoverTray.optionCount);
    EXPECT_EQ(choice->GetSelection(), static_cast<int>(m_app->GetCoreData().Member<DtBackCoverTray>().Val()));
    ASSERT_NE(data.GetLabel(), nullptr);
    EXPECT_EQ(data.GetLabel()->GetLabel(), m_app->Localize(gc_dfBackCoverTray.labelTextId));
    // PdCcBindable is a base class of the choice, so the cast compares the pointers as that type.
    EXPECT_EQ(data.GetBindable(), static_cast<PdCcBindable*>(choice));
    EXPECT_EQ(data.GetControlFlags().GetProportion(), 1);

    // With a null parent the panel's layout is searched instead. The choice made above lives on
    // the row outside the panel, so it is not found and nothing is created.
    EXPECT_EQ(m_panel->PrepareChoice("BACKCOVERTRAY", m_app->GetCoreData().Member<DtBackCoverTray>(), nullptr)
                  .GetControl(),
              nullptr)
        << "not in the layout";
}

TEST_F(BoundControlsPanelTest, ACheckBoxPreparedOnARowIsItsOwnLabel)
{
    auto* row = new wxPanel(m_frame.get(), wxID_ANY);
    row->SetSizer(new wxBoxSizer(wxHORIZONTAL));
    const PrepareControlData data =
        m_panel->PrepareCheckBox("ROTATE180", m_app->GetCoreData().Member<DtRotate180>(), row);
    auto* check = dynamic_cast<PdCcCheckBox*>(data.GetControl());
    ASSERT_NE(check, nullptr);
    // Label and control are the same window here. Code that places a row must compare the two
    // first, or it would add the check box to a sizer twice.
    EXPECT_EQ(data.GetLabel(), check);
    EXPECT_EQ(check->GetLabelWindow(), nullptr);
    EXPECT_EQ(check->GetLabel(), m_app->Localize(gc_dfRotate180.labelTextId));
}

TEST_F(BoundControlsPanelTest, RadioControlsOfTheLayoutAreBound)
{
    auto* button = Base4Panels::CreateControl<PdCcRadioButton>(m_panel);
    ASSERT_NE(button, nullptr);
    // The last part names the option: the button stands for one value of COLLATE, and the call
    // below binds it to value 1.
    button->SetName("COVER_RB_COLLATE_GROUP");
    EXPECT_EQ(m_panel->BindRadioButton("COLLATE", m_app->GetCoreData().Member<DtCollate>(), 1), button);
    EXPECT_EQ(button->GetClientValue(), 1u);
    EXPECT_EQ(button->GetLabel(), m_app->Localize(gc_dfCollate.options[1].textId));

    auto* row = new wxPanel(m_frame.get(), wxID_ANY);
    row->SetSizer(new wxBoxSizer(wxHORIZONTAL));
    const PrepareControlData data =
        m_panel->PrepareRadioPanel("COLLATE", m_app->GetCoreData().Member<DtCollate>(), row);
    auto* panel = dynamic_cast<PdCcRadioPanel*>(data.GetControl());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetMaxSize(), wxSize(200, -1));
    // The radio panel gets one child per option of the feature, so the count follows the feature's
    // definition.
    EXPECT_EQ(panel->GetChildren().size(), gc_dfCollate.optionCount);
}

}  // namespace
