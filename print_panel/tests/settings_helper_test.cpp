#include "print_panel/helper/settings_helper.h"

#include "core/defaults/core_defaults.h"
#include "print_panel/settings_dialog_start.h"
#include "print_panel/tests/panel_test_support.h"
#include "tests/support/scoped_environment_variable.h"
#include "tests/support/temp_folder.h"
#include "util/codecs/hex.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

namespace {

std::string FileNameOf(const PdCoreData& record)
{
    return std::string(record.Member<DtFileName>().Val(), strnlen(record.Member<DtFileName>().Val(), 253));
}

// A panel and a helper channel in one process over two real pipes; the panel's reading runs on a
// thread as the print dialog's wait loop would run it.
class PanelAndHelper {
public:
    PanelAndHelper()
    {
        signal(SIGPIPE, SIG_IGN);
        EXPECT_EQ(pipe2(m_toPanel, O_CLOEXEC), 0);
        EXPECT_EQ(pipe2(m_toHelper, O_CLOEXEC), 0);
        window.level = PmWindowLevel_Floating;
        window.isActive = [this] { return active.load(); };
        dialog.callback.window = &window;
        dialog.panel = com_talmo_ovrx_qav770_129_settings_panel::panelWithCallback(dialog.callback, "/tmp");
        dialog.panel->SetPdeWindowLevel(window.level);
        m_panelChannel = std::make_unique<PipeCommunication>("TALMOPDE77", dialog.panel.get(), m_toHelper[1]);
        dialog.panel->SetPipeCommunication(m_panelChannel.get());
        m_panelReader = std::thread([this] {
            while (m_panelChannel->DataAvailable(m_toPanel[0])) {
            }
        });
        helper = std::make_unique<PdSettingsHelperChannel>("TALMOPDE77", m_toPanel[1], m_toHelper[0],
                                                           [this](long long level) { raisedTo = level; });
    }
    ~PanelAndHelper()
    {
        EndPanel();
        helper.reset();
        close(m_toHelper[0]);
    }
    // The print dialog's side goes away.
    void EndPanel()
    {
        if (!m_panelChannel)
            return;
        // The helper sees the end of its input and closes its writing end, which ends the
        // panel's reading.
        m_panelChannel->Invalidate();
        m_panelReader.join();
        dialog.panel->SetPipeCommunication(nullptr);
        m_panelChannel.reset();
        close(m_toPanel[0]);
    }

    std::atomic<bool> active{false};
    std::atomic<long long> raisedTo{-1};
    PmHostWindow window;
    PanelDialog dialog;
    std::unique_ptr<PdSettingsHelperChannel> helper;

private:
    int m_toPanel[2] = {-1, -1};
    int m_toHelper[2] = {-1, -1};
    std::unique_ptr<PipeCommunication> m_panelChannel;
    std::thread m_panelReader;
};

}  // namespace

TEST(SettingsHelperStart, ReadsTheSixValuesAndFallsBackForBrokenRecords)
{
    PdCoreData record(PdGetCoreDefaults());
    record.Member<DtFileName>().SetVal("started with");
    const std::string hex = TlHexEncode(record.GetImage(), sizeof record);
    PdPlatformData platform{};
    std::memset(&platform, 0x21, sizeof platform);
    std::map<std::string, std::string> variables{
        {"TALMOPDECONNECTION", "TALMOPDE11"},
        {"TALMOCOREDATA", hex},
        {"TALMOPLATFORMDATA", TlHexEncode(reinterpret_cast<const unsigned char*>(&platform), sizeof platform)},
        {"TALMOPRINTERID", "queue"},
        {"TALMOPDEWINDOWLEVEL", "3"},
        {"TALMOUSERNAME", "alice"},
    };
    auto from = [&variables](const char* name) {
        const auto found = variables.find(name);
        return found == variables.end() ? static_cast<const char*>(nullptr) : found->second.c_str();
    };
    PdSettingsHelperStart start;
    ASSERT_TRUE(PdReadSettingsHelperStart(from, start));
    EXPECT_EQ(start.connectionName, "TALMOPDE11");
    EXPECT_EQ(FileNameOf(*start.record), "started with");
    EXPECT_EQ(std::memcmp(&start.platformData, &platform, sizeof platform), 0);
    EXPECT_EQ(start.printerId, "queue");
    EXPECT_EQ(start.windowLevel, 3);
    EXPECT_EQ(start.userName, "alice");

    variables["TALMOCOREDATA"] = hex.substr(2);
    variables["TALMOPLATFORMDATA"] = "XY";
    variables["TALMOPDEWINDOWLEVEL"] = "3x";
    ASSERT_TRUE(PdReadSettingsHelperStart(from, start));
    EXPECT_EQ(FileNameOf(*start.record), "");
    EXPECT_EQ(start.windowLevel, 0);
    variables.erase("TALMOPDECONNECTION");
    EXPECT_FALSE(PdReadSettingsHelperStart(from, start));
}

