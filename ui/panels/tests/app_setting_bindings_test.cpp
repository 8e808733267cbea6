// The application settings bound as the options panel binds them, with the bound controls
// themselves.

#include "ui/panels/app_setting_bindings.h"

#include "app_model/app_model.h"
#include "app_model/set/set_operation.h"
#include "ui/controls/bound_check_radio.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/bound_password_ctrl.h"
#include "ui/controls/bound_text_ctrl.h"
#include "ui/panels/base4panels.h"
#include "ui/panels/tests/panel_test_support.h"

#include <wx/textctrl.h>
#include <wx/utils.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// A panel reduced to its base name: it adds no controls of its own, so each test decides which
// settings have one by placing them before it binds.
class OptionsPanel4Test : public Base4Panels {
public:
    wxString GetPanelBaseName() const override { return "OPTIONS"; }

private:
    wxDECLARE_DYNAMIC_CLASS(OptionsPanel4Test);
};
// Registers the class with the wxWidgets run-time type information under its own name, the string
// SetUp hands to CreatePanel; the two must stay the same.
wxIMPLEMENT_DYNAMIC_CLASS(OptionsPanel4Test, Base4Panels);

// The tests write to the application model itself, so the fixture copies the host data and the two
// flags they touch before a test and puts them back after it.
class AppSettingBindingsTest : public PanelGuiTest {
protected:
    void SetUp() override
    {
        PanelGuiTest::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the lines below would go on to use a model that may be null.
        if (HasFatalFailure())
            return;
        m_savedHost = m_model->GetHostData();
        m_savedKeyChain = m_model->GetKeyChain().Val();
        m_savedAllowName = m_model->GetAllowChangeUserName().Val();
        m_panel = CreatePanel<OptionsPanel4Test>("OptionsPanel4Test");
        ASSERT_NE(m_panel, nullptr);
        m_host = std::make_unique<TestPanelHost>(m_app);
        m_host->Add(m_panel, nullptr);
    }
    void TearDown() override
    {
        // GoogleTest calls TearDown even after a fatal failure in SetUp, when the model may never
        // have been set.
        if (m_model != nullptr) {
            m_model->GetHostData() = m_savedHost;
            m_model->GetKeyChain().SetVal(m_savedKeyChain);
            m_model->GetAllowChangeUserName().SetVal(m_savedAllowName);
        }
        PanelGuiTest::TearDown();
    }

    // Creates a control on the panel and names it from the feature and the control type's base
    // name. The binding call receives nothing but the panel, so controls have to be placed before
    // it. The result may be null, which the callers assert against.
    template <class Control>
    Control* Place(const wxString& feature)
    {
        Control* control = Base4Panels::CreateControl<Control>(m_panel);
        if (control != nullptr)
            control->SetName(m_panel->MakeFeatureControlName(feature, Control::GetControlBaseName()));
        return control;
    }

    OptionsPanel4Test* m_panel = nullptr;
    std::unique_ptr<TestPanelHost> m_host;
    PdAppModel::HostData m_savedHost;
    unsigned char m_savedKeyChain = 0;
    unsigned char m_savedAllowName = 0;
};

