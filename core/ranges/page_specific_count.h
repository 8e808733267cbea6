#pragma once
// The number of entries of a page-specific list held in the record, without decoding it.

#include "core/ranges/byte_stream.h"
#include "core/record/feature_traits.h"

#include <cstddef>

// The big-endian 16-bit count at the start of the member's bytes.
template <typename Dt>
unsigned short PdGenericGetCount(const Dt& member)
{
    std::size_t position = 0;
    return PdReadFromByteStream<unsigned short>(member.Val(), Dt::sc_count, position, 0);
}

unsigned short PdGetCount(const DtPageSpecificForms& member);
