#include "wol_service/wol_service.h"

#include "util/net/address_checks.h"
#include "util/net/address_text.h"

#include <poll.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* sc_defaultFilterUser = "lp";

// How long, and how much, the service still reads after its answer.
constexpr std::chrono::milliseconds sc_drainTime{250};
constexpr std::size_t sc_drainLimit = 4096;

// Answers and ends the service's side of the connection. What the peer still sends is read and
// dropped until it ends its side, for a short while and a bounded amount: a connection closed with
// unread bytes is reset, and the peer would lose the answer before it reads it.
PdWolRequest_e AnswerAndEnd(int connection, PdWolRequest_e result)
{
    const char* const text = PdWolAnswerOf(result);
    // MSG_NOSIGNAL: a peer that has gone must not end the service.
    static_cast<void>(send(connection, text, std::strlen(text), MSG_NOSIGNAL));
    shutdown(connection, SHUT_WR);
    const auto deadline = std::chrono::steady_clock::now() + sc_drainTime;
    char scratch[256];
    for (std::size_t dropped = 0; dropped < sc_drainLimit;) {
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd entry{connection, POLLIN, 0};
        const int ready = poll(&entry, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        const ssize_t got = recv(connection, scratch, sizeof scratch, MSG_DONTWAIT);
        if (got < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
            continue;
        if (got <= 0)
            break;
        dropped += static_cast<std::size_t>(got);
    }
    return result;
}

bool PeerUid(int connection, uid_t& uid)
{
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 || length != sizeof credentials)
        return false;
    uid = credentials.uid;
    return true;
}

bool UidOf(const std::string& user, uid_t& uid)
{
    if (user.empty())
        return false;
    if (user.find_first_not_of("0123456789") == std::string::npos && user.size() < 10) {
        uid = static_cast<uid_t>(std::strtoul(user.c_str(), nullptr, 10));
        return true;
    }
    const passwd* entry = getpwnam(user.c_str());
    if (entry == nullptr)
        return false;
    uid = entry->pw_uid;
    return true;
}

}  // namespace

const char* const sc_pdWolServiceUsage =
    "Usage: wol_service [--allow USER]... [--idle-exit SECONDS]\n"
    "Wakes printers by Wake-on-LAN for local peers, on the listening socket handed over by the\n"
    "service manager (LISTEN_FDS=1, descriptor 3). Each connection sends one MAC address and gets\n"
    "one answer line: OK, NO ADDRESS, NOT SENT, TOO SOON or REFUSED.\n"
    "  --allow USER          a user name or id whose processes are served (repeatable;\n"
    "                        without it: root and lp)\n"
    "  --idle-exit SECONDS   end after so long without a peer (default 60; 0: never)\n"
    "  --help                this text\n";

const char* PdWolAnswerOf(PdWolRequest_e result)
{
    switch (result) {
    case PdWolRequest_Sent:
        return sc_pdWolAnswerDone;
    case PdWolRequest_NoAddress:
        return sc_pdWolAnswerNoAddress;
    case PdWolRequest_NotSent:
        return sc_pdWolAnswerNotSent;
    case PdWolRequest_TooSoon:
        return sc_pdWolAnswerTooSoon;
    case PdWolRequest_Refused:
        break;
    }
    return sc_pdWolAnswerRefused;
}

void PdParseWolRequest(const char* data, std::size_t size, unsigned char (&mac)[6])
{
    std::memset(mac, 0, sizeof mac);
    if (data == nullptr || size > sc_pdWolMaxRequest)
        return;
    std::string text(data, size);
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    if (text.find('\0') != std::string::npos)
        return;
    TlMacAddressFromString(text, mac);
}

PdWolService::PdWolService(PdWolServiceOptions options, PdWolServiceSeam seam)
    : m_options(std::move(options)), m_seam(std::move(seam))
{
}

std::chrono::steady_clock::time_point PdWolService::Now() const
{
    return m_seam.now ? m_seam.now() : std::chrono::steady_clock::now();
}

