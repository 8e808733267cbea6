/*
 * Turns the packed page-specific bytes of the record into table rows and back, and works out the
 * text and state of each cell. Decoding gives a list of entries; PdPpsRowsOfList spreads a tab
 * into its own row and one for each inserted sheet, and PdPpsListOfRows folds the rows together
 * again and drops sheets whose row is gone, ready for PdStorePpsTrayList to encode. A sheet finds
 * its way back to its tab by its position, counted from 0, and its first page, so both directions
 * must number sheets alike.
 */
#include "ui/panels/pps_tray_list.h"

#include <algorithm>
#include <iterator>

#include "app_model/device_data/paper_profile_adaption.h"
#include "app_model/papers/page_list_text.h"
#include "app_model/set/set_operation.h"
#include "core/allowances/feeding_direction.h"
#include "core/allowances/general_allowances.h"
#include "core/definitions/feature_definitions.h"
#include "core/ranges/page_specific_entry.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/ui_context.h"
#include "ui/panels/base4panels.h"
#include "ui/panels/panel_host.h"

namespace {

constexpr std::uint64_t sc_insertBlankBeforePageTextId = 962;
// The slot value of no tray at all.
constexpr std::uint8_t sc_noPpsInputSlot = 13;

bool IsSheetOf(const PdPpsEntry_t& row, const PdPpsEntry_t& tab, std::uint16_t position)
{
    // The position is the sheet's index in its tab before any removal, so 1 names the second
    // sheet.
    if (!row.value.IsTabInsert() || row.value.tabSheetValue != position)
        return false;
    // A row or tab without pages cannot tell: it is taken as the tab's.
    return row.ranges.empty() || tab.ranges.empty() || row.ranges.front().from == tab.ranges.front().from;
}

// The sheets of a tab that still have a row, with the row's finishing.
void ReconcileTabSheets(PdPpsEntry_t& tab, const std::vector<const PdPpsEntry_t*>& rows)
{
    std::vector<PdTrayData>& sheets = tab.value.insertedTabSheets;
    std::uint16_t removed = 0;
    std::uint16_t position = 0;
    // The position advances even after an erase, because the rows still carry the old numbers.
    for (auto sheet = sheets.begin(); sheet != sheets.end(); ++position) {
        const auto found = std::find_if(rows.begin(), rows.end(), [&](const PdPpsEntry_t* row) {
            return row != nullptr && IsSheetOf(*row, tab, position);
        });
        if (found == rows.end()) {
            // The erase already yields the next sheet, so the iterator must not be advanced again.
            sheet = sheets.erase(sheet);
            ++removed;
            continue;
        }
        // Only the finishing comes from the row; everything else about the sheet stays as the tab
        // holds it.
        sheet->punch = (*found)->value.punch;
        sheet->staple = (*found)->value.staple;
        sheet->finishStapling = (*found)->value.finishStapling;
        // Closes the gaps: of sheets 0, 1 and 2 with the row of 1 gone, 0 stays 0 and 2 becomes 2
        // - 1 = 1.
        sheet->tabSheetValue = static_cast<std::uint16_t>(position - removed);
        ++sheet;
    }
    // A tab that has lost its last sheet has nothing left to insert and becomes a plain printed
    // tab.
    if (sheets.empty()) {
        tab.value.tab.pageMode = PdTPPSPageMode_Tab;
        tab.value.tab.insert = PdTPPSInsert_Off;
    }
}

// Exactly one way to feed the sheet, automatic feed counting as one.
bool IsFeedDirectionFixed(const PdFinalPageSize& finalPageSize)
{
    // Whole sets are compared, so with both the short and the long edge allowed no comparison
    // matches and the direction stays open, unless the size comes from the paper profile.
    const PdAllowedFeedDirs_t allowed = PdGetAllowedFeedingDirection(finalPageSize);
    return allowed.IsEqual(PdAllowedFeedDir_None) || allowed.IsEqual(PdAllowedFeedDir_ShortEdge) ||
           allowed.IsEqual(PdAllowedFeedDir_LongEdge) || finalPageSize.IsByPaperProfile();
}

template <class Dt>
wxString FeatureChoiceText(const PdUiContext& app, const PdCoreData& record)
{
    // The text is that of the record's own setting, for cells that show a tab setting instead of a
    // value of the entry.
    return PdGetPpsChoiceText(app, Dt::GetFeatureData(), record.Member<Dt>().Val());
}

wxString PrintTypeText(const PdUiContext& app, const PdPpsEntry_t& entry)
{
    const PdTrayData& tray = entry.value;
    // A plug-in host knows no tab sheets: an inserted one is shown as the blank sheet it stands for.
    if (app.GetModel().IsPlixMode() && tray.IsTabInsert()) {
        if (tray.printType == PdPPSPrintType_InsertTabAfter)
            return PdGetPpsChoiceText(app, gc_dfPPSPrintType, PdPPSPrintType_InsertBlankSheet);
        // A sheet before page 1 has a choice text of its own; one before page 5, or one without
        // pages, gets the separate text below.
        if (!entry.ranges.empty() && entry.ranges.front().from == 1)
            return PdGetPpsChoiceText(app, gc_dfPPSPrintType, PdPPSPrintType_InsertBlankBeforeFstPage);
        return app.Localize(sc_insertBlankBeforePageTextId);
    }
    return PdGetPpsChoiceText(app, gc_dfPPSPrintType, tray.printType);
}

wxString PaperTrayText(const PdUiContext& app, const PdTrayData& tray)
{
    const PdCoreData& record = app.GetCoreData();
    // An entry that is no tab, or a tab not printed on a tab sheet, shows its own slot. For such a
    // tab the value for no tray gives an empty cell.
    if (!tray.IsTab() || tray.tab.pageMode != PdTPPSPageMode_Tab) {
        if (tray.IsTab() && tray.inputSlot == sc_noPpsInputSlot)
            return wxString();
        return PdGetPpsChoiceText(app, gc_dfPPSInputSlot, tray.inputSlot);
    }
    // A tab printed on the tab sheet comes from the tab settings' tray.
    if (tray.tab.tabType == PdTPPSTabType_Tab1)
        return FeatureChoiceText<DtTab1Tray>(app, record);
    if (tray.tab.tabType == PdTPPSTabType_Tab2)
        return FeatureChoiceText<DtTab2Tray>(app, record);
    // A tab of neither type has no tray setting to show.
    return wxString();
}

}  // namespace

