#pragma once
// Page-setup images from the other end of a pipe, a peer link or a start value: taken only whole and
// with every value that selects from a table within the print system's range.

#include "core/paper/platform_data.h"

#include <cstddef>

// True, with `data` replaced, when `image` (`size` bytes) is a whole page setup whose page size is
// one the print system knows (up to the custom size), whose orientation and input slot are at most
// the values that leave the record's alone, and whose paper name ends within its field. False
// leaves `data` as it was. Sizes and copies are not bounded here: the cascade that merges the page
// setup into a record bounds them as it bounds any value.
bool PdTakePlatformDataImage(const void* image, std::size_t size, PdPlatformData& data);
