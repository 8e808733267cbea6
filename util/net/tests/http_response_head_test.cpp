#include "util/net/http_response_head.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "util/net/tests/support/loopback.h"

using namespace std::string_literals;

namespace {
// A client socket whose peer has sent `data` and closed.
bool ServeAndClose(LoopbackPair& pair, const std::string& data)
{
    if (!MakeLoopbackPair(pair) || !WriteAll(pair.peer, data))
        return false;
    pair.ClosePeer();
    return true;
}

std::string ReadOneLine(const TlSocket& socket, bool& ok)
{
    std::string line;
    ok = TlHttpReadLine(socket, line);
    return line;
}
}  // namespace

TEST(TlHttpReadLineTest, LineEnds)
{
    LoopbackPair pair;
    ASSERT_TRUE(ServeAndClose(pair, "one\r\ntwo\rXthree\n\nfour\r\n"));
    bool ok = false;
    EXPECT_EQ(ReadOneLine(*pair.client, ok), "one\r\n");
    EXPECT_EQ(ReadOneLine(*pair.client, ok), "two\rX");  // a carriage return ends the line one byte later
    EXPECT_EQ(ReadOneLine(*pair.client, ok), "three\n");
    EXPECT_EQ(ReadOneLine(*pair.client, ok), "\nfour\r\n");  // a line feed alone at the start does not end it
    EXPECT_TRUE(ok);
}

TEST(TlHttpReadLineTest, NulBytesAreDroppedAndTheEndOfStreamEndsTheLine)
{
    LoopbackPair pair;
    ASSERT_TRUE(ServeAndClose(pair, "a\0b\r\ntail"s));
    bool ok = false;
    EXPECT_EQ(ReadOneLine(*pair.client, ok), "ab\r\n");
    EXPECT_TRUE(ok);
    EXPECT_EQ(ReadOneLine(*pair.client, ok), "tail");
    EXPECT_TRUE(ok);
    EXPECT_EQ(ReadOneLine(*pair.client, ok), "");
    EXPECT_TRUE(ok);
}

TEST(TlHttpReadLineTest, EndlessLineIsRefused)
{
    LoopbackPair pair;
    ASSERT_TRUE(ServeAndClose(pair, std::string(sc_tlHttpMaxLineLength + 10, 'x')));
    bool ok = true;
    ReadOneLine(*pair.client, ok);
    EXPECT_FALSE(ok);
}

TEST(TlHttpParseStatusLineTest, Forms)
{
    const struct {
        const char* line;
        bool accepted;
        int code;
        const char* text;
    } cases[] = {{"HTTP/1.1 404 Not Found\r\n", true, 404, "Not Found\r\n"},
                 {"http/1.0 200 OK\r\n", true, 200, "OK\r\n"},
                 {"HTTP/1.0  301 Moved\r\n", false, 0, ""},  // the code between the first two blanks is empty
                 {"HTTP/1.0 200\r\n", false, 0, ""},
                 {"ICY 200 OK\r\n", false, 0, ""},
                 {"HTTP/1.0 abc OK\r\n", false, 0, ""},
                 {"HTTP", false, 0, ""},
                 {"HTTP/1.0 -1 Odd\r\n", true, -1, "Odd\r\n"}};
    for (const auto& c : cases) {
        int code = 0;
        std::string text;
        EXPECT_EQ(TlHttpParseStatusLine(c.line, code, text), c.accepted) << c.line;
        EXPECT_EQ(code, c.code) << c.line;
        EXPECT_EQ(text, c.text) << c.line;
    }
}

TEST(TlHttpReadHeadersTest, JoinsRepeatsAndContinuations)
{
    LoopbackPair pair;
    ASSERT_TRUE(ServeAndClose(pair,
                              "Set-Cookie: a\r\n"
                              "set-cookie: b\r\n"
                              "X-Long: part\r\n"
                              " more\r\n"
                              "\tand more\r\n"
                              "no colon here\r\n"
                              ": no name\r\n"
                              "Content-Length:  10 \r\n"
                              "\r\n"
                              "body"));
    TlHttpHeaderTable_t headers;
    ASSERT_TRUE(TlHttpReadHeaders(*pair.client, headers));
    ASSERT_EQ(headers.size(), 3u);
    EXPECT_EQ(headers.begin()->first, "Content-Length");
    EXPECT_EQ(headers["CONTENT-LENGTH"], "10");
    const auto cookie = headers.find("SET-COOKIE");
    ASSERT_NE(cookie, headers.end());
    EXPECT_EQ(cookie->first, "Set-Cookie");
    EXPECT_EQ(cookie->second, "a,b");
    EXPECT_EQ(headers["x-long"], "part more and more");
}

TEST(TlHttpReadHeadersTest, ContinuationWithoutHeaderIsIgnored)
{
    LoopbackPair pair;
    ASSERT_TRUE(ServeAndClose(pair, " stray\r\nA: 1\r\nnonsense\r\n more\r\n\r\n"));
    TlHttpHeaderTable_t headers;
    ASSERT_TRUE(TlHttpReadHeaders(*pair.client, headers));
    ASSERT_EQ(headers.size(), 1u);
    EXPECT_EQ(headers["A"], "1");
}

TEST(TlHttpReadHeadersTest, HeadCutOffFailsKeepingWhatWasParsed)
{
    LoopbackPair pair;
    ASSERT_TRUE(ServeAndClose(pair, "A: 1\r\nB: 2\r\n"));
    TlHttpHeaderTable_t headers;
    EXPECT_FALSE(TlHttpReadHeaders(*pair.client, headers));
    EXPECT_EQ(headers.size(), 2u);
}

namespace {
class MemorySource : public TlByteSource {
public:
    explicit MemorySource(std::string text) : m_text(std::move(text)) {}
    bool Read(void* buffer, unsigned long length, unsigned long* counter) const override
    {
        const unsigned long count = std::min<unsigned long>(length, m_text.size() - m_position);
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

TEST(TlHttpReadToEndTest, AppendsTheRestWithNulBytesFromAnySource)
{
    const std::string body = "head\r\n\r\nbody\0with nul"s + std::string(10000, 'x');
    const MemorySource source(body);
    std::string line;
    ASSERT_TRUE(TlHttpReadLine(source, line));
    EXPECT_EQ(line, "head\r\n");
    std::string rest = "kept:";
    EXPECT_TRUE(TlHttpReadToEnd(source, rest));
    EXPECT_EQ(rest, "kept:" + body.substr(6));
}
