#include "ui/controls/bound_check_radio.h"

#include "ui/controls/bound_check_radio_features.h"

#include "app_model/member_access.h"
#include "core/definitions/feature_definitions.h"
#include "ui/controls/tests/bound_control_test.h"
#include "ui/widgets/tests/controls_test_support.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

class BoundCheckRadioTest : public BoundControlTest {
protected:
    void SetUp() override
    {
        BoundControlTest::SetUp();
        if (HasFatalFailure())
            return;
        m_label = new wxStaticText(m_frame.get(), wxID_ANY, "label");
        m_sizer->Add(m_label);
    }
    template <class Dt, class Control>
    void Update(Control* control, unsigned int flags, const std::list<unsigned long>& values = {})
    {
        BindablePrivateDataEx<Dt> data(m_app, control);
        control->template ApplyCoreDataUpdateToUi<Dt>(
            CoreDataUpdateFlags_t(static_cast<CoreDataUpdateFlags_e>(flags)), values, data);
    }
    static void Wait(int rounds)
    {
        for (int i = 0; i < rounds; ++i) {
            wxMilliSleep(10);
            wxYield();
        }
    }

    wxStaticText* m_label = nullptr;
};

TEST_F(BoundCheckRadioTest, ACheckBoxIsOnForOptionOneAndRequestsOneOrZero)
{
    Record().Member<DtRotate180>().SetVal(2);
    auto* check = new PdCcCheckBox();
    ASSERT_TRUE(check->Create(m_frame.get(), wxID_ANY, wxString()));
    m_sizer->Add(check);
    m_frame->Layout();
    check->BindCoreDataListener<DtRotate180>(Record().Member<DtRotate180>(), m_app, m_label);
    EXPECT_FALSE(check->GetValue()) << "2 is no option 1";
    EXPECT_EQ(m_label->GetLabel(), m_app->Localize(gc_dfRotate180.labelTextId));
    EXPECT_EQ(check->GetLabel(), "") << "a check box with a label keeps its own text";

    m_frame->Raise();
    Wait(20);
    wxUIActionSimulator mouse;
    mouse.MouseMove(check->GetScreenRect().GetPosition() + wxPoint(8, check->GetSize().GetHeight() / 2));
    Wait(10);
    mouse.MouseClick();
    Wait(30);
    EXPECT_TRUE(check->GetValue());
    EXPECT_EQ(Record().Member<DtRotate180>().Val(), 1u);
    check->SetValue(false, true);
    EXPECT_EQ(Record().Member<DtRotate180>().Val(), 0u);

    // Item flags act on the whole box.
    Record().Member<DtRotate180>().SetVal(1);
    Update<DtRotate180>(check, CoreDataValuesDisabled, {0});
    EXPECT_FALSE(check->IsEnabled());
    EXPECT_TRUE(check->GetValue()) << "the state is refreshed";
    EXPECT_FALSE(m_label->IsEnabled());
    Update<DtRotate180>(check, CoreDataValuesEnabled, {0});
    EXPECT_TRUE(check->IsEnabled());
    Update<DtRotate180>(check, CoreDataValuesHidden, {1});
    EXPECT_FALSE(check->IsShown());
    EXPECT_FALSE(m_label->IsShown());
    Update<DtRotate180>(check, CoreDataShown);
    EXPECT_TRUE(check->IsShown());
    Record().Member<DtRotate180>().SetVal(0);
    Update<DtRotate180>(check, 4096);
    EXPECT_TRUE(check->GetValue()) << "other flags do nothing";
    Update<DtRotate180>(check, CoreDataValueChanged);
    EXPECT_FALSE(check->GetValue());
}

TEST_F(BoundCheckRadioTest, ACheckBoxWithoutLabelShowsTheFeaturesLabel)
{
    auto* check = new PdCcCheckBox();
    ASSERT_TRUE(check->Create(m_frame.get(), wxID_ANY, wxString()));
    check->BindCoreDataListener<DtCollate>(Record().Member<DtCollate>(), m_app, nullptr);
    EXPECT_EQ(check->GetLabel(), m_app->Localize(gc_dfCollate.labelTextId));
    EXPECT_EQ(check->GetLabelWindow(), nullptr);
}

