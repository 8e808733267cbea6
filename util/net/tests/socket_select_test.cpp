#include <gtest/gtest.h>

#include <chrono>

#include "util/net/socket.h"
#include "util/net/tests/support/loopback.h"

namespace {
const timeval sc_shortWait = TlSocket::GetTimeVal(50);
const timeval sc_longWait = TlSocket::GetTimeVal(2000);
}  // namespace

TEST(TlSocketSelectTest, NullListFails)
{
    EXPECT_EQ(TlSocket::Select(TlSocket::Select_Readable, nullptr, sc_shortWait), TlSocket::SelectResult_Failed);
}

TEST(TlSocketSelectTest, TimeOutEmptiesTheList)
{
    LoopbackPair pair;
    ASSERT_TRUE(MakeLoopbackPair(pair));
    TlSocket::SocketList_t sockets{pair.client};
    EXPECT_EQ(TlSocket::Select(TlSocket::Select_Readable, &sockets, sc_shortWait), TlSocket::SelectResult_TimeOut);
    EXPECT_TRUE(sockets.empty());
}

TEST(TlSocketSelectTest, ZeroTimeOutReturnsAtOnce)
{
    LoopbackPair pair;
    ASSERT_TRUE(MakeLoopbackPair(pair));
    TlSocket::SocketList_t sockets{pair.client};
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(TlSocket::Select(TlSocket::Select_Readable, &sockets, TlSocket::GetTimeVal(0)),
              TlSocket::SelectResult_TimeOut);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST(TlSocketSelectTest, ListKeepsOnlyTheReadySockets)
{
    LoopbackPair quiet;
    LoopbackPair talking;
    ASSERT_TRUE(MakeLoopbackPair(quiet));
    ASSERT_TRUE(MakeLoopbackPair(talking));
    ASSERT_TRUE(WriteAll(talking.peer, "x"));
    TlSharedPointer<TlSocket> noDescriptor(TlSocket4::Create(SOCK_STREAM, 16, nullptr, 0).detach());
    TlSocket::SocketList_t sockets{quiet.client, noDescriptor, talking.client};
    EXPECT_EQ(TlSocket::Select(TlSocket::Select_Readable, &sockets, sc_longWait), TlSocket::SelectResult_Ready);
    ASSERT_EQ(sockets.size(), 1u);
    EXPECT_EQ(sockets.front().get(), talking.client.get());
}

TEST(TlSocketSelectTest, ConnectedSocketIsWritable)
{
    LoopbackPair pair;
    ASSERT_TRUE(MakeLoopbackPair(pair));
    TlSocket::SocketList_t sockets{pair.client};
    EXPECT_EQ(TlSocket::Select(TlSocket::Select_Writable, &sockets, sc_longWait), TlSocket::SelectResult_Ready);
    EXPECT_EQ(sockets.size(), 1u);
}

TEST(TlSocketSelectTest, ThreeListsAreFilteredEachInItsRole)
{
    LoopbackPair pair;
    ASSERT_TRUE(MakeLoopbackPair(pair));
    TlSocket::SocketList_t readable{pair.client};
    TlSocket::SocketList_t writable{pair.client};
    EXPECT_EQ(TlSocket::Select(&readable, &writable, nullptr, sc_longWait), TlSocket::SelectResult_Ready);
    EXPECT_TRUE(readable.empty());
    EXPECT_EQ(writable.size(), 1u);
}

TEST(TlSocketSelectTest, SeveralConditionsKeepSocketsReadyForAny)
{
    LoopbackPair pair;
    ASSERT_TRUE(MakeLoopbackPair(pair));
    TlSocket::SocketList_t sockets{pair.client};
    const TlFlagSet<TlSocket::Select_e> both =
        TlFlagSet<TlSocket::Select_e>(TlSocket::Select_Readable) | TlSocket::Select_Writable;
    EXPECT_EQ(TlSocket::Select(both, &sockets, sc_longWait), TlSocket::SelectResult_Ready);
    EXPECT_EQ(sockets.size(), 1u);
}
