#include "wol_service/wol_client.h"

#include "wol_service/wol_service.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd;
};

struct AnswerRow {
    const char* answer;
    PdWolClientResult_e result;
    const char* description;
};

constexpr AnswerRow sc_answers[] = {
    {sc_pdWolAnswerDone, PdWolClient_Woken, "wol_service sent the wake-up packets"},
    {sc_pdWolAnswerNoAddress, PdWolClient_NoAddress, "wol_service found no MAC address in the request"},
    {sc_pdWolAnswerNotSent, PdWolClient_NotSent, "wol_service could not send a wake-up packet (no IPv4 network, or every send failed)"},
    {sc_pdWolAnswerTooSoon, PdWolClient_TooSoon, "wol_service woke this address less than a second ago and sent nothing"},
    {sc_pdWolAnswerRefused, PdWolClient_Refused, "wol_service refused the request"},
    {nullptr, PdWolClient_Unreachable, "wol_service cannot be reached at its socket"},
    {nullptr, PdWolClient_NoAnswer, "wol_service gave no answer"},
};

PdWolClientResult_e ResultOfAnswer(const std::string& answer)
{
    for (const AnswerRow& row : sc_answers) {
        if (row.answer != nullptr && answer == row.answer)
            return row.result;
    }
    return PdWolClient_NoAnswer;
}

}  // namespace

const char* PdDescribeWolClientResult(PdWolClientResult_e result)
{
    for (const AnswerRow& row : sc_answers) {
        if (row.result == result)
            return row.description;
    }
    return "wol_service gave no answer";
}

PdWolClientResult_e PdRequestWakeFromService(const std::string& socketPath, const std::string& macText,
                                             std::chrono::milliseconds timeout)
{
    sockaddr_un address{};
    if (socketPath.empty() || socketPath.size() >= sizeof address.sun_path)
        return PdWolClient_Unreachable;
    if (macText.size() >= sc_pdWolMaxRequest)
        return PdWolClient_NoAddress;  // no address text is that long
    const Descriptor connection(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (connection.Get() < 0)
        return PdWolClient_Unreachable;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.data(), socketPath.size());
    if (connect(connection.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return PdWolClient_Unreachable;
    const std::string request = macText + "\n";
    if (send(connection.Get(), request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size()))
        return PdWolClient_NoAnswer;
    std::string answer;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    char buffer[32];
    while (answer.size() < 16) {
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return PdWolClient_NoAnswer;
        pollfd entry{connection.Get(), POLLIN, 0};
        const int ready = poll(&entry, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return PdWolClient_NoAnswer;
        const ssize_t got = recv(connection.Get(), buffer, sizeof buffer, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        answer.append(buffer, static_cast<std::size_t>(got));
    }
    return ResultOfAnswer(answer);
}
