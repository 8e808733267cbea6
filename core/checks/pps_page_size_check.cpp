/*
 * Checks one entry's final sheet against a fixed table of constraints and repairs what is refused.
 * For each row that applies, the feed direction is relaxed first if that alone helps, otherwise
 * the tested field is reset. After a repair the inner checks run for the changed kind, and the
 * list of running kinds stops a kind from being repaired again while it is in progress. A second
 * entry point handles a single constraint and replaces the paper size instead of a field, choosing
 * between Letter and A4. Rows run in table order on the same entry, so later rows see earlier
 * repairs.
 */
#include "core/checks/pps_page_size_check.h"

#include "core/checks/pps_inner_checks.h"
#include "core/checks/pps_page_size_rows.h"
#include "core/definitions/feature_definitions.h"
#include "core/definitions/page_size_table.h"
#include "core/paper/paper_profile_helpers.h"
#include "core/procedures/pps_entry_terms.h"
#include "core/procedures/trim_unit_profile_mode.h"
#include "core/ranges/page_specific_entry.h"
#include "util/base/dimension.h"

#include <cstring>

namespace {
using namespace pps_size_rows;

constexpr PdFeedDir_e sc_feedAuto = static_cast<PdFeedDir_e>(0);

bool IsAllowed(const PdFinalPageSize& size, unsigned int constraint, const PdInstallableOptions* options)
{
    return PdIsPageSizeAllowed(size, static_cast<PdPaperSizeConstraint_e>(constraint), options);
}

// The two trimming groups exclude each other, and both are off when no profile list is given. A
// job laid out cut in two whose profile is neither square cut nor cut in two still lands in the
// second group. The staple groups also look at the entry, so earlier repairs affect them.
bool GroupHolds(Group_e group, const PdPpsCheckInputs& in, const PdTrayData& e)
{
    const PdCoreData& record = in.record;
    const unsigned short profileId = record.Member<DtTrimUnitProfileId>().Val();
    const bool squareCutInTwo = in.trimmingProfiles != nullptr && PdPpsJob<DtLayout>(record) == PdLayout_CutInTwo &&
                                PdHasTrimUnitProfileMode(*in.trimmingProfiles, profileId, PdTrimmingMode_SquareCut);
    switch (group) {
    case Group_Always: return true;
    case Group_ZFold: return PdPpsJob<DtFold>(record) == PdFold_ZFold;
    case Group_SquareCutInTwo: return squareCutInTwo;
    case Group_TrimNotCutInTwo:
        return in.trimmingProfiles != nullptr && !squareCutInTwo &&
               !PdHasTrimUnitProfileMode(*in.trimmingProfiles, profileId, PdTrimmingMode_CutInTwo);
    case Group_OneStaple: return PdPpsStaplesWithOne(record, e);
    case Group_TwoStaples: return PdPpsStaplesWithTwo(record, e);
    }
    return false;
}

// Returning a pointer to member lets RunRow repair every kind of row through one assignment. Both
// slot tests map to the same field.
std::uint8_t PdTrayData::*FieldOf(Test_e test)
{
    switch (test) {
    case Test_PrintType: return &PdTrayData::printType;
    case Test_Staple: return &PdTrayData::staple;
    case Test_Punch: return &PdTrayData::punch;
    case Test_FeedDir: return &PdTrayData::feedDirection;
    case Test_Slot:
    case Test_SlotEmbossed: return &PdTrayData::inputSlot;
    }
    return &PdTrayData::inputSlot;
}

// Print type, staple and punch rows pass two numbers because entry and job count differently: the
// first staple row compares the entry with 4 and the job's staple with 3. Feed and slot rows look
// at the entry alone and ignore jobValue, which is -1 there.
bool RowHolds(const Row& row, const PdCoreData& record, const PdTrayData& e)
{
    switch (row.test) {
    case Test_PrintType: return PdPpsEntryOrJob(e.printType, row.entryValue, PdPpsJob<DtDuplex>(record), row.jobValue);
    case Test_Staple: return PdPpsEntryOrJob(e.staple, row.entryValue, PdPpsJob<DtStaple>(record), row.jobValue);
    case Test_Punch: return PdPpsEntryOrJob(e.punch, row.entryValue, PdPpsJob<DtPunch>(record), row.jobValue);
    case Test_FeedDir: return e.feedDirection == row.entryValue;
    case Test_Slot: return e.inputSlot == row.entryValue;
    case Test_SlotEmbossed:
        return e.inputSlot == row.entryValue && PdPpsSlotHasEmbossedMedia(record, e.inputSlot);
    }
    return false;
}

// Whether the entry could follow the body for the field and keep its own paper size.
bool TrialKeepsPaperSize(const PdPpsCheckInputs& in, const PdPpsEntry_t& entry, std::uint8_t PdTrayData::*field,
                         PdCheckPpsConstraints_e kind)
{
    // The trial runs on a copy because the inner checks may rewrite its size. A changed feed
    // direction does not count as a failure, since only size, code, width and height are compared.
    PdPpsEntry_t copy = entry;
    copy.value.*field = 0;
    PdCheckInnerPpsConstraints(in.record, in.options, in.profiles, in.pageSizes, in.trimmingProfiles, copy, kind);
    const PdTrayData& a = copy.value;
    const PdTrayData& b = entry.value;
    return a.pageSize == b.pageSize && a.paperSizeCode == b.paperSizeCode && a.width == b.width && a.height == b.height;
}

// Returns true only when the entry was repaired. A false result may also mean that the row is
// refused but its kind is already running.
bool RunRow(const Row& row, const PdPpsCheckInputs& in, PdPpsEntry_t& entry, PdPpsRunningKinds_t& running)
{
    PdFinalPageSize size = PdGetFinalPageSize(in.record, entry);
    if (!RowHolds(row, in.record, entry.value) || IsAllowed(size, row.constraint, in.options))
        return false;
    // Relaxing the feed direction costs least, so it is tried on the local size first and written
    // to the entry only when it satisfies the constraint. The row's own field then stays as it is.
    if (entry.value.feedDirection != 0 && !PdIsPpsKindRunning(running, PdCheckPps_FeedDir)) {
        size.feedDirection = sc_feedAuto;
        if (IsAllowed(size, row.constraint, in.options)) {
            entry.value.feedDirection = 0;
            CheckInnerPpsConstraints(in, entry, running, PdCheckPps_FeedDir);
            return true;
        }
    }
    if (PdIsPpsKindRunning(running, row.kind))
        return false;
    // A refused staple value 4 becomes 0 if following the body keeps the paper size, else 1; for
    // print type the fallback is 3. Direct rows skip the trial and write 0.
    std::uint8_t PdTrayData::*field = FieldOf(row.test);
    if (row.repair == Repair_Trial)
        entry.value.*field = TrialKeepsPaperSize(in, entry, field, row.kind) ? 0 : row.offValue;
    else
        entry.value.*field = 0;
    CheckInnerPpsConstraints(in, entry, running, row.kind);
    return true;
}
}  // namespace

