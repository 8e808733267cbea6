#include "platform/net_service_avahi.h"

#include <avahi-client/client.h>
#include <avahi-client/lookup.h>
#include <avahi-common/error.h>
#include <avahi-common/simple-watch.h>
#include <netinet/in.h>

#include <chrono>
#include <cstring>
#include <memory>

namespace platform {

namespace {

struct ResolveState {
    bool done = false;
    bool found = false;
    ResolvedNetService* service = nullptr;
};

bool ToSocketAddress(const AvahiAddress& address, AvahiIfIndex interface, uint16_t port, NetServiceAddress& target)
{
    target = NetServiceAddress();
    if (address.proto == AVAHI_PROTO_INET) {
        sockaddr_in ipv4{};
        ipv4.sin_family = AF_INET;
        ipv4.sin_port = htons(port);
        ipv4.sin_addr.s_addr = address.data.ipv4.address;  // already in network order
        std::memcpy(&target.address, &ipv4, sizeof ipv4);
        target.length = sizeof ipv4;
        return true;
    }
    if (address.proto == AVAHI_PROTO_INET6) {
        sockaddr_in6 ipv6{};
        ipv6.sin6_family = AF_INET6;
        ipv6.sin6_port = htons(port);
        std::memcpy(&ipv6.sin6_addr, address.data.ipv6.address, sizeof ipv6.sin6_addr);
        if (IN6_IS_ADDR_LINKLOCAL(&ipv6.sin6_addr) && interface > 0)
            ipv6.sin6_scope_id = static_cast<uint32_t>(interface);
        std::memcpy(&target.address, &ipv6, sizeof ipv6);
        target.length = sizeof ipv6;
        return true;
    }
    return false;
}

void OnClientState(AvahiClient* /*client*/, AvahiClientState state, void* context)
{
    if (state == AVAHI_CLIENT_FAILURE)
        static_cast<ResolveState*>(context)->done = true;
}

void OnResolved(AvahiServiceResolver* /*resolver*/, AvahiIfIndex interface, AvahiProtocol /*protocol*/,
                AvahiResolverEvent event, const char* /*name*/, const char* /*type*/, const char* /*domain*/,
                const char* /*hostName*/, const AvahiAddress* address, uint16_t port, AvahiStringList* txt,
                AvahiLookupResultFlags /*flags*/, void* context)
{
    auto& state = *static_cast<ResolveState*>(context);
    state.done = true;
    if (event != AVAHI_RESOLVER_FOUND || address == nullptr)
        return;
    NetServiceAddress found;
    if (!ToSocketAddress(*address, interface, port, found))
        return;
    state.service->addresses.push_back(found);
    state.service->hasTxtRecord = txt != nullptr;
    for (AvahiStringList* entry = txt; entry != nullptr; entry = avahi_string_list_get_next(entry)) {
        const auto* text = reinterpret_cast<const char*>(avahi_string_list_get_text(entry));
        state.service->txtEntries.emplace_back(text, avahi_string_list_get_size(entry));
    }
    state.found = true;
}

struct PollRelease {
    void operator()(AvahiSimplePoll* poll) const { avahi_simple_poll_free(poll); }
};
struct ClientRelease {
    void operator()(AvahiClient* client) const { avahi_client_free(client); }
};
struct ResolverRelease {
    void operator()(AvahiServiceResolver* resolver) const { avahi_service_resolver_free(resolver); }
};

}  // namespace

bool AvahiNetServiceResolver::Resolve(const std::string& name, const std::string& type, const std::string& domain,
                                      int timeoutSeconds, ResolvedNetService& service)
{
    service = ResolvedNetService();
    ResolveState state;
    state.service = &service;

    std::unique_ptr<AvahiSimplePoll, PollRelease> poll(avahi_simple_poll_new());
    if (!poll)
        return false;
    int error = 0;
    // Declared after the poll so that they are freed before it.
    std::unique_ptr<AvahiClient, ClientRelease> client(
        avahi_client_new(avahi_simple_poll_get(poll.get()), AvahiClientFlags(0), OnClientState, &state, &error));
    if (!client)
        return false;
    std::unique_ptr<AvahiServiceResolver, ResolverRelease> resolver(avahi_service_resolver_new(
        client.get(), AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, name.c_str(), type.c_str(), domain.c_str(),
        AVAHI_PROTO_UNSPEC, AvahiLookupFlags(0), OnResolved, &state));
    if (!resolver)
        return false;

    const auto timeout = std::chrono::seconds(timeoutSeconds > 0 ? timeoutSeconds : 0);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!state.done) {
        const auto remaining =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (remaining <= 0 || avahi_simple_poll_iterate(poll.get(), static_cast<int>(remaining)) != 0)
            break;
    }
    return state.found;
}

}  // namespace platform
