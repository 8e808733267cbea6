#pragma once
// The printer's codes for paper sizes and media attributes, as the driver's choices. A code a map
// does not list (negative codes included) becomes the value after the feature's last choice, which
// names no choice and which the settings pipeline rejects.

#include "core/definitions/definition_enums.h"

// 26 (a size without a name) for every code that names no size.
PdPageSize_e MapPageSize(int deviceValue);
// 8 for an unlisted code.
PdMediaTypeAuto_e MapMediaType(int deviceValue);
// 14 for an unlisted code; "NoSet" is never produced.
PdMediaWeightAuto_e MapMediaWeight(int deviceValue);
// 14 for an unlisted code (2 and 14 among them).
PdMediaColorAuto_e MapMediaColor(int deviceValue);
// 2 for an unlisted code.
PdMediaPrepunchedAuto_e MapMediaPrepunched(int deviceValue);
// 11 for an unlisted code.
PdWeightUnitAuto_e MapWeightUnit(int deviceValue);
