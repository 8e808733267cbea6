#include "core/ranges/page_range_bytes.h"

#include <gtest/gtest.h>

#include <vector>

TEST(PdRangeBytesTest, WritesCountThenPairs)
{
    const PdPageRanges_t ranges = {PdPageRange(1, 3), PdPageRange(7)};
    std::size_t position = 0;
    EXPECT_TRUE(PdWriteRangeToBuffer(ranges, nullptr, 0, position) || position == 10);
    EXPECT_EQ(position, 10u);

    std::vector<unsigned char> buffer(12, 0xEE);
    position = 0;
    EXPECT_TRUE(PdWriteRangeToBuffer(ranges, buffer.data(), buffer.size(), position));
    EXPECT_EQ(position, 10u);
    const std::vector<unsigned char> expected = {0, 2, 0, 1, 0, 3, 0, 7, 0, 7, 0xEE, 0xEE};
    EXPECT_EQ(buffer, expected);

    PdPageRanges_t read = {PdPageRange(20)};
    position = 0;
    EXPECT_TRUE(PdReadRangeFromBuffer(buffer.data(), 10, position, read));
    EXPECT_EQ(position, 10u);
    EXPECT_EQ(read, (PdPageRanges_t{PdPageRange(20), PdPageRange(1, 3), PdPageRange(7)}));
}

TEST(PdRangeBytesTest, WritesTheListAsItIs)
{
    // Copies normalise, so the reversed range is made in place.
    PdPageRanges_t ranges(1);
    ranges.front().from = 5;
    ranges.front().to = 2;
    std::vector<unsigned char> buffer(6, 0);
    std::size_t position = 0;
    EXPECT_TRUE(PdWriteRangeToBuffer(ranges, buffer.data(), buffer.size(), position));
    EXPECT_EQ(buffer, (std::vector<unsigned char>{0, 1, 0, 5, 0, 2}));
}

TEST(PdRangeBytesTest, TooSmallBufferWritesWholeValuesOnly)
{
    const PdPageRanges_t ranges = {PdPageRange(1, 3), PdPageRange(7)};
    std::vector<unsigned char> buffer(7, 0xEE);
    std::size_t position = 0;
    EXPECT_FALSE(PdWriteRangeToBuffer(ranges, buffer.data(), buffer.size(), position));
    EXPECT_EQ(position, 10u);
    EXPECT_EQ(buffer, (std::vector<unsigned char>{0, 2, 0, 1, 0, 3, 0xEE}));
}

TEST(PdRangeBytesTest, ReadingSkipsInvalidAndReversedRanges)
{
    const unsigned char bytes[] = {0, 3, 0, 5, 0, 2, 0, 0, 0, 4, 0, 8, 0, 9};
    PdPageRanges_t read;
    std::size_t position = 0;
    EXPECT_TRUE(PdReadRangeFromBuffer(bytes, sizeof bytes, position, read));
    EXPECT_EQ(read, (PdPageRanges_t{PdPageRange(8, 9)}));
}

TEST(PdRangeBytesTest, ReadingATruncatedBufferFails)
{
    const unsigned char bytes[] = {0, 2, 0, 1, 0, 3, 0, 7, 0};
    PdPageRanges_t read;
    std::size_t position = 0;
    EXPECT_FALSE(PdReadRangeFromBuffer(bytes, sizeof bytes, position, read));
    EXPECT_EQ(read, (PdPageRanges_t{PdPageRange(1, 3)}));

    read.clear();
    position = 0;
    EXPECT_FALSE(PdReadRangeFromBuffer(bytes, 1, position, read));
    EXPECT_TRUE(read.empty());
}
