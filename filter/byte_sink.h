#pragma once
// Where the filter's output bytes go: standard output in the program, a string in the tests.

#include <cstddef>
#include <cstdio>
#include <string>

class FilterByteSink {
public:
    virtual ~FilterByteSink() = default;

    // False when not every byte could be written.
    virtual bool Write(const char* data, std::size_t size) = 0;
    // Pushes buffered bytes out; false when that failed.
    virtual bool Flush() { return true; }
};

// Writes through a C stream the caller keeps open (standard output).
class FilterFileSink : public FilterByteSink {
public:
    explicit FilterFileSink(std::FILE* file) : m_file(file) {}

    bool Write(const char* data, std::size_t size) override;
    bool Flush() override;

private:
    std::FILE* m_file;
};

class FilterStringSink : public FilterByteSink {
public:
    bool Write(const char* data, std::size_t size) override;

    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};

// The one output routine of the pass: after the first failed write nothing more is written, and
// the failure stays visible so that the pass can end early and report it.
class FilterOutput {
public:
    explicit FilterOutput(FilterByteSink& sink) : m_sink(sink) {}

    void Write(const char* data, std::size_t size);
    void Write(const std::string& text) { Write(text.data(), text.size()); }
    // Flushes the sink; false when any write or the flush failed.
    bool Finish();

    bool Failed() const { return m_failed; }

private:
    FilterByteSink& m_sink;
    bool m_failed = false;
};
