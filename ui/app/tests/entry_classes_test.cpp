#include "ui/app/entry_classes.h"

#include "app_model/stored/driver_config.h"
#include "tests/support/gui/gui_test_environment.h"
#include "tests/support/scoped_environment_variable.h"
#include "tests/support/temp_folder.h"
#include "util/config/preference_folders.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

// This program's list of what the GTK stack keeps for the life of a process; the started programs
// get the same list.
extern "C" const char* __lsan_default_suppressions();

namespace {

std::string WriteLeakSuppressions(const std::string& folder)
{
    const std::string path = folder + "/lsan_suppressions.txt";
    if (FILE* const file = std::fopen(path.c_str(), "w")) {
        std::fputs(__lsan_default_suppressions(), file);
        std::fclose(file);
    }
    return "suppressions=" + path;
}

// The test server program, which starts settings_ui or runs it in its own process, under the X
// server of this program (its DISPLAY passes on), with a home and runtime folder of the test's.
class EntryTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(StartGui()); }

    // Its "key=value" lines.
    std::map<std::string, std::string> RunServer(const std::vector<std::string>& arguments)
    {
        std::string command = PD_PEER_TEST_SERVER;
        for (const std::string& argument : arguments)
            command += " '" + argument + "'";
        std::map<std::string, std::string> lines;
        FILE* const output = ::popen(command.c_str(), "r");
        if (output == nullptr)
            return lines;
        char buffer[512];
        while (std::fgets(buffer, sizeof(buffer), output) != nullptr) {
            std::string line(buffer);
            if (!line.empty() && line.back() == '\n')
                line.pop_back();
            const auto equals = line.find('=');
            if (equals != std::string::npos)
                lines[line.substr(0, equals)] = line.substr(equals + 1);
        }
        const int status = ::pclose(output);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
        return lines;
    }

    TempFolder m_home;
    TempFolder m_runtime;
    ScopedEnvironmentVariable m_homeVariable{"HOME", m_home.Path().c_str()};
    ScopedEnvironmentVariable m_config{"XDG_CONFIG_HOME", (m_home.Path() + "/config").c_str()};
    ScopedEnvironmentVariable m_runtimeVariable{"XDG_RUNTIME_DIR", m_runtime.Path().c_str()};
    ScopedEnvironmentVariable m_pde{"TALMOPDECONNECTION", nullptr};
    ScopedEnvironmentVariable m_plix{"TALMOPLIXCONNECTION", nullptr};
    ScopedEnvironmentVariable m_leaks{"LSAN_OPTIONS", WriteLeakSuppressions(m_runtime.Path()).c_str()};
    // No print scheduler: the printer lookups fail at once.
    ScopedEnvironmentVariable m_cups{"CUPS_SERVER", (m_runtime.Path() + "/no-cupsd").c_str()};
};

TEST_F(EntryTest, TheHelpersStartServesTheDialogUntilTheLinkGoes)
{
    auto lines = RunServer({"serve", SETTINGS_UI_PROGRAM, "TALMOPDECONNECTION"});
    EXPECT_EQ(lines["error"], "");
    EXPECT_EQ(lines["delegate"], "1");
    EXPECT_EQ(lines["coreData"], "1");
    EXPECT_EQ(lines["raise"], "answered");
    EXPECT_EQ(lines["plix"], "crc");
    EXPECT_EQ(lines["plixCase"], "refused");
    // connectionDied ends the application.
    EXPECT_EQ(lines["settings_ui"], "exited 0");
}

TEST_F(EntryTest, APlixHostsStartAnswersPlixCallsWithoutAskingForTheRecord)
{
    auto lines = RunServer({"serve", SETTINGS_UI_PROGRAM, "TALMOPLIXCONNECTION"});
    EXPECT_EQ(lines["delegate"], "1");
    EXPECT_EQ(lines["coreData"], "0");
    EXPECT_EQ(lines["plix"], "crc");
    EXPECT_EQ(lines["plixCase"], "refused");
    EXPECT_EQ(lines["settings_ui"], "exited 0");
}

