#pragma once
// Which tab fonts can print tab text vertically: the first two rows of the tab font table.

#include <string>

// False for a null name or one the table does not hold.
bool CanHandleVerticalOrientation(const char* postScriptName);

// The default tab font of the detected language when it prints vertically, else the table's first
// vertical font.
std::string GetValidVerticalFont();
