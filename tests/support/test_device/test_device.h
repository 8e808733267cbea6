#pragma once
// The printer of the device tests: net-snmp's agent and a web server of our own on loopback ports,
// with a certificate authority made at start, serving a scenario the tests switch at run time.
// It starts once per test program, on first use, from the thread the tests run on, and stops
// after the program's last test; when the program dies, the kernel ends the agent with it and a
// small watcher removes the device's folder. The folder, which holds the run's credentials, is
// the user's alone and lies in the build tree (test_device_runs/): when the watcher was ended too
// (CTest ends a program at its time-out with everything it started), the next start of a device
// removes the folders of programs that have ended. Two test programs can run it side by side.
//
// The device layer reaches the printer's fixed ports (161, 80, 443 and the web service's announced
// port) through its test-only port map; `PortMap()` gives that map's entries.

#include <memory>
#include <string>
#include <vector>

#include "tests/support/test_device/device_pages.h"
#include "tests/support/test_device/http_responder.h"
#include "tests/support/test_device/private_snmpd.h"
#include "tests/support/test_device/snmp_scenario.h"

struct PdTestDevicePortMapEntry {
    unsigned short devicePort;
    unsigned short loopbackPort;
};

class PdTestDevice {
public:
    // The program's device, started on first use; null (with a test failure that says why) when
    // it cannot start.
    static PdTestDevice* Get();

    // Everything back to the defaults: the default SNMP scenario, an agent that answers, the
    // default web scenario, connections answered, the trusted certificate, no recorded requests.
    bool Reset();

    unsigned short SnmpPort() const { return static_cast<unsigned short>(m_snmpd.Port()); }
    unsigned short HttpPort() const { return m_web.HttpPort(); }
    unsigned short HttpsPort() const { return m_web.HttpsPort(); }
    // Whether the servers also listen on ::1 (a machine without IPv6 has 127.0.0.1 alone).
    bool HasIpv6() const { return m_ipv6; }
    // The test authority's certificate as a PEM file.
    const std::string& CaFile() const { return m_caFile; }
    // 161 → the agent, 80 and the announced plain port → HTTP, 443 and the announced TLS port →
    // HTTPS.
    std::vector<PdTestDevicePortMapEntry> PortMap() const;

    // Credentials made for this run: the version 1 community and the version 3 users "md5des",
    // "md5aes", "shades", "shaaes" (authPriv), "md5auth", "shaauth" (authNoPriv) and "noauth".
    const std::string& Community() const { return m_community; }
    const std::vector<PdSnmpV3User>& V3Users() const { return m_users; }
    // Null for a name that is none of the users.
    const PdSnmpV3User* V3User(const std::string& name) const;
    // The version 3 context besides the default one that serves the printer's objects.
    const char* ContextName() const { return "printer"; }
    // The key the default web scenario's Login answers with.
    const std::string& LoginAuthKey() const { return m_loginAuthKey; }

    bool SetSnmpScenario(const PdSnmpScenario& scenario) { return m_snmpd.SetScenario(scenario); }
    bool SetSnmpSilent(bool silent) { return m_snmpd.SetSilent(silent); }
    // Datagrams the agent logged receiving so far (a version 3 request with its engine discovery
    // counts twice); tests compare two counts to see whether anything was sent.
    std::size_t SnmpRequestsLogged() const;
    std::string SnmpLog() const { return m_snmpd.Log(); }
    pid_t SnmpAgentPid() const { return m_snmpd.Pid(); }
    // Ends the agent (private_snmpd.h), as a printer switched off in the middle of a read; `Reset`
    // starts it again, on another port (route to the device again after it). May be called from
    // a thread of the test's own, joined before the device is used again.
    void EndSnmpAgent(PdPrivateSnmpd::Ending_e ending = PdPrivateSnmpd::Ending_e::Killed);

    PdHttpScenario DefaultHttpScenario() const { return PdHttpScenario::Default(m_loginAuthKey); }
    void SetHttpScenario(const PdHttpScenario& scenario) { m_web.SetScenario(scenario); }
    // Connections, certificate, late answers and the recorded requests.
    PdHttpResponder& Web() { return m_web; }

    const std::string& Folder() const { return m_folder; }

    PdTestDevice(const PdTestDevice&) = delete;
    PdTestDevice& operator=(const PdTestDevice&) = delete;
    ~PdTestDevice();

private:
    friend class PdTestDeviceEnvironment;
    PdTestDevice() = default;
    bool Start(std::string& error);
    void Stop();
    bool StartFolderWatcher();

    std::string m_folder;
    int m_watcher = -1;  // the write end of the watcher's pipe
    bool m_ipv6 = false;
    std::string m_caFile;
    std::unique_ptr<TestCertificateAuthority> m_authority;
    std::string m_community;
    std::vector<PdSnmpV3User> m_users;
    std::string m_loginAuthKey;
    PdPrivateSnmpd m_snmpd;
    PdHttpResponder m_web;
};
