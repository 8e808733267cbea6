/*
 * Serves the test device's web pages over loopback HTTP and HTTPS. One acceptor thread polls the
 * listeners and hands each accepted connection to a worker thread, which reads a single request,
 * records it, builds the answer from the current scenario and closes. The setters work from the
 * test's thread at any time: what they change is shared under m_mutex, and a byte in the wake pipe
 * tells the acceptor when the set of listeners changed. The worker list has no lock, because the
 * acceptor alone touches it while it runs, and Stop only after joining the acceptor.
 */
#include "tests/support/test_device/http_responder.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>

namespace {

// Bounds each single receive or send, not the whole request. Serve divides it by 1000 into whole
// seconds, so a value under 1000 would become 0, which means no time-out at all.
constexpr int sc_ioTimeOutInMilliSecs = 3000;
// Checked before each read of up to 4096 bytes, so a head can pass it by one buffer before it is
// given up.
constexpr std::size_t sc_maxHeadBytes = 64 * 1024;
// A longer body is not an error: reading stops once this much is there and the request is answered
// with what came.
constexpr std::size_t sc_maxBodyBytes = 8 * 1024 * 1024;
constexpr std::size_t sc_maxRecordedRequests = 10000;
// Finished workers count too until the acceptor reaps them at its next pass.
constexpr std::size_t sc_maxWorkers = 16;

// A listening socket on the loopback address of the family; port 0 picks a free one.
int Listen(bool ipv6, unsigned short& port)
{
    // Close-on-exec matters here: a child process that inherited the socket would keep the port
    // listening after this program closed it.
    const int descriptor = socket(ipv6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        return -1;
    const int on = 1;
    // Lets a listener take its old port back after a time of refusing, although earlier
    // connections on that port may still linger in TIME_WAIT.
    setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_storage storage{};
    socklen_t length = 0;
    if (ipv6) {
        setsockopt(descriptor, IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof on);
        auto* address = reinterpret_cast<sockaddr_in6*>(&storage);
        address->sin6_family = AF_INET6;
        address->sin6_addr = in6addr_loopback;
        address->sin6_port = htons(port);
        length = sizeof *address;
    } else {
        auto* address = reinterpret_cast<sockaddr_in*>(&storage);
        address->sin_family = AF_INET;
        address->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address->sin_port = htons(port);
        length = sizeof *address;
    }
    // getsockname reads back the port the kernel picked when 0 was asked for. `port` is written
    // only after all three calls succeed, so a failure leaves the caller's value alone.
    if (bind(descriptor, reinterpret_cast<const sockaddr*>(&storage), length) != 0 || listen(descriptor, 16) != 0 ||
        getsockname(descriptor, reinterpret_cast<sockaddr*>(&storage), &length) != 0) {
        close(descriptor);
        return -1;
    }
    port = ntohs(ipv6 ? reinterpret_cast<sockaddr_in6*>(&storage)->sin6_port
                      : reinterpret_cast<sockaddr_in*>(&storage)->sin_port);
    return descriptor;
}

// One way to read and write for both plain and TLS connections; a null `ssl` means plain. It owns
// neither the descriptor nor the SSL object: Serve frees both.
class Connection {
public:
    Connection(int descriptor, SSL* ssl) : m_descriptor(descriptor), m_ssl(ssl) {}

    // Gives the number of bytes read, or 0 or less for an end, an error or a time-out, which the
    // callers treat alike.
    int ReadSome(char* buffer, int size)
    {
        if (m_ssl != nullptr)
            return SSL_read(m_ssl, buffer, size);
        return static_cast<int>(recv(m_descriptor, buffer, static_cast<std::size_t>(size), 0));
    }

    bool Write(const std::string& data)
    {
        std::size_t sent = 0;
        while (sent < data.size()) {
            // SSL_write takes an int, so large bodies go out in pieces of at most 1 MiB. A piece
            // may be sent in part; the loop then goes on from `sent`.
            const int chunk = static_cast<int>(std::min<std::size_t>(data.size() - sent, 1 << 20));
            const int result = m_ssl != nullptr
                                   ? SSL_write(m_ssl, data.data() + sent, chunk)
                                   : static_cast<int>(send(m_descriptor, data.data() + sent,
                                                           static_cast<std::size_t>(chunk), MSG_NOSIGNAL));
            if (result <= 0)
                return false;
            sent += static_cast<std::size_t>(result);
        }
        return true;
    }

    // The request head and body; false for a connection that ends or times out before a whole
    // request line came.
    bool ReadRequest(PdRecordedRequest& request)
    {
        std::string data;
        char buffer[4096];
        std::size_t headEnd = std::string::npos;
        // Searches from the start after each read, since the blank line that ends the head can be
        // split between two reads.
        while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
            if (data.size() > sc_maxHeadBytes)
                return false;
            const int count = ReadSome(buffer, sizeof buffer);
            if (count <= 0)
                return false;
            data.append(buffer, static_cast<std::size_t>(count));
        }
        const std::string head = data.substr(0, headEnd);
        // The last read may have taken in the start of the body; those bytes must not be waited
        // for again.
        std::string body = data.substr(headEnd + 4);
        std::size_t lineEnd = head.find("\r\n");
        const std::string requestLine = head.substr(0, lineEnd);
        const std::size_t first = requestLine.find(' ');
        // For "POST /Vantapi HTTP/1.1" the spaces are at 4 and 13, which gives the method "POST",
        // the target of 13 - 4 - 1 = 8 characters "/Vantapi", and the version "HTTP/1.1".
        const std::size_t second = first == std::string::npos ? first : requestLine.find(' ', first + 1);
        if (second == std::string::npos)
            return false;
        request.method = requestLine.substr(0, first);
        request.target = requestLine.substr(first + 1, second - first - 1);
        request.version = requestLine.substr(second + 1);
        while (lineEnd != std::string::npos) {
            const std::size_t start = lineEnd + 2;
            // Moved on before the line is looked at, so that skipping a line without a colon still
            // makes progress. It becomes npos at the last header, which ends the loop.
            lineEnd = head.find("\r\n", start);
            const std::string line = head.substr(start, lineEnd == std::string::npos ? std::string::npos : lineEnd - start);
            const std::size_t colon = line.find(':');
            if (colon == std::string::npos)
                continue;
            std::string value = line.substr(colon + 1);
            // A value of blanks only is emptied here; the next erase then starts at npos + 1 = 0,
            // which is harmless on an empty string.
            value.erase(0, value.find_first_not_of(" \t"));
            value.erase(value.find_last_not_of(" \t") + 1);
            request.headers.push_back({line.substr(0, colon), value});
        }
        const std::string length = request.Header("Content-Length");
        // Text that is no number gives 0, so no more body is awaited. A number too large for
        // strtoul gives its maximum, which the cap brings down to 8 MiB.
        const std::size_t wanted = std::min<std::size_t>(std::strtoul(length.c_str(), nullptr, 10), sc_maxBodyBytes);
        while (body.size() < wanted) {
            const int count = ReadSome(buffer, sizeof buffer);
            // A body cut short still makes a valid request, so `body` can be smaller than the
            // Content-Length the client announced.
            if (count <= 0)
                break;
            body.append(buffer, static_cast<std::size_t>(count));
        }
        request.body = body;
        return true;
    }

private:
    int m_descriptor;
    SSL* m_ssl;
};

// A Content-Length among the scenario's own headers wins over the computed one, even if it does
// not match the body. With neither, only the close of the connection marks the body's end.
std::string ResponseText(const PdHttpAnswer& answer)
{
    std::string text = "HTTP/1.0 " + std::to_string(answer.status) + " " + answer.reason + "\r\n";
    bool hasLength = false;
    for (const PdHttpHeader& header : answer.headers) {
        text += header.name + ": " + header.value + "\r\n";
        hasLength = hasLength || strcasecmp(header.name.c_str(), "Content-Length") == 0;
    }
    if (answer.addContentLength && !hasLength)
        text += "Content-Length: " + std::to_string(answer.body.size()) + "\r\n";
    text += "Connection: close\r\n\r\n";
    return text + answer.body;
}

// Resets the connection instead of closing it in order.
void Reset(int descriptor)
{
    // With lingering on and a time of 0, close discards unsent data and sends a reset.
    const linger abort{1, 0};
    setsockopt(descriptor, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    close(descriptor);
}

}  // namespace

// A descriptor of -1 means the port is closed for now. The port number stays, so that
// UpdateListeners can open the same one again.
struct PdHttpResponder::Listener {
    bool tls = false;
    bool ipv6 = false;
    unsigned short port = 0;
    int descriptor = -1;

