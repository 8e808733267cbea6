#pragma once
// The link between the settings dialog and the program that started it, our stand-in for the
// platform's distributed objects: a Unix stream socket in a folder of the user's runtime
// directory that only the user may enter, carrying the messages of peer_message.h. A call blocks
// until its reply, handling the peer's own requests meanwhile; between calls the peer's requests
// are handled from the main GLib context (so also inside modal loops that run it). Both ends
// check who is at the other end before anything is sent: the settings dialog accepts only a
// server of its own user in the process that started it, the server only the process it started.

#include "platform/peer_message.h"

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The socket of the link named `name` (letters, digits, '.', '_', '-', not starting with '.', at
// most 64 bytes): <runtime directory>/talmo-peer/<name>. The folder must be a directory of this
// user with mode 0700; `create` makes it when missing. False with the reason otherwise.
bool PdPeerSocketPath(const std::string& name, bool create, std::string& path, std::string& error);

class PdPeerLink {
public:
    // The reply's fields to a request of the peer.
    using RequestHandler_t = std::function<std::vector<PdPeerField>(const PdPeerMessage& request)>;
    // Runs once, when the link dies; it must not destroy the link.
    using DeathHandler_t = std::function<void()>;

    static constexpr std::chrono::milliseconds sc_callTimeout{30000};
    // Every failure to connect reads so; nothing has been sent then.
    static constexpr const char* sc_connectFailure = "failed to create a client connection";

    // Connects to the server registered under `name`; null, with sc_connectFailure in `error`, when
    // there is none or it is not a process of this user with the id `expectedPid`.
    static std::unique_ptr<PdPeerLink> Connect(const std::string& name, pid_t expectedPid, std::string& error);

    // Over a connected stream socket, which the link owns from now on.
    explicit PdPeerLink(int socket);
    ~PdPeerLink();
    PdPeerLink(const PdPeerLink&) = delete;
    PdPeerLink& operator=(const PdPeerLink&) = delete;

    // Without a handler a request is answered with a nil field.
    void SetRequestHandler(RequestHandler_t handler) { m_requestHandler = std::move(handler); }
    void SetDeathHandler(DeathHandler_t handler) { m_deathHandler = std::move(handler); }
    // Requests arriving between calls are handled from the main GLib context.
    void WatchOnMainContext();

    // Sends the request and waits for its reply. False, the link dead, when there is no reply
    // within `timeout`, the peer is gone, or a message does not decode.
    bool Call(PdPeerMethod_e method, std::vector<PdPeerField> fields, PdPeerMessage& reply,
              std::chrono::milliseconds timeout = sc_callTimeout);
    bool IsAlive() const { return m_socket >= 0; }
    // For an end without a main loop: waits up to `timeout` for the peer's requests and handles
    // what arrived. False once the link is dead.
    bool Serve(std::chrono::milliseconds timeout);

private:
    using Clock_t = std::chrono::steady_clock;

    bool Send(const PdPeerMessage& message, Clock_t::time_point deadline);
    // Reads what the socket holds (waiting until the deadline when `wait`); false at the end, once
    // everything the peer sent before it has been taken.
    bool Receive(Clock_t::time_point deadline, bool wait);
    enum class Progress_e { Idle, GotReply, Dead };
    // Handles the buffered messages; stops at a reply, which goes to `reply` when a call waits.
    Progress_e HandleBuffered(PdPeerMessage* reply);
    void Die();
    // The main-context watch: false removes it.
    bool OnWatch();
    // What a call left in the buffer behind its reply, handled from the main context.
    void OnBufferedLeft();
    friend struct PdPeerLinkWatch;

    int m_socket = -1;
    std::string m_in;
    int m_openCalls = 0;
    unsigned int m_watch = 0;
    unsigned int m_bufferedLeft = 0;  // the idle source of OnBufferedLeft, while one is due
    RequestHandler_t m_requestHandler;
    DeathHandler_t m_deathHandler;
};

// The server end: listens under a name for the one process it starts.
class PdPeerListener {
public:
    // Null with the reason when the folder is unsafe or the name taken by a live server.
    static std::unique_ptr<PdPeerListener> Listen(const std::string& name, std::string& error);
    ~PdPeerListener();
    PdPeerListener(const PdPeerListener&) = delete;
    PdPeerListener& operator=(const PdPeerListener&) = delete;

    // The first connection of process `expectedPid` within the timeout; connections of other
    // processes are closed unread.
    std::unique_ptr<PdPeerLink> Accept(pid_t expectedPid, std::chrono::milliseconds timeout, std::string& error);

private:
    PdPeerListener(int socket, std::string path) : m_socket(socket), m_path(std::move(path)) {}
    int m_socket;
    std::string m_path;
};