bool CheckPpsPageSizeConstraints(const PdPpsCheckInputs& in, PdPpsEntry_t& entry, PdPpsRunningKinds_t& running)
{
    if (running.empty())
        return false;
    bool changed = false;
    bool groupHolds = true;
    for (std::size_t i = 0; i < std::size(sc_rows); ++i) {
        const Row& row = sc_rows[i];
        // The condition is evaluated on entering a group and not again inside it, even after a
        // repair. Rows of one group must therefore stay adjacent, or the group is tested again on
        // a changed entry.
        if (i == 0 || sc_rows[i - 1].group != row.group)
            groupHolds = GroupHolds(row.group, in, entry.value);
        if (groupHolds && RunRow(row, in, entry, running))
            changed = true;
    }
    return changed;
}

void AddConstraintPpsPaperSize(const PdPpsCheckInputs& in, PdPpsEntry_t& entry, PdPpsRunningKinds_t& running,
                               bool& changed, PdPaperSizeConstraint_e constraint)
{
    PdFinalPageSize size = PdGetFinalPageSize(in.record, entry);
    if (PdIsPageSizeAllowed(size, constraint, in.options))
        return;
    // Read before any nested check, because both feed-related decisions below rely on the state at
    // entry.
    const bool feedRunning = PdIsPpsKindRunning(running, PdCheckPps_FeedDir);
    if (!feedRunning && size.feedDirection != sc_feedAuto) {
        PdFinalPageSize relaxed = size;
        relaxed.feedDirection = sc_feedAuto;
        if (PdIsPageSizeAllowed(relaxed, constraint, in.options)) {
            entry.value.feedDirection = 0;
            changed = true;
            CheckInnerPpsConstraints(in, entry, running, PdCheckPps_FeedDir);
            // The inner checks may have changed more than the feed direction, so the sheet is
            // computed again before deciding whether the paper size must go too.
            size = PdGetFinalPageSize(in.record, entry);
        }
    }
    if (PdIsPpsKindRunning(running, PdCheckPps_PaperSize) || PdIsPageSizeAllowed(size, constraint, in.options))
        return;

    // The replacement starts from the job's own sheet, not the entry's refused one, but keeps the
    // entry's feed direction.
    PdFinalPageSize basis = PdGetFinalPageSize(in.record);
    basis.feedDirection = static_cast<PdFeedDir_e>(entry.value.feedDirection);
    PdFinalPageSize basisAuto = basis;
    basisAuto.feedDirection = sc_feedAuto;
    if (!entry.value.IsPageSizeSameAsBody() && entry.value.feedDirection != 0 &&
        !PdIsPageSizeAllowed(basis, constraint, in.options) && !feedRunning &&
        PdIsPageSizeAllowed(basisAuto, constraint, in.options)) {
        SetBestSizeBasedOn(in.record, in.options, entry, basisAuto, constraint, in.pageSizes);
        changed = true;
        CheckInnerPpsConstraints(in, entry, running, PdCheckPps_PaperSize);
    } else {
        SetBestSizeBasedOn(in.record, in.options, entry, basis, constraint, in.pageSizes);
    }
    changed = true;
    CheckInnerPpsConstraints(in, entry, running, PdCheckPps_PaperSize);
}

