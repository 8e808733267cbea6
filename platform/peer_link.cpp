/*
 * Exchanges framed messages between two processes of one user over a Unix stream socket. The
 * listener binds a name in a private folder and hands out a link for a connection from the
 * expected process; Connect makes the other end. Received bytes gather in one buffer, and
 * HandleBuffered takes the messages out of it, whether a call, Serve or the main loop's watch
 * drives it. Handlers may call back over the same link, so replies are matched by nesting, not by
 * an id. A broken stream ends in Die, which closes the socket for good.
 */
#include "platform/peer_link.h"

#include <glib.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* sc_peerFolder = "talmo-peer";
constexpr std::size_t sc_maxNameLength = 64;

// A name that passes cannot leave the link folder: '/' is not allowed, and the ban on a leading
// '.' shuts out "." and "..". A name of 64 bytes passes, one of 65 fails.
bool IsSafeName(const std::string& name)
{
    if (name.empty() || name.size() > sc_maxNameLength || name[0] == '.')
        return false;
    for (const char c : name) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                             c == '_' || c == '-';
        if (!allowed)
            return false;
    }
    return true;
}

std::string RuntimeDirectory()
{
    const char* const variable = std::getenv("XDG_RUNTIME_DIR");
    if (variable != nullptr && variable[0] == '/')
        return variable;
    return g_get_user_runtime_dir();
}

bool SetNonBlocking(int socket)
{
    const int flags = ::fcntl(socket, F_GETFL);
    return flags >= 0 && ::fcntl(socket, F_SETFL, flags | O_NONBLOCK) == 0;
}

bool FillAddress(const std::string& path, sockaddr_un& address)
{
    std::memset(&address, 0, sizeof(address));
    address.sun_family = AF_UNIX;
    // The terminating zero must fit too: with Linux's 108-byte field a path of 107 bytes passes,
    // and one of 108 is refused rather than cut, which would name another socket.
    if (path.size() >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// The kernel supplies these credentials, so the peer cannot state them itself. Both must match:
// another process of the same user is refused as well.
bool PeerIs(int socket, pid_t expectedPid)
{
    ucred credentials {};
    socklen_t length = sizeof(credentials);
    if (::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 || length != sizeof(credentials))
        return false;
    return credentials.uid == ::getuid() && credentials.pid == expectedPid;
}

int RemainingMilliseconds(std::chrono::steady_clock::time_point deadline)
{
    // Rounded up, so that a wait never ends before the deadline.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    // With 0.2 ms left this gives 1. A deadline already past gives 0, so poll just looks at what
    // is ready; a negative value would make it wait without end.
    return left <= 0 ? 0 : static_cast<int>(left);
}

}  // namespace

bool PdPeerSocketPath(const std::string& name, bool create, std::string& path, std::string& error)
{
    if (!IsSafeName(name)) {
        error = "not a link name";
        return false;
    }
    const std::string folder = RuntimeDirectory() + "/" + sc_peerFolder;
    if (create && ::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        error = "cannot make the link folder";
        return false;
    }
    struct stat status {};
    // lstat does not follow a symbolic link, so a link to a proper folder fails the directory
    // test. The mask 07777 takes in the set-id and sticky bits, so 01700 is refused as well as
    // 0755.
    if (::lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::getuid() ||
        (status.st_mode & 07777) != 0700) {
        error = "the link folder is missing or not the user's own";
        return false;
    }
    path = folder + "/" + name;
    return true;
}

// ---- PdPeerLink ----

struct PdPeerLinkWatch {
    // GLib takes plain functions, so the link travels as the user pointer and must outlive its
    // sources; the destructor and Die remove them for that reason. The result decides whether the
    // watch stays.
    static gboolean OnReadable(GIOChannel* /*channel*/, GIOCondition /*condition*/, gpointer self)
    {
        return static_cast<PdPeerLink*>(self)->OnWatch() ? TRUE : FALSE;
    }
    static gboolean OnIdle(gpointer self)
    {
        static_cast<PdPeerLink*>(self)->OnBufferedLeft();
        return FALSE;
    }
};

std::unique_ptr<PdPeerLink> PdPeerLink::Connect(const std::string& name, pid_t expectedPid, std::string& error)
{
    error = sc_connectFailure;
    std::string path;
    std::string reason;
    sockaddr_un address {};
    if (!PdPeerSocketPath(name, false, path, reason) || !FillAddress(path, address))
        return nullptr;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return nullptr;
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        !PeerIs(socket, expectedPid) || !SetNonBlocking(socket)) {
        ::close(socket);
        return nullptr;
    }
    error.clear();
    return std::make_unique<PdPeerLink>(socket);
}

// Receive reads until the socket has nothing more, so the socket must not block; one handed over
// by Accept is still blocking at this point.
PdPeerLink::PdPeerLink(int socket) : m_socket(socket)
{
    if (m_socket >= 0)
        SetNonBlocking(m_socket);
}

