#pragma once
// The job-settings DSC comments that carry a settings record inside a PostScript job: the record
// image as Base64 under "TALMO-JobSettings" and the schema description of its layout under
// "TALMO-JobSettingsDescription", so that a later layout can still convert it.

#include <string>

#include "core/record/core_data.h"

constexpr const char sc_jobSettingsKey[] = "TALMO-JobSettings";
constexpr const char sc_jobSettingsDescriptionKey[] = "TALMO-JobSettingsDescription";

// Every comment line, prefix included, holds at most this many characters before its CR LF.
constexpr unsigned int sc_commentLineLength = 160;

// Both comments, the record's first. The embedded image carries the password features emptied;
// the record passed in keeps them.
std::string PdGetCommentsCode(const PdCoreData& record);
// The record's comment alone, the first of the two.
std::string PdGetSettingsCommentCode(const PdCoreData& record);

// One comment: "%%key: " and the first part of the value, then "%%+ " lines for the rest, each
// line ended by CR LF. A value that fills its last line exactly is followed by a "%%+ " line of
// its own. An empty value, or a key too long to leave room for any value, gives empty text.
std::string MakeCommentsCode(const std::string& key, const std::string& value);
