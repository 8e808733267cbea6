#include "util/net/sock_addr.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/un.h>

#include <cstring>

namespace {
sockaddr_in MakeV4(const char* text, unsigned short port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    inet_pton(AF_INET, text, &address.sin_addr);
    return address;
}

sockaddr_in6 MakeV6(const char* text, unsigned short port)
{
    sockaddr_in6 address{};
    address.sin6_family = AF_INET6;
    address.sin6_port = htons(port);
    inet_pton(AF_INET6, text, &address.sin6_addr);
    return address;
}

const sockaddr* AsSockaddr(const void* address)
{
    return static_cast<const sockaddr*>(address);
}
}  // namespace

TEST(TlSockAddrTest, EmptyAddressIsInvalid)
{
    const TlSockAddr empty;
    EXPECT_EQ(empty.Length(), 0u);
    EXPECT_FALSE(empty.IsValid());
    EXPECT_EQ(empty.Get4(), nullptr);
    EXPECT_EQ(empty.Get6(), nullptr);
    EXPECT_EQ(empty.ToString(), "");
}

TEST(TlSockAddrTest, TwoEmptyAddressesAreEqualOnlyAsOneObject)
{
    const TlSockAddr first;
    const TlSockAddr second;
    EXPECT_FALSE(first == second);
    EXPECT_TRUE(first == first);
}

TEST(TlSockAddrTest, SetByLengthRefusesOtherLengthsAndNull)
{
    const sockaddr_in v4 = MakeV4("192.168.1.255", 80);
    TlSockAddr address(AsSockaddr(&v4), 16);
    ASSERT_TRUE(address.IsValid());
    address.SetByLength(&v4, 20);
    EXPECT_EQ(address.Length(), 0u);
    EXPECT_FALSE(address.IsValid());
    address.SetByLength(nullptr, 16);
    EXPECT_FALSE(address.IsValid());
}

TEST(TlSockAddrTest, IpFourAddressAndText)
{
    const sockaddr_in v4 = MakeV4("192.168.1.255", 7);
    const TlSockAddr address(AsSockaddr(&v4), 16);
    ASSERT_NE(address.Get4(), nullptr);
    EXPECT_EQ(address.Get6(), nullptr);
    EXPECT_EQ(ntohs(address.Get4()->sin_port), 7);
    EXPECT_EQ(address.ToString(), "192.168.1.255");
}

TEST(TlSockAddrTest, IpSixAddressAndText)
{
    const sockaddr_in6 v6 = MakeV6("::1", 80);
    const TlSockAddr address(AsSockaddr(&v6), 28);
    ASSERT_NE(address.Get6(), nullptr);
    EXPECT_EQ(address.Get4(), nullptr);
    EXPECT_EQ(address.ToString(), "::1");
}

TEST(TlSockAddrTest, FromResolverEntry)
{
    addrinfo hints{};
    hints.ai_flags = AI_NUMERICHOST;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    ASSERT_EQ(getaddrinfo("127.0.0.1", "8080", &hints, &list), 0);
    const TlSockAddr address(list);
    freeaddrinfo(list);
    EXPECT_EQ(address.Length(), 16u);
    EXPECT_EQ(address.ToString(), "127.0.0.1");
    EXPECT_EQ(ntohs(address.Get4()->sin_port), 8080);

    const TlSockAddr none(static_cast<const addrinfo*>(nullptr));
    EXPECT_FALSE(none.IsValid());
}

TEST(TlSockAddrTest, EqualityComparesAddressAndPort)
{
    const sockaddr_in a = MakeV4("10.1.2.3", 80);
    const sockaddr_in samePlace = MakeV4("10.1.2.3", 80);
    const sockaddr_in otherPort = MakeV4("10.1.2.3", 81);
    const sockaddr_in otherHost = MakeV4("10.1.2.4", 80);
    const TlSockAddr address(AsSockaddr(&a), 16);
    EXPECT_TRUE(address == TlSockAddr(AsSockaddr(&samePlace), 16));
    EXPECT_FALSE(address == TlSockAddr(AsSockaddr(&otherPort), 16));
    EXPECT_FALSE(address == TlSockAddr(AsSockaddr(&otherHost), 16));

    const sockaddr_in6 v6 = MakeV6("fe80::1", 80);
    sockaddr_in6 scoped = v6;
    scoped.sin6_scope_id = 3;  // scope and flow information are not compared
    const TlSockAddr six(AsSockaddr(&v6), 28);
    EXPECT_TRUE(six == TlSockAddr(AsSockaddr(&scoped), 28));
    EXPECT_FALSE(six == address);
}

TEST(TlSockAddrTest, CopiesAreEqual)
{
    const sockaddr_in6 v6 = MakeV6("2001:db8::5", 443);
    const TlSockAddr address(AsSockaddr(&v6), 28);
    const TlSockAddr copy(address);
    EXPECT_TRUE(copy == address);
    EXPECT_EQ(copy.ToString(), "2001:db8::5");
}

TEST(GetSockaddrLengthTest, ByFamily)
{
    const sockaddr_in v4 = MakeV4("1.2.3.4", 0);
    const sockaddr_in6 v6 = MakeV6("::2", 0);
    sockaddr_un local{};
    local.sun_family = AF_UNIX;
    EXPECT_EQ(GetSockaddrLength(nullptr), 0u);
    EXPECT_EQ(GetSockaddrLength(AsSockaddr(&v4)), 16u);
    EXPECT_EQ(GetSockaddrLength(AsSockaddr(&v6)), 28u);
    EXPECT_EQ(GetSockaddrLength(AsSockaddr(&local)), 0u);
}

TEST(InetNtopWrapperTest, LengthAndFamilyMustAgree)
{
    char buffer[64] = {};
    sockaddr_in6 v6 = MakeV6("::1", 0);
    v6.sin6_family = AF_INET;  // a family that does not match the length
    EXPECT_EQ(inet_ntop_wrapper(AsSockaddr(&v6), 28, buffer, sizeof buffer), nullptr);
    const sockaddr_in v4 = MakeV4("8.8.4.4", 0);
    EXPECT_EQ(inet_ntop_wrapper(AsSockaddr(&v4), 28, buffer, sizeof buffer), nullptr);
    EXPECT_EQ(inet_ntop_wrapper(AsSockaddr(&v4), 16, buffer, sizeof buffer), buffer);
    EXPECT_STREQ(buffer, "8.8.4.4");
    EXPECT_EQ(inet_ntop_wrapper(static_cast<const sockaddr*>(nullptr), 16, buffer, sizeof buffer), nullptr);
    EXPECT_EQ(inet_ntop_wrapper(static_cast<const sockaddr_in*>(nullptr), buffer, sizeof buffer), nullptr);
    EXPECT_EQ(inet_ntop_wrapper(AF_INET, nullptr, buffer, sizeof buffer), nullptr);
}

TEST(InetNtopWrapperTest, TooSmallBufferFails)
{
    char buffer[8] = {};
    const sockaddr_in v4 = MakeV4("192.168.100.200", 0);
    EXPECT_EQ(inet_ntop_wrapper(&v4, buffer, sizeof buffer), nullptr);
}