PdPeerLink::~PdPeerLink()
{
    // Both sources hold a pointer to this link and must go before it does. The death handler does
    // not run here.
    if (m_bufferedLeft != 0)
        g_source_remove(m_bufferedLeft);
    if (m_watch != 0)
        g_source_remove(m_watch);
    if (m_socket >= 0)
        ::close(m_socket);
}

void PdPeerLink::WatchOnMainContext()
{
    if (m_socket < 0 || m_watch != 0)
        return;
    // The watch keeps its own reference to the channel, so ours is dropped below. The channel does
    // not close the socket, which stays with the link.
    GIOChannel* const channel = g_io_channel_unix_new(m_socket);
    m_watch = g_io_add_watch(channel, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR),
                             &PdPeerLinkWatch::OnReadable, this);
    g_io_channel_unref(channel);
}

bool PdPeerLink::OnWatch()
{
    // Returning false removes the watch; Die must not remove it a second time.
    if (m_socket < 0 || !Receive(Clock_t::now(), false)) {
        m_watch = 0;
        Die();
        return false;
    }
    // A reply that arrives here belongs to a call further out, which takes it from the buffer.
    if (HandleBuffered(nullptr) == Progress_e::Dead) {
        m_watch = 0;
        return false;
    }
    return true;
}

bool PdPeerLink::Call(PdPeerMethod_e method, std::vector<PdPeerField> fields, PdPeerMessage& reply,
                      std::chrono::milliseconds timeout)
{
    if (m_socket < 0)
        return false;
    // One deadline covers the sending and the waits for the reply, so requests the peer slips in
    // do not extend it.
    const Clock_t::time_point deadline = Clock_t::now() + timeout;
    PdPeerMessage request;
    request.method = method;
    request.fields = std::move(fields);
    if (!Send(request, deadline)) {
        Die();
        return false;
    }
    // Calls nest when a request handler makes a call of its own. The count also tells a watch
    // running in a handler's main loop that a reply it finds has a waiting call to go to.
    ++m_openCalls;
    bool answered = false;
    while (true) {
        // The buffer is looked at before the socket: a watch in a nested main loop may have read
        // the reply already, and waiting for more bytes would then run into the timeout.
        const Progress_e progress = HandleBuffered(&reply);
        if (progress == Progress_e::GotReply) {
            answered = true;
            break;
        }
        if (progress == Progress_e::Dead || m_socket < 0)
            break;
        if (!Receive(deadline, true)) {
            Die();
            break;
        }
    }
    --m_openCalls;
    // A request that came right behind the reply was read with it: the socket's watch would not
    // see it until the peer sent more, and a peer that waits for its answer sends nothing.
    if (m_openCalls == 0 && m_watch != 0 && m_bufferedLeft == 0 && !m_in.empty())
        m_bufferedLeft = g_idle_add(&PdPeerLinkWatch::OnIdle, this);
    return answered;
}

void PdPeerLink::OnBufferedLeft()
{
    // Cleared first because the source ends with this run, and a call made by a handler may need
    // to schedule the next one. With a call open, that call's own loop takes the buffer.
    m_bufferedLeft = 0;
    if (m_socket >= 0 && m_openCalls == 0)
        HandleBuffered(nullptr);
}

bool PdPeerLink::Serve(std::chrono::milliseconds timeout)
{
    if (m_socket < 0)
        return false;
    // Messages already in the buffer come first, since the poll in Receive would not report them.
    if (HandleBuffered(nullptr) == Progress_e::Dead)
        return false;
    if (!Receive(Clock_t::now() + timeout, true)) {
        // Nothing within the time is no fault here; an end of the stream is.
        pollfd entry {m_socket, POLLIN, 0};
        if (m_socket >= 0 && ::poll(&entry, 1, 0) == 0)
            return true;
        Die();
        return false;
    }
    return HandleBuffered(nullptr) != Progress_e::Dead;
}

// A false result may leave half a frame in the stream, after which the peer could no longer find
// where the next message starts; so both callers end the link.
bool PdPeerLink::Send(const PdPeerMessage& message, Clock_t::time_point deadline)
{
    const std::string frame = PdEncodePeerMessage(message);
    if (frame.empty() || m_socket < 0)
        return false;
    std::size_t sent = 0;
    while (sent < frame.size()) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error instead of a SIGPIPE. A large
        // frame may go out in pieces, and the loop goes on from `sent`.
        const ssize_t written = ::send(m_socket, frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL);
        if (written > 0) {
            sent += static_cast<std::size_t>(written);
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd entry {m_socket, POLLOUT, 0};
            if (::poll(&entry, 1, RemainingMilliseconds(deadline)) <= 0)
                return false;
            continue;
        }
        return false;
    }
    return true;
}

