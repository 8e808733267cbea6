#pragma once
// Reads a settings record stored with the schema description of the build that wrote it into the
// current layout, feature by feature and by name. Features the description does not name keep the
// values the target held, so callers fill the target first.

#include <string>

#include "core/record/core_data.h"

enum PdRecordConversion_e {
    PdRecordConversion_Copied,     // written by this layout: every feature taken over as stored
    PdRecordConversion_Converted,  // written by another layout: the described features taken over
    PdRecordConversion_Unusable,   // no feature taken over; the target may hold the current
                                   // version word or the default record, see the definition
};

// `description` is the stored description, still Base64. On Unusable the target is untouched (no
// image, no length or no description text), holds only the current version word (bad header,
// record size above the length, or any entry rejected), or is the default record (image shorter
// than 5 bytes or its version word not the description's). The favourites header is never taken
// over.
PdRecordConversion_e PdConvertCoreDataEx(PdCoreData& target, const unsigned char* stored, unsigned long length,
                                         const std::string& description);

// False only when a complete conversion ran over a record of this layout; true asks the caller to
// verify the record.
bool PdConvertCoreData(PdCoreData& target, const unsigned char* stored, unsigned long length,
                       const std::string& description);
