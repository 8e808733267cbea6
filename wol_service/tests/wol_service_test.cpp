#include "wol_service/wol_service.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// A listening Unix socket in a temporary folder.
class ListeningSocket {
public:
    ListeningSocket() : m_path(m_folder.Path() + "/wol.socket")
    {
        m_fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, m_path.c_str(), sizeof address.sun_path - 1);
        EXPECT_EQ(bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(listen(m_fd, 8), 0);
    }
    ~ListeningSocket() { close(m_fd); }
    ListeningSocket(const ListeningSocket&) = delete;
    ListeningSocket& operator=(const ListeningSocket&) = delete;

    int Fd() const { return m_fd; }
    const std::string& Path() const { return m_path; }

private:
    TempFolder m_folder;
    std::string m_path;
    int m_fd = -1;
};

// No wait of these tests lasts longer.
constexpr std::chrono::seconds sc_longestWait{10};

// Sends one request and gives the whole answer; "<reset>" when the connection was reset, and what
// came within the bound when the service does not end it. With `pause` the peer waits that long
// after its request before it reads.
std::string Ask(const std::string& path, const std::string& request, bool endWriting = true,
                std::chrono::milliseconds pause = std::chrono::milliseconds(0))
{
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    timeval bound{static_cast<time_t>(sc_longestWait.count()), 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return "<no connection>";
    }
    static_cast<void>(send(fd, request.data(), request.size(), MSG_NOSIGNAL));
    if (endWriting)
        shutdown(fd, SHUT_WR);
    std::this_thread::sleep_for(pause);
    std::string answer;
    char buffer[64];
    ssize_t got;
    while ((got = recv(fd, buffer, sizeof buffer, 0)) > 0)
        answer.append(buffer, static_cast<std::size_t>(got));
    if (got < 0 && errno == ECONNRESET)
        answer = "<reset>";
    close(fd);
    return answer;
}

// Waits for the child within the bound, ending it when it overstays; its status, -1 for a child
// that had to be ended.
int WaitBounded(pid_t child)
{
    const auto deadline = std::chrono::steady_clock::now() + sc_longestWait;
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child)
            return status;
        if (done < 0)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return -1;
}

// Puts `fd` on descriptor `target` for the program run next, as a service manager hands over a
// socket. dup2 onto another number clears close-on-exec, but does nothing when `fd` already is
// `target`, so that case clears the flag itself.
bool HandOverAs(int fd, int target)
{
    if (fd != target)
        return dup2(fd, target) == target;
    const int flags = fcntl(fd, F_GETFD);
    return flags >= 0 && fcntl(fd, F_SETFD, flags & ~FD_CLOEXEC) == 0;
}

// The program's whole standard output and its exit status (-1 when it did not end in time).
struct ProgramRun {
    int status = -1;
    std::string output;
};

ProgramRun RunProgram(const std::string& arguments)
{
    ProgramRun run;
    const std::string command =
        "timeout " + std::to_string(sc_longestWait.count()) + " " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    char buffer[4096];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.output.append(buffer, read);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The packets the service hands to the system, and a clock the test moves.
class RecordingSeam {
public:
    PdWolServiceSeam Seam()
    {
        PdWolServiceSeam seam;
        seam.wake.localHostSupportsIpv4 = [] { return true; };
        seam.wake.getLocalAddresses = [] { return std::deque<TlInterface>(); };
        seam.wake.pause = [](unsigned long) {};
        seam.wake.sendTo = [this](const TlSocket&, const unsigned char* packet, unsigned long size) {
            if (!m_sendsWork.load())
                return false;
            std::lock_guard<std::mutex> lock(m_lock);
            m_packets.emplace_back(packet, packet + size);
            return true;
        };
        seam.now = [this] { return std::chrono::steady_clock::time_point(std::chrono::milliseconds(m_nowMs.load())); };
        seam.keepRunning = [this] { return m_running.load(); };
        return seam;
    }
    std::vector<std::vector<unsigned char>> TakePackets()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return std::move(m_packets);
    }
    void Advance(long long ms) { m_nowMs += ms; }
    void Stop() { m_running = false; }
    void FailSends() { m_sendsWork = false; }

private:
    std::mutex m_lock;
    std::vector<std::vector<unsigned char>> m_packets;
    std::atomic<long long> m_nowMs{1000000};
    std::atomic<bool> m_running{true};
    std::atomic<bool> m_sendsWork{true};
};

