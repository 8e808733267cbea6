#include "print_panel/settings_dialog_start.h"

#include "core/defaults/core_defaults.h"
#include "print_panel/settings_panel.h"
#include "print_panel/tests/panel_test_support.h"
#include "tests/support/scoped_environment_variable.h"
#include "tests/support/temp_folder.h"
#include "util/codecs/hex.h"
#include "util/config/preference_folders.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string FileNameOf(const PdCoreData& record)
{
    return std::string(record.Member<DtFileName>().Val(), strnlen(record.Member<DtFileName>().Val(), 253));
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ScopedSystemPreferences {
public:
    explicit ScopedSystemPreferences(const std::string& contents)
    {
        TlSetSystemPreferencesFolder(m_folder.Path());
        std::ofstream(TlGetSystemDriverPreferencesFile()) << contents;
    }
    ~ScopedSystemPreferences() { TlSetSystemPreferencesFolder(std::string()); }

private:
    TempFolder m_folder;
};

int FailingPipe(int (&)[2], int)
{
    errno = EMFILE;
    return -1;
}

}  // namespace

TEST(SettingsDialogStart, TheInstallationChoosesTheHelperOnlyByItsValueAndAnAbsoluteProgram)
{
    const struct {
        const char* contents;
        PdSettingsDialogStart_e mode;
        bool ownProgram;
    } cases[] = {
        {"", PdSettingsDialogStart_InProcess, false},
        {"SettingsDialogStart=helper\n", PdSettingsDialogStart_Helper, false},
        {"SettingsDialogStart=Helper\n", PdSettingsDialogStart_InProcess, false},
        {"SettingsDialogStart=helper\nSettingsHelperProgram=/opt/own_helper\n", PdSettingsDialogStart_Helper, true},
        {"SettingsHelperProgram=own_helper\n", PdSettingsDialogStart_InProcess, false},
    };
    for (const auto& c : cases) {
        const ScopedSystemPreferences preferences(c.contents);
        const PdSettingsDialogStartConfig config = PdReadSettingsDialogStartConfig("/opt/panel");
        EXPECT_EQ(config.mode, c.mode) << c.contents;
        EXPECT_EQ(config.helperProgram, c.ownProgram ? "/opt/own_helper" : "/opt/panel/settings_ui_helper")
            << c.contents;
    }
}

// The panel's partners lie in the folder it was loaded from; a folder that is not absolute names
// nothing, so that no search path or working folder decides what runs.
TEST(SettingsDialogStart, ThePartnersAreTakenFromBesideThePanelOnly)
{
    const struct {
        const char* bundle;
        const char* library;
        const char* helper;
    } cases[] = {
        {"/usr/lib/orvanti-x7700", "/usr/lib/orvanti-x7700/libsettings_ui.so", "/usr/lib/orvanti-x7700/settings_ui_helper"},
        {"/stage/usr/lib/orvanti-x7700/", "/stage/usr/lib/orvanti-x7700/libsettings_ui.so",
         "/stage/usr/lib/orvanti-x7700/settings_ui_helper"},
        {"lib/orvanti-x7700", "", ""},
        {".", "", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PdGetSettingsUiLibrary(c.bundle), c.library) << c.bundle;
        EXPECT_EQ(PdGetSettingsHelperProgram(c.bundle), c.helper) << c.bundle;
    }
    const ScopedSystemPreferences preferences("SettingsDialogStart=helper\n");
    EXPECT_EQ(PdReadSettingsDialogStartConfig("").helperProgram, "");
}

TEST(SettingsDialogStart, InProcessRunsOnlyALibraryOfThisInterfaceWithBothEntries)
{
    const struct {
        std::string path;
        PdInProcessRun_e result;
    } cases[] = {
        {PD_FAKE_SETTINGS_UI, PdInProcessRun_Ran},
        {PD_FAKE_SETTINGS_UI_OTHER_VERSION, PdInProcessRun_OtherVersion},
        {PD_FAKE_SETTINGS_UI_NO_RUN, PdInProcessRun_NoEntry},
        {"/nonexistent/libsettings_ui.so", PdInProcessRun_NoLibrary},
        {"libsettings_ui.so", PdInProcessRun_NoLibrary},
        {"", PdInProcessRun_NoLibrary},
    };
    for (const auto& c : cases) {
        PanelDialog dialog;
        ASSERT_NE(dialog.panel, nullptr);
        PdCoreData named(PdGetCoreDefaults());
        named.Member<DtFileName>().SetVal("before");
        dialog.panel->SetCoreData(named.GetImage(), sizeof named);
        EXPECT_EQ(PdRunSettingsUiInProcess(c.path, *dialog.panel), c.result) << c.path;
        // The library's record cut short is refused; its whole one is stored.
        EXPECT_EQ(FileNameOf(dialog.panel->GetCoreData()),
                  c.result == PdInProcessRun_Ran ? "applied in process" : "before")
            << c.path;
    }
}

