/*
 * Checks that a range list read from bytes is whole only when its count and all the ranges it
 * promises are there, and that ranges read before a cut are kept.
 */
#include "core/ranges/complete_range_read.h"

#include <gtest/gtest.h>

TEST(PdCompleteRangeReadTest, OnlyAWholeListCounts)
{
    // A count of 2, then 1-3 and 7-7, two bytes for each number. A size of 9 cuts the second
    // range, 5 the first, and 1 the count itself.
    const unsigned char bytes[] = {0, 2, 0, 1, 0, 3, 0, 7, 0, 7};
    const struct
    {
        std::size_t size;
        bool whole;
        std::size_t ranges;
    } cases[] = {{10, true, 2}, {9, false, 1}, {6, false, 1}, {5, false, 0}, {1, false, 0}, {0, false, 0}};
    for (const auto& c : cases)
    {
        PdPageRanges_t ranges;
        std::size_t position = 0;
        EXPECT_EQ(PdReadCompleteRangesFromBuffer(bytes, c.size, position, ranges), c.whole) << c.size;
        EXPECT_EQ(ranges.size(), c.ranges) << c.size;
    }
    // A count of 0 is a whole list, unlike an empty buffer.
    const unsigned char none[] = {0, 0};
    PdPageRanges_t ranges;
    std::size_t position = 0;
    EXPECT_TRUE(PdReadCompleteRangesFromBuffer(none, sizeof none, position, ranges));
    EXPECT_TRUE(ranges.empty());
}
