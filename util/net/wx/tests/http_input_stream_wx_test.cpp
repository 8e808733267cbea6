/*
 * Runs the wx adapter over a loopback connection, with the test writing as the peer, to check
 * length, end of stream and errors. The connection and body are declared before the stream that
 * points at them, so they outlive it.
 */
#include "util/net/wx/http_input_stream_wx.h"

#include <gtest/gtest.h>

#include <string>

#include "util/net/tests/support/loopback.h"

TEST(TlHttpWxInputStreamTest, ReadsTheDeclaredBodyThenEnds)
{
    LoopbackPair pair;
    ASSERT_TRUE(MakeLoopbackPair(pair, 5000));
    ASSERT_TRUE(WriteAll(pair.peer, "0123456789rest"));
    // Fourteen bytes were sent but ten are declared, so "rest" must not reach the reader.
    TlHttpInputStream body(&pair.client, 10);
    TlHttpWxInputStream stream(&body);
    EXPECT_EQ(stream.GetSize(), 10u);
    char buffer[32] = {};
    stream.Read(buffer, sizeof buffer);
    EXPECT_EQ(stream.LastRead(), 10u);
    EXPECT_EQ(std::string(buffer, 10), "0123456789");
    stream.Read(buffer, sizeof buffer);
    EXPECT_EQ(stream.LastRead(), 0u);
    EXPECT_TRUE(stream.Eof());
    EXPECT_EQ(stream.GetLastError(), wxSTREAM_EOF);
}

TEST(TlHttpWxInputStreamTest, UnknownLengthAndNoSeeking)
{
    LoopbackPair pair;
    ASSERT_TRUE(MakeLoopbackPair(pair));
    ASSERT_TRUE(WriteAll(pair.peer, "abc"));
    // Without a declared length the peer's close marks the end of the body, so it comes before the
    // read that expects Eof.
    pair.ClosePeer();
    TlHttpInputStream body(&pair.client, TlHttpInputStream::sc_unknownLength);
    TlHttpWxInputStream stream(&body);
    EXPECT_EQ(stream.GetSize(), static_cast<size_t>(-1));
    EXPECT_FALSE(stream.IsSeekable());
    EXPECT_EQ(stream.TellI(), wxInvalidOffset);
    EXPECT_EQ(stream.SeekI(1), wxInvalidOffset);
    char buffer[8] = {};
    stream.Read(buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer, stream.LastRead()), "abc");
    EXPECT_TRUE(stream.Eof());
}

TEST(TlHttpWxInputStreamTest, ReadErrorIsPassedOn)
{
    // With no socket behind the body the read cannot succeed, so the error path needs no
    // connection.
    const TlSharedPointer<TlSocket> none;
    TlHttpInputStream body(&none, 4);
    TlHttpWxInputStream stream(&body);
    char buffer[4];
    stream.Read(buffer, sizeof buffer);
    EXPECT_EQ(stream.GetLastError(), wxSTREAM_READ_ERROR);
}
