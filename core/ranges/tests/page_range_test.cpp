#include "core/ranges/page_range.h"

#include <gtest/gtest.h>

namespace
{
PdPageRange Raw(unsigned short from, unsigned short to)
{
    PdPageRange range;
    range.from = from;
    range.to = to;
    return range;
}

::testing::AssertionResult Holds(const PdPageRange& range, unsigned short from, unsigned short to)
{
    if (range.from == from && range.to == to)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << range.from << "," << range.to << ")";
}
} // namespace

TEST(PdPageRangeTest, ConstructionAndCopyNormalise)
{
    EXPECT_TRUE(Holds(PdPageRange(), 0, 0));
    EXPECT_TRUE(Holds(PdPageRange(7), 7, 7));
    EXPECT_TRUE(Holds(PdPageRange(9, 2), 2, 9));
    const PdPageRange reversed = Raw(8, 3);
    EXPECT_FALSE(reversed.IsNormalized());
    EXPECT_TRUE(Holds(PdPageRange(reversed), 3, 8));
    EXPECT_FALSE(Raw(0, 4).IsValid());
    EXPECT_TRUE(Raw(1, 4).IsValid());
}

TEST(PdPageRangeTest, IntersectsOnClosedIntervals)
{
    EXPECT_TRUE(PdPageRange(1, 3).IntersectsWith(PdPageRange(3, 5)));
    EXPECT_FALSE(PdPageRange(1, 3).IntersectsWith(PdPageRange(4, 5)));
    EXPECT_TRUE(Raw(5, 3).IntersectsWith(Raw(9, 4)));
}

TEST(PdPageRangeTest, OrderUsesNormalisedCopies)
{
    EXPECT_TRUE(Raw(5, 1) < PdPageRange(2, 3));
    EXPECT_TRUE(PdPageRange(2, 3) < PdPageRange(2, 4));
    EXPECT_FALSE(PdPageRange(2, 4) < Raw(4, 2));
    EXPECT_TRUE(Raw(4, 2) != PdPageRange(2, 4));
}

TEST(PdPageRangeTest, ShiftingPages)
{
    struct Case
    {
        PdPageRange range;
        bool add;
        unsigned short n;
        unsigned short from, to;
    };
    const Case cases[] = {
        {Raw(0, 5), true, 3, 3, 8},         {Raw(65534, 65535), true, 3, 0, 0},
        {Raw(2, 10), false, 3, 0, 7},       {Raw(0, 5), false, 3, 3, 2},
        {Raw(0, 5), true, 0, 0, 5},         {Raw(4, 4), false, 4, 0, 0},
    };
    for (const Case& c : cases)
    {
        PdPageRange range = c.range;
        if (c.add)
            range += c.n;
        else
            range -= c.n;
        EXPECT_TRUE(Holds(range, c.from, c.to)) << c.range.from << "," << c.range.to << " n " << c.n;
    }
    EXPECT_TRUE(Holds(Raw(9, 2) + 1, 3, 10));
}

TEST(PdPageRangeTest, NormalisingListsMergesOverlapsAndNeighbours)
{
    PdPageRanges_t ranges = {Raw(9, 7), PdPageRange(1, 3), PdPageRange(2, 5), PdPageRange(6), PdPageRange(12, 14),
                             PdPageRange(13, 20)};
    PdNormalizeRanges(ranges);
    EXPECT_EQ(ranges, (PdPageRanges_t{PdPageRange(1, 9), PdPageRange(12, 20)}));

    PdPageRanges_t top = {PdPageRange(65535), PdPageRange(1, 65534)};
    PdNormalizeRanges(top);
    EXPECT_EQ(top, (PdPageRanges_t{PdPageRange(1, 65535)}));
}

TEST(PdPageRangeTest, EqualityModes)
{
    const PdPageRanges_t a = {PdPageRange(1, 3), PdPageRange(4, 6)};
    const PdPageRanges_t b = {PdPageRange(1, 6)};
    EXPECT_FALSE(PdAreRangesEqual(a, b, EqualRanges));
    EXPECT_TRUE(PdAreRangesEqual(a, b, EqualNormalizedRanges));
    EXPECT_TRUE(PdAreRangesEqual(a, a, EqualRanges));
}