TEST_F(BoundCheckRadioTest, ARadioButtonStandsForOneOption)
{
    Record().Member<DtCollate>().SetVal(1);
    std::vector<PdCcRadioButton*> buttons;
    for (long option : {0L, 1L, 2L}) {
        auto* button = new PdCcRadioButton();
        ASSERT_TRUE(button->Create(m_frame.get(), wxID_ANY, "text", wxDefaultPosition, wxDefaultSize,
                                   option == 0 ? wxRB_GROUP : 0));
        button->BindCoreDataListener<DtCollate>(Record().Member<DtCollate>(), m_app, option);
        buttons.push_back(button);
    }
    EXPECT_EQ(buttons[0]->GetLabel(), m_app->Localize(gc_dfCollate.options[0].textId));
    EXPECT_EQ(buttons[2]->GetLabel(), "") << "no option, no text";
    EXPECT_TRUE(buttons[1]->GetValue());

    Record().Member<DtCollate>().SetVal(5);
    for (PdCcRadioButton* button : buttons)
        Update<DtCollate>(button, CoreDataValueChanged);
    EXPECT_TRUE(buttons[1]->GetValue()) << "a value no button stands for changes nothing";

    Record().Member<DtCollate>().SetVal(1);
    buttons[0]->SetValue(true, false);
    wxCommandEvent off(wxEVT_RADIOBUTTON, buttons[1]->GetId());
    off.SetEventObject(buttons[1]);
    buttons[1]->ProcessWindowEvent(off);
    EXPECT_EQ(Record().Member<DtCollate>().Val(), 1u) << "a button turned off requests nothing";
    buttons[0]->SetValue(true, true);
    EXPECT_EQ(Record().Member<DtCollate>().Val(), 0u);

    Update<DtCollate>(buttons[0], CoreDataValuesDisabled, {1});
    EXPECT_TRUE(buttons[0]->IsEnabled()) << "another option";
    Update<DtCollate>(buttons[0], CoreDataValuesDisabled, {0});
    EXPECT_FALSE(buttons[0]->IsEnabled());
    Update<DtCollate>(buttons[0], CoreDataValuesHidden, {0});
    EXPECT_FALSE(buttons[0]->IsShown());
}

TEST_F(BoundCheckRadioTest, ARadioPanelMakesANamedButtonPerOption)
{
    auto* panel = new PdCcRadioPanel();
    ASSERT_TRUE(panel->Create(m_frame.get(), wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
                              "FINISHING_PNL_COLLATE"));
    m_sizer->Add(panel);
    panel->BindCoreDataListener<DtCollate>(Record().Member<DtCollate>(), m_app, m_label);
    wxWindowList children = panel->GetChildren();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0]->GetName(), "FINISHING_RB_COLLATE_SORT");
    EXPECT_EQ(children[1]->GetName(), "FINISHING_RB_COLLATE_GROUP");
    EXPECT_TRUE(children[0]->HasFlag(wxRB_GROUP));
    EXPECT_FALSE(children[1]->HasFlag(wxRB_GROUP));
    EXPECT_TRUE(panel->IsRadioButtonChild(children[1]));
    EXPECT_FALSE(panel->IsRadioButtonChild(m_label));
    EXPECT_EQ(m_label->GetLabel(), m_app->Localize(gc_dfCollate.labelTextId));
    EXPECT_EQ(panel->GetRememberedMinWidth(), -1) << "no minimum width, no automatic width";

    panel->SetName("FINISHING_COLLATE");
    EXPECT_EQ(panel->MakeRadioButtonName("Sort"), "");
    EXPECT_EQ(panel->MakeRadioButtonName(nullptr), "");

    // Picking a button requests its option; hiding the panel hides its label.
    auto* group = static_cast<PdCcRadioButton*>(children[1]);
    group->SetValue(true, true);
    EXPECT_EQ(Record().Member<DtCollate>().Val(), 1u);
    panel->ApplyCoreDataUpdateToUi(CoreDataUpdateFlags_t(CoreDataHidden), {});
    EXPECT_FALSE(m_label->IsShown());
    panel->ApplyCoreDataUpdateToUi(CoreDataUpdateFlags_t(CoreDataShown), {});
    EXPECT_TRUE(m_label->IsShown());
}