// The address every packet of a send carries; empty when nothing was sent.
std::vector<unsigned char> AddressOfPackets(const std::vector<std::vector<unsigned char>>& packets)
{
    if (packets.empty())
        return {};
    std::vector<unsigned char> address(packets[0].begin() + 6, packets[0].begin() + 12);
    for (const auto& packet : packets) {
        EXPECT_EQ(packet.size(), sc_tlWakeOnLanPacketSize);
        for (std::size_t copy = 0; copy < 16; ++copy)
            EXPECT_TRUE(std::equal(address.begin(), address.end(), packet.begin() + 6 + 6 * copy));
    }
    return address;
}

class ServiceLoop {
public:
    explicit ServiceLoop(std::vector<uid_t> allowed)
    {
        PdWolServiceOptions options;
        options.allowedUids = std::move(allowed);
        options.requestTimeout = std::chrono::milliseconds(500);
        m_service = std::make_unique<PdWolService>(options, recorder.Seam());
        m_thread = std::thread([this] { m_service->Run(socket.Fd()); });
    }
    ~ServiceLoop()
    {
        recorder.Stop();
        m_thread.join();
    }

    RecordingSeam recorder;
    ListeningSocket socket;

private:
    std::unique_ptr<PdWolService> m_service;
    std::thread m_thread;
};

}  // namespace

TEST(WolService, AddressTextsWakeTheirAddressAndOnlyASendIsAnsweredOk)
{
    const std::vector<unsigned char> target{0x00, 0x11, 0x22, 0xAA, 0xBB, 0xCC};
    const struct {
        const char* text;
        bool wakes;
    } cases[] = {
        {"00:11:22:AA:BB:CC", true},
        {"00-11-22-aa-bb-cc", true},
        {"001122AABBCC", true},
        {"00:11:22:AA:BB:CC\n", true},
        {"00:11:22:33:44", false},
        {"00:11:22:AA:BB:1CC", false},
        {"00:11:22:AA:BB:CC:", false},
        {"00:11:22:AA:BB:CG", false},
        {"00:00:00:00:00:00", false},
        {"ff:ff:ff:ff:ff:ff", false},
        {"FFFFFFFFFFFF", false},
        {"hello", false},
        {"\n", false},
        {"", false},
    };
    ServiceLoop loop({getuid()});
    for (const auto& c : cases) {
        loop.recorder.Advance(1000);
        EXPECT_EQ(Ask(loop.socket.Path(), c.text), c.wakes ? sc_pdWolAnswerDone : sc_pdWolAnswerNoAddress) << c.text;
        const auto address = AddressOfPackets(loop.recorder.TakePackets());
        EXPECT_EQ(address, c.wakes ? target : std::vector<unsigned char>()) << c.text;
    }
}

TEST(WolService, ARequestWhoseEverySendFailedIsNotAnsweredOk)
{
    ServiceLoop loop({getuid()});
    loop.recorder.FailSends();
    EXPECT_EQ(Ask(loop.socket.Path(), "00:11:22:AA:BB:CC"), sc_pdWolAnswerNotSent);
    EXPECT_TRUE(loop.recorder.TakePackets().empty());
}

