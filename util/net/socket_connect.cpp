// TCP connections from resolved address lists. Every address of a host is dialled at once without
// blocking; the first connection, in dialling order, that completes without an error is kept and
// the others are closed.

#include <cerrno>
#include <algorithm>
#include <string>
#include <vector>

#include "util/net/address_checks.h"
#include "util/net/broken_pipe_guard.h"
#include "util/net/socket.h"
#include "util/net/socket_factory.h"
#include "util/time/measurer.h"

namespace {
// Dials a list of addresses in parallel with non-blocking connects and returns one connected
// socket, or an empty pointer with the reason stored per thread. Both public creation paths end in
// ConnectTcp, which starts a connect per usable entry, then waits with Select until one pending
// socket proves connected. The winner goes back to blocking mode before Finish adds TLS when the
// parameters ask for it. The failure value must be settled before Finish runs, because the TLS
// step overwrites it with its own result.
constexpr std::size_t sc_maxPendingConnects = 1000;

// One value per thread, so parallel connects on different threads don't overwrite each other's
// reason. It has to be read on the thread that made the attempt.
thread_local TlSocket::Failure_e s_lastConnectFailure = TlSocket::Failure_None;

bool HasUsableFirstEntry(const TlSharedPointer<TlAddressInfo>& addresses)
{
    if (!TlAddressInfo::IsValid(addresses))
        return false;
    const addrinfo* first = addresses->get();
    return first->ai_addr != nullptr && first->ai_addrlen != 0;
}

// Reading SO_ERROR also clears it, so the result has to be used on this one call. `refused` is
// only ever raised here, so one refusal is remembered across all the addresses tried.
bool HasNoPendingError(const TlSocket& socket, bool& refused)
{
    int error = 0;
    socklen_t size = sizeof error;
    const bool read = getsockopt(static_cast<int>(socket), SOL_SOCKET, SO_ERROR, &error, &size) == 0;
    if (read && error == ECONNREFUSED)
        refused = true;
    return read && error == 0;
}

bool IsIn(const TlSocket::SocketList_t& list, const TlSharedPointer<TlSocket>& socket)
{
    return std::any_of(list.begin(), list.end(),
                       [&](const TlSharedPointer<TlSocket>& entry) { return entry.get() == socket.get(); });
}

// A failed handshake gives an empty pointer; the other addresses are not tried again. The
// handshake gets the full connect time-out for itself, on top of the time already spent
// connecting.
TlSharedPointer<TlSocket> Finish(TlSharedPointer<TlSocket> socket, bool ssl, unsigned long connectTimeOut,
                                 const char* verifyHost)
{
    if (ssl && !TlSocket::PrepareOpenSsl(socket, connectTimeOut, verifyHost))
        return TlSharedPointer<TlSocket>();
    return socket;
}

// The stream socket for one entry, with its options set and its connect started; `immediate`
// tells whether the connect completed at once. Empty when the entry cannot be dialled.
TlSharedPointer<TlSocket> StartConnect(const addrinfo& entry, const TlSockAddr& address,
                                       const TlSocket::TcpSocketParams& params, bool& immediate, bool& refused)
{
    immediate = false;
    const unsigned short port = params.GetRemotePort(address);
    TlSharedPointer<TlSocket> socket;
    // The length must match the family's structure exactly; otherwise `socket` stays empty and the
    // entry is skipped.
    if (entry.ai_family == AF_INET && entry.ai_addrlen == sizeof(sockaddr_in))
        socket = TlNewSocket(AF_INET, SOCK_STREAM, entry.ai_addrlen, entry.ai_addr, port);
    else if (entry.ai_family == AF_INET6 && entry.ai_addrlen == sizeof(sockaddr_in6))
        socket = TlNewSocket(AF_INET6, SOCK_STREAM, entry.ai_addrlen, entry.ai_addr, port);
    if (!TlSocket::IsValid(socket))
        return TlSharedPointer<TlSocket>();
    const int descriptor = static_cast<int>(*socket);
    if (!TlPreventBrokenPipeSignal(descriptor))
        return TlSharedPointer<TlSocket>();
    const timeval transferTimeOut = TlSocket::GetTimeVal(params.GetSendReceiveTimeOutInMilliSecs(address));
    setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &transferTimeOut, sizeof transferTimeOut);
    setsockopt(descriptor, SOL_SOCKET, SO_SNDTIMEO, &transferTimeOut, sizeof transferTimeOut);
    // Must come before connect(), or one silent address would hold up the dialling of all later
    // ones.
    socket->SetSocketBlockingMode(TlSocket::SocketBlockingMode_NonBlocking);
    if (::connect(descriptor, socket->GetAddress(), socket->GetAddressSize()) == 0) {
        immediate = true;
        return socket;
    }
    // errno is checked straight after connect(), before another call can change it.
    if (errno == ECONNREFUSED)
        refused = true;
    const TlSocket::Error_e error = TlSocket::GetLastError();
    if (error == TlSocket::Error_WouldBlock || error == TlSocket::Error_InProgress)
        return socket;
    return TlSharedPointer<TlSocket>();
}

