/*
 * Starts a program with posix_spawn, its standard streams tied to files, and collects the exit
 * code and both outputs once it has ended. The destructor goes through Wait too, so a running
 * child is waited for before the temporary folder is removed.
 */
#include "tests/support/program_run.h"

#include "tests/support/temp_folder.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

PdStartedProgram::PdStartedProgram(std::vector<std::string> arguments, std::vector<std::string> environment,
                                   const std::string& input)
    : m_folder(std::make_unique<TempFolder>())
{
    // These pointers refer to the by-value parameters' own buffers, which outlive the posix_spawn
    // call; both arrays must end in a null pointer.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, (m_folder->Path() + "/out").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, (m_folder->Path() + "/err").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    // posix_spawn does not search PATH, so the first argument must be the program's path.
    if (arguments.empty() || posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
        m_pid = 0;
    posix_spawn_file_actions_destroy(&actions);
}

PdStartedProgram::~PdStartedProgram()
{
    Wait();
}

ProgramRun PdStartedProgram::Wait()
{
    ProgramRun run;
    if (m_pid > 0) {
        int status = 0;
        while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
        // A reaped id may be reused, so a second Wait skips waitpid: it rereads the files but
        // reports exit code -1.
        m_pid = 0;
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    run.output = ReadWholeFile(m_folder->Path() + "/out");
    run.errors = ReadWholeFile(m_folder->Path() + "/err");
    return run;
}
