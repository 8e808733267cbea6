#pragma once
// Where the filter's output bytes go: standard output in the program, a string in the tests.

#include <cstddef>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

struct FilterSpan {
    const char* data;
    std::size_t size;
};

class FilterByteSink {
public:
    virtual ~FilterByteSink() = default;

    // False when not every byte could be written.
    virtual bool Write(const char* data, std::size_t size) = 0;
    // The spans in their order, in one write where the sink can; false when not every byte could
    // be written.
    virtual bool WriteSpans(const FilterSpan* spans, std::size_t count);
    // Pushes buffered bytes out; false when that failed.
    virtual bool Flush() { return true; }
    // How many bytes FilterOutput gathers before it hands them over: 0 hands over every write at
    // once; a file or a pipe is better served by fewer, larger writes.
    virtual std::size_t GatherBytes() const { return 0; }
};

// Writes to the descriptor of a C stream the caller keeps open (standard output), after whatever
// the stream itself still buffers.
class FilterFileSink : public FilterByteSink {
public:
    // A pipe's capacity: the reader at the other end takes a batch while the pass makes the next.
    static constexpr std::size_t sc_gatherBytes = 65536;

    explicit FilterFileSink(std::FILE* file) : m_file(file) {}

    bool Write(const char* data, std::size_t size) override;
    bool WriteSpans(const FilterSpan* spans, std::size_t count) override;
    bool Flush() override;
    std::size_t GatherBytes() const override { return sc_gatherBytes; }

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
// the failure stays visible so that the pass can end early and report it. For a sink that gathers,
// bytes go out in batches: copies of the small texts the pass makes, and the places of the job's
// own lines, which go out from where they were read.
class FilterOutput {
public:
    explicit FilterOutput(FilterByteSink& sink);

    // Copies what it keeps: the caller may change or free the bytes at once.
    void Write(const char* data, std::size_t size);
    void Write(const std::string& text) { Write(text.data(), text.size()); }
    // Takes a long text over rather than copying it: it goes out from its own buffer. A short one
    // is copied like any other.
    void Write(std::string&& text);
    // Keeps only the place of the bytes, which must stay as they are until the next Release() or
    // Finish(); bytes that follow each other there go out as one span.
    void WriteInPlace(const char* data, std::size_t size);
    // Hands everything kept to the sink.
    void Release();
    // Releases and flushes the sink; false when any write or the flush failed.
    bool Finish();

    bool Failed() const { return m_failed; }

private:
    struct Piece {
        const char* data;  // null: `size` bytes of m_copied from `offset`
        std::size_t offset;
        std::size_t size;
    };
    // At most this many pieces in one batch: one write takes no more than 1024 spans.
    static constexpr std::size_t sc_maxPieces = 512;
    // Below this a text handed over is copied: a copy of a few lines costs less than keeping
    // their buffer.
    static constexpr std::size_t sc_takeOverBytes = 4096;

    void Keep(const char* data, std::size_t offset, std::size_t size);
    void WriteNow(const char* data, std::size_t size);

    FilterByteSink& m_sink;
    const std::size_t m_gatherBytes;
    std::vector<Piece> m_pieces;
    std::vector<FilterSpan> m_spans;
    std::string m_copied;
    // Texts taken over, kept until their batch is out; a deque, so that keeping one more moves
    // none of the others.
    std::deque<std::string> m_taken;
    std::size_t m_kept = 0;
    bool m_failed = false;
};
