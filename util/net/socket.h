#pragma once
// The socket layer: a process-wide start count, IPv4 and IPv6 sockets over one descriptor each, UDP
// sockets and TCP connections made from resolved address lists (every address dialled at once, the
// first that connects kept), optional TLS, transfers and waiting on lists of sockets. Everything is
// synchronous and bounded by the caller's time-outs. Plain sockets, transfers and waiting are in
// tl_net_sockets, which links no TLS library; connections and TLS are in tl_net.

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <chrono>
#include <deque>
#include <list>
#include <optional>
#include <string>

#include "util/base/flag_set.h"
#include "util/base/shared_pointer.h"
#include "util/net/byte_source.h"
#include "util/net/address_info.h"
#include "util/net/local_interfaces.h"
#include "util/net/sock_addr.h"

class TlSocket : public TlByteSource {
public:
    enum ConnectionType_e {
        ConnectionType_None = 0,
        ConnectionType_Datagram = 1,
        ConnectionType_Stream = 2,
        ConnectionType_Raw = 3
    };
    // Every socket this library creates closes its descriptor when it is destroyed.
    enum CloseSocket_e { CloseSocket_Close = 0, CloseSocket_LeaveOpen = 1 };
    enum SocketBlockingMode_e { SocketBlockingMode_Blocking = 0, SocketBlockingMode_NonBlocking = 1 };
    enum Select_e { Select_Readable = 1, Select_Writable = 2, Select_Exceptional = 4 };
    enum SelectResult_e { SelectResult_Ready = 0, SelectResult_TimeOut = 1, SelectResult_Failed = 2 };
    // From the thread's errno; meaningful only right after the failing call.
    enum Error_e {
        Error_None = 0,
        Error_Other = 1,
        Error_MessageSize = 2,
        Error_TimedOut = 3,
        Error_WouldBlock = 4,
        Error_InProgress = 5
    };

    // Why a connection could not be made (GetLastConnectFailure) or a transfer stopped
    // (GetLastTransferFailure).
    enum Failure_e {
        Failure_None = 0,
        Failure_NameNotFound,           // the host name does not resolve
        Failure_Refused,                // the peer refused the connection
        Failure_TimedOut,               // nothing came within the time-out
        Failure_TlsHandshake,           // the TLS handshake failed
        Failure_CertificateNotTrusted,  // the peer's certificate or host name did not verify
        Failure_Deadline,               // the socket's deadline passed
        Failure_Closed,                 // the peer reset the connection, or another error
        Failure_TlsLibrary              // the TLS library cannot be loaded, or not in a version the
                                        // program can use: nothing was sent
    };
    using Clock_t = std::chrono::steady_clock;

    // When a socket's transfers must end. Internal to the socket layer: the TLS state waits for it
    // inside the TLS library's own reads and writes.
    struct TransferDeadline {
        int descriptor = -1;
        std::optional<Clock_t::time_point> when;
        // The socket's own receive and send time-outs, read when the deadline is set.
        long receiveTimeOutInMilliSecs = 0;
        long sendTimeOutInMilliSecs = 0;
        mutable Failure_e lastFailure = Failure_None;
        // Before a read (POLLIN) or a write (POLLOUT): true at once without a deadline; else waits
        // until the descriptor is ready, false (with lastFailure set) when the deadline passes or
        // the time-out ends first.
        bool WaitFor(short events) const;
    };

    class SslDataImpl;
    using SocketList_t = std::list<TlSharedPointer<TlSocket>>;

    // What the caller decides for each resolved address.
    class UdpSocketParams {
    public:
        virtual ~UdpSocketParams() = default;
        virtual bool AllowCreateSocket(const TlSockAddr& address) const;
        // 0 keeps the port of the resolved address.
        virtual unsigned short GetRemotePort(const TlSockAddr& address) const = 0;
    };

    class TcpSocketParams : public UdpSocketParams {
    public:
        virtual bool GetSsl(const TlSockAddr& address) const = 0;
        virtual unsigned long GetConnectTimeOutInMilliSecs(const TlSockAddr& address) const = 0;
        virtual unsigned long GetSendReceiveTimeOutInMilliSecs(const TlSockAddr& address) const = 0;
    };

    class ConstantUdpSocketParams : public UdpSocketParams {
    public:
        explicit ConstantUdpSocketParams(unsigned short port) : m_port(port) {}
        unsigned short GetRemotePort(const TlSockAddr&) const override { return m_port; }

