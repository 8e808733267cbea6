/*
 * Checks how TlSocket moves bytes without TLS: complete sends, refused lengths, peeking,
 * time-outs, closed peers and datagrams. Most tests build a LoopbackPair, in which the client is
 * the TlSocket under test and the peer is a raw descriptor that the test writes, reads or closes
 * directly. The counters passed in are running totals, so each test starts them at zero.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <poll.h>

#include <chrono>
#include <string>

#include "util/net/socket.h"
#include "util/net/tests/support/loopback.h"

TEST(TlSocketTransferTest, SendWritesEverythingAndCounts)
{
    LoopbackPair pair;
    ASSERT_TRUE(MakeLoopbackPair(pair));
    const std::string data(100000, 'x');
    unsigned long counter = 0;
    // Nobody reads at the peer until Send has returned, so the 100000 bytes must fit into the
    // kernel's socket buffers. A much larger text would block here.
    ASSERT_TRUE(pair.client->Send(data.data(), data.size(), &counter));
    EXPECT_EQ(counter, data.size());
    // Closing the client still delivers the queued bytes and then the end of the stream, so the
    // read below stops there instead of waiting out its 2 seconds.
    pair.client.reset();
    EXPECT_EQ(ReadUntilClosed(pair.peer, 2000), data);
}

TEST(TlSocketTransferTest, SendRefusesEmptyAndOversizedLengths)
{
    LoopbackPair pair;
    ASSERT_TRUE(MakeLoopbackPair(pair));
    const char data[4] = {'a', 'b', 'c', 'd'};
    unsigned long counter = 0;
    EXPECT_FALSE(pair.client->Send(data, 0, &counter));
    // Refused before a byte is touched: the buffer is far shorter than the length.
    EXPECT_FALSE(pair.client->Send(data, 2147483647ul, &counter));
    EXPECT_FALSE(pair.client->SendTo(data, 2147483647ul, &counter));
    EXPECT_FALSE(pair.client->Send(nullptr, 4, &counter));
    EXPECT_EQ(counter, 0u);
    pair.client.reset();
    // The peer sees the close with nothing before it, so none of the refused calls sent a byte.
    EXPECT_EQ(ReadUntilClosed(pair.peer, 1000), "");
}

TEST(TlSocketTransferTest, ReadOfZeroBytesSucceedsAtOnce)
{
    LoopbackPair pair;
    ASSERT_TRUE(MakeLoopbackPair(pair));
    char buffer[1];
    unsigned long counter = 0;
    // The peer has sent nothing, so a zero length must return without waiting for data.
    EXPECT_TRUE(pair.client->ReadEx(buffer, 0, false, &counter));
    EXPECT_EQ(counter, 0u);
    EXPECT_FALSE(pair.client->ReadEx(buffer, 2147483647ul, false, &counter));
    EXPECT_FALSE(pair.client->ReadEx(nullptr, 1, false, &counter));
}

TEST(TlSocketTransferTest, ClosedPeerGivesTrueWithTheBytesReceived)
{
    LoopbackPair pair;
    ASSERT_TRUE(MakeLoopbackPair(pair));
    ASSERT_TRUE(WriteAll(pair.peer, "abcd"));
    pair.ClosePeer();
    char buffer[10] = {};
    unsigned long counter = 0;
    // Four of the ten bytes come before the close. True with a short count means the stream ended;
    // a time-out gives false.
    EXPECT_TRUE(pair.client->Read(buffer, sizeof buffer, &counter));
    EXPECT_EQ(counter, 4u);
    EXPECT_EQ(std::string(buffer, counter), "abcd");
}

TEST(TlSocketTransferTest, PeekLeavesTheDataInPlace)
{
    LoopbackPair pair;
    ASSERT_TRUE(MakeLoopbackPair(pair));
    ASSERT_TRUE(WriteAll(pair.peer, "wxyz"));
    char peeked[4] = {};
    char read[4] = {};
    unsigned long counter = 0;
    ASSERT_TRUE(pair.client->ReadEx(peeked, sizeof peeked, true, &counter));
    ASSERT_TRUE(pair.client->Read(read, sizeof read, &counter));
    // The peek and the read each add 4 to the same counter, 8 in all, though only four bytes were
    // sent.
    EXPECT_EQ(counter, 8u);
    EXPECT_EQ(std::string(peeked, 4), "wxyz");
    EXPECT_EQ(std::string(read, 4), "wxyz");
}

TEST(TlSocketTransferTest, ReadFailsAtTheReceiveTimeOutKeepingTheCount)
{
    LoopbackPair pair;
    // The peer stays open, so only the 150 ms limit can end the read.
    ASSERT_TRUE(MakeLoopbackPair(pair, 150));
    ASSERT_TRUE(WriteAll(pair.peer, "ab"));
    char buffer[10] = {};
    unsigned long counter = 0;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(pair.client->Read(buffer, sizeof buffer, &counter));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
    // The two bytes that did arrive remain counted although the call failed.
    EXPECT_EQ(counter, 2u);
}

TEST(TlSocketTransferTest, WritingToAClosedPeerFailsWithoutKillingTheProcess)
{
    LoopbackPair pair;
    ASSERT_TRUE(MakeLoopbackPair(pair));
    pair.ClosePeer();
    const std::string data(65536, 'z');
    bool failed = false;
    // Early writes may still land in the kernel's buffers, so the test repeats until the reset is
    // noticed, for at most 200 blocks of 65536 bytes.
    for (int attempt = 0; attempt < 200 && !failed; ++attempt)
        failed = !pair.client->Send(data.data(), data.size(), nullptr);
    EXPECT_TRUE(failed);
}

TEST(TlSocketTransferTest, SendToDeliversDatagramsToTheStoredAddress)
{
    const int receiver = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ASSERT_NE(receiver, -1);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(receiver, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // The port was left at zero for bind, so the kernel chose one; this writes it back into
    // address for the sender to use.
    ASSERT_EQ(getsockname(receiver, reinterpret_cast<sockaddr*>(&address), &length), 0);

    TlSharedPointer<TlSocket> sender =
        TlSocket::CreateUdpSocket("127.0.0.1", TlSocket::ConstantUdpSocketParams(ntohs(address.sin_port)));
    ASSERT_TRUE(TlSocket::IsValid(sender));
    unsigned long counter = 0;
    EXPECT_TRUE(sender->SendTo("ping", 4, &counter));
    EXPECT_EQ(counter, 4u);

    // Bounds the wait, as a lost datagram would otherwise leave recv blocked.
    pollfd entry{receiver, POLLIN, 0};
    ASSERT_EQ(poll(&entry, 1, 2000), 1);
    char buffer[16] = {};
    EXPECT_EQ(recv(receiver, buffer, sizeof buffer, 0), 4);
    // Four bytes in a zeroed buffer of 16 leave a terminator behind the text.
    EXPECT_EQ(std::string(buffer), "ping");
    close(receiver);
}

TEST(TlSocketTransferTest, SocketWithoutDescriptorMovesNothing)
{
    // Made without a descriptor, so each transfer has to fail by its return value.
    TlSharedPointer<TlSocket4> none = TlSocket4::Create(SOCK_STREAM, 16, nullptr, 0);
    char buffer[4] = {};
    EXPECT_FALSE(none->Send("abc", 3, nullptr));
    EXPECT_FALSE(none->SendTo("abc", 3, nullptr));
    EXPECT_FALSE(none->Read(buffer, sizeof buffer, nullptr));
}
