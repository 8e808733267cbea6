#pragma once
// The fonts of the tab texts: which face prints a tab set's text, and the PostScript that makes
// that face available under the job's own font name.

#include <string>

#include "core/tabs/tab_fonts.h"

struct PdTabFontFace {
    std::string faceName;  // empty when the stored font is not in the tab font table
    bool syntheticBold = false;  // the tab procedure emboldens the face itself
    bool syntheticItalic = false;  // the tab procedure slants the face itself
};

// A missing style variant falls back to the regular face with the style made up by the printer.
PdTabFontFace SelectTabFontFace(const TabSettingsFont* font, bool bold, bool italic);

// Defines newName as a copy of the face; for a Japanese CID font also its horizontal and vertical
// UTF-8 composite fonts, decided by the printer when the code runs.
std::string PdGetFontCode(const std::string& faceName, const std::string& newName);
