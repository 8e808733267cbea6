#pragma once
// The result list of one host-name resolution, shared by reference count. While it exists it
// keeps the socket layer started.

#include <netdb.h>

#include "util/base/shared_pointer.h"

class TlAddressInfo {
public:
    // Calls getaddrinfo with exactly these arguments; a failure leaves the list null.
    static TlSharedPointer<TlAddressInfo> GetAddrInfo(const char* host, const char* service, const addrinfo* hints);

    ~TlAddressInfo();
    TlAddressInfo(const TlAddressInfo&) = delete;
    TlAddressInfo& operator=(const TlAddressInfo&) = delete;

    const addrinfo* get() const { return m_list; }
    bool IsValid() const { return m_list != nullptr; }
    static bool IsValid(const TlSharedPointer<TlAddressInfo>& info) { return info && info->IsValid(); }

private:
    TlAddressInfo();

    addrinfo* m_list = nullptr;
};
