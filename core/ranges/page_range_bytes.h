#pragma once
// The byte form of a range list: a 16-bit count, then from and to of each range, big-endian.

#include "core/ranges/page_range.h"

#include <cstddef>

// A null buffer only counts. True when the final position is within the size; the list is
// written as it is.
bool PdWriteRangeToBuffer(const PdPageRanges_t& ranges, unsigned char* buffer, std::size_t size, std::size_t& position);
// Appends the stored ranges that are valid and normalised; the list is not cleared first.
bool PdReadRangeFromBuffer(const unsigned char* bytes, std::size_t size, std::size_t& position, PdPageRanges_t& ranges);
