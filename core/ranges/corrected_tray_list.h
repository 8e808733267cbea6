#pragma once
// The page-specific tray list as the printer-language code and the panels work with it: decoded
// from the record, cleared of entries the record does not allow, tab insertions expanded into
// entries of their own, and (for output) like entries merged.

#include "core/ranges/setup_code_mode.h"
#include "core/ranges/tray_list_bytes.h"
#include "core/record/core_data.h"

enum ePPSCorrectionType : int {
    PPSCorrection_Display = 0,
    PPSCorrection_Output = 1,  // also merges like entries
    PPSCorrection_TabDictionary = 2,  // inserted tabs keep the entry's pages, shifted by one
};

// Empties the list when the record allows no page-specific settings. False only when the stored
// list could not be read whole, so that the caller does not store the list back.
bool PdDecodeToCorrectedList(const PdCoreData& record, PdTrayRanges_t& list, ePPSCorrectionType correction,
                             PdSetupCodeMode_e mode);

// Whether two entries may print as one: every flag true, no finish stapling, and the same print
// type (and tab type for tabs), tray (not a post-inserter's), finishing, feed and paper.
bool ShouldMergePpsTrays(const PdRangeOf<PdTrayData>& a, const PdRangeOf<PdTrayData>& b, bool first, bool second,
                         bool third);
// The page-specific slot of the tray that feeds the tab type; Tray1 for anything unknown.
PdPPSInputSlot_e GetTabInputSlot(const PdCoreData& record, PdTPPSTabType_e tabType);
// An entry with a tab position moves the counter of its tab type there; one without takes the
// next position, wrapping after the type's number of tabs.
void FixTabPosition(const PdCoreData& record, PdRangeOf<PdTrayData>& entry, unsigned char& nextTab1,
                    unsigned char& nextTab2);
