/*
 * Judges the rows of the page-specific list against each other, against the job and against the
 * limits of the stored list. PdCheckPageConstraints is the rule for two entries;
 * PdResolvePpsOverlaps uses it to change the other rows after an edit, while PdJudgePpsRows uses
 * it on copies and returns states only, so an edit can be judged before it is stored. Judging
 * keeps a fixed order: page conflicts, what the job allows, the room in the encoded list, and last
 * the count of job-ticket lines, each step working only on rows the earlier ones left storable.
 */
#include "ui/panels/pps_row_checks.h"

#include <algorithm>
#include <list>
#include <string>

#include <wx/settings.h>

#include "core/allowances/general_allowances.h"
#include "core/allowances/tray_choice.h"
#include "core/checks/pps_inner_checks.h"
#include "core/definitions/definition_helpers.h"
#include "core/definitions/feature_definitions.h"
#include "core/definitions/feature_families.h"
#include "core/paper/tray_media.h"
#include "core/pjl/pjl_page_specific_lines.h"
#include "core/ranges/corrected_tray_list.h"
#include "ui/panels/pps_tray_list.h"

namespace {

constexpr unsigned int sc_ppsLineLimit = 200;

// The four print types a blank insert may share its pages with; MayCoexist asks this of one entry
// while the other is the insert.
bool IsPageKind(const PdTrayData& tray)
{
    return tray.printType == PdPPSPrintType_SameAsBody || tray.printType == PdPPSPrintType_PrintSingleSided ||
           tray.printType == PdPPSPrintType_PrintDoubleSided || tray.printType == PdPPSPrintType_Tab;
}

bool IsTabPrintedOnBody(const PdPpsEntry_t& entry, const PdTrayRanges_t& stored)
{
    if (!entry.value.IsTab())
        return false;
    // The page mode is taken from the stored tab with the same pages, not from the entry itself.
    // An entry whose pages match no stored tab counts as not printed on the body.
    const PdTrayData* main = GetMainOfTabInsertion(stored, entry);
    return main != nullptr && main->tab.pageMode == PdTPPSPageMode_NoTab;
}

// The rules that let two entries be whatever their pages; each is tried both ways round.
bool MayCoexist(const PdPpsEntry_t& a, const PdPpsEntry_t& b, const PdTrayRanges_t& stored)
{
    const PdTrayData& x = a.value;
    const PdTrayData& y = b.value;
    // With a single-sided page 5 as a and a blank sheet for page 5 as b this holds; with the two
    // swapped it does not, so callers have to try both orders.
    if (IsPageKind(x) && y.IsBlankInsert())
        return true;
    if (x.IsBlankInsert() && !x.IsPITray() && y.IsBlankInsert() && y.IsPITray())
        return true;
    if (x.IsTab() && y.IsTabInsert())
        return true;
    // A second tab is excluded, so this rule does not let two tabs share a page.
    return IsTabPrintedOnBody(a, stored) && !y.IsTab();
}

// The job-ticket values of one entry's pages, as the ticket writes them.
std::size_t CountEntryLines(const PdCoreData& record, const PdPpsEntry_t& entry, PdSetupCodeMode_e mode)
{
    // An insertion before the first page needs no pages, yet it still takes a line.
    if (entry.ranges.empty())
        return 1;
    const PdTrayData& tray = entry.value;
    auto printType = static_cast<PdPPSPrintType_e>(tray.printType);
    // A copy, since the job-file form below may move the pages by one.
    PdPageRanges_t ranges = entry.ranges;
    // A job file describes an inserted tab as the blank sheet after the page before.
    if (mode == PdSetupCodeMode_JobFile && tray.IsTab() && tray.tab.insert != PdTPPSInsert_Off) {
        // The first page has to be tested before the shift. A tab inserted before page 5 becomes a
        // blank sheet after page 4, whereas before page 1 there is no page to follow, so the type
        // for the front of the job is used. A tab inserted after its page keeps its page numbers.
        const bool firstPage = tray.tab.insert == PdTPPSInsert_Before && ranges.front().from == 1;
        printType = firstPage ? PdPPSPrintType_InsertBlankBeforeFstPage : PdPPSPrintType_InsertBlankSheet;
        if (tray.tab.insert == PdTPPSInsert_Before)
            ranges -= 1;
    }
    const char* bindingCode =
        GetPdlCode4Enums(DtBinding::GetFeatureData(), record.Member<DtBinding>().Val(), PdPdlLanguages::PdlLanguage_Pjl)
            .first;
    std::list<std::string> values;
    GetPPSLine(printType, bindingCode, PdConvertTray(static_cast<PdPPSInputSlot_e>(tray.inputSlot)),
               tray.IsTab() ? static_cast<PdTPPSTabType_e>(tray.tab.tabType) : static_cast<PdTPPSTabType_e>(2),
               static_cast<PdPPSStaple_e>(tray.staple), static_cast<PdPPSPunch_e>(tray.punch),
               static_cast<PdPPSFinishStapling_e>(tray.finishStapling), ranges, record, nullptr, values);
    // One entry can give several values; they are built to be counted and then dropped.
    return values.size();
}

// True for the rows whose entry goes into the stored list; a row that lost some pages still goes
// in with the rest. The later steps overwrite only these states, so an earlier error is kept.
bool IsStoredState(PdPpsRowState_e state)
{
    return state == PpsRow_Fine || state == PpsRow_PagesTaken;
}

// The job's conditions every row is judged by.
struct JobConditions {
    explicit JobConditions(const PdPpsCheckInputs& in)
    {
        const PdCoreData& record = in.record;
        const bool envelope =
            PdGetCurrentMediaData(record, GetCurrentMediaDataMode_ProfileFirst).mediaType == PdMediaTypeAuto_Envelope;
        // Null options count as having no post inserter.
        const bool postInserter =
            in.options != nullptr && PdGetFirstAvailablePostInserter(*in.options, nullptr,
                                                                     GetFirstAvailablePostInserter_PostInserterCover) !=
                                         PdUniversalTray_None;
        // Envelopes rule out page-specific settings unless a post inserter is there to feed the
        // inserts; other media need only the general permission.
        postInserterUsable = PdArePerPageSettingsGenerallyAllowed(record) && !(envelope && !postInserter);
        const PdPPSPrintTypes_t allowed = PdGetAllowedPrintTypes(record);
        onlyBlankBeforeFirst = PdIsOnlyThisPrintTypeAllowed(allowed, PdPPSPrintType_InsertBlankBeforeFstPage);
        singleSidedAllowed = allowed.Contains(PdPPSPrintType_PrintSingleSided);
        blankSheetAllowed = allowed.Contains(PdPPSPrintType_InsertBlankSheet);
        tabsAllowed = PdAreTabsGenerallyAllowed(record);
    }

