#pragma once
// Loopback servers that fail the way a printer on a network can: a port nobody listens on, a host
// that takes requests and never answers, answers that come late or one byte a second, bytes of no
// protocol, an agent that answers a few requests or refuses one and then falls silent. Each is one
// server on a free port of 127.0.0.1, for datagrams (SNMP) or connections (HTTP, TLS passed
// through as bytes), relaying to a port of the test device where the kind answers at all. The
// device tests and the panels' tests put them between the device layer and the test device
// (fault_routing.h). Every wait is bounded; Stop ends every thread.

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class PdFaultServer {
public:
    enum class Protocol { Datagrams, Connections };
    enum class Kind {
        // Nothing listens: a connect is refused; a datagram finds no socket (and the kernel says
        // so, which an SNMP client never hears).
        Refuse,
        // Takes the connection or the datagram, reads what comes, never answers.
        Silent,
        // Relays to the target, each piece of its answer held back `milliSecs` (0: a plain relay).
        Late,
        // Connections: relays, and passes the target's answer on one byte a second. Datagrams,
        // which cannot trickle, are relayed as they come.
        Trickle,
        // Answers whatever comes with bytes of no protocol (neither SNMP, HTTP nor TLS), once a
        // connection; a connection is then closed.
        Garbage,
        // Relays the first `requests` datagrams or connections, then is silent.
        AnswerThenSilent,
        // Datagrams: relays until the target refuses a request (an SNMP answer with an error
        // status, or a version 3 report that refuses the credentials), passes that refusal on,
        // then is silent. Connections: resets the
        // first `requests` connections (at least one) unanswered, then is silent.
        RefuseThenSilent,
    };
    struct Setup {
        Protocol protocol = Protocol::Datagrams;
        Kind kind = Kind::Silent;
        // The loopback port relayed to, for the kinds that relay.
        unsigned short target = 0;
        int milliSecs = 0;
        int requests = 1;
    };

    PdFaultServer();
    ~PdFaultServer();
    PdFaultServer(const PdFaultServer&) = delete;
    PdFaultServer& operator=(const PdFaultServer&) = delete;

    // Takes a free port and starts serving; false with the reason otherwise.
    bool Start(const Setup& setup, std::string& error);
    void Stop();

    unsigned short Port() const { return m_port; }
    // The datagrams or connections received so far.
    std::size_t Requests() const { return m_requests; }

    // Whether an SNMP message is an answer with an error status, or a version 3 report other than
    // those of the engine's discovery and the clock's synchronisation (a refusal of the user, its
    // keys or its context); false for anything that does not parse as one, and for an encrypted
    // version 3 answer.
    static bool IsRefusingSnmpAnswer(const std::string& message);

private:
    struct Connection;

    void RunDatagrams();
    void RunConnections();
    void ServeConnection(int client, std::size_t number);
    void ReapConnections(bool all);

    Setup m_setup;
    unsigned short m_port = 0;
    int m_socket = -1;
    int m_wake[2] = {-1, -1};
    std::atomic<bool> m_stop{false};
    std::atomic<std::size_t> m_requests{0};
    std::thread m_thread;
    std::mutex m_mutex;
    std::vector<std::unique_ptr<Connection>> m_connections;
};
