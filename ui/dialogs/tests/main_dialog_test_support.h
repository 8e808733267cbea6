#pragma once
// What the main dialog's tests share: the settings application as the program's wxApp with its
// resources registered, 22 stub panels under the panel table's class names that log the calls the
// dialog makes, a fake peer, the model's seam calls, the preferences in folders of the test's own
// and a main dialog made the way the application makes it.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dialog.h>

#include "app_model/app_model_seams.h"
#include "app_model/peer_bridge.h"
#include "core/defaults/core_defaults.h"
#include "tests/support/gui/gui_test_environment.h"
#include "tests/support/temp_folder.h"
#include "ui/controls/control_library_stand_ins.h"
#include "ui/app/printer_driver_app.h"
#include "ui/dialogs/main_dialog.h"
#include "ui/panels/base4panels.h"

// A panel that only logs what the main dialog asks of it: "<class>:<call>".
class StubPanel : public Base4Panels {
public:
    void Initialize() override { Log("Initialize"); }
    void Activate(bool firstActivation) override { Log(firstActivation ? "Activate(true)" : "Activate(false)"); }
    void Deactivate() override { Log("Deactivate"); }
    void Uninitialize() override { Log("Uninitialize"); }
    void PreInitialize() override { Log("PreInitialize"); }
    void SettingsLoaded(bool loaded) override { Log(loaded ? "SettingsLoaded(true)" : "SettingsLoaded(false)"); }

    // Every call of every stub panel, in order.
    static std::vector<std::string>& Calls();

private:
    void Log(const char* call) { Calls().push_back(wxString(GetClassInfo()->GetClassName()).utf8_string() + ":" + call); }

    wxDECLARE_DYNAMIC_CLASS(StubPanel);
};

// The model's seam calls by name, while a test runs.
std::vector<PdAppSeamCall>& SeamCalls();

class MainDialogTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A main dialog created as the application creates it; null (with a failure) when Create fails.
    MainDialog* MakeDialog();
    // Destroys the dialog made (if it still exists) and lets wxWidgets delete it.
    void DestroyDialog();
    bool DialogDestroyed() const { return m_destroyed; }

    // The row of the class; fails the test when there is none.
    MainDialogPanelData& Row(const char* className);
    std::size_t IndexOf(const char* className) const;
    // Clicks the dialog's button with the id as a user would (the button's own click event).
    void ClickStandardButton(wxWindowID id);
    // The calls of the stub panels that contain `what`.
    static std::vector<std::string> CallsWith(const std::string& what);
    std::vector<std::string> SeamCallNames() const;

    PrinterDriverApp* m_app = nullptr;
    MainDialog* m_dialog = nullptr;
    bool m_destroyed = false;
    PdPeerForTests m_peer;
    PdPeerForTests* m_previousPeer = nullptr;
    TempFolder m_preferences;
};