TEST(WolService, WithoutAnIpv4NetworkNothingIsSentAndTheAnswerSaysSo)
{
    RecordingSeam recorder;
    PdWolServiceSeam seam = recorder.Seam();
    seam.wake.localHostSupportsIpv4 = [] { return false; };
    PdWolServiceOptions options;
    options.allowedUids = {getuid()};
    PdWolService service(options, seam);
    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
    const std::string request = "00:11:22:AA:BB:CC\n";
    ASSERT_EQ(send(pair[1], request.data(), request.size(), MSG_NOSIGNAL), static_cast<ssize_t>(request.size()));
    EXPECT_EQ(service.ServeConnection(pair[0]), PdWolRequest_NotSent);
    char answer[32] = {};
    EXPECT_GT(recv(pair[1], answer, sizeof answer - 1, MSG_DONTWAIT), 0);
    EXPECT_STREQ(answer, sc_pdWolAnswerNotSent);
    close(pair[0]);
    close(pair[1]);
}

TEST(WolService, OneAddressIsWokenAtMostOnceASecond)
{
    ServiceLoop loop({getuid()});
    EXPECT_EQ(Ask(loop.socket.Path(), "00:11:22:AA:BB:CC"), sc_pdWolAnswerDone);
    EXPECT_FALSE(loop.recorder.TakePackets().empty());
    loop.recorder.Advance(999);
    EXPECT_EQ(Ask(loop.socket.Path(), "001122aabbcc"), sc_pdWolAnswerTooSoon);
    EXPECT_TRUE(loop.recorder.TakePackets().empty());
    EXPECT_EQ(Ask(loop.socket.Path(), "00:11:22:AA:BB:CD"), sc_pdWolAnswerDone);
    EXPECT_FALSE(loop.recorder.TakePackets().empty());
    loop.recorder.Advance(1);
    EXPECT_EQ(Ask(loop.socket.Path(), "00:11:22:AA:BB:CC"), sc_pdWolAnswerDone);
    EXPECT_FALSE(loop.recorder.TakePackets().empty());
}

TEST(WolService, AForeignPeerALongRequestAndASlowOneAreRefusedWithoutSending)
{
    {
        ServiceLoop loop({getuid() + 1});
        EXPECT_EQ(Ask(loop.socket.Path(), "00:11:22:AA:BB:CC"), sc_pdWolAnswerRefused);
        EXPECT_TRUE(loop.recorder.TakePackets().empty());
    }
    ServiceLoop loop({getuid()});
    EXPECT_EQ(Ask(loop.socket.Path(), "00:11:22:AA:BB:CC" + std::string(60, ' ')), sc_pdWolAnswerRefused);
    // No line end and no end of writing: the request never completes.
    EXPECT_EQ(Ask(loop.socket.Path(), "00:11:22:AA:BB:CC", false), sc_pdWolAnswerRefused);
    EXPECT_TRUE(loop.recorder.TakePackets().empty());
    // The service goes on after them.
    EXPECT_EQ(Ask(loop.socket.Path(), "00:11:22:AA:BB:CC"), sc_pdWolAnswerDone);
    EXPECT_FALSE(loop.recorder.TakePackets().empty());
}

// A peer that sends its whole request before it reads, and reads only after the service has dealt
// with it: the connection must not have been reset under the answer.
TEST(WolService, ARefusedPeerThatSentFirstStillReadsTheAnswer)
{
    const std::chrono::milliseconds pause(400);
    {
        ServiceLoop loop({getuid() + 1});
        EXPECT_EQ(Ask(loop.socket.Path(), "00:11:22:AA:BB:CC\n", false, pause), sc_pdWolAnswerRefused);
    }
    ServiceLoop loop({getuid()});
    EXPECT_EQ(Ask(loop.socket.Path(), std::string(200, 'x'), false, pause), sc_pdWolAnswerRefused);
    EXPECT_TRUE(loop.recorder.TakePackets().empty());
}

