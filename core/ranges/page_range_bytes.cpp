/*
 * Writes and reads a range list at a running position that both functions advance, so callers can
 * chain further fields after it.
 */
#include "core/ranges/page_range_bytes.h"

#include "core/ranges/byte_stream.h"

bool PdWriteRangeToBuffer(const PdPageRanges_t& ranges, unsigned char* buffer, std::size_t size, std::size_t& position)
{
    const unsigned short count = static_cast<unsigned short>(ranges.size() & 0xFFFFu);
    PdWriteToByteStream<unsigned short>(count, buffer, size, position);
    unsigned short written = 0;
    for (const PdPageRange& range : ranges)
    {
        // Stops at the stored count, so the count and the ranges written agree.
        if (written++ == count)
            break;
        PdWriteToByteStream<unsigned short>(range.from, buffer, size, position);
        PdWriteToByteStream<unsigned short>(range.to, buffer, size, position);
    }
    return position <= size;
}

bool PdReadRangeFromBuffer(const unsigned char* bytes, std::size_t size, std::size_t& position, PdPageRanges_t& ranges)
{
    unsigned short count = PdReadFromByteStream<unsigned short>(bytes, size, position, 0);
    while (count > 0 && position < size)
    {
        --count;
        PdPageRange range;
        range.from = PdReadFromByteStream<unsigned short>(bytes, size, position, 0);
        range.to = PdReadFromByteStream<unsigned short>(bytes, size, position, 0);
        // The ends are read raw, not through the ordering constructor, so a stored 7-3 is dropped
        // rather than turned round. Its four bytes are consumed either way, which keeps the next
        // range aligned.
        if (position <= size && range.IsValid() && range.IsNormalized())
            ranges.push_back(range);
    }
    return position <= size;
}
