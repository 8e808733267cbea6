#pragma once
// Custom papers this process added to the system's list, so that the dialog can tell its own
// additions from papers the user made elsewhere.

#include "core/paper/custom_papers.h"
#include "core/paper/page_size_data.h"

// Writes the paper into the system's list and, when that succeeded, remembers it for the life of
// the process. The name argument is not used. Returns whether the system's list was stored.
bool PdAddCustomPaper(const wchar_t* name, const PdPageSizeData& paper);

// False for a null or empty name; otherwise whether a remembered paper has exactly this name.
bool PdPaperWasAddedInThisInstance(const char* name);
