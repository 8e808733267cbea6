#include "filter/filter_input_reader.h"

#include <cstring>
#include <utility>

namespace {

// The position of the first CR or LF from `from` on, or `held` when there is none. Two library
// scans instead of a byte loop: long lines and binary blocks are the bulk of large jobs.
std::size_t FindTerminator(const char* text, std::size_t from, std::size_t held)
{
    if (from >= held)
        return held;
    const void* lineFeed = std::memchr(text + from, '\n', held - from);
    const std::size_t stop =
        lineFeed != nullptr ? static_cast<std::size_t>(static_cast<const char*>(lineFeed) - text) : held;
    const void* carriageReturn = std::memchr(text + from, '\r', stop - from);
    return carriageReturn != nullptr ? static_cast<std::size_t>(static_cast<const char*>(carriageReturn) - text)
                                     : stop;
}

// The length of the whole lines at the start of `text` that do not start with `lead`, the first
// `length` bytes being one such line, terminator included. A search for the lead character alone:
// in a job's body the lines that start with it are few.
std::size_t LinesWithoutLead(const char* text, std::size_t length, std::size_t held, char lead)
{
    for (std::size_t from = length; from < held;) {
        const void* hit = std::memchr(text + from, lead, held - from);
        if (hit == nullptr)
            break;
        // `at` is at least `length`, which is at least 1.
        const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(hit) - text);
        if (text[at - 1] == '\n' || text[at - 1] == '\r')
            return at;
        from = at + 1;
    }
    // None among the held bytes: up to the last terminator, the last line feed or a carriage
    // return after it.
    const void* lineFeed = memrchr(text + length, '\n', held - length);
    const std::size_t afterLineFeed =
        lineFeed != nullptr ? static_cast<std::size_t>(static_cast<const char*>(lineFeed) - text) + 1 : length;
    const void* carriageReturn = memrchr(text + afterLineFeed, '\r', held - afterLineFeed);
    return carriageReturn != nullptr ? static_cast<std::size_t>(static_cast<const char*>(carriageReturn) - text) + 1
                                     : afterLineFeed;
}

}  // namespace

FilterInputReader::FilterInputReader(FilterByteSource& source) : m_source(source) {}

bool FilterInputReader::ReadLine(FilterOutput& passThrough, FilterLine& line)
{
    return Next(passThrough, line, sc_noLead);
}

bool FilterInputReader::ReadLines(FilterOutput& passThrough, FilterLine& piece, char lead)
{
    return Next(passThrough, piece, static_cast<unsigned char>(lead));
}

bool FilterInputReader::Next(FilterOutput& passThrough, FilterLine& line, int lead)
{
    for (;;) {
        const char* start = m_buffer.get() + m_position;
        const std::size_t held = m_fill - m_position;
        const std::size_t end = FindTerminator(start, m_scanned, held);
        if (end < held) {
            std::size_t length = end + 1;
            m_scanned = 0;
            if (m_passingLongLine) {
                // The tail of an over-long line, terminator included, goes out unexamined.
                m_position += length;
                passThrough.WriteInPlace(start, length);
                m_passingLongLine = false;
                continue;
            }
            if (lead != sc_noLead && static_cast<unsigned char>(start[0]) != lead)
                length = LinesWithoutLead(start, length, held, static_cast<char>(lead));
            m_position += length;
            line.data = start;
            line.length = length;
            return true;
        }
        m_scanned = held;
        if (m_passingLongLine && held != 0) {
            passThrough.WriteInPlace(start, held);
            m_position = m_fill;
            m_scanned = 0;
        }
        if (m_endOfInput) {
            if (m_position == m_fill) {
                m_passingLongLine = false;
                passThrough.Release();
                return false;
            }
            line.data = start;
            line.length = held;
            m_position = m_fill;
            m_scanned = 0;
            return true;
        }
        // A short read is topped up before anything moves: the buffer is compacted, grown and
        // checked for an over-long line at the same points whatever sizes the reads come in.
        if (m_fill < m_size && !m_sourceEnded) {
            ReadMore();
            continue;
        }
        passThrough.Release();
        Compact();
        if (!m_passingLongLine && m_fill > sc_longLineLimit) {
            passThrough.WriteInPlace(m_buffer.get(), m_fill);
            passThrough.Release();
            m_fill = 0;
            m_scanned = 0;
            m_passingLongLine = true;
        }
        Grow();
        Fill();
    }
}

void FilterInputReader::Compact()
{
    if (m_position != 0) {
        const std::size_t held = m_fill - m_position;
        if (held != 0)
            std::memmove(m_buffer.get(), m_buffer.get() + m_position, held);
        m_fill = held;
        m_position = 0;
    }
}

void FilterInputReader::Grow()
{
    // Only a partial line that fills the whole buffer makes it grow, so short lines never do.
    if (m_fill < m_size)
        return;
    // Left uninitialised: a short job touches only the pages it reads into.
    std::unique_ptr<char[]> bigger(new char[m_size + sc_growthStep]);
    if (m_fill != 0)
        std::memcpy(bigger.get(), m_buffer.get(), m_fill);
    m_buffer = std::move(bigger);
    m_size += sc_growthStep;
}

void FilterInputReader::Fill()
{
    if (m_endOfInput || m_fill >= m_size)
        return;
    if (!m_sourceEnded)
        ReadMore();
    if (m_sourceEnded)
        m_endOfInput = true;
}

void FilterInputReader::ReadMore()
{
    const long count = m_source.Read(m_buffer.get() + m_fill, m_size - m_fill);
    if (count <= 0) {
        // The source is not asked again: after a failure, what it might give later would follow
        // a hole.
        m_readFailed = count < 0;
        m_sourceEnded = true;
        return;
    }
    const std::size_t got = static_cast<std::size_t>(count);
    m_fill += got <= m_size - m_fill ? got : m_size - m_fill;
}
