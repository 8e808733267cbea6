#pragma once
// The printer's media codes in the driver's terms: page size, target paper size, media type,
// weight, colour, pre-punched, weight unit and feed direction, as the tray table and the paper
// profiles report them. A code a map does not list becomes the value after the last choice of its
// enumeration (the no-choice value), which the settings pipeline rejects, so a new code of the
// printer leaves the feature as it was instead of becoming another choice; the target paper size
// alone falls back to "Auto".

#include "core/definitions/definition_enums.h"

// True when the code names a page size the driver takes: every listed code, and 2 and 1 (sizes
// without a name, giving the no-choice value 26; 1 only while paper profiles need no page size,
// which is always so in this driver). The out value is written for any code; null gives false.
bool MapPageSize(int deviceValue, PdPageSize_e* pageSize);
PdPageSize_e MapPageSize(int deviceValue);
// The target paper size of an accepted page size (a size without a name gives 28), else "Auto".
void MapTargetPaperSize(int deviceValue, PdTargetPaperSize_e* targetPaperSize);
PdTargetPaperSize_e MapTargetPaperSize(int deviceValue);
// Each: nothing for a null pointer.
void MapMediaType(int deviceValue, PdMediaTypeAuto_e* mediaType);
void MapMediaWeight(int deviceValue, PdMediaWeightAuto_e* mediaWeight);
void MapMediaColor(int deviceValue, PdMediaColorAuto_e* mediaColor);
void MapMediaPrepunched(int deviceValue, PdMediaPrepunchedAuto_e* prepunched);
void MapWeightUnit(int deviceValue, PdWeightUnitAuto_e* weightUnit);
void MapFeedDir(int deviceValue, PdFeedDir_e* feedDirection);
PdMediaTypeAuto_e MapMediaType(int deviceValue);
PdMediaWeightAuto_e MapMediaWeight(int deviceValue);
PdMediaColorAuto_e MapMediaColor(int deviceValue);
PdMediaPrepunchedAuto_e MapMediaPrepunched(int deviceValue);
PdWeightUnitAuto_e MapWeightUnit(int deviceValue);
PdFeedDir_e MapFeedDir(int deviceValue);