void SetBestSizeBasedOn(const PdCoreData& record, const PdInstallableOptions* options, PdPpsEntry_t& entry,
                        const PdFinalPageSize& basis, PdPaperSizeConstraint_e constraint,
                        const std::list<PdPageSizeData>* pageSizes)
{
    const PdFinalPageSize body = PdGetFinalPageSize(record);
    const TlDimension letter = TlConvertFactor(SafeGetPaperExtensions(pageSizes, PdPageSize_Letter), 1000, 1000);
    PdFinalPageSize candidate = basis;
    candidate.pageSize = PdPageSize_Letter;
    candidate.width = letter.width;
    candidate.height = letter.height;

    // A4 is the fallback and is not tested against the constraint, so callers cannot take the
    // result as allowed. Letter needs both an inch-based basis and a passing test.
    PdPageSize_e chosen = PdPageSize_A4;
    TlDimension extents;
    if (PdGetPaperRegion(basis.pageSize) == PdPaperRegion_Inch && PdIsPageSizeAllowed(candidate, constraint, options)) {
        chosen = PdPageSize_Letter;
        extents = letter;
    } else {
        extents = SafeGetPaperExtensions(pageSizes, PdPageSize_A4);
    }

    PdTrayData& e = entry.value;
    // When the body already has the chosen size, the entry follows it instead of storing a copy.
    // The profile survives only if it carries no page size and none is required.
    if (body.pageSize == chosen) {
        const bool keepProfile = !PdIsPageSizeInPaperProfileRequired() && e.IsPaperProfileWithNoPageSize();
        e.SetPageSizeToSameAsBody(keepProfile ? DeselectPaperProfile_Keep : DeselectPaperProfile_Deselect);
        return;
    }
    // These four fields describe one size and must change together; the trial above compares the
    // same four.
    e.pageSize = static_cast<std::uint8_t>(chosen);
    const char* code = gc_dfPageSize.options[chosen].languages.GetPdlCode(PdPdlLanguages::PdlLanguage_Ppd);
    e.paperSizeCode = code != nullptr ? code : "";
    e.width = extents.width;
    e.height = extents.height;
}

TlDimension SafeGetPaperExtensions(const std::list<PdPageSizeData>* pageSizes, PdPageSize_e size)
{
    if (size == sc_customPageSize)
        return TlDimension(0, 0);
    if (pageSizes != nullptr) {
        // The first matching element wins, and a size absent from the list falls through to the
        // built-in table.
        for (const PdPageSizeData& element : *pageSizes)
            if (element.pageSize == size)
                return TlDimension(element.width, element.height);
    }
    return PdGetPaperSizeExtensions(size, 1000, PdGetPaperSizeAccuracy_Micrometres);
}
