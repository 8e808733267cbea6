// settings_ui_helper: started by the print panel with the six values of the settings dialog in
// its environment and the pipe channel on its standard input and output. It starts settings_ui
// with the connection name, tells the panel the UI's process id, raises the dialog to the levels
// the panel sends, and ends when the dialog's process ends.
#include "print_panel/helper/settings_helper.h"
#include "print_panel/settings_dialog_start.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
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
    std::string program = PD_SETTINGS_UI_PROGRAM;
    char* argv[] = {&program[0], nullptr};
    pid_t child = -1;
    const int result = posix_spawn(&child, program.c_str(), &files, nullptr, argv, environment.data());
    posix_spawn_file_actions_destroy(&files);
    return result == 0 ? child : -1;
}

}  // namespace

int main()
{
    signal(SIGPIPE, SIG_IGN);
    PdSettingsHelperStart start;
    if (!PdReadSettingsHelperStart([](const char* name) { return std::getenv(name); }, start)) {
        std::fprintf(stderr, "settings_ui_helper: not started by the print panel\n");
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

    PdSettingsHelperChannel channel(start.connectionName, toPanel, fromPanel, [](long long) {
        // The dialog's window level reaches settings_ui over the peer link.
    });
    const pid_t ui = StartSettingsUi(start.connectionName);
    if (ui < 0) {
        std::fprintf(stderr, "settings_ui_helper: settings_ui could not be started\n");
        return 1;
    }
    channel.SendUiProcessId(static_cast<std::int32_t>(ui));
    int status = 0;
    while (waitpid(ui, &status, 0) < 0 && errno == EINTR) {
    }
    return 0;
}
