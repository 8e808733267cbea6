#pragma once
// What the main dialog's tests share: the small test application as the program's wxApp with the
// settings application's resources registered, a host that answers for the application, stub
// panels under the panel table's class names (all but the real general and finishing panels) that
// log the calls the dialog makes and offer the general panel the rows a test gives them, a fake
// peer, the model's seam calls, the preferences in folders of the test's own and a main dialog
// made the way the application makes it.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/testing.h>

#include "app_model/device_data/app_model_seams.h"
#include "app_model/peer_bridge.h"
#include "core/defaults/core_defaults.h"
#include "tests/support/gui/test_ui_context.h"
#include "tests/support/temp_folder.h"
#include "ui/dialogs/dialog_host.h"
#include "ui/dialogs/main_dialog.h"
#include "ui/dialogs/paper_extensions_dialog.h"
#include "ui/dialogs/password_dialog.h"
#include "ui/panels/base4panels.h"

// The modal run of the custom sizes dialog answers what the body does with the dialog.
class ExpectCustomSizeDialog : public wxExpectModalBase<PaperExtensionsDialog, ExpectCustomSizeDialog> {
public:
    explicit ExpectCustomSizeDialog(std::function<int(PaperExtensionsDialog&)> body) : m_body(std::move(body)) {}

protected:
    int OnInvoked(PaperExtensionsDialog* dialog) const override { return m_body(*dialog); }

private:
    std::function<int(PaperExtensionsDialog&)> m_body;
};

// A panel that only logs what the main dialog asks of it: "<class>:<call>".
class StubPanel : public Base4Panels {
public:
    void Initialize() override { Log("Initialize"); }
    void Activate(bool firstActivation) override { Log(firstActivation ? "Activate(true)" : "Activate(false)"); }
    void Deactivate() override { Log("Deactivate"); }
    void Uninitialize() override { Log("Uninitialize"); }
    void PreInitialize() override { Log("PreInitialize"); }
    void SettingsLoaded(bool loaded) override { Log(loaded ? "SettingsLoaded(true)" : "SettingsLoaded(false)"); }
    // What the test lets the stub of this class offer the general panel, whatever the flags.
    void GetShownFeatures(CustomGeneralPanelControlDatas_t& entries, PrepareFeatureFlags_t flags) const override;
    // For an id it offers, a row on the general panel: a label and a one-choice list.
    using Base4Panels::PrepareControl;
    PrepareControlData PrepareControl(CustomGeneralPanelFeature_e id, wxWindow* parent,
                                      const CustomGeneralPanelControlDatas_t& entries) override;

    // Every call of every stub panel, in order.
    static std::vector<std::string>& Calls();
    // The offers of the stubs by class name; none unless a test sets them, cleared by the fixture.
    static std::map<std::string, CustomGeneralPanelControlDatas_t>& Offers();

private:
    void Log(const char* call) { Calls().push_back(wxString(GetClassInfo()->GetClassName()).utf8_string() + ":" + call); }

    wxDECLARE_DYNAMIC_CLASS(StubPanel);
};

// The application as the dialogs see it, over the test application's UI context: the main dialog
// made as the application makes it, the run mode the test sets, and in place of the peer's copy the
// records handed back when the run mode hands them back (plug-in, or a start mode other than 0).
class TestDialogHost final : public PdDialogHost {
public:
    ~TestDialogHost() override;
    PdUiContext* GetUiContext() override { return PdGetTestUiContext(); }
    MainDialog* GetMainDialog() const override { return m_mainDialog; }
    bool IsRunningAsPlugIn() const override { return m_runningAsPlugIn; }
    void ApplySettings() const override;
    void SetCoreDataFavoriteSettingsData(const PdCoreData::FavoriteSettingsData& favorites) override;
    void ExitMainLoop() override;

    void SetRunningAsPlugIn(bool plugIn) { m_runningAsPlugIn = plugIn; }
    // No parent, the top window, titled with the UI printer name; null once wxWidgets destroyed it.
    MainDialog* PrepareMainDialog();
    // The records handed back, in order.
    const std::vector<PdCoreData>& Applied() const { return m_applied; }
    void ClearApplied() { m_applied.clear(); }

private:
    MainDialog* m_mainDialog = nullptr;  // wxWidgets owns the window
    bool m_runningAsPlugIn = false;
    mutable std::vector<PdCoreData> m_applied;
};

// A modal run of a dialog of class Dialog (under wxTEST_DIALOG) answers what the body does with it.
template <class Dialog>
class ExpectModalDialog : public wxExpectModalBase<Dialog, ExpectModalDialog<Dialog>> {
public:
    explicit ExpectModalDialog(std::function<int(Dialog&)> body) : m_body(std::move(body)) {}

protected:
    int OnInvoked(Dialog* dialog) const override { return m_body(*dialog); }

private:
    std::function<int(Dialog&)> m_body;
};

// Types into the password dialog's fields as a user does, each field sending its change: the id, the
// password, then its repetition (which the control shows once the password differs from its last).
void TypeIntoPasswordDialog(PasswordDialog& dialog, const wxString& id, const wxString& password,
                            const wxString& repeat);
// Clicks the dialog's button with the id (a test failure when it is disabled) and answers what a
// modal run would end with.
int ClickPasswordDialogButton(PasswordDialog& dialog, wxWindowID id);

// The model's seam calls by name, while a test runs.
std::vector<PdAppSeamCall>& SeamCalls();

class MainDialogTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A main dialog created as the application creates it; null (with a failure) when Create fails.
    MainDialog* MakeDialog();
    // The main dialog made by the host as the application makes it, watched for its end as
    // MakeDialog's; null (with a failure) when the host makes none.
    MainDialog* MakeDialogAsTheApplication();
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

    TestDialogHost m_host;
    PdUiContext* m_app = nullptr;  // the host's context
    MainDialog* m_dialog = nullptr;
    bool m_destroyed = false;
    PdPeerForTests m_peer;
    PdPeerForTests* m_previousPeer = nullptr;
    TempFolder m_preferences;
};
