/*
 * Tests how the settings helper is started, how it talks to the print panel, and how the real
 * helper program behaves as a child process. The start tests feed environment values to the reader
 * through a lookup function, so they need neither a process nor a pipe. The channel tests join a
 * panel and a helper channel in one process: requests go from the test thread down one pipe, a
 * reader thread answers them for the panel, and answers come back on the other. The program tests
 * spawn the built helper with a temporary HOME and judge it by its exit code, its error output,
 * the files left in that folder and the record the panel ends up with.
 */
#include "print_panel/helper/settings_helper.h"

#include "core/defaults/core_defaults.h"
#include "core/paper/platform_data_image.h"
#include "core/verification/record_verification.h"
#include "print_panel/settings_dialog_start.h"
#include "print_panel/tests/panel_test_support.h"
#include "tests/support/scoped_environment_variable.h"
#include "tests/support/temp_folder.h"
#include "util/codecs/hex.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <vector>
#include <thread>

namespace {

std::string FileNameOf(const PdCoreData& record)
{
    // The length is bounded at 253 bytes, so a name field without a terminating zero does not read
    // on past that point.
    return std::string(record.Member<DtFileName>().Val(), strnlen(record.Member<DtFileName>().Val(), 253));
}

// A panel and a helper channel in one process over two real pipes; the panel's reading runs on a
// thread as the print dialog's wait loop would run it.
class PanelAndHelper {
public:
    // The order matters: the panel must exist before its channel takes a pointer to it, and the
    // channel before the reader thread uses it. The helper comes last, when there is already a
    // reader for what it writes.
    PanelAndHelper()
    {
        // Once the panel has gone, a write to its pipe would raise SIGPIPE and end the whole test
        // process. Ignored, the write fails with an error instead. The setting is process-wide and
        // stays after the fixture is gone.
        signal(SIGPIPE, SIG_IGN);
        // Close-on-exec keeps these ends out of programs spawned by the same process. An inherited
        // writing end would keep the pipe open, and its reader would never see the end.
        EXPECT_EQ(pipe2(m_toPanel, O_CLOEXEC), 0);
        EXPECT_EQ(pipe2(m_toHelper, O_CLOEXEC), 0);
        window.level = PmWindowLevel_Floating;
        window.isActive = [this] { return active.load(); };
        dialog.callback.window = &window;
        dialog.panel = com_talmo_ovrx_qav770_129_settings_panel::panelWithCallback(dialog.callback, "/tmp");
        dialog.panel->SetPdeWindowLevel(window.level);
        m_panelChannel = std::make_unique<PipeCommunication>("TALMOPDE77", dialog.panel.get(), m_toHelper[1]);
        dialog.panel->SetPipeCommunication(m_panelChannel.get());
        // The loop body is empty because DataAvailable does the work, and its false result is what
        // lets the join in EndPanel return.
        m_panelReader = std::thread([this] {
            while (m_panelChannel->DataAvailable(m_toPanel[0])) {
            }
        });
        // The two pipes are crossed here: the helper writes where the panel's thread reads, and
        // reads where the panel's channel writes.
        helper = std::make_unique<PdSettingsHelperChannel>("TALMOPDE77", m_toPanel[1], m_toHelper[0],
                                                           [this](long long level) { raisedTo = level; });
    }
    // EndPanel must run first, since destroying a std::thread that is still joinable terminates
    // the process. The helper is then destroyed before its reading end is closed, so the
    // descriptor does not vanish while the channel still holds it.
    ~PanelAndHelper()
    {
        EndPanel();
        helper.reset();
        close(m_toHelper[0]);
    }
    // The print dialog's side goes away.
    void EndPanel()
    {
        // A null channel marks a panel that has already ended, so the destructor can call this
        // again after a test has done so itself.
        if (!m_panelChannel)
            return;
        // The helper sees the end of its input and closes its writing end, which ends the
        // panel's reading.
        m_panelChannel->Invalidate();
        // The thread uses both the channel and the reading end, so neither may be released before
        // it has been joined.
        m_panelReader.join();
        dialog.panel->SetPipeCommunication(nullptr);
        m_panelChannel.reset();
        close(m_toPanel[0]);
    }

