#include "util/base/value_helpers.h"

#include <gtest/gtest.h>

#include <limits>

TEST(MinMax, EqualValuesPickSecondForMinAndFirstForMax)
{
    const int x = 4, y = 4;
    EXPECT_EQ(&TlMin(x, y), &y);
    EXPECT_EQ(&TlMax(x, y), &x);
}

TEST(MinMax, ReturnReferencesToTheirArguments)
{
    const unsigned long a = 7, b = 3, c = 9;
    EXPECT_EQ(&TlMin(a, b, c), &b);
    EXPECT_EQ(&TlMax(a, b, c), &c);
    const unsigned int v[6] = {1, 8, 3, 8, 2, 5};
    EXPECT_EQ(&TlMax(v[0], v[1], v[2], v[3], v[4], v[5]), &v[1]);
}

TEST(MinMax, NanOperandGivesMinTheSecondAndMaxTheFirst)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double one = 1.0;
    EXPECT_EQ(&TlMin(nan, one), &one);
    EXPECT_EQ(&TlMax(nan, one), &nan);
}

TEST(Limit, ClampsAndCrossedBoundsGiveTheUpper)
{
    EXPECT_EQ(TlLimit(5, 10, 3), 3);
    EXPECT_EQ(TlLimit(-4, 0, 10), 0);
    EXPECT_EQ(TlLimit(14, 0, 10), 10);
    EXPECT_DOUBLE_EQ(TlLimit(0.5, 0.0, 1.0), 0.5);
}

TEST(Round, HalfAwayFromZeroAndFallsBackAtTheTopOfTheRange)
{
    EXPECT_EQ(TlRound<int>(-0.5), -1);
    EXPECT_EQ(TlRound<int>(2.5), 3);
    EXPECT_EQ(TlRound<int>(-2.5), -3);
    EXPECT_EQ(TlRound<int>(2.4999), 2);
    EXPECT_EQ(TlRound<unsigned char>(255.7), 255);
    EXPECT_EQ(TlRound<unsigned char>(254.5), 255);
    EXPECT_EQ(TlRound<unsigned int>(-0.4), 0u);
    EXPECT_EQ(TlRound<unsigned int>(-0.5), 0u);
    EXPECT_EQ(TlRound<long>(1e10), 10000000000L);
}

TEST(Round, NanAndOutOfRangeNeverLeaveTheType)
{
    EXPECT_EQ(TlRound<int>(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(TlRound<unsigned char>(1e9), 255);
    EXPECT_EQ(TlRound<int>(-1e12), std::numeric_limits<int>::lowest());
}

TEST(IsLessThanZero, UnsignedIsNeverNegative)
{
    EXPECT_TRUE(TlIsLessThanZero(-1));
    EXPECT_FALSE(TlIsLessThanZero(0));
    EXPECT_FALSE(TlIsLessThanZero(static_cast<unsigned char>(200)));
    EXPECT_FALSE(TlIsLessThanZero(0xFFFFFFFFu));
    EXPECT_FALSE(TlIsLessThanZero(~0ull));
}

TEST(IsNearlyEqual, ToleranceIsInclusiveAndNanNeverMatches)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(TlIsNearlyEqual(1.0, 1.5, 0.5));
    EXPECT_TRUE(TlIsNearlyEqual(1.5, 1.0, 0.5));
    EXPECT_FALSE(TlIsNearlyEqual(1.0, 1.5, 0.4999));
    EXPECT_FALSE(TlIsNearlyEqual(nan, 1.0, 10.0));
    EXPECT_FALSE(TlIsNearlyEqual(nan, nan, 10.0));
}
