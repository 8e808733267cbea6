#pragma once
// Starts a helper program and leaves it running on its own: no arguments, an environment of
// exactly one variable, standard input, output and error on /dev/null, never waited for.

#include <sys/types.h>

#include <string>
#include <vector>

// False with the reason in `error` when the program could not be started.
bool PdStartHelperProgram(const std::string& path, const std::string& variableName, const std::string& value,
                          std::string& error);

// The folder of the running program's executable; empty when the system does not tell.
std::string PdGetOwnProgramFolder();

// A helper started with two pipes: its standard input is written through `toHelper`, its standard
// output read through `fromHelper` (both close-on-exec here); standard error stays the caller's.
struct PdPipedHelper {
    pid_t pid = -1;
    int toHelper = -1;
    int fromHelper = -1;
};

// How the pipes are made; tests replace it to see a failure. Same contract as pipe2(fds, flags).
using PdMakePipe_t = int (*)(int (&fds)[2], int flags);
int PdMakeSystemPipe(int (&fds)[2], int flags);

enum PdPipedStart_e {
    PdPipedStart_Started,
    PdPipedStart_NoPipes,    // nothing was started
    PdPipedStart_NotStarted, // the program could not be started; no pipe is left open
};

// Starts the program at the absolute `path` (no search path, no shell) with no arguments and
// exactly `environment` ("NAME=value" entries).
PdPipedStart_e PdStartPipedHelperProgram(const std::string& path, const std::vector<std::string>& environment,
                                         PdPipedHelper& helper, std::string& error,
                                         PdMakePipe_t makePipe = PdMakeSystemPipe);