// The library the build makes for the installed place offers every entry the panel looks up and
// the interface version it was built for. (Only loaded: running it would start the toolkit here.)
TEST(SettingsDialogStart, TheBuiltSettingsUiLibraryPassesThePanelsCheck)
{
    void* const library = dlopen(PD_SETTINGS_UI_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    for (const char* entry : {sc_pdSettingsUiVersionEntry, sc_pdSettingsUiInitEntry, sc_pdSettingsUiRunEntry,
                              sc_pdSettingsUiReleaseEntry})
        EXPECT_NE(dlsym(library, entry), nullptr) << entry;
    const auto version = reinterpret_cast<PdSettingsUiVersion_t>(dlsym(library, sc_pdSettingsUiVersionEntry));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version(), sc_pdSettingsUiInterfaceVersion);
    const std::string built = PD_SETTINGS_UI_LIBRARY;
    EXPECT_EQ(PdGetSettingsUiLibrary("/panel"), "/panel" + built.substr(built.rfind('/')));
}

TEST(SettingsDialogStart, TheConnectionNameIsThePrefixThePidAndTheClock)
{
    const std::string name = PdMakeConnectionName();
    const std::string prefix = "TALMOPDE" + std::to_string(getpid());
    ASSERT_EQ(name.compare(0, prefix.size(), prefix), 0) << name;
    EXPECT_GT(name.size(), prefix.size());
    EXPECT_EQ(name.find_first_not_of("0123456789", 8), std::string::npos);
}

class SettingsHelperRun : public ::testing::Test {
protected:
    SettingsHelperRun()
        : m_home("HOME", m_folder.Path().c_str()), m_display("DISPLAY", ":77"), m_lc("LC_PAPER", "C"),
          m_path("PATH", "/usr/bin:/bin"), m_other("PD_NOT_FOR_THE_HELPER", "1")
    {
        window.level = PmWindowLevel_Floating;
        dialog.callback.window = &window;
    }

    std::string Home() const { return m_folder.Path(); }

    PmHostWindow window;
    PanelDialog dialog;

private:
    TempFolder m_folder;
    ScopedEnvironmentVariable m_home;
    ScopedEnvironmentVariable m_display;
    ScopedEnvironmentVariable m_lc;
    ScopedEnvironmentVariable m_path;
    ScopedEnvironmentVariable m_other;
};

