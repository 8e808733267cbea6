#pragma once
// What the paper panel's tests share: the panel loaded from the dialog's layout document with the
// application's handlers (EnsureApplicationResources), as the main dialog loads it, in a frame of the main dialog's size, for a
// printer whose preferences live in folders of the test's own; the model's stand-in calls recorded
// and device answers staged (a scripted source for profiles and tray media, the recorder for the
// installed options), and profiles and tray media built in the test.

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/sizer.h>

#include "app_model/device_data/tests/scripted_device.h"
#include "app_model/tests/app_seam_recorder.h"
#include "core/defaults/core_defaults.h"
#include "tests/support/gui/screenshot.h"
#include "tests/support/temp_folder.h"
#include "ui/controls/paper_profile_choice.h"
#include "ui/panels/paper_panel.h"
#include "ui/panels/tests/panel_test_support.h"
#include "ui/widgets/tests/control_events.h"
#include "ui/widgets/xml_resources.h"
#include "util/config/preference_folders.h"

// A profile as the printer delivers one: shown, A4 portrait unless changed.
inline PdPaperProfileData MakeProfile(std::uint16_t number, const char* name, PdPageSize_e size = PdPageSize_A4,
                                      std::uint32_t width = 210000, std::uint32_t height = 297000)
{
    PdPaperProfileData profile;
    profile.number = number;
    std::strncpy(profile.name, name, sizeof(profile.name) - 1);
    profile.pageSize = size;
    profile.width = width;
    profile.height = height;
    profile.feedDirection = 1;
    profile.hidden = false;
    return profile;
}

class PaperPanelTest : public PanelGuiTest {
protected:
    void SetUp() override
    {
        PanelGuiTest::SetUp();
        if (HasFatalFailure())
            return;
        EnsureApplicationResources();
        ASSERT_FALSE(m_preferences.Path().empty());
        TlSetUserPreferencesFolder(m_preferences.Path() + "/user");
        TlSetSystemPreferencesFolder(m_preferences.Path() + "/system");
        PdAppModel& model = m_app->GetModel();
        m_savedHost = model.GetHostData();
        m_savedLanguage = model.GetCurrentLanguage().Val();
        m_savedUnit = model.GetCurrentMeasureUnit().Val();
        // Lists of an earlier test are not this printer's.
        model.GetPaperProfileList().clear();
        model.GetNormalPaperList().clear();
        model.GetTrimLinePaperList().clear();
        model.GetMediaInformation() = PdAdditionalTrayData();
        PdAppModel::InitializePrinterDriverAppParameters printer;
        printer.realPrinterName = L"X7700_queue";
        printer.uiPrinterName = L"ORVANTI Dravopress X7700";
        printer.hostName = L"127.0.0.1";
        printer.uiModeFlags = PdAppModel::UiMode_NoDeviceAccess;
        model.InitializePrinterDriverApp(printer);
        m_frame->SetClientSize(756, 650);
        m_seams.Clear();
    }

    void TearDown() override
    {
        m_frame.reset();  // the panel and its bindings go with it
        PdAppModel& model = m_app->GetModel();
        model.SetUiModeFlags(PdAppModel::UiModeFlags_t());
        model.GetInstallableOptions() = PdInstallableOptions();
        model.GetPaperProfileList().clear();
        model.GetNormalPaperList().clear();
        model.GetTrimLinePaperList().clear();
        model.GetMediaInformation() = PdAdditionalTrayData();
        model.GetHostData() = m_savedHost;
        model.GetCurrentLanguage().SetVal(m_savedLanguage);
        model.GetCurrentMeasureUnit().SetVal(m_savedUnit);
        model.SetPlatformDataAndCoreData(nullptr, &PdGetCoreDefaults(), PdAppModel::SetPlatCoreDataFlags_t());
        TlSetUserPreferencesFolder(std::string());
        TlSetSystemPreferencesFolder(std::string());
    }

    // The panel as the main dialog makes it: by class name, loaded from the layout, hidden until
    // activated; with `initialize` also initialised and activated the first time.
    PaperPanel* MakePanel(bool initialize = true)
    {
        return MakeLayoutPanel<PaperPanel>(m_host, "PaperPanel", initialize);
    }

    PdAppModel& Model() { return m_app->GetModel(); }
    PdCoreData& Record() { return m_app->GetCoreData(); }

    // How often the stand-in or step was reported since the last Clear.
    std::size_t CountOf(const std::string& name) const { return m_seams.CallsOf(name).size(); }

    TestPanelHost m_host{PdGetTestUiContext()};
    TempFolder m_preferences;
    AppSeamRecorder m_seams;
    // Answers what a test sets; a test that asks the printer itself resets it.
    std::optional<ScriptedDevice> m_device{std::in_place};

private:
    PdAppModel::HostData m_savedHost;
    DtLanguage::CoreData_t m_savedLanguage = 0;
    DtMeasureUnit::CoreData_t m_savedUnit = 0;
};