    // Whether the job allows the entry at all.
    bool Allows(const PdTrayData& tray) const
    {
        if (!tabsAllowed && tray.IsTab())
            return false;
        // When the job takes nothing but a blank sheet before the first page, every other type is
        // refused, whatever the later tests would say.
        if (onlyBlankBeforeFirst && tray.printType != PdPPSPrintType_InsertBlankBeforeFstPage)
            return false;
        if (tray.printType == PdPPSPrintType_InsertBlankSheet && !blankSheetAllowed)
            return false;
        if (tray.printType == PdPPSPrintType_PrintSingleSided && !singleSidedAllowed)
            return false;
        return postInserterUsable;
    }

    // When false, Allows refuses every entry regardless of its type.
    bool postInserterUsable = false;
    bool onlyBlankBeforeFirst = false;
    bool singleSidedAllowed = false;
    bool blankSheetAllowed = false;
    bool tabsAllowed = false;
};

}  // namespace

wxColour PdGetPpsRowColour(PdPpsRowState_e state)
{
    switch (state) {
    case PpsRow_PagesTaken:
    case PpsRow_NoPages:
        return wxColour(255, 128, 0);
    case PpsRow_AllPagesTaken:
    case PpsRow_NotAllowed:
    case PpsRow_NotStored:
    case PpsRow_TooManyLines:
        return *wxRED;
    case PpsRow_Fine:
        break;
    }
    // Reached by a fine row and by any value outside the enumeration. The colour is asked for on
    // each call, so it follows the system's present setting.
    return wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
}

const PdTrayData* GetMainOfTabInsertion(const PdTrayRanges_t& list, const PdPpsEntry_t& entry)
{
    for (const PdPpsEntry_t& candidate : list) {
        // The ranges must be equal as a whole: an entry for pages 3 to 5 does not find a tab for
        // page 3. The pointer returned leads into the list and holds only while the list is
        // unchanged.
        if (candidate.value.printType == PdPPSPrintType_Tab && candidate.ranges == entry.ranges)
            return &candidate.value;
    }
    return nullptr;
}

