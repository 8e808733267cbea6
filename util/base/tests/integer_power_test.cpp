#include "util/base/integer_power.h"

#include <gtest/gtest.h>

TEST(TlPowTest, SixBytesOfAddressRange)
{
    EXPECT_EQ(TlPow(256, 6), 281474976710656ull);
}

TEST(TlPowTest, ExponentZeroIsOne)
{
    EXPECT_EQ(TlPow(0, 0), 1ull);
    EXPECT_EQ(TlPow(12345, 0), 1ull);
}

TEST(TlPowTest, SmallPowers)
{
    EXPECT_EQ(TlPow(3, 5), 243ull);
    EXPECT_EQ(TlPow(10, 19), 10000000000000000000ull);
    EXPECT_EQ(TlPow(0, 3), 0ull);
}

TEST(TlPowTest, OverflowKeepsLow64Bits)
{
    EXPECT_EQ(TlPow(2, 64), 0ull);
    EXPECT_EQ(TlPow(2, 63) * 2, 0ull);
    EXPECT_EQ(TlPow(3, 41), 3ull * TlPow(3, 40));  // wraps exactly as repeated multiplication
}

TEST(TlPowTest, HugeExponentEndsQuickly)
{
    EXPECT_EQ(TlPow(1, ~0ull), 1ull);
    EXPECT_EQ(TlPow(2, ~0ull), 0ull);
}