TEST(WolService, ArgumentsNameTheAllowedUsersElseRootAndTheFilterUser)
{
    PdWolServiceOptions options;
    std::string error;
    const char* defaults[] = {"wol_service"};
    ASSERT_TRUE(PdParseWolServiceArguments(1, defaults, options, error));
    ASSERT_FALSE(options.allowedUids.empty());
    EXPECT_EQ(options.allowedUids[0], 0u);
    const char* own[] = {"wol_service", "--allow", "4711", "--allow", "root", "--idle-exit", "5"};
    ASSERT_TRUE(PdParseWolServiceArguments(7, own, options, error)) << error;
    EXPECT_EQ(options.allowedUids, (std::vector<uid_t>{4711, 0}));
    EXPECT_EQ(options.idleExit, std::chrono::seconds(5));
    for (const std::vector<const char*>& bad : {std::vector<const char*>{"wol_service", "--allow"},
                                                std::vector<const char*>{"wol_service", "--allow", "no such user x"},
                                                std::vector<const char*>{"wol_service", "--idle-exit", "-1"},
                                                std::vector<const char*>{"wol_service", "--other", "1"}})
        EXPECT_FALSE(PdParseWolServiceArguments(static_cast<int>(bad.size()), bad.data(), options, error))
            << bad.back();
}

// The program as systemd starts it: the listening socket as descriptor 3 with LISTEN_FDS and
// LISTEN_PID; a text that is no address sends nothing and is answered so, and the idle service
// ends. The socket comes from another descriptor, and from descriptor 3 itself with close-on-exec
// set, as when the test's runner leaves 3 free.
TEST(WolService, TheProgramServesTheSocketItIsHandedAndEndsWhenIdle)
{
    for (const bool fromDescriptor3 : {false, true}) {
        SCOPED_TRACE(fromDescriptor3);
        ListeningSocket listening;
        const std::string allow = std::to_string(getuid());
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int handed = listening.Fd();
            if (fromDescriptor3 && handed != 3) {
                if (dup3(handed, 3, O_CLOEXEC) != 3)
                    _exit(100);
                close(handed);
                handed = 3;
            }
            if (!HandOverAs(handed, 3))
                _exit(100);
            const std::string pid = "LISTEN_PID=" + std::to_string(getpid());
            char* environment[] = {const_cast<char*>(pid.c_str()), const_cast<char*>("LISTEN_FDS=1"), nullptr};
            char* argv[] = {const_cast<char*>(PD_WOL_SERVICE_PROGRAM), const_cast<char*>("--allow"),
                            const_cast<char*>(allow.c_str()), const_cast<char*>("--idle-exit"),
                            const_cast<char*>("1"), nullptr};
            execve(PD_WOL_SERVICE_PROGRAM, argv, environment);
            _exit(101);
        }
        EXPECT_EQ(Ask(listening.Path(), "not an address"), sc_pdWolAnswerNoAddress);
        const int status = WaitBounded(child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
}

TEST(WolService, TheProgramPrintsItsUsageOnAskingAndWithBadOptions)
{
    const ProgramRun help = RunProgram(std::string(PD_WOL_SERVICE_PROGRAM) + " --help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.output, sc_pdWolServiceUsage);
    EXPECT_EQ(RunProgram(std::string(PD_WOL_SERVICE_PROGRAM) + " --other 1").status, 2);
}

// The service has no TLS: the program needs neither the TLS library nor its crypto library.
TEST(WolService, TheProgramLinksNoTlsLibrary)
{
    const ProgramRun libraries = RunProgram(std::string("ldd ") + PD_WOL_SERVICE_PROGRAM);
    ASSERT_EQ(libraries.status, 0);
    EXPECT_NE(libraries.output.find("libc.so"), std::string::npos) << libraries.output;
    EXPECT_EQ(libraries.output.find("libssl"), std::string::npos) << libraries.output;
    EXPECT_EQ(libraries.output.find("libcrypto"), std::string::npos) << libraries.output;
}

TEST(WolService, TheProgramRefusesToRunWithoutAHandedSocket)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        char* environment[] = {const_cast<char*>("LISTEN_PID=1"), const_cast<char*>("LISTEN_FDS=1"), nullptr};
        char* argv[] = {const_cast<char*>(PD_WOL_SERVICE_PROGRAM), nullptr};
        execve(PD_WOL_SERVICE_PROGRAM, argv, environment);
        _exit(101);
    }
    const int status = WaitBounded(child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
}
