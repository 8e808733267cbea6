#pragma once
// The setup code: the driver-dictionary entries that a settings record hands to a job's
// PostScript.

#include <string>

#include "core/ranges/setup_code_mode.h"

#include "core/record/core_data.h"

// Built with a guard of its own, so the text always begins with the prologue. A mode other than
// the two writes what the plug-in mode writes.
std::string PdGetBeginSetupCode(const PdCoreData& record, PdSetupCodeMode_e mode);

// The TLOVPBMode value of a perfect-binding mode: "/Blank" ... "/3in1", "/None" otherwise.
const char* PdGetPerfectBindModeDictValue(unsigned int perfectBindMode);

// The TPCS value: "[smaller larger]" in tenths of a millimetre for a custom target size (or a
// main paper profile of custom size); empty when there is no such entry.
std::string PdGetCustomTargetSizeValue(const PdCoreData& record);

// The four lines, each ended by CR LF, that keep the copy count out of setpagedevice when the
// job is held without RIP.
extern const char* const sc_holdWithoutRipCopyCountCode[4];
