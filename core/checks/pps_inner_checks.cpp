/*
 * Repairs one page-specific entry through rule groups A to I, where the kind of check names the
 * field that was just changed and so picks the group to run. A group tries to keep that field and
 * adapts the others to it, and such a change usually starts a nested run for the field it touched,
 * on the same entry. The list of running kinds is shared by the whole recursion: repairs normally
 * skip a field whose kind is on it, which settles who wins a conflict and keeps the recursion
 * finite. Conditions are read afresh between steps because an earlier repair may have altered the
 * entry.
 */
#include "core/checks/pps_inner_checks.h"

#include <cstring>

#include "core/allowances/finishing_allowances.h"
#include "core/allowances/option_availability.h"
#include "core/allowances/unit_order_predicates.h"
#include "core/checks/pps_media_check.h"
#include "core/checks/pps_page_size_check.h"
#include "core/definitions/page_size_table.h"
#include "core/engine/predicates.h"
#include "core/paper/tray_media.h"
#include "core/procedures/pps_entry_terms.h"
#include "core/procedures/trim_unit_profile_mode.h"
#include "core/ranges/page_specific_entry.h"

namespace {

// The highest insertion count for an entry fed from PdPPSInputSlot_MBT; exactly 250 still passes,
// as the tests use a strict greater-than. On a clash the input slot group cuts the count to 250,
// while the print type and count groups move the slot to Auto.
constexpr std::uint16_t sc_mbtCountLimit = 250;

// A value the options refuse and the sibling tried in its place.
template <class Value>
struct PdPpsSibling {
    Value from;
    Value to;
};

// The search stops at the first row whose from matches, so a second row for the same value would
// never be read.
constexpr PdPpsSibling<PdPPSPunch_e> sc_punchSiblings[] = {{PdPPSPunch_3Holes, PdPPSPunch_4Holes},
                                                            {PdPPSPunch_4Holes, PdPPSPunch_3Holes}};
// There is no chaining: a refused right staple tries the plain single staple, and if that is
// refused too it goes to same-as-body, not on to the left one.
constexpr PdPpsSibling<PdPPSStaple_e> sc_stapleSiblings[] = {{PdPPSStaple_1StapleLeft, PdPPSStaple_1Staple},
                                                              {PdPPSStaple_1StapleRight, PdPPSStaple_1Staple},
                                                              {PdPPSStaple_1Staple, PdPPSStaple_1StapleLeft}};

// One run of the inner checks: its inputs, the entry, the running kinds and its change flag.
struct Run {
    const PdPpsCheckInputs& in;
    PdPpsEntry_t& entry;
    // The caller's list, not a copy, so every nested run sees the kinds opened above it.
    PdPpsRunningKinds_t& running;
    bool changed = false;
    long long jobMediaType = 0;
    bool nUp = false;

    PdTrayData& e() { return entry.value; }
    const PdCoreData& record() const { return in.record; }
    bool Running(PdCheckPpsConstraints_e kind) const { return PdIsPpsKindRunning(running, kind); }

    // The nested result can be dropped because callers set the change flag themselves before they
    // come here.
    void Nested(PdCheckPpsConstraints_e kind) { CheckInnerPpsConstraints(in, entry, running, kind); }

    // Set, flag, nested run of the field's kind; skipped while that kind runs.
    template <class Field, class Value>
    void Repair(Field PdTrayData::*field, Value value, PdCheckPpsConstraints_e kind)
    {
        // An open check means this field is the one being honoured. For example, a slot check that
        // cuts the insertion count starts a count check, and that one cannot move the slot in
        // turn.
        if (Running(kind))
            return;
        Unguarded(field, value, kind);
    }

    // Each use removes its own condition first, so it cannot start itself again.
    template <class Field, class Value>
    void Unguarded(Field PdTrayData::*field, Value value, PdCheckPpsConstraints_e kind)
    {
        // The old value is not compared, so a call counts as a change even if the field already
        // held this value.
        e().*field = static_cast<Field>(value);
        changed = true;
        Nested(kind);
    }

    // Set and flag without a nested run, for a group that corrects the very field it checks; the
    // rest of that group then works on the corrected value.
    template <class Field, class Value>
    void Quiet(Field PdTrayData::*field, Value value)
    {
        e().*field = static_cast<Field>(value);
        changed = true;
    }

