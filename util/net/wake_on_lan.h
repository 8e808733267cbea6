#pragma once
// Wake-on-LAN: the magic packet for a MAC address broadcast over UDP to the limited broadcast
// address and the directed broadcast address of every usable local IPv4 network, on an optional
// port and the echo and discard ports, ten times in two bursts.

#include <deque>
#include <functional>

#include "util/net/local_interfaces.h"
#include "util/net/socket.h"

constexpr unsigned long sc_tlWakeOnLanPacketSize = 102;

// What the sender takes from the machine. Tests replace it, so that nothing leaves the computer;
// an empty member falls back to the real operation.
struct TlWakeOnLanSeam {
    std::function<bool()> localHostSupportsIpv4;
    // The computer's addresses, before the choice of usable IPv4 networks.
    std::function<std::deque<TlInterface>()> getLocalAddresses;
    std::function<bool(const TlSocket&, const unsigned char*, unsigned long)> sendTo;
    std::function<void(unsigned long milliSecs)> pause;
};

// True when at least one datagram was handed to the system. An extra port of 0 is left out; a
// port of 7 or 9 is served twice.
bool TlWakeOnLan(const unsigned char (&mac)[6], unsigned short extraPort);
bool TlWakeOnLan(const unsigned char (&mac)[6], unsigned short extraPort, const TlWakeOnLanSeam& seam);

// Six bytes 0xFF, then the MAC address sixteen times.
void TlBuildWakeOnLanPacket(const unsigned char (&mac)[6], unsigned char (&packet)[sc_tlWakeOnLanPacketSize]);

// The pause between the two bursts: 200 to 299 ms from the unseeded standard generator.
unsigned long TlWakeOnLanPauseInMilliSecs();

// Switches on SO_BROADCAST and keeps the broken-pipe signal away; false when either fails.
bool PrepareSocketForBroadCast(int descriptor);
