#pragma once
// The user's custom papers, which every application of the desktop shares: one INI file in the
// user's preferences folder (TlGetUserPreferencesFolder), one group per paper under the paper's
// name with the keys bottom, height, id, left, name, printer, right, top, width (numbers in points,
// 1/72 inch) and fromengine. The papers are those of a paper list (page_size_data.h); nothing here
// needs a window library, because the print-dialog panel reads the papers too.

#include <list>
#include <string>

struct PdPageSizeData;

// The file of the user's custom papers; empty when the user has no preferences folder.
std::string PdGetCustomPapersFile();

// Appends one entry per stored paper, in the file's order, without clearing the list: custom
// size 26, kind 1 when "fromengine" is true and 0 otherwise, the sizes in micrometres (rounded,
// halves away from zero) and the name cut to 127 bytes at a character boundary. A file that
// cannot be read reads as empty. True when at least one paper was appended.
bool PdReadCustomPaperSizes(std::list<PdPageSizeData>& papers);

// Stores the paper under its name, replacing a paper of the same name, and rewrites the file
// atomically (creating the preferences folder when it is missing). "fromengine" is true exactly
// for kind 1. True when the file was written.
bool PdAddCustomPaper(const PdPageSizeData& paper);

// The file's text form, for the reader above and for checks of it. Appends the papers of `text`
// as PdReadCustomPaperSizes does: lines outside a group, lines without "=" and keys it does not
// read are skipped; a number that is missing, unreadable, negative or not finite reads as 0 and
// one beyond the 32-bit range of micrometres as that range's end; a group name given twice
// continues the first group. Returns whether a paper was appended.
bool PdParseCustomPapers(const std::string& text, std::list<PdPageSizeData>& papers);
// The group of one paper, as PdAddCustomPaper writes it. Names and texts keep every byte: a
// backslash, a line feed and a carriage return are written as "\\", "\n" and "\r".
std::string PdFormatCustomPaper(const PdPageSizeData& paper);
