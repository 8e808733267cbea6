#pragma once
// The page-specific tray list as the two page-specific panels show it: read from the record and
// stored back whole or not at all, laid out as list rows (a tab's inserted sheets as rows of their
// own beside the tab's row) and gathered back from them, the columns with the text and state of
// each cell, and the exchange of the selected entries between the two panels.

#include <array>
#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "core/procedures/pps_check_kinds.h"
#include "core/ranges/tray_list_bytes.h"
#include "core/record/core_data.h"
#include "ui/controls/list_ctrl.h"

class PdAppModel;
class PdPanelHost;
class PdUiContext;
struct PdPaperProfileData;

// ---- The stored list ----

// The record's list, tab details dropped while the tab image shift is 1. False when the stored
// bytes could not be read whole: the list then holds what was read, which must not be stored
// back (a part would lose the entries after it).
bool PdReadPpsTrayList(const PdCoreData& record, PdTrayRanges_t& list);
// Sets the whole list as one recorded change; false, and nothing set, when it does not fit the
// stored form whole.
bool PdStorePpsTrayList(PdAppModel& model, const PdTrayRanges_t& list);

// ---- Rows ----

// One row of the list: an entry, or one inserted sheet of a tab as an entry of print type 6 or 7
// whose sequence number is the sheet's position; a tab printed on the body has its row hidden.
struct PdPpsRow {
    PdPpsEntry_t entry;
    bool hidden = false;
};

// The rows of a list, in list order: a tab inserting before its page has its sheets' rows before
// its own, one inserting after has them after it, one inserting nothing only its own row.
std::vector<PdPpsRow> PdPpsRowsOfList(const PdTrayRanges_t& list);
// The list of rows in display order (null rows skipped): each entry but the sheet rows, a tab
// keeping of its sheets those that still have a row (matched by position and first page), with
// the row's punch, staple and finish stapling, renumbered; a tab left without sheets inserts
// nothing and prints on the tab again.
PdTrayRanges_t PdPpsListOfRows(const std::vector<const PdPpsEntry_t*>& rows);

// The rows the selected entries of the other panel select: for each row in order the first
// remaining entry with the same tray data and pages selects it and is used up.
std::vector<unsigned long> PdMatchPpsSelection(const std::vector<const PdPpsEntry_t*>& rows,
                                               PdTrayRanges_t selected);

// The panels that keep a selection of page-specific entries for the other one to take over.
class PdPpsSelectionExchange {
public:
    virtual ~PdPpsSelectionExchange() = default;
    // Appends copies of the selected entries in row order; whether the user changed the
    // selection since the panel was last activated, which the call forgets.
    virtual bool GetSelectedPpsEntries(PdTrayRanges_t& entries) = 0;

protected:
    PdPpsSelectionExchange() = default;
    PdPpsSelectionExchange(const PdPpsSelectionExchange&) = default;
    PdPpsSelectionExchange& operator=(const PdPpsSelectionExchange&) = default;
};

// The exchange of the main dialog's panel of that class; null without a dialog, without the panel
// or for a panel that keeps no such selection.
PdPpsSelectionExchange* PdFindPpsSelectionExchange(PdPanelHost* host, const wxString& className);

// ---- Columns and cells ----

// In the order the list shows them.
enum PdPpsColumn_e : unsigned int {
    PpsColumn_Type = 0,
    PpsColumn_PageNumber,
    PpsColumn_PaperTray,
    PpsColumn_PaperProfile,
    PpsColumn_PaperSize,
    PpsColumn_FeedDirection,
    PpsColumn_Sheets,
    PpsColumn_Punch,
    PpsColumn_Staple,
    PpsColumn_FinishStapling,
    PpsColumn_Count,
};

struct PdPpsColumnData {
    std::uint64_t titleId;
    TlCcListCtrl::ItemType_e cellKind;
};

// The title and cell kind of each column.
extern const std::array<PdPpsColumnData, PpsColumn_Count> sc_ppsColumns;

// What a cell shows: its text, whether it follows its column or is disabled, its check mark.
struct PdPpsCell {
    wxString text;
    TlCcListCtrl::EnableCell_e enable = TlCcListCtrl::eCellAsColumn;
    bool checked = false;
};
using PdPpsCells_t = std::array<PdPpsCell, PpsColumn_Count>;

// The cells of an entry's row in the current language.
PdPpsCells_t PdGetPpsRowCells(PdUiContext& app, const PdPpsEntry_t& entry);

// The entry's value of a choice column (print type, tray, sheets, punch, staple, finish stapling,
// feed direction, profile number); -1 for a null entry and for the other columns.
long PdGetPpsEntryValue(const PdPpsEntry_t* entry, PdPpsColumn_e column);

// The localised text of a value of an enumerated definition; empty for no text.
wxString PdGetPpsChoiceText(const PdUiContext& app, const PdEnumFeature& definition, unsigned long value);
// The printer's profile of that number; null for 0, an unknown number and a profile the user hid.
const PdPaperProfileData* PdFindPpsPaperProfile(PdAppModel& model, unsigned long number);
// Its name, or "No Setting".
wxString PdFindPpsPaperProfileName(PdUiContext& app, unsigned long number);
// What the Paper Size column shows for an entry; empty without an application.
wxString GetPaperSizeName(const PdTrayData& tray, PdUiContext* app);
