/*
 * Gathers output into batches and hands them to a sink that writes to a descriptor or appends to a
 * string. FilterOutput notes each small write as a piece, and Release() turns the pieces into
 * spans and passes them on in one call. A write too large to gather first releases what is kept,
 * so the order of the bytes holds. Once a write fails, m_failed stays set and later writes are
 * dropped.
 */
#include "filter/byte_sink.h"

#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

bool FilterByteSink::WriteSpans(const FilterSpan* spans, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        if (!Write(spans[i].data, spans[i].size))
            return false;
    return true;
}

bool FilterFileSink::Write(const char* data, std::size_t size)
{
    if (size == 0)
        return true;
    if (data == nullptr)
        return false;
    const FilterSpan span{data, size};
    return WriteSpans(&span, 1);
}

bool FilterFileSink::WriteSpans(const FilterSpan* spans, std::size_t count)
{
    if (m_file == nullptr || (spans == nullptr && count != 0))
        return false;
    // writev() goes round the stream's own buffer, so bytes still in it must leave first or they
    // would land after these.
    if (std::fflush(m_file) != 0)
        return false;
    const int descriptor = fileno(m_file);
    if (descriptor < 0)
        return false;
    iovec pieces[IOV_MAX];
    std::size_t next = 0;
    std::size_t partial = 0;  // bytes of spans[next] already written
    while (next < count) {
        int used = 0;
        for (std::size_t i = next; i < count && used < IOV_MAX; ++i) {
            // Only the first unfinished span can be partly out. Empty spans take no slot, so their
            // data may be null.
            const std::size_t skip = i == next ? partial : 0;
            if (spans[i].size == skip)
                continue;
            if (spans[i].data == nullptr)
                return false;
            pieces[used].iov_base = const_cast<char*>(spans[i].data + skip);
            pieces[used].iov_len = spans[i].size - skip;
            ++used;
        }
        if (used == 0)
            return true;
        const ssize_t written = ::writev(descriptor, pieces, used);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // A short write (a signal, a full device) goes on where it stopped.
        std::size_t left = static_cast<std::size_t>(written);
        // With spans of 10 and 20 bytes and 15 written, the first is used up, left drops to 5 and
        // partial becomes 5, so the next round starts at byte 5 of the second.
        while (next < count && left >= spans[next].size - partial) {
            left -= spans[next].size - partial;
            partial = 0;
            ++next;
        }
        partial += left;
        // At least one byte was asked for, so going on after zero could loop forever.
        if (written == 0)
            return false;
    }
    return true;
}

bool FilterFileSink::Flush()
{
    if (m_file == nullptr)
        return false;
    return std::fflush(m_file) == 0 && std::ferror(m_file) == 0;
}

bool FilterStringSink::Write(const char* data, std::size_t size)
{
    if (size != 0 && data == nullptr)
        return false;
    m_text.append(data, size);
    return true;
}

FilterOutput::FilterOutput(FilterByteSink& sink) : m_sink(sink), m_gatherBytes(sink.GatherBytes())
{
    // With a gather size of 0 every non-empty write goes straight to the sink and no piece is ever
    // kept.
    if (m_gatherBytes != 0) {
        m_pieces.reserve(sc_maxPieces);
        m_spans.reserve(sc_maxPieces);
    }
}

void FilterOutput::Write(const char* data, std::size_t size)
{
    if (m_failed || size == 0)
        return;
    // Null must not reach Keep(), which takes it to mean bytes in m_copied.
    if (data == nullptr || size >= m_gatherBytes) {
        Release();
        WriteNow(data, size);
        return;
    }
    // An offset outlasts the append, which may move the buffer and leave a pointer dangling.
    const std::size_t offset = m_copied.size();
    m_copied.append(data, size);
    Keep(nullptr, offset, size);
}

void FilterOutput::Write(std::string&& text)
{
    if (m_failed || text.empty())
        return;
    // With 65536 gathered, 4095 bytes are copied, 5000 are taken over and 65536 go out directly.
    if (text.size() < sc_takeOverBytes || text.size() >= m_gatherBytes) {
        Write(text.data(), text.size());
        return;
    }
    m_taken.push_back(std::move(text));
    Keep(m_taken.back().data(), 0, m_taken.back().size());
}

void FilterOutput::WriteInPlace(const char* data, std::size_t size)
{
    if (m_failed || size == 0)
        return;
    if (data == nullptr || size >= m_gatherBytes) {
        Release();
        WriteNow(data, size);
        return;
    }
    Keep(data, 0, size);
}

void FilterOutput::Keep(const char* data, std::size_t offset, std::size_t size)
{
    Piece* last = m_pieces.empty() ? nullptr : &m_pieces.back();
    // Copies lie side by side in m_copied; a job's lines lie side by side in the read buffer.
    const bool follows = last != nullptr && (data == nullptr ? last->data == nullptr
                                                             : last->data != nullptr && last->data + last->size == data);
    if (follows)
        last->size += size;
    else
        m_pieces.push_back(Piece{data, offset, size});
    m_kept += size;
    // Each write kept is below the gather size, so a batch stays under twice that: at most 65535 +
    // 65535 bytes for the file sink.
    if (m_kept >= m_gatherBytes || m_pieces.size() >= sc_maxPieces)
        Release();
}

void FilterOutput::WriteNow(const char* data, std::size_t size)
{
    if (!m_failed && !m_sink.Write(data, size))
        m_failed = true;
}

void FilterOutput::Release()
{
    if (m_pieces.empty())
        return;
    if (!m_failed) {
        m_spans.clear();
        for (const Piece& piece : m_pieces) {
            // Pointers into m_copied are made only now, when it grows no more before the write.
            const char* data = piece.data != nullptr ? piece.data : m_copied.data() + piece.offset;
            m_spans.push_back(FilterSpan{data, piece.size});
        }
        if (!m_sink.WriteSpans(m_spans.data(), m_spans.size()))
            m_failed = true;
    }
    // Dropped after a failure too, so no piece outlives the caller's bytes.
    m_pieces.clear();
    m_copied.clear();
    m_taken.clear();
    m_kept = 0;
}

bool FilterOutput::Finish()
{
    Release();
    if (!m_failed && !m_sink.Flush())
        m_failed = true;
    return !m_failed;
}
