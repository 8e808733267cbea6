#include "print_panel/settings_dialog_start.h"

#include "core/paper/platform_data.h"
#include "print_panel/panel_peer_server.h"
#include "print_panel/pipe_channel.h"
#include "print_panel/settings_panel.h"
#include "util/codecs/hex.h"
#include "util/config/ini_file.h"
#include "util/config/preference_folders.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <stdexcept>

extern char** environ;

namespace {

// What the platform raises when the start cannot go on; caught by the start itself.
struct PlatformException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The desktop-session variables that pass on: exact names, and one prefix. The user's preference,
// data and cache folders and language list pass too, so that the dialog started through the helper
// reads and writes the same preferences, in the same language, as the one started in process.
const char* const sc_sessionVariables[] = {
    "DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "HOME", "LANG", "LANGUAGE", "WAYLAND_DISPLAY", "XAUTHORITY",
    "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR",
};
constexpr const char* sc_sessionVariablePrefix = "LC_";

class SettingsUiLibrary {
public:
    explicit SettingsUiLibrary(const std::string& path) : m_handle(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {}
    ~SettingsUiLibrary()
    {
        if (m_handle != nullptr)
            dlclose(m_handle);
    }
    SettingsUiLibrary(const SettingsUiLibrary&) = delete;
    SettingsUiLibrary& operator=(const SettingsUiLibrary&) = delete;

    void* Handle() const { return m_handle; }

private:
    void* m_handle;
};

std::string BesideThePanel(const std::string& bundlePath, const char* name)
{
    if (bundlePath.empty() || bundlePath[0] != '/')
        return std::string();
    return bundlePath + (bundlePath.back() == '/' ? "" : "/") + name;
}

}  // namespace

std::string PdGetSettingsUiLibrary(const std::string& bundlePath)
{
    return BesideThePanel(bundlePath, PD_SETTINGS_UI_LIBRARY_NAME);
}

std::string PdGetSettingsHelperProgram(const std::string& bundlePath)
{
    return BesideThePanel(bundlePath, PD_SETTINGS_UI_HELPER_NAME);
}

PdSettingsDialogStartConfig PdReadSettingsDialogStartConfig(const std::string& bundlePath)
{
    PdSettingsDialogStartConfig config;
    const std::string file = TlGetSystemDriverPreferencesFile();
    std::string value;
    if (GetValueFromIniFile(file, sc_pdSettingsDialogStartKey, value) && value == sc_pdSettingsDialogHelperValue)
        config.mode = PdSettingsDialogStart_Helper;
    config.helperProgram = PdGetSettingsHelperProgram(bundlePath);
    value.clear();
    if (GetValueFromIniFile(file, sc_pdSettingsHelperProgramKey, value) && !value.empty() && value[0] == '/')
        config.helperProgram = value;
    return config;
}

PdInProcessRun_e PdRunSettingsUiInProcess(const std::string& libraryPath,
                                          com_talmo_ovrx_qav770_129_settings_panel& panel)
{
    // Only an absolute path: the loader must not search for a library of that name.
    if (libraryPath.empty() || libraryPath[0] != '/')
        return PdInProcessRun_NoLibrary;
    const SettingsUiLibrary library(libraryPath);
    if (library.Handle() == nullptr)
        return PdInProcessRun_NoLibrary;
    const auto version
        = reinterpret_cast<PdSettingsUiVersion_t>(dlsym(library.Handle(), sc_pdSettingsUiVersionEntry));
    const auto init = reinterpret_cast<PdSettingsUiInit_t>(dlsym(library.Handle(), sc_pdSettingsUiInitEntry));
    const auto run = reinterpret_cast<PdSettingsUiRun_t>(dlsym(library.Handle(), sc_pdSettingsUiRunEntry));
    const auto release
        = reinterpret_cast<PdSettingsUiRelease_t>(dlsym(library.Handle(), sc_pdSettingsUiReleaseEntry));
    if (version == nullptr || init == nullptr || run == nullptr || release == nullptr)
        return PdInProcessRun_NoEntry;
    if (version() != sc_pdSettingsUiInterfaceVersion)
        return PdInProcessRun_OtherVersion;
    com_talmo_ovrx_qav770_129_ui* ui = init();
    if (ui == nullptr)
        return PdInProcessRun_NoEntry;
    PdPanelPeerServer server(panel);
    const bool ran = run(ui, &server);
    release(ui);
    return ran ? PdInProcessRun_Ran : PdInProcessRun_Failed;
}

void com_talmo_ovrx_qav770_129_settings_panel::ClickedSettings()
{
    // A write to a pipe whose reader has gone fails instead of ending the print dialog.
    signal(SIGPIPE, SIG_IGN);
    m_recordTakenFromDialog = false;
    const PdSettingsDialogStartConfig config = PdReadSettingsDialogStartConfig(m_bundlePath);
    const PdSettingsStartFailure_e failure
        = config.mode == PdSettingsDialogStart_InProcess
              ? PdSettingsStartFailureOf(PdRunSettingsUiInProcess(PdGetSettingsUiLibrary(m_bundlePath), *this))
              : PdSettingsStartFailureOf(PdRunSettingsHelper(*this, config.helperProgram));
    ShowSettingsStartFailure(failure);
}

PdSettingsStartFailure_e PdSettingsStartFailureOf(PdInProcessRun_e run)
{
    switch (run) {
    case PdInProcessRun_Ran:
        break;
    case PdInProcessRun_NoLibrary:
        return PdSettingsStartFailure_NoLibrary;
    case PdInProcessRun_NoEntry:
    case PdInProcessRun_OtherVersion:
        return PdSettingsStartFailure_OtherLibrary;
    case PdInProcessRun_Failed:
        return PdSettingsStartFailure_Failed;
    }
    return PdSettingsStartFailure_None;
}

PdSettingsStartFailure_e PdSettingsStartFailureOf(const PdSettingsHelperRun& run)
{
    if (!run.started)
        return PdSettingsStartFailure_NoHelper;
    if (!WIFEXITED(run.waitStatus) || WEXITSTATUS(run.waitStatus) != 0)
        return PdSettingsStartFailure_Failed;
    return PdSettingsStartFailure_None;
}

std::string PdMakeConnectionName()
{
    return "TALMOPDE" + std::to_string(static_cast<long>(getpid()))
           + std::to_string(static_cast<unsigned long>(clock()));
}

bool PdIsDesktopSessionVariable(const std::string& name)
{
    for (const char* variable : sc_sessionVariables)
        if (name == variable)
            return true;
    return name.size() > 3 && name.compare(0, 3, sc_sessionVariablePrefix) == 0;
}

std::vector<std::string> PdMakeSettingsHelperEnvironment(const com_talmo_ovrx_qav770_129_settings_panel& panel,
                                                         const std::string& connectionName)
{
    const PdCoreData& record = panel.GetCoreData();
    PdPlatformData platform;
    panel.GetPlatformData(platform);
    std::vector<std::string> environment{
        "TALMOPDECONNECTION=" + connectionName,
        "TALMOCOREDATA="
            + TlHexEncode(reinterpret_cast<const unsigned char*>(record.GetImage()), sizeof(PdCoreData)),
        "TALMOPLATFORMDATA=" + TlHexEncode(reinterpret_cast<const unsigned char*>(&platform), sizeof platform),
        "TALMOPRINTERID=" + panel.GetPrinterId(),
        "TALMOPDEWINDOWLEVEL=" + std::to_string(panel.GetPdeWindowLevel()),
        "TALMOUSERNAME=" + panel.GetUserName(),
    };
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        const std::string::size_type equals = variable.find('=');
        if (equals != std::string::npos && PdIsDesktopSessionVariable(variable.substr(0, equals)))
            environment.push_back(variable);
    }
    return environment;
}