    // Both values are atomic because they are shared between the test's thread and the channel
    // callbacks. The -1 in raisedTo means that no level has arrived yet.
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

TEST(SettingsHelperStart, ReadsTheSixValuesAndRefusesImagesThatAreNotWhole)
{
    PdCoreData record(PdGetCoreDefaults());
    record.Member<DtFileName>().SetVal("started with");
    const std::string hex = TlHexEncode(record.GetImage(), sizeof record);
    PdPlatformData platform;
    platform.m_pageSizeName.SetVal("Legal");
    platform.m_orientation.SetVal(1);
    const std::string platformHex = TlHexEncode(reinterpret_cast<const unsigned char*>(&platform), sizeof platform);
    std::map<std::string, std::string> variables{
        {"TALMOPDECONNECTION", "TALMOPDE11"},
        {"TALMOCOREDATA", hex},
        {"TALMOPLATFORMDATA", platformHex},
        {"TALMOPRINTERID", "queue"},
        {"TALMOPDEWINDOWLEVEL", "3"},
        {"TALMOUSERNAME", "alice"},
    };
    // The map is captured by reference, so later changes to it are seen by the next read. A
    // missing name gives null, as getenv does, and a returned pointer holds until its entry
    // changes.
    auto from = [&variables](const char* name) {
        const auto found = variables.find(name);
        return found == variables.end() ? static_cast<const char*>(nullptr) : found->second.c_str();
    };
    PdSettingsHelperStart start;
    ASSERT_EQ(PdReadSettingsHelperStart(from, start), PdSettingsHelperStart_Ready);
    EXPECT_EQ(start.connectionName, "TALMOPDE11");
    EXPECT_EQ(FileNameOf(*start.record), "started with");
    EXPECT_EQ(std::memcmp(&start.platformData, &platform, sizeof platform), 0);
    EXPECT_EQ(start.printerId, "queue");
    EXPECT_EQ(start.windowLevel, 3);
    EXPECT_EQ(start.userName, "alice");

    // A level with trailing characters is not read as 3 but becomes 0, and the start still counts
    // as ready: a bad level does not stop the dialog, unlike a bad record.
    variables["TALMOPDEWINDOWLEVEL"] = "3x";
    ASSERT_EQ(PdReadSettingsHelperStart(from, start), PdSettingsHelperStart_Ready);
    EXPECT_EQ(start.windowLevel, 0);

    // Random bytes behind the right version word: verified before the dialog sees them.
    std::mt19937 random(86);
    // Eight hex digits are the first four bytes, kept so that the version check passes and the
    // noise reaches the verification. The generator's fixed seed gives the same noise on each run.
    std::string noise = hex.substr(0, 8);
    while (noise.size() < hex.size())
        noise += "0123456789ABCDEF"[random() % 16];
    variables["TALMOCOREDATA"] = noise;
    ASSERT_EQ(PdReadSettingsHelperStart(from, start), PdSettingsHelperStart_Ready);
    // Verifying a copy must succeed and leave it byte for byte equal, which shows that the reader
    // handed out a record that had nothing left to repair.
    PdCoreData again(*start.record);
    EXPECT_TRUE(PdVerifyCoreData(again));
    EXPECT_EQ(std::memcmp(again.GetImage(), start.record->GetImage(), sizeof again), 0);

    PdCoreData otherVersion(record);
    otherVersion.SetVersion(otherVersion.GetVersion() + 1);
    std::string notHex = hex;
    // Digit 100 belongs to byte 50. The length and the version stay right, so the refusal has to
    // come from the bad digit itself.
    notHex[100] = 'x';
    // Each row spoils one variable. Two digits fewer or more make an image one byte too short or
    // too long, and both are refused: the size must match exactly.
    const struct {
        const char* name;
        std::string value;
        PdSettingsHelperStart_e result;
    } broken[] = {
        {"TALMOCOREDATA", hex.substr(2), PdSettingsHelperStart_BadRecord},
        {"TALMOCOREDATA", hex + "00", PdSettingsHelperStart_BadRecord},
        {"TALMOCOREDATA", notHex, PdSettingsHelperStart_BadRecord},
        {"TALMOCOREDATA", TlHexEncode(otherVersion.GetImage(), sizeof otherVersion), PdSettingsHelperStart_BadRecord},
        {"TALMOCOREDATA", "", PdSettingsHelperStart_BadRecord},
        {"TALMOPLATFORMDATA", "XY", PdSettingsHelperStart_BadPlatformData},
        {"TALMOPLATFORMDATA", platformHex.substr(2), PdSettingsHelperStart_BadPlatformData},
        {"TALMOPLATFORMDATA", platformHex + "00", PdSettingsHelperStart_BadPlatformData},
        {"TALMOPDECONNECTION", "", PdSettingsHelperStart_NoConnection},
    };
    for (const auto& b : broken) {
        SCOPED_TRACE(std::string(b.name) + "=" + b.value.substr(0, 16));
        auto spoilt = variables;
        // The shared map still holds the noise from above, so the good record is put back first.
        // The row's value goes in second, or a spoilt record would be overwritten by the good one.
        spoilt["TALMOCOREDATA"] = hex;
        spoilt[b.name] = b.value;
        auto spoiltFrom = [&spoilt](const char* name) {
            const auto found = spoilt.find(name);
            return found == spoilt.end() ? static_cast<const char*>(nullptr) : found->second.c_str();
        };
        PdSettingsHelperStart refused;
        EXPECT_EQ(PdReadSettingsHelperStart(spoiltFrom, refused), b.result);
        EXPECT_FALSE(std::string(PdDescribeSettingsHelperStart(b.result)).empty());
    }

    // A whole page setup of any bytes is taken only back within the print system's ranges.
    auto wild = variables;
    wild["TALMOCOREDATA"] = hex;
    // Every byte becomes 0xFF while the length stays right, so the image passes the size check and
    // its fields have to be brought into range.
    wild["TALMOPLATFORMDATA"] = std::string(platformHex.size(), 'F');
    PdSettingsHelperStart repaired;
    ASSERT_EQ(PdReadSettingsHelperStart(
                  [&wild](const char* name) {
                      const auto found = wild.find(name);
                      return found == wild.end() ? static_cast<const char*>(nullptr) : found->second.c_str();
                  },
                  repaired),
              PdSettingsHelperStart_Ready);
    PdPlatformData inRange = repaired.platformData;
    EXPECT_TRUE(PdRepairPlatformData(inRange));
}

// The helper program with a record cut short: it ends with an error before it starts the dialog,
// which could only have started from the default record.
TEST(SettingsHelperProgram, ACutRecordEndsTheHelperBeforeTheDialogStarts)
{
    TempFolder home;
    const std::string hex = TlHexEncode(PdGetCoreDefaults().GetImage(), sizeof(PdCoreData));
    PdPlatformData platform;
    std::vector<std::string> variables{
        "HOME=" + home.Path(),
        "TALMOPDECONNECTION=TALMOPDE" + std::to_string(getpid()) + "cut",
        "TALMOCOREDATA=" + hex.substr(0, hex.size() / 2),
        "TALMOPLATFORMDATA=" + TlHexEncode(reinterpret_cast<const unsigned char*>(&platform), sizeof platform),
    };
    // The pointers lead into the strings of the vector above, so that vector must not change until
    // the program is spawned. The null at the end closes the list, as posix_spawn expects.
    std::vector<char*> environment;
    for (std::string& variable : variables)
        environment.push_back(&variable[0]);
    environment.push_back(nullptr);
    int errors[2];
    ASSERT_EQ(pipe2(errors, O_CLOEXEC), 0);
    posix_spawn_file_actions_t files;
    ASSERT_EQ(posix_spawn_file_actions_init(&files), 0);
    // The duplicate on standard error does not carry the close-on-exec flag, so it survives into
    // the helper while the two original ends are closed there.
    posix_spawn_file_actions_adddup2(&files, errors[1], STDERR_FILENO);
    std::string program = PD_TEST_SETTINGS_UI_HELPER;
    char* argv[] = {&program[0], nullptr};
    pid_t child = -1;
    ASSERT_EQ(posix_spawn(&child, program.c_str(), &files, nullptr, argv, environment.data()), 0);
    posix_spawn_file_actions_destroy(&files);
    // The parent's copy of the writing end has to go, or the read below would not see the end of
    // the output when the helper exits.
    close(errors[1]);
    std::string said;
    char buffer[256];
    pollfd entry{errors[0], POLLIN, 0};
    // Ends at the end of the output, at a read error, or after ten seconds without anything new.
    while (poll(&entry, 1, 10000) > 0) {
        const ssize_t got = read(errors[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        said.append(buffer, static_cast<std::size_t>(got));
    }
    close(errors[0]);
    int status = 0;
    // Waits up to 1000 times 10 ms, about ten seconds. If the helper has not ended by then, status
    // is still 0, which reads as exit code 0 and fails the check for 2.
    for (int wait = 0; wait < 1000 && waitpid(child, &status, WNOHANG) != child; ++wait)
        usleep(10000);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status;
    EXPECT_NE(said.find(PdDescribeSettingsHelperStart(PdSettingsHelperStart_BadRecord)), std::string::npos) << said;
    struct stat info {};
    // The dialog's start would leave this file in HOME, so its absence shows that the helper
    // stopped before that.
    EXPECT_NE(stat((home.Path() + "/ui_started.txt").c_str(), &info), 0);
}

TEST(SettingsHelperChannel, TheHelpersRequestsGetThePanelsAnswersAndTheRecordLands)
{
    PanelAndHelper both;
    PdCoreData record(PdGetCoreDefaults());
    record.Member<DtFileName>().SetVal("applied in the helper");
    both.helper->SendUiProcessId(4242);
    both.helper->ApplyRecord(record);
    // Both states are asked for, so a fixed answer could not pass. An empty optional would mean
    // that no answer came.
    for (bool active : {false, true}) {
        both.active = active;
        EXPECT_EQ(both.helper->IsAppActive(), std::optional<bool>(active));
    }
    EXPECT_EQ(both.helper->GetPdeWindowLevel(), std::optional<long long>(PmWindowLevel_Floating));
    // The answers came after the earlier frames, so those have been handled.
    EXPECT_EQ(FileNameOf(both.dialog.panel->GetCoreData()), "applied in the helper");
    EXPECT_EQ(both.dialog.panel->GetProcessIdOfUi(), 4242);

    both.dialog.panel->AppActivated(PdAppNotification_DidBecomeActive);
    // The level arrives on another thread with no request to wait for, so the test polls for up to
    // 200 times 10 ms, two seconds.
    for (int i = 0; i < 200 && both.raisedTo == -1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(both.raisedTo, PmWindowLevel_Floating);
}

TEST(SettingsHelperChannel, WithThePanelGoneRequestsReturnAtOnce)
{
    PanelAndHelper both;
    // The local helper is declared after the fixture and so destroyed before it, while its reading
    // end is still open.
    std::unique_ptr<PdSettingsHelperChannel> helper = std::move(both.helper);
    both.EndPanel();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(helper->IsAppActive().has_value());
    std::string password = "kept";
    // With nobody to answer, the call returns an error code and leaves the caller's string as it
    // was, so a lost panel cannot be taken for an empty password.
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
    // An empty password is refused with 1, which differs from both success and a missing item.
    EXPECT_EQ(both.helper->SetKeyChainPassword("ORVANTI_X7700_AccountTrack", "frank", ""), 1);
    // The account does have a password, but under another service name, so the lookup must match
    // the service as well.
    EXPECT_EQ(both.helper->GetKeyChainPassword("login", "frank", password), errSecItemNotFound);
}

// The real helper program, started by the panel, starts the settings UI with the connection name,
// reports its pid and serves it over the peer link: OK lands the record in the print settings,
// Cancel leaves them; the helper ends with the UI.
TEST(SettingsHelperProgram, ServesTheUiOverThePeerLinkAndEndsWithIt)
{
    // The printer id chooses how the dialog ends. Each round has its own folder, declared before
    // the scoped variables so that they are restored before it is removed.
    for (const std::string printerId : {"ok", "cancel"}) {
        TempFolder home;
        const ScopedEnvironmentVariable homeVariable("HOME", home.Path().c_str());
        // The user's own folders and languages reach the dialog as they would in process.
        const ScopedEnvironmentVariable configHome("XDG_CONFIG_HOME", (home.Path() + "/config").c_str());
        const ScopedEnvironmentVariable dataHome("XDG_DATA_HOME", (home.Path() + "/data").c_str());
        const ScopedEnvironmentVariable cacheHome("XDG_CACHE_HOME", (home.Path() + "/cache").c_str());
        const ScopedEnvironmentVariable languages("LANGUAGE", "fr:de");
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
        // Splits at the first equals sign, so a value may contain more of them: "A=b=c" gives the
        // key A and the value "b=c".
        for (std::string line; std::getline(started, line);)
            values[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
        // Checked before the lookup below, because operator[] would add an empty entry for a
        // missing key.
        ASSERT_EQ(values.count("pid"), 1u);
        EXPECT_EQ(std::to_string(dialog.panel->GetProcessIdOfUi()), values["pid"]);
        // Compares just the prefix, the eight letters plus the digits of this process's id: for
        // process 1234 that is twelve characters, and whatever follows is free.
        EXPECT_EQ(values["TALMOPDECONNECTION"].compare(0, 8 + std::to_string(getpid()).size(),
                                                       "TALMOPDE" + std::to_string(getpid())),
                  0);
        // The record itself must not be passed on in the dialog's environment; the dialog gets it
        // over the link.
        EXPECT_EQ(values.count("TALMOCOREDATA"), 0u);
        EXPECT_EQ(values.count("HOME"), 1u);
        EXPECT_EQ(values["XDG_CONFIG_HOME"], home.Path() + "/config");
        EXPECT_EQ(values["XDG_DATA_HOME"], home.Path() + "/data");
        EXPECT_EQ(values["XDG_CACHE_HOME"], home.Path() + "/cache");
        EXPECT_EQ(values["LANGUAGE"], "fr:de");

        std::ifstream level(home.Path() + "/ui_level.txt");
        std::string levelText;
        level >> levelText;
        EXPECT_EQ(levelText, "3") << printerId;
        const std::string expected = printerId == "ok" ? "OK over the peer link" : "before";
        EXPECT_EQ(FileNameOf(dialog.panel->GetCoreData()), expected) << printerId;
    }
}

// A dialog that ends with an error: the helper passes the failure on, the button says so, and the
// panel's record stays.
TEST(SettingsHelperProgram, ADialogThatFailsMakesTheHelperFail)
{
    TempFolder home;
    const ScopedEnvironmentVariable homeVariable("HOME", home.Path().c_str());
    PmHostWindow window;
    PanelDialog dialog;
    dialog.callback.window = &window;
    dialog.callback.printerId = "fail";
    dialog.panel = com_talmo_ovrx_qav770_129_settings_panel::panelWithCallback(dialog.callback, "/tmp");
    ASSERT_NE(dialog.panel, nullptr);
    PdCoreData named(PdGetCoreDefaults());
    named.Member<DtFileName>().SetVal("before");
    // Asserted, because the last check proves that the record was kept only if this name was
    // really set.
    ASSERT_TRUE(dialog.panel->SetCoreData(named.GetImage(), sizeof named));
    const PdSettingsHelperRun run = PdRunSettingsHelper(*dialog.panel, PD_TEST_SETTINGS_UI_HELPER);
    ASSERT_TRUE(run.started) << run.caught;
    EXPECT_TRUE(WIFEXITED(run.waitStatus) && WEXITSTATUS(run.waitStatus) == 3) << run.waitStatus;
    // The program did start, yet its exit code 3 must still be reported as a failure, so started
    // alone does not mean success.
    EXPECT_EQ(PdSettingsStartFailureOf(run), PdSettingsStartFailure_Failed);
    EXPECT_EQ(FileNameOf(dialog.panel->GetCoreData()), "before");
}
