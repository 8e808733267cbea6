/*
 * Drives the calls a PLIX host makes against the process's one wxWidgets application, with a test
 * peer recording what goes back to the host. The fixture first starts the application and then
 * connects the peer. Each test passes settings text and a caller record to an entry point, then
 * reads the outcome from the application's dialog, working record and mode flags, or from the
 * peer's list of finished dialogs. The application outlives each test, so the teardown destroys
 * the dialog and puts the model, record, peer and preference folders back.
 */
#include "ui/app/plix_start.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/evtloop.h>

#include "app_model/peer_bridge.h"
#include "app_model/plix/plix_model_functions.h"
#include "core/defaults/core_defaults.h"
#include "core/settings_text/settings_text_writer.h"
#include "tests/support/gui/gui_test_environment.h"
#include "tests/support/scoped_environment_variable.h"
#include "tests/support/temp_folder.h"
#include "ui/dialogs/main_dialog.h"
#include "ui/app/entry_classes.h"
#include "ui/app/printer_driver_app.h"
#include "util/config/preference_folders.h"

namespace {

// The program's application (registered by its application tests) serves the plug-in calls, as
// it does when a host has started it.
class PlixStartTest : public ::testing::Test {
protected:
    // A failed ASSERT leaves SetUp at once and skips the test body, but TearDown still runs, so it
    // must cope with a half-made fixture.
    void SetUp() override
    {
        ASSERT_TRUE(StartGui());
        m_app = wxDynamicCast(wxTheApp, PrinterDriverApp);
        ASSERT_NE(m_app, nullptr);
        // With an empty path the two folders below would be "/user" and "/system" at the root of
        // the file system.
        ASSERT_FALSE(m_preferences.Path().empty());
        TlSetUserPreferencesFolder(m_preferences.Path() + "/user");
        TlSetSystemPreferencesFolder(m_preferences.Path() + "/system");
        m_plix.size = PlixData::SizeOf();
        m_plix.uiPrinterName = L"Plix Printer";
        // The host as the peer that hears of the dialog's close.
        m_previousPeer = PdSetPeerForTests(&m_peer);
        // A started application: handlers and the dialog's resources registered, no peer variable.
        ASSERT_TRUE(m_app->OnInit());
        // OnInit ran with both peer variables unset and so connected to nothing; the connection is
        // made here by hand.
        m_peer.acceptsConnection = true;
        ASSERT_TRUE(PdeConnect("org.example.plix-host"));
    }
    void TearDown() override
    {
        PdeCleanup();
        // m_peer dies with the fixture, so the earlier peer must be back in place before then, or
        // the bridge would keep a dangling pointer.
        PdSetPeerForTests(m_previousPeer);
        // Null when SetUp stopped before it found the application.
        if (m_app != nullptr) {
            if (MainDialog* dialog = m_app->GetMainDialog())
                dialog->Destroy();
            // Destroy only queues a top-level window, and no event loop runs between tests;
            // without this the dialog would live on into the next one.
            Idle();
            m_app->GetModel().InitializePrinterDriverApp(PdAppModel::InitializePrinterDriverAppParameters());
            // Otherwise the next test would start with this one's record, for instance its 9
            // copies.
            m_app->GetCoreData() = PdGetCoreDefaults();
        }
        TlSetUserPreferencesFolder("");
        TlSetSystemPreferencesFolder("");
    }

    // Lets wxWidgets delete the windows whose destruction is pending.
    void Idle()
    {
        m_app->ProcessPendingEvents();
        m_app->ProcessIdle();
    }

    // The defaults with one value changed, in the form a host passes them. The tests use different
    // counts, so the number found later tells which text reached the application.
    static std::vector<unsigned char> TextWithCopies(unsigned int copies)
    {
        PdCoreData record = PdGetCoreDefaults();
        record.Member<DtNumCopies>().SetVal(copies);
        return PdSettingsTextBytes(record);
    }

    // Presses a button of the shown dialog.
    void Press(int id)
    {
        // An ASSERT here leaves only Press, not the calling test; the caller notices through the
        // peer's count of finished dialogs.
        MainDialog* dialog = m_app->GetMainDialog();
        ASSERT_NE(dialog, nullptr);
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(dialog->FindWindow(id));
        // ProcessEvent handles the event before it returns, so the caller can check the peer
        // straight away without running a loop.
        dialog->GetEventHandler()->ProcessEvent(event);
    }

