#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>

#include "util/net/socket.h"
#include "util/net/tests/support/loopback.h"

namespace {
using Clock = std::chrono::steady_clock;

// Ports chosen per address text, and the number of times each address was offered for dialling.
class PortByAddress : public TlSocket::TcpSocketParams {
public:
    PortByAddress(std::map<std::string, unsigned short> ports, unsigned long connectTimeOut)
        : m_ports(std::move(ports)), m_connectTimeOut(connectTimeOut)
    {
    }
    bool AllowCreateSocket(const TlSockAddr& address) const override
    {
        ++m_offered[address.ToString()];
        return m_allow;
    }
    unsigned short GetRemotePort(const TlSockAddr& address) const override
    {
        const auto entry = m_ports.find(address.ToString());
        return entry == m_ports.end() ? 0 : entry->second;
    }
    bool GetSsl(const TlSockAddr&) const override { return false; }
    unsigned long GetConnectTimeOutInMilliSecs(const TlSockAddr&) const override { return m_connectTimeOut; }
    unsigned long GetSendReceiveTimeOutInMilliSecs(const TlSockAddr&) const override { return 2000; }

    int Offered(const std::string& address) const { return m_offered[address]; }
    void Refuse() { m_allow = false; }

private:
    std::map<std::string, unsigned short> m_ports;
    unsigned long m_connectTimeOut;
    mutable std::map<std::string, int> m_offered;
    bool m_allow = true;
};

// Both loopback addresses, ::1 first, once each.
TlSharedPointer<TlAddressInfo> BothLoopbackAddresses()
{
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    return TlAddressInfo::GetAddrInfo(nullptr, "0", &hints);
}

std::string RemoteText(const TlSharedPointer<TlSocket>& socket)
{
    return TlSockAddr(socket->GetAddress(), socket->GetAddressSize()).ToString();
}

unsigned short RemotePort(const TlSharedPointer<TlSocket>& socket)
{
    const sockaddr* address = socket->GetAddress();
    if (address->sa_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in*>(address)->sin_port);
    return ntohs(reinterpret_cast<const sockaddr_in6*>(address)->sin6_port);
}
}  // namespace

TEST(TlSocketConnectTest, ConnectsOverIpv4AndIsBlockingAfterwards)
{
    TestListener listener;
    ASSERT_TRUE(listener.IsOpen());
    TlSharedPointer<TlSocket> socket = TlSocket::CreateTcpSocket("127.0.0.1", listener.Port(), false, 2000, 2000);
    ASSERT_TRUE(TlSocket::IsValid(socket));
    EXPECT_EQ(socket->GetAddressSize(), 16u);
    EXPECT_EQ(socket->GetConnectionType(), TlSocket::ConnectionType_Stream);
    EXPECT_EQ(fcntl(static_cast<int>(*socket), F_GETFL) & O_NONBLOCK, 0);
    EXPECT_EQ(RemotePort(socket), listener.Port());
}

TEST(TlSocketConnectTest, ConnectsOverIpv6)
{
    TestListener listener("::1");
    ASSERT_TRUE(listener.IsOpen());
    TlSharedPointer<TlSocket> socket = TlSocket::CreateTcpSocket("::1", listener.Port(), false, 2000, 2000);
    ASSERT_TRUE(TlSocket::IsValid(socket));
    EXPECT_EQ(socket->GetAddressSize(), 28u);
    EXPECT_EQ(RemoteText(socket), "::1");
}

TEST(TlSocketConnectTest, PortZeroKeepsTheResolvedPort)
{
    TestListener listener;
    ASSERT_TRUE(listener.IsOpen());
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICHOST;
    const std::string service = std::to_string(listener.Port());
    TlSharedPointer<TlSocket> socket = TlSocket::CreateTcpSocket(
        TlAddressInfo::GetAddrInfo("127.0.0.1", service.c_str(), &hints),
        TlSocket::ConstantTcpSocketParams(0, false, 2000, 2000));
    ASSERT_TRUE(TlSocket::IsValid(socket));
    EXPECT_EQ(RemotePort(socket), listener.Port());
}

TEST(TlSocketConnectTest, AnAddressBeingDialledIsNotDialledAgain)
{
    TestListener listener;
    ASSERT_TRUE(listener.IsOpen());
    // Without hints the address is listed once per socket type.
    const TlSharedPointer<TlAddressInfo> addresses = TlAddressInfo::GetAddrInfo("127.0.0.1", nullptr, nullptr);
    PortByAddress params({{"127.0.0.1", listener.Port()}}, 2000);
    TlSharedPointer<TlSocket> socket = TlSocket::CreateTcpSocket(addresses, params);
    ASSERT_TRUE(TlSocket::IsValid(socket));
    EXPECT_EQ(params.Offered("127.0.0.1"), 1);
    const int accepted = listener.Accept(1000);
    EXPECT_NE(accepted, -1);
    EXPECT_EQ(listener.Accept(200), -1);  // one connection only
    close(accepted);
}

