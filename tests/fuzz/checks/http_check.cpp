// The HTTP response as a server sends it: the status line, the header lines, and the body read
// to the end (as GetResponse does) and through the body stream; reads come in pieces of varying
// size, as from a socket.
#include "tests/fuzz/checks/fuzz_input.h"
#include "tests/fuzz/fuzz_check.h"
#include "util/conversions/string_conversions.h"
#include "util/net/byte_source.h"
#include "util/net/http_input_stream.h"
#include "util/net/http_response_head.h"

#include <cstring>
#include <string>

namespace {
// Replays one input as an HTTP response and compares two ways of reading its body. The first byte
// sets the largest piece a read returns, the next two the chunk size for the body stream, and the
// rest is the response. One source runs through status line, headers and body in that order,
// because each step starts where the previous one left its position. A second source then replays
// the body bytes through the stream.
class MemorySource : public TlByteSource {
public:
    MemorySource(const std::uint8_t* data, std::size_t size, std::size_t piece)
        : m_data(data), m_size(size), m_piece(piece)
    {
    }
    bool Read(void* buffer, unsigned long length, unsigned long* counter) const override
    {
        std::size_t count = m_size - m_position;
        if (count > length)
            count = length;
        // A piece of 0 means no cap. With piece 3, length 10 and 5 bytes left, successive reads
        // give 3, 2 and then 0.
        if (m_piece != 0 && count > m_piece)
            count = m_piece;
        std::memcpy(buffer, m_data + m_position, count);
        m_position += count;
        // Adds to the caller's count instead of setting it, so the caller must initialise it.
        if (counter != nullptr)
            *counter += count;
        // The end of the data is a successful read of zero bytes, not a failure.
        return true;
    }
    std::size_t Position() const { return m_position; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_piece;
    mutable std::size_t m_position = 0;
};
}  // namespace

void CheckHttp(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::size_t piece = input.Byte();
    const std::size_t streamRead = input.Word();
    MemorySource source(input.Rest(), input.RestSize(), piece);

    std::string statusLine;
    if (!TlHttpReadLine(source, statusLine))
        return;
    PD_FUZZ_REQUIRE(statusLine.size() <= sc_tlHttpMaxLineLength + 1);
    PD_FUZZ_REQUIRE(statusLine.find('\0') == std::string::npos);
    int code = 0;
    std::string reason;
    // A status line that does not parse doesn't end the check; the headers are still read.
    if (TlHttpParseStatusLine(statusLine, code, reason))
        PD_FUZZ_REQUIRE(reason.size() < statusLine.size());

    TlHttpHeaderTable_t headers;
    if (!TlHttpReadHeaders(source, headers))
        return;
    // Taken before the body is read, since that moves the position on.
    const std::size_t bodyStart = source.Position();
    const std::size_t bodySize = input.RestSize() - bodyStart;

    // To the end, as the client's GetResponse reads.
    std::string body;
    PD_FUZZ_REQUIRE(TlHttpReadToEnd(source, body));
    PD_FUZZ_REQUIRE(body.size() == bodySize);
    PD_FUZZ_REQUIRE(body.empty() || std::memcmp(body.data(), input.Rest() + bodyStart, body.size()) == 0);

    // Through the body stream, never past a declared length.
    unsigned long long declared = TlHttpInputStream::sc_unknownLength;
    const auto length = headers.find("Content-Length");
    if (length != headers.end()) {
        unsigned long long parsed = 0;
        if (TlConvertFromString(length->second, parsed))
            declared = parsed;
    }
    MemorySource bodySource(input.Rest() + bodyStart, bodySize, piece);
    TlHttpInputStream stream(&bodySource, declared);
    std::string streamed;
    // At least one byte, as an empty chunk would end the loop on its first read.
    std::string chunk(streamRead == 0 ? 1 : streamRead, '\0');
    for (;;) {
        const unsigned long got = stream.Read(&chunk[0], static_cast<unsigned long>(chunk.size()));
        PD_FUZZ_REQUIRE(got <= chunk.size());
        streamed.append(chunk.data(), got);
        if (got == 0)
            break;
    }
    PD_FUZZ_REQUIRE(stream.Eof());
    PD_FUZZ_REQUIRE(streamed.size() <= declared);
    // Only a prefix is compared, because a declared length of 5 stops an 8-byte body early.
    PD_FUZZ_REQUIRE(streamed == body.substr(0, streamed.size()));
    PD_FUZZ_REQUIRE(stream.GetBytesRead() == streamed.size());
}
