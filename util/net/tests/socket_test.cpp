#include "util/net/socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <climits>

namespace {
sockaddr_in Loopback4(unsigned short port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}
}  // namespace

TEST(TlSocketTest, GetTimeValSplitsMilliseconds)
{
    const timeval value = TlSocket::GetTimeVal(1500);
    EXPECT_EQ(value.tv_sec, 1);
    EXPECT_EQ(value.tv_usec, 500000);
    const timeval zero = TlSocket::GetTimeVal(0);
    EXPECT_EQ(zero.tv_sec, 0);
    EXPECT_EQ(zero.tv_usec, 0);
}

TEST(TlSocketTest, GetTimeValOfNegativeSignedValueIsLargest)
{
    const timeval largest = TlSocket::GetTimeVal(static_cast<unsigned long>(LLONG_MAX));
    EXPECT_EQ(largest.tv_sec, LLONG_MAX / 1000);
    EXPECT_EQ(largest.tv_usec, (LLONG_MAX % 1000) * 1000);
    for (unsigned long negative : {ULONG_MAX, 1ul << 63}) {
        const timeval value = TlSocket::GetTimeVal(negative);
        EXPECT_EQ(value.tv_sec, largest.tv_sec);
        EXPECT_EQ(value.tv_usec, largest.tv_usec);
    }
}

TEST(TlSocketTest, ConvertToConnectionType)
{
    EXPECT_EQ(TlSocket::ConvertToConnectionType(SOCK_STREAM), TlSocket::ConnectionType_Stream);
    EXPECT_EQ(TlSocket::ConvertToConnectionType(SOCK_DGRAM), TlSocket::ConnectionType_Datagram);
    EXPECT_EQ(TlSocket::ConvertToConnectionType(SOCK_RAW), TlSocket::ConnectionType_Raw);
    EXPECT_EQ(TlSocket::ConvertToConnectionType(SOCK_SEQPACKET), TlSocket::ConnectionType_None);
    EXPECT_EQ(TlSocket::ConvertToConnectionType(-1), TlSocket::ConnectionType_None);
}

TEST(TlSocketTest, LastErrorMapsErrno)
{
    const struct {
        int error;
        TlSocket::Error_e expected;
    } cases[] = {{0, TlSocket::Error_None},          {EMSGSIZE, TlSocket::Error_MessageSize},
                 {ETIMEDOUT, TlSocket::Error_TimedOut}, {EAGAIN, TlSocket::Error_WouldBlock},
                 {EWOULDBLOCK, TlSocket::Error_WouldBlock}, {EINPROGRESS, TlSocket::Error_InProgress},
                 {ECONNREFUSED, TlSocket::Error_Other}};
    for (const auto& c : cases) {
        errno = c.error;
        EXPECT_EQ(TlSocket::GetLastError(), c.expected) << c.error;
    }
}

TEST(TlSocketTest, CreateWithoutUsableAddressGivesNoDescriptor)
{
    const sockaddr_in address = Loopback4(80);
    const sockaddr* raw = reinterpret_cast<const sockaddr*>(&address);
    EXPECT_FALSE(TlSocket4::Create(SOCK_STREAM, 16, nullptr, 0)->IsValid());
    EXPECT_FALSE(TlSocket4::Create(SOCK_STREAM, 28, raw, 0)->IsValid());
    EXPECT_FALSE(TlSocket4::Create(SOCK_SEQPACKET, 16, raw, 0)->IsValid());
    EXPECT_FALSE(TlSocket6::Create(SOCK_STREAM, 16, raw, 0)->IsValid());
    TlSharedPointer<TlSocket4> none = TlSocket4::Create(SOCK_DGRAM, 12, raw, 0);
    ASSERT_TRUE(none);
    EXPECT_FALSE(TlSocket::IsValid(none));
    EXPECT_EQ(none->SetSocketBlockingMode(TlSocket::SocketBlockingMode_NonBlocking), -1);
}

