#pragma once
// Starts a helper program and leaves it running on its own: no arguments, an environment of
// exactly one variable, standard input, output and error on /dev/null, never waited for.

#include <string>

// False with the reason in `error` when the program could not be started.
bool PdStartHelperProgram(const std::string& path, const std::string& variableName, const std::string& value,
                          std::string& error);

// The folder of the running program's executable; empty when the system does not tell.
std::string PdGetOwnProgramFolder();
