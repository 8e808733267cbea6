#pragma once
// The byte form the page-specific lists share: a buffer of at most 65535 bytes, a header of the
// list's own, a 16-bit count, then each entry's value fields followed by its range list. Each
// list supplies only its header and its value fields.

#include "core/ranges/byte_stream.h"
#include "core/ranges/page_range_bytes.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

constexpr std::size_t sc_largestEntryListBytes = 65535;

// Zero-fills the buffer (when given) first; sizes above 65535 fail. writeHeader(position) writes
// what stands before the count, writeValue(value, position) an entry's fields before its ranges.
// After each entry that fitted whole, *listPosition (when given) names the entry after it, so
// after a failure it names the first entry not stored. True only when everything fitted.
template <class List, class WriteHeader, class WriteValue>
bool PdEncodeEntryList(const List& list, unsigned char* buffer, std::size_t size,
                       typename List::const_iterator* listPosition, WriteHeader&& writeHeader,
                       WriteValue&& writeValue)
{
    if (listPosition != nullptr)
        *listPosition = list.begin();
    if (size > sc_largestEntryListBytes)
        return false;
    if (buffer != nullptr)
        std::fill(buffer, buffer + size, 0);

    std::size_t position = 0;
    writeHeader(position);
    const unsigned short count = list.size() > 0xFFFFu ? 0xFFFF : static_cast<unsigned short>(list.size());
    PdWriteToByteStream<unsigned short>(count, buffer, size, position);
    auto stored = list.begin();
    for (auto entry = list.begin(); entry != list.end() && position < size; ++entry) {
        writeValue(entry->value, position);
        if (!PdWriteRangeToBuffer(entry->ranges, buffer, size, position))
            break;
        stored = std::next(entry);
        if (listPosition != nullptr)
            *listPosition = stored;
    }
    // A list cut short must not count as stored.
    return position <= size && stored == list.end();
}

// Clears the list first; sizes above 65535 fail. readCount(position, count) reads the header and
// the count and is false for a header the list does not know; readEntry(position) reads the entry
// just appended at the back, ranges included, and is false when its bytes ended early (it may
// take the entry off again). False when the bytes end before the stated entries do; the list then
// holds what was read.
template <class List, class ReadCount, class ReadEntry>
bool PdDecodeEntryList(std::size_t size, List& list, ReadCount&& readCount, ReadEntry&& readEntry)
{
    list.clear();
    if (size > sc_largestEntryListBytes)
        return false;
    std::size_t position = 0;
    unsigned short count = 0;
    if (!readCount(position, count))
        return false;
    bool complete = true;
    while (count > 0 && position < size) {
        --count;
        list.emplace_back();
        if (!readEntry(position))
            complete = false;
    }
    return complete && count == 0 && position <= size;
}
