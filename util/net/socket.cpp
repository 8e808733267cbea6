/*
 * Counts the users of the socket layer and creates, configures and closes single sockets. Creation
 * runs from Create or TlNewSocket through one template that checks the arguments, opens the
 * descriptor and hands both to the family's constructor. A failed creation still yields an object,
 * with descriptor -1, except that TlNewSocket gives an empty pointer for an unknown family. Each
 * object adds to the start count when built and takes from it when destroyed, with or without a
 * descriptor.
 */
#include "util/net/socket.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <memory>

#include "util/base/byte_order.h"
#include "util/net/socket_factory.h"
#include "util/net/tls_state.h"
#include "util/threading/critical_section.h"

namespace {
TL_STATIC_CRITICAL_SECTION(SocketInitialization);
// Read and changed only under the lock above.
long s_socketUsers = 0;

#if defined(SOCK_CLOEXEC)
constexpr int sc_socketTypeFlags = SOCK_CLOEXEC;  // helper programs started later do not inherit sockets
#else
constexpr int sc_socketTypeFlags = 0;
#endif

// What the two families differ in besides the address's size: the family number and the address's
// fields for it and the port.
template <class Address>
struct FamilyOf;
template <>
struct FamilyOf<sockaddr_in> {
    static constexpr sa_family_t sc_family = AF_INET;
    // Member pointers let one constructor body set sin_family or sin6_family, and likewise the
    // port.
    static constexpr sa_family_t sockaddr_in::*sc_familyField = &sockaddr_in::sin_family;
    static constexpr in_port_t sockaddr_in::*sc_portField = &sockaddr_in::sin_port;
};
template <>
struct FamilyOf<sockaddr_in6> {
    static constexpr sa_family_t sc_family = AF_INET6;
    static constexpr sa_family_t sockaddr_in6::*sc_familyField = &sockaddr_in6::sin6_family;
    static constexpr in_port_t sockaddr_in6::*sc_portField = &sockaddr_in6::sin6_port;
};

// The type is checked before the flags are added, since ConvertToConnectionType matches only bare
// type numbers. The object is built even when the system call fails, so the caller must ask
// IsValid.
template <class Socket, class Address>
std::unique_ptr<Socket> NewSocketOf(int socketType, unsigned long addressLength, const sockaddr* address,
                                    unsigned short port)
{
    const TlSocket::ConnectionType_e type = TlSocket::ConvertToConnectionType(socketType);
    if (address == nullptr || type == TlSocket::ConnectionType_None || addressLength != sizeof(Address))
        return std::make_unique<Socket>(-1, type, nullptr, port);
    Address copy;
    std::memcpy(&copy, address, sizeof copy);
    const int descriptor = ::socket(FamilyOf<Address>::sc_family, socketType | sc_socketTypeFlags, 0);
    return std::make_unique<Socket>(descriptor, type, &copy, port);
}
}  // namespace

// ---- start count ----

void TlSocket::Initialize()
{
    TlCriticalSectionLocker lock(s_csSocketInitialization);
    ++s_socketUsers;
}

void TlSocket::Uninitialize()
{
    TlCriticalSectionLocker lock(s_csSocketInitialization);
    // A surplus call at zero is ignored, so the count never turns negative.
    if (s_socketUsers > 0)
        --s_socketUsers;
}

long TlSocket::GetUserCount()
{
    TlCriticalSectionLocker lock(s_csSocketInitialization);
    return s_socketUsers;
}

// ---- objects ----

TlSocket::TlSocket(int descriptor, ConnectionType_e connectionType)
    : m_descriptor(descriptor), m_connectionType(connectionType)
{
    // The deadline waits on the descriptor itself, so it needs its own copy.
    m_transfer.descriptor = descriptor;
    Initialize();
}

TlSocket::~TlSocket()
{
    if (m_closeSocket == CloseSocket_Close) {
        // Asked before the reset, after which HasSsl would be false.
        const bool hadSsl = HasSsl();
        // The TLS state goes while the descriptor is still open, because its end may still write
        // to it.
        m_ssl.reset();
        if (m_descriptor != -1) {
            if (!hadSsl)
                ::shutdown(m_descriptor, SHUT_RDWR);
            ::close(m_descriptor);
        }
    }
    // Pairs with the Initialize in the constructor, also for a descriptor of -1 or one left open.
    Uninitialize();
}

bool TlSocket::UdpSocketParams::AllowCreateSocket(const TlSockAddr&) const
{
    return true;
}

