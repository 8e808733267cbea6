// Sending and receiving on a socket, plain or through its TLS state.

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "util/net/broken_pipe_guard.h"
#include "util/net/socket.h"
#include "util/net/tls_state.h"

namespace {
constexpr unsigned long sc_largestTransfer = 2147483646ul;  // two less than 2^31

int ChunkOf(unsigned long remaining)
{
    return static_cast<int>(remaining > static_cast<unsigned long>(INT_MAX) ? INT_MAX : remaining);
}

void Count(unsigned long* counter, long moved)
{
    if (counter != nullptr)
        *counter += static_cast<unsigned long>(moved);
}

long TimeOutOf(int descriptor, int option)
{
    timeval value{};
    socklen_t size = sizeof value;
    if (getsockopt(descriptor, SOL_SOCKET, option, &value, &size) != 0)
        return 0;
    return static_cast<long>(value.tv_sec) * 1000 + static_cast<long>(value.tv_usec / 1000);
}

// What a failed send or receive left in errno.
TlSocket::Failure_e FailureOfErrno()
{
    return errno == EAGAIN || errno == EWOULDBLOCK ? TlSocket::Failure_TimedOut : TlSocket::Failure_Closed;
}
}  // namespace

bool TlSocket::TransferDeadline::WaitFor(short events) const
{
    if (!when)
        return true;
    // 0 stands for no time-out of the socket's own.
    const long own = events == POLLOUT ? sendTimeOutInMilliSecs : receiveTimeOutInMilliSecs;
    for (;;) {
        const long long left = std::chrono::ceil<std::chrono::milliseconds>(*when - Clock_t::now()).count();
        if (left <= 0) {
            lastFailure = Failure_Deadline;
            return false;
        }
        const bool ownFirst = own > 0 && own < left;
        pollfd waitFor{descriptor, events, 0};
        const int ready = poll(&waitFor, 1, static_cast<int>(std::min<long long>(ownFirst ? own : left, INT_MAX)));
        // Ready, or an error or hang-up that the transfer itself reports.
        if (ready > 0 || (ready < 0 && errno != EINTR))
            return true;
        if (ready == 0 && ownFirst) {
            lastFailure = Failure_TimedOut;
            return false;
        }
    }
}

void TlSocket::SetDeadline(const std::optional<Clock_t::time_point>& deadline)
{
    m_transfer.when = deadline;
    if (deadline && m_descriptor != -1) {
        m_transfer.receiveTimeOutInMilliSecs = TimeOutOf(m_descriptor, SO_RCVTIMEO);
        m_transfer.sendTimeOutInMilliSecs = TimeOutOf(m_descriptor, SO_SNDTIMEO);
    }
}

bool TlSocket::CanTransfer(const void* data, unsigned long length) const
{
    return m_descriptor != -1 && GetAddress() != nullptr && GetAddressSize() != 0 && data != nullptr &&
           length <= sc_largestTransfer;
}

bool TlSocket::Send(const void* data, unsigned long length, unsigned long* counter) const
{
    if (!CanTransfer(data, length) || length == 0)
        return false;
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    unsigned long written = 0;
    m_transfer.lastFailure = Failure_None;
    while (written < length) {
        long result = 0;
        if (HasSsl()) {
            // The TLS state waits for the deadline itself, before each write of the TLS library.
            result = m_ssl->Write(bytes + written, ChunkOf(length - written));
            if (result <= 0) {
                if (m_transfer.lastFailure == Failure_None)
                    m_transfer.lastFailure = FailureOfErrno();
                return false;
            }
        } else {
            if (!m_transfer.WaitFor(POLLOUT))
                return false;
            result = ::send(m_descriptor, bytes + written, static_cast<size_t>(ChunkOf(length - written)),
                            sc_tlSendFlags);
            if (result < 0 && errno == EINTR)
                continue;
        }
        if (result < 0) {
            m_transfer.lastFailure = FailureOfErrno();
            return false;
        }
        written += static_cast<unsigned long>(result);
        Count(counter, result);
    }
    return true;
}

bool TlSocket::SendTo(const void* data, unsigned long length, unsigned long* counter) const
{
    if (!CanTransfer(data, length) || length == 0)
        return false;
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    unsigned long written = 0;
    while (written < length) {
        const long result = ::sendto(m_descriptor, bytes + written, static_cast<size_t>(ChunkOf(length - written)),
                                     sc_tlSendFlags, GetAddress(), GetAddressSize());
        if (result < 0 && errno == EINTR)
            continue;
        if (result < 0)
            return false;
        written += static_cast<unsigned long>(result);
        Count(counter, result);
    }
    return true;
}

bool TlSocket::ReadEx(void* buffer, unsigned long length, bool peek, unsigned long* counter) const
{
    if (!CanTransfer(buffer, length))
        return false;
    unsigned char* bytes = static_cast<unsigned char*>(buffer);
    unsigned long received = 0;
    m_transfer.lastFailure = Failure_None;
    while (received < length) {
        long result = 0;
        if (HasSsl()) {
            bool orderlyEnd = false;
            result = m_ssl->Read(bytes + received, ChunkOf(length - received), peek, orderlyEnd);
            if (result <= 0) {
                if (!orderlyEnd && m_transfer.lastFailure == Failure_None)
                    m_transfer.lastFailure = FailureOfErrno();
                return orderlyEnd;
            }
        } else {
            if (!m_transfer.WaitFor(POLLIN))
                return false;
            result = ::recv(m_descriptor, bytes + received, static_cast<size_t>(ChunkOf(length - received)),
                            peek ? MSG_PEEK : 0);
            if (result < 0 && errno == EINTR)
                continue;
            if (result < 0) {
                m_transfer.lastFailure = FailureOfErrno();
                return false;
            }
            if (result == 0)
                return true;  // the peer has ended the stream
        }
        received += static_cast<unsigned long>(result);
        Count(counter, result);
    }
    return true;
}

bool TlSocket::Read(void* buffer, unsigned long length, unsigned long* counter) const
{
    return ReadEx(buffer, length, false, counter);
}
