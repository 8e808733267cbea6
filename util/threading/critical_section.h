#pragma once
// The system's one lock type: a recursive mutex in a static object, created once per creation
// word even when several threads construct lock objects over that word at the same time.
//
// Every lock is a static pair named s_cs<Name> and s_csn<Name>; TL_STATIC_CRITICAL_SECTION declares
// both. The creation word is constant-initialised, so it reads 0 before any constructor runs. The
// locks of the configuration store and of the local host's IPv4 support have names of their own
// (s_criticalSectionForConfig, s_localHostSupportsIpv4) and declare their pair by hand, the same way.

#include <pthread.h>

#include <atomic>

class TlCriticalSection {
public:
    // Creation states of the word: 0 not created, 1 being created, 2 created.
    using CreationWord = std::atomic<long>;

    explicit TlCriticalSection(CreationWord* creationWord);
    ~TlCriticalSection();

    TlCriticalSection(const TlCriticalSection&) = delete;
    TlCriticalSection& operator=(const TlCriticalSection&) = delete;

    // The owning thread may enter again; each Enter needs its own Leave. The platform result is
    // returned and may be ignored.
    int Enter();
    int Leave();

    // Mutexes created over all lock objects of the process; lets a test see that a creation word
    // yields exactly one mutex.
    static long GetCreatedMutexCount();

private:
    pthread_mutex_t m_mutex;
    bool m_createdHere = false;
};

class TlCriticalSectionLocker {
public:
    explicit TlCriticalSectionLocker(TlCriticalSection& lock) : m_lock(lock) { m_lock.Enter(); }
    ~TlCriticalSectionLocker() { m_lock.Leave(); }

    TlCriticalSectionLocker(const TlCriticalSectionLocker&) = delete;
    TlCriticalSectionLocker& operator=(const TlCriticalSectionLocker&) = delete;

private:
    TlCriticalSection& m_lock;
};

#define TL_STATIC_CRITICAL_SECTION(Name)                    \
    static TlCriticalSection::CreationWord s_csn##Name{0}; \
    static TlCriticalSection s_cs##Name(&s_csn##Name)
