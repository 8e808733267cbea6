#include "core/ranges/complete_range_read.h"

#include "core/ranges/byte_stream.h"
#include "core/ranges/page_range_bytes.h"

bool PdReadCompleteRangesFromBuffer(const unsigned char* bytes, std::size_t size, std::size_t& position,
                                    PdPageRanges_t& ranges)
{
    std::size_t peek = position;
    const unsigned short count = PdReadFromByteStream<unsigned short>(bytes, size, peek, 0);
    // Every range is two 16-bit numbers after the 16-bit count.
    const std::size_t end = peek + 4u * count;
    PdReadRangeFromBuffer(bytes, size, position, ranges);
    return peek <= size && end <= size;
}
