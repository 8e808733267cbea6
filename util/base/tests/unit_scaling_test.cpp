#include "util/base/unit_scaling.h"
#include "util/base/dimension.h"

#include <gtest/gtest.h>

namespace {
struct SignedCase {
    int value;
    unsigned int from;
    unsigned int to;
    int expected;
};
}  // namespace

TEST(ConvertFactor, SignedTable)
{
    const SignedCase cases[] = {
        {5, 2, 1, 3},                // scaling down rounds half away from zero
        {-5, 2, 1, -3},
        {2, 3, 4, 2},                // scaling up by a broken ratio truncates
        {-2, 3, 4, -2},
        {7, 0, 5, 35},               // a from of 0 counts as 1
        {7, 5, 0, 0},                // a to of 0 gives 0
        {254000, 10000, 72, 1829},   // 1/10000 mm to points
        {-7, 0, 0, -7},              // equal denominators keep the value
        {-7, 9, 9, -7},
        {2147483647, 1, 2, -2},      // the 32-bit result keeps the low bits
    };
    for (const SignedCase& c : cases)
        EXPECT_EQ(TlConvertFactor(c.value, c.from, c.to), c.expected) << c.value << " " << c.from << "->" << c.to;
}

TEST(ConvertFactor, UnsignedAndWideForms)
{
    EXPECT_EQ(TlConvertFactor(254000u, 10000u, 72u), 1829u);
    EXPECT_EQ(TlConvertFactor(static_cast<unsigned short>(5), 2u, 1u), 3u);
    EXPECT_EQ(TlConvertFactor(4000000000u, 1u, 1u), 4000000000u);
    EXPECT_EQ(TlConvertFactor<long long>(2147483647, 1, 2), 4294967294LL);
    EXPECT_EQ(TlConvertFactor<long long>(-2147483647 - 1, 1, 4), -8589934592LL);
}

TEST(Dimension, ZeroMeansAnEmptyAreaAndScalingActsOnBothSides)
{
    EXPECT_TRUE(TlDimension(0, 5).IsZero());
    EXPECT_TRUE(TlDimension().IsZero());
    EXPECT_FALSE(TlDimension(3, 5).IsZero());
    EXPECT_EQ(TlConvertFactor(TlDimension(254000, 10000), 10000, 72), TlDimension(1829, 72));
    EXPECT_NE(TlDimension(1, 2), TlDimension(2, 1));
}
