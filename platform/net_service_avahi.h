#pragma once
// The system's network-service resolver: the Avahi daemon, reached over the system message bus.
// Without a daemon every resolution fails at once.

#include "platform/net_service.h"

namespace platform {

class AvahiNetServiceResolver : public NetServiceResolver {
public:
    bool Resolve(const std::string& name, const std::string& type, const std::string& domain, int timeoutSeconds,
                 ResolvedNetService& service) override;
};

}  // namespace platform