bool PdPeerLink::Receive(Clock_t::time_point deadline, bool wait)
{
    if (m_socket < 0)
        return false;
    if (wait) {
        while (true) {
            pollfd entry {m_socket, POLLIN, 0};
            const int ready = ::poll(&entry, 1, RemainingMilliseconds(deadline));
            if (ready > 0)
                break;
            if (ready < 0 && errno == EINTR)
                continue;
            return false;  // timed out
        }
    }
    char buffer[65536];
    bool received = false;
    while (true) {
        const ssize_t count = ::recv(m_socket, buffer, sizeof(buffer), 0);
        if (count > 0) {
            m_in.append(buffer, static_cast<std::size_t>(count));
            received = true;
            // Never more than one whole message and the next frame's start ahead.
            if (m_in.size() > sc_peerMaxMessageBody + sc_peerFrameHeader)
                return true;
            continue;
        }
        // The peer has gone; what it sent last (a reply before it ended) is handled first, and
        // the next read sees the end.
        if (count == 0)
            return received;
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return true;
        return false;
    }
}

// Answers requests in the order they came and stops at the first reply, so whatever lies behind it
// stays in the buffer. With a null `reply`, a buffered reply either belongs to an outer call or
// breaks the protocol.
PdPeerLink::Progress_e PdPeerLink::HandleBuffered(PdPeerMessage* reply)
{
    while (m_socket >= 0) {
        PdPeerMessage message;
        std::size_t used = 0;
        const PdPeerDecode_e result =
            PdDecodePeerMessage(reinterpret_cast<const unsigned char*>(m_in.data()), m_in.size(), message, used);
        if (result == PdPeerDecode_e::NeedMore)
            return Progress_e::Idle;
        if (result == PdPeerDecode_e::Malformed) {
            Die();
            return Progress_e::Dead;
        }
        if (message.method == PdPeerMethod_e::Reply) {
            if (reply == nullptr) {
                if (m_openCalls > 0)
                    return Progress_e::GotReply;  // left for the waiting call
                Die();  // an answer nobody asked for
                return Progress_e::Dead;
            }
            m_in.erase(0, used);
            *reply = std::move(message);
            return Progress_e::GotReply;
        }
        // The request leaves the buffer before its handler runs, because a handler that makes a
        // call re-enters this function, which would otherwise decode and answer the same request
        // again.
        m_in.erase(0, used);
        PdPeerMessage answer;
        answer.method = PdPeerMethod_e::Reply;
        if (m_requestHandler)
            answer.fields = m_requestHandler(message);
        else
            answer.fields.push_back(PdPeerField::Nil());
        // The handler, or a call inside it, may have ended the link.
        if (m_socket < 0)
            return Progress_e::Dead;
        if (!Send(answer, Clock_t::now() + sc_callTimeout)) {
            Die();
            return Progress_e::Dead;
        }
    }
    return Progress_e::Dead;
}

void PdPeerLink::Die()
{
    // A second run does nothing. Since the socket is set to -1 before the death handler runs, the
    // handler is called once and already finds the link dead. The sources go before the socket
    // closes, so GLib does not poll a closed descriptor.
    if (m_socket < 0)
        return;
    if (m_watch != 0) {
        g_source_remove(m_watch);
        m_watch = 0;
    }
    if (m_bufferedLeft != 0) {
        g_source_remove(m_bufferedLeft);
        m_bufferedLeft = 0;
    }
    ::close(m_socket);
    m_socket = -1;
    m_in.clear();
    if (m_deathHandler)
        m_deathHandler();
}

// ---- PdPeerListener ----

std::unique_ptr<PdPeerListener> PdPeerListener::Listen(const std::string& name, std::string& error)
{
    std::string path;
    sockaddr_un address {};
    if (!PdPeerSocketPath(name, true, path, error))
        return nullptr;
    if (!FillAddress(path, address)) {
        error = "the link path is too long";
        return nullptr;
    }
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        error = "no socket";
        return nullptr;
    }
    // A socket left behind by a server that has gone is replaced; a live one keeps its name.
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode)) {
        // A connection that succeeds proves a listener; a leftover socket file refuses it.
        // Unlinking is needed because bind fails on an existing path, and for a live server that
        // very failure becomes the error below.
        const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const bool live = probe >= 0 && ::connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
        if (probe >= 0)
            ::close(probe);
        if (!live)
            ::unlink(path.c_str());
    }
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 || ::listen(socket, 4) != 0 ||
        !SetNonBlocking(socket)) {
        error = "the link name is taken";
        ::close(socket);
        return nullptr;
    }
    return std::unique_ptr<PdPeerListener>(new PdPeerListener(socket, path));
}

PdPeerListener::~PdPeerListener()
{
    ::close(m_socket);
    ::unlink(m_path.c_str());
}

std::unique_ptr<PdPeerLink> PdPeerListener::Accept(pid_t expectedPid, std::chrono::milliseconds timeout,
                                                   std::string& error)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        pollfd entry {m_socket, POLLIN, 0};
        const int ready = ::poll(&entry, 1, RemainingMilliseconds(deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0) {
            error = "no connection from the started process";
            return nullptr;
        }
        const int client = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
        // The listener does not block, so a client that left between poll and accept4 gives an
        // error here and the wait goes on.
        if (client < 0)
            continue;
        if (PeerIs(client, expectedPid))
            return std::make_unique<PdPeerLink>(client);
        ::close(client);
    }
}
