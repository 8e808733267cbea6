/*
 * Checks the Wake-on-LAN sender by handing it a seam whose callbacks record destinations, packets
 * and pauses. The expected counts are sockets per round, times five passes, times two bursts, and
 * the recorded order shows which addresses were chosen and how the ports follow each other. The
 * sockets are real even under the seam; it is the sending that is replaced. One test lets the real
 * pause run, and another reads the options of the sockets back.
 */
#include "util/net/wake_on_lan.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

// Every test here goes through the seam: the interface list is made up and the datagrams are
// captured, so nothing is ever sent.
namespace {
using Clock = std::chrono::steady_clock;

TlSockAddr Ip4(const char* text)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    inet_pton(AF_INET, text, &address.sin_addr);
    return TlSockAddr(reinterpret_cast<const sockaddr*>(&address), sizeof address);
}

// Records what TlWakeOnLan does through the seam. The callbacks hold this object's address, so it
// must stay in place and outlive every seam made from it; a flag changed after Seam() still takes
// effect.
struct Capture {
    std::vector<std::string> destinations;
    std::vector<std::string> packets;
    std::vector<unsigned long> pauses;
    bool sendSucceeds = true;
    bool hasIpv4 = true;
    std::deque<TlInterface> addresses;

    TlWakeOnLanSeam Seam()
    {
        TlWakeOnLanSeam seam;
        seam.localHostSupportsIpv4 = [this] { return hasIpv4; };
        seam.getLocalAddresses = [this] { return addresses; };
        seam.sendTo = [this](const TlSocket& socket, const unsigned char* data, unsigned long length) {
            const sockaddr_in* address = reinterpret_cast<const sockaddr_in*>(socket.GetAddress());
            destinations.push_back(TlSockAddr(socket.GetAddress(), socket.GetAddressSize()).ToString() + ":" +
                                   std::to_string(ntohs(address->sin_port)));
            packets.emplace_back(reinterpret_cast<const char*>(data), length);
            return sendSucceeds;
        };
        seam.pause = [this](unsigned long milliSecs) { pauses.push_back(milliSecs); };
        return seam;
    }
};

const unsigned char sc_mac[6] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};

std::string ExpectedPacket()
{
    // The size is 6 + 16 * 6 = 102 bytes, built apart from TlBuildWakeOnLanPacket so that the two
    // can be compared.
    std::string packet(6, '\xFF');
    for (int copy = 0; copy < 16; ++copy)
        packet.append(reinterpret_cast<const char*>(sc_mac), 6);
    return packet;
}

// A round is one pass over the sockets. The caller checks the number of destinations first,
// because the end iterator is valid only if at least socketCount were recorded.
std::vector<std::string> FirstRound(const Capture& capture, std::size_t socketCount)
{
    return std::vector<std::string>(capture.destinations.begin(), capture.destinations.begin() + socketCount);
}
}  // namespace

TEST(TlWakeOnLanTest, BroadcastsToLimitedAndDirectedAddressesOnEchoAndDiscard)
{
    Capture capture;
    capture.addresses = {TlInterface(Ip4("192.168.1.10"), Ip4("255.255.255.0"))};
    EXPECT_TRUE(TlWakeOnLan(sc_mac, 0, capture.Seam()));
    const std::vector<std::string> sockets = {"255.255.255.255:7", "192.168.1.255:7", "255.255.255.255:9",
                                              "192.168.1.255:9"};
    ASSERT_EQ(capture.destinations.size(), 40u);
    for (std::size_t i = 0; i < capture.destinations.size(); ++i)
        EXPECT_EQ(capture.destinations[i], sockets[i % sockets.size()]) << i;
    for (const std::string& packet : capture.packets) {
        EXPECT_EQ(packet.size(), 102u);
        EXPECT_EQ(packet, ExpectedPacket());
    }
}

TEST(TlWakeOnLanTest, ExtraPortComesFirstAndIsNotDeduplicated)
{
    Capture capture;
    capture.addresses = {TlInterface(Ip4("192.168.1.10"), Ip4("255.255.255.0"))};
    EXPECT_TRUE(TlWakeOnLan(sc_mac, 7, capture.Seam()));
    // Port 7 counts once as the extra port and again as the echo port: 3 ports * 2 addresses * 10
    // passes = 60.
    ASSERT_EQ(capture.destinations.size(), 60u);
    EXPECT_EQ(FirstRound(capture, 6),
              (std::vector<std::string>{"255.255.255.255:7", "192.168.1.255:7", "255.255.255.255:7", "192.168.1.255:7",
                                        "255.255.255.255:9", "192.168.1.255:9"}));

    // With no local networks only the limited broadcast remains, so three ports give 3 * 10 = 30
    // sends.
    Capture other;
    EXPECT_TRUE(TlWakeOnLan(sc_mac, 4000, other.Seam()));
    ASSERT_EQ(other.destinations.size(), 30u);
    EXPECT_EQ(FirstRound(other, 3), (std::vector<std::string>{"255.255.255.255:4000", "255.255.255.255:7",
                                                             "255.255.255.255:9"}));
}

