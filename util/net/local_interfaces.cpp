/*
 * Turns the system's interface list into address and netmask pairs, then filters these for IPv4
 * networks or for the mere presence of IPv4. Both filters can start from the same list reading,
 * which copies the addresses out before the system's list is freed. The presence answer is kept
 * for the process behind a lock and an atomic flag, so that later callers skip the lock.
 */
#include "util/net/local_interfaces.h"

#include <algorithm>
#include <atomic>

#include "util/net/address_checks.h"
#include "util/threading/critical_section.h"

namespace {
TlCriticalSection::CreationWord s_nLocalHostSupportsIpv4{0};
TlCriticalSection s_localHostSupportsIpv4(&s_nLocalHostSupportsIpv4);
std::atomic<bool> s_ipv4SupportKnown{false};
// Written under the lock before the flag is set; read without the lock only after the flag was
// seen set.
bool s_ipv4Supported = false;

bool IsUsableAddress(const TlSockAddr& address)
{
    return address.IsValid() && TlIsValidIp(address.Get(), address.Length());
}
}  // namespace

std::deque<TlInterface> TlGetLocalAddresses(const ifaddrs* list)
{
    std::deque<TlInterface> addresses;
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        if (entry->ifa_addr == nullptr)
            continue;
        if (entry->ifa_addr->sa_family != AF_INET && entry->ifa_addr->sa_family != AF_INET6)
            continue;
        const TlInterface candidate(TlSockAddr(entry->ifa_addr, GetSockaddrLength(entry->ifa_addr)),
                                    TlSockAddr(entry->ifa_netmask, GetSockaddrLength(entry->ifa_netmask)));
        // A missing netmask has length 0 and leaves its address object empty, so the pair is
        // dropped here.
        if (!candidate.GetAddress().IsValid() || !candidate.GetNetmask().IsValid())
            continue;
        // Equality leaves out the IPv6 scope, so one link-local address found on two interfaces
        // with the same netmask appears once.
        if (std::find(addresses.begin(), addresses.end(), candidate) == addresses.end())
            addresses.push_back(candidate);
    }
    return addresses;
}

std::deque<TlInterface> TlGetLocalAddresses()
{
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return std::deque<TlInterface>();
    std::deque<TlInterface> addresses = TlGetLocalAddresses(list);
    freeifaddrs(list);
    return addresses;
}

void GetLocalIpv4Interfaces(const std::deque<TlInterface>& addresses, std::deque<TlInterface>& networks)
{
    if (!networks.empty())
        return;
    for (const TlInterface& entry : addresses) {
        const TlSockAddr& address = entry.GetAddress();
        if (!IsUsableAddress(address) || address.Get()->sa_family != AF_INET)
            continue;
        if (TlIsLocalHost(address.Get4()) || TlIsLinkLocal(address.Get4()))
            continue;
        networks.push_back(entry);
    }
}

void GetLocalIpv4Interfaces(std::deque<TlInterface>& networks)
{
    // Checked here too, so that a filled list costs no system query.
    if (!networks.empty())
        return;
    GetLocalIpv4Interfaces(TlGetLocalAddresses(), networks);
}

bool TlLocalHostSupportsIpv4()
{
    if (s_ipv4SupportKnown.load(std::memory_order_acquire))
        return s_ipv4Supported;
    TlCriticalSectionLocker lock(s_localHostSupportsIpv4);
    // Another thread may have stored the answer while this one waited for the lock.
    if (!s_ipv4SupportKnown.load(std::memory_order_relaxed)) {
        bool supported = false;
        for (const TlInterface& entry : TlGetLocalAddresses()) {
            if (supported)
                break;
            if (IsUsableAddress(entry.GetAddress()))
                supported = entry.GetAddress().Get()->sa_family == AF_INET;
        }
        s_ipv4Supported = supported;
        s_ipv4SupportKnown.store(true, std::memory_order_release);
    }
    return s_ipv4Supported;
}
