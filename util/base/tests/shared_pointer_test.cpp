#include "util/base/shared_pointer.h"

#include <gtest/gtest.h>

#include <optional>

namespace {
// Counts its own deletions so a test can see an object die exactly once.
struct Tracked {
    explicit Tracked(int& deletions) : m_deletions(deletions) {}
    virtual ~Tracked() { ++m_deletions; }
    int& m_deletions;
};

struct DerivedTracked : Tracked {
    DerivedTracked(int& deletions, int& derivedDeletions) : Tracked(deletions), m_derived(derivedDeletions) {}
    ~DerivedTracked() override { ++m_derived; }
    int& m_derived;
};
}  // namespace

TEST(SharedPointer, NullOwnsNothing)
{
    TlSharedPointer<Tracked> empty(nullptr);
    EXPECT_EQ(empty.use_count(), 0);
    EXPECT_FALSE(empty);
    TlSharedPointer<Tracked> copy(empty);
    EXPECT_EQ(copy.use_count(), 0);
}

TEST(SharedPointer, CopiesDestroyedInAnyOrderDeleteOnce)
{
    for (int order = 0; order < 3; ++order) {
        int deletions = 0;
        std::optional<TlSharedPointer<Tracked>> pointers[3];
        pointers[0].emplace(new Tracked(deletions));
        pointers[1].emplace(*pointers[0]);
        pointers[2].emplace(*pointers[1]);
        EXPECT_EQ(pointers[2]->use_count(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(deletions, 0);
            pointers[(order + i) % 3].reset();
        }
        EXPECT_EQ(deletions, 1) << "order " << order;
    }
}

TEST(SharedPointer, DeletesThroughTheVirtualDestructor)
{
    int deletions = 0, derived = 0;
    { TlSharedPointer<Tracked> base(new DerivedTracked(deletions, derived)); }
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(derived, 1);
}

TEST(SharedPointer, AssignmentSharesAndReleases)
{
    int a = 0, b = 0;
    TlSharedPointer<Tracked> first(new Tracked(a));
    TlSharedPointer<Tracked> second(new Tracked(b));
    second = first;
    EXPECT_EQ(b, 1);
    EXPECT_EQ(first.use_count(), 2);
    TlSharedPointer<Tracked>& same = second;  // self-assignment through another name
    second = same;
    EXPECT_EQ(second.use_count(), 2);
    second = first;  // already shared: nothing is deleted
    EXPECT_EQ(a, 0);
    EXPECT_EQ(first.use_count(), 2);
}

TEST(SharedPointer, ResetWithTheHeldPointerChangesNothing)
{
    // Both counters outlive the pointers: the owner deletes its second object as the test ends.
    int deletions = 0;
    int other = 0;
    Tracked* object = new Tracked(deletions);
    TlSharedPointer<Tracked> owner(object);
    TlSharedPointer<Tracked> copy(owner);
    EXPECT_EQ(owner.reset(object), object);
    EXPECT_EQ(owner.use_count(), 2);
    EXPECT_EQ(deletions, 0);

    owner.reset(new Tracked(other));
    EXPECT_EQ(owner.use_count(), 1);
    EXPECT_EQ(copy.use_count(), 1);
    EXPECT_EQ(deletions, 0);
    copy.reset();
    EXPECT_EQ(deletions, 1);
}

TEST(SharedPointer, DetachAsSoleOwnerHandsOverTheObject)
{
    int deletions = 0;
    TlSharedPointer<Tracked> owner(new Tracked(deletions));
    Tracked* object = owner.detach();
    EXPECT_FALSE(owner);
    EXPECT_EQ(owner.use_count(), 0);
    EXPECT_EQ(deletions, 0);
    delete object;
}

TEST(SharedPointer, DetachWhileSharedLeavesTheOthersOwning)
{
    int deletions = 0;
    TlSharedPointer<Tracked> owner(new Tracked(deletions));
    {
        TlSharedPointer<Tracked> detaching(owner);
        TlSharedPointer<Tracked> third(owner);
        EXPECT_EQ(detaching.detach(), owner.get());
        EXPECT_FALSE(detaching);
        EXPECT_EQ(owner.use_count(), 2);
    }
    EXPECT_EQ(owner.use_count(), 1);
    EXPECT_EQ(deletions, 0);
    owner.reset();
    EXPECT_EQ(deletions, 1);
}
