/*
 * Exercises the wake helper both ways without a packet leaving the machine: directly through a
 * fake seam that counts, and through a real PdWolService loop running on its own thread behind a
 * Unix socket. The socket setting is tested by pointing the system preferences folder at a
 * temporary one. The exit code tells how a wake ended, and the counter shows whether packets would
 * have gone out.
 */
#include "filter/helper/wake_helper.h"

#include "tests/support/temp_folder.h"
#include "util/config/preference_folders.h"
#include "wol_service/wol_service.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <deque>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Sends nothing: counts the packets that would have left and checks they carry the address.
struct CountingSeam {
    TlWakeOnLanSeam seam;
    int packets = 0;
    bool carriesAddress = true;

    // The sendTo callback holds its own copy of the six bytes but a pointer to this object, so
    // copies of the seam still count here and the object must outlive them.
    explicit CountingSeam(const unsigned char (&mac)[6])
    {
        seam.localHostSupportsIpv4 = [] { return true; };
        seam.getLocalAddresses = [] { return std::deque<TlInterface>(); };
        seam.pause = [](unsigned long) {};
        seam.sendTo = [this, mac](const TlSocket&, const unsigned char* data, unsigned long size) {
            ++packets;
            // A magic packet starts with six 0xFF bytes, so the first copy of the address is at
            // offset 6. The size is tested first so that memcmp cannot read past a short packet.
            if (size != sc_tlWakeOnLanPacketSize || std::memcmp(data + 6, mac, 6) != 0)
                carriesAddress = false;
            return true;
        };
    }
};

}  // namespace

TEST(WakeHelper, WakesTheAddressFromTheEnvironment)
{
    const unsigned char mac[6] = {0x00, 0x11, 0x22, 0xAA, 0xBB, 0xCC};
    CountingSeam counting(mac);
    EXPECT_EQ(PdRunWakeHelper("00:11:22:AA:BB:CC", counting.seam), PdWakeHelperExit_Sent);
    EXPECT_GT(counting.packets, 0);
    EXPECT_TRUE(counting.carriesAddress);
}

TEST(WakeHelper, NoAddressSendsNothing)
{
    const unsigned char none[6] = {};
    // The cast gives the list one element type, which a bare nullptr beside string literals would
    // prevent.
    for (const char* text : {static_cast<const char*>(nullptr), "", "00:00:00:00:00:00", "not an address"}) {
        CountingSeam counting(none);
        EXPECT_EQ(PdRunWakeHelper(text, counting.seam), PdWakeHelperExit_NoAddress) << (text ? text : "null");
        EXPECT_EQ(counting.packets, 0);
    }
}

namespace {

// wol_service's loop on a socket in a temporary folder, serving the given users.
class ServiceOnSocket {
public:
    ServiceOnSocket(const unsigned char (&mac)[6], std::vector<uid_t> allowed)
        : counting(mac), m_path(m_folder.Path() + "/wol.socket")
    {
        m_listening = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, m_path.c_str(), sizeof address.sun_path - 1);
        EXPECT_EQ(bind(m_listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // Listening starts before the thread does, so a client can connect at once and wait in the
        // backlog.
        EXPECT_EQ(listen(m_listening, 4), 0);
        PdWolServiceOptions options;
        options.allowedUids = std::move(allowed);
        PdWolServiceSeam seam;
        seam.wake = counting.seam;
        seam.keepRunning = [this] { return m_running.load(); };
        m_service = std::make_unique<PdWolService>(options, seam);
        m_thread = std::thread([this] { m_service->Run(m_listening); });
    }
    ~ServiceOnSocket()
    {
        // The loop must see the flag and the thread must be joined before the descriptor is closed
        // and the members it uses are destroyed.
        m_running = false;
        m_thread.join();
        close(m_listening);
    }
    const std::string& Path() const { return m_path; }

    CountingSeam counting;

private:
    TempFolder m_folder;
    // Declared after m_folder because its initialiser reads the folder's path.
    std::string m_path;
    int m_listening = -1;
    std::atomic<bool> m_running{true};
    std::unique_ptr<PdWolService> m_service;
    std::thread m_thread;
};

}  // namespace

TEST(WakeHelper, TheServiceSocketComesFromTheSystemPreferencesAsAnAbsolutePath)
{
    const struct {
        const char* contents;
        const char* socket;
    } cases[] = {
        {"", ""},
        {"WakeOnLanServiceSocket=/run/orvanti-x7700/wol_service.socket\n", "/run/orvanti-x7700/wol_service.socket"},
        {"WakeOnLanServiceSocket=wol_service.socket\n", ""},
        {"WakeOnLanServiceSocket=\n", ""},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        TlSetSystemPreferencesFolder(folder.Path());
        // The temporary stream closes at the end of this statement, so the contents are on disk
        // before the lookup reads them.
        std::ofstream(TlGetSystemDriverPreferencesFile()) << c.contents;
        EXPECT_EQ(PdGetWakeServiceSocket(), c.socket) << c.contents;
        TlSetSystemPreferencesFolder(std::string());
    }
}

TEST(WakeHelper, ThroughTheServiceTheAddressIsWokenByTheService)
{
    const unsigned char mac[6] = {0x00, 0x11, 0x22, 0xAA, 0xBB, 0xCC};
    ServiceOnSocket service(mac, {getuid()});
    EXPECT_EQ(PdRunWakeHelperThroughService("00-11-22-aa-bb-cc", service.Path()), PdWakeHelperExit_Sent);
    EXPECT_EQ(PdRunWakeHelperThroughService("not an address", service.Path()), PdWakeHelperExit_NoAddress);
    EXPECT_EQ(PdRunWakeHelperThroughService("00:11:22:AA:BB:CC", service.Path() + ".missing"),
              PdWakeHelperExit_NotSent);
    EXPECT_GT(service.counting.packets, 0);
    EXPECT_TRUE(service.counting.carriesAddress);
}

TEST(WakeHelper, AServiceThatRefusesThePeerIsNotSent)
{
    const unsigned char mac[6] = {0x00, 0x11, 0x22, 0xAA, 0xBB, 0xCC};
    // Only another user is allowed: run as 1000, the test lets in 1001 alone, so its own
    // connection is refused.
    ServiceOnSocket service(mac, {getuid() + 1});
    EXPECT_EQ(PdRunWakeHelperThroughService("00:11:22:AA:BB:CC", service.Path()), PdWakeHelperExit_NotSent);
    EXPECT_EQ(service.counting.packets, 0);
}
