#pragma once
// Resolution of a network-service (DNS-SD) instance to its addresses and text record: the narrow
// interface the printer lookup uses. The system's resolver is Avahi (net_service_avahi.h); tests
// install their own.

#include <sys/socket.h>

#include <string>
#include <vector>

namespace platform {

struct NetServiceAddress {
    sockaddr_storage address{};
    socklen_t length = 0;
};

struct ResolvedNetService {
    // In the order the resolver found them; the first is the one to use.
    std::vector<NetServiceAddress> addresses;
    bool hasTxtRecord = false;
    // The text record's strings as published: "key=value", or "key" alone.
    std::vector<std::string> txtEntries;
};

class NetServiceResolver {
public:
    virtual ~NetServiceResolver() = default;
    // Resolves the instance `name` of `type` ("_ipp._tcp") in `domain` ("local."), waiting at most
    // `timeoutSeconds`. False when it did not resolve in time; `service` is then unspecified.
    virtual bool Resolve(const std::string& name, const std::string& type, const std::string& domain,
                         int timeoutSeconds, ResolvedNetService& service) = 0;
};

// The resolver in use: the one installed last, else the system's.
NetServiceResolver& GetNetServiceResolver();
// Installs a resolver the caller keeps alive while it is installed; null restores the system's.
void SetNetServiceResolver(NetServiceResolver* resolver);

// The value of the first entry whose key is `key` (compared exactly); an entry without "=" has
// the empty value. False when no entry has the key.
bool FindTxtValue(const ResolvedNetService& service, const std::string& key, std::string& value);

}  // namespace platform