// ---- The stored list ----

bool PdReadPpsTrayList(const PdCoreData& record, PdTrayRanges_t& list)
{
    // The decoder is also told whether the tab image shift is 1, so the list does not depend on
    // the stored bytes alone.
    return PdDecodeToList(record.Member<DtPageSpecificTrays>().Val(), DtPageSpecificTrays::sc_count, list,
                          record.Member<DtTabImageShift>().Val() == 1, false);
}

bool PdStorePpsTrayList(PdAppModel& model, const PdTrayRanges_t& list)
{
    unsigned char bytes[DtPageSpecificTrays::sc_count];
    // Encoding goes to a local buffer first, so a list that cannot be encoded leaves the model
    // untouched and the caller gets false.
    if (!PdEncodePageSpecificTrays(list, bytes))
        return false;
    model.Set<DtPageSpecificTrays>(&bytes, PdAppModel::AutoUndoRecord);
    return true;
}

// ---- Rows ----

std::vector<PdPpsRow> PdPpsRowsOfList(const PdTrayRanges_t& list)
{
    std::vector<PdPpsRow> rows;
    for (const PdPpsEntry_t& entry : list) {
        if (!entry.value.IsTab()) {
            rows.push_back({entry, false});
            continue;
        }
        const std::uint8_t insert = entry.value.tab.insert;
        const PdPpsRow tabRow{entry, entry.value.tab.pageMode == PdTPPSPageMode_NoTab};
        // The rows follow the order of the sheets: sheets inserted before the tab precede its row,
        // sheets inserted after it follow. A tab without insertion gives just its own row.
        if (insert != PdTPPSInsert_Before)
            rows.push_back(tabRow);
        if (insert != PdTPPSInsert_Off) {
            std::uint16_t position = 0;
            for (const PdTrayData& sheet : entry.value.insertedTabSheets) {
                // Starting from the whole entry gives the sheet row the tab's pages, by which
                // IsSheetOf later recognizes it; the value is then replaced by the sheet's.
                PdPpsRow row{entry, false};
                row.entry.value = sheet;
                row.entry.value.tabSheetValue = position++;
                // The type is derived from the tab's insert setting and replaces whatever the
                // sheet holds.
                row.entry.value.printType = static_cast<std::uint8_t>(
                    insert == PdTPPSInsert_Before ? PdPPSPrintType_InsertTabBefore : PdPPSPrintType_InsertTabAfter);
                // A sheet row must not carry sheets of its own.
                row.entry.value.insertedTabSheets.clear();
                rows.push_back(std::move(row));
            }
        }
        if (insert == PdTPPSInsert_Before)
            rows.push_back(tabRow);
    }
    return rows;
}

PdTrayRanges_t PdPpsListOfRows(const std::vector<const PdPpsEntry_t*>& rows)
{
    PdTrayRanges_t list;
    for (const PdPpsEntry_t* row : rows) {
        // A sheet row adds no entry; it counts through the tab it belongs to, where its finishing
        // is collected.
        if (row == nullptr || row->value.IsTabInsert())
            continue;
        list.push_back(*row);
        PdPpsEntry_t& added = list.back();
        // The copy in the list is reconciled, so the tab's row itself is not changed.
        if (added.value.IsTab() && !added.value.insertedTabSheets.empty())
            ReconcileTabSheets(added, rows);
    }
    return list;
}