TEST(TlSocketConnectTest, TheFirstWritableSocketWithoutErrorIsKept)
{
    StalledListener stalled("::1");
    if (!stalled.IsStalled())
        GTEST_SKIP() << "the system never leaves a loopback connect in progress";
    TestListener answering("127.0.0.1");
    ASSERT_TRUE(answering.IsOpen());
    PortByAddress params({{"::1", stalled.Port()}, {"127.0.0.1", answering.Port()}}, 3000);
    TlSharedPointer<TlSocket> socket = TlSocket::CreateTcpSocket(BothLoopbackAddresses(), params);
    ASSERT_TRUE(TlSocket::IsValid(socket));
    EXPECT_EQ(RemoteText(socket), "127.0.0.1");
    EXPECT_EQ(params.Offered("::1"), 1);
}

TEST(TlSocketConnectTest, AfterARefusedAddressTheOthersStillGetTheirTime)
{
    TestListener answering("127.0.0.1");
    ASSERT_TRUE(answering.IsOpen());
    PortByAddress params({{"::1", RefusingPort("::1")}, {"127.0.0.1", answering.Port()}}, 3000);
    TlSharedPointer<TlSocket> socket = TlSocket::CreateTcpSocket(BothLoopbackAddresses(), params);
    ASSERT_TRUE(TlSocket::IsValid(socket));
    EXPECT_EQ(RemoteText(socket), "127.0.0.1");
}

TEST(TlSocketConnectTest, RefusedEverywhereFailsWithoutWaitingOut)
{
    PortByAddress params({{"::1", RefusingPort("::1")}, {"127.0.0.1", RefusingPort("127.0.0.1")}}, 10000);
    const auto start = Clock::now();
    EXPECT_FALSE(TlSocket::CreateTcpSocket(BothLoopbackAddresses(), params));
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(4));
}

TEST(TlSocketConnectTest, PendingConnectEndsAtTheTimeOut)
{
    StalledListener stalled("127.0.0.1");
    if (!stalled.IsStalled())
        GTEST_SKIP() << "the system never leaves a loopback connect in progress";
    const auto start = Clock::now();
    EXPECT_FALSE(TlSocket::CreateTcpSocket("127.0.0.1", stalled.Port(), false, 200, 1000));
    const auto elapsed = Clock::now() - start;
    EXPECT_GE(elapsed, std::chrono::milliseconds(150));
    EXPECT_LT(elapsed, std::chrono::seconds(4));
}

TEST(TlSocketConnectTest, ZeroConnectTimeOutReturnsAtOnce)
{
    StalledListener stalled("127.0.0.1");
    if (!stalled.IsStalled())
        GTEST_SKIP() << "the system never leaves a loopback connect in progress";
    const auto start = Clock::now();
    EXPECT_FALSE(TlSocket::CreateTcpSocket("127.0.0.1", stalled.Port(), false, 0, 1000));
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
}

TEST(TlSocketConnectTest, NothingDialledReturnsAtOnce)
{
    PortByAddress params({}, 10000);
    params.Refuse();
    const auto start = Clock::now();
    EXPECT_FALSE(TlSocket::CreateTcpSocket(BothLoopbackAddresses(), params));
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(params.Offered("::1"), 1);
    EXPECT_EQ(params.Offered("127.0.0.1"), 1);
}

TEST(TlSocketConnectTest, UnresolvableHostGivesNoSocket)
{
    EXPECT_FALSE(TlSocket::CreateTcpSocket(nullptr, 80, false, 1000, 1000));
    EXPECT_FALSE(TlSocket::CreateTcpSocket(TlSharedPointer<TlAddressInfo>(),
                                           TlSocket::ConstantTcpSocketParams(80, false, 1000, 1000)));
    EXPECT_FALSE(TlSocket::CreateUdpSocket(nullptr, TlSocket::ConstantUdpSocketParams(9)));
}

TEST(TlSocketConnectTest, UdpSocketForTheFirstAllowedAddress)
{
    TlSharedPointer<TlSocket> socket = TlSocket::CreateUdpSocket("::1", TlSocket::ConstantUdpSocketParams(9));
    ASSERT_TRUE(TlSocket::IsValid(socket));
    EXPECT_EQ(socket->GetConnectionType(), TlSocket::ConnectionType_Datagram);
    EXPECT_EQ(RemoteText(socket), "::1");
    EXPECT_EQ(RemotePort(socket), 9);

    PortByAddress refusing({}, 0);
    refusing.Refuse();
    addrinfo hints{};
    hints.ai_socktype = SOCK_DGRAM;
    EXPECT_FALSE(TlSocket::CreateUdpSocket(TlAddressInfo::GetAddrInfo("127.0.0.1", nullptr, &hints), refusing));
}
