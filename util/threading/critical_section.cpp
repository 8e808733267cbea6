#include "util/threading/critical_section.h"

#include <thread>

namespace {
std::atomic<long> s_createdMutexCount{0};

enum CreationState : long { kNotCreated = 0, kBeingCreated = 1, kCreated = 2 };
}  // namespace

TlCriticalSection::TlCriticalSection(CreationWord* creationWord)
{
    if (creationWord == nullptr)
        return;  // unusable; every lock of the system has its creation word
    long expected = kNotCreated;
    if (creationWord->compare_exchange_strong(expected, kBeingCreated)) {
        pthread_mutexattr_t attributes;
        pthread_mutexattr_init(&attributes);
        pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
        pthread_mutex_init(&m_mutex, &attributes);
        pthread_mutexattr_destroy(&attributes);
        m_createdHere = true;
        s_createdMutexCount.fetch_add(1);
        creationWord->fetch_add(1);  // being created -> created
        return;
    }
    // Another constructor is creating the mutex: wait until it is done, without touching ours.
    while (creationWord->load() == kBeingCreated)
        std::this_thread::yield();
}

TlCriticalSection::~TlCriticalSection()
{
    if (m_createdHere)
        pthread_mutex_destroy(&m_mutex);
}

int TlCriticalSection::Enter()
{
    return pthread_mutex_lock(&m_mutex);
}

int TlCriticalSection::Leave()
{
    return pthread_mutex_unlock(&m_mutex);
}

long TlCriticalSection::GetCreatedMutexCount()
{
    return s_createdMutexCount.load();
}
