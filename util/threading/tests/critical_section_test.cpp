#include "util/threading/critical_section.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <stdexcept>
#include <thread>
#include <type_traits>

namespace {
TL_STATIC_CRITICAL_SECTION(TestCounter);

// Storage for lock objects that a test constructs itself, as a static initialiser would.
using LockStorage = std::aligned_storage_t<sizeof(TlCriticalSection), alignof(TlCriticalSection)>;

struct LockInStorage {
    TlCriticalSection* lock = nullptr;
    ~LockInStorage()
    {
        if (lock)
            lock->~TlCriticalSection();
    }
};
}  // namespace

TEST(CriticalSection, StaticLockIsCreatedBeforeUse)
{
    EXPECT_EQ(s_csnTestCounter.load(), 2);
    TlCriticalSectionLocker locker(s_csTestCounter);
}

TEST(CriticalSection, WordThatReadsCreatedMakesNoSecondMutex)
{
    TlCriticalSection::CreationWord word{2};
    const long before = TlCriticalSection::GetCreatedMutexCount();
    TlCriticalSection lock(&word);
    EXPECT_EQ(TlCriticalSection::GetCreatedMutexCount(), before);
    EXPECT_EQ(word.load(), 2);
}

TEST(CriticalSection, OwningThreadMayEnterAgain)
{
    TlCriticalSection::CreationWord word{0};
    TlCriticalSection lock(&word);
    EXPECT_EQ(lock.Enter(), 0);
    EXPECT_EQ(lock.Enter(), 0);
    EXPECT_EQ(lock.Leave(), 0);
    EXPECT_EQ(lock.Leave(), 0);

    bool otherThreadGotIn = false;
    std::thread other([&] {
        TlCriticalSectionLocker locker(lock);
        otherThreadGotIn = true;
    });
    other.join();
    EXPECT_TRUE(otherThreadGotIn);
}

TEST(CriticalSection, LockerLeavesWhenAnExceptionLeavesTheScope)
{
    TlCriticalSection::CreationWord word{0};
    TlCriticalSection lock(&word);
    try {
        TlCriticalSectionLocker locker(lock);
        throw std::runtime_error("leave");
    } catch (const std::runtime_error&) {
    }
    bool acquired = false;
    std::thread other([&] {
        TlCriticalSectionLocker locker(lock);
        acquired = true;
    });
    other.join();
    EXPECT_TRUE(acquired);
}

TEST(CriticalSection, ConcurrentConstructionOverOneWordCreatesOneMutex)
{
    for (int round = 0; round < 50; ++round) {
        TlCriticalSection::CreationWord word{0};
        LockStorage storage[2];
        LockInStorage locks[2];
        const long before = TlCriticalSection::GetCreatedMutexCount();
        std::thread first([&] { locks[0].lock = new (&storage[0]) TlCriticalSection(&word); });
        std::thread second([&] { locks[1].lock = new (&storage[1]) TlCriticalSection(&word); });
        first.join();
        second.join();
        EXPECT_EQ(TlCriticalSection::GetCreatedMutexCount() - before, 1);
        EXPECT_EQ(word.load(), 2);
    }
}

TEST(CriticalSection, SerialisesThreads)
{
    TlCriticalSection::CreationWord word{0};
    TlCriticalSection lock(&word);
    long counter = 0;
    auto work = [&] {
        for (int i = 0; i < 20000; ++i) {
            TlCriticalSectionLocker locker(lock);
            ++counter;
        }
    };
    std::thread a(work), b(work);
    a.join();
    b.join();
    EXPECT_EQ(counter, 40000);
}
