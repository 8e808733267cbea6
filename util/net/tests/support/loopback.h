#pragma once
// Loopback plumbing for the network tests: listening sockets, connected pairs and raw reads and
// writes on the peer's side. Every wait is bounded.

#include <string>

#include "util/net/socket.h"

class TestListener {
public:
    // A listening TCP socket on a loopback address ("127.0.0.1" or "::1"); port 0 picks a free one.
    explicit TestListener(const char* address = "127.0.0.1", int backlog = 16, unsigned short port = 0);
    ~TestListener();
    TestListener(const TestListener&) = delete;
    TestListener& operator=(const TestListener&) = delete;

    bool IsOpen() const { return m_descriptor != -1; }
    unsigned short Port() const { return m_port; }
    int Descriptor() const { return m_descriptor; }
    // The accepted descriptor, or -1 when nothing came within the time-out.
    int Accept(int timeOutInMilliSecs) const;

private:
    int m_descriptor = -1;
    unsigned short m_port = 0;
};

// A client TlSocket connected over 127.0.0.1 and the accepted peer descriptor.
struct LoopbackPair {
    TlSharedPointer<TlSocket> client;
    int peer = -1;

    LoopbackPair() = default;
    LoopbackPair(const LoopbackPair&) = delete;
    LoopbackPair& operator=(const LoopbackPair&) = delete;
    ~LoopbackPair();
    void ClosePeer();
};
bool MakeLoopbackPair(LoopbackPair& pair, unsigned long transferTimeOutInMilliSecs = 2000);

// A port on the address where nothing listens, so a connect is refused.
unsigned short RefusingPort(const char* address);

// A listener on ::1 whose accept queue is full, so a further connect stays in progress. Empty when
// the system accepts more than a handful of connections without a queue.
class StalledListener {
public:
    explicit StalledListener(const char* address);
    ~StalledListener();
    StalledListener(const StalledListener&) = delete;
    StalledListener& operator=(const StalledListener&) = delete;
    bool IsStalled() const { return m_stalled; }
    unsigned short Port() const { return m_listener.Port(); }

private:
    TestListener m_listener;
    int m_fillers[8];
    int m_fillerCount = 0;
    bool m_stalled = false;
};

bool WriteAll(int descriptor, const std::string& data);
// Everything that comes until the peer closes or nothing arrives for the time-out.
std::string ReadUntilClosed(int descriptor, int timeOutInMilliSecs);
