#include "util/base/flag_set.h"

#include <gtest/gtest.h>

namespace {
enum Bits_e { Bit1 = 1, Bit2 = 2, Bit4 = 4 };
using Bits = TlFlagSet<Bits_e, 0>;
}  // namespace

TEST(FlagSet, MembershipAndRemoval)
{
    Bits set = Bits(Bit1) | Bit4;
    EXPECT_TRUE(set.IsSet(Bit1));
    EXPECT_FALSE(set.IsSet(Bits(Bit1) | Bit2));
    EXPECT_TRUE(set.IsSet(Bits()));
    set.Unset(Bit4);
    EXPECT_EQ(set.Get(), 1u);
}

TEST(FlagSet, ComplementFlipsAllThirtyTwoBits)
{
    const Bits set = Bits(Bit1) | Bit4;
    EXPECT_EQ((~set).Get(), 0xFFFFFFFAu);
}

TEST(FlagSet, ValueOperations)
{
    Bits set;
    EXPECT_EQ(set.Get(), 0u);
    set |= Bit2;
    set.Set(Bit4);
    EXPECT_EQ(set.Get(), 6u);
    EXPECT_EQ((set & Bits(Bit2)).Get(), 2u);
    EXPECT_TRUE(set == set);
    EXPECT_TRUE(set.IsEqual(Bits(Bit2) | Bit4));
    EXPECT_NE(set, Bits(Bit2));
    set.SetTo(Bit1);
    EXPECT_EQ(set.Get(), 1u);
    set.SetToDefault();
    EXPECT_EQ(set.Get(), 0u);
}
