#pragma once
// Splits the job into lines without copying them: a carriage return and a line feed each end a
// line on their own, and the terminator stays part of the line.

#include "filter/byte_sink.h"
#include "filter/byte_source.h"

#include <cstddef>
#include <memory>

struct FilterLine {
    const char* data = nullptr;
    std::size_t length = 0;  // terminator included when the line has one
};

class FilterInputReader {
public:
    static constexpr std::size_t sc_growthStep = 1048576;
    // A line longer than this without a terminator is passed on unexamined, in pieces.
    static constexpr std::size_t sc_longLineLimit = 5242880;

    explicit FilterInputReader(FilterByteSource& source);

    // The next line, valid until the next call; false when the input is used up or a read failed.
    // The bytes of a line longer than the limit go straight to `passThrough` and are never returned.
    // The bytes read before a failure come out as at the end of the input; nothing is read after it.
    // What `passThrough` keeps in place of the lines handed out stays valid too: the reader
    // releases it before it moves or frees them, and at the end of the input.
    bool ReadLine(FilterOutput& passThrough, FilterLine& line);
    // As ReadLine, except that whole lines in a row that do not start with `lead` come as one
    // piece, terminators included; a line that does, and the last line without a terminator, come
    // alone. The same bytes in the same order as ReadLine gives them, in fewer calls.
    bool ReadLines(FilterOutput& passThrough, FilterLine& piece, char lead);

    // A read failed: the input ended there, short of the job's end.
    bool ReadFailed() const { return m_readFailed; }

    // The size of the read buffer, which bounds the memory a job takes.
    std::size_t Capacity() const { return m_size; }

private:
    static constexpr int sc_noLead = -1;

    bool Next(FilterOutput& passThrough, FilterLine& piece, int lead);
    // Moves the unread bytes to the front.
    void Compact();
    // Makes room for one more read.
    void Grow();
    // Reads into the free space; at the end of the source, the end of the input.
    void Fill();
    // Reads into the free space whatever the source has ready.
    void ReadMore();

    FilterByteSource& m_source;
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_size = 0;
    std::size_t m_fill = 0;      // bytes held
    std::size_t m_position = 0;  // first byte not yet returned
    std::size_t m_scanned = 0;   // bytes from m_position already known to hold no terminator
    bool m_passingLongLine = false;
    bool m_sourceEnded = false;  // the source has given its last byte or failed
    bool m_endOfInput = false;   // no more bytes come into the buffer
    bool m_readFailed = false;
};
