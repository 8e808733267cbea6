#pragma once
// Writes a whole settings record as settings text: 513 lines, LF only, in record order.

#include <string>

#include "core/record/core_data.h"
#include "core/settings_text/settings_text_format.h"

// Never fails; the record is neither verified nor changed, and out-of-range values are written as
// they stand. The version word and the favourites header are not part of the text.
std::string PdCoreData2String(const PdCoreData& record, PdSettingsTextMode_e mode);
