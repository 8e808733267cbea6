#pragma once
// The "TalmoTABdict" dictionary: the two tab paper sets and every tab sheet of the job, for the
// printer's tab procedure, followed by the fonts it refers to.

#include <string>

#include "core/ranges/setup_code_mode.h"
#include "core/record/core_data.h"

// Empty when tabs are printed by image shift or the job has no tab sheet. The font names carry a
// number drawn from a generator seeded with the current time.
std::string PdGetTabCode(const PdCoreData& record, PdSetupCodeMode_e mode);
// The same with the generator's seed given, so that the font names are known beforehand.
std::string PdGetTabCode(const PdCoreData& record, PdSetupCodeMode_e mode, unsigned int seed);

// The tab text as the lines of a PostScript array of hexadecimal strings; singleByte converts the
// text to ISO 8859-1 first when it can be.
std::string PdGetTabTextArray(const std::string& utf8Text, bool singleByte);
