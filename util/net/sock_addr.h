#pragma once
// One IPv4 or IPv6 socket address as a value, its text form, and the address-to-text helpers.
// Everything goes by the family field and the lengths 16 (sockaddr_in) and 28 (sockaddr_in6).

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <string>

class TlSockAddr {
public:
    TlSockAddr() = default;
    // Takes ai_addr and ai_addrlen; a null entry gives an empty address.
    explicit TlSockAddr(const addrinfo* entry);
    TlSockAddr(const sockaddr* address, unsigned int length);

    // Clears the object, then stores the address only for a non-null pointer and a length of 16 or 28.
    void SetByLength(const void* address, unsigned int length);

    const sockaddr* Get() const { return &m_storage.any; }
    sockaddr* Get() { return &m_storage.any; }
    unsigned int Length() const { return m_length; }
    // Null unless the length is 16 (Get4) or 28 (Get6).
    const sockaddr_in* Get4() const { return m_length == sizeof(sockaddr_in) ? &m_storage.v4 : nullptr; }
    const sockaddr_in6* Get6() const { return m_length == sizeof(sockaddr_in6) ? &m_storage.v6 : nullptr; }
    bool IsValid() const { return m_length != 0 && (Get4() != nullptr || Get6() != nullptr); }

    // The numeric address without the port; empty when it cannot be converted.
    std::string ToString() const;
    static std::string ToString(const sockaddr* address, unsigned int length);

    // Address and port are compared; family, flow information and scope are not. Two empty
    // addresses are equal only when they are the same object.
    bool operator==(const TlSockAddr& other) const;
    bool operator!=(const TlSockAddr& other) const { return !(*this == other); }

private:
    union Storage {
        sockaddr any;
        sockaddr_in v4;
        sockaddr_in6 v6;
    };
    static_assert(sizeof(sockaddr_in) == 16 && sizeof(sockaddr_in6) == 28, "socket address layout");

    unsigned int m_length = 0;
    Storage m_storage{};
};

// 16 for AF_INET, 28 for AF_INET6, 0 for null or any other family.
unsigned int GetSockaddrLength(const sockaddr* address);

// Each returns the buffer, or null when the address is missing or does not fit its form.
char* inet_ntop_wrapper(const sockaddr* address, unsigned int length, char* buffer, unsigned int bufferSize);
char* inet_ntop_wrapper(const sockaddr_in* address, char* buffer, unsigned int bufferSize);
char* inet_ntop_wrapper(const sockaddr_in6* address, char* buffer, unsigned int bufferSize);
char* inet_ntop_wrapper(short family, const void* addressBytes, char* buffer, unsigned int bufferSize);
