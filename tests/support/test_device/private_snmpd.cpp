#include "tests/support/test_device/private_snmpd.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#ifndef PD_SNMPD_PATH
#define PD_SNMPD_PATH "/usr/sbin/snmpd"
#endif

namespace {

using Clock_t = std::chrono::steady_clock;

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    return static_cast<bool>(file.flush());
}

// A UDP port free on 127.0.0.1 and, when asked, on ::1 at the time of the call; 0 when none.
int PickFreeUdpPort(bool ipv6)
{
    const int v4 = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (v4 < 0)
        return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (bind(v4, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(v4, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    if (port != 0 && ipv6) {
        const int v6 = socket(AF_INET6, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in6 address6{};
        address6.sin6_family = AF_INET6;
        address6.sin6_addr = in6addr_loopback;
        address6.sin6_port = htons(static_cast<uint16_t>(port));
        if (v6 < 0 || bind(v6, reinterpret_cast<const sockaddr*>(&address6), sizeof address6) != 0)
            port = 0;
        if (v6 >= 0)
            close(v6);
    }
    close(v4);
    return port;
}

std::string Configuration(const PdPrivateSnmpd::Setup& setup, int port)
{
    std::ostringstream conf;
    conf << "agentaddress udp:127.0.0.1:" << port;
    if (setup.ipv6)
        conf << ",udp6:[::1]:" << port;
    conf << "\n";
    // Only the scenario's subtrees are visible, so that the agent's own objects never answer in
    // their place and a GETNEXT past the scenario's end runs off the agent's end.
    for (const std::string& subtree : PdTestDeviceSnmpSubtrees())
        conf << "view device included ." << subtree << "\n";
    conf << "rocommunity " << setup.community << " 127.0.0.1 -V device\n";
    if (setup.ipv6)
        conf << "rocommunity6 " << setup.community << " ::1 -V device\n";
    for (const PdSnmpV3User& user : setup.users) {
        conf << "createUser " << user.name;
        if (user.auth != PdSnmpV3User::Auth::None) {
            conf << " " << user.AuthName() << " " << user.authPassword;
            if (user.privacy != PdSnmpV3User::Privacy::None)
                conf << " " << user.PrivacyName() << " " << user.privacyPassword;
        }
        conf << "\n";
        const char* level = user.auth == PdSnmpV3User::Auth::None           ? "noauth"
                            : user.privacy == PdSnmpV3User::Privacy::None ? "auth"
                                                                           : "priv";
        conf << "rouser " << user.name << " " << level << " -V device\n";
    }
    // The named context serves the same objects: the agent hands its requests to itself in the
    // default context.
    for (const std::string& subtree : PdTestDeviceSnmpSubtrees())
        conf << "proxy -Cn " << setup.contextName << " -v 1 -c " << setup.community << " 127.0.0.1:" << port << " ."
             << subtree << "\n";
    for (const std::string& subtree : PdTestDeviceSnmpSubtrees())
        conf << "pass_persist ." << subtree << " " << setup.passProgram << " " << setup.folder << "/scenario.txt "
             << subtree << "\n";
    return conf.str();
}

}  // namespace

const char* PdSnmpV3User::SecurityLevel() const
{
    if (auth == Auth::None)
        return "noAuthNoPriv";
    return privacy == Privacy::None ? "authNoPriv" : "authPriv";
}

bool PdPrivateSnmpd::Start(const Setup& setup, const PdSnmpScenario& scenario, std::string& error)
{
    Stop();
    m_setup = setup;
    m_folder = setup.folder;
    if (mkdir((m_folder + "/persistent").c_str(), 0700) != 0 && errno != EEXIST) {
        error = "cannot create the agent's persistent folder";
        return false;
    }
    if (!SetScenario(scenario)) {
        error = "cannot write the SNMP scenario";
        return false;
    }
    // A port found free can be taken by someone else before the agent binds it: try a few.
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (StartOnce(setup, error))
            return true;
    }
    return false;
}

bool PdPrivateSnmpd::StartOnce(const Setup& setup, std::string& error)
{
    m_port = PickFreeUdpPort(setup.ipv6);
    if (m_port == 0) {
        error = "no free loopback UDP port";
        return false;
    }
    const std::string configuration = m_folder + "/snmpd.conf";
    const std::string log = m_folder + "/snmpd.log";
    // The agent's persistent file keeps the users' localized keys: a fresh one for each start.
    std::remove((m_folder + "/persistent/snmpd.conf").c_str());
    if (!WriteFile(configuration, Configuration(setup, m_port)) || !WriteFile(log, std::string())) {
        error = "cannot write the agent's configuration";
        return false;
    }

    // -C: no configuration but ours; -I: the interfaces modules stay off, so the scenario alone
    // answers the interfaces group.
    std::vector<std::string> arguments = {PD_SNMPD_PATH, "-f", "-C", "-c", configuration, "-Lf", log,
                                          "-I", "-interfaces,ifTable,ifXTable", "-p", m_folder + "/snmpd.pid"};
    // No MIB files are read, no configuration of the user's or the machine's.
    std::vector<std::string> environment = {"SNMP_PERSISTENT_DIR=" + m_folder + "/persistent",
                                            "SNMPCONFPATH=" + m_folder, "MIBS=", "MIBDIRS=" + m_folder,
                                            "HOME=" + m_folder, "PATH=/usr/sbin:/usr/bin:/sbin:/bin"};
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    const pid_t parent = getpid();
    m_pid = fork();
    if (m_pid == 0) {
        // Only async-signal-safe calls from here to the exec. The agent must not outlive the
        // test program, nor hold its output open.
        if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent)
            _exit(127);
        const int nothing = open("/dev/null", O_RDWR);
        const int output = open(log.c_str(), O_WRONLY | O_APPEND);
        if (nothing < 0 || output < 0 || dup2(nothing, STDIN_FILENO) < 0 || dup2(output, STDOUT_FILENO) < 0 ||
            dup2(output, STDERR_FILENO) < 0)
            _exit(127);
        execve(PD_SNMPD_PATH, argv.data(), envp.data());
        _exit(127);
    }
    if (m_pid < 0) {
        m_pid = -1;
        error = "cannot start snmpd";
        return false;
    }
    // The agent writes its version line once its endpoints are bound.
    const auto deadline = Clock_t::now() + std::chrono::seconds(10);
    while (Clock_t::now() < deadline) {
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            error = std::string("snmpd (") + PD_SNMPD_PATH + ", package snmpd) ended at start: " + Log();
            return false;
        }
        if (ReadFile(log).find("NET-SNMP version") != std::string::npos)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Stop();
    error = "snmpd did not start within 10 s: " + Log();
    return false;
}

void PdPrivateSnmpd::Stop()
{
    if (m_pid > 0) {
        kill(m_pid, SIGCONT);
        kill(m_pid, SIGTERM);
        const auto deadline = Clock_t::now() + std::chrono::seconds(5);
        int status = 0;
        while (waitpid(m_pid, &status, WNOHANG) == 0) {
            if (Clock_t::now() >= deadline) {
                kill(m_pid, SIGKILL);
                waitpid(m_pid, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    m_pid = -1;
    m_silent = false;
}

void PdPrivateSnmpd::End(Ending_e ending)
{
    if (m_pid > 0) {
        // A stopped agent first takes the signal it is to end by.
        kill(m_pid, SIGCONT);
        kill(m_pid, ending == Ending_e::Killed ? SIGKILL : SIGTERM);
        // The agent ends within a few seconds of TERM; it is killed after 5.
        const auto deadline = Clock_t::now() + std::chrono::seconds(5);
        int status = 0;
        while (waitpid(m_pid, &status, WNOHANG) == 0) {
            if (Clock_t::now() >= deadline) {
                kill(m_pid, SIGKILL);
                waitpid(m_pid, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    m_pid = -1;
    m_silent = false;
}

bool PdPrivateSnmpd::Restart(std::string& error)
{
    End();
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (StartOnce(m_setup, error))
            return true;
    }
    return false;
}

bool PdPrivateSnmpd::SetScenario(const PdSnmpScenario& scenario)
{
    if (m_folder.empty())
        return false;
    // Written aside and renamed, so that the helper never reads half a file.
    const std::string path = m_folder + "/scenario.txt";
    const std::string pending = path + ".new";
    return WriteFile(pending, scenario.Serialize(++m_generation)) && std::rename(pending.c_str(), path.c_str()) == 0;
}

bool PdPrivateSnmpd::SetSilent(bool silent)
{
    if (m_pid <= 0)
        return false;
    if (silent != m_silent && kill(m_pid, silent ? SIGSTOP : SIGCONT) != 0)
        return false;
    m_silent = silent;
    return true;
}

std::string PdPrivateSnmpd::Log() const
{
    const std::string log = ReadFile(m_folder + "/snmpd.log");
    return log.size() > 4000 ? log.substr(log.size() - 4000) : log;
}
