/*
 * Locks the login collection of the session's secret service by running dbus-send as a child
 * process, and reports the result as text, empty on success.
 */
#include "tests/support/test_keyring.h"

#include "tests/support/program_run.h"

#include <cstdlib>

std::string PdLockTestKeyring()
{
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (bus == nullptr)
        return "no session bus";
    // With --print-reply dbus-send waits for the answer, so the output can be searched for the
    // collection's path.
    const ProgramRun run = RunProgram({"/usr/bin/dbus-send", "--session", "--print-reply",
                                       "--dest=org.freedesktop.secrets", "/org/freedesktop/secrets",
                                       "org.freedesktop.Secret.Service.Lock",
                                       "array:objpath:/org/freedesktop/secrets/collection/login"},
                                      {std::string("DBUS_SESSION_BUS_ADDRESS=") + bus});
    // The reply names what was locked and no prompt ("/").
    if (run.exitCode != 0 || run.output.find("collection/login") == std::string::npos)
        return "dbus-send failed: " + run.output + run.errors;
    return std::string();
}
