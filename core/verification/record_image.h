#pragma once
// A settings record handed over as bytes by another process or program (a peer of the settings
// dialog, a start value): taken only as one whole record of this build's version, and verified
// before anyone reads a value of it.

#include <cstddef>

#include "core/record/core_data.h"

// True, with `record` the verified copy of the image (every value out of its bounds set back to its
// default), when the image is exactly one record of this build's version. False, with `record`
// left as it was, for an image of another size or version: its bytes would be read member by
// member in a layout that is not theirs.
bool PdTakeRecordImage(const void* image, std::size_t size, PdCoreData& record);