TEST_F(SettingsHelperRun, OkLandsTheRecordAndTheHelperSeesOnlyItsVariables)
{
    dialog.callback.printerId = "ok";
    dialog.panel = com_talmo_ovrx_qav770_129_settings_panel::panelWithCallback(dialog.callback, "/tmp");
    ASSERT_NE(dialog.panel, nullptr);
    const PdCoreData atStart = dialog.panel->GetCoreData();

    const PdSettingsHelperRun run = PdRunSettingsHelper(*dialog.panel, PD_FAKE_SETTINGS_HELPER);
    ASSERT_TRUE(run.started) << run.caught;
    EXPECT_TRUE(WIFEXITED(run.waitStatus) && WEXITSTATUS(run.waitStatus) == 0) << run.waitStatus;
    EXPECT_EQ(FileNameOf(dialog.panel->GetCoreData()), "from the helper");
    EXPECT_EQ(dialog.panel->GetProcessIdOfUi(), 31337);
    EXPECT_EQ(ReadFile(Home() + "/level.txt"), "3");

    std::set<std::string> names;
    std::map<std::string, std::string> values;
    std::istringstream lines(ReadFile(Home() + "/environment.txt"));
    for (std::string line; std::getline(lines, line);) {
        const std::string name = line.substr(0, line.find('='));
        names.insert(name);
        values[name] = line.substr(line.find('=') + 1);
    }
    for (const char* name : {"TALMOPDECONNECTION", "TALMOCOREDATA", "TALMOPLATFORMDATA", "TALMOPRINTERID",
                             "TALMOPDEWINDOWLEVEL", "TALMOUSERNAME", "HOME", "DISPLAY", "LC_PAPER"})
        EXPECT_EQ(names.count(name), 1u) << name;
    EXPECT_EQ(names.count("PATH"), 0u);
    EXPECT_EQ(names.count("PD_NOT_FOR_THE_HELPER"), 0u);
    for (const std::string& name : names)
        EXPECT_TRUE(name.compare(0, 5, "TALMO") == 0 || PdIsDesktopSessionVariable(name)) << name;
    EXPECT_EQ(values["TALMOCOREDATA"].size(), 55476u);
    EXPECT_EQ(values["TALMOCOREDATA"], TlHexEncode(atStart.GetImage(), sizeof atStart));
    EXPECT_EQ(values["TALMOCOREDATA"].find_first_of("abcdef"), std::string::npos);
    EXPECT_EQ(values["TALMOPLATFORMDATA"].size(), 282u);
    EXPECT_EQ(values["TALMOPDEWINDOWLEVEL"], "3");
    EXPECT_EQ(values["TALMOPRINTERID"], "ok");
    EXPECT_EQ(values["TALMOPDECONNECTION"].compare(0, 8, "TALMOPDE"), 0);
}

TEST_F(SettingsHelperRun, CancelLeavesTheRecord)
{
    dialog.callback.printerId = "cancel";
    dialog.panel = com_talmo_ovrx_qav770_129_settings_panel::panelWithCallback(dialog.callback, "/tmp");
    ASSERT_NE(dialog.panel, nullptr);
    PdCoreData named(PdGetCoreDefaults());
    named.Member<DtFileName>().SetVal("kept");
    dialog.panel->SetCoreData(named.GetImage(), sizeof named);
    const PdSettingsHelperRun run = PdRunSettingsHelper(*dialog.panel, PD_FAKE_SETTINGS_HELPER);
    ASSERT_TRUE(run.started) << run.caught;
    EXPECT_EQ(FileNameOf(dialog.panel->GetCoreData()), "kept");
    EXPECT_EQ(ReadFile(Home() + "/level.txt"), "3");
}

TEST_F(SettingsHelperRun, FailingPipesOrAMissingProgramStartNothing)
{
    PdSettingsHelperSeam failing;
    failing.makePipe = FailingPipe;
    PdSettingsHelperRun run = PdRunSettingsHelper(*dialog.panel, PD_FAKE_SETTINGS_HELPER, failing);
    EXPECT_FALSE(run.started);
    EXPECT_EQ(run.caught, "Failed to initialize pipe communication.");
    struct stat info;
    EXPECT_NE(stat((Home() + "/environment.txt").c_str(), &info), 0);

    for (const char* program : {"/nonexistent/settings_ui_helper", "settings_ui_helper", ""}) {
        run = PdRunSettingsHelper(*dialog.panel, program);
        EXPECT_FALSE(run.started) << program;
        EXPECT_FALSE(run.caught.empty()) << program;
    }
}

