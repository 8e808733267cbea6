#include "core/ranges/forms_list_bytes.h"

#include "core/ranges/byte_stream.h"
#include "core/ranges/complete_range_read.h"
#include "core/ranges/page_range_bytes.h"

#include <algorithm>

namespace
{
constexpr std::size_t kLargestListSize = 65535;
}

bool PdEncodeFromList(const PdFormRanges_t& list, unsigned char* buffer, std::size_t size,
                      PdFormRanges_t::const_iterator* listPosition)
{
    if (listPosition != nullptr)
        *listPosition = list.begin();
    if (size > kLargestListSize)
        return false;
    if (buffer != nullptr)
        std::fill(buffer, buffer + size, 0);

    std::size_t position = 0;
    const unsigned short count = list.size() > 0xFFFFu ? 0xFFFF : static_cast<unsigned short>(list.size());
    PdWriteToByteStream<unsigned short>(count, buffer, size, position);
    auto stored = list.begin();
    for (auto entry = list.begin(); entry != list.end() && position < size; ++entry)
    {
        PdWriteToByteStream<unsigned int>(entry->value, buffer, size, position);
        if (!PdWriteRangeToBuffer(entry->ranges, buffer, size, position))
            break;
        stored = std::next(entry);
        if (listPosition != nullptr)
            *listPosition = stored;
    }
    // A list cut short must not count as stored.
    return position <= size && stored == list.end();
}

bool PdDecodeToList(const unsigned char* bytes, std::size_t size, PdFormRanges_t& list)
{
    list.clear();
    if (size > kLargestListSize)
        return false;
    std::size_t position = 0;
    unsigned short count = PdReadFromByteStream<unsigned short>(bytes, size, position, 0);
    bool complete = true;
    while (count > 0 && position < size)
    {
        --count;
        list.emplace_back();
        list.back().value = PdReadFromByteStream<unsigned int>(bytes, size, position, 0xFFFFFFFFu);
        if (!PdReadCompleteRangesFromBuffer(bytes, size, position, list.back().ranges))
            complete = false;
    }
    return complete && position <= size && count == 0;
}
