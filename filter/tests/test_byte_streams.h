#pragma once
// Byte sources, sinks and the test PPD for the filter tests.

#include "filter/byte_sink.h"
#include "filter/byte_source.h"

#include <cstddef>
#include <string>
#include <utility>

struct ppd_file_s;

// Hands out a text in pieces of at most `piece` bytes, then reports the end (or a read error).
class TestStringSource : public FilterByteSource {
public:
    explicit TestStringSource(std::string text, std::size_t piece = 0, bool failAtEnd = false)
        : m_text(std::move(text)), m_piece(piece), m_failAtEnd(failAtEnd)
    {
    }

    long Read(char* buffer, std::size_t size) override;

private:
    std::string m_text;
    std::size_t m_piece;
    bool m_failAtEnd;
    std::size_t m_position = 0;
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
