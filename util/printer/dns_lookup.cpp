/*
 * Turns a host text into a name in up to two passes through LookUp: a numeric parse followed by a
 * reverse lookup, then a forward lookup for the canonical name. When neither gives a name, the
 * input comes back.
 */
#include "util/printer/dns_lookup.h"

#include <netdb.h>
#include <sys/socket.h>

#include <memory>

namespace {

struct AddressInfoRelease {
    void operator()(addrinfo* info) const { freeaddrinfo(info); }
};
using AddressInfo = std::unique_ptr<addrinfo, AddressInfoRelease>;

AddressInfo LookUp(const std::string& host, int flags)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // One socket type keeps an address from being listed once per type.
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = flags;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0)
        return AddressInfo();
    return AddressInfo(found);
}

}  // namespace

std::string DNSLookup(const std::string& host)
{
    if (host.empty())
        return host;
    // AI_NUMERICHOST makes this fail for a name without asking a name server.
    if (AddressInfo numeric = LookUp(host, AI_NUMERICHOST)) {
        char name[NI_MAXHOST];
        // Without NI_NAMEREQD an address that has no name would come back as its own digits and
        // count as found.
        if (getnameinfo(numeric->ai_addr, numeric->ai_addrlen, name, sizeof name, nullptr, 0, NI_NAMEREQD) == 0)
            return name;
    }
    if (AddressInfo forward = LookUp(host, AI_CANONNAME)) {
        if (forward->ai_canonname != nullptr && forward->ai_canonname[0] != '\0')
            return forward->ai_canonname;
    }
    return host;
}
