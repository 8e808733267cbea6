#pragma once
// Keeps the broken-pipe signal away from writes to a closed peer. Where the platform has a socket
// option for it, that option does the work; elsewhere plain writes pass sc_tlSendFlags and every
// TLS call that may write runs inside a TlBrokenPipeGuard.

#include <signal.h>
#include <sys/socket.h>

#if defined(MSG_NOSIGNAL)
constexpr int sc_tlSendFlags = MSG_NOSIGNAL;
#else
constexpr int sc_tlSendFlags = 0;
#endif

// Sets SO_NOSIGPIPE where it exists; true where the platform has no such option.
bool TlPreventBrokenPipeSignal(int descriptor);

// Blocks the signal on this thread for its scope and swallows one that the guarded call raised.
class TlBrokenPipeGuard {
public:
    TlBrokenPipeGuard();
    ~TlBrokenPipeGuard();
    TlBrokenPipeGuard(const TlBrokenPipeGuard&) = delete;
    TlBrokenPipeGuard& operator=(const TlBrokenPipeGuard&) = delete;

private:
#if !defined(SO_NOSIGPIPE)
    sigset_t m_previousMask;
    bool m_wasPending = false;
#endif
};
