#include "util/net/address_text.h"

#include <gtest/gtest.h>

#include <array>

namespace {
using Mac = std::array<unsigned char, 6>;

Mac Parse(const std::string& text)
{
    unsigned char mac[6] = {9, 9, 9, 9, 9, 9};
    TlMacAddressFromString(text, mac);
    return Mac{mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]};
}

const Mac sc_example = {0, 26, 43, 60, 77, 94};
const Mac sc_zero = {0, 0, 0, 0, 0, 0};
}  // namespace

TEST(TlIp4ToStringTest, DottedTextAndEmptyForZero)
{
    EXPECT_EQ(TlIp4ToString(0, 0, 0, 0), "");
    EXPECT_EQ(TlIp4ToString(192, 168, 1, 255), "192.168.1.255");
    EXPECT_EQ(TlIp4ToString(0, 0, 0, 1), "0.0.0.1");
    EXPECT_EQ(TlIp4ToString(255, 255, 255, 255), "255.255.255.255");
}

TEST(TlMacAddressToStringTest, UpperCasePairs)
{
    const unsigned char mac[6] = {0, 26, 43, 60, 77, 94};
    EXPECT_EQ(TlMacAddressToString(mac), "00:1A:2B:3C:4D:5E");
    EXPECT_EQ(TlMacAddressToString(0xFF, 0xEE, 1, 2, 3, 4), "FF:EE:01:02:03:04");
}

TEST(TlMacAddressFromStringTest, AcceptedForms)
{
    const char* const texts[] = {"00:1a:2b:3c:4d:5e", "00-1A-2B-3C-4D-5E", "0:1a:2b-3c:4d:5e", "001A2B3C4D5E",
                                 "000:01A:2b:3C:04d:5e", "0000001A2B3C4D5E"};
    for (const char* text : texts)
        EXPECT_EQ(Parse(text), sc_example) << text;
}

TEST(TlMacAddressFromStringTest, RefusedFormsGiveZeros)
{
    const char* const texts[] = {"",
                                 "00:1A:2B:3C:4D",
                                 "00:1A:2B:3C:4D:5E:6F",
                                 "00:1A:2B:3C:4D:5E:",
                                 ":00:1A:2B:3C:4D:5E",
                                 "00::2B:3C:4D:5E",
                                 "100:1A:2B:3C:4D:5E",
                                 " 00:1A:2B:3C:4D:5E",
                                 "00:1A:2B:3C:4D:5E ",
                                 "00:1A:2B:3G:4D:5E",
                                 "1000000000000",
                                 "001A2B3C4D5Z",
                                 // Longer than 64 bits: the low bits alone must not pass as an address.
                                 "10000000000000000000001A2B3C4D5E",
                                 "10000000000000000001:1A:2B:3C:4D:5E"};
    for (const char* text : texts)
        EXPECT_EQ(Parse(text), sc_zero) << '"' << text << '"';
}

TEST(TlMacAddressFromStringTest, ShortNumberIsPaddedWithLeadingZeros)
{
    EXPECT_EQ(Parse("1"), (Mac{0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(Parse("FFFFFFFFFFFF"), (Mac{255, 255, 255, 255, 255, 255}));
}

TEST(TlMacAddressFromStringTest, RoundTrip)
{
    const unsigned char mac[6] = {0xDE, 0xAD, 0xBE, 0xEF, 0x00, 0x42};
    EXPECT_EQ(Parse(TlMacAddressToString(mac)), (Mac{0xDE, 0xAD, 0xBE, 0xEF, 0x00, 0x42}));
}
