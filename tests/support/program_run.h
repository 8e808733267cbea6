#pragma once
// A program run by a test with exactly the environment given and no shell: its standard output and
// error kept in files of a temporary folder, read back when it has ended.

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

class TempFolder;

struct ProgramRun {
    int exitCode = -1;  // -1 when it did not start or ended by a signal
    std::string output;
    std::string errors;
};

class PdStartedProgram {
public:
    // Standard input from `input`.
    PdStartedProgram(std::vector<std::string> arguments, std::vector<std::string> environment,
                     const std::string& input = "/dev/null");
    // Waits for a program still running.
    ~PdStartedProgram();
    PdStartedProgram(const PdStartedProgram&) = delete;
    PdStartedProgram& operator=(const PdStartedProgram&) = delete;

    // 0 when it did not start.
    pid_t Pid() const { return m_pid; }
    // Waits for the end.
    ProgramRun Wait();

private:
    std::unique_ptr<TempFolder> m_folder;
    pid_t m_pid = 0;
};

inline ProgramRun RunProgram(std::vector<std::string> arguments, std::vector<std::string> environment,
                             const std::string& input = "/dev/null")
{
    return PdStartedProgram(std::move(arguments), std::move(environment), input).Wait();
}
