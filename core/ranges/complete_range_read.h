#pragma once
// Reading a stored range list when a list read only in part must count as a failure.

#include "core/ranges/page_range.h"

#include <cstddef>

// Reads like PdReadRangeFromBuffer; true only when every range the count names lay inside the bytes.
bool PdReadCompleteRangesFromBuffer(const unsigned char* bytes, std::size_t size, std::size_t& position,
                                    PdPageRanges_t& ranges);
