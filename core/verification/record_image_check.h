#pragma once
// Settings-record images from the other end of a pipe, a peer link or a start value. Only a whole
// record of this build's version is taken, and only after the verification records from outside
// get, so that a cut or foreign image never stands in for the user's record.

#include "core/record/core_data.h"

#include <cstddef>

enum PdRecordImage_e {
    PdRecordImage_Taken,     // whole, of this version, every verified value within its bounds
    PdRecordImage_Repaired,  // whole and of this version; values out of their bounds were reset to defaults
    PdRecordImage_Refused,   // of another size or another version: the record was left as it was
};

// Takes `image` (`size` bytes) into `record` when it is a whole record of this version, verified.
PdRecordImage_e PdTakeCoreDataImage(const void* image, std::size_t size, PdCoreData& record);
