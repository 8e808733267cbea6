// UDP sockets from resolved address lists: the first entry the caller allows that gives a socket.
// Apart from the connections, which may ask for TLS, so that plain sockets link no TLS library.

#include "util/net/socket.h"
#include "util/net/socket_factory.h"

namespace {

bool HasUsableFirstEntry(const TlSharedPointer<TlAddressInfo>& addresses)
{
    if (!TlAddressInfo::IsValid(addresses))
        return false;
    const addrinfo* first = addresses->get();
    return first->ai_addr != nullptr && first->ai_addrlen != 0;
}

}  // namespace

TlSharedPointer<TlSocket> TlSocket::CreateUdpSocket(const char* host, const UdpSocketParams& params)
{
    addrinfo hints{};
    hints.ai_socktype = SOCK_DGRAM;
    return CreateUdpSocket(TlAddressInfo::GetAddrInfo(host, nullptr, &hints), params);
}

TlSharedPointer<TlSocket> TlSocket::CreateUdpSocket(const TlSharedPointer<TlAddressInfo>& addresses,
                                                    const UdpSocketParams& params)
{
    if (!HasUsableFirstEntry(addresses))
        return TlSharedPointer<TlSocket>();
    for (const addrinfo* entry = addresses->get(); entry != nullptr; entry = entry->ai_next) {
        const TlSockAddr address(entry);
        if (!params.AllowCreateSocket(address))
            continue;
        if (entry->ai_family != AF_INET && entry->ai_family != AF_INET6)
            continue;
        TlSharedPointer<TlSocket> socket =
            TlNewSocket(entry->ai_family, SOCK_DGRAM, entry->ai_addrlen, entry->ai_addr, params.GetRemotePort(address));
        if (IsValid(socket))
            return socket;
    }
    return TlSharedPointer<TlSocket>();
}