// The button: the helper beside the panel or the one the installation names, or settings_ui in
// process from beside the panel, where a folder without it starts nothing.
TEST_F(SettingsHelperRun, TheButtonStartsWhatTheInstallationSays)
{
    const TempFolder bundle;
    dialog.callback.printerId = "ok";
    dialog.panel = com_talmo_ovrx_qav770_129_settings_panel::panelWithCallback(dialog.callback, bundle.Path());
    ASSERT_NE(dialog.panel, nullptr);
    PdCoreData named(PdGetCoreDefaults());
    named.Member<DtFileName>().SetVal("kept");
    const auto click = [&](const std::string& preferencesText) {
        dialog.panel->SetCoreData(named.GetImage(), sizeof named);
        const ScopedSystemPreferences preferences(preferencesText);
        dialog.panel->ClickedSettings();
        return FileNameOf(dialog.panel->GetCoreData());
    };
    EXPECT_EQ(click(std::string("SettingsDialogStart=helper\nSettingsHelperProgram=") + PD_FAKE_SETTINGS_HELPER + "\n"),
              "from the helper");
    EXPECT_EQ(dialog.panel->PanelView()->settingsStatus, "");
    EXPECT_EQ(click("SettingsDialogStart=helper\n"), "kept");
    EXPECT_EQ(dialog.panel->PanelView()->settingsStatus,
              PdPanelSettingsStartFailureText(static_cast<PdLanguage_e>(0), PdSettingsStartFailure_NoHelper));
    ASSERT_EQ(symlink(PD_FAKE_SETTINGS_HELPER, PdGetSettingsHelperProgram(bundle.Path()).c_str()), 0);
    EXPECT_EQ(click("SettingsDialogStart=helper\n"), "from the helper");

    signal(SIGPIPE, SIG_DFL);
    EXPECT_EQ(click(""), "kept");
    const PdLanguage_e usEnglish = static_cast<PdLanguage_e>(0);
    EXPECT_EQ(dialog.panel->PanelView()->settingsStatus,
              PdPanelSettingsStartFailureText(usEnglish, PdSettingsStartFailure_NoLibrary));
    // A helper that goes away must not end the print dialog through a write to its pipe.
    struct sigaction pipeAction {};
    ASSERT_EQ(sigaction(SIGPIPE, nullptr, &pipeAction), 0);
    EXPECT_EQ(pipeAction.sa_handler, SIG_IGN);
    // The stand-in library applies a short record, which the panel refuses, and then a whole one.
    ASSERT_EQ(symlink(PD_FAKE_SETTINGS_UI, PdGetSettingsUiLibrary(bundle.Path()).c_str()), 0);
    EXPECT_EQ(click(""), "applied in process");
    EXPECT_EQ(dialog.panel->PanelView()->settingsStatus, "");
    // A run in process that fails (the dialog could not start) says so, and the record stays.
    named.Member<DtFileName>().SetVal("fail the run");
    EXPECT_EQ(click(""), "fail the run");
    EXPECT_EQ(dialog.panel->PanelView()->settingsStatus,
              PdPanelSettingsStartFailureText(usEnglish, PdSettingsStartFailure_Failed));
    named.Member<DtFileName>().SetVal("kept");
    EXPECT_EQ(click(""), "applied in process");
    EXPECT_EQ(dialog.panel->PanelView()->settingsStatus, "") << "the line says nothing once a start worked";
}

// The view tells a dialog closed without handing a record back (its Cancel) from one that handed
// one back and from one that could not start, so that a print dialog the settings dialog stands in
// for prints only after OK; a record set before the start does not count.
TEST_F(SettingsHelperRun, TheViewTellsADialogClosedWithoutARecord)
{
    const std::string helper = std::string("SettingsDialogStart=helper\nSettingsHelperProgram=") +
                               PD_FAKE_SETTINGS_HELPER + "\n";
    const auto cancelledAfter = [&](const char* printerId, const std::string& preferencesText) {
        dialog.callback.printerId = printerId;
        dialog.panel = com_talmo_ovrx_qav770_129_settings_panel::panelWithCallback(dialog.callback, "/tmp");
        EXPECT_NE(dialog.panel, nullptr);
        if (dialog.panel == nullptr)
            return false;
        const PdCoreData defaults(PdGetCoreDefaults());
        EXPECT_TRUE(dialog.panel->SetCoreData(defaults.GetImage(), sizeof defaults));
        const ScopedSystemPreferences preferences(preferencesText);
        dialog.panel->ClickedSettings();
        return dialog.panel->PanelView()->settingsCancelled;
    };
    EXPECT_TRUE(cancelledAfter("cancel", helper));
    EXPECT_FALSE(cancelledAfter("ok", helper));
    EXPECT_FALSE(cancelledAfter("cancel", "SettingsDialogStart=helper\nSettingsHelperProgram=/nonexistent/helper\n"));
    EXPECT_FALSE(dialog.panel->PanelView()->settingsStatus.empty());
}

