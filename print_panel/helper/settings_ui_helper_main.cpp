// settings_ui_helper: started by the print panel with the six values of the settings dialog in
// its environment and the pipe channel on its standard input and output. It starts settings_ui
// with the connection name, tells the panel the UI's process id, raises the dialog to the levels
// the panel sends, and ends when the dialog's process ends. Exit codes: 0 the dialog ended well,
// 1 the dialog could not be started, 2 the start values are missing or not whole, 3 the dialog
// ended with an error.
#include "platform/helper_start.h"
#include "platform/peer_link.h"
#include "platform/peer_protocol.h"
#include "print_panel/helper/settings_helper.h"
#include "print_panel/settings_dialog_start.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

extern char** environ;

namespace {

// settings_ui with the connection name and our desktop-session variables; its standard input and
// output are not the panel's pipes, so only this helper speaks on them.
pid_t StartSettingsUi(const std::string& connectionName)
{
    std::vector<std::string> variables{"TALMOPDECONNECTION=" + connectionName};
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        const std::string::size_type equals = variable.find('=');
        if (equals != std::string::npos && PdIsDesktopSessionVariable(variable.substr(0, equals)))
            variables.push_back(variable);
    }
    std::vector<char*> environment;
    for (std::string& variable : variables)
        environment.push_back(&variable[0]);
    environment.push_back(nullptr);

    posix_spawn_file_actions_t files;
    if (posix_spawn_file_actions_init(&files) != 0)
        return -1;
    static_cast<void>(posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0));
    static_cast<void>(posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0));
    // settings_ui is found from the helper's own installed place.
    const std::string folder = PdGetOwnProgramFolder();
    if (folder.empty()) {
        posix_spawn_file_actions_destroy(&files);
        return -1;
    }
    std::string program = folder + "/" PD_SETTINGS_UI_FROM_HELPER;
    char* argv[] = {&program[0], nullptr};
    pid_t child = -1;
    const int result = posix_spawn(&child, program.c_str(), &files, nullptr, argv, environment.data());
    posix_spawn_file_actions_destroy(&files);
    return result == 0 ? child : -1;
}

// The helper's answers to settings_ui over the peer link.
class HelperPeerServer : public PdPeerServer {
public:
    explicit HelperPeerServer(PdSettingsHelperServer& server) : m_server(server) {}

    bool SetDelegate() override { return true; }
    bool GetPrinterId(std::optional<std::string>& id) override
    {
        id = m_server.GetPrinterId();
        return true;
    }
    bool GetUserName(std::optional<std::string>& name) override
    {
        name = m_server.GetUserName();
        return true;
    }
    bool GetCoreData(std::optional<std::string>& record) override
    {
        record = std::string(reinterpret_cast<const char*>(m_server.GetCoreData().GetImage()), sizeof(PdCoreData));
        return true;
    }
    bool SetCoreData(const std::string& record) override
    {
        // A refused record is not handed on; the call itself was answered.
        static_cast<void>(m_server.SetCoreData(reinterpret_cast<const unsigned char*>(record.data()), record.size()));
        return true;
    }
    bool GetPlatformData(std::optional<std::string>& data) override
    {
        data = std::string(reinterpret_cast<const char*>(m_server.GetPlatformData().GetImage()),
                           sizeof(PdPlatformData));
        return true;
    }
    bool UiClosed() override { return true; }
    bool SetKeyChainPassword(const std::string& account, const std::string& password, const std::string& service,
                             bool& stored) override
    {
        stored = m_server.SetKeyChainPassword(account, password, service);
        return true;
    }
    bool GetKeyChainPassword(const std::string& account, const std::string& service,
                             std::optional<PdKeyChainAnswer>& answer) override
    {
        std::string password;
        const OSStatus status = m_server.GetKeyChainPassword(account, service, password);
        answer = PdKeyChainAnswer();
        answer->status = status;
        if (status == errSecSuccess)
            answer->password = password;
        return true;
    }
    bool GetPdeWindowLevel(std::int64_t& level) override
    {
        level = m_server.GetPdeWindowLevel();
        return true;
    }
    bool IsAppActive(bool& active) override
    {
        active = m_server.IsAppActive();
        return true;
    }
    bool ShowLoadSaveDialog(const std::string& filter, bool save, std::optional<std::string>& path) override
    {
        path = m_server.ShowLoadSaveDialog(filter.c_str(), save);
        return true;
    }

private:
    PdSettingsHelperServer& m_server;
};

constexpr long long sc_noLevel = std::numeric_limits<long long>::min();

}  // namespace

int main()
{
    signal(SIGPIPE, SIG_IGN);
    PdSettingsHelperStart start;
    const PdSettingsHelperStart_e read
        = PdReadSettingsHelperStart([](const char* name) { return std::getenv(name); }, start);
    if (read != PdSettingsHelperStart_Ready) {
        std::fprintf(stderr, "settings_ui_helper: %s\n", PdDescribeSettingsHelperStart(read));
        return 2;
    }
    // The pipes move off the standard descriptors, so that nothing else writes into the channel.
    const int toPanel = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    const int fromPanel = fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 3);
    const int nothing = open("/dev/null", O_RDWR | O_CLOEXEC);
    if (toPanel < 0 || fromPanel < 0 || nothing < 0)
        return 1;
    dup2(nothing, STDIN_FILENO);
    dup2(nothing, STDOUT_FILENO);

    // Levels come on the channel's reading thread and go to the dialog from the link's thread.
    std::atomic<long long> raiseTo{sc_noLevel};
    PdSettingsHelperChannel channel(start.connectionName, toPanel, fromPanel,
                                    [&raiseTo](long long level) { raiseTo = level; });
    std::string error;
    const std::unique_ptr<PdPeerListener> listener = PdPeerListener::Listen(start.connectionName, error);
    if (!listener) {
        std::fprintf(stderr, "settings_ui_helper: %s\n", error.c_str());
        return 1;
    }
    const pid_t ui = StartSettingsUi(start.connectionName);
    if (ui < 0) {
        std::fprintf(stderr, "settings_ui_helper: settings_ui could not be started\n");
        return 1;
    }
    channel.SendUiProcessId(static_cast<std::int32_t>(ui));

    PdSettingsHelperServer helperServer(start, channel);
    HelperPeerServer server(helperServer);
    bool ended = false;
    int status = 0;
    // settings_ui connects once it has started; a UI that ends first needs no link.
    std::unique_ptr<PdPeerLink> link;
    const auto acceptUntil = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!link && !ended && std::chrono::steady_clock::now() < acceptUntil) {
        link = listener->Accept(ui, std::chrono::milliseconds(200), error);
        ended = !link && waitpid(ui, &status, WNOHANG) == ui;
    }
    if (link) {
        link->SetRequestHandler(
            [&server](const PdPeerMessage& request) { return PdAnswerServerRequest(server, request); });
        PdPeerClientProxy dialog(*link);
        while (link->Serve(std::chrono::milliseconds(50))) {
            const long long level = raiseTo.exchange(sc_noLevel);
            if (level != sc_noLevel)
                dialog.RaiseUi(level);
            if (waitpid(ui, &status, WNOHANG) == ui) {
                ended = true;
                break;
            }
        }
    }
    while (!ended && waitpid(ui, &status, 0) < 0 && errno == EINTR) {
    }
    // A dialog that failed is the panel's to report, as the helper's own failure.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "settings_ui_helper: settings_ui ended with an error (wait status %d)\n", status);
        return 3;
    }
    return 0;
}
