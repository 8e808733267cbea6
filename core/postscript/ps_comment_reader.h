#pragma once
// Reads the job-settings comments back from a PostScript job file. Only the first MiB of a file is
// examined, and the search ends at the file's first NUL byte.

#include <string>

#include "core/record/core_data.h"

// The bytes of a file that a comment lookup examines.
constexpr unsigned long sc_psCommentReadLimit = 1048576;

// Fills the record from the file's comments, converted from the layout that wrote them and
// verified; true when a record was taken. The record is untouched and the answer false when either
// comment is missing, the settings are not valid Base64, or the image and its description cannot
// be used (features the description does not name keep the record's values).
bool PdReadCoreDataFromPsFile(const wchar_t* path, PdCoreData& record);

// The value of the comment "%%key: " that starts at the file's first byte or right after a CR or
// LF, with its "%%+ " continuation lines joined; blank lines between them are passed over. Empty
// for a null key or path, a file that does not open, or no such comment.
std::string GetPsCommentValue(const char* key, const wchar_t* path);
