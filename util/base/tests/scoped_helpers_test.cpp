#include "util/base/scoped_helpers.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {
// A counting stand-in for a platform reference type.
struct FakeObject {
    int releases = 0;
};
using FakeRef = FakeObject*;
void CfRelease(FakeRef reference) { ++reference->releases; }
}  // namespace

TEST(SetOnDestruct, ClearsTheFlagWhenTheScopeEnds)
{
    volatile bool busy = true;
    { TlSetOnDestruct<bool, 0> guard(busy); EXPECT_TRUE(busy); }
    EXPECT_FALSE(busy);
}

TEST(SetOnDestruct, ClearsTheFlagWhenAnExceptionLeavesTheScope)
{
    volatile bool busy = true;
    try {
        TlSetOnDestruct<bool, 0> guard(busy);
        throw std::runtime_error("leave");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(busy);
}

TEST(CfReleaser, ReleasesItsReferenceOnceAndNullNotAtAll)
{
    FakeObject object;
    {
        TlCfReleaser<FakeRef> guard(&object);
        EXPECT_TRUE(guard.IsValid());
        EXPECT_EQ(guard.Get(), &object);
    }
    EXPECT_EQ(object.releases, 1);
    { TlCfReleaser<FakeRef> empty(nullptr); EXPECT_FALSE(empty.IsValid()); }
}

TEST(CfReleaser, TakesAnObjectThroughItsAddress)
{
    FakeObject object;
    {
        TlCfReleaser<FakeRef> guard(nullptr);
        FakeRef* out = &guard;
        *out = &object;  // as a create call storing through an out-parameter
        EXPECT_TRUE(guard.IsValid());
    }
    EXPECT_EQ(object.releases, 1);
}
