#pragma once
// The byte form of the page-specific forms list: a 16-bit count, then each entry's 32-bit form
// value and its range list.

#include "core/ranges/page_range.h"

#include <cstddef>
#include <list>

using PdFormRanges_t = std::list<PdRangeOf<unsigned int>>;

// Zero-fills the buffer (when given) first; sizes above 65535 fail. After each entry that fitted
// whole, *listPosition (when given) names the entry after it, so after a failure it names the
// first entry not stored. True only when everything fitted.
bool PdEncodeFromList(const PdFormRanges_t& list, unsigned char* buffer, std::size_t size,
                      PdFormRanges_t::const_iterator* listPosition);
// Clears the list first. False when the bytes end before the stated entries or their ranges do
// (the list then holds what was read) or the size is above 65535.
bool PdDecodeToList(const unsigned char* bytes, std::size_t size, PdFormRanges_t& list);
