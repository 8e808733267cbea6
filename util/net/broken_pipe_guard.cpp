#include "util/net/broken_pipe_guard.h"

#include <pthread.h>
#include <time.h>

bool TlPreventBrokenPipeSignal(int descriptor)
{
#if defined(SO_NOSIGPIPE)
    const int on = 1;
    return setsockopt(descriptor, SOL_SOCKET, SO_NOSIGPIPE, &on, sizeof on) == 0;
#else
    (void)descriptor;
    return true;
#endif
}

#if defined(SO_NOSIGPIPE)
TlBrokenPipeGuard::TlBrokenPipeGuard() = default;
TlBrokenPipeGuard::~TlBrokenPipeGuard() = default;
#else
namespace {
sigset_t BrokenPipeSet()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGPIPE);
    return set;
}

bool IsBrokenPipePending()
{
    sigset_t pending;
    sigemptyset(&pending);
    return sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
}
}  // namespace

TlBrokenPipeGuard::TlBrokenPipeGuard()
{
    // A signal that was already pending belongs to someone else and is left alone.
    m_wasPending = IsBrokenPipePending();
    const sigset_t set = BrokenPipeSet();
    pthread_sigmask(SIG_BLOCK, &set, &m_previousMask);
}

TlBrokenPipeGuard::~TlBrokenPipeGuard()
{
    if (!m_wasPending && IsBrokenPipePending()) {
        const sigset_t set = BrokenPipeSet();
        const timespec noWait = {0, 0};
        sigtimedwait(&set, nullptr, &noWait);
    }
    pthread_sigmask(SIG_SETMASK, &m_previousMask, nullptr);
}
#endif
