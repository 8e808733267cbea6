#include "util/net/http_input_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>

#include "util/net/tests/support/loopback.h"

namespace {
using Clock = std::chrono::steady_clock;

std::string ReadAll(TlHttpInputStream& stream, unsigned long chunk)
{
    std::string data;
    char buffer[64];
    while (!stream.Eof() && stream.GetLastError() != TlHttpInputStream::StreamError_Read) {
        const unsigned long received = stream.Read(buffer, chunk < sizeof buffer ? chunk : sizeof buffer);
        data.append(buffer, received);
    }
    return data;
}
}  // namespace

TEST(TlHttpInputStreamTest, StopsAtTheDeclaredLengthWithoutWaiting)
{
    LoopbackPair pair;
    ASSERT_TRUE(MakeLoopbackPair(pair, 8000));
    ASSERT_TRUE(WriteAll(pair.peer, "0123456789trailing"));  // and the connection stays open
    TlHttpInputStream stream(&pair.client, 10);
    EXPECT_EQ(stream.GetSize(), 10u);
    char buffer[64] = {};
    const auto start = Clock::now();
    EXPECT_EQ(stream.Read(buffer, sizeof buffer), 10u);
    EXPECT_EQ(stream.GetLastError(), TlHttpInputStream::StreamError_None);
    EXPECT_EQ(std::string(buffer, 10), "0123456789");
    EXPECT_EQ(stream.Read(buffer, sizeof buffer), 0u);
    EXPECT_TRUE(stream.Eof());
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(3000));
    EXPECT_EQ(stream.GetBytesRead(), 10u);
}

TEST(TlHttpInputStreamTest, SmallReadsUpToTheDeclaredLength)
{
    LoopbackPair pair;
    ASSERT_TRUE(MakeLoopbackPair(pair, 8000));
    ASSERT_TRUE(WriteAll(pair.peer, "0123456789"));
    TlHttpInputStream stream(&pair.client, 10);
    EXPECT_EQ(ReadAll(stream, 3), "0123456789");
    EXPECT_TRUE(stream.Eof());
}

TEST(TlHttpInputStreamTest, UnknownLengthEndsWhenTheServerCloses)
{
    LoopbackPair pair;
    ASSERT_TRUE(MakeLoopbackPair(pair));
    ASSERT_TRUE(WriteAll(pair.peer, "whole body"));
    pair.ClosePeer();
    TlHttpInputStream stream(&pair.client, TlHttpInputStream::sc_unknownLength);
    EXPECT_EQ(stream.GetSize(), ~0ull);
    EXPECT_EQ(ReadAll(stream, 4), "whole body");
    EXPECT_TRUE(stream.Eof());
}

TEST(TlHttpInputStreamTest, FailureEndsAnUnknownLengthButIsAnErrorForADeclaredOne)
{
    for (const bool declared : {false, true}) {
        LoopbackPair pair;
        ASSERT_TRUE(MakeLoopbackPair(pair, 150));
        ASSERT_TRUE(WriteAll(pair.peer, "abcd"));  // then silence until the receive time-out
        TlHttpInputStream stream(&pair.client, declared ? 10 : TlHttpInputStream::sc_unknownLength);
        char buffer[10] = {};
        EXPECT_EQ(stream.Read(buffer, sizeof buffer), 4u);
        EXPECT_EQ(stream.GetLastError(),
                  declared ? TlHttpInputStream::StreamError_Read : TlHttpInputStream::StreamError_Eof);
    }
}

TEST(TlHttpInputStreamTest, DeclaredEmptyBodyEndsAtOnce)
{
    LoopbackPair pair;
    ASSERT_TRUE(MakeLoopbackPair(pair, 8000));
    TlHttpInputStream stream(&pair.client, 0);
    char buffer[4];
    const auto start = Clock::now();
    EXPECT_EQ(stream.Read(buffer, sizeof buffer), 0u);
    EXPECT_TRUE(stream.Eof());
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(3000));
}

TEST(TlHttpInputStreamTest, NoConnection)
{
    const TlSharedPointer<TlSocket> none;
    char buffer[4];
    TlHttpInputStream unknown(&none, TlHttpInputStream::sc_unknownLength);
    EXPECT_EQ(unknown.Read(buffer, sizeof buffer), 0u);
    EXPECT_TRUE(unknown.Eof());
    TlHttpInputStream declared(&none, 4);
    EXPECT_EQ(declared.Read(buffer, sizeof buffer), 0u);
    EXPECT_EQ(declared.GetLastError(), TlHttpInputStream::StreamError_Read);
}

namespace {
// Bytes in memory handed out in pieces of at most three, as a socket may.
class PieceSource : public TlByteSource {
public:
    explicit PieceSource(std::string text) : m_text(std::move(text)) {}
    bool Read(void* buffer, unsigned long length, unsigned long* counter) const override
    {
        const unsigned long count = std::min<unsigned long>({length, 3ul, m_text.size() - m_position});
        m_text.copy(static_cast<char*>(buffer), count, m_position);
        m_position += count;
        if (counter != nullptr)
            *counter += count;
        return true;
    }

private:
    std::string m_text;
    mutable std::size_t m_position = 0;
};
}  // namespace

TEST(TlHttpInputStreamTest, SourceOfTheCallersStopsAtTheDeclaredLength)
{
    const PieceSource source("0123456789tail");
    TlHttpInputStream stream(&source, 10);
    std::string body;
    char buffer[4];
    while (const unsigned long got = stream.Read(buffer, sizeof buffer))
        body.append(buffer, got);
    EXPECT_EQ(body, "0123456789");
    EXPECT_TRUE(stream.Eof());
    TlHttpInputStream none(static_cast<const TlByteSource*>(nullptr), TlHttpInputStream::sc_unknownLength);
    EXPECT_EQ(none.Read(buffer, sizeof buffer), 0u);
    EXPECT_TRUE(none.Eof());
}
