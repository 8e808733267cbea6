#include "platform/net_service.h"

#include "platform/net_service_avahi.h"

#include <atomic>

namespace platform {

namespace {
std::atomic<NetServiceResolver*> s_installedResolver{nullptr};
}  // namespace

NetServiceResolver& GetNetServiceResolver()
{
    if (NetServiceResolver* installed = s_installedResolver.load(std::memory_order_acquire))
        return *installed;
    static AvahiNetServiceResolver s_systemResolver;
    return s_systemResolver;
}

void SetNetServiceResolver(NetServiceResolver* resolver)
{
    s_installedResolver.store(resolver, std::memory_order_release);
}

bool FindTxtValue(const ResolvedNetService& service, const std::string& key, std::string& value)
{
    for (const std::string& entry : service.txtEntries) {
        const std::size_t separator = entry.find('=');
        if (entry.compare(0, separator, key) != 0)
            continue;
        value = separator == std::string::npos ? std::string() : entry.substr(separator + 1);
        return true;
    }
    return false;
}

}  // namespace platform