std::vector<unsigned long> PdMatchPpsSelection(const std::vector<const PdPpsEntry_t*>& rows, PdTrayRanges_t selected)
{
    std::vector<unsigned long> matched;
    for (unsigned long row = 0; row < rows.size() && !selected.empty(); ++row) {
        if (rows[row] == nullptr)
            continue;
        // Both the value and the pages must be equal, so a row edited since the selection was
        // taken is no longer found.
        const auto found = std::find_if(selected.begin(), selected.end(), [&](const PdPpsEntry_t& entry) {
            return entry.value == rows[row]->value && entry.ranges == rows[row]->ranges;
        });
        if (found == selected.end())
            continue;
        matched.push_back(row);
        // Each selected entry is used up by one row: with two identical rows and one of them
        // selected, only the first matches. The resulting row numbers are ascending.
        selected.erase(found);
    }
    return matched;
}

PdPpsSelectionExchange* PdFindPpsSelectionExchange(PdPanelHost* host, const wxString& className)
{
    const MainDialogPanelData* record = host != nullptr ? host->FindPanel(className) : nullptr;
    // Null covers a missing host, an unknown class name and a panel that does not offer the
    // exchange.
    return record != nullptr ? dynamic_cast<PdPpsSelectionExchange*>(record->panel) : nullptr;
}

// ---- Columns and cells ----

const std::array<PdPpsColumnData, PpsColumn_Count> sc_ppsColumns = {{
    {222, TlCcListCtrl::eItemChoice},     // "Type"
    {950, TlCcListCtrl::eItemEditText},   // "Page Number"
    {13, TlCcListCtrl::eItemChoice},      // "Paper Tray"
    {749, TlCcListCtrl::eItemChoice},     // "Paper Profile"
    {121, TlCcListCtrl::eItemChoice},     // "Paper Size"
    {1057, TlCcListCtrl::eItemChoice},    // "Feed Direction"
    {951, TlCcListCtrl::eItemEditText},   // "Number of Sheets"
    {51, TlCcListCtrl::eItemChoice},      // "Punch"
    {37, TlCcListCtrl::eItemChoice},      // "Staple"
    {952, TlCcListCtrl::eItemCheckBox},   // "Finish Stapling"
}};

wxString PdGetPpsChoiceText(const PdUiContext& app, const PdEnumFeature& definition, unsigned long value)
{
    // A value without a text gives an empty cell.
    const PdTextId_t id = PdSafeGetLocId(definition, value);
    return id == sc_noTextId ? wxString() : app.Localize(id);
}

const PdPaperProfileData* PdFindPpsPaperProfile(PdAppModel& model, unsigned long number)
{
    // 0 stands for no profile. The upper bound keeps the cast below from cutting the number: 65537
    // would become 1 and find a different profile.
    if (number == 0 || number > 0xFFFF)
        return nullptr;
    const PdPaperProfileData* profile = model.GetPaperProfiles().find(static_cast<std::uint16_t>(number));
    // A hidden profile counts as not found, so its name is replaced by the text for none.
    return profile != nullptr && !profile->hidden ? profile : nullptr;
}

wxString PdFindPpsPaperProfileName(PdUiContext& app, unsigned long number)
{
    if (const PdPaperProfileData* profile = PdFindPpsPaperProfile(app.GetModel(), number))
        return wxString::FromUTF8(profile->name);
    return PdGetPpsChoiceText(app, gc_dfPPSPaperProfile, PdPPSPaperProfile_None);
}

wxString GetPaperSizeName(const PdTrayData& tray, PdUiContext* app)
{
    if (app == nullptr)
        return wxString();
    // A tab printed on a tab sheet takes its size from the tab settings, so this has to come
    // before the entry's own size is looked at.
    if (tray.IsTab() && tray.tab.pageMode == PdTPPSPageMode_Tab) {
        if (tray.tab.tabType == PdTPPSTabType_Tab1)
            return FeatureChoiceText<DtTab1PageSize>(*app, app->GetCoreData());
        if (tray.tab.tabType == PdTPPSTabType_Tab2)
            return FeatureChoiceText<DtTab2PageSize>(*app, app->GetCoreData());
        return wxString();
    }
    if (tray.IsPageSizeSameAsBody())
        return PdGetPpsChoiceText(*app, gc_dfPPSPaperSize, PdPPSPaperSize_SameAsBody);
    if (tray.IsPageSizeByPaperProfile())
        return PdGetPpsChoiceText(*app, gc_dfPPSPaperSize, PdPPSPaperSize_PaperProfile);
    // A custom size is not looked up among the papers; like a size no longer listed there, it is
    // shown by the code kept in the entry.
    if (tray.pageSize != sc_customPageSize) {
        const std::list<PdPageSizeData>& papers = app->GetModel().GetPapers();
        const auto paper = std::find_if(papers.begin(), papers.end(), [&](const PdPageSizeData& candidate) {
            return candidate.pageSize == tray.pageSize;
        });
        if (paper != papers.end())
            return wxString::FromUTF8(paper->name);
    }
    return wxString::FromUTF8(tray.paperSizeCode);
}

