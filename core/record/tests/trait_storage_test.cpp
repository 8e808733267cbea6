#include "core/record/feature_traits.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {
template <class Trait>
std::vector<unsigned char> BytesOf(const Trait& trait)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(&trait);
    return std::vector<unsigned char>(bytes, bytes + sizeof trait);
}

using Text9 = DtWaitModePassword;  // a 9-byte text: 8 characters and the NUL
static_assert(sizeof(Text9) == 9, "");
}  // namespace

TEST(TraitStorage, NumbersAreStoredBigEndian)
{
    DtCustomPageSizeWidth width;
    width.SetVal(210000);
    EXPECT_EQ(BytesOf(width), (std::vector<unsigned char>{0x00, 0x03, 0x34, 0x50}));

    DtBookletSplittingPages pages;  // 16-bit range
    pages.Set(300);
    EXPECT_EQ(BytesOf(pages), (std::vector<unsigned char>{0x01, 0x2C}));

    DtMainPaperProfileIndex index;  // 16-bit enumerated
    index.SetVal(300);
    EXPECT_EQ(BytesOf(index), (std::vector<unsigned char>{0x01, 0x2C}));

    DtGutter gutter;  // signed
    gutter.SetVal(-1);
    EXPECT_EQ(BytesOf(gutter), (std::vector<unsigned char>{0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(gutter.Val(), -1);
}

TEST(TraitStorage, DefaultConstructedTraitsHoldZero)
{
    EXPECT_EQ(DtPageSize().Val(), 0);
    EXPECT_EQ(DtPageSize().Enum(), PdPageSize_e{});
    EXPECT_EQ(DtGutter().Val(), 0);
    EXPECT_STREQ(DtPageSizeName().Val(), "");
    const DtChapterPages pages;
    EXPECT_EQ(BytesOf(pages), std::vector<unsigned char>(122, 0));
}

TEST(TraitStorage, AnyValueIsStoredUnchecked)
{
    DtPageSize size;
    size.SetVal(250);  // no such page size: the trait does not care
    EXPECT_EQ(size.Val(), 250);
    size.Set(static_cast<PdPageSize_e>(0x1234));  // cut to the 8-bit storage
    EXPECT_EQ(size.Val(), 0x34);
    EXPECT_TRUE(size == static_cast<PdPageSize_e>(0x1234));
    EXPECT_TRUE(size != static_cast<PdPageSize_e>(0x35));

    DtZoom zoom;
    zoom.SetVal(0xFFFF);
    EXPECT_EQ(zoom.Val(), 0xFFFF);
}

TEST(TraitStorage, CopyingNumbersReproducesTheStoredWord)
{
    DtCustomPageSizeHeight a(2970000);
    DtCustomPageSizeHeight b;
    EXPECT_NE(a, b);
    b << a;
    EXPECT_EQ(a, b);
    const DtCustomPageSizeHeight c(a);
    EXPECT_EQ(BytesOf(c), BytesOf(a));
    EXPECT_TRUE(c == 2970000u);
}

TEST(TraitStorage, TextIsCutTerminatedAndPadded)
{
    Text9 text;
    text.Set("ABCDEFGHIJKL");
    EXPECT_STREQ(text.Val(), "ABCDEFGH");
    EXPECT_EQ(BytesOf(text)[8], 0);

    text.Set("xy");
    EXPECT_EQ(BytesOf(text), (std::vector<unsigned char>{'x', 'y', 0, 0, 0, 0, 0, 0, 0}));

    text.Set(nullptr);
    EXPECT_EQ(BytesOf(text), std::vector<unsigned char>(9, 0));
}

TEST(TraitStorage, TextFromItsOwnBuffer)
{
    Text9 text("abcdef");
    text.SetVal(text.Val());  // the same address: nothing changes
    EXPECT_STREQ(text.Val(), "abcdef");
    text.SetVal(text.Val() + 2);  // overlapping: cleared rather than half-copied
    EXPECT_EQ(BytesOf(text), std::vector<unsigned char>(9, 0));
}

TEST(TraitStorage, TextComparisonStopsAtTheTerminator)
{
    Text9 a("abc");
    Text9 b("abc");
    // Different bytes behind the terminator, as a record received from outside may hold.
    reinterpret_cast<unsigned char*>(&b)[6] = 0x55;
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a == "abc");
    EXPECT_FALSE(a == "abcd");
    EXPECT_TRUE(a != static_cast<const char*>(nullptr));
}

TEST(TraitStorage, TextWithoutTerminatorEqualsOnlyItself)
{
    Text9 a;
    std::memset(reinterpret_cast<unsigned char*>(&a), 'Z', 9);
    Text9 b;
    std::memcpy(reinterpret_cast<unsigned char*>(&b), reinterpret_cast<unsigned char*>(&a), 9);
    EXPECT_TRUE(a == a);
    EXPECT_FALSE(a == b);

    const Text9 copy(a);  // a copy goes through the value and is cut
    EXPECT_STREQ(copy.Val(), "ZZZZZZZZ");
    Text9 set;
    set.SetVal(a.Val());
    EXPECT_STREQ(set.Val(), "ZZZZZZZZ");
}

TEST(TraitStorage, ByteArraysCompareEveryByte)
{
    unsigned char bytes[122] = {};
    bytes[0] = 7;
    DtChapterPages a(bytes);
    DtChapterPages b(bytes);
    EXPECT_EQ(a, b);
    bytes[121] = 1;
    b.SetVal(bytes);
    EXPECT_NE(a, b);
    EXPECT_FALSE(a == static_cast<const unsigned char*>(nullptr));
    a.SetVal(nullptr);
    EXPECT_EQ(BytesOf(a), std::vector<unsigned char>(122, 0));
}
