#include "util/net/address_info.h"

#include "util/net/socket.h"

TlAddressInfo::TlAddressInfo()
{
    TlSocket::Initialize();
}

TlAddressInfo::~TlAddressInfo()
{
    if (m_list != nullptr)
        freeaddrinfo(m_list);
    TlSocket::Uninitialize();
}

TlSharedPointer<TlAddressInfo> TlAddressInfo::GetAddrInfo(const char* host, const char* service, const addrinfo* hints)
{
    TlSharedPointer<TlAddressInfo> info(new TlAddressInfo());
    addrinfo* list = nullptr;
    if (getaddrinfo(host, service, hints, &list) == 0)
        info->m_list = list;
    return info;
}