    private:
        unsigned short m_port;
    };

    class ConstantTcpSocketParams : public TcpSocketParams {
    public:
        ConstantTcpSocketParams(unsigned short port, bool ssl, unsigned long connectTimeOut,
                                unsigned long sendReceiveTimeOut)
            : m_port(port), m_ssl(ssl), m_connectTimeOut(connectTimeOut), m_sendReceiveTimeOut(sendReceiveTimeOut)
        {
        }
        unsigned short GetRemotePort(const TlSockAddr&) const override { return m_port; }
        bool GetSsl(const TlSockAddr&) const override { return m_ssl; }
        unsigned long GetConnectTimeOutInMilliSecs(const TlSockAddr&) const override { return m_connectTimeOut; }
        unsigned long GetSendReceiveTimeOutInMilliSecs(const TlSockAddr&) const override
        {
            return m_sendReceiveTimeOut;
        }

    private:
        unsigned short m_port;
        bool m_ssl;
        unsigned long m_connectTimeOut;
        unsigned long m_sendReceiveTimeOut;
    };

    virtual ~TlSocket();
    TlSocket(const TlSocket&) = delete;
    TlSocket& operator=(const TlSocket&) = delete;

    // The remote address stored in the socket.
    virtual sockaddr* GetAddress() = 0;
    virtual const sockaddr* GetAddress() const = 0;
    virtual unsigned int GetAddressSize() const = 0;
    virtual ConnectionType_e GetConnectionType() const { return m_connectionType; }

    // Start count of the socket layer's users. The TLS library starts itself with the first TLS
    // connection (socket_tls.cpp), so plain sockets never load it.
    static void Initialize();
    static void Uninitialize();
    static long GetUserCount();

    // Trust anchors for TLS: PEM certificates that replace the system store for every later
    // handshake; the empty text (the default) restores the system store.
    static void SetTrustedCertificates(const std::string& pemCertificates);
    // PEM certificates trusted besides the system store (while no replacement is set); the empty
    // text (the default) leaves the system store alone.
    static void SetAdditionalTrustedCertificates(const std::string& pemCertificates);

    // Creation; an empty pointer on failure.
    static TlSharedPointer<TlSocket> CreateUdpSocket(const char* host, const UdpSocketParams& params);
    static TlSharedPointer<TlSocket> CreateUdpSocket(const TlSharedPointer<TlAddressInfo>& addresses,
                                                     const UdpSocketParams& params);
    static TlSharedPointer<TlSocket> CreateTcpSocket(const char* host, unsigned short port, bool ssl,
                                                     unsigned long connectTimeOutInMilliSecs,
                                                     unsigned long sendReceiveTimeOutInMilliSecs);
    // TLS verifies the certificate against this host text.
    static TlSharedPointer<TlSocket> CreateTcpSocket(const char* host, const TcpSocketParams& params);
    // TLS verifies the certificate against the text form of the dialled address.
    static TlSharedPointer<TlSocket> CreateTcpSocket(const TlSharedPointer<TlAddressInfo>& addresses,
                                                     const TcpSocketParams& params);

    // Broadcast UDP sockets for one port: the limited broadcast address, then the directed
    // broadcast address of each usable local IPv4 network (or of the networks given).
    static SocketList_t CreateBroadCastSockets(unsigned short port);
    static SocketList_t CreateBroadCastSockets(unsigned short port, const std::deque<TlInterface>& usableNetworks);

    static ConnectionType_e ConvertToConnectionType(int socketType);

    bool IsValid() const { return m_descriptor != -1; }
    static bool IsValid(const TlSharedPointer<TlSocket>& socket) { return socket && socket->IsValid(); }
    template <class Socket>
    static bool IsValid(const TlSharedPointer<Socket>& socket)
    {
        return socket && socket->IsValid();
    }
    explicit operator int() const { return m_descriptor; }

    // 1 on success, 0 when the status flags cannot be read or written, -1 without a descriptor.
    int SetSocketBlockingMode(SocketBlockingMode_e mode);

    // "OpenSSL vMAJOR.MINOR.PATCH" of the TLS library this program is built against; false, with
    // the text unchanged, for a socket without TLS.
    bool GetSslVersion(std::string* version) const;

    // Values that are negative as signed 64-bit numbers count as the largest signed 64-bit value.
    static timeval GetTimeVal(unsigned long milliSecs);
    static Error_e GetLastError();