TEST_F(BoundCheckRadioTest, VerticalPanelsSpaceTheirButtons)
{
    const struct {
        int orientation;
        unsigned long count;
        std::vector<int> sides;
    } cases[] = {
        {wxVERTICAL, 3, {wxBOTTOM, wxTOP | wxBOTTOM, wxTOP}},
        {wxVERTICAL, 2, {wxBOTTOM, wxTOP}},
        {wxVERTICAL, 1, {0}},
        {wxHORIZONTAL, 3, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        wxBoxSizer sizer(c.orientation);
        for (unsigned long i = 0; i < c.count; ++i)
            PdCcRadioPanel::AddToSizer(&sizer, new wxBoxSizer(wxHORIZONTAL), i, c.count);
        for (unsigned long i = 0; i < c.count; ++i) {
            const wxSizerItem* item = sizer.GetItem(i);
            EXPECT_EQ(item->GetFlag() & (wxTOP | wxBOTTOM), c.sides[i]) << c.count << " " << i;
            EXPECT_EQ(item->GetBorder(), c.sides[i] != 0 ? 2 : 0);
            EXPECT_EQ(item->GetProportion(), 1);
        }
    }
}

TEST_F(BoundCheckRadioTest, ARadioPanelsWidthFollowsItsButtonsTexts)
{
    auto* panel = new PdCcRadioPanel();
    ASSERT_TRUE(panel->Create(m_frame.get(), wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
                              "LAYOUT_PNL_ORIENTATION"));
    panel->SetMinSize(wxSize(60, -1));
    panel->BindCoreDataListener<DtOrientation>(Record().Member<DtOrientation>(), m_app, nullptr);
    ASSERT_EQ(panel->GetRememberedMinWidth(), 60);
    const int fitting = panel->GetMinSize().GetWidth();
    EXPECT_GE(fitting, 60);

    wxWindowList children = panel->GetChildren();
    for (wxWindow* button : children)
        button->SetLabel("A much longer text in another language");
    panel->AdaptForBestChildWidth(m_app);  // what the language listener does
    const int wide = panel->GetMinSize().GetWidth();
    EXPECT_GT(wide, fitting);
    for (wxWindow* button : children)
        button->SetLabel("A");
    panel->AdaptForBestChildWidth(m_app);
    EXPECT_EQ(panel->GetMinSize().GetWidth(), 60) << "back to the remembered width";
}

TEST_F(BoundCheckRadioTest, EveryFeatureOfTheTablesBinds)
{
    std::size_t count = 0;
    const PdBoundCheckBoxFeature* boxes = PdGetBoundCheckBoxFeatures(count);
    ASSERT_EQ(count, 101u);
    std::map<PdBoundCheckRadioRoute_e, int> perRoute;
    std::set<std::string> names;
    for (std::size_t i = 0; i < count; ++i) {
        ++perRoute[boxes[i].route];
        names.insert(boxes[i].name);
        auto* box = new PdCcCheckBox();
        ASSERT_TRUE(box->Create(m_frame.get(), wxID_ANY, wxString()));
        boxes[i].bind(*box, *m_app, nullptr);
        EXPECT_TRUE(box->IsBoundToRecord()) << boxes[i].name;
        EXPECT_TRUE(box->IsBoundToEvents()) << boxes[i].name;
        box->Destroy();
    }
    EXPECT_EQ(names.size(), 101u);
    EXPECT_EQ(perRoute[PdBoundCheckRadioRoute_BindCheckBox], 22);
    EXPECT_EQ(perRoute[PdBoundCheckRadioRoute_PanelItself], 0);
    EXPECT_EQ(perRoute[PdBoundCheckRadioRoute_PrepareCheckBox], 79);
    const std::set<std::string> appSettings = {"AllowChangeAuthPw", "AllowChangeUserName", "GatherOnStartup",
                                               "KeepAuthSettings",  "KeyChain",            "SecurePrintPwDialog"};
    for (const std::string& name : appSettings)
        EXPECT_EQ(names.count(name), 1u) << name;

    const PdBoundRadioPanelFeature* panels = PdGetBoundRadioPanelFeatures(count);
    ASSERT_EQ(count, 20u);
    perRoute.clear();
    for (std::size_t i = 0; i < count; ++i) {
        ++perRoute[panels[i].route];
        auto* panel = new PdCcRadioPanel();
        ASSERT_TRUE(panel->Create(m_frame.get(), wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
                                  wxString("TEST_PNL_") + panels[i].name));
        panels[i].bind(*panel, *m_app, nullptr);
        EXPECT_GE(panel->GetChildren().size(), 2u) << panels[i].name;
        EXPECT_TRUE(panel->GetChildren()[0]->GetName().StartsWith("TEST_RB_")) << panels[i].name;
        panel->Destroy();
    }
    EXPECT_EQ(perRoute[PdBoundCheckRadioRoute_PrepareRadioPanel], 17);
    EXPECT_EQ(perRoute[PdBoundCheckRadioRoute_BindRadioPanel], 3);

    const PdBoundRadioButton* buttons = PdGetBoundRadioButtons(count);
    ASSERT_EQ(count, 12u);
    for (std::size_t i = 0; i < count; ++i) {
        const long option = buttons[i].findOption(buttons[i].option);
        EXPECT_GE(option, 0) << buttons[i].name << " " << buttons[i].option;
        auto* button = new PdCcRadioButton();
        ASSERT_TRUE(button->Create(m_frame.get(), wxID_ANY, wxString()));
        buttons[i].bind(*button, *m_app, option);
        EXPECT_EQ(button->GetClientValue(), static_cast<std::uint64_t>(option));
        EXPECT_FALSE(button->GetLabel().empty()) << buttons[i].name << " " << buttons[i].option;
        button->Destroy();
    }
}

TEST_F(BoundCheckRadioTest, LayoutsCreateTheControlsByClassName)
{
    const struct {
        const char* name;
        const char* base;
    } classes[] = {
        {"PdCcCheckBox", "TlCcCheckBox"},
        {"PdCcRadioButton", "TlCcRadioButton"},
        {"PdCcRadioPanel", "TlCcRadioPanel"},
    };
    for (const auto& c : classes) {
        const wxClassInfo* info = wxClassInfo::FindClass(c.name);
        ASSERT_NE(info, nullptr) << c.name;
        EXPECT_EQ(info->GetBaseClassName1(), wxString(c.base)) << c.name;
        EXPECT_TRUE(info->IsDynamic()) << c.name;
    }
    EXPECT_EQ(PdCcCheckBox::GetControlBaseName(), "CHK");
    EXPECT_EQ(PdCcRadioButton::GetControlBaseName(), "RB");
    EXPECT_EQ(PdCcRadioPanel::GetControlBaseName(), "PNL");
}

}  // namespace
