#include "util/base/byte_order.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {
template <class T>
std::vector<unsigned char> BytesOf(T value)
{
    std::vector<unsigned char> bytes(sizeof value);
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
}
}  // namespace

TEST(ByteOrder, NetworkOrderIsBigEndianInMemory)
{
    EXPECT_EQ(BytesOf(TlHostToNetwork(-2)), (std::vector<unsigned char>{0xFF, 0xFF, 0xFF, 0xFE}));
    EXPECT_EQ(BytesOf(TlHostToNetwork(static_cast<unsigned short>(300))), (std::vector<unsigned char>{0x01, 0x2C}));
    EXPECT_EQ(BytesOf(TlHostToNetwork(0x0102030405060708ull)),
              (std::vector<unsigned char>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(ByteOrder, ThirtyTwoBitReversesBytes)
{
    unsigned int value;
    const unsigned char in[] = {0x11, 0x22, 0x33, 0x44};
    std::memcpy(&value, in, 4);
    EXPECT_EQ(BytesOf(TlNetworkToHost32(value)), (std::vector<unsigned char>{0x44, 0x33, 0x22, 0x11}));
}

TEST(ByteOrder, SingleBytesAreUnchangedAndConversionIsItsOwnInverse)
{
    EXPECT_EQ(TlHostToNetwork(static_cast<unsigned char>(0xAB)), 0xAB);
    EXPECT_EQ(TlHostToNetwork(true), true);
    EXPECT_EQ(TlNetworkToHost(TlHostToNetwork(-123456789)), -123456789);
    EXPECT_EQ(TlNetworkToHost(TlHostToNetwork(0xDEADBEEFu)), 0xDEADBEEFu);
    EXPECT_EQ(TlNetworkToHost(TlHostToNetwork(static_cast<unsigned short>(0xBEEF))), 0xBEEF);
}