TEST(SettingsHelperChannel, TheHelpersRequestsGetThePanelsAnswersAndTheRecordLands)
{
    PanelAndHelper both;
    PdCoreData record(PdGetCoreDefaults());
    record.Member<DtFileName>().SetVal("applied in the helper");
    both.helper->SendUiProcessId(4242);
    both.helper->ApplyRecord(record);
    for (bool active : {false, true}) {
        both.active = active;
        EXPECT_EQ(both.helper->IsAppActive(), std::optional<bool>(active));
    }
    EXPECT_EQ(both.helper->GetPdeWindowLevel(), std::optional<long long>(PmWindowLevel_Floating));
    // The answers came after the earlier frames, so those have been handled.
    EXPECT_EQ(FileNameOf(both.dialog.panel->GetCoreData()), "applied in the helper");
    EXPECT_EQ(both.dialog.panel->GetProcessIdOfUi(), 4242);

    both.dialog.panel->AppActivated(PdAppNotification_DidBecomeActive);
    for (int i = 0; i < 200 && both.raisedTo == -1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(both.raisedTo, PmWindowLevel_Floating);
}

TEST(SettingsHelperChannel, WithThePanelGoneRequestsReturnAtOnce)
{
    PanelAndHelper both;
    std::unique_ptr<PdSettingsHelperChannel> helper = std::move(both.helper);
    both.EndPanel();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(helper->IsAppActive().has_value());
    std::string password = "kept";
    EXPECT_EQ(helper->GetKeyChainPassword("ORVANTI_X7700_Authentication", "alice", password), -25293);
    EXPECT_EQ(password, "kept");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

// Under the test keyring (the keychain rerun).
TEST(HelperKeyChainTest, PasswordsAreStoredAndReadThroughThePanel)
{
    PanelAndHelper both;
    EXPECT_EQ(both.helper->SetKeyChainPassword("ORVANTI_X7700_AccountTrack", "frank", "pa55"), 0);
    std::string password;
    EXPECT_EQ(both.helper->GetKeyChainPassword("ORVANTI_X7700_AccountTrack", "frank", password), 0);
    EXPECT_EQ(password, "pa55");
    password = "kept";
    EXPECT_EQ(both.helper->GetKeyChainPassword("ORVANTI_X7700_AccountTrack", "nobody", password), errSecItemNotFound);
    EXPECT_EQ(password, "kept");
    EXPECT_EQ(both.helper->SetKeyChainPassword("ORVANTI_X7700_AccountTrack", "frank", ""), 1);
    EXPECT_EQ(both.helper->GetKeyChainPassword("login", "frank", password), errSecItemNotFound);
}

// The real helper program, started by the panel, starts the settings UI with the connection name,
// reports its pid and serves it over the peer link: OK lands the record in the print settings,
// Cancel leaves them; the helper ends with the UI.
TEST(SettingsHelperProgram, ServesTheUiOverThePeerLinkAndEndsWithIt)
{
    for (const std::string printerId : {"ok", "cancel"}) {
        TempFolder home;
        const ScopedEnvironmentVariable homeVariable("HOME", home.Path().c_str());
        PmHostWindow window;
        window.level = PmWindowLevel_Floating;
        PanelDialog dialog;
        dialog.callback.window = &window;
        dialog.callback.printerId = printerId;
        dialog.panel = com_talmo_ovrx_qav770_129_settings_panel::panelWithCallback(dialog.callback, "/tmp");
        ASSERT_NE(dialog.panel, nullptr);
        PdCoreData named(PdGetCoreDefaults());
        named.Member<DtFileName>().SetVal("before");
        dialog.panel->SetCoreData(named.GetImage(), sizeof named);

        const PdSettingsHelperRun run = PdRunSettingsHelper(*dialog.panel, PD_TEST_SETTINGS_UI_HELPER);
        ASSERT_TRUE(run.started) << run.caught;
        EXPECT_TRUE(WIFEXITED(run.waitStatus) && WEXITSTATUS(run.waitStatus) == 0) << run.waitStatus;

        std::ifstream started(home.Path() + "/ui_started.txt");
        std::map<std::string, std::string> values;
        for (std::string line; std::getline(started, line);)
            values[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
        ASSERT_EQ(values.count("pid"), 1u);
        EXPECT_EQ(std::to_string(dialog.panel->GetProcessIdOfUi()), values["pid"]);
        EXPECT_EQ(values["TALMOPDECONNECTION"].compare(0, 8 + std::to_string(getpid()).size(),
                                                       "TALMOPDE" + std::to_string(getpid())),
                  0);
        EXPECT_EQ(values.count("TALMOCOREDATA"), 0u);
        EXPECT_EQ(values.count("HOME"), 1u);

        std::ifstream level(home.Path() + "/ui_level.txt");
        std::string levelText;
        level >> levelText;
        EXPECT_EQ(levelText, "3") << printerId;
        const std::string expected = printerId == "ok" ? "OK over the peer link" : "before";
        EXPECT_EQ(FileNameOf(dialog.panel->GetCoreData()), expected) << printerId;
    }
}
