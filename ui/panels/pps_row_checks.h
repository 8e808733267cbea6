#pragma once
// How the rows of the page-specific list get along with each other and with the limits of the
// stored list: whether two entries may claim the same pages, the pages the other rows give up to
// an edited one, and the state of each row (fine, warned or in error) with the colour it is shown
// in, also for an edit not yet stored.

#include <cstddef>
#include <vector>

#include <wx/colour.h>

#include "core/procedures/pps_check_kinds.h"
#include "core/ranges/tray_list_bytes.h"

// A row's state, by which it is coloured.
enum PdPpsRowState_e : int {
    PpsRow_Fine = 0,
    PpsRow_PagesTaken = 1,     // the edited row takes some of its pages (orange)
    PpsRow_NoPages = 2,        // it names no page and is no insertion before the first page (orange)
    PpsRow_AllPagesTaken = 3,  // the edited row takes all its pages (red)
    PpsRow_NotAllowed = 4,     // the job does not allow it now, or it has no entry (red)
    PpsRow_NotStored = 5,      // the stored list has no room for it (red)
    PpsRow_TooManyLines = 6,   // the job ticket cannot write the list's lines (red)
};

// The system window colour, orange (255, 128, 0) or red (255, 0, 0).
wxColour PdGetPpsRowColour(PdPpsRowState_e state);

// The first tab of the list (not an inserted sheet) whose pages are the entry's; null for none.
const PdTrayData* GetMainOfTabInsertion(const PdTrayRanges_t& list, const PdPpsEntry_t& entry);

// Whether the entries may both claim what they claim: a page and a blank sheet inserted after it,
// blank sheets from the post inserter and from elsewhere, two blank sheets after a page from
// different post-inserter trays, a tab and its inserted sheets, a tab printed on the body and
// anything but a tab; else while their pages do not meet. False when b must give up pages;
// `remaining` (optional) then receives b's pages less a's, and b's pages on the other results
// but the last. `stored` is the record's list, in which a tab's own entry is looked up.
bool PdCheckPageConstraints(const PdPpsEntry_t& a, const PdPpsEntry_t& b, const PdTrayRanges_t& stored,
                            PdPageRanges_t* remaining);

// What the other rows did about the edited one.
enum PdPpsOverlap_e : int {
    PpsOverlap_Kept = 0,
    PpsOverlap_Changed = 1,  // its punch or pages changed: its cells are written again
    PpsOverlap_Emptied = 2,  // the edited row took all its pages: the row goes
};

// Every other row (null rows stay as they are) takes the hole punch of the edited row when both
// punch holes, and gives up the pages the edited row now claims.
std::vector<PdPpsOverlap_e> PdResolvePpsOverlaps(const PdPpsCheckInputs& in, const std::vector<PdPpsEntry_t*>& rows,
                                                 std::size_t edited);

// The most job-ticket lines the page-specific entries may take: 200 less one per cover set.
unsigned int PdGetPpsLineLimit(const PdCoreData& record);
// The lines the job ticket writes for the list as its output correction leaves it, counted up to
// one past `limit`: one for an entry without pages, else one per value the ticket makes of its
// pages.
unsigned int PdCountPpsLines(const PdCoreData& record, bool plixMode, unsigned int limit);

// The state of every row (null: a row without entry). When `edited` is given, it is an unstored
// copy of row `judged`'s entry, judged in its place as the rows' pages would be after it.
std::vector<PdPpsRowState_e> PdJudgePpsRows(const PdPpsCheckInputs& in, const std::vector<const PdPpsEntry_t*>& rows,
                                            std::size_t judged, const PdPpsEntry_t* edited, bool plixMode);
