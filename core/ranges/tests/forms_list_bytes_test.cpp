#include "core/ranges/forms_list_bytes.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
PdRangeOf<unsigned int> Entry(unsigned int value, const PdPageRanges_t& ranges)
{
    return PdRangeOf<unsigned int>(value, ranges);
}
} // namespace

TEST(PdFormsListBytesTest, EmptyListIsACountOfZeroThenZeros)
{
    std::vector<unsigned char> buffer(8, 0xEE);
    const PdFormRanges_t list;
    PdFormRanges_t::const_iterator next;
    EXPECT_TRUE(PdEncodeFromList(list, buffer.data(), buffer.size(), &next));
    EXPECT_EQ(buffer, std::vector<unsigned char>(8, 0));
    EXPECT_TRUE(next == list.end());
}

TEST(PdFormsListBytesTest, EncodesAndDecodesEntries)
{
    const PdFormRanges_t list = {Entry(3, {PdPageRange(1, 2), PdPageRange(5)})};
    std::vector<unsigned char> buffer(20, 0xEE);
    EXPECT_TRUE(PdEncodeFromList(list, buffer.data(), buffer.size(), nullptr));
    const std::vector<unsigned char> expected = {0, 1, 0, 0, 0, 3, 0, 2, 0, 1, 0, 2, 0, 5, 0, 5, 0, 0, 0, 0};
    EXPECT_EQ(buffer, expected);

    PdFormRanges_t read = {Entry(9, {})};
    EXPECT_TRUE(PdDecodeToList(buffer.data(), buffer.size(), read));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read.front().value, 3u);
    EXPECT_EQ(read.front().ranges, list.front().ranges);
}

TEST(PdFormsListBytesTest, FailedEncodeNamesTheFirstEntryNotStored)
{
    const PdFormRanges_t list = {Entry(1, {PdPageRange(1)}), Entry(2, {PdPageRange(2)}), Entry(3, {PdPageRange(3)})};
    // Count plus two entries of 10 bytes each fit; the third does not.
    std::vector<unsigned char> buffer(25, 0xEE);
    PdFormRanges_t::const_iterator next;
    EXPECT_FALSE(PdEncodeFromList(list, buffer.data(), buffer.size(), &next));
    ASSERT_TRUE(next != list.end());
    EXPECT_EQ(next->value, 3u);

    std::vector<unsigned char> exact(22, 0);
    EXPECT_FALSE(PdEncodeFromList(list, exact.data(), exact.size(), &next));
    EXPECT_EQ(next->value, 3u);
}

TEST(PdFormsListBytesTest, SizesAbove65535Fail)
{
    std::vector<unsigned char> buffer(65536, 0);
    const PdFormRanges_t list = {Entry(1, {PdPageRange(1)})};
    EXPECT_FALSE(PdEncodeFromList(list, buffer.data(), buffer.size(), nullptr));
    PdFormRanges_t read = {Entry(9, {})};
    EXPECT_FALSE(PdDecodeToList(buffer.data(), buffer.size(), read));
    EXPECT_TRUE(read.empty());
}

TEST(PdFormsListBytesTest, DecodingATruncatedListFails)
{
    const unsigned char bytes[] = {0, 2, 0, 0, 0, 3, 0, 1, 0, 1, 0, 1};
    PdFormRanges_t read;
    EXPECT_FALSE(PdDecodeToList(bytes, sizeof bytes, read));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read.front().value, 3u);

    const unsigned char cut[] = {0, 1, 0, 0};
    EXPECT_FALSE(PdDecodeToList(cut, sizeof cut, read));
}

TEST(PdFormsListBytesTest, DecodingAListWhoseLastRangesAreCutFails)
{
    // One entry stating two ranges, of which only the first is stored before the end.
    const unsigned char bytes[] = {0, 1, 0, 0, 0, 3, 0, 2, 0, 1, 0, 2};
    PdFormRanges_t read;
    EXPECT_FALSE(PdDecodeToList(bytes, sizeof bytes, read));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read.front().ranges, (PdPageRanges_t{PdPageRange(1, 2)}));
}
