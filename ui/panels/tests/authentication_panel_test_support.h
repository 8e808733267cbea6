#pragma once
// What the authentication panel's tests share: the panel loaded from the dialog's layout document
// with the application's handlers, as the main dialog loads it, in a frame of the main dialog's
// size, for a printer whose preferences live in folders of the test's own; the model's calls to its
// stand-ins recorded (the printer is never asked unless a test routes the loopback test device in),
// and the device-defined controls and servers a test hands the model's description.

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>

#include "app_model/device_data/vant_api_record_transfer.h"
#include "app_model/tests/app_seam_recorder.h"
#include "core/defaults/core_defaults.h"
#include "tests/support/gui/screenshot.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_device/device_routing.h"
#include "ui/app/resource_setup.h"
#include "ui/panels/authentication_panel.h"
#include "ui/panels/tests/panel_test_support.h"
#include "ui/panels/vant_api_controls.h"
#include "ui/widgets/tests/control_events.h"
#include "ui/widgets/xml_resources.h"
#include "util/config/preference_folders.h"

// Device-defined controls as the printer describes them: shown, editable, labelled.
inline VantApiControl StringControl(const std::string& id, const std::string& label, const std::string& value,
                                    int displayType = 0)
{
    VantApiControl control;
    control.kind = SoapControlType_String;
    control.id = id;
    control.name = label;
    control.text = value;
    control.displayType = displayType;
    control.maxLength = 64;
    return control;
}

inline VantApiControl NumericControl(const std::string& id, const std::string& label, std::int32_t value,
                                     std::int32_t minimum, std::int32_t maximum)
{
    VantApiControl control;
    control.kind = SoapControlType_Numeric;
    control.id = id;
    control.name = label;
    control.number = value;
    control.minimum = minimum;
    control.maximum = maximum;
    return control;
}

inline VantApiControl ToggleControl(const std::string& id, const std::string& label, bool value)
{
    VantApiControl control;
    control.kind = SoapControlType_Toggle;
    control.id = id;
    control.name = label;
    control.toggle = value;
    control.trueLabel = "On";
    control.falseLabel = "Off";
    return control;
}

inline VantApiControl LabelControl(const std::string& id, const std::string& label, const std::string& text)
{
    VantApiControl control;
    control.kind = SoapControlType_Label;
    control.id = id;
    control.name = label;
    control.text = text;
    return control;
}

inline VantApiControl ChoiceControl(const std::string& id, const std::string& label,
                                    const std::vector<VantApiSelection>& selections, const std::string& selected)
{
    VantApiControl control;
    control.kind = SoapControlType_Choice;
    control.id = id;
    control.name = label;
    control.selections = selections;
    control.text = selected;
    return control;
}

// A toggle's window holds its two radio buttons, the true one first; both null unless it holds
// exactly two.
struct ToggleButtons {
    wxRadioButton* yes = nullptr;
    wxRadioButton* no = nullptr;
};

inline ToggleButtons ToggleButtonsOf(const wxWindow* toggle)
{
    if (toggle == nullptr || toggle->GetChildren().size() != 2)
        return {};
    auto* yes = dynamic_cast<wxRadioButton*>(toggle->GetChildren()[0]);
    auto* no = dynamic_cast<wxRadioButton*>(toggle->GetChildren()[1]);
    return yes != nullptr && no != nullptr ? ToggleButtons{yes, no} : ToggleButtons{};
}

// Six controls, one of every kind a row is built for, with a masked string among them.
inline std::vector<VantApiControl> SixControls()
{
    return {StringControl("Dept", "Department", "Sales"),
            StringControl("Pin", "PIN code", "1234", 1),
            NumericControl("Copies", "Copy limit", 5, 0, 99),
            ToggleControl("Color", "Colour allowed", true),
            LabelControl("Note", "Note", "Ask the front desk for a code."),
            ChoiceControl("Site", "Site", {{"HQ", "Head office"}, {"B2", "Branch 2"}, {"B3", "Branch 3"}}, "B2")};
}

// The tests' main dialog, which also notes the windows a panel hands over for the mouse wheel.
class WheelNotingHost final : public PdPanelHost {
public:
    explicit WheelNotingHost(PdUiContext* app) : m_host(app) {}

    PdUiContext* GetUiContext() const override { return m_host.GetUiContext(); }
    MainDialogPanelData* FindPanel(const wxString& className) override { return m_host.FindPanel(className); }
    const std::vector<MainDialogPanelData>& GetPanels() const override { return m_host.GetPanels(); }
    Base4Panels* GetCurrentActive() const override { return m_host.GetCurrentActive(); }
    bool ShowPanel(const wxString& className, bool show, ConstrainPanel_e who) override
    {
        return m_host.ShowPanel(className, show, who);
    }
    void ShowCustomSizeDialog(int kind) override { m_host.ShowCustomSizeDialog(kind); }
    bool AboutToClose(eCloseButtonInfo button, bool uninitialize) override
    {
        return m_host.AboutToClose(button, uninitialize);
    }
    void AskForClose(bool cancelled) override { m_host.AskForClose(cancelled); }
    bool IsGenericPanelShown() const override { return m_host.IsGenericPanelShown(); }
    bool ActivatePanel(const MainDialogPanelData& row) override { return m_host.ActivatePanel(row); }
    int ShowCustomizeGeneralPanelDialog() override { return m_host.ShowCustomizeGeneralPanelDialog(); }
    int ShowCustomizePanelOrderDialog() override { return m_host.ShowCustomizePanelOrderDialog(); }
    void PrepareForToolbarWheelHandling(wxWindow* window) override { wheelWindows.push_back(window); }

