#pragma once
// A loopback server on its own thread that takes one connection, optionally runs the TLS server
// handshake, and hands the connection to a script. Every wait is bounded, and the destructor
// stops and joins the thread.

#include <openssl/ssl.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "util/net/tests/support/loopback.h"

class TestConnection {
public:
    TestConnection(int descriptor, SSL* ssl) : m_descriptor(descriptor), m_ssl(ssl) {}

    // Up to and including the empty line that ends a request head; what came when it never does.
    std::string ReadHead();
    // Exactly `count` bytes unless the peer ends or the wait times out first.
    std::string Read(std::size_t count);
    // Until the peer closes or nothing arrives for a while.
    std::string ReadUntilClosed();
    bool Write(const std::string& data);
    // Keeps the connection open without sending, ending early when the peer closes.
    void HoldOpen(int milliSecs);

private:
    int ReadSome(char* buffer, int size);

    int m_descriptor;
    SSL* m_ssl;
};

class TestServer {
public:
    using Script = std::function<void(TestConnection&)>;

    // `tls` is the server context (not owned) or null for plain TCP. A fixed port that is busy is
    // tried again for a while, since the tests of one program may run side by side.
    TestServer(const char* address, Script script, SSL_CTX* tls = nullptr, unsigned short port = 0);
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    bool IsListening() const { return m_listener && m_listener->IsOpen(); }
    unsigned short Port() const { return m_listener ? m_listener->Port() : 0; }
    // Waits until the script has run (or no connection came); then the results may be read.
    void Join();
    bool Accepted() const { return m_accepted.load(); }
    bool HandshakeSucceeded() const { return m_handshakeSucceeded.load(); }

private:
    void Run(Script script, SSL_CTX* tls);

    std::unique_ptr<TestListener> m_listener;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_accepted{false};
    std::atomic<bool> m_handshakeSucceeded{false};
    std::thread m_thread;
};