PdWolRequest_e PdWolService::ServeConnection(int connection)
{
    uid_t uid = 0;
    if (!PeerUid(connection, uid)
        || std::find(m_options.allowedUids.begin(), m_options.allowedUids.end(), uid) == m_options.allowedUids.end())
        return AnswerAndEnd(connection, PdWolRequest_Refused);

    // One request: up to the line end or the peer's end of writing, at most the bound.
    char request[sc_pdWolMaxRequest + 1];
    std::size_t size = 0;
    const auto deadline = std::chrono::steady_clock::now() + m_options.requestTimeout;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline
                                                                                 - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return AnswerAndEnd(connection, PdWolRequest_Refused);
        pollfd entry{connection, POLLIN, 0};
        const int ready = poll(&entry, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            continue;
        const ssize_t got = recv(connection, request + size, sizeof request - size, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        size += static_cast<std::size_t>(got);
        if (size > sc_pdWolMaxRequest)
            return AnswerAndEnd(connection, PdWolRequest_Refused);
        if (request[size - 1] == '\n')
            break;
    }

    unsigned char mac[6];
    PdParseWolRequest(request, size, mac);
    // The broadcast address names no printer: refused like a text that is no address, before
    // anything is sent or remembered.
    PdWolRequest_e result = PdWolRequest_NoAddress;
    if (TlIsValidMac(mac)) {
        const std::string key(reinterpret_cast<const char*>(mac), sizeof mac);
        const auto now = Now();
        const auto last = m_lastSent.find(key);
        if (last != m_lastSent.end() && now - last->second < std::chrono::seconds(1)) {
            result = PdWolRequest_TooSoon;
        } else {
            m_lastSent[key] = now;
            // Port 0: only the standard ports 7 and 9.
            result = TlWakeOnLan(mac, 0, m_seam.wake) ? PdWolRequest_Sent : PdWolRequest_NotSent;
        }
        // Forget addresses not asked for a while, so the table stays small.
        for (auto entry = m_lastSent.begin(); entry != m_lastSent.end();)
            entry = now - entry->second >= std::chrono::seconds(1) && entry->first != key ? m_lastSent.erase(entry)
                                                                                          : std::next(entry);
    }
    return AnswerAndEnd(connection, result);
}

void PdWolService::Run(int listening)
{
    auto lastPeer = std::chrono::steady_clock::now();
    for (;;) {
        if (m_seam.keepRunning && !m_seam.keepRunning())
            return;
        if (m_options.idleExit.count() > 0 && std::chrono::steady_clock::now() - lastPeer >= m_options.idleExit)
            return;
        pollfd entry{listening, POLLIN, 0};
        const int ready = poll(&entry, 1, 100);
        if (ready < 0 && errno != EINTR)
            return;
        if (ready <= 0)
            continue;
        const int connection = accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) {
            if (errno == EINTR || errno == EAGAIN || errno == ECONNABORTED || errno == EWOULDBLOCK)
                continue;
            return;
        }
        static_cast<void>(ServeConnection(connection));
        close(connection);
        lastPeer = std::chrono::steady_clock::now();
    }
}

bool PdParseWolServiceArguments(int argc, const char* const* argv, PdWolServiceOptions& options, std::string& error)
{
    std::vector<uid_t> allowed;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc) {
            error = option + ": a value is missing";
            return false;
        }
        const std::string value = argv[++i];
        if (option == "--allow") {
            uid_t uid = 0;
            if (!UidOf(value, uid)) {
                error = "no such user: " + value;
                return false;
            }
            allowed.push_back(uid);
        } else if (option == "--idle-exit" && !value.empty() && value.size() < 7
                   && value.find_first_not_of("0123456789") == std::string::npos) {
            options.idleExit = std::chrono::seconds(std::strtoul(value.c_str(), nullptr, 10));
        } else {
            error = "unknown option: " + option;
            return false;
        }
    }
    if (allowed.empty()) {
        allowed.push_back(0);
        uid_t filterUser = 0;
        if (UidOf(sc_defaultFilterUser, filterUser))
            allowed.push_back(filterUser);
    }
    options.allowedUids = allowed;
    return true;
}