    // Each adds the bytes moved to the optional counter, which the caller sets to 0 first; bytes
    // moved before a failure stay counted. A closed peer never raises the broken-pipe signal.
    // All bytes, through TLS when the socket has it; 1 to 2147483646 bytes.
    bool Send(const void* data, unsigned long length, unsigned long* counter) const;
    // All bytes as datagrams to the stored address, never through TLS.
    bool SendTo(const void* data, unsigned long length, unsigned long* counter) const;
    // Until the buffer is full or the peer ends the stream (true with what came); 0 to 2147483646.
    bool ReadEx(void* buffer, unsigned long length, bool peek, unsigned long* counter) const;
    bool Read(void* buffer, unsigned long length, unsigned long* counter) const override;

    // Why the calling thread's last CreateTcpSocket gave no socket; None after one that connected.
    static Failure_e GetLastConnectFailure();
    // A time after which the socket's transfers fail at once; a transfer under way, through TLS
    // too, stops then. Each wait is the shorter of the socket's time-out and what is left. None
    // lifts it.
    void SetDeadline(const std::optional<Clock_t::time_point>& deadline);
    // Why the socket's last transfer failed; None after one that went through.
    Failure_e GetLastTransferFailure() const { return m_transfer.lastFailure; }

    // Waits until a socket of the list meets a condition; on Ready the list holds only the ready
    // sockets, on TimeOut and Failed it is empty. A null list gives Failed.
    static SelectResult_e Select(TlFlagSet<Select_e> conditions, SocketList_t* sockets, const timeval& timeOut);
    // Each list may be null.
    static SelectResult_e Select(SocketList_t* readable, SocketList_t* writable, SocketList_t* exceptional,
                                 const timeval& timeOut);

    // TLS client handshake on a connected socket, bounded by the time-out; the certificate chain
    // is checked against the trust anchors and the certificate against `verifyHost` (an IP address
    // text or a host name; null: the text form of the stored address). On failure the socket keeps
    // its descriptor but no TLS state.
    static bool PrepareOpenSsl(TlSharedPointer<TlSocket>& socket, unsigned long timeOutInMilliSecs);
    static bool PrepareOpenSsl(TlSharedPointer<TlSocket>& socket, unsigned long timeOutInMilliSecs,
                               const char* verifyHost);

protected:
    TlSocket(int descriptor, ConnectionType_e connectionType);

private:
    bool HasSsl() const;
    bool CanTransfer(const void* data, unsigned long length) const;
    static void SetLastConnectFailure(Failure_e failure);

    int m_descriptor;
    ConnectionType_e m_connectionType;
    CloseSocket_e m_closeSocket = CloseSocket_Close;
    // Before the TLS state: its end may still write through the deadline's wait.
    TransferDeadline m_transfer;
    TlSharedPointer<SslDataImpl> m_ssl;
};

// A socket of one address family, written once for both: `Address` is the family's socket address
// (sockaddr_in, sockaddr_in6), `Self` the family's own class, which Create returns.
template <class Self, class Address>
class TlFamilySocket : public TlSocket {
public:
    // Takes one start count; with a descriptor the address is copied and a non-zero port set.
    TlFamilySocket(int descriptor, ConnectionType_e connectionType, const Address* address, unsigned short port);

    // A socket without a descriptor when the address is missing, the length is not the family's
    // address size (16 for IPv4, 28 for IPv6) or the socket type is unknown.
    static TlSharedPointer<Self> Create(int socketType, unsigned long addressLength, const sockaddr* address,
                                        unsigned short port);

    sockaddr* GetAddress() override;
    const sockaddr* GetAddress() const override;
    unsigned int GetAddressSize() const override { return sizeof(Address); }

private:
    Address m_address{};
};

class TlSocket4 : public TlFamilySocket<TlSocket4, sockaddr_in> {
public:
    using TlFamilySocket::TlFamilySocket;
    static unsigned int GetAddressSize4() { return sizeof(sockaddr_in); }
};

class TlSocket6 : public TlFamilySocket<TlSocket6, sockaddr_in6> {
public:
    using TlFamilySocket::TlFamilySocket;
    static unsigned int GetAddressSize6() { return sizeof(sockaddr_in6); }
};

// The members are defined in socket.cpp, for these two families only.
extern template class TlFamilySocket<TlSocket4, sockaddr_in>;
extern template class TlFamilySocket<TlSocket6, sockaddr_in6>;
