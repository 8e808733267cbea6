/*
 * Supplies the two list-specific parts, an empty header and a 32-bit form value, to the shared
 * entry-list encoder and decoder, which run the loop over the entries and check the limits.
 */
#include "core/ranges/forms_list_bytes.h"

#include "core/ranges/byte_stream.h"
#include "core/ranges/complete_range_read.h"
#include "core/ranges/entry_list_bytes.h"

bool PdEncodeFromList(const PdFormRanges_t& list, unsigned char* buffer, std::size_t size,
                      PdFormRanges_t::const_iterator* listPosition)
{
    return PdEncodeEntryList(
        list, buffer, size, listPosition, [](std::size_t&) {},
        [&](unsigned int value, std::size_t& position) {
            PdWriteToByteStream<unsigned int>(value, buffer, size, position);
        });
}

bool PdDecodeToList(const unsigned char* bytes, std::size_t size, PdFormRanges_t& list)
{
    return PdDecodeEntryList(
        size, list,
        [&](std::size_t& position, unsigned short& count) {
            count = PdReadFromByteStream<unsigned short>(bytes, size, position, 0);
            return true;
        },
        [&](std::size_t& position) {
            // 0xFFFFFFFF is the value PdMakeFormsLines skips. The new entry already stands at the
            // back of the list, so both reads fill it in place.
            list.back().value = PdReadFromByteStream<unsigned int>(bytes, size, position, 0xFFFFFFFFu);
            return PdReadCompleteRangesFromBuffer(bytes, size, position, list.back().ranges);
        });
}
