#pragma once
// net-snmp's agent as the test device's SNMP side: snmpd with its configuration, persistent folder
// and log in the device's folder, listening on a free UDP port of 127.0.0.1 (and ::1), answering
// version 1 for one community and version 3 for a set of USM users in the default context and one
// named context, and showing nothing but the scenario's subtrees, which a helper program serves
// from the scenario file.

#include <sys/types.h>

#include <string>
#include <vector>

#include "tests/support/test_device/snmp_scenario.h"

struct PdSnmpV3User {
    enum class Auth { None, Md5, Sha };
    enum class Privacy { None, Des, Aes };

    std::string name;
    Auth auth = Auth::None;
    Privacy privacy = Privacy::None;
    std::string authPassword;
    std::string privacyPassword;

    // net-snmp's names: "noAuthNoPriv", "authNoPriv" or "authPriv".
    const char* SecurityLevel() const;
    // The protocol names of net-snmp's tools and configuration: "MD5", "SHA"; "DES", "AES".
    const char* AuthName() const { return auth == Auth::Sha ? "SHA" : "MD5"; }
    const char* PrivacyName() const { return privacy == Privacy::Aes ? "AES" : "DES"; }
};

class PdPrivateSnmpd {
public:
    struct Setup {
        // An empty folder of the caller's that the agent may fill (configuration, persistent
        // state, scenario, log).
        std::string folder;
        // The scenario helper, pd_test_device_snmp_pass.
        std::string passProgram;
        std::string community;
        std::vector<PdSnmpV3User> users;
        // A version 3 context that serves what the default context serves; any other fails.
        std::string contextName = "printer";
        // Also listen on ::1.
        bool ipv6 = true;
    };

    PdPrivateSnmpd() = default;
    ~PdPrivateSnmpd() { Stop(); }
    PdPrivateSnmpd(const PdPrivateSnmpd&) = delete;
    PdPrivateSnmpd& operator=(const PdPrivateSnmpd&) = delete;

    // Writes the scenario and the configuration, starts the agent (the kernel ends it when the
    // thread that started it ends) and waits, 10 seconds at most, until it listens.
    bool Start(const Setup& setup, const PdSnmpScenario& scenario, std::string& error);
    // TERM, then KILL after 5 seconds.
    void Stop();
    // Ends the agent, as a printer switched off: at once (KILL), or as it stops when told to (TERM),
    // finishing what it has begun; it answers nothing more, and its pass helper ends with it.
    // `Restart` starts it again with the same setup and scenario on a port of its own; false with
    // the reason otherwise.
    enum class Ending_e { Killed, Stopped };
    void End(Ending_e ending = Ending_e::Killed);
    bool Restart(std::string& error);

    bool IsRunning() const { return m_pid > 0; }
    pid_t Pid() const { return m_pid; }
    int Port() const { return m_port; }
    // Replaces what the agent serves from its next request on.
    bool SetScenario(const PdSnmpScenario& scenario);
    // A silent agent receives requests and answers none (the process is stopped) until it speaks
    // again.
    bool SetSilent(bool silent);
    // The end of the agent's log.
    std::string Log() const;

private:
    bool StartOnce(const Setup& setup, std::string& error);

    Setup m_setup;
    std::string m_folder;
    pid_t m_pid = -1;
    int m_port = 0;
    bool m_silent = false;
    unsigned long m_generation = 0;
};
