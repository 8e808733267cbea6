#pragma once
// The settings record as the print dialog stored it in the job options: Base64 text split into
// numbered pieces.

#include "core/record/core_data.h"

#include <string>
#include <utility>
#include <vector>

// Sorts the pieces by name (bytewise), joins their values and decodes them into the record. True
// only when the text decodes to exactly one whole record; the record then holds it, still to be
// verified. Otherwise the record is the default record. Without pieces the record is unchanged.
bool PdDecodeRecordPieces(std::vector<std::pair<std::string, std::string>> pieces, PdCoreData& record);