// The button says why the dialog did not come: no helper where the installation names one, or a
// helper that ended with an error (here one that fails at once, and the real helper refusing a
// settings record that is not whole); the panel's record stays as it was.
TEST_F(SettingsHelperRun, TheButtonSaysWhyTheDialogCouldNotStart)
{
    dialog.callback.printerId = "ok";
    dialog.panel = com_talmo_ovrx_qav770_129_settings_panel::panelWithCallback(dialog.callback, "/tmp");
    ASSERT_NE(dialog.panel, nullptr);
    PdCoreData named(PdGetCoreDefaults());
    named.Member<DtFileName>().SetVal("kept");
    ASSERT_TRUE(dialog.panel->SetCoreData(named.GetImage(), sizeof named));
    const PdLanguage_e usEnglish = static_cast<PdLanguage_e>(0);
    const struct {
        std::string program;
        PdSettingsStartFailure_e failure;
    } cases[] = {
        {Home() + "/no_such_helper", PdSettingsStartFailure_NoHelper},
        {"/bin/false", PdSettingsStartFailure_Failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        const ScopedSystemPreferences preferences("SettingsDialogStart=helper\nSettingsHelperProgram=" + c.program + "\n");
        dialog.panel->ClickedSettings();
        const std::string said = dialog.panel->PanelView()->settingsStatus;
        EXPECT_EQ(said, PdPanelSettingsStartFailureText(usEnglish, c.failure));
        EXPECT_FALSE(said.empty());
        EXPECT_EQ(FileNameOf(dialog.panel->GetCoreData()), "kept");
    }
    // Every failure has a text of its own.
    std::set<std::string> texts;
    for (const PdSettingsStartFailure_e failure :
         {PdSettingsStartFailure_NoLibrary, PdSettingsStartFailure_OtherLibrary, PdSettingsStartFailure_NoHelper,
          PdSettingsStartFailure_Failed})
        texts.insert(PdPanelSettingsStartFailureText(usEnglish, failure));
    EXPECT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts.count(""), 0u);
    EXPECT_EQ(PdSettingsStartFailureOf(PdInProcessRun_OtherVersion), PdSettingsStartFailure_OtherLibrary);
    EXPECT_EQ(PdSettingsStartFailureOf(PdInProcessRun_NoEntry), PdSettingsStartFailure_OtherLibrary);
    EXPECT_EQ(PdSettingsStartFailureOf(PdInProcessRun_Ran), PdSettingsStartFailure_None);
    EXPECT_EQ(PdSettingsStartFailureOf(PdInProcessRun_Failed), PdSettingsStartFailure_Failed);
}

// A record from the other end of the pipe is stored only when whole, of this version, and
// verified; anything else leaves the stored record.
TEST_F(SettingsHelperRun, ARecordFromTheDialogIsStoredOnlyWholeAndVerified)
{
    dialog.panel = com_talmo_ovrx_qav770_129_settings_panel::panelWithCallback(dialog.callback, "/tmp");
    ASSERT_NE(dialog.panel, nullptr);
    PdCoreData named(PdGetCoreDefaults());
    named.Member<DtFileName>().SetVal("kept");
    ASSERT_TRUE(dialog.panel->SetCoreData(named.GetImage(), sizeof named));
    const std::vector<unsigned char> before(dialog.panel->GetCoreData().GetImage(),
                                            dialog.panel->GetCoreData().GetImage() + sizeof(PdCoreData));
    PdCoreData other(named);
    other.SetVersion(other.GetVersion() ^ 1u);
    EXPECT_FALSE(dialog.panel->SetCoreData(named.GetImage(), sizeof named - 1));
    EXPECT_FALSE(dialog.panel->SetCoreData(other.GetImage(), sizeof other));
    EXPECT_FALSE(dialog.panel->SetCoreData(nullptr, 0));
    const std::vector<unsigned char> after(dialog.panel->GetCoreData().GetImage(),
                                           dialog.panel->GetCoreData().GetImage() + sizeof(PdCoreData));
    EXPECT_EQ(after, before);

    PdCoreData outOfBounds(named);
    outOfBounds.Member<DtStaple>().SetVal(250);  // no such choice
    EXPECT_TRUE(dialog.panel->SetCoreData(outOfBounds.GetImage(), sizeof outOfBounds));
    EXPECT_EQ(dialog.panel->GetCoreData().Member<DtStaple>().Val(), PdGetCoreDefaults().Member<DtStaple>().Val());
    EXPECT_EQ(FileNameOf(dialog.panel->GetCoreData()), "kept");
}