TlSharedPointer<TlSocket> ConnectTcp(const TlSharedPointer<TlAddressInfo>& addresses,
                                     const TlSocket::TcpSocketParams& params, const char* verifyHost)
{
    if (!HasUsableFirstEntry(addresses)) {
        s_lastConnectFailure = TlSocket::Failure_NameNotFound;
        return TlSharedPointer<TlSocket>();
    }
    bool refused = false;
    // The default reason, kept when no entry could be dialled or when all connects failed without
    // a refusal or time-out.
    s_lastConnectFailure = TlSocket::Failure_Closed;

    TlSocket::SocketList_t pending;
    std::vector<std::string> dialled;  // an address is listed once per socket type
    unsigned long largestConnectTimeOut = 0;
    for (const addrinfo* entry = addresses->get(); entry != nullptr && pending.size() < sc_maxPendingConnects;
         entry = entry->ai_next) {
        const TlSockAddr address(entry);
        const std::string text = address.ToString();
        // An address without usable text can't be compared, so it is dialled each time it appears.
        const bool named = address.IsValid() && !text.empty();
        if (named && std::find(dialled.begin(), dialled.end(), text) != dialled.end())
            continue;
        if (!TlIsValidIp(entry->ai_addr, static_cast<unsigned int>(entry->ai_addrlen)) ||
            !params.AllowCreateSocket(address))
            continue;
        bool immediate = false;
        TlSharedPointer<TlSocket> socket = StartConnect(*entry, address, params, immediate, refused);
        if (!socket)
            continue;
        // All pending sockets share the longest time-out: with 3000 and 5000 ms, both may take up
        // to 5000.
        largestConnectTimeOut = std::max(largestConnectTimeOut, params.GetConnectTimeOutInMilliSecs(address));
        if (immediate) {
            socket->SetSocketBlockingMode(TlSocket::SocketBlockingMode_Blocking);
            // Returning here drops the sockets still pending in favour of this one.
            s_lastConnectFailure = TlSocket::Failure_None;
            return Finish(socket, params.GetSsl(address), params.GetConnectTimeOutInMilliSecs(address), verifyHost);
        }
        pending.push_back(socket);
        if (named)
            dialled.push_back(text);
    }

    // When every socket that became ready first has failed, the others still get the rest of the
    // time-out; with nothing pending there is nothing to wait for.
    TlMeasurer measurer(TlMeasurer::StartMode_Started);
    while (!pending.empty()) {
        const long long elapsed = measurer.GetTotalDurationInMilliSecs();
        // With a limit of 5000 ms and 1200 elapsed, 3800 remain. At 5000 or more the result is 0,
        // which also keeps the unsigned subtraction from wrapping; Select then only polls once.
        const unsigned long remaining =
            elapsed < 0 || static_cast<unsigned long long>(elapsed) >= largestConnectTimeOut
                ? 0
                : largestConnectTimeOut - static_cast<unsigned long>(elapsed);
        // Select strips the sockets that aren't ready from the list it is given, so it works on a
        // copy and `pending` keeps those still connecting.
        TlSocket::SocketList_t ready = pending;
        const TlSocket::SelectResult_e waited =
            TlSocket::Select(TlSocket::Select_Writable, &ready, TlSocket::GetTimeVal(remaining));
        if (waited == TlSocket::SelectResult_TimeOut)
            s_lastConnectFailure = TlSocket::Failure_TimedOut;
        if (waited != TlSocket::SelectResult_Ready)
            break;
        for (TlSocket::SocketList_t::iterator socket = pending.begin(); socket != pending.end();) {
            if (!IsIn(ready, *socket)) {
                ++socket;
                continue;
            }
            // Writable only means that the connect has ended, well or badly; the socket's error
            // tells which.
            if (HasNoPendingError(**socket, refused)) {
                TlSharedPointer<TlSocket> chosen = *socket;
                // The list entry is no longer at hand, so the parameters are looked up by the
                // address stored in the socket.
                const TlSockAddr stored(chosen->GetAddress(), chosen->GetAddressSize());
                chosen->SetSocketBlockingMode(TlSocket::SocketBlockingMode_Blocking);
                s_lastConnectFailure = TlSocket::Failure_None;
                return Finish(chosen, params.GetSsl(stored), params.GetConnectTimeOutInMilliSecs(stored), verifyHost);
            }
            // A failed socket would be reported ready again at once, so leaving it in would turn
            // the wait into a busy loop.
            socket = pending.erase(socket);
        }
        // Checked after the ready sockets, so a connect that completed just at the limit still
        // wins.
        if (remaining == 0) {
            s_lastConnectFailure = TlSocket::Failure_TimedOut;
            break;
        }
    }
    // A refusal says more than the silence of the host's other addresses.
    if (refused)
        s_lastConnectFailure = TlSocket::Failure_Refused;
    return TlSharedPointer<TlSocket>();
}
}  // namespace

TlSocket::Failure_e TlSocket::GetLastConnectFailure()
{
    return s_lastConnectFailure;
}

void TlSocket::SetLastConnectFailure(Failure_e failure)
{
    s_lastConnectFailure = failure;
}

TlSharedPointer<TlSocket> TlSocket::CreateTcpSocket(const char* host, unsigned short port, bool ssl,
                                                    unsigned long connectTimeOutInMilliSecs,
                                                    unsigned long sendReceiveTimeOutInMilliSecs)
{
    const ConstantTcpSocketParams params(port, ssl, connectTimeOutInMilliSecs, sendReceiveTimeOutInMilliSecs);
    return CreateTcpSocket(host, params);
}

TlSharedPointer<TlSocket> TlSocket::CreateTcpSocket(const char* host, const TcpSocketParams& params)
{
    // The host serves twice: for the lookup and as the name the TLS certificate must match.
    return ConnectTcp(TlAddressInfo::GetAddrInfo(host, nullptr, nullptr), params, host);
}

TlSharedPointer<TlSocket> TlSocket::CreateTcpSocket(const TlSharedPointer<TlAddressInfo>& addresses,
                                                    const TcpSocketParams& params)
{
    // Without a host name, the TLS step checks the certificate against the text of the connected
    // address.
    return ConnectTcp(addresses, params, nullptr);
}