long PdGetPpsEntryValue(const PdPpsEntry_t* entry, PdPpsColumn_e column)
{
    if (entry == nullptr)
        return -1;
    const PdTrayData& tray = entry->value;
    switch (column) {
    case PpsColumn_Type:
        return tray.printType;
    case PpsColumn_PaperTray:
        return tray.inputSlot;
    case PpsColumn_Sheets:
        return tray.multiInsertionCount;
    case PpsColumn_Punch:
        return tray.punch;
    case PpsColumn_Staple:
        return tray.staple;
    case PpsColumn_FinishStapling:
        return tray.finishStapling;
    case PpsColumn_FeedDirection:
        return tray.feedDirection;
    case PpsColumn_PaperProfile:
        return tray.paperProfileIndex;
    // The page number and the paper size have no single number to give, so they share the -1 of a
    // missing entry.
    default:
        return -1;
    }
}

PdPpsCells_t PdGetPpsRowCells(PdUiContext& app, const PdPpsEntry_t& entry)
{
    const PdCoreData& record = app.GetCoreData();
    const PdTrayData& tray = entry.value;
    // With tabs disabled in the job, every cell of a tab's row is locked.
    const bool allDisabled = tray.IsTab() && PdAreTabsDisabled(record);
    // Tray, profile, size and feed direction are locked for a tab that uses tab sheets; one
    // printed on the body paper can still change them.
    const bool tabLocked = tray.IsTab() && tray.tab.pageMode != PdTPPSPageMode_NoTab;
    // An enabled cell falls back to the kind its column has in the table above.
    const auto state = [](bool disabled) {
        return disabled ? TlCcListCtrl::eCellDisabled : TlCcListCtrl::eCellAsColumn;
    };

    PdPpsCells_t cells;
    cells[PpsColumn_Type] = {PrintTypeText(app, entry), state(allDisabled || tray.IsTab())};
    // The pages of an inserted sheet are those of its tab, and an insertion before the first page
    // has none, so neither can be typed here.
    cells[PpsColumn_PageNumber] = {
        PdRangesToString(entry.ranges),
        state(allDisabled || tray.printType == PdPPSPrintType_InsertBlankBeforeFstPage || tray.IsTabInsert())};
    cells[PpsColumn_PaperTray] = {PaperTrayText(app, tray), state(allDisabled || tabLocked)};
    cells[PpsColumn_PaperProfile] = {PdFindPpsPaperProfileName(app, tray.paperProfileIndex),
                                     state(allDisabled || tabLocked)};
    cells[PpsColumn_PaperSize] = {GetPaperSizeName(tray, &app), state(allDisabled || tabLocked)};
    // Locked as well where a single direction is possible, since there is nothing to choose.
    cells[PpsColumn_FeedDirection] = {
        PdGetPpsChoiceText(app, gc_dfPPSFeedDir, tray.feedDirection),
        state(allDisabled || IsFeedDirectionFixed(PdGetFinalPageSize(record, entry)) || tabLocked)};
    const bool booklet = record.Member<DtLayout>().Val() == PdLayout_Booklet;
    // A count of 0 is shown as an empty cell. In a booklet the count can be edited only for sheets
    // from a post-inserter tray, and for a tab not at all.
    cells[PpsColumn_Sheets] = {tray.multiInsertionCount == 0 ? wxString() : wxString::Format("%u", tray.multiInsertionCount),
                               state(allDisabled || tray.IsTab() || (!tray.IsPITray() && booklet))};
    cells[PpsColumn_Punch] = {PdGetPpsChoiceText(app, gc_dfPPSPunch, tray.punch), state(allDisabled)};
    cells[PpsColumn_Staple] = {PdGetPpsChoiceText(app, gc_dfPPSStaple, tray.staple), state(allDisabled)};
    // The third value is the check mark, needed because this column is a check box.
    cells[PpsColumn_FinishStapling] = {PdGetPpsChoiceText(app, gc_dfPPSFinishStapling, tray.finishStapling),
                                       state(allDisabled), tray.finishStapling == PdPPSFinishStapling_On};
    return cells;
}
