#pragma once
// The page-size entries of the driver dictionary: the page extents in micrometres and, for a
// custom size, in points, the orientation and the n-up mode.

#include <string>

#include "core/postscript/postscript_guard.h"
#include "core/record/core_data.h"

// Written through the caller's guard, so the text carries the prologue only when the guard has
// not handed it out yet.
std::string GetPageSizeCode(PostScriptGuard& guard, const PdCoreData& record);

// The dictionary value of TLOVPdNup for an n-up choice: "/2f" ... "/16r", "/None" for one page
// per sheet and every value without a choice.
const char* PdGetNupDictValue(unsigned int nUpCount);