TEST(TlSocketTest, CreateStoresAddressAndPort)
{
    const sockaddr_in address = Loopback4(8080);
    const sockaddr* raw = reinterpret_cast<const sockaddr*>(&address);

    TlSharedPointer<TlSocket4> keepsPort = TlSocket4::Create(SOCK_DGRAM, 16, raw, 0);
    ASSERT_TRUE(TlSocket::IsValid(keepsPort));
    EXPECT_EQ(keepsPort->GetConnectionType(), TlSocket::ConnectionType_Datagram);
    EXPECT_EQ(keepsPort->GetAddressSize(), 16u);
    EXPECT_EQ(ntohs(reinterpret_cast<const sockaddr_in*>(keepsPort->GetAddress())->sin_port), 8080);

    TlSharedPointer<TlSocket4> newPort = TlSocket4::Create(SOCK_STREAM, 16, raw, 631);
    ASSERT_TRUE(TlSocket::IsValid(newPort));
    EXPECT_EQ(newPort->GetConnectionType(), TlSocket::ConnectionType_Stream);
    EXPECT_EQ(TlSockAddr(newPort->GetAddress(), newPort->GetAddressSize()).ToString(), "127.0.0.1");
    EXPECT_EQ(ntohs(reinterpret_cast<const sockaddr_in*>(newPort->GetAddress())->sin_port), 631);

    sockaddr_in6 v6{};
    v6.sin6_family = AF_INET6;
    v6.sin6_addr = in6addr_loopback;
    TlSharedPointer<TlSocket6> six = TlSocket6::Create(SOCK_STREAM, 28, reinterpret_cast<const sockaddr*>(&v6), 443);
    ASSERT_TRUE(TlSocket::IsValid(six));
    EXPECT_EQ(six->GetAddressSize(), 28u);
    EXPECT_EQ(TlSocket6::GetAddressSize6(), 28u);
    EXPECT_EQ(TlSocket4::GetAddressSize4(), 16u);
    EXPECT_EQ(TlSockAddr(six->GetAddress(), six->GetAddressSize()).ToString(), "::1");
}

TEST(TlSocketTest, BlockingModeSwitchesTheFlag)
{
    const sockaddr_in address = Loopback4(1);
    TlSharedPointer<TlSocket4> socket =
        TlSocket4::Create(SOCK_STREAM, 16, reinterpret_cast<const sockaddr*>(&address), 0);
    ASSERT_TRUE(TlSocket::IsValid(socket));
    const int descriptor = static_cast<int>(*socket);
    EXPECT_EQ(socket->SetSocketBlockingMode(TlSocket::SocketBlockingMode_NonBlocking), 1);
    EXPECT_NE(fcntl(descriptor, F_GETFL) & O_NONBLOCK, 0);
    EXPECT_EQ(socket->SetSocketBlockingMode(TlSocket::SocketBlockingMode_Blocking), 1);
    EXPECT_EQ(fcntl(descriptor, F_GETFL) & O_NONBLOCK, 0);
}

TEST(TlSocketTest, DestroyingClosesTheDescriptor)
{
    const sockaddr_in address = Loopback4(1);
    int descriptor = -1;
    {
        TlSharedPointer<TlSocket4> socket =
            TlSocket4::Create(SOCK_DGRAM, 16, reinterpret_cast<const sockaddr*>(&address), 0);
        descriptor = static_cast<int>(*socket);
        ASSERT_NE(descriptor, -1);
        EXPECT_NE(fcntl(descriptor, F_GETFD), -1);
    }
    EXPECT_EQ(fcntl(descriptor, F_GETFD), -1);
}

TEST(TlSocketTest, EverySocketHoldsOneStartCount)
{
    const long before = TlSocket::GetUserCount();
    {
        const sockaddr_in address = Loopback4(1);
        TlSharedPointer<TlSocket4> withDescriptor =
            TlSocket4::Create(SOCK_DGRAM, 16, reinterpret_cast<const sockaddr*>(&address), 0);
        TlSharedPointer<TlSocket4> without = TlSocket4::Create(SOCK_DGRAM, 16, nullptr, 0);
        EXPECT_EQ(TlSocket::GetUserCount(), before + 2);
    }
    EXPECT_EQ(TlSocket::GetUserCount(), before);
}

TEST(TlSocketTest, StartCountPairsAndNeverGoesBelowZero)
{
    const long before = TlSocket::GetUserCount();
    TlSocket::Initialize();
    TlSocket::Initialize();
    EXPECT_EQ(TlSocket::GetUserCount(), before + 2);
    TlSocket::Uninitialize();
    TlSocket::Uninitialize();
    EXPECT_EQ(TlSocket::GetUserCount(), before);
    if (before == 0) {
        TlSocket::Uninitialize();  // one stop too many is ignored
        EXPECT_EQ(TlSocket::GetUserCount(), 0);
    }
}

TEST(TlSocketTest, StaticValidityOfEmptyPointers)
{
    EXPECT_FALSE(TlSocket::IsValid(TlSharedPointer<TlSocket>()));
    EXPECT_FALSE(TlSocket::IsValid(TlSharedPointer<TlSocket6>()));
}