TEST(TlWakeOnLanTest, NetworksWithoutDirectedBroadcast)
{
    Capture capture;
    capture.addresses = {TlInterface(Ip4("10.1.2.3"), Ip4("255.255.255.255")),
                         TlInterface(Ip4("169.254.1.5"), Ip4("255.255.0.0")),
                         TlInterface(Ip4("127.0.0.1"), Ip4("255.0.0.0")),
                         TlInterface(Ip4("10.9.8.7"), Ip4("0.0.0.0")),
                         TlInterface(Ip4("172.16.5.4"), Ip4("255.255.0.0"))};
    EXPECT_TRUE(TlWakeOnLan(sc_mac, 0, capture.Seam()));
    ASSERT_EQ(capture.destinations.size(), 40u);
    EXPECT_EQ(FirstRound(capture, 4), (std::vector<std::string>{"255.255.255.255:7", "172.16.255.255:7",
                                                               "255.255.255.255:9", "172.16.255.255:9"}));
}

TEST(TlWakeOnLanTest, ZeroMacSendsNothing)
{
    Capture capture;
    const unsigned char none[6] = {};
    EXPECT_FALSE(TlWakeOnLan(none, 0, capture.Seam()));
    EXPECT_TRUE(capture.destinations.empty());
    EXPECT_TRUE(capture.pauses.empty());
}

TEST(TlWakeOnLanTest, WithoutIpv4NothingIsSent)
{
    Capture capture;
    capture.hasIpv4 = false;
    EXPECT_FALSE(TlWakeOnLan(sc_mac, 0, capture.Seam()));
    EXPECT_TRUE(capture.destinations.empty());
}

TEST(TlWakeOnLanTest, ResultTellsWhetherAnyDatagramWentOut)
{
    Capture capture;
    capture.sendSucceeds = false;
    EXPECT_FALSE(TlWakeOnLan(sc_mac, 0, capture.Seam()));
    // One address on two ports makes 2 * 10 = 20.
    EXPECT_EQ(capture.destinations.size(), 20u);  // every pass is still made
}

TEST(TlWakeOnLanTest, OnePauseBetweenTheBursts)
{
    Capture capture;
    EXPECT_TRUE(TlWakeOnLan(sc_mac, 0, capture.Seam()));
    ASSERT_EQ(capture.pauses.size(), 1u);
    EXPECT_GE(capture.pauses[0], 200u);
    EXPECT_LE(capture.pauses[0], 299u);
}

TEST(TlWakeOnLanTest, PauseLengthStaysInRange)
{
    // Each call draws a new random value, so one draw would say little about the ends of the
    // range.
    for (int i = 0; i < 1000; ++i) {
        const unsigned long pause = TlWakeOnLanPauseInMilliSecs();
        ASSERT_GE(pause, 200u);
        ASSERT_LE(pause, 299u);
    }
}

TEST(TlWakeOnLanTest, RealPauseIsSlept)
{
    Capture capture;
    TlWakeOnLanSeam seam = capture.Seam();
    // An empty member makes the sender sleep for real, while sending stays captured. The lower
    // bound is the shortest possible pause; the upper one leaves room for a slow machine.
    seam.pause = nullptr;
    const auto start = Clock::now();
    EXPECT_TRUE(TlWakeOnLan(sc_mac, 0, seam));
    const auto elapsed = Clock::now() - start;
    EXPECT_GE(elapsed, std::chrono::milliseconds(200));
    EXPECT_LT(elapsed, std::chrono::seconds(4));
}

TEST(TlWakeOnLanTest, MagicPacketLayout)
{
    unsigned char packet[sc_tlWakeOnLanPacketSize] = {};
    TlBuildWakeOnLanPacket(sc_mac, packet);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(packet), sizeof packet), ExpectedPacket());
    // The first MAC byte follows the six 0xFF bytes at index 6, and the last byte of the sixteenth
    // copy sits at 6 + 15 * 6 + 5 = 101.
    EXPECT_EQ(packet[6], 0x00);
    EXPECT_EQ(packet[7], 0x1A);
    EXPECT_EQ(packet[101], 0x5E);
}

TEST(TlWakeOnLanTest, BroadcastSocketsAreMadeWithoutSendingAnything)
{
    const std::deque<TlInterface> networks = {TlInterface(Ip4("192.168.1.10"), Ip4("255.255.255.0"))};
    const TlSocket::SocketList_t sockets = TlSocket::CreateBroadCastSockets(9, networks);
    ASSERT_EQ(sockets.size(), 2u);
    for (const TlSharedPointer<TlSocket>& socket : sockets) {
        int broadcast = 0;
        socklen_t size = sizeof broadcast;
        ASSERT_EQ(getsockopt(static_cast<int>(*socket), SOL_SOCKET, SO_BROADCAST, &broadcast, &size), 0);
        EXPECT_NE(broadcast, 0);
        EXPECT_EQ(socket->GetConnectionType(), TlSocket::ConnectionType_Datagram);
    }
    // An invalid descriptor makes setsockopt fail, which must come back as false.
    EXPECT_FALSE(PrepareSocketForBroadCast(-1));
}
