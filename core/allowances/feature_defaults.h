#pragma once
// Defaults that follow from other settings: finishing of a layout, screen frequencies of a
// resolution, the binding that suits the final sheet, and the colour code of a colour choice.

#include "core/definitions/definition_enums.h"
#include "core/record/core_data.h"
#include "core/record/definition_records.h"

#include <string>

// Every output starts at its option count (no default); a booklet without creasing or with one
// crease gets a multi-centre fold outside, two stitches and trimming.
void PdGetLayoutDefaults(PdLayout_e layout, PdCrease_e crease, PdFold_e& fold, PdFoldDirection_e& foldDirection,
                         PdStitch_e& stitch, PdTrim_e& trim);

// Every output starts at its option count (no default); at 600 dpi a frequency of 120 becomes 100,
// at 1200 dpi a frequency of 100 becomes 120.
void PdGetScreeningDefaults(const PdCoreData& record, PdScreenFreqBlack_e& black, PdScreenFreqCyan_e& cyan,
                            PdScreenFreqMagenta_e& magenta, PdScreenFreqYellow_e& yellow);

// The binding side that suits the final sheet, its orientation and the allowed feed directions;
// 3 when no case applies.
PdBinding_e PdGetBindingDefault(const PdCoreData& record);

// The first available code of the value's choice, the default choice's for a value outside the
// choices; "000000" when that code is missing or empty.
std::string PdGetColorString(const PdEnumFeature& feature, int value);
std::string PdGetColorString(PdTPPSTabTextColor_e color);
