#include "wol_service/wol_service.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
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

// Sends one request and gives the whole answer.
std::string Ask(const std::string& path, const std::string& request, bool endWriting = true)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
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
    std::string answer;
    char buffer[64];
    ssize_t got;
    while ((got = recv(fd, buffer, sizeof buffer, 0)) > 0)
        answer.append(buffer, static_cast<std::size_t>(got));
    close(fd);
    return answer;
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

private:
    std::mutex m_lock;
    std::vector<std::vector<unsigned char>> m_packets;
    std::atomic<long long> m_nowMs{1000000};
    std::atomic<bool> m_running{true};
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

TEST(WolService, AddressTextsWakeTheirAddressAndEveryRequestIsAnswered)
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
        {"", false},
    };
    ServiceLoop loop({getuid()});
    for (const auto& c : cases) {
        loop.recorder.Advance(1000);
        EXPECT_EQ(Ask(loop.socket.Path(), c.text), sc_pdWolAnswerDone) << c.text;
        const auto address = AddressOfPackets(loop.recorder.TakePackets());
        EXPECT_EQ(address, c.wakes ? target : std::vector<unsigned char>()) << c.text;
    }
}

TEST(WolService, OneAddressIsWokenAtMostOnceASecond)
{
    ServiceLoop loop({getuid()});
    EXPECT_EQ(Ask(loop.socket.Path(), "00:11:22:AA:BB:CC"), sc_pdWolAnswerDone);
    EXPECT_FALSE(loop.recorder.TakePackets().empty());
    loop.recorder.Advance(999);
    EXPECT_EQ(Ask(loop.socket.Path(), "001122aabbcc"), sc_pdWolAnswerDone);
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
// LISTEN_PID; a text that is no address sends nothing and is answered, and the idle service ends.
TEST(WolService, TheProgramServesTheSocketItIsHandedAndEndsWhenIdle)
{
    ListeningSocket listening;
    const std::string allow = std::to_string(getuid());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (dup2(listening.Fd(), 3) != 3)
            _exit(100);
        const std::string pid = "LISTEN_PID=" + std::to_string(getpid());
        char* environment[] = {const_cast<char*>(pid.c_str()), const_cast<char*>("LISTEN_FDS=1"), nullptr};
        char* argv[] = {const_cast<char*>(PD_WOL_SERVICE_PROGRAM), const_cast<char*>("--allow"),
                        const_cast<char*>(allow.c_str()), const_cast<char*>("--idle-exit"),
                        const_cast<char*>("1"), nullptr};
        execve(PD_WOL_SERVICE_PROGRAM, argv, environment);
        _exit(101);
    }
    EXPECT_EQ(Ask(listening.Path(), "not an address"), sc_pdWolAnswerDone);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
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
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
}