    ~Listener()
    {
        if (descriptor != -1)
            close(descriptor);
    }
};

// The thread holds a plain pointer to its Worker, so a Worker may be destroyed only after its
// thread is joined.
struct PdHttpResponder::Worker {
    std::thread thread;
    std::atomic<bool> done{false};
};

PdHttpResponder::PdHttpResponder() = default;

// A std::thread destroyed while joinable ends the program, so the threads are joined here even
// when a test never called Stop.
PdHttpResponder::~PdHttpResponder()
{
    Stop();
}

bool PdHttpResponder::Start(const TestCertificateAuthority& authority, bool ipv6, const std::string& log,
                            std::string& error)
{
    Stop();
    // Stop has just set the flag; left set, the new acceptor would end at once.
    m_stop.store(false);
    m_log = log;
    const std::string names = "IP:127.0.0.1,IP:::1,DNS:localhost";
    m_strangeAuthority = std::make_unique<TestCertificateAuthority>("Unknown test authority");
    m_trusted = authority.NewServerContext(names);
    m_otherHost = authority.NewServerContext("DNS:other-host.invalid");
    m_unknownAuthority = m_strangeAuthority->NewServerContext(names);
    if (!m_trusted || !m_otherHost || !m_unknownAuthority) {
        error = "cannot make the server certificates";
        return false;
    }
    // One port for both address families of a protocol; a port free on 127.0.0.1 may be taken on
    // ::1, so a few are tried.
    for (const bool tls : {false, true}) {
        bool opened = false;
        for (int attempt = 0; attempt < 20 && !opened; ++attempt) {
            auto v4 = std::make_unique<Listener>();
            v4->tls = tls;
            v4->descriptor = Listen(false, v4->port);
            if (v4->descriptor == -1)
                continue;
            std::unique_ptr<Listener> v6;
            if (ipv6) {
                v6 = std::make_unique<Listener>();
                v6->tls = tls;
                v6->ipv6 = true;
                v6->port = v4->port;
                v6->descriptor = Listen(true, v6->port);
                // Leaving this attempt destroys both listeners, which closes the IPv4 socket
                // before a port is asked for again.
                if (v6->descriptor == -1)
                    continue;
            }
            (tls ? m_httpsPort : m_httpPort) = v4->port;
            m_listeners.push_back(std::move(v4));
            if (v6)
                m_listeners.push_back(std::move(v6));
            opened = true;
        }
        if (!opened) {
            error = "no free loopback port for the web server";
            Stop();
            return false;
        }
    }
    // Non-blocking at both ends: the acceptor can drain the pipe until it is empty, and a writer
    // that holds m_mutex never hangs on a full pipe.
    if (pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        error = "no pipe";
        Stop();
        return false;
    }
    // Started last, when certificates, listeners and pipe are all in place; the acceptor uses them
    // from its first pass.
    m_thread = std::thread(&PdHttpResponder::Run, this);
    return true;
}

// The order matters: the acceptor is joined first, so that no new worker can appear while the
// workers are joined, and listeners and pipe go only when no thread uses them. Calling it again,
// or before Start, does nothing harmful.
void PdHttpResponder::Stop()
{
    m_stop.store(true);
    {
        // Taken so that a worker in WaitLate cannot miss the call between its check of m_stop and
        // its sleep.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped.notify_all();
    }
    if (m_wake[1] != -1) {
        const char byte = 0;
        [[maybe_unused]] const ssize_t ignored = write(m_wake[1], &byte, 1);
    }
    if (m_thread.joinable())
        m_thread.join();
    ReapWorkers(true);
    m_listeners.clear();
    for (int& end : m_wake) {
        if (end != -1)
            close(end);
        end = -1;
    }
    m_httpPort = 0;
    m_httpsPort = 0;
}

void PdHttpResponder::SetScenario(const PdHttpScenario& scenario)
{
    // Reaches requests already received too: a worker reads the scenario only when it builds the
    // answer, after any late wait.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_scenario = scenario;
}

void PdHttpResponder::SetConnections(bool tls, Connections connections)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    (tls ? m_tlsConnections : m_plainConnections) = connections;
    // Closing or opening a listener takes effect here, before the test's next connect.
    UpdateListeners();
}

