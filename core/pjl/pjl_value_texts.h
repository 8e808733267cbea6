#pragma once
// The PJL vocabulary of trays, media, page sizes, feed directions and authentication-screen
// fields: the fixed upper-case words the printer expects for the driver's enumerated values.
// Every function returns a new string and keeps no state.

#include <string>

#include "core/definitions/definition_enums.h"
#include "core/definitions/tray_table.h"
#include "core/paper/media_data.h"
#include "core/record/definition_records.h"

class PdCoreData;

// Mode 0 reads a user-defined colour without a name as no colour; mode 1 takes the colour as it is.
enum GetMediaColorText_e : int {
    GetMediaColorText_EmptyNameIsNoSet = 0,
    GetMediaColorText_AsIs = 1,
};

// How a cover's size is looked up; every value gives the same text.
enum HandlingForCoverSize_e : int {
    HandlingForCoverSize_Default = 0,
};

// The kind of a device-defined field of the authentication screen.
enum SoapControlType_e : int {
    SoapControlType_String = 1,
    SoapControlType_Numeric = 2,
    SoapControlType_Toggle = 3,
    SoapControlType_Date = 4,
    SoapControlType_Label = 5,
    SoapControlType_Choice = 6,
};

// "TRAY1" to "TRAY9", "MANUALFEED", "PITRAY1", "PITRAY2", "PBTRAY"; "AUTO" for anything else.
std::string GetTrayText(PdUniversalTray_e tray);

// A value outside the tables reads "NOSET".
std::string GetMediaTypeText(PdMediaTypeAuto_e type);
std::string GetMediaWeightText(PdMediaWeightAuto_e weight);
// In mode 0 a given (non-null) but empty custom name turns the user-defined colour into no colour.
std::string GetMediaColorText(PdMediaColorAuto_e color, const char* customName, GetMediaColorText_e mode);
// "ON" for 1, "OFF" otherwise.
std::string GetMediaPrepunchedText(PdMediaPrepunchedAuto_e prepunched);

// With media data its values; otherwise the tray's own media features of the record. A tray
// without media features (the perfect binder's, none) has every value 0 and no custom name.
std::string GetMediaTypeText(PdUniversalTray_e tray, const PdCoreData& record, const PdMediaData* media);
std::string GetMediaWeightText(PdUniversalTray_e tray, const PdCoreData& record, const PdMediaData* media);
std::string GetMediaColorText(PdUniversalTray_e tray, const PdCoreData& record, const PdMediaData* media);
std::string GetMediaPrepunchedText(PdUniversalTray_e tray, const PdCoreData& record, const PdMediaData* media);
std::string GetCustomMediaColorName(PdUniversalTray_e tray, const PdCoreData& record, const PdMediaData* media);

// The PJL code of a valid choice of a size definition; "CUSTOM" for a value that is no choice or
// a choice without a code (or with an empty one).
std::string PdGetPjlCodeOrCustom(const PdEnumFeature& definition, int value);

// The PJL code of the size; "CUSTOM" for the custom size, a value that is no choice, or a choice
// without a code.
std::string GetPageSizeText(PdPageSize_e pageSize);
// "AUTO" for the custom target size (28); otherwise as above, so "PaperProfile" reads "CUSTOM".
std::string GetPageSizeText(PdTargetPaperSize_e targetPaperSize, HandlingForCoverSize_e handling);
// The page size of the trim-line size; custom trim lines read "CUSTOM".
std::string GetPageSizeText(PdTrimLineSize_e trimLineSize);

// "LEF" for 1, "SEF" for 2, "AUTO" otherwise.
std::string GetFeedDirText(PdFeedDir_e feedDirection);

// "NUMERIC", "TOGGLE", "DATEANDTIME1", "STATICSELECT"; "STRING" for every other kind.
std::string GetSoapControlTypeText(SoapControlType_e type);