    // The number is a PdPaperSizeConstraint_e, while MediaRepair takes a PdMediaDataConstraint_e,
    // so 28 here and 28 there are different rules.
    void SizeTest(unsigned int constraint)
    {
        AddConstraintPpsPaperSize(in, entry, running, changed, static_cast<PdPaperSizeConstraint_e>(constraint));
    }

    // The given field is the last to yield: the paper profile and then the input slot are tried
    // first, and the field stays as it is while its own kind runs.
    void MediaRepair(unsigned int constraint, std::uint8_t PdTrayData::*field, std::uint8_t value,
                     PdCheckPpsConstraints_e kind)
    {
        if (PdPpsMediaRepair(in, entry, running, static_cast<PdMediaDataConstraint_e>(constraint), field, value, kind))
            changed = true;
    }

    // Judged from the job and the entry together, unlike a plain comparison with the entry's
    // staple field.
    bool StapleIs(PdStaple_e choice) const { return PdPpsStapleIs(in.record, entry.value, choice); }
    bool PunchIs(PdPunch_e choice) const { return PdPpsPunchIs(in.record, entry.value, choice); }
    bool PunchIsStreampunch() const
    {
        return PunchIs(PdPunch_GBCStreampunch) || PunchIs(PdPunch_GBCDoubleStreampunch);
    }
    bool IsOneStaple() const
    {
        return StapleIs(PdStaple_1Staple) || StapleIs(PdStaple_1StapleLeft) || StapleIs(PdStaple_1StapleRight);
    }
    bool IsTwoStaples() const
    {
        return StapleIs(PdStaple_2StaplesNarrow) || StapleIs(PdStaple_2StaplesNormal) ||
               StapleIs(PdStaple_2StaplesWide);
    }
    // A streampunch with the post inserter or a multi-folder ahead of the punch unit.
    bool PelionFeedsPostInserter() const
    {
        return in.options != nullptr && HasPelion(in.options) &&
               (PdPpsOption<DtPostInserter>(in.options) == PdPostInserter_ZV_220 ||
                HasMultiFolderAndPelionIsInFront(in.options));
    }
    // A staple or punch value the options do not allow falls back to the first sibling of its
    // row that they do allow, else to same-as-body; without the unit at all, every value from
    // the first real one on goes back to same-as-body.
    template <class Value, std::size_t N>
    void FallBackFromUnavailable(std::uint8_t PdTrayData::*field, bool unitAllowed, const std::list<Value>& unavailable,
                                 const PdPpsSibling<Value> (&siblings)[N], Value firstReal, Value sameAsBody)
    {
        const std::uint8_t value = e().*field;
        if (!unitAllowed) {
            // Relies on the enum order: everything from firstReal up is a real choice, and the
            // values below it are left alone.
            if (value >= firstReal)
                Quiet(field, sameAsBody);
            return;
        }
        if (!contains(unavailable, value))
            return;
        // With 3 holes refused and 4 allowed the entry gets 4 holes; with both refused it gets
        // same-as-body. A value without a row, such as 2 holes, goes straight to same-as-body.
        Value to = sameAsBody;
        for (const PdPpsSibling<Value>& sibling : siblings)
            if (sibling.from == value) {
                if (!contains(unavailable, sibling.to))
                    to = sibling.to;
                break;
            }
        Quiet(field, to);
    }

    // With staples on the entry, a pair of staples and holes it cannot finish turns the other
    // feature off (unless that feature's own check is running); without staples, finish
    // stapling goes off.
    void RepairStapleAndPunchClash(std::uint8_t PdTrayData::*other, std::uint8_t off, PdCheckPpsConstraints_e otherKind)
    {
        if (PdPpsStaples(record(), e())) {
            // The guard covers the test as well as the change, so when the other feature's check
            // started this run, its value stands and this feature has to adapt.
            if (!Running(otherKind) && StapleAndPunchClash()) {
                e().*other = off;
                changed = true;
                Nested(otherKind);
            }
        } else if (e().finishStapling != PdPPSFinishStapling_Off) {
            Repair(&PdTrayData::finishStapling, PdPPSFinishStapling_Off, PdCheckPps_FinishStapling);
        }
    }

