#include "platform/helper_start.h"

#include <spawn.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <vector>

namespace {

struct FileActions {
    FileActions() { ready = posix_spawn_file_actions_init(&actions) == 0; }
    ~FileActions()
    {
        if (ready)
            posix_spawn_file_actions_destroy(&actions);
    }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;

    posix_spawn_file_actions_t actions;
    bool ready = false;
};

}  // namespace

bool PdStartHelperProgram(const std::string& path, const std::string& variableName, const std::string& value,
                          std::string& error)
{
    if (path.empty() || path.find('\0') != std::string::npos) {
        error = "no helper program";
        return false;
    }
    if (access(path.c_str(), X_OK) != 0) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    FileActions files;
    if (!files.ready) {
        error = "the helper's standard files could not be prepared";
        return false;
    }
    // Nothing the helper writes may end up in the print data.
    const int streams[] = {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO};
    for (int stream : streams) {
        const int flags = stream == STDIN_FILENO ? O_RDONLY : O_WRONLY;
        if (posix_spawn_file_actions_addopen(&files.actions, stream, "/dev/null", flags, 0) != 0) {
            error = "the helper's standard files could not be prepared";
            return false;
        }
    }

    std::string variable = variableName + "=" + value;
    std::string program = path;
    std::vector<char*> argv{&program[0], nullptr};
    std::vector<char*> environment{&variable[0], nullptr};
    pid_t child = 0;
    const int result = posix_spawn(&child, path.c_str(), &files.actions, nullptr, argv.data(), environment.data());
    if (result != 0) {
        error = path + ": " + std::strerror(result);
        return false;
    }
    return true;
}

int PdMakeSystemPipe(int (&fds)[2], int flags)
{
    return pipe2(fds, flags);
}

PdPipedStart_e PdStartPipedHelperProgram(const std::string& path, const std::vector<std::string>& environment,
                                         PdPipedHelper& helper, std::string& error, PdMakePipe_t makePipe)
{
    helper = PdPipedHelper();
    int input[2] = {-1, -1};
    int output[2] = {-1, -1};
    if (makePipe(input, O_CLOEXEC) != 0)
        return PdPipedStart_NoPipes;
    if (makePipe(output, O_CLOEXEC) != 0) {
        close(input[0]);
        close(input[1]);
        return PdPipedStart_NoPipes;
    }
    auto closeAll = [&] {
        for (int fd : {input[0], input[1], output[0], output[1]})
            close(fd);
    };
    if (path.empty() || path[0] != '/' || path.find('\0') != std::string::npos) {
        error = "no helper program";
        closeAll();
        return PdPipedStart_NotStarted;
    }
    FileActions files;
    if (!files.ready || posix_spawn_file_actions_adddup2(&files.actions, input[0], STDIN_FILENO) != 0
        || posix_spawn_file_actions_adddup2(&files.actions, output[1], STDOUT_FILENO) != 0) {
        error = "the helper's standard files could not be prepared";
        closeAll();
        return PdPipedStart_NotStarted;
    }
    std::vector<std::string> variables = environment;
    std::vector<char*> environmentPointers;
    for (std::string& variable : variables)
        environmentPointers.push_back(&variable[0]);
    environmentPointers.push_back(nullptr);
    std::string program = path;
    std::vector<char*> argv{&program[0], nullptr};
    pid_t child = 0;
    // posix_spawn, not posix_spawnp: the path is taken as it is.
    const int result = posix_spawn(&child, path.c_str(), &files.actions, nullptr, argv.data(),
                                   environmentPointers.data());
    if (result != 0) {
        error = path + ": " + std::strerror(result);
        closeAll();
        return PdPipedStart_NotStarted;
    }
    close(input[0]);
    close(output[1]);
    helper.pid = child;
    helper.toHelper = input[1];
    helper.fromHelper = output[0];
    return PdPipedStart_Started;
}

std::string PdGetOwnProgramFolder()
{
    std::vector<char> buffer(4096);
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size() - 1)
        return std::string();
    const std::string path(buffer.data(), static_cast<std::size_t>(length));
    const std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash == 0 ? 1 : slash);
}