    PrinterDriverApp* m_app = nullptr;
    TempFolder m_preferences;
    PlixData m_plix;
    PdPeerForTests m_peer;
    PdPeerForTests* m_previousPeer = nullptr;
    // Members are set up before SetUp and undone after TearDown, so the variables stay cleared for
    // OnInit and the whole test.
    ScopedEnvironmentVariable m_pde{"TALMOPDECONNECTION", nullptr};
    ScopedEnvironmentVariable m_plixVariable{"TALMOPLIXCONNECTION", nullptr};
};

TEST_F(PlixStartTest, WithoutACallerRecordNoDialogOpens)
{
    // The text is valid, so the null caller record alone accounts for the refusal.
    EXPECT_FALSE(PdShowPluginAndGetChangedSettings(TextWithCopies(3), 0, nullptr));
    EXPECT_EQ(m_app->GetMainDialog(), nullptr);
}

TEST_F(PlixStartTest, TheDialogOpensOnTheHostsRecordOrTheDefaultsAndReturnsAtOnce)
{
    // The second argument is the read-only flag: 0 here leaves the dialog editable, 1 in the later
    // call makes it read-only.
    ASSERT_TRUE(PdShowPluginAndGetChangedSettings(TextWithCopies(9), 0, &m_plix));
    MainDialog* first = m_app->GetMainDialog();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsShown());
    EXPECT_FALSE(first->IsModal());
    // The host's printer is the queue the title names with the driver.
    EXPECT_TRUE(first->GetTitle().StartsWith(L"Plix Printer \u2013 ORVANTI Dravopress X7700/X7500")) << first->GetTitle();
    EXPECT_EQ(m_app->GetCoreData().Member<DtNumCopies>().Val(), 9);
    EXPECT_TRUE(m_app->IsPlixMode());
    EXPECT_FALSE(m_app->IsReadOnlyMode());

    // Every call starts afresh, and its dialog replaces the one before.
    ASSERT_TRUE(PdShowPluginAndGetChangedSettings({}, 1, &m_plix));
    MainDialog* second = m_app->GetMainDialog();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->IsShown());
    EXPECT_EQ(m_app->GetCoreData().Member<DtNumCopies>(), PdGetCoreDefaults().Member<DtNumCopies>());
    EXPECT_TRUE(m_app->IsReadOnlyMode());
    // Deletes the replaced dialog for real. Its end must not clear the application's pointer to
    // the new one, and only one top-level window may remain.
    Idle();
    EXPECT_EQ(m_app->GetMainDialog(), second);
    EXPECT_EQ(wxTopLevelWindows.GetCount(), 1U);
}

TEST_F(PlixStartTest, TheModelsPlugInFunctionsReachTheApplicationOnceInstalled)
{
    // Starts from empty hooks, so whatever is found below was put there by
    // PdInstallPlixApplication. The earlier set is kept and put back at the end.
    const PdPlixApplicationHooks before = PdInstallPlixApplicationHooks(PdPlixApplicationHooks());
    PdInstallPlixApplication();
    const PdPlixApplicationHooks& hooks = PdGetPlixApplicationHooks();
    ASSERT_TRUE(hooks.showDialog);
    EXPECT_TRUE(hooks.showDialog({}, 0, &m_plix));
    EXPECT_NE(m_app->GetMainDialog(), nullptr);
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtNumCopies>().SetVal(6);
    // The headless start yields a callable that takes the record and answers with the
    // application's own model, not a copy; its 6 copies replace the defaults the dialog opened on.
    EXPECT_EQ(PdPlixHeadlessStart(&m_plix)(record), &m_app->GetModel());
    EXPECT_EQ(m_app->GetCoreData().Member<DtNumCopies>().Val(), 6);
    PdInstallPlixApplicationHooks(before);
}

