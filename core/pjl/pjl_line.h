#pragma once
// One "@PJL SET" line of a job ticket, the quoting rule of its value and the rule deciding for
// which kind of job a feature's line is written.

#include <string>
#include <string_view>

#include "core/pjl/pjl_types.h"
#include "core/record/definition_records.h"

// "@PJL SET " key "=" value CR LF, or "" for an empty key. Control bytes (below 0x20 and 0x7F,
// CR, LF and ESC included) never reach the line, so no value can end it or start a command; a
// double quote inside a quoted value becomes a single quote so the value cannot close early.
std::string AddPJLLine(const std::string& key, const std::string& value, AddPJLLine_e quoting);

// Appends that line to `output`: a ticket is written line after line into one string.
void PdAppendPjlLine(std::string& output, std::string_view key, std::string_view value, AddPJLLine_e quoting);

// "" for a null value; otherwise the line with quoting only when the value needs it.
std::string AddPJLLine(const char* key, const char* value);

// True when the value must stand between double quotes: anything but letters and digits, or a
// leading "-" not followed by digits only. An empty value and a lone "-" stay bare.
bool MustBePJLQuoted(const std::string& value);

// Whether a feature of the given PJL mode gets its line in a ticket for that kind of job.
bool IsPjlCodeRelevantForPjlMode(PdJobTicketLanguage_e language, PdPdlLanguages::PjlMode_e mode);
