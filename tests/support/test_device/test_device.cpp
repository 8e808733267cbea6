/*
 * Runs one fake printer per test program: an SNMP agent and a web server that work out of a
 * private run folder. `Get` goes through a gtest environment, which builds the device on the first
 * call and hands out the same pointer until teardown. `Start` has a fixed order because later
 * steps use what earlier ones stored: folder, watcher, IPv6 probe, authority, credentials, agent,
 * web server. `Stop` also copes with a start that ended half way, and `Reset` restores the
 * servers' defaults but keeps the run's credentials.
 */
#include "tests/support/test_device/test_device.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#ifndef PD_TEST_DEVICE_SNMP_PASS_PATH
#define PD_TEST_DEVICE_SNMP_PASS_PATH "pd_test_device_snmp_pass"
#endif
#ifndef PD_TEST_DEVICE_RUNS_FOLDER
#define PD_TEST_DEVICE_RUNS_FOLDER ""
#endif

namespace {

// Random hex text for the run's credentials; nothing of the kind is stored in the sources.
std::string RandomHex(std::size_t bytes)
{
    std::ifstream random("/dev/urandom", std::ios::binary);
    std::string text;
    static const char sc_digits[] = "0123456789abcdef";
    for (std::size_t i = 0; i < bytes; ++i) {
        const int byte = random.get();
        // `get` gives a negative value when the device could not be opened or read. The result is
        // then empty rather than short, so callers can recognise the failure by the size.
        if (byte < 0)
            return std::string();
        // High half first: the byte 0xA7 becomes "a7", so the text is twice `bytes` long.
        text += sc_digits[(byte >> 4) & 15];
        text += sc_digits[byte & 15];
    }
    return text;
}

constexpr char sc_runPrefix[] = "run-";

// Where the runs' folders go: the build tree's folder, or one of the user's in the temporary folder
// for a program built without it. Only the user may look into it: the runs' credentials lie there.
std::string RunsFolder()
{
    std::string folder = PD_TEST_DEVICE_RUNS_FOLDER;
    if (folder.empty()) {
        // A TMPDIR that is set but empty counts as unset. The user id keeps users apart: user 1000
        // without TMPDIR gets /tmp/pd-test-device-runs-1000.
        const char* tmp = std::getenv("TMPDIR");
        folder = std::string(tmp != nullptr && tmp[0] != '\0' ? tmp : "/tmp") + "/pd-test-device-runs-" +
                 std::to_string(getuid());
    }
    // A folder that cannot be created is not reported here; mkdtemp in `Start` fails on it
    // instead.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // create_directories leaves the mode to the umask and does not touch a folder that exists
    // already, so the mode is set on every call.
    chmod(folder.c_str(), 0700);
    return folder;
}

// The run folders of programs that have ended without removing theirs (CTest ends a program at
// its time-out together with everything it started, the folder's watcher among it).
void RemoveEndedRuns(const std::string& runs)
{
    // With the error code the iterator's constructor does not throw: a folder that cannot be
    // opened simply gives no entries.
    std::error_code error;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(runs, error)) {
        const std::string name = entry.path().filename().string();
        if (name.compare(0, sizeof sc_runPrefix - 1, sc_runPrefix) != 0)
            continue;
        // strtol stops at the dash after the number: "run-4711-ab12Cd" gives 4711. The `- 1`
        // leaves out the prefix's terminating null.
        const long pid = std::strtol(name.c_str() + sizeof sc_runPrefix - 1, nullptr, 10);
        // Signal 0 only asks whether the process exists. ESRCH alone counts as ended; a refusal
        // for lack of permission means that the process is there. The test for `pid <= 0` must
        // come first, because kill takes 0 and negative numbers as process groups.
        if (pid <= 0 || (kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)) {
            std::error_code ignored;
            std::filesystem::remove_all(entry.path(), ignored);
        }
    }
}

bool HasIpv6Loopback()
{
    // Creating the socket is not enough of a test, as a kernel can know IPv6 without having ::1
    // configured; the bind shows it. The port stays 0, so the kernel picks a free one and nothing
    // can collide.
    const int descriptor = socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        return false;
    sockaddr_in6 address{};
    address.sin6_family = AF_INET6;
    address.sin6_addr = in6addr_loopback;
    const bool bound = bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(descriptor);
    return bound;
}

}  // namespace

