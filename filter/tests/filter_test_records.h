#pragma once
// Records with page-specific entries for the tests of the filter's PostScript code.

#include "core/ranges/tray_list_bytes.h"
#include "core/record/core_data.h"
#include "tests/support/tray_list_records.h"

using PdTestEntry_t = PdRangeOf<PdTrayData>;

PdTestEntry_t PdTestEntry(int printType, unsigned short firstPage, unsigned short lastPage);
// A tab on one page of tab set 1 or 2 at a position counted from 1.
PdTestEntry_t PdTestTab(unsigned short page, int tabSet, int position, const std::string& text);