TEST_F(EntryTest, APlixHostOfItsOwnProcessGetsTheDialogAtOnceTheSummaryAndTheFileTypes)
{
    auto lines = RunServer({"plixhost", SETTINGS_UI_PROGRAM});
    EXPECT_EQ(lines["error"], "");
    EXPECT_EQ(lines["showWithoutCaller"], "false");
    EXPECT_EQ(lines["show"], "true");
    EXPECT_EQ(lines["showAgain"], "true");
    EXPECT_EQ(lines["summary"], "JSIV=10;");
    EXPECT_EQ(lines["fileTypes"], "00 00 00 FF");
    EXPECT_EQ(lines["settings_ui"], "exited 0");
}

// A start that cannot reach its peer is a failed start.
TEST_F(EntryTest, AForeignServerOrNoneEndsTheStartBeforeAnyMessage)
{
    auto foreign = RunServer({"foreign", SETTINGS_UI_PROGRAM});
    EXPECT_EQ(foreign["settings_ui"], "exited 1");
    EXPECT_EQ(foreign["received"], "0");
    auto none = RunServer({"noserver", SETTINGS_UI_PROGRAM});
    EXPECT_EQ(none["settings_ui"], "exited 1");
}

// The helper's start with a record that is no whole record of this version: the dialog does not
// start from the defaults, hands nothing back and ends with a failure the helper sees.
TEST_F(EntryTest, TheHelpersStartWithACutRecordEndsWithAFailureAndHandsNothingBack)
{
    auto cut = RunServer({"serve-record", SETTINGS_UI_PROGRAM, "cut"});
    EXPECT_EQ(cut["error"], "");
    EXPECT_EQ(cut["coreData"], "1");
    EXPECT_EQ(cut["alive"], "no");
    EXPECT_EQ(cut["settings_ui"], "exited 1");
    EXPECT_EQ(cut["setCoreData"], "0");
    auto whole = RunServer({"serve-record", SETTINGS_UI_PROGRAM, "whole"});
    EXPECT_EQ(whole["alive"], "yes");
    EXPECT_EQ(whole["settings_ui"], "exited 0");
}

// The panel's start in process: a cut record ends it before any dialog and nothing comes back; a
// record of random bytes behind the right version word runs the dialog on its verified values.
TEST_F(EntryTest, ThePlugInStartTakesOnlyAWholeRecordAndVerifiesIt)
{
    auto cut = RunServer({"plugin-record", "cut"});
    EXPECT_EQ(cut["run1"], "NO");
    EXPECT_EQ(cut["coreData"], "1");
    EXPECT_EQ(cut["plugIn"], "");
    EXPECT_EQ(cut["setCoreData"], "0");
    auto random = RunServer({"plugin-record", "random"});
    EXPECT_EQ(random["run1"], "YES");
    EXPECT_EQ(random["dialogVerified"], "yes");
    EXPECT_EQ(random["setCoreData"], "1");
    EXPECT_EQ(random["returnedVerified"], "yes");
}

