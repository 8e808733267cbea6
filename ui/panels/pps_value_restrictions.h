#pragma once
// The values a choice cell of the page-specific list offers for one entry: each rule fills the
// cell's editor with its feature's values and disables or hides those that the job, the installed
// options and the media of the entry do not allow. A disabled value stays listed but is never
// applied; a hidden one is not listed.

#include <list>
#include <vector>

#include "core/procedures/pps_check_kinds.h"

class PdCcChoice;
class PdUiContext;

// The values of E that the media of the entry forbids (the entry's profile or tray, its tray, and
// the automatic tray all refuse them), each followed by "Same as Body" when the body itself uses
// it. E is PdPPSPrintType_e, PdPPSStaple_e or PdPPSPunch_e; `out` is cleared first.
template <class E>
void AutoMediaDataConstraints(const PdCoreData& record, const PdPpsEntry_t& entry,
                              const PdInstallableOptions* options, std::list<E>& out);

// Nothing for a tab, which changes its type on the tab panel. `others` are the rows' entries
// but the one edited (null for rows without one); with several rows selected, or another row
// inserting before the first page already, no second one is offered.
void PdPreparePpsPrintType(PdCcChoice& editor, PdUiContext& app, const PdPpsEntry_t& entry,
                           const std::vector<const PdPpsEntry_t*>& others, unsigned long selectedRows);
// Nothing for a tab printed on the tab sheet, whose tray is the tab settings'.
void PdPreparePpsInputSlot(PdCcChoice& editor, PdUiContext& app, const PdPpsEntry_t& entry);
void PdPreparePpsStaple(PdCcChoice& editor, PdUiContext& app, const PdPpsEntry_t& entry);
void PdPreparePpsPunch(PdCcChoice& editor, PdUiContext& app, const PdPpsEntry_t& entry);
void PdPreparePpsFeedDir(PdCcChoice& editor, PdUiContext& app, const PdPpsEntry_t& entry);
// "Same as Body" and "Use Paper Profile", the latter disabled while the entry's profile brings no
// size; in the page-specific size choice then every paper of the queue and the user the installed
// options can print, the entry's own selected.
void PdPreparePpsPaperSize(PdCcChoice& editor, PdUiContext& app, const PdPpsEntry_t& entry);
// "No Setting" and the printer's visible profiles in list order; a profile no available tray can
// feed is disabled and never selected.
void PdPreparePpsPaperProfile(PdCcChoice& editor, PdUiContext& app, const PdPpsEntry_t& entry);
