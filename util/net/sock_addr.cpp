/*
 * Keeps an address as storage plus a length, and the length alone decides whether it counts as
 * IPv4, IPv6 or empty. Both constructors that take an address go through the same setter, so the
 * length is 0, 16 or 28 and nothing else. Text conversion passes down a chain of overloads, from
 * the general address through the family's struct to its raw address bytes, and a null from the
 * chain becomes the empty string.
 */
#include "util/net/sock_addr.h"

#include <arpa/inet.h>

#include <cstring>

TlSockAddr::TlSockAddr(const addrinfo* entry)
{
    if (entry != nullptr)
        SetByLength(entry->ai_addr, static_cast<unsigned int>(entry->ai_addrlen));
}

TlSockAddr::TlSockAddr(const sockaddr* address, unsigned int length)
{
    SetByLength(address, length);
}

void TlSockAddr::SetByLength(const void* address, unsigned int length)
{
    // Cleared before the source is copied, so a rejected address leaves the object empty; the
    // source must therefore not lie in this object's own storage.
    m_length = 0;
    std::memset(&m_storage, 0, sizeof m_storage);
    if (address == nullptr || (length != sizeof(sockaddr_in) && length != sizeof(sockaddr_in6)))
        return;
    std::memcpy(&m_storage, address, length);
    m_length = length;
}

std::string TlSockAddr::ToString() const
{
    return ToString(Get(), m_length);
}

std::string TlSockAddr::ToString(const sockaddr* address, unsigned int length)
{
    char buffer[56] = {};
    // The longest IPv6 text takes 46 bytes with its terminator, so 47 suffices.
    if (inet_ntop_wrapper(address, length, buffer, 47) == nullptr)
        return std::string();
    return std::string(buffer);
}

bool TlSockAddr::operator==(const TlSockAddr& other) const
{
    if (this == &other)
        return true;
    if (m_length != other.m_length)
        return false;
    if ((Get4() != nullptr) != (other.Get4() != nullptr) || (Get6() != nullptr) != (other.Get6() != nullptr))
        return false;
    // The lengths agree by now, so the other side has the same form and its pointer is not null.
    if (const sockaddr_in* mine = Get4()) {
        const sockaddr_in* theirs = other.Get4();
        return mine->sin_addr.s_addr == theirs->sin_addr.s_addr && mine->sin_port == theirs->sin_port;
    }
    if (const sockaddr_in6* mine = Get6()) {
        const sockaddr_in6* theirs = other.Get6();
        return std::memcmp(&mine->sin6_addr, &theirs->sin6_addr, sizeof mine->sin6_addr) == 0 &&
               mine->sin6_port == theirs->sin6_port;
    }
    return false;
}

// The family alone picks the size, so the caller must have that many bytes behind the pointer; an
// AF_UNIX address gives 0, which SetByLength refuses.
unsigned int GetSockaddrLength(const sockaddr* address)
{
    if (address == nullptr)
        return 0;
    if (address->sa_family == AF_INET)
        return sizeof(sockaddr_in);
    if (address->sa_family == AF_INET6)
        return sizeof(sockaddr_in6);
    return 0;
}

char* inet_ntop_wrapper(const sockaddr* address, unsigned int length, char* buffer, unsigned int bufferSize)
{
    if (address == nullptr)
        return nullptr;
    // Copied out so that a caller's byte buffer need not be aligned for the address type.
    if (length == sizeof(sockaddr_in) && address->sa_family == AF_INET) {
        sockaddr_in v4;
        std::memcpy(&v4, address, sizeof v4);
        return inet_ntop_wrapper(&v4, buffer, bufferSize);
    }
    if (length == sizeof(sockaddr_in6) && address->sa_family == AF_INET6) {
        sockaddr_in6 v6;
        std::memcpy(&v6, address, sizeof v6);
        return inet_ntop_wrapper(&v6, buffer, bufferSize);
    }
    // Reached also when length and family disagree, such as 16 bytes marked AF_INET6.
    return nullptr;
}

char* inet_ntop_wrapper(const sockaddr_in* address, char* buffer, unsigned int bufferSize)
{
    if (address == nullptr)
        return nullptr;
    return inet_ntop_wrapper(static_cast<short>(address->sin_family), &address->sin_addr, buffer, bufferSize);
}

char* inet_ntop_wrapper(const sockaddr_in6* address, char* buffer, unsigned int bufferSize)
{
    if (address == nullptr)
        return nullptr;
    return inet_ntop_wrapper(static_cast<short>(address->sin6_family), &address->sin6_addr, buffer, bufferSize);
}

char* inet_ntop_wrapper(short family, const void* addressBytes, char* buffer, unsigned int bufferSize)
{
    if (addressBytes == nullptr || buffer == nullptr)
        return nullptr;
    return inet_ntop(family, addressBytes, buffer, bufferSize) != nullptr ? buffer : nullptr;
}