// settings_ui takes no arguments but the help: -h or --help print the usage and end well, any other
// argument gives what is wrong, the usage and a failure; with a display and without one, where the
// usage comes before the display is asked for and a start without arguments fails for the display.
TEST_F(EntryTest, SettingsUiPrintsItsUsageForTheHelpAndRefusesOtherArguments)
{
    const struct {
        const char* arguments;
        int status;
        bool usageOnOutput;  // else on the error stream, after the problem
        const char* problem;
    } cases[] = {
        {"--help", 0, true, ""},
        {"-h", 0, true, ""},
        {"--help job.ps", 0, true, ""},
        {"job.ps", 1, false, "Unexpected parameter 'job.ps'"},
        {"--verbose", 1, false, "Unknown long option 'verbose'"},
        {"-x", 1, false, "Unknown option 'x'"},
    };
    const std::string errors = m_runtime.Path() + "/errors.txt";
    // The sanitized program's own report of the suppressions it used stays off the error stream.
    const std::string quietLeakCheck = std::string("LSAN_OPTIONS='") + std::getenv("LSAN_OPTIONS") +
                                       ":print_suppressions=0' ";
    const auto run = [&](const std::string& environment, const std::string& arguments, std::string& output) {
        const std::string command = "env " + environment + quietLeakCheck + std::string(SETTINGS_UI_PROGRAM) +
                                    (arguments.empty() ? "" : " " + arguments) + " 2>" + errors;
        FILE* const pipe = ::popen(command.c_str(), "r");
        if (pipe == nullptr)
            return -1;
        char buffer[512];
        while (std::fgets(buffer, sizeof(buffer), pipe) != nullptr)
            output += buffer;
        const int status = ::pclose(pipe);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    for (const char* environment : {"", "-u DISPLAY -u WAYLAND_DISPLAY "}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(environment) + c.arguments);
            std::string output;
            EXPECT_EQ(run(environment, c.arguments, output), c.status);
            const std::string problems = ReadWholeFile(errors);
            const std::string& usage = c.usageOnOutput ? output : problems;
            EXPECT_NE(usage.find("Usage: settings_ui [-h]"), std::string::npos) << usage;
            EXPECT_NE(usage.find("-h, --help"), std::string::npos) << usage;
            EXPECT_NE(usage.find("TALMOPDECONNECTION"), std::string::npos) << usage;
            if (c.usageOnOutput) {
                EXPECT_EQ(problems, "");
            } else {
                EXPECT_EQ(output, "");
                EXPECT_EQ(problems.rfind(c.problem, 0), 0u) << problems;
                EXPECT_LT(problems.find(c.problem), problems.find("Usage")) << problems;
            }
        }
    }
    // Without arguments and without a display the start fails for the display, with no usage.
    std::string output;
    EXPECT_EQ(run("-u DISPLAY -u WAYLAND_DISPLAY ", "", output), 1);
    EXPECT_EQ(output, "");
    EXPECT_EQ(ReadWholeFile(errors).find("Usage"), std::string::npos) << ReadWholeFile(errors);
}

// settings_ui started alone, as a user starts it, with no preferences file: the locale's unit
// everywhere it shows (the shifting page's unit texts, the paper profiles' size columns, the
// driver options' unit), inches in a U.S. locale and millimetres in a British one. The dialog is
// driven by the script runner of test builds and cancelled.
TEST_F(EntryTest, TheProgramStartedAloneShowsTheLocalesUnit)
{
    const struct {
        const char* lang;
        const char* shift;
        const char* sizes;
        const char* unit;
    } cases[] = {
        {"en_US.UTF-8", "inch [-9.84\u20269.84]", "|W (in)|H (in)|", "U.S."},
        {"en_GB.UTF-8", "mm [-250.0\u2026250.0]", "|W (mm)|H (mm)|", "Metric"},
    };
    const std::string preferences = m_home.Path() + "/config";
    const std::string log = preferences + "/pd-ui-test-script.log";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        std::filesystem::remove_all(preferences);
        std::filesystem::create_directories(preferences);
        WriteWholeFile(preferences + "/pd-ui-test-script",
                       "page ShiftingPanel\ntext SHIFTING_LBL_HORIZONTALSHIFTUNIT\npage PaperPanel\n"
                       "text PAPER_LIST_PAPERPROFILES\npage OptionsPanel\ntext OPTIONS_PNL_MEASUREUNIT\ncancel\n");
        // The preferences folder named for the program itself: the GUI environment of the first
        // test to start it in this process sets its own folders over the fixture's. A program that
        // never finds its script would wait for a user: two minutes at most.
        const std::string command = std::string("env LANG=") + c.lang + " LC_ALL= LC_MEASUREMENT= XDG_CONFIG_HOME='" +
                                    preferences + "' timeout 120 " + SETTINGS_UI_PROGRAM + " >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        const std::string steps = ReadWholeFile(log);
        EXPECT_NE(steps.find(std::string("text SHIFTING_LBL_HORIZONTALSHIFTUNIT: shows \"") + c.shift + "\"\n"),
                  std::string::npos)
            << steps;
        const std::string::size_type sizes = steps.find("text PAPER_LIST_PAPERPROFILES: shows \"");
        ASSERT_NE(sizes, std::string::npos) << steps;
        EXPECT_NE(steps.substr(sizes, steps.find('\n', sizes) - sizes).find(c.sizes), std::string::npos) << steps;
        EXPECT_NE(steps.find(std::string("text OPTIONS_PNL_MEASUREUNIT: shows \"") + c.unit + "\"\n"),
                  std::string::npos)
            << steps;
        EXPECT_NE(steps.find("cancel: done\n"), std::string::npos) << steps;
    }
}

