#pragma once
// The print system's page setup handed over as bytes by another process or program (a peer of the
// settings dialog, a start value): taken only as one whole image, and every value the print system
// cannot give is put back in range before anyone reads it.

#include <cstddef>

#include "core/paper/platform_data.h"

// Puts every member back in the range the print system gives: the paper name terminated (else
// empty), the page size at most the custom size 26 (else the region's default), each custom size 0
// or within its feature's bounds (else 0), an orientation above 2 and an input slot above 11 made 2
// and 11 (the values that leave the record's own alone), the copies within their feature's bounds
// (else its default). True when nothing had to be put back.
bool PdRepairPlatformData(PdPlatformData& data);

// True, with `data` the repaired copy of the image, when the image is exactly one page setup;
// false, with `data` left as it was, for an image of another size.
bool PdTakePlatformDataImage(const void* image, std::size_t size, PdPlatformData& data);