TEST(PdPageRangeTest, ListsIntersect)
{
    const PdPageRanges_t a = {PdPageRange(1, 3), PdPageRange(10, 12)};
    EXPECT_TRUE(PdDoRangesIntersect(a, {PdPageRange(12, 20)}));
    EXPECT_FALSE(PdDoRangesIntersect(a, {PdPageRange(4, 9), PdPageRange(13)}));
    EXPECT_FALSE(PdDoRangesIntersect(a, {}));
}

TEST(PdPageRangeTest, Subtracting)
{
    struct Case
    {
        PdPageRanges_t from, remove, expected;
    };
    const Case cases[] = {
        {{PdPageRange(1, 10)}, {PdPageRange(4, 6)}, {PdPageRange(1, 3), PdPageRange(7, 10)}},
        {{PdPageRange(2, 5)}, {PdPageRange(1, 20)}, {}},
        {{PdPageRange(1, 10)}, {PdPageRange(1, 3), PdPageRange(8, 12)}, {PdPageRange(4, 7)}},
        {{PdPageRange(1, 10)}, {PdPageRange(2), PdPageRange(4), PdPageRange(9)},
         {PdPageRange(1), PdPageRange(3), PdPageRange(5, 8), PdPageRange(10)}},
        {{PdPageRange(1, 5), PdPageRange(8, 9)}, {PdPageRange(6, 7)}, {PdPageRange(1, 5), PdPageRange(8, 9)}},
    };
    for (const Case& c : cases)
    {
        PdPageRanges_t ranges = c.from;
        PdDoRemoveFromRange(ranges, c.remove);
        EXPECT_EQ(PdRangesToString(ranges, nullptr, nullptr), PdRangesToString(c.expected, nullptr, nullptr));
        EXPECT_TRUE(PdAreRangesEqual(ranges, c.expected, EqualRanges));
    }
}

TEST(PdPageRangeTest, ShiftingLists)
{
    PdPageRanges_t ranges = {PdPageRange(1, 2), PdPageRange(5)};
    ranges += 2;
    EXPECT_EQ(ranges, (PdPageRanges_t{PdPageRange(3, 4), PdPageRange(7)}));
    ranges -= 3;
    EXPECT_TRUE(Holds(ranges.front(), 0, 1));
    EXPECT_TRUE(Holds(ranges.back(), 4, 4));
    EXPECT_EQ(PdRangesToString(ranges, nullptr, nullptr), "4");
}

TEST(PdPageRangeTest, TextForms)
{
    EXPECT_EQ(PdRangeToString(Raw(0, 5), nullptr), "");
    EXPECT_EQ(PdRangeToString(Raw(8, 3), "-"), "3-8");
    EXPECT_EQ(PdRangeToString(PdPageRange(4), nullptr), "4");
    EXPECT_EQ(PdRangeToString(PdPageRange(2, 6), " to "), "2 to 6");
    EXPECT_EQ(PdRangesToString({PdPageRange(1), Raw(0, 4), PdPageRange(3, 7)}, nullptr, nullptr), "1,3-7");
    EXPECT_EQ(PdRangesToString({PdPageRange(1), PdPageRange(3, 7)}, ":", "; "), "1; 3:7");
    EXPECT_EQ(PdRangesToString({}, nullptr, nullptr), "");
}

TEST(PdPageRangeTest, RangeOfCopiesAndMoves)
{
    PdRangeOf<unsigned int> a(5u, {PdPageRange(1, 2)});
    PdRangeOf<unsigned int> b(a);
    EXPECT_EQ(b.value, 5u);
    EXPECT_EQ(b.ranges, a.ranges);
    PdRangeOf<unsigned int> c(std::move(a));
    EXPECT_EQ(c.ranges, (PdPageRanges_t{PdPageRange(1, 2)}));
    PdRangeOf<unsigned int>& self = c;
    c = self;
    EXPECT_EQ(c.value, 5u);
    EXPECT_EQ(c.ranges.size(), 1u);
}