// settings_ui started alone speaks the user's language as the C library chooses the language of
// messages (LANGUAGE outside the C locale, in place of the first of LC_ALL, LC_MESSAGES and LANG),
// unless the user chose another in the dialog before, which was stored: the toolbar's first button
// and the window title, which names the driver alone. The dialog is driven by the script runner of
// test builds and cancelled.
TEST_F(EntryTest, TheProgramStartedAloneSpeaksTheUsersLanguage)
{
    const struct {
        const char *language, *all, *messages, *lang;
        long stored;  // the user's choice in the dialog's language setting; -1 none
        const char* general;
        const char* title;
    } cases[] = {
        {"", "", "", "de_DE.UTF-8", -1, "Allgemein", "Druckereinstellungen ORVANTI Dravopress X7700/X7500"},
        {"ja_JP:de_DE", "", "", "fr_FR.UTF-8", -1, "\u57fa\u672c",
         "ORVANTI Dravopress X7700/X7500 \u30d7\u30ea\u30f3\u30bf\u30fc\u8a2d\u5b9a"},
        {"ko_KR", "", "", "C", -1, "General", "ORVANTI Dravopress X7700/X7500 Printer Settings"},
        {"", "zh_TW.UTF-8", "it_IT.UTF-8", "es_ES.UTF-8", -1, "\u4e00\u822c",
         "ORVANTI Dravopress X7700/X7500 \u5370\u8868\u6a5f\u8a2d\u5b9a"},
        {"", "", "", "de_DE.UTF-8", 2, "Generale", "Impostazioni stampante ORVANTI Dravopress X7700/X7500"},
    };
    const std::string preferences = m_home.Path() + "/config";
    const std::string log = preferences + "/pd-ui-test-script.log";
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("LANGUAGE=") + c.language + " LC_ALL=" + c.all + " LC_MESSAGES=" + c.messages +
                     " LANG=" + c.lang + " stored " + std::to_string(c.stored));
        std::filesystem::remove_all(preferences);
        std::filesystem::create_directories(preferences);
        if (c.stored >= 0) {
            const std::string folder = TlGetUserPreferencesFolder();
            TlSetUserPreferencesFolder(preferences);
            if (const TlSharedPointer<TlConfig> user =
                    PdConfigBase::GetLockedConfig(L"", PdConfigBase::ConfigApplication, L"", L"", L"", {}))
                user->Write(c.stored, L"Language");
            TlSetUserPreferencesFolder(folder);
        }
        WriteWholeFile(preferences + "/pd-ui-test-script", "text MAIN_BTN_GENERIC\ntext MainDialogAsDialog\ncancel\n");
        // A program that never finds its script would wait for a user: two minutes at most.
        const std::string command = std::string("env LANGUAGE='") + c.language + "' LC_ALL='" + c.all +
                                    "' LC_MESSAGES='" + c.messages + "' LANG='" + c.lang + "' XDG_CONFIG_HOME='" +
                                    preferences + "' timeout 120 " + SETTINGS_UI_PROGRAM + " >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        const std::string steps = ReadWholeFile(log);
        EXPECT_NE(steps.find(std::string("text MAIN_BTN_GENERIC: shows \"") + c.general + "\"\n"), std::string::npos)
            << steps;
        EXPECT_NE(steps.find(std::string("text MainDialogAsDialog: shows \"") + c.title + "\"\n"), std::string::npos)
            << steps;
        EXPECT_NE(steps.find("cancel: done\n"), std::string::npos) << steps;
    }
}