TEST_F(AppSettingBindingsTest, EverySettingOfTheLayoutIsBoundWithItsLimits)
{
    // The order counts: the last check of this test reads index 2, the third name of the first
    // loop.
    std::vector<PdCcBindable*> bound;
    for (const char* name : {"KEYCHAIN", "SECUREPRINTPWDIALOG", "ALLOWCHANGEUSERNAME", "ALLOWCHANGEAUTHPW",
                             "KEEPAUTHSETTINGS", "GATHERONSTARTUP"})
        bound.push_back(Place<PdCcCheckBox>(name));
    for (const char* name : {"MEASUREUNIT", "TARGETRIPMODE", "SNMPVERSION"})
        bound.push_back(Place<PdCcRadioPanel>(name));
    for (const char* name :
         {"LANGUAGE", "SNMPV3ENCRYPTIONALGORITHM", "SNMPV3AUTHENTICATIONMETHOD", "SNMPV3SECURITYLEVEL"})
        bound.push_back(Place<PdCcChoice>(name));
    auto* ip = Place<PdCcTextCtrl>("MANUALPRINTERIP");
    auto* context = Place<PdCcTextCtrl>("SNMPV3CONTEXTNAME");
    auto* user = Place<PdCcTextCtrl>("SNMPV3READUSERNAME");
    auto* community = Place<PdCcPasswordCtrl>("SNMPV12READCOMMUNITYNAME");
    auto* auth = Place<PdCcPasswordCtrl>("SNMPV3READUSERAUTHPW");
    auto* priv = Place<PdCcPasswordCtrl>("SNMPV3READUSERPRIVPW");
    for (PdCcBindable* control : std::vector<PdCcBindable*>{ip, context, user, community, auth, priv})
        bound.push_back(control);
    // 6 check boxes, 3 radio panels, 4 choices, 3 text fields and 3 password fields; a setting
    // added above changes this number.
    ASSERT_EQ(bound.size(), 19u);
    for (PdCcBindable* control : bound)
        ASSERT_NE(control, nullptr);

    PdBindApplicationSettings(*m_panel);
    for (PdCcBindable* control : bound) {
        EXPECT_TRUE(control->IsBoundToRecord()) << dynamic_cast<wxWindow*>(control)->GetName();
        // A radio panel's own buttons report the user's choice.
        if (dynamic_cast<PdCcRadioPanel*>(control) == nullptr)
            EXPECT_TRUE(control->IsBoundToEvents()) << dynamic_cast<wxWindow*>(control)->GetName();
    }
    // A minimum of 0 lets the field be empty; the user name needs at least one character, which
    // the next test relies on.
    const struct {
        wxTextCtrl* field;
        std::uint64_t min, max;
    } texts[] = {{ip, 0, 512}, {context, 0, 63}, {user, 1, 32}};
    for (const auto& t : texts) {
        auto* field = dynamic_cast<TlCcTextCtrl*>(t.field);
        EXPECT_EQ(field->GetMinLength(), t.min) << field->GetName();
        EXPECT_EQ(field->GetMaxLength(), t.max) << field->GetName();
    }
    const struct {
        PdCcPasswordCtrl* control;
        std::uint64_t min, max;
        unsigned long repeatText;
    } passwords[] = {{community, 1, 15, 820}, {auth, 8, 32, 818}, {priv, 8, 32, 819}};
    for (const auto& p : passwords) {
        EXPECT_EQ(p.control->GetMinLength(), p.min) << p.control->GetName();
        EXPECT_EQ(p.control->GetMaxLength(), p.max) << p.control->GetName();
        EXPECT_EQ(p.control->GetRepeatLabel()->GetLabel(), m_app->Localize(p.repeatText));
        // Pins the wording as well, since the comparison above would also pass if both sides were
        // empty.
        EXPECT_EQ(p.control->GetRepeatLabel()->GetLabel(), "Reenter");
        // The cast gives null both for a missing validator and for one of another type, so either
        // fails here.
        EXPECT_NE(dynamic_cast<const TlExtendedTextValidator*>(p.control->GetValidator()), nullptr);
    }
    EXPECT_EQ(m_model->GetAllowChangeUserName().Val(), 1) << "True without a stored value";
    EXPECT_TRUE(dynamic_cast<PdCcCheckBox*>(bound[2])->GetValue());
}

// Empty text is below the minimum length of 1: the field shows it, but the setting keeps its last
// accepted value until valid text is typed.
TEST_F(AppSettingBindingsTest, AnEmptiedReadUserNameKeepsThePreviousOne)
{
    PdCcTextCtrl* user = Place<PdCcTextCtrl>("SNMPV3READUSERNAME");
    ASSERT_NE(user, nullptr);
    PdBindApplicationSettings(*m_panel);
    ASSERT_EQ(user->GetValue(), wxString(m_model->GetHostData().Member<DtSnmpV3ReadUserName>().Val()));
    const std::string before = m_model->GetHostData().Member<DtSnmpV3ReadUserName>().Val();
    // With an empty name to start from, a kept value could not be told from a stored empty one.
    ASSERT_FALSE(before.empty());
    user->Remove(0, user->GetLastPosition());  // through the toolkit's change event, as a user empties it
    wxYield();
    EXPECT_EQ(user->GetValue(), "");
    EXPECT_EQ(std::string(m_model->GetHostData().Member<DtSnmpV3ReadUserName>().Val()), before);
    // The field is empty at this point, so the inserted text becomes its whole value, 6 characters
    // and within the limits of 1 to 32.
    user->WriteText("reader");
    wxYield();
    EXPECT_EQ(std::string(m_model->GetHostData().Member<DtSnmpV3ReadUserName>().Val()), "reader");
    user->SetValue(wxString(before), true);  // the stored name as it was
    EXPECT_EQ(std::string(m_model->GetHostData().Member<DtSnmpV3ReadUserName>().Val()), before);
}

TEST_F(AppSettingBindingsTest, SettingASettingIgnoresTheUndoFlagAndReachesItsControl)
{
    PdCcCheckBox* keyChain = Place<PdCcCheckBox>("KEYCHAIN");
    ASSERT_NE(keyChain, nullptr);
    // A known start: the flag goes 0 to 1, 1 to 0 and 0 to 1 over the three rounds, and so ends at
    // 1.
    m_model->GetKeyChain().SetVal(0);
    PdBindApplicationSettings(*m_panel);
    EXPECT_FALSE(keyChain->GetValue());
    for (const auto flag : {PdAppModel::AutoUndoApplyToHistory, PdAppModel::AutoUndoAddToLast,
                            PdAppModel::AutoUndoRecord}) {
        // Taking the opposite of the current value makes each round a real change; setting an
        // equal value would pass even if nothing arrived.
        const unsigned char wanted = m_model->GetKeyChain().Val() == 0 ? 1 : 0;
        m_model->Set<DtKeyChain>(wanted, flag);
        EXPECT_EQ(m_model->GetKeyChain().Val(), wanted) << flag;
        // Checked without yielding to the event loop, so the check box has to follow before Set
        // returns.
        EXPECT_EQ(keyChain->GetValue(), wanted == 1) << flag;
    }
    m_model->Set<DtKeyChain>(0);  // the stored setting as it was
}

}  // namespace