TlSocket::ConnectionType_e TlSocket::ConvertToConnectionType(int socketType)
{
    switch (socketType) {
    case SOCK_STREAM:
        return ConnectionType_Stream;
    case SOCK_DGRAM:
        return ConnectionType_Datagram;
    case SOCK_RAW:
        return ConnectionType_Raw;
    default:
        return ConnectionType_None;
    }
}

bool TlSocket::HasSsl() const
{
    return m_ssl && m_ssl->IsValid();
}

int TlSocket::SetSocketBlockingMode(SocketBlockingMode_e mode)
{
    if (m_descriptor == -1)
        return -1;
    const int flags = fcntl(m_descriptor, F_GETFL, 0);
    if (flags == -1)
        return 0;
    // Only O_NONBLOCK changes; the other status flags read above are written back as they were.
    const int wanted = mode == SocketBlockingMode_Blocking ? (flags & ~O_NONBLOCK) : (flags | O_NONBLOCK);
    return fcntl(m_descriptor, F_SETFL, wanted) == -1 ? 0 : 1;
}

timeval TlSocket::GetTimeVal(unsigned long milliSecs)
{
    constexpr unsigned long long largest = static_cast<unsigned long long>(std::numeric_limits<long long>::max());
    const unsigned long long value = milliSecs > largest ? largest : milliSecs;
    timeval result{};
    // 2500 milliseconds become 2 seconds and 500000 microseconds.
    result.tv_sec = static_cast<decltype(result.tv_sec)>(value / 1000);
    result.tv_usec = static_cast<decltype(result.tv_usec)>((value % 1000) * 1000);
    return result;
}

TlSocket::Error_e TlSocket::GetLastError()
{
    const int error = errno;
    if (error == 0)
        return Error_None;
    if (error == EMSGSIZE)
        return Error_MessageSize;
    if (error == ETIMEDOUT)
        return Error_TimedOut;
    // The two names are one number on Linux but may differ on other systems.
    if (error == EAGAIN || error == EWOULDBLOCK)
        return Error_WouldBlock;
    if (error == EINPROGRESS)
        return Error_InProgress;
    return Error_Other;
}

// ---- the two families ----

template <class Self, class Address>
TlFamilySocket<Self, Address>::TlFamilySocket(int descriptor, ConnectionType_e connectionType, const Address* address,
                                              unsigned short port)
    : TlSocket(descriptor, connectionType)
{
    // Without a descriptor the stored address stays all zero, its family included.
    if (descriptor == -1)
        return;
    if (address != nullptr)
        std::memcpy(&m_address, address, sizeof m_address);
    // Set after the copy, so the class decides the family whatever the copied address says.
    m_address.*FamilyOf<Address>::sc_familyField = FamilyOf<Address>::sc_family;
    // Port 0 keeps the port that came with the address; 80 is stored as the bytes 0x00 0x50.
    if (port != 0)
        m_address.*FamilyOf<Address>::sc_portField = TlHostToNetwork(port);
}

template <class Self, class Address>
TlSharedPointer<Self> TlFamilySocket<Self, Address>::Create(int socketType, unsigned long addressLength,
                                                           const sockaddr* address, unsigned short port)
{
    return TlSharedPointer<Self>(NewSocketOf<Self, Address>(socketType, addressLength, address, port).release());
}

// The pointer leads into the socket, so it lives only as long as the object, and writing through
// it changes the stored address.
template <class Self, class Address>
sockaddr* TlFamilySocket<Self, Address>::GetAddress()
{
    return reinterpret_cast<sockaddr*>(&m_address);
}

template <class Self, class Address>
const sockaddr* TlFamilySocket<Self, Address>::GetAddress() const
{
    return reinterpret_cast<const sockaddr*>(&m_address);
}

// The header declares both as extern, so other files get the members from these lines; a further
// family needs its own FamilyOf, its class and a line in both places.
template class TlFamilySocket<TlSocket4, sockaddr_in>;
template class TlFamilySocket<TlSocket6, sockaddr_in6>;

// Chooses the family at run time; the static IsValid covers both the empty pointer and a
// descriptor of -1.
TlSharedPointer<TlSocket> TlNewSocket(int family, int socketType, unsigned long addressLength, const sockaddr* address,
                                      unsigned short port)
{
    if (family == AF_INET)
        return TlSharedPointer<TlSocket>(
            NewSocketOf<TlSocket4, sockaddr_in>(socketType, addressLength, address, port).release());
    if (family == AF_INET6)
        return TlSharedPointer<TlSocket>(
            NewSocketOf<TlSocket6, sockaddr_in6>(socketType, addressLength, address, port).release());
    return TlSharedPointer<TlSocket>();
}