// A host in this process calls through the UI object, as a host that loads the settings bundle does.
TEST_F(PlixStartTest, AHostInThisProcessOpensTheDialogThroughTheUiObject)
{
    // The hooks are emptied and this test installs none itself, so the dialog can open only if the
    // UI object's own calls install them.
    const PdPlixApplicationHooks before = PdInstallPlixApplicationHooks(PdPlixApplicationHooks());
    com_talmo_ovrx_qav770_129_ui* ui = com_talmo_ovrx_qav770_129_ui_init();
    ASSERT_NE(ui, nullptr);
    const unsigned char noMac[6] = {};
    const PlixArray caller = {PlixMakeNumber(48), PlixMakeString("In-process host"), PlixMakeString(""),
                              PlixMakeString(""),  PlixMakeString("Job"),          PlixMakeNumber(0x0409),
                              PlixMakeString(""),  PlixMakeString(""),             PlixMakeString(""),
                              PlixMakeNumber(0),   PlixMakeData(noMac, sizeof(noMac)), PlixMakeString("")};
    const std::vector<unsigned char> text = TextWithCopies(8);
    const unsigned int readOnly = 1;
    // Arguments go by number: 1 is the settings text, 2 the read-only flag as the raw bytes of an
    // integer. In the answer 0 is the result, a single byte, and 1 the text.
    const PlixDictionary in = {{1, PlixMakeData(text.data(), text.size(), true)},
                               {2, PlixMakeData(&readOnly, sizeof(readOnly))}};
    PlixDictionary out;
    EXPECT_TRUE(com_talmo_ovrx_qav770_129_ui_PlixCallFunctionEx(ui, "ShowPluginAndGetChangedSettings", &in, &out, &caller));
    // Checked first because out[0] on a missing key would insert an empty entry, which the next
    // line would then dereference.
    ASSERT_EQ(out.count(0), 1U);
    EXPECT_EQ(out[0]->bytes, std::vector<unsigned char>{1});
    ASSERT_NE(m_app->GetMainDialog(), nullptr);
    EXPECT_TRUE(m_app->GetMainDialog()->IsShown());
    EXPECT_TRUE(m_app->IsReadOnlyMode());
    EXPECT_EQ(m_app->GetCoreData().Member<DtNumCopies>().Val(), 8);
    // The host's buffer is not written: the settings come back when the dialog closes.
    EXPECT_EQ(out[1]->bytes, text);
    com_talmo_ovrx_qav770_129_ui_release(ui);
    PdInstallPlixApplicationHooks(before);
}

TEST_F(PlixStartTest, OkSendsTheSettingsTextAndCancelNoData)
{
    ASSERT_TRUE(PdShowPluginAndGetChangedSettings(TextWithCopies(4), 0, &m_plix));
    Press(wxID_OK);
    ASSERT_EQ(m_peer.finished.size(), 1U);
    const std::string text = PdCoreData2String(m_app->GetCoreData(), PdSettingsTextForHost);
    EXPECT_TRUE(m_peer.finished[0].withData);
    // The data includes the terminating null character, hence size() + 1: a text of 10 characters
    // arrives as 11 bytes.
    EXPECT_EQ(m_peer.finished[0].data, std::string(text.c_str(), text.size() + 1));
    // Both searches stop at the same place when the first NumCopies entry reads 4; the newline
    // keeps a value such as 40 from matching.
    EXPECT_EQ(m_peer.finished[0].data.find("NumCopies=4\n"), m_peer.finished[0].data.find("NumCopies="));
    EXPECT_FALSE(m_peer.finished[0].cancelled);

    ASSERT_TRUE(PdShowPluginAndGetChangedSettings(TextWithCopies(5), 0, &m_plix));
    Press(wxID_CANCEL);
    // The peer keeps its list across dialogs, so the cancelled one is the second entry, at index
    // 1.
    ASSERT_EQ(m_peer.finished.size(), 2U);
    EXPECT_FALSE(m_peer.finished[1].withData);
    EXPECT_TRUE(m_peer.finished[1].cancelled);
}

TEST_F(PlixStartTest, TheSummaryRunsOnTheApplicationStartedHeadless)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtCoreDataLoadedFromPdUi>().Set(PdCoreDataLoadedFromPdUi_True);
    record.Member<DtNumCopies>().SetVal(2);
    std::string info;
    EXPECT_FALSE(PdMakeFeatureInfoStringInApp(PdSettingsTextBytes(record), info, nullptr));
    ASSERT_TRUE(PdMakeFeatureInfoStringInApp(PdSettingsTextBytes(record), info, &m_plix));
    EXPECT_TRUE(m_app->GetModel().GetUiModeFlags().IsSet(PdAppModel::UiMode_NoDeviceAccess));
    EXPECT_EQ(m_app->GetMainDialog(), nullptr);
    EXPECT_EQ(m_app->GetCoreData().Member<DtNumCopies>().Val(), 2);
    // The pairs of the started application against the defaults, in the caller's language.
    PdLocalizedJobSettings_t pairs;
    m_app->GetModel().GetLocalizedJobSettings(static_cast<PdLanguage_e>(0), PdGetCoreDefaults(), pairs);
    // The expected text is built from the pairs of the application's own model, so the summary
    // must come from the record just started, not from a separate one.
    EXPECT_EQ(info, PdMakeFeatureInfoText(pairs));
    // Two empty texts would also pass the comparison above, so one known pair is looked for. Names
    // and values are written as hex bytes: "C" is 43, "o" is 6F, and the value "2" is 32. Only the
    // start of the value is matched.
    EXPECT_NE(info.find("436F70696573=32"), std::string::npos);  // "Copies" = "2..."
}

}  // namespace
