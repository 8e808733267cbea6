#pragma once
// Byte sources, sinks and the test PPD for the filter tests.

#include "filter/byte_sink.h"
#include "filter/byte_source.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

struct ppd_file_s;

// Hands out a text in pieces of at most `piece` bytes, then reports the end. With `failAt`, the
// read at that position reports an error once; the rest of the text follows if the reader asks
// again, which it should not.
class TestStringSource : public FilterByteSource {
public:
    static constexpr std::size_t sc_never = std::string::npos;

    explicit TestStringSource(std::string text, std::size_t piece = 0, std::size_t failAt = sc_never)
        : m_text(std::move(text)), m_piece(piece), m_failAt(failAt)
    {
    }

    long Read(char* buffer, std::size_t size) override;

    int ReadsAfterTheError() const { return m_readsAfterTheError; }

private:
    std::string m_text;
    std::size_t m_piece;
    std::size_t m_failAt;
    std::size_t m_position = 0;
    bool m_failed = false;
    int m_readsAfterTheError = 0;
};

// Accepts `limit` bytes, then refuses every write.
class TestLimitedSink : public FilterByteSink {
public:
    explicit TestLimitedSink(std::size_t limit) : m_limit(limit) {}

    bool Write(const char* data, std::size_t size) override;

    const std::string& Text() const { return m_text; }

private:
    std::size_t m_limit;
    std::string m_text;
};

// Asks FilterOutput for batches of `gatherBytes` and records how many spans each write brought.
// Refuses, from the write that would pass `limit` on, every write.
class TestGatheringSink : public FilterByteSink {
public:
    explicit TestGatheringSink(std::size_t gatherBytes, std::size_t limit = std::string::npos)
        : m_gatherBytes(gatherBytes), m_limit(limit)
    {
    }

    bool Write(const char* data, std::size_t size) override;
    bool WriteSpans(const FilterSpan* spans, std::size_t count) override;
    std::size_t GatherBytes() const override { return m_gatherBytes; }

    const std::string& Text() const { return m_text; }
    // Spans per write, in order; a plain Write counts as one span.
    const std::vector<std::size_t>& Writes() const { return m_writes; }

private:
    std::size_t m_gatherBytes;
    std::size_t m_limit;
    bool m_refusing = false;
    std::string m_text;
    std::vector<std::size_t> m_writes;
};

std::string TestReadFixture(const std::string& name);

// The test PPD, opened by the printing library and closed when the holder goes.
class TestPpd {
public:
    TestPpd();
    ~TestPpd();
    TestPpd(const TestPpd&) = delete;
    TestPpd& operator=(const TestPpd&) = delete;

    ppd_file_s* Get() const { return m_ppd; }

private:
    ppd_file_s* m_ppd;
};
