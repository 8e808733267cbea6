#pragma once
// One page-specific tray entry as the panels and the printer-language code see it: its display
// order, its final page size and its media.

#include "core/paper/final_page_size.h"
#include "core/paper/tray_media.h"
#include "core/ranges/tray_list_bytes.h"

// Insertions before the first page first, entries without pages last; on the same first page,
// tabs inserted before it, then blank sheets, then the page's own entries, then tabs after it.
bool operator<(const PdRangeOf<PdTrayData>& a, const PdRangeOf<PdTrayData>& b);

// The body's final page size when the entry's paper is the body's, else the entry's own size.
PdFinalPageSize PdGetFinalPageSize(const PdCoreData& record, const PdRangeOf<PdTrayData>& entry);
// Mode 0 takes the entry's paper-profile media when it names a profile; otherwise the media of the
// tray of its input slot.
PdMediaData PdGetCurrentMediaData(const PdCoreData& record, const PdRangeOf<PdTrayData>& entry,
                                  GetCurrentMediaDataMode_e mode);
