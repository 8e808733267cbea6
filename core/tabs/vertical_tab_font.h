#pragma once
// Which tab fonts can print tab text vertically and take Unicode text: both are the first two rows
// of the tab font table, the Japanese fonts.

#include <string>

// False for a null name or one the table does not hold.
bool CanHandleVerticalOrientation(const char* postScriptName);
// The same rule: only the fonts that print vertically take text beyond ISO 8859-1.
bool CanHandleUTF8(const char* postScriptName);

// The default tab font of the detected language when it prints vertically, else the table's first
// vertical font.
std::string GetValidVerticalFont();
