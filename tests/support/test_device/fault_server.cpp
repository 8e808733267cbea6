#include "tests/support/test_device/fault_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <deque>

namespace {

using Clock_t = std::chrono::steady_clock;

// How long any one wait of the servers' threads lasts before they look at the stop flag again.
constexpr int sc_pollMilliSecs = 50;
// The longest a connection is served, whatever happens on it.
constexpr auto sc_maxConnectionTime = std::chrono::seconds(120);
constexpr std::size_t sc_maxDatagram = 65536;
constexpr std::size_t sc_maxConnections = 64;

// Bytes no SNMP, HTTP or TLS peer accepts: no ASN.1 sequence, no status line, no TLS record.
const char sc_garbage[] = "\x00\xff NOT A PROTOCOL \x01\x02\x03\r\n\r\n";

sockaddr_in Loopback(unsigned short port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    return address;
}

// A socket of the type bound to a free loopback port (and listening, for connections when asked).
int BoundSocket(int type, bool listening, unsigned short& port)
{
    const int descriptor = socket(AF_INET, type | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        return -1;
    sockaddr_in address = Loopback(0);
    socklen_t length = sizeof address;
    if (bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        (listening && listen(descriptor, 16) != 0) ||
        getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(descriptor);
        return -1;
    }
    port = ntohs(address.sin_port);
    return descriptor;
}

int ConnectTo(unsigned short port)
{
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        return -1;
    const sockaddr_in address = Loopback(port);
    if (connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(descriptor);
        return -1;
    }
    return descriptor;
}

// Sends all of it, unless the peer has gone.
bool SendAll(int descriptor, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t sent = send(descriptor, data, size, MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        data += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

// One BER element: its tag and where its contents lie; false when it does not fit.
bool ReadElement(const std::string& bytes, std::size_t& at, unsigned char& tag, std::size_t& begin,
                 std::size_t& end)
{
    if (at + 2 > bytes.size())
        return false;
    tag = static_cast<unsigned char>(bytes[at]);
    std::size_t length = static_cast<unsigned char>(bytes[at + 1]);
    std::size_t next = at + 2;
    if (length & 0x80) {
        const std::size_t count = length & 0x7F;
        if (count == 0 || count > 2 || next + count > bytes.size())
            return false;
        length = 0;
        for (std::size_t i = 0; i < count; ++i)
            length = (length << 8) | static_cast<unsigned char>(bytes[next + i]);
        next += count;
    }
    if (next + length > bytes.size())
        return false;
    begin = next;
    end = next + length;
    at = end;
    return true;
}

}  // namespace

struct PdFaultServer::Connection {
    std::thread thread;
    std::atomic<bool> done{false};
};

PdFaultServer::PdFaultServer() = default;

PdFaultServer::~PdFaultServer()
{
    Stop();
}

bool PdFaultServer::IsRefusingSnmpAnswer(const std::string& message)
{
    std::size_t at = 0;
    unsigned char tag = 0;
    std::size_t begin = 0;
    std::size_t end = 0;
    if (!ReadElement(message, at, tag, begin, end) || tag != 0x30)
        return false;
    at = begin;
    if (!ReadElement(message, at, tag, begin, end) || tag != 0x02)
        return false;
    const bool v3 = end == begin + 1 && message[begin] == 3;
    if (v3) {
        // The header and the security parameters, then the scoped PDU in the clear (an encrypted
        // one, an octet string, is never taken for a refusal): the context's engine and name.
        if (!ReadElement(message, at, tag, begin, end) || tag != 0x30 ||
            !ReadElement(message, at, tag, begin, end) || tag != 0x04 ||
            !ReadElement(message, at, tag, begin, end) || tag != 0x30)
            return false;
        at = begin;
        if (!ReadElement(message, at, tag, begin, end) || tag != 0x04 ||
            !ReadElement(message, at, tag, begin, end) || tag != 0x04)
            return false;
    } else if (!ReadElement(message, at, tag, begin, end) || tag != 0x04) {
        // Version 1 and 2c: the community.
        return false;
    }
    // The answer PDU, or version 3's report.
    if (!ReadElement(message, at, tag, begin, end) || (tag != 0xA2 && !(v3 && tag == 0xA8)))
        return false;
    const bool report = tag == 0xA8;
    at = begin;
    // The request id, then the error status.
    if (!ReadElement(message, at, tag, begin, end) || tag != 0x02 ||
        !ReadElement(message, at, tag, begin, end) || tag != 0x02)
        return false;
    if (report) {
        // Every report refuses, but those of the engine's discovery and of the clock's
        // synchronisation (usmStatsUnknownEngineIDs, usmStatsNotInTimeWindows), which a version 3
        // client asks for before its first request.
        static const std::string sc_discovery[] = {std::string("\x2b\x06\x01\x06\x03\x0f\x01\x01\x04\x00", 10),
                                                   std::string("\x2b\x06\x01\x06\x03\x0f\x01\x01\x02\x00", 10)};
        if (!ReadElement(message, at, tag, begin, end) || tag != 0x02 ||
            !ReadElement(message, at, tag, begin, end) || tag != 0x30)
            return true;
        at = begin;
        if (!ReadElement(message, at, tag, begin, end) || tag != 0x30)
            return true;
        at = begin;
        if (!ReadElement(message, at, tag, begin, end) || tag != 0x06)
            return true;
        const std::string name = message.substr(begin, end - begin);
        return std::find(std::begin(sc_discovery), std::end(sc_discovery), name) == std::end(sc_discovery);
    }
    for (std::size_t i = begin; i < end; ++i)
        if (message[i] != 0)
            return true;
    return false;
}

bool PdFaultServer::Start(const Setup& setup, std::string& error)
{
    Stop();
    m_setup = setup;
    m_stop = false;
    m_requests = 0;
    const bool datagrams = setup.protocol == Protocol::Datagrams;
    if (setup.kind == Kind::Refuse) {
        if (datagrams) {
            // A port found free and let go: nothing answers there.
            const int probe = BoundSocket(SOCK_DGRAM, false, m_port);
            if (probe < 0) {
                error = "no free loopback UDP port";
                return false;
            }
            close(probe);
        } else {
            // Bound but not listening: the port stays ours, and a connect to it is refused.
            m_socket = BoundSocket(SOCK_STREAM, false, m_port);
            if (m_socket < 0) {
                error = "no free loopback TCP port";
                return false;
            }
        }
        return true;
    }
    m_socket = BoundSocket(datagrams ? SOCK_DGRAM : SOCK_STREAM, !datagrams, m_port);
    if (m_socket < 0 || pipe2(m_wake, O_CLOEXEC) != 0) {
        error = "cannot open the fault server's sockets";
        Stop();
        return false;
    }
    m_thread = std::thread([this, datagrams] { datagrams ? RunDatagrams() : RunConnections(); });
    return true;
}

void PdFaultServer::Stop()
{
    m_stop = true;
    if (m_wake[1] >= 0) {
        const char byte = 0;
        [[maybe_unused]] const ssize_t written = write(m_wake[1], &byte, 1);
    }
    if (m_thread.joinable())
        m_thread.join();
    ReapConnections(true);
    for (int* descriptor : {&m_socket, &m_wake[0], &m_wake[1]}) {
        if (*descriptor >= 0)
            close(*descriptor);
        *descriptor = -1;
    }
    m_port = 0;
}

void PdFaultServer::RunDatagrams()
{
    // The target's side: one socket, its answers going to the client that asked last.
    const bool relays = m_setup.kind == Kind::Late || m_setup.kind == Kind::Trickle ||
                        m_setup.kind == Kind::AnswerThenSilent || m_setup.kind == Kind::RefuseThenSilent;
    int upstream = -1;
    if (relays) {
        upstream = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        const sockaddr_in target = Loopback(m_setup.target);
        if (upstream >= 0 && connect(upstream, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0) {
            close(upstream);
            upstream = -1;
        }
    }
    struct Held {
        Clock_t::time_point due;
        std::string bytes;
        sockaddr_in client;
    };
    std::deque<Held> held;
    sockaddr_in lastClient{};
    bool silent = false;
    std::string buffer(sc_maxDatagram, '\0');
    while (!m_stop) {
        int wait = sc_pollMilliSecs;
        if (!held.empty()) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(held.front().due - Clock_t::now()).count();
            wait = static_cast<int>(std::clamp<long long>(left, 0, sc_pollMilliSecs));
        }
        pollfd fds[3] = {{m_socket, POLLIN, 0}, {m_wake[0], POLLIN, 0}, {upstream, POLLIN, 0}};
        poll(fds, upstream >= 0 ? 3 : 2, wait);
        if (fds[1].revents != 0)
            break;
        if (fds[0].revents & POLLIN) {
            sockaddr_in client{};
            socklen_t length = sizeof client;
            const ssize_t size = recvfrom(m_socket, buffer.data(), buffer.size(), 0,
                                          reinterpret_cast<sockaddr*>(&client), &length);
            if (size >= 0) {
                const std::size_t number = ++m_requests;
                if (m_setup.kind == Kind::Garbage) {
                    sendto(m_socket, sc_garbage, sizeof sc_garbage - 1, 0, reinterpret_cast<const sockaddr*>(&client),
                           length);
                } else if (upstream >= 0 && !silent &&
                           (m_setup.kind != Kind::AnswerThenSilent ||
                            number <= static_cast<std::size_t>(std::max(m_setup.requests, 0)))) {
                    lastClient = client;
                    send(upstream, buffer.data(), static_cast<std::size_t>(size), 0);
                }
            }
        }
        if (upstream >= 0 && (fds[2].revents & POLLIN)) {
            const ssize_t size = recv(upstream, buffer.data(), buffer.size(), 0);
            if (size >= 0 && !silent) {
                std::string answer(buffer.data(), static_cast<std::size_t>(size));
                if (m_setup.kind == Kind::RefuseThenSilent && IsRefusingSnmpAnswer(answer))
                    silent = true;
                const int delay = m_setup.kind == Kind::Late ? m_setup.milliSecs : 0;
                held.push_back({Clock_t::now() + std::chrono::milliseconds(delay), std::move(answer), lastClient});
            }
        }
        while (!held.empty() && held.front().due <= Clock_t::now()) {
            const Held& answer = held.front();
            sendto(m_socket, answer.bytes.data(), answer.bytes.size(), 0,
                   reinterpret_cast<const sockaddr*>(&answer.client), sizeof answer.client);
            held.pop_front();
        }
    }
    if (upstream >= 0)
        close(upstream);
}

void PdFaultServer::RunConnections()
{
    while (!m_stop) {
        pollfd fds[2] = {{m_socket, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        poll(fds, 2, sc_pollMilliSecs);
        ReapConnections(false);
        if (fds[1].revents != 0)
            break;
        if (!(fds[0].revents & POLLIN))
            continue;
        const int client = accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        const std::size_t number = ++m_requests;
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_connections.size() >= sc_maxConnections) {
            close(client);
            continue;
        }
        auto connection = std::make_unique<Connection>();
        Connection* self = connection.get();
        connection->thread = std::thread([this, client, number, self] {
            ServeConnection(client, number);
            self->done = true;
        });
        m_connections.push_back(std::move(connection));
    }
}

void PdFaultServer::ServeConnection(int client, std::size_t number)
{
    const auto end = Clock_t::now() + sc_maxConnectionTime;
    const std::size_t passed = static_cast<std::size_t>(std::max(m_setup.requests, 1));
    Kind kind = m_setup.kind;
    if (kind == Kind::RefuseThenSilent)
        kind = number <= passed ? Kind::Refuse : Kind::Silent;
    if (kind == Kind::AnswerThenSilent)
        kind = number <= passed ? Kind::Late : Kind::Silent;
    if (kind == Kind::Refuse) {
        // Reset at once: the connection ends without an answer.
        const linger abort{1, 0};
        setsockopt(client, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
        close(client);
        return;
    }
    const int upstream = kind == Kind::Late || kind == Kind::Trickle ? ConnectTo(m_setup.target) : -1;
    std::deque<char> toClient;
    Clock_t::time_point nextByte = Clock_t::now();
    struct Piece {
        Clock_t::time_point due;
        std::string bytes;
    };
    std::deque<Piece> late;
    bool upstreamEnded = upstream < 0 && kind != Kind::Silent && kind != Kind::Garbage;
    bool answered = false;
    char buffer[16384];
    while (!m_stop && Clock_t::now() < end) {
        pollfd fds[2] = {{client, POLLIN, 0}, {upstream, POLLIN, 0}};
        poll(fds, upstream >= 0 ? 2 : 1, sc_pollMilliSecs);
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            const ssize_t size = recv(client, buffer, sizeof buffer, 0);
            if (size <= 0)
                break;
            if (kind == Kind::Garbage && !answered) {
                SendAll(client, sc_garbage, sizeof sc_garbage - 1);
                answered = true;
                break;
            }
            if (upstream >= 0 && !SendAll(upstream, buffer, static_cast<std::size_t>(size)))
                break;
        }
        if (upstream >= 0 && (fds[1].revents & (POLLIN | POLLHUP | POLLERR)) && !upstreamEnded) {
            const ssize_t size = recv(upstream, buffer, sizeof buffer, 0);
            if (size <= 0)
                upstreamEnded = true;
            else if (kind == Kind::Trickle)
                toClient.insert(toClient.end(), buffer, buffer + size);
            else
                late.push_back({Clock_t::now() + std::chrono::milliseconds(m_setup.milliSecs),
                                std::string(buffer, static_cast<std::size_t>(size))});
        }
        bool failed = false;
        while (!late.empty() && late.front().due <= Clock_t::now()) {
            failed = !SendAll(client, late.front().bytes.data(), late.front().bytes.size());
            late.pop_front();
        }
        if (!toClient.empty() && Clock_t::now() >= nextByte) {
            const char byte = toClient.front();
            toClient.pop_front();
            failed = failed || !SendAll(client, &byte, 1);
            nextByte = Clock_t::now() + std::chrono::seconds(1);
        }
        if (failed || (upstreamEnded && late.empty() && toClient.empty() && (kind == Kind::Late || kind == Kind::Trickle)))
            break;
    }
    if (upstream >= 0)
        close(upstream);
    close(client);
}

void PdFaultServer::ReapConnections(bool all)
{
    std::vector<std::unique_ptr<Connection>> finished;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto it = m_connections.begin(); it != m_connections.end();) {
            if (all || (*it)->done) {
                finished.push_back(std::move(*it));
                it = m_connections.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (const std::unique_ptr<Connection>& connection : finished)
        connection->thread.join();
}