void PdHttpResponder::SetCertificate(Certificate certificate)
{
    // Holds for connections accepted from now on; a worker already started keeps the context it
    // was given.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_certificate = certificate;
}

void PdHttpResponder::SetLateAnswerMilliSecs(int milliSecs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // For example, 20000 becomes 10000 and -5 becomes 0. A wait already running keeps its old end.
    m_lateAnswerMilliSecs = std::max(0, std::min(milliSecs, kMaxLateAnswerMilliSecs));
}

std::vector<PdRecordedRequest> PdHttpResponder::Requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

std::vector<PdRecordedRequest> PdHttpResponder::SoapRequests() const
{
    std::vector<PdRecordedRequest> soap;
    for (const PdRecordedRequest& request : Requests())
        if (request.method == "POST" && request.Path() == "/Vantapi")
            soap.push_back(request);
    return soap;
}

std::vector<std::string> PdHttpResponder::SoapActions() const
{
    std::vector<std::string> actions;
    for (const PdRecordedRequest& request : SoapRequests())
        actions.push_back(PdSoapActionOf(request.body));
    return actions;
}

void PdHttpResponder::ClearRequests()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_requests.clear();
}

// Called with m_mutex held. The acceptor polls duplicates of the listeners' descriptors, so a
// listener that starts refusing is shut down first: that stops it listening at once, also for the
// duplicate the acceptor may hold until it wakes.
void PdHttpResponder::UpdateListeners()
{
    bool changed = false;
    for (const std::unique_ptr<Listener>& listener : m_listeners) {
        const bool refuse = (listener->tls ? m_tlsConnections : m_plainConnections) == Connections::Refuse;
        if (refuse && listener->descriptor != -1) {
            shutdown(listener->descriptor, SHUT_RDWR);
            close(listener->descriptor);
            listener->descriptor = -1;
            changed = true;
        } else if (!refuse && listener->descriptor == -1) {
            // A copy, because Listen writes the port back. If the port is taken, the descriptor
            // stays -1 and the acceptor tries again at its next pass.
            unsigned short port = listener->port;
            listener->descriptor = Listen(listener->ipv6, port);
            changed = changed || listener->descriptor != -1;
        }
    }
    // The acceptor polls the new set of listeners.
    if (changed && m_wake[1] != -1) {
        const char byte = 0;
        [[maybe_unused]] const ssize_t ignored = write(m_wake[1], &byte, 1);
    }
}