    // The sizes that staples and 3 or 4 holes together allow; both features test them.
    void StaplesWithHolesSizeTests()
    {
        // One staple with 4 holes runs test 33, two staples with 3 holes run test 32. The punch is
        // read again before each test, since a test may change the entry.
        if (IsOneStaple()) {
            if (PunchIs(PdPunch_3Holes))
                SizeTest(31);
            if (PunchIs(PdPunch_4Holes))
                SizeTest(33);
        }
        if (IsTwoStaples()) {
            if (PunchIs(PdPunch_3Holes))
                SizeTest(32);
            if (PunchIs(PdPunch_4Holes))
                SizeTest(34);
        }
    }

    // The staple and punch pairs one entry cannot finish together (G2 and H2).
    bool StapleAndPunchClash() const
    {
        const bool fourHolesNarrow = PunchIs(PdPunch_4Holes) &&
                                     (StapleIs(PdStaple_2StaplesNormal) || StapleIs(PdStaple_2StaplesNarrow)) &&
                                     PdPpsOption<DtPunchUnit>(in.options) == PdPunchUnit_ZV_221_4;
        // The double streampunch needs no staple condition here, because the caller asks only once
        // it knows the entry has staples.
        return fourHolesNarrow || (PunchIs(PdPunch_GBCStreampunch) && IsTwoStaples()) ||
               PunchIs(PdPunch_GBCDoubleStreampunch);
    }
};

// The order matters where a test changes the entry: the later choices are then judged against the
// changed staple.
constexpr PdStaple_e sc_staplesInTestOrder[] = {PdStaple_1Staple,       PdStaple_1StapleLeft,
                                                 PdStaple_1StapleRight,  PdStaple_2StaplesNarrow,
                                                 PdStaple_2StaplesNormal, PdStaple_2StaplesWide};

// Print type, insertions, duplex.
void GroupA(Run& run)
{
    PdTrayData& e = run.e();
    const PdCoreData& record = run.record();
    const PdPPSInputSlot_e piSlot = PdPpsPostInserterSlot(run.in.options, nullptr);
    const bool hasPiSlot = piSlot != sc_noPPSInputSlot;

    // A post inserter slot and an insertion count make sense only on an insertion. Here the print
    // type wins and both are reset; the slot and count groups settle the same conflict by changing
    // the print type.
    if (!e.IsInsertion()) {
        if (e.IsPITray())
            run.Repair(&PdTrayData::inputSlot, PdPPSInputSlot_Auto, PdCheckPps_InputSlot);
        if (e.multiInsertionCount != 0)
            run.Repair(&PdTrayData::multiInsertionCount, 0, PdCheckPps_MultiInsertionCount);
    }
    // A sheet before the first page belongs to no page range. The ranges are dropped here, whereas
    // a page range check keeps them and changes the print type.
    if (PdPpsIsBlankBeforeFirstPage(e) && !run.entry.ranges.empty() && !run.Running(PdCheckPps_PageRanges)) {
        run.entry.ranges.clear();
        run.changed = true;
        run.Nested(PdCheckPps_PageRanges);
    }
    if (e.IsBlankInsert()) {
        // A blank insert of zero sheets becomes one sheet. The count group meets the same state
        // with the count as the wanted value and gives up the insertion instead.
        if (e.multiInsertionCount == 0)
            run.Repair(&PdTrayData::multiInsertionCount, 1, PdCheckPps_MultiInsertionCount);
        if (e.GetMultiInsertionCount() > sc_mbtCountLimit && e.inputSlot == PdPPSInputSlot_MBT)
            run.Repair(&PdTrayData::inputSlot, PdPPSInputSlot_Auto, PdCheckPps_InputSlot);
    }
    // Unguarded, so this also applies during a slot check; it ends because the slot is no longer
    // Auto. Null options or an uninstallable tray 1 leave the slot as it is.
    if (e.inputSlot == PdPPSInputSlot_Auto && PdPpsJob<DtLayout>(record) == PdLayout_Booklet &&
        run.in.options != nullptr &&
        !IsConstrainedToInstallableOptions<DtInputSlot>(static_cast<DtInputSlot::CoreData_t>(PdInputSlot_Tray1),
                                                        *run.in.options) &&
        PdPpsIsBlankBeforeFirstPage(e))
        run.Unguarded(&PdTrayData::inputSlot, PdPPSInputSlot_Tray1, PdCheckPps_InputSlot);
    // Runs after the tray 1 rule, so for an envelope job with a post inserter slot this choice
    // replaces tray 1.
    if (!e.IsPITray() && hasPiSlot &&
        (run.jobMediaType == PdMediaTypeAuto_Envelope || (run.nUp && PdPpsIsBlankBeforeFirstPage(e))))
        run.Unguarded(&PdTrayData::inputSlot, piSlot, PdCheckPps_InputSlot);
    for (PdStaple_e staple : sc_staplesInTestOrder)
        if (run.StapleIs(staple))
            run.SizeTest(26);
    if (run.PunchIs(PdPunch_2Holes))
        run.SizeTest(28);
    if (PdPpsIsDoubleSided(record, e))
        run.SizeTest(1);
    const bool duplexJob = PdPpsJob<DtDuplex>(record) == PdDuplex_True;
    // Asked again because the size test above may have changed the entry. In a duplex job
    // same-as-body would still mean two sides, so single-sided must be set explicitly; in a
    // simplex job same-as-body already gives one side.
    if (PdPpsIsDoubleSided(record, e))
        run.MediaRepair(0, &PdTrayData::printType,
                        duplexJob ? PdPPSPrintType_PrintSingleSided : PdPPSPrintType_SameAsBody,
                        PdCheckPps_PrintType);
    const bool faceDown = PdPpsJob<DtFaceUp>(record) == PdFaceUp_False;
    // A printing entry keeps printing: the same choice as for a double-sided one.
    if (faceDown && PdPpsIsSingleSided(record, e))
        run.MediaRepair(0, &PdTrayData::printType,
                        duplexJob ? PdPPSPrintType_PrintSingleSided : PdPPSPrintType_SameAsBody,
                        PdCheckPps_PrintType);
    // The mirror of the choice above, aiming at two sides: same-as-body does that in a duplex job,
    // and a simplex job needs the explicit value.
    if (faceDown && PdPpsIsSingleSided(record, e))
        run.MediaRepair(1, &PdTrayData::printType,
                        duplexJob ? PdPPSPrintType_SameAsBody : PdPPSPrintType_PrintDoubleSided,
                        PdCheckPps_PrintType);
    if (PdPpsPrints(e) && hasPiSlot && run.jobMediaType == PdMediaTypeAuto_Envelope)
        run.Repair(&PdTrayData::inputSlot, piSlot, PdCheckPps_InputSlot);
}

// Input slot.
void GroupB(Run& run)
{
    PdTrayData& e = run.e();
    std::list<PdUniversalTray_e> unavailable;
    PdPPSInputSlot_e piSlot = sc_noPPSInputSlot;
    // Without options the list stays empty and no post inserter slot is known, so no slot is
    // refused below.
    if (run.in.options != nullptr) {
        PdGetInstallableOptionsConstrainedInputSlots(*run.in.options, unavailable);
        piSlot = PdPpsPostInserterSlot(run.in.options, &unavailable);
    }
    // A refused post inserter slot moves to the one picked with the unavailable list in hand, so
    // that the sheet stays an insert if possible; other slots go to Auto.
    if (contains(unavailable, PdConvertTray(static_cast<PdPPSInputSlot_e>(e.inputSlot))))
        run.Quiet(&PdTrayData::inputSlot,
                  e.IsPITray() && piSlot != sc_noPPSInputSlot ? piSlot : PdPPSInputSlot_Auto);
    // Comes after the slot fallback so that the media is judged for the slot the entry ends up
    // with.
    if (CheckPpsMediaDataConstraints(run.in, run.entry, run.running))
        run.changed = true;
    if (e.IsPITray()) {
        if (PdPpsPrints(e))
            run.Repair(&PdTrayData::printType, PdPPSPrintType_InsertBlankSheet, PdCheckPps_PrintType);
        // With the slot as the wanted value the streampunch goes; the punch group resolves the
        // same pair by moving the slot to Auto.
        if (!run.Running(PdCheckPps_Punch) && run.PunchIsStreampunch() && run.PelionFeedsPostInserter()) {
            e.punch = PdPPSPunch_SameAsBody;
            run.changed = true;
            run.Nested(PdCheckPps_Punch);
        }
    }
    if (e.inputSlot == PdPPSInputSlot_MBT && e.GetMultiInsertionCount() > sc_mbtCountLimit)
        run.Repair(&PdTrayData::multiInsertionCount, sc_mbtCountLimit, PdCheckPps_MultiInsertionCount);
    // The test number is computed from the slot's enum value, so reordering the slots would
    // silently select other tests. The same holds for the embossed media tests below.
    if (e.inputSlot >= PdPPSInputSlot_Tray1 && e.inputSlot <= PdPPSInputSlot_PITray2)
        run.SizeTest(40u + e.inputSlot);
    if (PdPpsSlotHasEmbossedMedia(run.record(), e.inputSlot))
        run.SizeTest(53u + e.inputSlot);
    if (PdPpsPrints(e) && run.jobMediaType == PdMediaTypeAuto_Envelope)
        run.Repair(&PdTrayData::printType, PdPPSPrintType_InsertBlankSheet, PdCheckPps_PrintType);
}

// Multi-insertion count.
void GroupC(Run& run)
{
    PdTrayData& e = run.e();
    // A nonzero count is taken as the wish to insert, so a printing entry with count 3 becomes a
    // blank insert. Started from the print type, the same entry would keep printing and lose its
    // count.
    if (e.multiInsertionCount != 0 && PdPpsPrints(e))
        run.Repair(&PdTrayData::printType, PdPPSPrintType_InsertBlankSheet, PdCheckPps_PrintType);
    if (e.multiInsertionCount == 0 && e.IsBlankInsert())
        run.Repair(&PdTrayData::printType, PdPPSPrintType_SameAsBody, PdCheckPps_PrintType);
    if (e.GetMultiInsertionCount() > sc_mbtCountLimit && e.inputSlot == PdPPSInputSlot_MBT)
        run.Repair(&PdTrayData::inputSlot, PdPPSInputSlot_Auto, PdCheckPps_InputSlot);
}

// Page ranges.
void GroupD(Run& run)
{
    // Keeps the ranges and turns the sheet before the first page into an ordinary blank insert,
    // which may carry them.
    if (!run.entry.ranges.empty() && PdPpsIsBlankBeforeFirstPage(run.e()))
        run.Repair(&PdTrayData::printType, PdPPSPrintType_InsertBlankSheet, PdCheckPps_PrintType);
}

bool FeedContradictsTabPaper(const PdTrayData& e)
{
    // Short-edge-feed tab paper contradicts long edge, other tab paper contradicts short edge.
    // Auto contradicts neither, which is why it serves as the repair value.
    const PdPageSize_e size = static_cast<PdPageSize_e>(e.pageSize);
    return PdIsSefTabPaper(size) ? e.feedDirection == PdPPSFeedDir_LongEdge
                                 : e.feedDirection == PdPPSFeedDir_ShortEdge;
}

// Paper size and paper profile.
void GroupE(Run& run)
{
    PdTrayData& e = run.e();
    const PdCoreData& record = run.record();
    // No nested run is needed, since the page size checks that follow in this group see the new
    // size.
    if (run.in.options != nullptr &&
        IsConstrainedToInstallableOptions<DtTargetPaperSize>(
            static_cast<DtTargetPaperSize::CoreData_t>(PdPageSizeToTargetPaperSize(static_cast<PdPageSize_e>(e.pageSize))),
            *run.in.options)) {
        e.SetPageSizeToSameAsBody(DeselectPaperProfile_Deselect);
        run.changed = true;
    }
    if (CheckPpsPageSizeConstraints(run.in, run.entry, run.running))
        run.changed = true;
    const std::string profileMarker = PdTrayData::PaperProfilePaperSizeCode();
    // The size code says the size comes from a profile, yet none is selected. The guard skips this
    // in a paper size check, so it takes effect when the group runs as part of the full check.
    if (e.paperProfileIndex == 0 && e.paperSizeCode == profileMarker && run.in.profiles != nullptr &&
        !run.Running(PdCheckPps_PaperSize)) {
        // The first visible profile only: applying every one would leave an arbitrary last one.
        for (const PdPaperProfileData& profile : *run.in.profiles) {
            if (profile.hidden)
                continue;
            e.SetToPaperProfile(&profile);
            run.changed = true;
            run.Nested(PdCheckPps_PaperSize);
            break;
        }
    }
    // Here the paper size wins and the direction gives way; the feed direction group keeps the
    // direction and swaps the tab size for its plain one.
    if (PdIsTabPaper(static_cast<PdPageSize_e>(e.pageSize)) && !run.Running(PdCheckPps_FeedDir) &&
        FeedContradictsTabPaper(e)) {
        e.feedDirection = PdPPSFeedDir_Auto;
        run.changed = true;
        run.Nested(PdCheckPps_FeedDir);
    }
    // Still true only if no visible profile could be applied, so the marker is cleared rather than
    // left pointing at nothing.
    if (e.paperProfileIndex == 0 && e.paperSizeCode == profileMarker)
        run.Repair(&PdTrayData::paperSizeCode, PdTrayData::SameAsBodyPaperSizeCode(), PdCheckPps_PaperSize);
    if (!PdIsEqual<DtTargetSettings>(record, run.in.options, 0))
        run.SizeTest(70);
    // Both position settings share test 71; the job holds one value, so at most one of the two
    // lines runs it.
    if (PdPpsJob<DtAutoImageAdjustment>(record) == PdAutoImageAdjustment_PositionGradation)
        run.SizeTest(71);
    if (PdPpsJob<DtAutoImageAdjustment>(record) == PdAutoImageAdjustment_Position)
        run.SizeTest(71);
    if (PdPpsJob<DtFold>(record) == PdFold_MultiLetterFold)
        run.SizeTest(17);
    if (PdPpsJob<DtFold>(record) == PdFold_MultiCenterFold)
        run.SizeTest(18);
    if (PdPpsJob<DtAutoDuplexAdjustment>(record) == PdAutoDuplexAdjustment_True)
        run.SizeTest(72);
}

// Feed direction.
void GroupF(Run& run)
{
    PdTrayData& e = run.e();
    // The direction is the wanted value here, so the size loses its tab. If the plain size is not
    // in the list, the entry stays unchanged.
    if (PdIsTabPaper(static_cast<PdPageSize_e>(e.pageSize)) && run.in.pageSizes != nullptr &&
        FeedContradictsTabPaper(e)) {
        const PdPageSize_e plain = PdUnTabbifyPageSize(static_cast<PdPageSize_e>(e.pageSize));
        for (const PdPageSizeData& size : *run.in.pageSizes) {
            if (size.pageSize != plain)
                continue;
            if (!run.Running(PdCheckPps_PaperSize)) {
                // The name may fill its array without a terminator, so the length is bounded by
                // the array size. Code, size, width and height are copied together because they
                // describe one paper.
                e.paperSizeCode.assign(size.name, strnlen(size.name, sizeof(size.name)));
                e.pageSize = static_cast<std::uint8_t>(size.pageSize);
                e.width = size.width;
                e.height = size.height;
                run.changed = true;
                run.Nested(PdCheckPps_PaperSize);
            }
            break;
        }
    }
    if (e.feedDirection == PdPPSFeedDir_LongEdge)
        run.SizeTest(65);
    if (e.feedDirection == PdPPSFeedDir_ShortEdge)
        run.SizeTest(65);
    if (CheckPpsPageSizeConstraints(run.in, run.entry, run.running))
        run.changed = true;
}

// Punch.
void GroupG(Run& run)
{
    PdTrayData& e = run.e();
    const PdCoreData& record = run.record();
    const PdInstallableOptions* options = run.in.options;
    std::list<PdPPSPunch_e> unavailable;
    // Without options nothing is listed as unavailable, and only the unit test in the fallback can
    // still reject a value.
    if (options != nullptr)
        PdGetInstallableOptionsConstrainedPunch(*options, unavailable);
    // Must come first: the clash, slot and size rules below should judge the punch that is really
    // left, not one the options refuse.
    run.FallBackFromUnavailable(&PdTrayData::punch, PdIsPunchAllowed(options), unavailable, sc_punchSiblings,
                                PdPPSPunch_2Holes, PdPPSPunch_SameAsBody);
    run.RepairStapleAndPunchClash(&PdTrayData::staple, PdPpsStapleOffValue(record), PdCheckPps_Staple);
    if (run.PunchIsStreampunch() && run.PelionFeedsPostInserter() && e.IsPITray())
        run.Repair(&PdTrayData::inputSlot, PdPPSInputSlot_Auto, PdCheckPps_InputSlot);
    // Unguarded, so that it works even when a print type check led here; same-as-body is no longer
    // a tab, which ends the repetition.
    if (run.PunchIs(PdPunch_GBCDoubleStreampunch) && e.IsTab())
        run.Unguarded(&PdTrayData::printType, PdPPSPrintType_SameAsBody, PdCheckPps_PrintType);
    if (run.in.trimmingProfiles != nullptr) {
        const unsigned short profileId = record.Member<DtTrimUnitProfileId>().Val();
        // Zero means no hole test. A cut-in-two job whose profile has the square cut mode gets 35,
        // 36 and 37 for 2, 3 and 4 holes; otherwise a profile without the cut-in-two mode gets 28,
        // 29 and 30.
        unsigned int first = 0;
        if (PdPpsJob<DtLayout>(record) == PdLayout_CutInTwo &&
            PdHasTrimUnitProfileMode(*run.in.trimmingProfiles, profileId, PdTrimmingMode_SquareCut))
            first = 35;
        else if (!PdHasTrimUnitProfileMode(*run.in.trimmingProfiles, profileId, PdTrimmingMode_CutInTwo))
            first = 28;
        if (first != 0) {
            if (run.PunchIs(PdPunch_2Holes))
                run.SizeTest(first);
            if (run.PunchIs(PdPunch_3Holes))
                run.SizeTest(first + 1);
            if (run.PunchIs(PdPunch_4Holes))
                run.SizeTest(first + 2);
        }
    }
    run.StaplesWithHolesSizeTests();
    if (run.PunchIs(PdPunch_GBCStreampunch))
        run.SizeTest(38);
    if (run.PunchIs(PdPunch_GBCDoubleStreampunch))
        run.SizeTest(39);
    constexpr PdPunch_e punches[] = {PdPunch_2Holes, PdPunch_3Holes, PdPunch_4Holes, PdPunch_GBCStreampunch,
                                     PdPunch_GBCDoubleStreampunch};
    // The array order sets the constraint: 2 holes give 28 and the double streampunch, at index 4,
    // gives 32. During a punch check only the profile or slot can yield, as the punch kind is
    // running.
    for (unsigned int i = 0; i < std::size(punches); ++i)
        if (run.PunchIs(punches[i]))
            run.MediaRepair(28 + i, &PdTrayData::punch, PdPpsPunchOffValue(record), PdCheckPps_Punch);
}

// Staple.
void GroupH(Run& run)
{
    const PdCoreData& record = run.record();
    const PdInstallableOptions* options = run.in.options;
    std::list<PdPPSStaple_e> unavailable;
    if (options != nullptr)
        PdGetInstallableOptionsConstrainedStaple(*options, record, unavailable);
    run.FallBackFromUnavailable(&PdTrayData::staple, PdIsStapleAllowed(options), unavailable, sc_stapleSiblings,
                                PdPPSStaple_1StapleLeft, PdPPSStaple_SameAsBody);
    // The counterpart of the call in the punch group: here the staple is the wanted value and the
    // punch is turned off on a clash.
    run.RepairStapleAndPunchClash(&PdTrayData::punch, PdPpsPunchOffValue(record), PdCheckPps_Punch);
    for (PdStaple_e staple : sc_staplesInTestOrder)
        if (run.StapleIs(staple))
            run.SizeTest(26);
    run.StaplesWithHolesSizeTests();
    if (PdPpsJob<DtFold>(record) == PdFold_ZFold)
        for (PdStaple_e staple : sc_staplesInTestOrder)
            if (run.StapleIs(staple))
                run.SizeTest(27);
    // All staple choices share media constraint 26. Once a repair has removed the staple, the
    // remaining passes find no match.
    for (PdStaple_e staple : sc_staplesInTestOrder)
        if (run.StapleIs(staple))
            run.MediaRepair(26, &PdTrayData::staple, PdPpsStapleOffValue(record), PdCheckPps_Staple);
}

// Finish stapling.
void GroupI(Run& run)
{
    PdTrayData& e = run.e();
    if (!PdIsStapleAllowed(run.in.options) && e.finishStapling != PdPPSFinishStapling_Off)
        run.Quiet(&PdTrayData::finishStapling, PdPPSFinishStapling_Off);
    if (e.finishStapling != PdPPSFinishStapling_Off) {
        // Finish stapling is the wanted value, so what opposes it goes. These tests read the
        // entry's own fields; a punch or staple taken over from the job is not touched here.
        if (e.punch == PdPPSPunch_GBCDoubleStreampunch)
            run.Repair(&PdTrayData::punch, PdPPSPunch_SameAsBody, PdCheckPps_Punch);
        if (e.staple == PdPPSStaple_None)
            run.Repair(&PdTrayData::staple, PdPPSStaple_SameAsBody, PdCheckPps_Staple);
    }
}

using Group_t = void (*)(Run&);

// The groups each kind runs, in order A to I.
struct KindGroups {
    PdCheckPpsConstraints_e kind;
    // Places a row does not fill are null, and the loop that runs the groups skips them.
    Group_t groups[9];
};

constexpr KindGroups sc_kindGroups[] = {
    {PdCheckPps_All, {GroupA, GroupB, GroupC, GroupD, GroupE, GroupF, GroupG, GroupH, GroupI}},
    {PdCheckPps_PrintType, {GroupA}},
    {PdCheckPps_InputSlot, {GroupB}},
    {PdCheckPps_MultiInsertionCount, {GroupC}},
    {PdCheckPps_Punch, {GroupG}},
    {PdCheckPps_Staple, {GroupH}},
    {PdCheckPps_PageRanges, {GroupD}},
    {PdCheckPps_FeedDir, {GroupF}},
    {PdCheckPps_FinishStapling, {GroupI}},
    {PdCheckPps_PaperSize, {GroupE}},
    {PdCheckPps_PrintTypeOnly, {GroupA}},
};
}  // namespace