// A run an exception ends is a failed run.
TEST_F(EntryTest, TheLauncherReportsARunAnExceptionEndedAsAFailure)
{
    auto lines = RunServer({"launcher-throws"});
    EXPECT_EQ(lines["run1"], "NO");
}

TEST_F(EntryTest, ThePlugInStartRunsTheDialogModallyOnceAtATimeAndAgainAfterwards)
{
    auto lines = RunServer({"plugin"});
    EXPECT_EQ(lines["plugIn"], "yes");
    EXPECT_EQ(lines["secondRunUI"], "NO");
    EXPECT_EQ(lines["secondRunUi"], "NO");
    EXPECT_EQ(lines["secondInit"], "nil");
    EXPECT_EQ(lines["run1"], "YES");
    EXPECT_EQ(lines["run2"], "YES");
    EXPECT_EQ(lines["coreData"], "2");
    // Each OK delivers the record through setCoreData: the peer's, with its duplex off.
    EXPECT_EQ(lines["setCoreData"], "2");
    EXPECT_EQ(lines["duplex"], "0");
}

TEST_F(EntryTest, ThePrintPanelServesThePlugInStart)
{
    auto lines = RunServer({"plugin-panel", PD_SAMPLE_PPD});
    EXPECT_EQ(lines["error"], "");
    EXPECT_EQ(lines["plugIn"], "yes");
    EXPECT_EQ(lines["run1"], "YES");
    // The dialog works on the panel's record, and OK hands it back merged with the page setup.
    EXPECT_EQ(lines["dialogDuplex"], "0");
    EXPECT_EQ(lines["setCoreData"], "1");
    EXPECT_EQ(lines["panelDuplex"], "0");
}

TEST_F(EntryTest, TheLauncherIsOneAndRunsTheApplicationAgainAfterItEnded)
{
    auto lines = RunServer({"launcher"});
    EXPECT_EQ(lines["sameLauncher"], "yes");
    EXPECT_EQ(lines["bundle"], "/test/bundle");
    EXPECT_EQ(lines["plugIn"], "no");
    EXPECT_EQ(lines["secondRunUI"], "NO");
    EXPECT_EQ(lines["secondRunUi"], "NO");
    EXPECT_EQ(lines["run1"], "YES");
    EXPECT_EQ(lines["run2"], "YES");
    EXPECT_EQ(lines["newLauncher"], "/next");
}

TEST(EntryFunctions, AnApplicationObjectAlreadyThereRefusesBothStarts)
{
    ASSERT_TRUE(StartGui());
    EXPECT_EQ(com_talmo_ovrx_qav770_129_ui_interfaceVersion(), sc_settingsUiInterfaceVersion);
    com_talmo_ovrx_qav770_129_ui* const ui = com_talmo_ovrx_qav770_129_ui_init();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(com_talmo_ovrx_qav770_129_ui_init(), nullptr);
    PdPeerServer server;
    EXPECT_FALSE(com_talmo_ovrx_qav770_129_ui_runUI(ui, &server));
    com_talmo_ovrx_qav770_129_ui_launcher* const launcher = com_talmo_ovrx_qav770_129_ui_launcher_initWithBundle("b");
    EXPECT_FALSE(com_talmo_ovrx_qav770_129_ui_launcher_runUi(launcher, 0, nullptr));
    com_talmo_ovrx_qav770_129_ui_launcher_release(launcher);
    // The PLIX method works in process without a running dialog.
    PlixDictionary out;
    EXPECT_TRUE(com_talmo_ovrx_qav770_129_ui_PlixCallFunctionEx(ui, "Initialize", nullptr, &out, nullptr));
    com_talmo_ovrx_qav770_129_ui_release(ui);
    // Released, a new one may be made.
    com_talmo_ovrx_qav770_129_ui* const again = com_talmo_ovrx_qav770_129_ui_init();
    EXPECT_NE(again, nullptr);
    com_talmo_ovrx_qav770_129_ui_release(again);
}

}  // namespace