void PdHttpResponder::Run()
{
    // Writes to a client that went away must not stop the test program.
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);

    while (!m_stop.load()) {
        // Joins only workers that are done, so it does not hold up accepting.
        ReapWorkers(false);
        // entries[0] is the wake pipe and entries[i] belongs to polled[i - 1], so the two lists
        // must grow together.
        std::vector<pollfd> entries;
        std::vector<Listener*> polled;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // A listener that could not take its port back yet tries again.
            UpdateListeners();
            entries.push_back({m_wake[0], POLLIN, 0});
            for (const std::unique_ptr<Listener>& listener : m_listeners) {
                if (listener->descriptor == -1)
                    continue;
                // A duplicate, so that a listener closed for refusing meanwhile is never a
                // descriptor number that something else reuses under our poll.
                entries.push_back({fcntl(listener->descriptor, F_DUPFD_CLOEXEC, 0), POLLIN, 0});
                // The pointer stays valid without the lock: while this thread runs, SetConnections
                // changes descriptors but never the list itself.
                polled.push_back(listener.get());
            }
        }
        // The 200 ms bound how long finished workers and ports still to be reopened wait; a stop
        // or a changed listener wakes the poll sooner.
        poll(entries.data(), entries.size(), 200);
        if (entries[0].revents != 0) {
            char drained[64];
            while (read(m_wake[0], drained, sizeof drained) > 0) {
            }
        }
        for (std::size_t i = 1; i < entries.size(); ++i) {
            // A failed duplicate is -1, which poll skips. After a stop nothing more is accepted,
            // but the loop still closes the duplicates.
            if (entries[i].fd != -1 && (entries[i].revents & POLLIN) != 0 && !m_stop.load()) {
                const int descriptor = accept4(entries[i].fd, nullptr, nullptr, SOCK_CLOEXEC);
                if (descriptor != -1) {
                    Connections connections = Connections::Answer;
                    SSL_CTX* context = nullptr;
                    {
                        std::lock_guard<std::mutex> lock(m_mutex);
                        connections = polled[i - 1]->tls ? m_tlsConnections : m_plainConnections;
                        if (polled[i - 1]->tls)
                            context = m_certificate == Certificate::Trusted     ? m_trusted.get()
                                      : m_certificate == Certificate::OtherHost ? m_otherHost.get()
                                      : m_certificate == Certificate::UnknownAuthority ? m_unknownAuthority.get()
                                                                                       : nullptr;
                    }
                    // Refuse can turn up here for a client the kernel had let in before the
                    // listener was closed; it gets a reset instead of an answer.
                    if (m_workers.size() >= sc_maxWorkers || connections == Connections::Refuse) {
                        Reset(descriptor);
                    } else {
                        auto worker = std::make_unique<Worker>();
                        // Moving the unique_ptr into the list does not move the Worker, so this
                        // pointer holds until the worker is reaped.
                        Worker* raw = worker.get();
                        const bool tls = polled[i - 1]->tls;
                        const bool ipv6 = polled[i - 1]->ipv6;
                        worker->thread = std::thread([this, raw, descriptor, tls, ipv6, connections, context] {
                            Serve(descriptor, tls, ipv6, connections, context);
                            raw->done.store(true);
                        });
                        m_workers.push_back(std::move(worker));
                    }
                }
            }
            if (entries[i].fd != -1)
                close(entries[i].fd);
        }
    }
}

