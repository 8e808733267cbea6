#include "util/net/address_checks.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <cstring>

namespace {
unsigned int Ip4(const char* text)
{
    in_addr address{};
    inet_pton(AF_INET, text, &address);
    return address.s_addr;
}

struct Ip4Case {
    const char* address;
    bool expected;
};
}  // namespace

TEST(AddressChecksTest, LinkLocalRange)
{
    const Ip4Case cases[] = {{"169.254.1.1", true},    {"169.254.1.0", true},     {"169.254.254.255", true},
                             {"169.254.0.1", false},   {"169.254.255.1", false},  {"169.253.1.1", false},
                             {"170.254.1.1", false},   {"192.168.1.10", false}};
    for (const Ip4Case& c : cases) {
        EXPECT_EQ(TlIsLinkLocal4(Ip4(c.address)), c.expected) << c.address;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = Ip4(c.address);
        EXPECT_EQ(TlIsLinkLocal(&address), c.expected) << c.address;
    }
    EXPECT_FALSE(TlIsLinkLocal(nullptr));
}

TEST(AddressChecksTest, LocalHostIsExactlyOneAddress)
{
    EXPECT_TRUE(TlIsLocalHost4(Ip4("127.0.0.1")));
    EXPECT_FALSE(TlIsLocalHost4(Ip4("127.0.0.2")));
    EXPECT_FALSE(TlIsLocalHost4(Ip4("1.0.0.127")));
    sockaddr_in address{};
    address.sin_addr.s_addr = Ip4("127.0.0.1");
    EXPECT_TRUE(TlIsLocalHost(&address));
    EXPECT_FALSE(TlIsLocalHost(nullptr));
}

TEST(AddressChecksTest, ValidIpGoesByLength)
{
    sockaddr_in v4{};
    v4.sin_family = AF_INET;
    EXPECT_FALSE(TlIsValidIp(reinterpret_cast<sockaddr*>(&v4), 16));  // 0.0.0.0
    v4.sin_addr.s_addr = Ip4("10.0.0.1");
    EXPECT_TRUE(TlIsValidIp(reinterpret_cast<sockaddr*>(&v4), 16));

    sockaddr_in6 v6{};
    v6.sin6_family = AF_INET;  // the family field is not what decides
    EXPECT_FALSE(TlIsValidIp(reinterpret_cast<sockaddr*>(&v6), 28));
    inet_pton(AF_INET6, "::1", &v6.sin6_addr);
    EXPECT_TRUE(TlIsValidIp(reinterpret_cast<sockaddr*>(&v6), 28));
    EXPECT_FALSE(TlIsValidIp(reinterpret_cast<sockaddr*>(&v6), 20));
    EXPECT_FALSE(TlIsValidIp(nullptr, 16));
}

TEST(AddressChecksTest, ValidIpSixNeedsOneNonZeroWord)
{
    unsigned short words[8] = {};
    EXPECT_FALSE(TlIsValidIp6(words));
    words[7] = 1;
    EXPECT_TRUE(TlIsValidIp6(words));
    EXPECT_TRUE(TlIsValidIp4(1));
    EXPECT_FALSE(TlIsValidIp4(0));
}

TEST(AddressChecksTest, ValidMacIsNeitherAllZeroNorTheBroadcastAddress)
{
    const unsigned char none[6] = {};
    const unsigned char last[6] = {0, 0, 0, 0, 0, 1};
    const unsigned char broadcast[6] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    const unsigned char almostBroadcast[6] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE};
    EXPECT_FALSE(TlIsValidMac(none));
    EXPECT_TRUE(TlIsValidMac(last));
    EXPECT_FALSE(TlIsValidMac(broadcast));
    EXPECT_TRUE(TlIsValidMac(almostBroadcast));
}