bool CheckInnerPpsConstraints(const PdPpsCheckInputs& in, PdPpsEntry_t& entry, PdPpsRunningKinds_t& running,
                              PdCheckPpsConstraints_e kind)
{
    // Returns before the push, so the list stays as it was. The combined kind is split into two
    // real runs by PdCheckInnerPpsConstraints.
    if (kind == PdCheckPps_None || kind == PdCheckPps_InputSlotWithProfile)
        return false;

    // The kind stays running until this run ends, however it ends.
    class PopOnExit {
    public:
        explicit PopOnExit(PdPpsRunningKinds_t& list) : m_list(list) {}
        ~PopOnExit() { m_list.pop_back(); }
        // A copy would pop a second time and remove the kind of an outer run.
        PopOnExit(const PopOnExit&) = delete;
        PopOnExit& operator=(const PopOnExit&) = delete;

    private:
        PdPpsRunningKinds_t& m_list;
    };
    running.push_back(kind);
    const PopOnExit pop(running);

    Run run{in, entry, running};
    // Read from the job alone, without the entry, and once per run; a nested run reads it again
    // for itself.
    run.jobMediaType = static_cast<long long>(PdGetCurrentMediaData(in.record, GetCurrentMediaDataMode_ProfileFirst).mediaType);
    const long long layout = PdPpsJob<DtLayout>(in.record);
    run.nUp = layout == PdLayout_2in1 || layout == PdLayout_4in1Horizontal || layout == PdLayout_4in1Vertical;
    for (const KindGroups& entryOfKind : sc_kindGroups) {
        if (entryOfKind.kind != kind)
            continue;
        for (Group_t group : entryOfKind.groups)
            if (group != nullptr)
                group(run);
    }
    return run.changed;
}

bool PdCheckInnerPpsConstraints(const PdCoreData& record, const PdInstallableOptions* options,
                                const PdPaperProfiles_t* profiles, const std::list<PdPageSizeData>* pageSizes,
                                const std::list<PdTrimmingProfile>* trimmingProfiles, PdPpsEntry_t& entry,
                                PdCheckPpsConstraints_e kind)
{
    const PdPpsCheckInputs in{record, options, profiles, pageSizes, trimmingProfiles};
    PdPpsRunningKinds_t running;
    if (kind != PdCheckPps_InputSlotWithProfile)
        return CheckInnerPpsConstraints(in, entry, running, kind);
    // The paper size run may move the slot while repairing media, so the caller's slot is saved
    // and then judged against the final size. The running list is empty again between the two
    // runs.
    const std::uint8_t slot = entry.value.inputSlot;
    const bool sizeChanged = CheckInnerPpsConstraints(in, entry, running, PdCheckPps_PaperSize);
    entry.value.inputSlot = slot;
    const bool slotChanged = CheckInnerPpsConstraints(in, entry, running, PdCheckPps_InputSlot);
    return sizeChanged || slotChanged;
}