bool PdCheckPageConstraints(const PdPpsEntry_t& a, const PdPpsEntry_t& b, const PdTrayRanges_t& stored,
                            PdPageRanges_t* remaining)
{
    const PdTrayData& x = a.value;
    const PdTrayData& y = b.value;
    // This rule reads the same both ways, so it is evaluated once. Two blank sheets from the same
    // post-inserter tray do not pass it.
    const bool blankSheetsFromTwoPiTrays = x.printType == PdPPSPrintType_InsertBlankSheet &&
                                           y.printType == PdPPSPrintType_InsertBlankSheet && x.IsPITray() &&
                                           y.IsPITray() && x.inputSlot != y.inputSlot;
    if (MayCoexist(a, b, stored) || MayCoexist(b, a, stored) || blankSheetsFromTwoPiTrays) {
        // The output may be b's own ranges, and then there is nothing to copy.
        if (remaining != nullptr && remaining != &b.ranges)
            *remaining = b.ranges;
        return true;
    }
    // On this path the output is left untouched, so callers may use it only after a false result.
    if (!PdDoRangesIntersect(a.ranges, b.ranges))
        return true;
    if (remaining != nullptr) {
        // The subtraction works on its own copy because the output may be b's own ranges. With a
        // on pages 3-4 and b on 1-6, pages 1-2 and 5-6 are left; with b inside a, nothing is.
        PdPageRanges_t left = b.ranges;
        PdDoRemoveFromRange(left, a.ranges);
        *remaining = std::move(left);
    }
    return false;
}

std::vector<PdPpsOverlap_e> PdResolvePpsOverlaps(const PdPpsCheckInputs& in, const std::vector<PdPpsEntry_t*>& rows,
                                                 std::size_t edited)
{
    std::vector<PdPpsOverlap_e> results(rows.size(), PpsOverlap_Kept);
    // An index out of range or an edited row without an entry changes nothing, and every row is
    // reported as kept.
    if (edited >= rows.size() || rows[edited] == nullptr)
        return results;
    PdTrayRanges_t stored;
    static_cast<void>(PdReadPpsTrayList(in.record, stored));
    // Taken by value, so writing through the other row pointers cannot alter what they are
    // compared with.
    const PdPpsEntry_t changed = *rows[edited];
    for (std::size_t i = 0; i < rows.size(); ++i) {
        PdPpsEntry_t* other = rows[i];
        if (i == edited || other == nullptr)
            continue;
        // Every row that punches holes takes the hole type of the row edited last.
        const std::uint8_t holes = PdPPSPunch_2Holes;
        // The comparison relies on the enumeration's order: values from two holes upward punch,
        // lower ones do not. A row that punches no holes therefore keeps its setting.
        if (other->value.punch >= holes && changed.value.punch >= holes && other->value.punch != changed.value.punch) {
            other->value.punch = changed.value.punch;
            // The new hole type may not suit the rest of that entry, so its inner constraints are
            // applied again with the punch as the setting that changed.
            PdCheckInnerPpsConstraints(in.record, in.options, in.profiles, in.pageSizes, in.trimmingProfiles, *other,
                                       PdCheckPps_Punch);
            results[i] = PpsOverlap_Changed;
        }
        PdPageRanges_t remaining;
        // A row already marked as changed for its punch keeps that mark when its pages do not
        // conflict.
        if (PdCheckPageConstraints(changed, *other, stored, &remaining))
            continue;
        // The row keeps its old pages here; the result alone tells the caller that it has to go,
        // and it replaces an earlier changed mark.
        if (remaining.empty()) {
            results[i] = PpsOverlap_Emptied;
            continue;
        }
        other->ranges = std::move(remaining);
        results[i] = PpsOverlap_Changed;
    }
    return results;
}

unsigned int PdGetPpsLineLimit(const PdCoreData& record)
{
    unsigned int limit = sc_ppsLineLimit;
    // Each cover set whose tray is not 0 takes one line: with two such sets the limit is 198.
    PdForEachMember(PdCovers_t{}, [&](auto cover) {
        if (record.Member<typename decltype(cover)::Tray>().Val() != 0)
            --limit;
    });
    return limit;
}

unsigned int PdCountPpsLines(const PdCoreData& record, bool plixMode, unsigned int limit)
{
    const PdSetupCodeMode_e mode = plixMode ? PdSetupCodeMode_JobFile : PdSetupCodeMode_Filter;
    PdTrayRanges_t list;
    static_cast<void>(PdDecodeToCorrectedList(record, list, PPSCorrection_Output, mode));
    std::size_t count = 0;
    for (const PdPpsEntry_t& entry : list) {
        count += CountEntryLines(record, entry, mode);
        // Once over the limit the exact number no longer matters, so the remaining entries are not
        // expanded.
        if (count > limit)
            break;
    }
    // One entry can overshoot by several lines: with a limit of 200, 198 lines plus an entry of 10
    // make 208, returned as 201. Callers can test only for more than the limit.
    return static_cast<unsigned int>(std::min<std::size_t>(count, limit + 1u));
}

