#pragma once
// The computer's own network addresses: all of them, the usable IPv4 networks for directed
// broadcasts, and whether IPv4 is there at all.

#include <ifaddrs.h>

#include <deque>

#include "util/net/sock_addr.h"

class TlInterface {
public:
    TlInterface() = default;
    TlInterface(const TlSockAddr& address, const TlSockAddr& netmask) : m_address(address), m_netmask(netmask) {}

    const TlSockAddr& GetAddress() const { return m_address; }
    const TlSockAddr& GetNetmask() const { return m_netmask; }

    bool operator==(const TlInterface& other) const
    {
        return this == &other || (m_address == other.m_address && m_netmask == other.m_netmask);
    }

private:
    TlSockAddr m_address;
    TlSockAddr m_netmask;
};

// Every IPv4 and IPv6 address of the system's interface list with its netmask, in the system's
// order, each pair once; empty when the list cannot be read.
std::deque<TlInterface> TlGetLocalAddresses();
// The same over a given interface list (the system's, or one built by a test).
std::deque<TlInterface> TlGetLocalAddresses(const ifaddrs* list);

// Fills an empty list with the usable local IPv4 networks (not 0.0.0.0, not 127.0.0.1, not
// link-local); a list that already holds entries is left alone.
void GetLocalIpv4Interfaces(std::deque<TlInterface>& networks);
// The same choice made from a given address list.
void GetLocalIpv4Interfaces(const std::deque<TlInterface>& addresses, std::deque<TlInterface>& networks);

// True when the computer has an IPv4 address (127.0.0.1 is enough); worked out once per process.
bool TlLocalHostSupportsIpv4();
