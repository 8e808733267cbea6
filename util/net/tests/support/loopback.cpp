/*
 * Supplies the loopback sockets that the network tests connect to. TestListener opens a listening
 * socket and learns its port, MakeLoopbackPair joins a TlSocket client to a descriptor accepted
 * from such a listener, and StalledListener fills a listener's queue until a connect hangs.
 * Failures show as -1, port 0 or false, so callers check before use. The classes close the
 * descriptors they hold when they are destroyed.
 */
#include "util/net/tests/support/loopback.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cstring>

namespace {
// Tries the text as IPv4 first and then as IPv6, and sets the family and length to match, so
// callers need not know which it was. False means the text is neither.
bool FillAddress(const char* text, unsigned short port, sockaddr_storage& storage, socklen_t& length)
{
    std::memset(&storage, 0, sizeof storage);
    sockaddr_in* v4 = reinterpret_cast<sockaddr_in*>(&storage);
    if (inet_pton(AF_INET, text, &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(port);
        length = sizeof(sockaddr_in);
        return true;
    }
    sockaddr_in6* v6 = reinterpret_cast<sockaddr_in6*>(&storage);
    if (inet_pton(AF_INET6, text, &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(port);
        length = sizeof(sockaddr_in6);
        return true;
    }
    return false;
}

// Asks the kernel for the bound port, which is the only way to learn it after binding to port 0.
unsigned short PortOf(int descriptor)
{
    sockaddr_storage storage{};
    socklen_t length = sizeof storage;
    if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&storage), &length) != 0)
        return 0;
    if (storage.ss_family == AF_INET)
        return ntohs(reinterpret_cast<sockaddr_in*>(&storage)->sin_port);
    return ntohs(reinterpret_cast<sockaddr_in6*>(&storage)->sin6_port);
}
}  // namespace

TestListener::TestListener(const char* address, int backlog, unsigned short port)
{
    sockaddr_storage storage{};
    socklen_t length = 0;
    if (!FillAddress(address, port, storage, length))
        return;
    const int descriptor = ::socket(storage.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor == -1)
        return;
    const int on = 1;
    // Takes effect only when set before bind.
    setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (bind(descriptor, reinterpret_cast<sockaddr*>(&storage), length) != 0 || listen(descriptor, backlog) != 0) {
        ::close(descriptor);
        return;
    }
    // Stored only once bind and listen have both worked, so IsOpen means the socket is really
    // listening.
    m_descriptor = descriptor;
    m_port = PortOf(descriptor);
}

TestListener::~TestListener()
{
    if (m_descriptor != -1)
        ::close(m_descriptor);
}

int TestListener::Accept(int timeOutInMilliSecs) const
{
    if (m_descriptor == -1)
        return -1;
    // Waiting in poll first keeps accept4 from blocking without limit.
    pollfd entry{m_descriptor, POLLIN, 0};
    if (poll(&entry, 1, timeOutInMilliSecs) != 1)
        return -1;
    return ::accept4(m_descriptor, nullptr, nullptr, SOCK_CLOEXEC);
}

LoopbackPair::~LoopbackPair()
{
    ClosePeer();
}

void LoopbackPair::ClosePeer()
{
    if (peer != -1)
        ::close(peer);
    // Makes a second call harmless: the destructor calls this again, and by then the number could
    // belong to another descriptor.
    peer = -1;
}

bool MakeLoopbackPair(LoopbackPair& pair, unsigned long transferTimeOutInMilliSecs)
{
    TestListener listener;
    if (!listener.IsOpen())
        return false;
    pair.client = TlSocket::CreateTcpSocket("127.0.0.1", listener.Port(), false, 2000, transferTimeOutInMilliSecs);
    if (!TlSocket::IsValid(pair.client))
        return false;
    // Connecting before accepting works in one thread because the kernel completes the connection
    // in the listen queue. The accepted descriptor outlives the listener, which closes on return.
    pair.peer = listener.Accept(2000);
    return pair.peer != -1;
}

unsigned short RefusingPort(const char* address)
{
    TestListener probe(address, 1);
    return probe.Port();  // closed again when the probe goes
}

// The backlog of 0 keeps the queue as short as the system allows, and nothing ever accepts from
// it.
StalledListener::StalledListener(const char* address) : m_listener(address, 0)
{
    if (!m_listener.IsOpen())
        return;
    sockaddr_storage storage{};
    socklen_t length = 0;
    FillAddress(address, m_listener.Port(), storage, length);
    for (int& filler : m_fillers) {
        filler = ::socket(storage.ss_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        // Counted before the check, since the array has no initial values and the destructor may
        // look only at entries assigned here.
        ++m_fillerCount;
        if (filler == -1)
            return;
        ::connect(filler, reinterpret_cast<sockaddr*>(&storage), length);
        pollfd entry{filler, POLLOUT, 0};
        // If the queue takes one connection, the first filler becomes writable, the second is
        // still pending after 200 ms, and the count ends at 2. The fillers stay open to keep the
        // queue full.
        if (poll(&entry, 1, 200) == 0) {
            m_stalled = true;  // this connect is left hanging: the queue is full
            return;
        }
    }
}

StalledListener::~StalledListener()
{
    for (int i = 0; i < m_fillerCount; ++i) {
        if (m_fillers[i] != -1)
            ::close(m_fillers[i]);
    }
}

bool WriteAll(int descriptor, const std::string& data)
{
    std::size_t written = 0;
    while (written < data.size()) {
        // A send may take only part of the data, so the loop goes on from there. MSG_NOSIGNAL
        // turns a closed peer into an error instead of SIGPIPE.
        const ssize_t result = ::send(descriptor, data.data() + written, data.size() - written, MSG_NOSIGNAL);
        if (result <= 0)
            return false;
        written += static_cast<std::size_t>(result);
    }
    return true;
}

std::string ReadUntilClosed(int descriptor, int timeOutInMilliSecs)
{
    std::string data;
    char buffer[4096];
    for (;;) {
        pollfd entry{descriptor, POLLIN, 0};
        // The limit applies to each wait, not to the whole read. A time-out, a close and an error
        // all return what has been gathered so far.
        if (poll(&entry, 1, timeOutInMilliSecs) != 1)
            return data;
        const ssize_t result = ::recv(descriptor, buffer, sizeof buffer, 0);
        if (result <= 0)
            return data;
        data.append(buffer, static_cast<std::size_t>(result));
    }
}