// gtest owns registered environments and tears this one down after the last test.
class PdTestDeviceEnvironment : public ::testing::Environment {
public:
    PdTestDevice* Device()
    {
        if (m_device)
            return m_device.get();
        // A failed start is remembered and not tried again: each later caller gets the same
        // failure at once.
        if (!m_failure.empty()) {
            ADD_FAILURE() << "the test device did not start: " << m_failure;
            return nullptr;
        }
        std::unique_ptr<PdTestDevice> device(new PdTestDevice());
        if (!device->Start(m_failure)) {
            device->Stop();
            // An empty reason would look like "not tried yet" to the next call, so there has to be
            // some text.
            if (m_failure.empty())
                m_failure = "unknown reason";
            ADD_FAILURE() << "the test device did not start: " << m_failure;
            return nullptr;
        }
        m_device = std::move(device);
        return m_device.get();
    }

    void TearDown() override { m_device.reset(); }

private:
    std::unique_ptr<PdTestDevice> m_device;
    std::string m_failure;
};

namespace {
// Registered during static initialisation, thus before RUN_ALL_TESTS, as gtest requires. This does
// not start the device; a program whose tests never call `Get` has none.
PdTestDeviceEnvironment* const s_environment = static_cast<PdTestDeviceEnvironment*>(
    ::testing::AddGlobalTestEnvironment(std::make_unique<PdTestDeviceEnvironment>().release()));
}  // namespace

PdTestDevice* PdTestDevice::Get()
{
    return s_environment->Device();
}

PdTestDevice::~PdTestDevice()
{
    Stop();
}

// A watcher outside the test program's process group waits on a pipe whose only writer is this
// process: when the program ends, however it ends, the pipe closes and the watcher removes the
// device's folder. An ordinary stop removes the folder first.
bool PdTestDevice::StartFolderWatcher()
{
    int fds[2];
    // Close-on-exec keeps both ends out of other programs this process executes. An inherited
    // write end would hold the pipe open after this process is gone, and the watcher would go on
    // waiting.
    if (pipe2(fds, O_CLOEXEC) != 0)
        return false;
    std::string shell = "/bin/sh";
    std::string option = "-c";
    std::string script = "while read -r line; do :; done; if [ -d \"$1\" ]; then sleep 0.2; rm -rf -- \"$1\"; fi";
    std::string name = "pd-test-device-watcher";
    // Everything the child needs is built before the fork, since it may not allocate memory
    // afterwards. The pointers lead into the strings above and into `m_folder`, so none of them
    // may change before the fork. The folder is passed as $1, not pasted into the script, so its
    // characters need no quoting.
    std::vector<char*> argv = {shell.data(), option.data(), script.data(), name.data(), m_folder.data(), nullptr};
    const pid_t watcher = fork();
    if (watcher == 0) {
        // Only async-signal-safe calls from here to the exec.
        const int nothing = open("/dev/null", O_RDWR);
        // dup2 clears close-on-exec on the copy, so standard input survives the exec. Output goes
        // to /dev/null because the watcher would otherwise hold the test's output open, and
        // whoever reads it to its end would wait.
        if (nothing < 0 || dup2(fds[0], STDIN_FILENO) < 0 || dup2(nothing, STDOUT_FILENO) < 0 ||
            dup2(nothing, STDERR_FILENO) < 0 || setsid() < 0)
            _exit(127);
        // The watcher must not wait for itself: its own copy of the write end goes.
        close(fds[1]);
        char* environment[] = {nullptr};
        execve(shell.c_str(), argv.data(), environment);
        _exit(127);
    }
    close(fds[0]);
    if (watcher < 0) {
        close(fds[1]);
        return false;
    }
    m_watcher = fds[1];
    return true;
}