namespace {

// Reads what is left after the helper ended: the applied record may still be in the pipe.
void DrainPipe(PipeCommunication& channel, int readable)
{
    pollfd entry{readable, POLLIN, 0};
    while (poll(&entry, 1, 0) > 0 && channel.DataAvailable(readable)) {
    }
}

}  // namespace

PdSettingsHelperRun PdRunSettingsHelper(com_talmo_ovrx_qav770_129_settings_panel& panel, const std::string& program,
                                        const PdSettingsHelperSeam& seam)
{
    PdSettingsHelperRun run;
    signal(SIGPIPE, SIG_IGN);
    const std::string connectionName = PdMakeConnectionName();
    PdPipedHelper helper;
    try {
        const PmHostWindow* window = panel.HostWindow();
        panel.SetPdeWindowLevel(window != nullptr ? window->level : PmWindowLevel_Normal);
        std::string error;
        const PdPipedStart_e started = PdStartPipedHelperProgram(
            program, PdMakeSettingsHelperEnvironment(panel, connectionName), helper, error, seam.makePipe);
        if (started == PdPipedStart_NoPipes)
            throw PlatformException("Failed to initialize pipe communication.");
        if (started != PdPipedStart_Started)
            throw PlatformException(error);
    } catch (const PlatformException& exception) {
        run.caught = exception.what();
        return run;
    }
    run.started = true;

    PipeCommunication channel(connectionName, &panel, helper.toHelper);
    panel.SetPipeCommunication(&channel);
    const int readable = helper.fromHelper;
    fcntl(readable, F_SETFL, fcntl(readable, F_GETFL) | O_NONBLOCK);
    bool reading = true;
    bool wasActive = panel.IsAppActive();
    for (;;) {
        pollfd entry{readable, POLLIN, 0};
        const int ready = poll(&entry, reading ? 1 : 0, static_cast<int>(seam.pollMilliSecs));
        if (ready > 0 && reading)
            reading = channel.DataAvailable(readable);
        const pid_t ended = waitpid(helper.pid, &run.waitStatus, WNOHANG);
        if (ended == helper.pid || (ended < 0 && errno != EINTR)) {
            if (reading)
                DrainPipe(channel, readable);
            break;
        }
        const bool active = panel.IsAppActive();
        if (active && !wasActive)
            panel.AppActivated(PdAppNotification_DidBecomeActive);
        wasActive = active;
    }
    panel.SetPipeCommunication(nullptr);
    channel.Invalidate();
    close(readable);
    return run;
}