    void Add(Base4Panels* panel, PdCcBitmapButton* toolbarButton, const wchar_t* className = nullptr)
    {
        m_host.Add(panel, toolbarButton, className);
        panel->SetMainDialog(this);
    }
    void SetActive(Base4Panels* panel) { m_host.SetActive(panel); }

    std::vector<wxWindow*> wheelWindows;

private:
    TestPanelHost m_host;
};

class AuthenticationPanelTest : public PanelGuiTest {
protected:
    void SetUp() override
    {
        PanelGuiTest::SetUp();
        if (HasFatalFailure())
            return;
        RegisterApplicationResources();
        ASSERT_FALSE(m_preferences.Path().empty());
        TlSetUserPreferencesFolder(m_preferences.Path() + "/user");
        TlSetSystemPreferencesFolder(m_preferences.Path() + "/system");
        PdAppModel& model = Model();
        m_savedHost = model.GetHostData();
        m_savedLanguage = model.GetCurrentLanguage().Val();
        m_savedKeyChain = model.GetKeyChain().Val();
        InitializeTestQueue(model);
        model.GetVantApiUiManager().ResetUi();
        model.GetVantApiUiManager().SetAuthGatherStatus(false);
        m_frame->SetClientSize(756, 650);
        m_seams.Clear();
    }

    void TearDown() override
    {
        m_frame.reset();  // the panel and its bindings go with it
        PdAppModel& model = Model();
        if (m_device != nullptr)
            PdUnrouteTestDevice();
        model.SetUiModeFlags(PdAppModel::UiModeFlags_t());
        model.GetVantApiUiManager().ResetUi();
        model.GetVantApiUiManager().SetAuthGatherStatus(false);
        model.GetHostData() = m_savedHost;
        model.GetCurrentLanguage().SetVal(m_savedLanguage);
        model.GetKeyChain().SetVal(m_savedKeyChain);
        model.SetPlatformDataAndCoreData(nullptr, &PdGetCoreDefaults(), PdAppModel::SetPlatCoreDataFlags_t());
        TlSetUserPreferencesFolder(std::string());
        TlSetSystemPreferencesFolder(std::string());
    }

    // The panel as the main dialog makes it: by class name, loaded from the layout, hidden until
    // activated; with `initialize` also initialised and activated the first time.
    AuthenticationPanel* MakePanel(bool initialize = true)
    {
        return MakeLayoutPanel<AuthenticationPanel>(m_host, "AuthenticationPanel", initialize);
    }

    PdAppModel& Model() { return m_app->GetModel(); }
    PdCoreData& Record() { return m_app->GetCoreData(); }
    VantApiUiManager& Manager() { return Model().GetVantApiUiManager(); }

    // The description a relay server gives: its controls and screen id.
    void HoldRelayServer(const std::vector<VantApiControl>& controls, const std::string& screenId = "Relay7")
    {
        Manager().SetAuthType("MiddleServer");
        Manager().SetTrackType("None");
        Manager().SetPublic("false");
        Manager().SetControlList(controls);
        Manager().SetScreenId(screenId);
    }
    void HoldServers(const std::vector<VantApiServer>& servers)
    {
        Manager().SetAuthType("Server");
        Manager().SetServerList(servers);
    }

    // The window of the device row's control (or label) at the index, of the class; null when none.
    template <class T = wxWindow>
    static T* Row(const AuthenticationPanel* panel, unsigned long index, bool label = false)
    {
        return panel->FindInPanel<T>(MakeVantApiControlName(index, label));
    }

    // From now on the printer is the loopback test device, answering the web service's actions as
    // the scenario says.
    void UseTestDevice()
    {
        m_device = PdTestDevice::Get();
        ASSERT_NE(m_device, nullptr);
        ASSERT_TRUE(m_device->Reset());
        PdRouteToTestDevice(*m_device);
        Model().GetHostData().Member<DtSnmpVersion>().SetVal(PdSnmpVersion_V12);
        Model().GetHostData().Member<DtSnmpV12ReadCommunityName>().Set(m_device->Community().c_str());
        m_scenario = m_device->DefaultHttpScenario();
        m_seams.LetDeviceAnswer();
    }
    void Answer(const char* action, const PdSoapAnswer& answer)
    {
        m_scenario.soap[action] = answer;
        m_device->SetHttpScenario(m_scenario);
    }
    std::vector<std::string> Actions() { return m_device->Web().SoapActions(); }

    WheelNotingHost m_host{PdGetTestUiContext()};
    TempFolder m_preferences;
    AppSeamRecorder m_seams;
    PdTestDevice* m_device = nullptr;
    PdHttpScenario m_scenario = PdHttpScenario::Default(std::string());

private:
    PdAppModel::HostData m_savedHost;
    DtLanguage::CoreData_t m_savedLanguage = 0;
    DtKeyChain::CoreData_t m_savedKeyChain = 0;

    // The application's image formats and XRC handlers, then the dialog's set through the loader
    // every panel test shares, which loads it once per program.
    static void RegisterApplicationResources()
    {
        static const bool s_registered = [] {
            PdRegisterImageHandlers();
            PdRegisterXmlHandlers();
            EnsureDialogImages();
            return true;
        }();
        static_cast<void>(s_registered);
    }
};
