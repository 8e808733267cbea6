/*
 * Plays the server end of IPP over HTTP for tests. Start binds a loopback listener and launches a
 * thread that takes connections one by one; for each it reads a request, records it and sends the
 * reply built from the configured answer. The answer is set before the thread starts and is then
 * only read, so it needs no lock, while the request list is shared with the test's thread and is
 * guarded by the mutex. Stop has to join the thread before the listener is closed.
 */
#include "util/printer/tests/fake_ipp_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

namespace {

// Covers a whole connection: headers and body share it, because ServeConnection fixes the deadline
// once.
constexpr auto sc_connectionTime = std::chrono::seconds(3);

struct Buffer {
    std::string bytes;
    std::size_t position = 0;
};

ssize_t ReadBuffer(void* context, ipp_uchar_t* data, size_t length)
{
    auto& buffer = *static_cast<Buffer*>(context);
    // With 10 bytes stored and position 8, a request for 8 bytes gets 2 and the next one gets 0,
    // which is how the IPP reader learns that the data has ended.
    const std::size_t count = std::min(length, buffer.bytes.size() - buffer.position);
    std::memcpy(data, buffer.bytes.data() + buffer.position, count);
    buffer.position += count;
    return static_cast<ssize_t>(count);
}

ssize_t WriteBuffer(void* context, ipp_uchar_t* data, size_t length)
{
    static_cast<Buffer*>(context)->bytes.append(reinterpret_cast<const char*>(data), length);
    return static_cast<ssize_t>(length);
}

// Reads until `done` says the data is complete, the peer closes, or the time is up.
template <class Done>
bool ReadUntil(int connection, std::string& data, std::chrono::steady_clock::time_point deadline, Done done)
{
    // The test comes before the first read, so a body that arrived together with the headers, or
    // one of length 0, succeeds without waiting on the socket.
    while (!done(data)) {
        const auto remaining =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (remaining <= 0)
            return false;
        pollfd ready{connection, POLLIN, 0};
        if (poll(&ready, 1, static_cast<int>(remaining)) <= 0)
            return false;
        char chunk[4096];
        const ssize_t count = recv(connection, chunk, sizeof chunk, 0);
        if (count <= 0)
            return false;
        data.append(chunk, static_cast<std::size_t>(count));
    }
    return true;
}

void SendAll(int connection, const std::string& data)
{
    std::size_t sent = 0;
    while (sent < data.size()) {
        // May take only part of the data, hence the loop. MSG_NOSIGNAL turns a client that hung up
        // into an error return; otherwise SIGPIPE would end the test process.
        const ssize_t count = send(connection, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (count <= 0)
            return;
        sent += static_cast<std::size_t>(count);
    }
}

std::string HeaderValue(const std::string& headers, const char* name)
{
    // The line break is part of the key, so a name matches only at the start of a header line and
    // never inside the request line or a value. Names compare without regard to case, as HTTP
    // requires.
    const std::string key = std::string("\r\n") + name + ":";
    for (std::size_t at = 0; (at = headers.find("\r\n", at)) != std::string::npos; at += 2) {
        if (strncasecmp(headers.c_str() + at, key.c_str(), key.size()) != 0)
            continue;
        std::size_t begin = at + key.size();
        while (begin < headers.size() && headers[begin] == ' ')
            ++begin;
        return headers.substr(begin, headers.find("\r\n", begin) - begin);
    }
    return std::string();
}

FakeIppServer::Request ParseRequest(const std::string& headers, const std::string& body)
{
    FakeIppServer::Request request;
    request.requestLine = headers.substr(0, headers.find("\r\n"));
    request.hadAuthorization = !HeaderValue(headers, "Authorization").empty();
    Buffer buffer{body, 0};
    ipp_t* ipp = ippNew();
    // An empty or broken body does not reach the data state; the request then keeps operation 0,
    // id 0 and no attributes.
    if (ippReadIO(&buffer, ReadBuffer, 1, nullptr, ipp) == IPP_STATE_DATA) {
        request.operation = ippGetOperation(ipp);
        request.requestId = ippGetRequestId(ipp);
        for (ipp_attribute_t* a = ippFirstAttribute(ipp); a != nullptr; a = ippNextAttribute(ipp)) {
            char value[1024];
            ippAttributeString(a, value, sizeof value);
            const char* name = ippGetName(a);
            request.attributes.push_back({name != nullptr ? name : "", ippGetGroupTag(a), ippGetValueTag(a), value});
        }
    }
    ippDelete(ipp);
    return request;
}

std::string EncodeAnswer(const FakeIppServer::Answer& answer, int requestId)
{
    ipp_t* ipp = ippNew();
    ippSetStatusCode(ipp, answer.status);
    // A client matches the reply to its request by this id, so it is copied from the request.
    ippSetRequestId(ipp, requestId);
    // IPP wants the charset first and the natural language second, ahead of other attributes.
    ippAddString(ipp, IPP_TAG_OPERATION, IPP_TAG_CHARSET, "attributes-charset", nullptr, "utf-8");
    ippAddString(ipp, IPP_TAG_OPERATION, IPP_TAG_LANGUAGE, "attributes-natural-language", nullptr, "en");
    if (!answer.deviceUri.empty())
        ippAddString(ipp, IPP_TAG_PRINTER, answer.deviceUriTag, "device-uri", nullptr, answer.deviceUri.c_str());
    Buffer buffer;
    ippWriteIO(&buffer, WriteBuffer, 1, nullptr, ipp);
    ippDelete(ipp);
    return buffer.bytes;
}

}  // namespace

bool FakeIppServer::Start(const Answer& answer)
{
    // Ends a server that is still running; assigning to a joinable std::thread below would
    // terminate the process.
    Stop();
    m_answer = answer;
    m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listener < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port in the address is still 0, so the system picks a free one, and getsockname writes
    // the choice back for m_port.
    if (bind(m_listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(m_listener, 4) != 0 || getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(m_listener);
        m_listener = -1;
        return false;
    }
    m_port = ntohs(address.sin_port);
    // Must be cleared before the thread starts, because Stop has just set it and Serve would
    // return at once.
    m_stop = false;
    m_thread = std::thread([this] { Serve(); });
    return true;
}

void FakeIppServer::Stop()
{
    // The thread polls the listener, so it is joined before the descriptor is closed. A second
    // call finds nothing to join or close, which lets the destructor follow an explicit Stop.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_listener >= 0)
        close(m_listener);
    m_listener = -1;
}

std::vector<FakeIppServer::Request> FakeIppServer::Requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

void FakeIppServer::Serve()
{
    while (!m_stop) {
        pollfd ready{m_listener, POLLIN, 0};
        // The 50 ms limit bounds how long an idle server takes to notice m_stop.
        if (poll(&ready, 1, 50) <= 0)
            continue;
        const int connection = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            continue;
        ServeConnection(connection);
        close(connection);
    }
}

void FakeIppServer::ServeConnection(int connection)
{
    const auto deadline = std::chrono::steady_clock::now() + sc_connectionTime;
    std::string data;
    const auto headersRead = [](const std::string& d) { return d.find("\r\n\r\n") != std::string::npos; };
    if (!ReadUntil(connection, data, deadline, headersRead))
        return;
    // Keeps the line break of the last header, so HeaderValue finds an end for each value. In
    // "A\r\nB: 1\r\n\r\nxy" the blank line is found at 7, the headers are the first 9 bytes and
    // the body starts at 11.
    const std::size_t headerEnd = data.find("\r\n\r\n") + 2;
    const std::string headers = data.substr(0, headerEnd);
    std::string body = data.substr(headerEnd + 2);

    if (m_answer.askForPassword) {
        {
            // Recorded before the reply goes out, so a client that has its answer can already find
            // the request in Requests(). The body is not read here, so only the request line and
            // the authorization flag are filled.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_requests.push_back(ParseRequest(headers, std::string()));
        }
        SendAll(connection, "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"test\"\r\n"
                            "Content-Length: 0\r\nConnection: close\r\n\r\n");
        return;
    }
    // A client that sent this header may hold its body back until it gets the interim reply.
    if (strcasecmp(HeaderValue(headers, "Expect").c_str(), "100-continue") == 0)
        SendAll(connection, "HTTP/1.1 100 Continue\r\n\r\n");
    // Without the header the empty text converts to 0, and the body counts as complete and empty.
    const std::size_t length = std::strtoul(HeaderValue(headers, "Content-Length").c_str(), nullptr, 10);
    if (!ReadUntil(connection, body, deadline, [length](const std::string& d) { return d.size() >= length; }))
        return;
    Request request = ParseRequest(headers, body.substr(0, length));
    const std::string answer = EncodeAnswer(m_answer, request.requestId);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.push_back(std::move(request));
    }
    SendAll(connection, "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: " +
                            std::to_string(answer.size()) + "\r\nConnection: close\r\n\r\n" + answer);
}
