#include "util/codecs/hex.h"

#include <gtest/gtest.h>

#include <string>

TEST(HexEncode, WritesTwoUpperCaseDigitsPerByte)
{
    const unsigned char bytes[] = {0x00, 0x7F, 0xFF};
    EXPECT_EQ(TlHexEncode(bytes, 3), "007FFF");
    EXPECT_EQ(TlHexEncode(static_cast<const unsigned char*>(nullptr), 3), "");
    EXPECT_EQ(HexEncode(0xA5), "A5");
}

TEST(HexEncode, WritesAValueFromItsHighestNonZeroByte)
{
    EXPECT_EQ(TlHexEncode(0ull), "00");
    EXPECT_EQ(TlHexEncode(255ull), "FF");
    EXPECT_EQ(TlHexEncode(256ull), "0100");
    EXPECT_EQ(TlHexEncode(4096ull), "1000");
    EXPECT_EQ(TlHexEncode(0xFFFFFFFFFFFFFFFFull), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(TlHexEncode(0x0100000000000000ull), "0100000000000000");
}

TEST(HexDecode, ReadsOneDigitInEitherCase)
{
    bool valid = false;
    EXPECT_EQ(HexDecode('f', &valid), 15u);
    EXPECT_TRUE(valid);
    EXPECT_EQ(HexDecode('B', &valid), 11u);
    EXPECT_EQ(HexDecode('g', &valid), 0u);
    EXPECT_FALSE(valid);
    EXPECT_EQ(HexDecode('7', nullptr), 7u);
}

TEST(HexDecode, SkipsForeignCharactersAndReportsThem)
{
    struct Case {
        const char* text;
        unsigned long long value;
        bool ok;
    };
    const Case cases[] = {
        {"1g2", 0x12, false},
        {"ff", 0xFF, true},
        {"", 0, false},
        {"123456789ABCDEF012", 0x3456789ABCDEF012ull, true},  // only the last 16 digits count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        bool ok = !c.ok;
        EXPECT_EQ(TlHexDecode(c.text, &ok), c.value);
        EXPECT_EQ(ok, c.ok);
    }
    EXPECT_EQ(TlHexDecode("10", nullptr), 16u);
}

TEST(HexDecode, CountsEveryPairButWritesOnlyWhatFits)
{
    struct Case {
        const char* text;
        unsigned long count;
    };
    const Case cases[] = {{"0A0B0C", 3}, {"0A:0B:0C", 3}, {"ABC", 1}, {"AB:C", 1}, {"", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        unsigned char buffer[2] = {0x55, 0x55};
        EXPECT_EQ(TlHexDecode(c.text, buffer, 1), c.count);
        EXPECT_EQ(buffer[0], c.count > 0 ? (c.text[0] == '0' ? 0x0A : 0xAB) : 0x55);
        EXPECT_EQ(buffer[1], 0x55);
        EXPECT_EQ(TlHexDecode(c.text, nullptr, 5), c.count);
    }
}
