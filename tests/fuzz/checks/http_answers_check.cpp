// The printer's HTTP answers as the device layer reads them to their end: the input is served by
// a loopback server of the check as the answer to a text page's and an image's GET (in pieces of
// the input's size, the connection then closed, or reset), and the reads must tell a whole answer
// from one that stopped part-way: an answer whose body falls short of its Content-Length is never
// taken (and says why), one that brought all of it is taken, and an image taken holds exactly the
// announced bytes.
#include "device/device_access.h"
#include "device/host_manager.h"
#include "device/port_map.h"
#include "tests/fuzz/checks/fuzz_input.h"
#include "tests/fuzz/fuzz_check.h"
#include "util/conversions/string_conversions.h"
#include "util/net/byte_source.h"
#include "util/net/http_response_head.h"
#include "util/text/text_helpers.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <wx/string.h>

#include <atomic>
#include <cctype>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

namespace {

constexpr char sc_host[] = "127.0.0.1";

class MemorySource : public TlByteSource {
public:
    explicit MemorySource(const std::string& bytes) : m_bytes(bytes) {}
    bool Read(void* buffer, unsigned long length, unsigned long* counter) const override
    {
        const std::size_t count = std::min<std::size_t>(length, m_bytes.size() - m_position);
        std::memcpy(buffer, m_bytes.data() + m_position, count);
        m_position += count;
        if (counter != nullptr)
            *counter += count;
        return true;
    }
    std::size_t Position() const { return m_position; }

private:
    const std::string& m_bytes;
    mutable std::size_t m_position = 0;
};

int Listening(unsigned short& port, bool listen)
{
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (descriptor < 0 || bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        (listen && ::listen(descriptor, 8) != 0) ||
        getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return -1;
    port = ntohs(address.sin_port);
    return descriptor;
}

// Serves each connection the answer set last: it reads the request's head (a second at most),
// writes the answer in pieces, then closes or resets the connection. The TLS port is bound but
// not listening, so that the reads' first connect (443 with TLS) is refused at once and they go on
// to port 80 as they do with a printer without TLS.
class AnswerServer {
public:
    AnswerServer()
    {
        m_listener = Listening(m_port, true);
        m_refusing = Listening(m_refusingPort, false);
        if (m_listener >= 0 && m_refusing >= 0)
            m_thread = std::thread([this] { Run(); });
    }
    ~AnswerServer()
    {
        m_stop = true;
        if (m_listener >= 0)
            shutdown(m_listener, SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        for (const int descriptor : {m_listener, m_refusing})
            if (descriptor >= 0)
                close(descriptor);
    }
    AnswerServer(const AnswerServer&) = delete;
    AnswerServer& operator=(const AnswerServer&) = delete;
    bool IsReady() const { return m_thread.joinable(); }
    void Serve(const std::string& answer, std::size_t piece, bool reset)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_answer = answer;
        m_piece = piece == 0 ? answer.size() + 1 : piece;
        m_reset = reset;
    }
    unsigned short Port() const { return m_port; }
    unsigned short RefusingPort() const { return m_refusingPort; }

private:
    void Run()
    {
        while (!m_stop) {
            const int client = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                continue;
            std::string answer;
            std::size_t piece = 0;
            bool reset = false;
            {
                const std::lock_guard<std::mutex> lock(m_mutex);
                answer = m_answer;
                piece = m_piece;
                reset = m_reset;
            }
            ReadRequestHead(client);
            const int one = 1;
            setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            for (std::size_t at = 0; at < answer.size(); at += piece)
                if (send(client, answer.data() + at, std::min(piece, answer.size() - at), MSG_NOSIGNAL) <= 0)
                    break;
            if (reset) {
                const linger abort{1, 0};
                setsockopt(client, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
            } else {
                shutdown(client, SHUT_WR);
                // The client's end of the connection, so that nothing it has not read is reset.
                pollfd waitFor{client, POLLIN, 0};
                char sink[4096];
                while (poll(&waitFor, 1, 1000) > 0 && recv(client, sink, sizeof sink, 0) > 0) {
                }
            }
            close(client);
        }
    }
    static void ReadRequestHead(int client)
    {
        std::string head;
        char buffer[4096];
        while (head.find("\r\n\r\n") == std::string::npos) {
            pollfd waitFor{client, POLLIN, 0};
            if (poll(&waitFor, 1, 1000) <= 0)
                return;
            const ssize_t got = recv(client, buffer, sizeof buffer, 0);
            if (got <= 0)
                return;
            head.append(buffer, static_cast<std::size_t>(got));
        }
    }

    int m_listener = -1;
    int m_refusing = -1;
    unsigned short m_port = 0;
    unsigned short m_refusingPort = 0;
    std::mutex m_mutex;
    std::string m_answer;
    std::size_t m_piece = 1;
    bool m_reset = false;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// The answer's head as the HTTP client reads it, and where its body starts; false when the client
// takes no answer from it.
bool ReadHead(const std::string& answer, TlHttpHeaderTable_t& headers, std::size_t& bodyStart)
{
    const MemorySource source(answer);
    std::string statusLine;
    int code = 0;
    std::string reason;
    if (!TlHttpReadLine(source, statusLine) || !TlHttpParseStatusLine(statusLine, code, reason) ||
        !TlHttpReadHeaders(source, headers))
        return false;
    bodyStart = source.Position();
    return true;
}

// The length the client's body stream holds to: a Content-Length that starts with a digit.
bool DeclaredLength(const TlHttpHeaderTable_t& headers, unsigned long long& length)
{
    const auto entry = headers.find("Content-Length");
    if (entry == headers.end())
        return false;
    std::string text = entry->second;
    TlTrim(text);
    return !text.empty() && std::isdigit(static_cast<unsigned char>(text[0])) && TlConvertFromString(text, length);
}

}  // namespace

void CheckHttpAnswers(const std::uint8_t* data, std::size_t size)
{
    static AnswerServer s_server;
    if (!s_server.IsReady())
        return;
    PdSetDeviceTestPorts({{80, s_server.Port()}, {443, s_server.RefusingPort()}});

    FuzzInput input(data, size);
    const std::uint8_t flags = input.Byte();
    const std::size_t piece = input.Byte();
    const std::string answer = input.RestText();
    const bool reset = (flags & 1) != 0;
    s_server.Serve(answer, piece, reset);

    TlHttpHeaderTable_t headers;
    std::size_t bodyStart = 0;
    const bool head = ReadHead(answer, headers, bodyStart);
    const std::size_t bodySize = head ? answer.size() - bodyStart : 0;
    unsigned long long declared = 0;
    const bool hasLength = head && DeclaredLength(headers, declared);
    // Of a closed connection everything sent arrives; of a reset one, maybe not all.
    const bool short_ = hasLength && bodySize < declared;
    const bool whole = head && !reset && (!hasLength || bodySize >= declared);

    {
        HostManager::SetValidState(sc_host, true);
        const PdDeviceAccess read;
        wxString text;
        const bool taken = HostManager::GetHtmlDocument(text, sc_host, "/page");
        if (short_)
            PD_FUZZ_REQUIRE(!taken && read.Failure() == PdDeviceFailure_e::NoAnswer);
        if (taken)
            PD_FUZZ_REQUIRE(head && text.length() <= bodySize);
        if (whole && bodySize <= HostManager::sc_maxTextPageBytes)
            PD_FUZZ_REQUIRE(taken);
        if (!taken && read.Failed())
            PD_FUZZ_REQUIRE(read.Failure() != PdDeviceFailure_e::None);
    }
    {
        HostManager::SetValidState(sc_host, true);
        const PdDeviceAccess read;
        PdDeviceImage image;
        const bool taken = HostManager::GetImage(image, sc_host, "/image");
        if (short_)
            PD_FUZZ_REQUIRE(!taken);
        if (taken) {
            PD_FUZZ_REQUIRE(hasLength && declared >= 1 && declared <= HostManager::sc_maxImageBytes);
            PD_FUZZ_REQUIRE(image.bytes.size() == declared && declared <= bodySize);
            PD_FUZZ_REQUIRE(std::memcmp(image.bytes.data(), answer.data() + bodyStart, image.bytes.size()) == 0);
        }
        const auto length = headers.find("Content-Length");
        const bool plainNumber = length != headers.end() && !length->second.empty() && length->second.size() <= 10 &&
                                 length->second.find_first_not_of("0123456789") == std::string::npos;
        if (whole && plainNumber && declared >= 1 && declared <= HostManager::sc_maxImageBytes)
            PD_FUZZ_REQUIRE(taken);
    }
    HostManager::SetValidState(sc_host, true);
    PdSetDeviceTestPorts({});
}
