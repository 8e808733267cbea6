/*
 * Wakes a machine by broadcasting its magic packet over UDP. Each port gets a socket for the
 * limited broadcast and one for each usable network that has a directed broadcast; the lists are
 * joined in port order and sent in two bursts of five passes with a pause between. A seam can
 * replace the host queries, the sending and the pause, but the sockets are created for real either
 * way. Sockets that cannot be prepared are left out.
 */
#include "util/net/wake_on_lan.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "util/net/address_checks.h"
#include "util/net/address_text.h"
#include "util/net/broken_pipe_guard.h"

namespace {
constexpr unsigned short sc_echoPort = 7;
constexpr unsigned short sc_discardPort = 9;
constexpr int sc_passesPerBurst = 5;

void AddBroadcastSocket(const char* host, unsigned short port, TlSocket::SocketList_t& sockets)
{
    TlSharedPointer<TlSocket> socket =
        TlSocket::CreateUdpSocket(host, TlSocket::ConstantUdpSocketParams(port));
    if (TlSocket::IsValid(socket) && PrepareSocketForBroadCast(static_cast<int>(*socket)))
        sockets.push_back(socket);
}

// Address OR NOT netmask, as dotted text; empty when the network has no directed broadcast.
std::string DirectedBroadcastText(const TlInterface& network)
{
    const sockaddr_in* address = network.GetAddress().Get4();
    const sockaddr_in* netmask = network.GetNetmask().Get4();
    if (address == nullptr || netmask == nullptr || address->sin_family != AF_INET || netmask->sin_family != AF_INET)
        return std::string();
    const unsigned int addressBits = address->sin_addr.s_addr;
    const unsigned int maskBits = netmask->sin_addr.s_addr;
    if (addressBits == 0 || maskBits == 0 || maskBits == 0xFFFFFFFFu)
        return std::string();
    const unsigned int broadcast = addressBits | ~maskBits;  // both in network order
    unsigned char octets[4];
    std::memcpy(octets, &broadcast, sizeof octets);
    return TlIp4ToString(octets[0], octets[1], octets[2], octets[3]);
}

void SendBurst(const TlSocket::SocketList_t& sockets, const unsigned char* packet, const TlWakeOnLanSeam& seam,
               bool& anySent)
{
    for (int pass = 0; pass < sc_passesPerBurst; ++pass) {
        for (const TlSharedPointer<TlSocket>& socket : sockets) {
            const bool sent = seam.sendTo ? seam.sendTo(*socket, packet, sc_tlWakeOnLanPacketSize)
                                          : socket->SendTo(packet, sc_tlWakeOnLanPacketSize, nullptr);
            // The send has its own statement above; written to the right of the || it would be
            // skipped after the first success.
            anySent = anySent || sent;
        }
    }
}
}  // namespace

bool PrepareSocketForBroadCast(int descriptor)
{
    const int on = 1;
    if (setsockopt(descriptor, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0)
        return false;
    return TlPreventBrokenPipeSignal(descriptor);
}

TlSocket::SocketList_t TlSocket::CreateBroadCastSockets(unsigned short port)
{
    std::deque<TlInterface> networks;
    GetLocalIpv4Interfaces(networks);
    return CreateBroadCastSockets(port, networks);
}

TlSocket::SocketList_t TlSocket::CreateBroadCastSockets(unsigned short port,
                                                        const std::deque<TlInterface>& usableNetworks)
{
    SocketList_t sockets;
    // Added before the networks are looked at, so it leads the list and is tried even when none is
    // usable.
    AddBroadcastSocket("255.255.255.255", port, sockets);
    for (const TlInterface& network : usableNetworks) {
        const std::string broadcast = DirectedBroadcastText(network);
        if (!broadcast.empty())
            AddBroadcastSocket(broadcast.c_str(), port, sockets);
    }
    return sockets;
}

void TlBuildWakeOnLanPacket(const unsigned char (&mac)[6], unsigned char (&packet)[sc_tlWakeOnLanPacketSize])
{
    std::memset(packet, 0xFF, 6);
    // Copy 0 starts at offset 6 and copy 15 at offset 96, so the last byte written is 101, the end
    // of the packet.
    for (int copy = 0; copy < 16; ++copy)
        std::memcpy(packet + 6 + copy * 6, mac, 6);
}

unsigned long TlWakeOnLanPauseInMilliSecs()
{
    return 200ul + static_cast<unsigned long>(std::rand() % 100);
}

bool TlWakeOnLan(const unsigned char (&mac)[6], unsigned short extraPort)
{
    return TlWakeOnLan(mac, extraPort, TlWakeOnLanSeam());
}

bool TlWakeOnLan(const unsigned char (&mac)[6], unsigned short extraPort, const TlWakeOnLanSeam& seam)
{
    if (!TlIsValidMac(mac))
        return false;
    const bool hasIpv4 = seam.localHostSupportsIpv4 ? seam.localHostSupportsIpv4() : TlLocalHostSupportsIpv4();
    if (!hasIpv4)
        return false;

    std::deque<TlInterface> networks;
    // Gathered once, so that every port uses the same networks.
    GetLocalIpv4Interfaces(seam.getLocalAddresses ? seam.getLocalAddresses() : TlGetLocalAddresses(), networks);

    const unsigned short ports[] = {extraPort, sc_echoPort, sc_discardPort};
    TlSocket::SocketList_t sockets;
    for (unsigned short port : ports) {
        if (port != 0)
            sockets.splice(sockets.end(), TlSocket::CreateBroadCastSockets(port, networks));
    }
    if (sockets.empty())
        return false;

    unsigned char packet[sc_tlWakeOnLanPacketSize];
    TlBuildWakeOnLanPacket(mac, packet);
    // Carried through both bursts, so a single successful send in either makes the result true.
    bool anySent = false;
    SendBurst(sockets, packet, seam, anySent);
    const unsigned long pause = TlWakeOnLanPauseInMilliSecs();
    if (seam.pause)
        seam.pause(pause);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(pause));
    SendBurst(sockets, packet, seam, anySent);
    return anySent;
}
