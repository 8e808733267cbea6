#pragma once
// The settings record in the job's print settings, where the print filter reads it: its Base64
// text cut into pieces of 255 characters under the keys S_PCD0001, S_PCD0002 and so on.

#include "core/record/core_data.h"
#include "platform/print_dialog.h"

#include <string>

constexpr unsigned long sc_recordPieceLength = 255;
// 36984 Base64 characters: 145 whole pieces and one of 9.
constexpr unsigned long sc_recordPieces = (4 * ((sizeof(PdCoreData) + 2) / 3) + sc_recordPieceLength - 1) /
                                          sc_recordPieceLength;
static_assert(sc_recordPieces == 146, "the filter expects the record in 146 pieces");

// An older form of the stored record, removed whenever the record is written.
extern const char* const sc_recordVersionKey;

// The key of piece n, counting from 1.
std::string PdRecordPieceKey(unsigned long n);

// The text values of the pieces from S_PCD0001 up to the first missing key, joined; a value that
// is no text is skipped.
std::string PdJoinRecordPieces(const PmPrintSettings& settings);

// The record the pieces hold, verified; the default record when they do not decode to exactly one
// record's bytes (no pieces, bad Base64, another length).
void PdRestoreRecordFromPieces(const PmPrintSettings& settings, PdCoreData& record);

// Removes the older form and the pieces from S_PCD0001 up to the first missing key, then writes
// the record's pieces.
void PdWriteRecordPieces(const PdCoreData& record, PmPrintSettings& settings);