bool PdTestDevice::Start(std::string& error)
{
    const std::string runs = RunsFolder();
    RemoveEndedRuns(runs);
    // The process id must directly follow the prefix, where `RemoveEndedRuns` reads it. mkdtemp
    // replaces the six X in place.
    std::string pattern = runs + "/" + sc_runPrefix + std::to_string(getpid()) + "-XXXXXX";
    // mkdtemp makes it for the user alone.
    if (mkdtemp(pattern.data()) == nullptr) {
        error = "no temporary folder";
        return false;
    }
    // Stored before anything else can fail, so that `Stop` finds the folder to remove.
    m_folder = pattern;
    if (!StartFolderWatcher()) {
        error = "cannot start the folder watcher";
        return false;
    }
    m_ipv6 = HasIpv6Loopback();

    m_authority = std::make_unique<TestCertificateAuthority>("Test device authority");
    m_caFile = m_folder + "/ca.pem";
    {
        std::ofstream file(m_caFile, std::ios::binary | std::ios::trunc);
        file << m_authority->CertificatePem();
        // The flush is part of the check: a buffered write can fail only when it reaches the disk.
        if (!m_authority->IsValid() || !file.flush()) {
            error = "cannot make the test certificate authority";
            return false;
        }
    }

    // 15 characters: the most the queue's host data holds for a community.
    m_community = "c" + RandomHex(7);
    m_loginAuthKey = RandomHex(16);
    using Auth = PdSnmpV3User::Auth;
    using Privacy = PdSnmpV3User::Privacy;
    const std::pair<const char*, std::pair<Auth, Privacy>> users[] = {
        {"md5des", {Auth::Md5, Privacy::Des}},  {"md5aes", {Auth::Md5, Privacy::Aes}},
        {"shades", {Auth::Sha, Privacy::Des}},  {"shaaes", {Auth::Sha, Privacy::Aes}},
        {"md5auth", {Auth::Md5, Privacy::None}}, {"shaauth", {Auth::Sha, Privacy::None}},
        {"noauth", {Auth::None, Privacy::None}},
    };
    for (const auto& [name, methods] : users) {
        PdSnmpV3User user;
        user.name = name;
        user.auth = methods.first;
        user.privacy = methods.second;
        // 8 random bytes and the letter make 17 characters, above the minimum of 8 for version 3
        // passwords.
        if (user.auth != Auth::None)
            user.authPassword = "a" + RandomHex(8);
        if (user.privacy != Privacy::None)
            user.privacyPassword = "p" + RandomHex(8);
        m_users.push_back(user);
    }
    // Without random numbers the community is the bare "c", hence the comparison with 2.
    if (m_community.size() < 2 || m_loginAuthKey.empty()) {
        error = "no random numbers";
        return false;
    }

    PdPrivateSnmpd::Setup agent;
    agent.folder = m_folder;
    agent.passProgram = PD_TEST_DEVICE_SNMP_PASS_PATH;
    agent.community = m_community;
    agent.users = m_users;
    agent.ipv6 = m_ipv6;
    agent.contextName = ContextName();
    if (!m_snmpd.Start(agent, PdSnmpScenario::Default(), error))
        return false;
    if (!m_web.Start(*m_authority, m_ipv6, m_folder + "/web.log", error))
        return false;
    // The default scenario contains `m_loginAuthKey`, so it can be made only after the
    // credentials.
    m_web.SetScenario(DefaultHttpScenario());
    return true;
}

void PdTestDevice::Stop()
{
    // The servers stop before their folder goes. A second call does no harm, which matters because
    // the destructor calls this again after a failed start: the folder's name is empty by then and
    // the descriptor is -1.
    m_web.Stop();
    m_snmpd.Stop();
    if (!m_folder.empty() && std::getenv("PD_KEEP_TEST_DEVICE") == nullptr) {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    if (m_watcher != -1)
        close(m_watcher);
    m_watcher = -1;
    m_folder.clear();
}

void PdTestDevice::EndSnmpAgent(PdPrivateSnmpd::Ending_e ending)
{
    m_snmpd.End(ending);
}

bool PdTestDevice::Reset()
{
    std::string error;
    if (!m_snmpd.IsRunning() && !m_snmpd.Restart(error)) {
        ADD_FAILURE() << "the test device's agent did not start again: " << error;
        return false;
    }
    // The scenario is not sent when the agent cannot be made to answer. The web server is reset in
    // either case, and the agent's failure shows only in the returned value.
    const bool agent = m_snmpd.SetSilent(false) && m_snmpd.SetScenario(PdSnmpScenario::Default());
    m_web.SetScenario(DefaultHttpScenario());
    m_web.SetConnections(false, PdHttpResponder::Connections::Answer);
    m_web.SetConnections(true, PdHttpResponder::Connections::Answer);
    m_web.SetCertificate(PdHttpResponder::Certificate::Trusted);
    m_web.SetLateAnswerMilliSecs(3000);
    m_web.ClearRequests();
    return agent;
}

std::vector<PdTestDevicePortMapEntry> PdTestDevice::PortMap() const
{
    // Five device ports lead to three loopback ports. They are read at the call, so a map fetched
    // before the agent's restart is out of date.
    return {
        {161, SnmpPort()},
        {80, HttpPort()},
        {443, HttpsPort()},
        {PdHttpScenario::kAnnouncedPlainPort, HttpPort()},
        {PdHttpScenario::kAnnouncedTlsPort, HttpsPort()},
    };
}

const PdSnmpV3User* PdTestDevice::V3User(const std::string& name) const
{
    // The pointer leads into `m_users`, which is filled only during the start, so it holds as long
    // as the device does.
    for (const PdSnmpV3User& user : m_users)
        if (user.name == name)
            return &user;
    return nullptr;
}

std::size_t PdTestDevice::SnmpRequestsLogged() const
{
    // Each call reads the log from its beginning; a log that cannot be opened counts as 0.
    std::ifstream log(m_folder + "/snmpd.log");
    std::size_t count = 0;
    std::string line;
    // The text compared is 16 characters long. A shorter line simply does not match.
    while (std::getline(log, line))
        if (line.compare(0, 16, "Connection from ") == 0)
            ++count;
    return count;
}