std::vector<PdPpsRowState_e> PdJudgePpsRows(const PdPpsCheckInputs& in, const std::vector<const PdPpsEntry_t*>& rows,
                                            std::size_t judged, const PdPpsEntry_t* edited, bool plixMode)
{
    // Without an edited entry the index is ignored and the rows are not compared for shared pages.
    const bool judging = edited != nullptr && judged < rows.size();
    PdPpsEntry_t copy;
    if (judging) {
        // The correction works on a copy, so the caller's entry stays as typed.
        copy = *edited;
        PdCheckInnerPpsConstraints(in.record, in.options, in.profiles, in.pageSizes, in.trimmingProfiles, copy,
                                   PdCheckPps_PageRanges);
    }
    PdTrayRanges_t stored;
    static_cast<void>(PdReadPpsTrayList(in.record, stored));
    const JobConditions job(in);

    std::vector<PdPpsRowState_e> states(rows.size(), PpsRow_Fine);
    // Each row's entry as it would be stored: the edited copy, or a row less the pages it gives up.
    std::vector<PdPpsEntry_t> entries(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (judging && i == judged) {
            // An insertion before the first page is fine without pages; any other type is warned
            // about when it names none.
            const bool blankBeforeFirst = copy.value.printType == PdPPSPrintType_InsertBlankBeforeFstPage;
            states[i] = !blankBeforeFirst && copy.ranges.empty() ? PpsRow_NoPages : PpsRow_Fine;
            entries[i] = copy;
            continue;
        }
        // Its slot in the entries stays empty, which does no harm because this state is never put
        // into the list.
        if (rows[i] == nullptr) {
            states[i] = PpsRow_NotAllowed;
            continue;
        }
        PdPpsEntry_t entry = *rows[i];
        PdPpsRowState_e state = PpsRow_Fine;
        PdPageRanges_t remaining;
        // If the edit claims pages 3-4, a row with 3-6 is warned and goes on with 5-6, while a row
        // with just 3-4 has lost everything.
        if (judging && !PdCheckPageConstraints(copy, entry, stored, &remaining)) {
            state = remaining.empty() ? PpsRow_AllPagesTaken : PpsRow_PagesTaken;
            entry.ranges = std::move(remaining);
        }
        // Only a row still fine is tested, so a row emptied by the edit keeps its red state
        // instead of turning orange.
        if (entry.value.printType != PdPPSPrintType_InsertBlankBeforeFstPage && state == PpsRow_Fine &&
            entry.ranges.empty())
            state = PpsRow_NoPages;
        // Tested last because it outranks the page states.
        if (!job.Allows(entry.value))
            state = PpsRow_NotAllowed;
        states[i] = state;
        entries[i] = std::move(entry);
    }

    // What the stored list has room for: the last rows it would hold give way until the rest fits.
    PdCoreData scratch = in.record;
    std::size_t listed = 0;
    // Every pass that does not end the loop takes one row out of the storable states, so it ends
    // after a limited number of passes.
    for (;;) {
        PdTrayRanges_t list;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // The inserted sheets of a tab are not entries of their own; they are encoded as part
            // of their tab.
            if (IsStoredState(states[i]) && !entries[i].value.IsTabInsert())
                list.push_back(entries[i]);
        }
        listed = list.size();
        unsigned char bytes[DtPageSpecificTrays::sc_count];
        if (PdEncodeFromList(list, bytes, sizeof bytes, nullptr) || listed == 0) {
            // The trial list goes into a copy of the record, so the lines can be counted as if it
            // were stored while the job's record stays as it is.
            scratch.Member<DtPageSpecificTrays>().Set(bytes);
            break;
        }
        // Searching from the end lets the earlier rows keep their place.
        const auto last = std::find_if(states.rbegin(), states.rend(), IsStoredState);
        if (last == states.rend())
            break;
        *last = PpsRow_NotStored;
    }

    if (listed > 0) {
        const unsigned int limit = PdGetPpsLineLimit(in.record);
        // Too many lines is a property of the whole list, so every row still storable is marked,
        // not just the last ones. Rows with an earlier error keep it.
        if (PdCountPpsLines(scratch, plixMode, limit) > limit) {
            for (PdPpsRowState_e& state : states) {
                if (IsStoredState(state))
                    state = PpsRow_TooManyLines;
            }
        }
    }
    return states;
}
