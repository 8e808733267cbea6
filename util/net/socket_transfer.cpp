// Sending and receiving on a socket, plain or through its TLS state.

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
}  // namespace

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
    while (written < length) {
        long result = 0;
        if (HasSsl()) {
            result = m_ssl->Write(bytes + written, ChunkOf(length - written));
            if (result == 0)
                return false;
        } else {
            result = ::send(m_descriptor, bytes + written, static_cast<size_t>(ChunkOf(length - written)),
                            sc_tlSendFlags);
            if (result < 0 && errno == EINTR)
                continue;
        }
        if (result < 0)
            return false;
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
    while (received < length) {
        long result = 0;
        if (HasSsl()) {
            bool orderlyEnd = false;
            result = m_ssl->Read(bytes + received, ChunkOf(length - received), peek, orderlyEnd);
            if (result <= 0)
                return orderlyEnd;
        } else {
            result = ::recv(m_descriptor, bytes + received, static_cast<size_t>(ChunkOf(length - received)),
                            peek ? MSG_PEEK : 0);
            if (result < 0 && errno == EINTR)
                continue;
            if (result < 0)
                return false;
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