// Takes over the descriptor and closes it on every path. A null context on a TLS connection stands
// for Certificate::NoTls.
void PdHttpResponder::Serve(int descriptor, bool tls, bool ipv6, Connections connections, SSL_CTX* context)
{
    // OpenSSL writes to the socket without MSG_NOSIGNAL, so a vanished client would raise SIGPIPE;
    // with the signal blocked the write just fails.
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
    const timeval timeOut{sc_ioTimeOutInMilliSecs / 1000, 0};
    setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &timeOut, sizeof timeOut);
    setsockopt(descriptor, SOL_SOCKET, SO_SNDTIMEO, &timeOut, sizeof timeOut);

    // This path ends before Record, so such connections never show up in Requests().
    if (tls && context == nullptr) {
        // TLS refused: whatever the client says, it gets plain HTTP back.
        char hello[512];
        [[maybe_unused]] const ssize_t ignored = recv(descriptor, hello, sizeof hello, 0);
        Connection(descriptor, nullptr).Write("HTTP/1.0 400 Bad Request\r\nContent-Length: 0\r\n\r\n");
        close(descriptor);
        return;
    }
    SSL* ssl = nullptr;
    if (tls) {
        ssl = SSL_new(context);
        // Also fails when the client turns down the certificate, so no request is recorded then.
        // SSL_free accepts null and leaves the descriptor open, hence the separate close.
        if (ssl == nullptr || SSL_set_fd(ssl, descriptor) != 1 || SSL_accept(ssl) != 1) {
            SSL_free(ssl);
            ERR_clear_error();
            close(descriptor);
            return;
        }
    }
    Connection connection(descriptor, ssl);
    PdRecordedRequest request;
    request.tls = tls;
    request.ipv6 = ipv6;
    // Recorded before any answer or reset, so a test whose client has seen the outcome finds the
    // request in Requests().
    const bool received = connection.ReadRequest(request);
    if (received)
        Record(request);
    if (!received || connections == Connections::Drop) {
        SSL_free(ssl);
        ERR_clear_error();
        Reset(descriptor);
        return;
    }
    if (connections == Connections::AnswerLate)
        WaitLate();
    PdHttpAnswer answer;
    {
        // The scenario cannot change while the answer is built; the lock is released before
        // writing, so a slow client holds up nobody else.
        std::lock_guard<std::mutex> lock(m_mutex);
        answer = PdAnswerDeviceRequest(request, m_scenario);
    }
    connection.Write(ResponseText(answer));
    if (ssl != nullptr) {
        // Sends the TLS close notice without waiting for the client's, so that the client can tell
        // a complete answer from one cut off.
        SSL_shutdown(ssl);
        SSL_free(ssl);
        ERR_clear_error();
    }
    shutdown(descriptor, SHUT_RDWR);
    close(descriptor);
}

void PdHttpResponder::Record(const PdRecordedRequest& request)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_requests.size() < sc_maxRecordedRequests)
        m_requests.push_back(request);
    // Opened for each request under the lock, so lines of different workers do not mix. Requests
    // past the kept 10000 are still logged, for example as "POST /Vantapi tls 512 body bytes".
    std::ofstream log(m_log, std::ios::app);
    log << request.method << ' ' << request.target << ' ' << (request.tls ? "tls" : "plain")
        << (request.ipv6 ? " ipv6" : "") << ' ' << request.body.size() << " body bytes\n";
}

void PdHttpResponder::WaitLate()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_lateAnswerMilliSecs);
    // Gives up m_mutex while it sleeps, so other workers and the setters go on; the condition
    // keeps a spurious wake-up from ending the wait early.
    m_stopped.wait_until(lock, until, [this] { return m_stop.load(); });
}

// With `all` it waits for every worker, otherwise it takes only those whose thread has set `done`.
// Only the acceptor may call it, or Stop once the acceptor is joined.
void PdHttpResponder::ReapWorkers(bool all)
{
    for (auto it = m_workers.begin(); it != m_workers.end();) {
        if (all || (*it)->done.load()) {
            if ((*it)->thread.joinable())
                (*it)->thread.join();
            it = m_workers.erase(it);
        } else {
            ++it;
        }
    }
}
