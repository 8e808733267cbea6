/*
 * Turns one page-specific entry into changes on the job record, through a constant table whose
 * tests, changes and steps all work on one shared context. A test reads the entry, the job's
 * present values or the installed units, and when it is true its row's change runs on the record;
 * a step does its own checking and writing. Writes land in the same record that later tests read,
 * so the order of the rows is part of the logic: row 27 sees the fold that rows 10 and 26 left,
 * and row 48 acts only if rows 33 to 39 left a punch.
 */
#pragma once
// The job-wide options one page-specific entry contradicts, as data: 66 rows in the order they
// run, each "while the entry (and the installed units) say so, a free feature holding one of
// these values becomes W", or a step of its own where the new value comes from the entry or
// several features change. Every row reads the record as the rows before it left it.

#include <cstddef>
#include <cstdint>

#include "core/allowances/media_constraint.h"
#include "core/allowances/option_availability.h"
#include "core/allowances/page_size_allowance.h"
#include "core/allowances/unit_order_predicates.h"
#include "core/definitions/definition_enums.h"
#include "core/definitions/feature_families.h"
#include "core/definitions/tray_table.h"
#include "core/engine/constrained_set_wrappers.h"
#include "core/engine/constraints_mode.h"
#include "core/engine/predicates.h"
#include "core/procedures/pps_entry_terms.h"
#include "core/procedures/value_rows.h"
#include "core/ranges/page_specific_entry.h"

// One entry being applied to the job.
struct PdPpsTrayRowContext {
    // Shared by all rows and written in place, so a value read before one row runs may be stale
    // for the next.
    PdCoreData& record;
    // Carries what the rows need besides the record: the installed options, the printer data with
    // its constraints mode, and the answer to whether a feature may still be changed.
    PdConstrainedSetExParams& params;
    // The whole ranged entry, not just its value, because the page size and media lookups take it
    // with its range. It is a reference, so the context must not outlive the list it was built
    // from.
    const PdRangeOf<PdTrayData>& entry;

    const PdTrayData& E() const { return entry.value; }
    // May be null. The unit questions pass it on as it is, but code that dereferences it has to
    // check first, as FinishStaplingAllowed does.
    const PdInstallableOptions* Options() const { return params.m_installableOptions; }
};

using PdPpsEntryTest_t = bool (*)(const PdPpsTrayRowContext& c);
using PdPpsEntryStep_t = void (*)(PdPpsTrayRowContext& c);

// Without a step: while `test` holds, the change acts (most are "a free feature holding one of
// these values becomes W"). With one: `step` decides and acts alone.
struct PdPpsTrayRow {
    // Null in a row made by Step. That holds only because the loop over the table looks at `step`
    // first and calls `test` just when there is none.
    PdPpsEntryTest_t test;
    // Left default-built and unused when the row has a step.
    PdRowChange change;
    // Its being null or not is what tells the two kinds of row apart, so a row must not rely on
    // both a test and a step.
    PdPpsEntryStep_t step = nullptr;
};

namespace pd_pps_tray_rows {

// The installed units the rows ask about; none is installed without options.
inline bool HasBinder(const PdPpsTrayRowContext& c)
{
    return PdIsEqual<DtBinder>(c.record, c.Options(), PdBinder_ZV_214);
}
inline bool HasPostInserter(const PdPpsTrayRowContext& c)
{
    return PdIsEqual<DtPostInserter>(c.record, c.Options(), PdPostInserter_ZV_220);
}
inline bool HasSaddleStitcher(const PdPpsTrayRowContext& c)
{
    return PdIsEqual<DtSaddleStitcher>(c.record, c.Options(), PdSaddleStitcher_ZV_224) ||
           PdIsEqual<DtSaddleStitcher>(c.record, c.Options(), PdSaddleStitcher_ZV_226);
}
inline bool HasMultiFolder(const PdPpsTrayRowContext& c)
{
    return PdIsEqual<DtMultiFolder>(c.record, c.Options(), PdMultiFolder_ZV_205_23) ||
           PdIsEqual<DtMultiFolder>(c.record, c.Options(), PdMultiFolder_ZV_205_24);
}
inline bool HasPunchUnit(const PdPpsTrayRowContext& c)
{
    // Any one of the four units is enough. BinAgainstHoles asks this only after it has found no
    // multi-folder.
    for (const int unit : {PdPunchUnit_ZV_221_2, PdPunchUnit_ZV_221_23, PdPunchUnit_ZV_221_24, PdPunchUnit_ZV_221_4})
        if (PdIsEqual<DtPunchUnit>(c.record, c.Options(), unit))
            return true;
    return false;
}
inline bool HasFinisherBehindMultiFolder(const PdPpsTrayRowContext& c)
{
    return PdIsEqual<DtThirdPartyFinisher>(c.record, c.Options(), PdThirdPartyFinisher_ZV_205_Middle);
}

// The entry's own fields and the derived terms.
inline bool Punches(const PdPpsTrayRowContext& c)
{
    return PdPpsPunches(c.record, c.E());
}
inline bool Staples(const PdPpsTrayRowContext& c)
{
    return PdPpsStaples(c.record, c.E());
}
inline bool IsTab(const PdPpsTrayRowContext& c)
{
    return c.E().IsTab();
}
// Tells only where the entry's sheets come from, not that the unit is installed.
// PostInserterWithUnit asks for both.
inline bool IsPostInserterEntry(const PdPpsTrayRowContext& c)
{
    return c.E().IsPITray();
}
inline bool IsBeforeFirstPage(const PdPpsTrayRowContext& c)
{
    return PdPpsIsBlankBeforeFirstPage(c.E());
}
// Both ends count. The test rests on the order of the punch enum, so a value added between two
// ends in use would join the range without any change here.
inline bool PunchIn(const PdPpsTrayRowContext& c, int first, int last)
{
    return c.E().punch >= first && c.E().punch <= last;
}
inline bool PunchesHoles(const PdPpsTrayRowContext& c)  // 2Holes to 4Holes
{
    return PunchIn(c, PdPPSPunch_2Holes, PdPPSPunch_4Holes);
}
inline bool PunchesAny(const PdPpsTrayRowContext& c)  // 2Holes to GBCDoubleStreampunch
{
    return PunchIn(c, PdPPSPunch_2Holes, PdPPSPunch_GBCDoubleStreampunch);
}
inline bool StaplesAny(const PdPpsTrayRowContext& c)  // 1StapleLeft to 2StaplesNarrow
{
    return c.E().staple >= PdPPSStaple_1StapleLeft && c.E().staple <= PdPPSStaple_2StaplesNarrow;
}
// Finish stapling is a field of its own beside `staple`, so an entry can pass this test and fail
// StaplesAny, or the other way round.
inline bool FinishStaples(const PdPpsTrayRowContext& c)
{
    return c.E().finishStapling != PdPPSFinishStapling_Off;
}
// True when the size is not allowed. The constraint comes in as a plain int and is cast here, so
// that row 61 can compute its number from the input slot.
inline bool PageSizeFails(const PdPpsTrayRowContext& c, int constraint)
{
    return !PdIsPageSizeAllowed(PdGetFinalPageSize(c.record, c.entry), static_cast<PdPaperSizeConstraint_e>(constraint),
                                c.Options());
}
// The media counterpart of PageSizeFails. Its numbers belong to a different enum, so the same
// number passed to both functions names two unrelated constraints.
inline bool MediaFails(const PdPpsTrayRowContext& c, int constraint)
{
    return !PdIsMediaDataAllowed(PdGetCurrentMediaData(c.record, c.entry, GetCurrentMediaDataMode_ProfileFirst),
                                 static_cast<PdMediaDataConstraint_e>(constraint), c.Options());
}
template <class Dt>
long long Job(const PdPpsTrayRowContext& c)
{
    // Read from the record at the moment of the call, so a test sees what the rows before it
    // wrote. The wide return type lets values of different features be compared with plain enum
    // constants.
    return PdPpsJob<Dt>(c.record);
}

// Rows 33 and 37: the streampunch unit cannot take sheets from the post-inserter.
inline bool PostInserterPassesPelion(const PdPpsTrayRowContext& c)
{
    // A post-inserter entry is not enough by itself: HasPelion must hold, and so must one of the
    // two unit questions after it. If neither of those does, the job keeps its streampunch.
    return IsPostInserterEntry(c) && HasPelion(c.Options()) &&
           (HasPostInserter(c) || HasMultiFolderAndPelionIsInFront(c.Options()));
}

// The tests of rows 1 to 66, named by what they ask of the entry.
inline bool Always(const PdPpsTrayRowContext&)
{
    return true;
}
// A tab counts whatever is installed, while an entry from the post-inserter tray counts only with
// the unit present.
inline bool TabOrPostInserterWithUnit(const PdPpsTrayRowContext& c)
{
    return IsTab(c) || (IsPostInserterEntry(c) && HasPostInserter(c));
}
inline bool MultiFoldFromPostInserter(const PdPpsTrayRowContext& c)
{
    return IsPostInserterEntry(c) && HasPostInserter(c) && HasSaddleStitcher(c);
}
inline bool PostInserterWithUnit(const PdPpsTrayRowContext& c)
{
    return IsPostInserterEntry(c) && HasPostInserter(c);
}
// This test and the two after it each serve three rows: 13 to 15 for the trim, 16 to 18 for duplex
// and 19 to 21 for the spine. A change to one of them therefore moves all three cover options.
inline bool BinderAndPunches(const PdPpsTrayRowContext& c)
{
    return HasBinder(c) && Punches(c);
}
inline bool BinderAndStaples(const PdPpsTrayRowContext& c)
{
    return HasBinder(c) && Staples(c);
}
inline bool BinderAndTab(const PdPpsTrayRowContext& c)
{
    return HasBinder(c) && IsTab(c);
}
// Looks only at a print type set to single or double sided in the entry itself. IsDoubleSided, in
// contrast, also takes the job's record into account.
inline bool PrintsOwnSides(const PdPpsTrayRowContext& c)
{
    return c.E().printType == PdPPSPrintType_PrintSingleSided || c.E().printType == PdPPSPrintType_PrintDoubleSided;
}
inline bool IsDoubleSided(const PdPpsTrayRowContext& c)
{
    return PdPpsIsDoubleSided(c.record, c.E());
}
// A single streampunch tolerates a Z-fold unless the middle finisher is installed; a double one
// tolerates no fold. With a Z-folded job and no such finisher, a GBCStreampunch entry gives false
// and the fold stays, while the same entry on a centre-folded job gives true and row 27 drops the
// fold. An unfolded job also passes the first half, but the row has only None to write.
inline bool StreampunchAgainstFold(const PdPpsTrayRowContext& c)
{
    return (c.E().punch == PdPPSPunch_GBCStreampunch &&
            (Job<DtFold>(c) != PdFold_ZFold || HasFinisherBehindMultiFolder(c))) ||
           c.E().punch == PdPPSPunch_GBCDoubleStreampunch;
}
// Rows 31 and 32 ask a separate size constraint for each multi fold, because a size may suit one
// and not the other. Each row then drops only its own fold.
inline bool MultiLetterSizeFails(const PdPpsTrayRowContext& c)
{
    return PageSizeFails(c, 17);
}
inline bool MultiCenterSizeFails(const PdPpsTrayRowContext& c)
{
    return PageSizeFails(c, 18);
}
// Two staples are enough to drop a job's single streampunch in row 34. The double streampunch goes
// with one staple as well, so row 38 uses the wider StaplesAny.
inline bool StaplesTwo(const PdPpsTrayRowContext& c)
{
    return c.E().staple >= PdPPSStaple_2StaplesWide && c.E().staple <= PdPPSStaple_2StaplesNarrow;
}
// An entry that punches as the body does has no holes of its own to compare, so its feed direction
// decides. Short edge costs the job its single streampunch in row 35; long edge, by the next test,
// costs it the double one in row 39.
inline bool BodyPunchShortEdge(const PdPpsTrayRowContext& c)
{
    return c.E().punch == PdPPSPunch_SameAsBody && c.E().feedDirection == PdPPSFeedDir_ShortEdge;
}
inline bool BodyPunchLongEdge(const PdPpsTrayRowContext& c)
{
    return c.E().punch == PdPPSPunch_SameAsBody && c.E().feedDirection == PdPPSFeedDir_LongEdge;
}
inline bool FinishStaplingAllowed(const PdPpsTrayRowContext& c)
{
    // The null check has to stand before the dereference in the last operand. Without options the
    // answer is false and row 40 adds no staples. Otherwise the row turns None into 2StaplesNormal
    // only if the installation permits that value; a job with another staple setting keeps it.
    return FinishStaples(c) && c.Options() != nullptr &&
           !IsConstrainedToInstallableOptions<DtStaple>(
               static_cast<DtStaple::CoreData_t>(PdStaple_2StaplesNormal), *c.Options());
}
inline bool StapleAgainstStreampunch(const PdPpsTrayRowContext& c)
{
    // Row 41 runs after row 40, so this may be the setting that row has just written. Two staples
    // clash with both streampunches, one staple only with the double: a one-staple job beside a
    // GBCStreampunch entry keeps its staple.
    const long long staple = Job<DtStaple>(c);
    return (PdPpsIsTwoStaples(staple) &&
            (c.E().punch == PdPPSPunch_GBCStreampunch || c.E().punch == PdPPSPunch_GBCDoubleStreampunch)) ||
           (PdPpsIsOneStaple(staple) && c.E().punch == PdPPSPunch_GBCDoubleStreampunch);
}

// Built into the bin masks of the post-inserter, punch and staple tests, so a bin added here
// reaches rows 42, 45, 46 and 47 at once.
inline constexpr PdChoiceMask_t sc_stackerBins =
    PdChoiceMask({PdOutputBin_StackerAuto, PdOutputBin_Stacker1Main, PdOutputBin_Stacker1Sub,
                  PdOutputBin_Stacker2Main, PdOutputBin_Stacker2Sub});
inline bool BinIs(const PdPpsTrayRowContext& c, PdChoiceMask_t bins)
{
    // The bin is read afresh on each call. Once one of rows 42 to 47 has written Auto, the tests
    // after it fail, since none of their masks names Auto.
    return PdIsInMask(bins, Job<DtOutputBin>(c));
}
inline bool BinAgainstPostInserter(const PdPpsTrayRowContext& c)
{
    constexpr PdChoiceMask_t sc_behindPostInserter =
        sc_stackerBins | PdChoiceMask({PdOutputBin_MultiFoldMain, PdOutputBin_MultiFoldSub, PdOutputBin_SaddleSub,
                                       PdOutputBin_BinderSub, PdOutputBin_RelayUnit3BSub});
    if (!IsPostInserterEntry(c))
        return false;
    // Three cases with different demands on the installation. The first needs the post-inserter,
    // the second needs no unit, and the third catches RelayUnit3BSub again when the multi-folder
    // question holds without a post-inserter. For example, SaddleSub without a post-inserter stays
    // as it is, while TrimmerSub gives way for any post-inserter entry.
    return (BinIs(c, sc_behindPostInserter) && HasPostInserter(c)) ||
           BinIs(c, PdChoiceMask({PdOutputBin_TrimmerSub, PdOutputBin_RelayUnit3ASub})) ||
           (BinIs(c, PdChoiceMask({PdOutputBin_RelayUnit3BSub})) && HasMultiFolderAndRelayUnit3bIsInFront(c.Options()));
}
// Covers only a streampunch named by the entry itself. An entry set to SameAsBody fails here even
// if the job streampunches, which is why row 54 looks at the job's punch too.
inline bool PunchesWithStreampunch(const PdPpsTrayRowContext& c)
{
    return c.E().punch == PdPPSPunch_GBCStreampunch || c.E().punch == PdPPSPunch_GBCDoubleStreampunch;
}
// These three bins clash with a streampunched entry whatever the order of the units. Bins for
// which the order matters are left to the next test.
inline bool BinAgainstStreampunch(const PdPpsTrayRowContext& c)
{
    return PunchesWithStreampunch(c) &&
           BinIs(c, PdChoiceMask({PdOutputBin_MultiFoldSub, PdOutputBin_TrimmerSub, PdOutputBin_RelayUnit3ASub}));
}
inline bool BinInFrontOfPelion(const PdPpsTrayRowContext& c)
{
    if (!PunchesWithStreampunch(c))
        return false;
    // Each bin is paired with the question about its own unit, so a stacker in front says nothing
    // against SaddleSub. StackerAuto and the Stacker2 bins are not ruled out by this test.
    return (BinIs(c, PdChoiceMask({PdOutputBin_SaddleSub})) && HasSaddleStitcherInFrontOfPelion(c.Options())) ||
           (BinIs(c, PdChoiceMask({PdOutputBin_Stacker1Main, PdOutputBin_Stacker1Sub})) &&
            HasStacker1TrayInFrontOfPelion(c.Options())) ||
           (BinIs(c, PdChoiceMask({PdOutputBin_RelayUnit3BSub})) && HasPelionAndRelayUnit3bIsInFront(c.Options()));
}
inline bool BinAgainstHoles(const PdPpsTrayRowContext& c)
{
    constexpr PdChoiceMask_t sc_behindPunchUnit =
        sc_stackerBins | PdChoiceMask({PdOutputBin_SaddleSub, PdOutputBin_BinderSub, PdOutputBin_TrimmerSub,
                                       PdOutputBin_RelayUnit3ASub, PdOutputBin_RelayUnit3BSub});
    // Streampunched entries leave here, as rows 43 and 44 deal with them.
    if (!PunchesHoles(c))
        return false;
    const bool multiFolder = HasMultiFolder(c);
    // A multi-folder takes precedence over a punch unit and rules out fewer bins. Take a 2Holes
    // entry and a job sent to SaddleSub: with only a punch unit the second case is true and the
    // bin becomes Auto, but with a multi-folder as well neither of the first two cases holds and
    // the bin stays.
    return (multiFolder && BinIs(c, PdChoiceMask({PdOutputBin_TrimmerSub, PdOutputBin_RelayUnit3ASub}))) ||
           (!multiFolder && HasPunchUnit(c) && BinIs(c, sc_behindPunchUnit)) ||
           (BinIs(c, PdChoiceMask({PdOutputBin_RelayUnit3BSub})) && HasMultiFolderAndRelayUnit3bIsInFront(c.Options()));
}
// Row 47 uses this mask as it stands and row 46 adds the two relay unit bins. A job sent to
// RelayUnit3ASub thus keeps its bin beside an entry with finish stapling, but loses it beside one
// that staples.
inline constexpr PdChoiceMask_t sc_staplerBins =
    sc_stackerBins | PdChoiceMask({PdOutputBin_MultiFoldSub, PdOutputBin_SaddleSub, PdOutputBin_StaplerSub,
                                   PdOutputBin_BinderSub, PdOutputBin_TrimmerSub});
inline bool BinAgainstStaples(const PdPpsTrayRowContext& c)
{
    return Staples(c) &&
           BinIs(c, sc_staplerBins | PdChoiceMask({PdOutputBin_RelayUnit3ASub, PdOutputBin_RelayUnit3BSub}));
}
inline bool BinAgainstFinishStapling(const PdPpsTrayRowContext& c)
{
    return FinishStaples(c) && BinIs(c, sc_staplerBins);
}
// A blank first sheet displaces the cover that comes from the same kind of source: from a normal
// tray it clears DtFrontCoverTray in row 49, from the post-inserter DtPIFrontCoverTray in row 50.
// Both tests go by the entry's tray and do not ask whether the unit is installed.
inline bool BlankBeforeFromNormalTray(const PdPpsTrayRowContext& c)
{
    return IsBeforeFirstPage(c) && !IsPostInserterEntry(c);
}
inline bool BlankBeforeFromPostInserter(const PdPpsTrayRowContext& c)
{
    return IsBeforeFirstPage(c) && IsPostInserterEntry(c);
}
inline bool BlankBeforeWithBinder(const PdPpsTrayRowContext& c)
{
    return IsBeforeFirstPage(c) && HasBinder(c);
}
// The blank sheet switches poster printing off in these two constraints modes only; in others row
// 53 does nothing.
inline bool BlankBeforeInPosterMode(const PdPpsTrayRowContext& c)
{
    const PdConstraintsMode_e mode = GetConstraintsMode(c.params);
    return IsBeforeFirstPage(c) && (mode == PdConstraintsMode_Plix || mode == PdConstraintsMode_Extended);
}
// Rows 56 and 57 ask two media constraints in turn, and failing either one turns face-up output
// on. They run after row 55, so they have the last word: an entry that punches first makes a free
// face-up setting False, and if it is single sided and its media fails, the setting goes back to
// True.
inline bool SingleSidedMediaFails0(const PdPpsTrayRowContext& c)
{
    return PdPpsIsSingleSided(c.record, c.E()) && MediaFails(c, 0);
}
inline bool SingleSidedMediaFails1(const PdPpsTrayRowContext& c)
{
    return PdPpsIsSingleSided(c.record, c.E()) && MediaFails(c, 1);
}
// One failure is enough, of the size or of the media. The two numbers go to different enums, as
// they do in DuplexAdjustmentFails and row 58.
inline bool ImageAdjustmentFails(const PdPpsTrayRowContext& c)
{
    return PageSizeFails(c, 71) || MediaFails(c, 41);
}
inline bool DuplexAdjustmentFails(const PdPpsTrayRowContext& c)
{
    return PageSizeFails(c, 72) || MediaFails(c, 42);
}
inline bool TabTextInColour(const PdPpsTrayRowContext& c)
{
    if (c.E().tab.textColor != PdTPPSTabTextColor_Black)
        return true;
    // A black tab on the entry itself does not settle it, because the inserted sheets carry text
    // colours of their own. The first one that is not black ends the search; with no inserted
    // sheets the entry's own colour decides.
    for (const PdTrayData& sheet : c.E().insertedTabSheets)
        if (sheet.tab.textColor != PdTPPSTabTextColor_Black)
            return true;
    return false;
}
inline bool TabWithRepeatModeRuled(const PdPpsTrayRowContext& c)
{
    // The printer data is checked for null before its mode is read. Without it, or in Extended
    // mode, tabs do not touch the repeat mode.
    return c.params.m_printerData != nullptr && c.params.m_printerData->m_constraintsMode != PdConstraintsMode_Extended &&
           IsTab(c);
}
inline bool AgainstMiddleFinisher(const PdPpsTrayRowContext& c)
{
    // Here an entry from the post-inserter tray counts even when the unit is absent.
    // AgainstExternalFinisher differs on just this point and wants the unit installed.
    return IsPostInserterEntry(c) || PunchesAny(c) || StaplesAny(c);
}
inline bool AgainstExternalFinisher(const PdPpsTrayRowContext& c)
{
    return PostInserterWithUnit(c) || PunchesAny(c) || StaplesAny(c);
}

// The range feature's own reset: a free spine trim other than `newValue` becomes it.
inline bool ResetSpine(PdCoreData& record, PdConstrainedSetExParams& params, PdChoiceMask_t,
                       unsigned int newValue)
{
    // The trim is a number from a range rather than one of a few choices, so the mask parameter
    // goes unused and the value is compared directly. A free trim of 80000 becomes 100000 and the
    // result is true; one already at 100000, or not free to change, is left alone and the result
    // is false.
    if (record.Member<DtPerfectBindTrimSpine>().Val() == newValue ||
        !params.IsTouchable<DtPerfectBindTrimSpine>(record))
        return false;
    ConstrainedSetExWrapper(record, record.Member<DtPerfectBindTrimSpine>(),
                            static_cast<DtPerfectBindTrimSpine::ConstMember_t>(newValue), params);
    return true;
}

// Row 1: the cover of perfect binding moves off the entry's tray.
inline void MoveBindingCoverOffEntryTray(PdPpsTrayRowContext& c)
{
    // The entry's slot and the cover's tray use different enums, so both are converted to the
    // universal tray before they are compared.
    const PdUniversalTray_e entryTray = PdConvertTray(static_cast<PdPPSInputSlot_e>(c.E().inputSlot));
    if (!HasBinder(c) || !c.params.IsTouchable<DtPerfectBindTray>(c.record) ||
        PdConvertTray(static_cast<PdPerfectBindTray_e>(Job<DtPerfectBindTray>(c))) != entryTray)
        return;
    // Two candidates are enough, since at least one always differs from the entry's tray. If both
    // used Tray1 the cover goes to Tray2; if both used another tray, say Tray2, it goes to Tray1.
    const int tray = entryTray == PdUniversalTray_Tray1 ? PdPerfectBindTray_Tray2 : PdPerfectBindTray_Tray1;
    ConstrainedSetExWrapper(c.record, c.record.Member<DtPerfectBindTray>(),
                            static_cast<DtPerfectBindTray::ConstMember_t>(tray), c.params);
}

// Row 48: the job punches the holes the entry (then each of a tab entry's sheets) punches.
inline void FollowPunch(PdPpsTrayRowContext& c, std::uint8_t entryPunch)
{
    // Values outside the range leave before the subtraction. For the same holes the entry's enum
    // stands one above the job's, so an entry at PdPPSPunch_2Holes asks for the job value one
    // lower. A job that does not punch stays that way: an entry may change which holes are made,
    // not switch punching on.
    if (entryPunch < PdPPSPunch_2Holes || entryPunch > PdPPSPunch_GBCDoubleStreampunch ||
        !c.params.IsTouchable<DtPunch>(c.record) || Job<DtPunch>(c) == PdPunch_None ||
        Job<DtPunch>(c) == entryPunch - 1)
        return;
    ConstrainedSetExWrapper(c.record, c.record.Member<DtPunch>(),
                            static_cast<DtPunch::ConstMember_t>(entryPunch - 1), c.params);
}
inline void FollowEntryPunch(PdPpsTrayRowContext& c)
{
    // Each call compares with what the job holds by then, so the last one that names its own holes
    // prevails. With the punch free, a tab entry at 2Holes with a sheet at 4Holes leaves the job
    // at 4Holes.
    FollowPunch(c, c.E().punch);
    if (IsTab(c))
        for (const PdTrayData& sheet : c.E().insertedTabSheets)
            FollowPunch(c, sheet.punch);
}

// Row 54: a streampunch behind the post-inserter takes no post-inserter covers.
inline void DropPostInserterCoversForStreampunch(PdPpsTrayRowContext& c)
{
    // Read after rows 33 to 48 have settled the punch, so an entry set to SameAsBody is judged by
    // the holes the job will really make.
    const long long jobPunch = Job<DtPunch>(c);
    const bool streampunch = PunchesWithStreampunch(c) ||
                             (c.E().punch == PdPPSPunch_SameAsBody &&
                              (jobPunch == PdPunch_GBCStreampunch || jobPunch == PdPunch_GBCDoubleStreampunch));
    // The units are the same as in PostInserterPassesPelion, but the entry need not come from the
    // post-inserter, because here it is the job's covers that do.
    if (!streampunch || !HasPelion(c.Options()) ||
        !(HasPostInserter(c) || HasMultiFolderAndPelionIsInFront(c.Options())))
        return;
    // Front and back are separate features and are reset independently, so one that is not free
    // does not hold back the other.
    PdSetWhenHolding<DtPIFrontCoverTray>(c.record, c.params, ~PdChoiceMask({PdPIFrontCoverTray_None}),
                                         PdPIFrontCoverTray_None);
    PdSetWhenHolding<DtPIBackCoverTray>(c.record, c.params, ~PdChoiceMask({PdPIBackCoverTray_None}),
                                        PdPIBackCoverTray_None);
}

// Row 58: the target settings are a code; None is its first choice.
inline void DropTargetSettings(PdPpsTrayRowContext& c)
{
    constexpr unsigned long sc_none = PdTargetSettings_None;
    // A step has no PdHolding mask to guard it, so it checks for itself that the feature is free
    // and not already None. After that, a failing size or a failing media is reason enough.
    if (!c.params.IsTouchable<DtTargetSettings>(c.record) ||
        PdIsEqual<DtTargetSettings>(c.record, c.Options(), sc_none) || !(PageSizeFails(c, 70) || MediaFails(c, 40)))
        return;
    ConstrainedSetExWrapper(c.record, c.record.Member<DtTargetSettings>(), sc_none, c.params);
}

// Row 61: the media type of the entry's tray, with that tray's paper-size table for embossed paper
// (53 for the automatic tray, then one per input slot).
inline void DropTrayMediaTypeForSize(PdPpsTrayRowContext& c)
{
    const PdUniversalTray_e tray = PdConvertTray(static_cast<PdPPSInputSlot_e>(c.E().inputSlot));
    // Each tray's media type is a feature type of its own, so a tray known only at run time has to
    // be found by walking the list of tray types and comparing keys.
    PdForEachMember(PdInputSlotTrays_t{}, [&](auto member) {
        using Tray = decltype(member);
        // Comparing the key first means the size is tested only for the entry's own tray. The
        // constraint number is 53 plus the slot, so slot 2 asks constraint 55. If it fails,
        // whatever media type that tray holds becomes 0.
        if (Tray::sc_key == tray && PageSizeFails(c, 53 + Tray::sc_inputSlot))
            PdSetWhenHolding<typename Tray::MediaType>(c.record, c.params, ~PdChoiceMask_t{0}, 0);
    });
}

// Has the bit of each choice set. The rows take one choice out of it to say "anything but this
// value".
inline constexpr PdChoiceMask_t sc_all = ~PdChoiceMask_t{0};
// Blank counts as binding being on. Row 52 uses a narrower range of its own, from 1In1Port,
// because there Blank is the value to arrive at.
inline constexpr PdChoiceMask_t sc_bindingOn = PdChoiceRange(PdPerfectBindMode_Blank, PdPerfectBindMode_3In1);
inline constexpr PdChoiceMask_t sc_creaseOn = PdChoiceRange(PdCrease_1Piece, PdCrease_4Pieces);
inline constexpr PdChoiceMask_t sc_slitOn = PdChoiceMask({PdSlit_All, PdSlit_FirstOnly});
inline constexpr PdChoiceMask_t sc_multiFolds = PdChoiceMask({PdFold_MultiLetterFold, PdFold_MultiCenterFold});
inline constexpr PdChoiceMask_t sc_foldOn = PdChoiceRange(PdFold_CenterFold, PdFold_MultiCenterFold);
// Lets a Z-fold survive rows 26 and 28 to 30. Only row 27 uses the full sc_foldOn, since its test
// has already decided whether the Z-fold may stay.
inline constexpr PdChoiceMask_t sc_foldOnButZ = sc_foldOn & ~PdChoiceMask({PdFold_ZFold});
// Yes/no features hold 1 or 0, so these two masks serve them all. sc_false is used inverted in row
// 25, where any separation but 0 is switched off.
inline constexpr PdChoiceMask_t sc_true = PdChoiceMask({1});
inline constexpr PdChoiceMask_t sc_false = PdChoiceMask({0});
inline constexpr PdChoiceMask_t sc_binOn = sc_all & ~PdChoiceMask({PdOutputBin_Auto});
inline constexpr PdChoiceMask_t sc_stapleOn = PdChoiceRange(PdStaple_1StapleLeft, PdStaple_2StaplesNarrow);
// The two streampunches have separate masks because they give way to different entries: a tab, for
// instance, costs the job only the double one.
inline constexpr PdChoiceMask_t sc_streampunch = PdChoiceMask({PdPunch_GBCStreampunch});
inline constexpr PdChoiceMask_t sc_doubleStreampunch = PdChoiceMask({PdPunch_GBCDoubleStreampunch});
inline constexpr PdChoiceMask_t sc_multiPageLayouts =
    PdChoiceMask({PdLayout_2in1, PdLayout_4in1Horizontal, PdLayout_4in1Vertical});
// By this scale 1 mm is 10000. Rows 19 to 21 pass the value on to ResetSpine.
inline constexpr unsigned int sc_defaultSpine = 100000;  // 10 mm

constexpr PdPpsTrayRow Set(PdPpsEntryTest_t test, const PdRowChange& change)
{
    // The values are matched by position, so they must follow the order of the fields in
    // PdPpsTrayRow. The null step is what makes the loop call the test.
    return {test, change, nullptr};
}
constexpr PdPpsTrayRow Step(PdPpsEntryStep_t step)
{
    return {nullptr, PdRowChange{}, step};
}

}  // namespace pd_pps_tray_rows

// Rows 1 to 66 in the order they run.
inline constexpr PdPpsTrayRow sc_ppsTrayRows[] = {
    // 1: the binding cover leaves the entry's tray.
    pd_pps_tray_rows::Step(&pd_pps_tray_rows::MoveBindingCoverOffEntryTray),
    // 2 to 7: perfect binding, creasing and slitting cannot follow punched or stapled sheets.
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::Punches,
                          PdHolding<DtPerfectBindMode>(pd_pps_tray_rows::sc_bindingOn).Becomes(PdPerfectBindMode_None)),
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::Staples,
                          PdHolding<DtPerfectBindMode>(pd_pps_tray_rows::sc_bindingOn).Becomes(PdPerfectBindMode_None)),
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::Punches,
                          PdHolding<DtCrease>(pd_pps_tray_rows::sc_creaseOn).Becomes(PdCrease_Off)),
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::Staples,
                          PdHolding<DtCrease>(pd_pps_tray_rows::sc_creaseOn).Becomes(PdCrease_Off)),
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::Punches,
                          PdHolding<DtSlit>(pd_pps_tray_rows::sc_slitOn).Becomes(PdSlit_Off)),
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::Staples,
                          PdHolding<DtSlit>(pd_pps_tray_rows::sc_slitOn).Becomes(PdSlit_Off)),
    // 8 to 12: tabs and post-inserter sheets.
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::TabOrPostInserterWithUnit,
                          PdHolding<DtCrease>(pd_pps_tray_rows::sc_creaseOn).Becomes(PdCrease_Off)),
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::TabOrPostInserterWithUnit,
                          PdHolding<DtSlit>(pd_pps_tray_rows::sc_slitOn).Becomes(PdSlit_Off)),
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::MultiFoldFromPostInserter,
                          PdHolding<DtFold>(pd_pps_tray_rows::sc_multiFolds).Becomes(PdFold_None)),
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::IsTab,
                          PdHolding<DtPerfectBindMode>(pd_pps_tray_rows::sc_bindingOn).Becomes(PdPerfectBindMode_None)),
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::PostInserterWithUnit,
                          PdHolding<DtPerfectBindMode>(pd_pps_tray_rows::sc_bindingOn).Becomes(PdPerfectBindMode_None)),
    // 13 to 21: the binder's cover options.
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::BinderAndPunches,
                          PdHolding<DtPerfectBindTrim>(pd_pps_tray_rows::sc_true).Becomes(PdPerfectBindTrim_False)),
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::BinderAndStaples,
                          PdHolding<DtPerfectBindTrim>(pd_pps_tray_rows::sc_true).Becomes(PdPerfectBindTrim_False)),
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::BinderAndTab,
                          PdHolding<DtPerfectBindTrim>(pd_pps_tray_rows::sc_true).Becomes(PdPerfectBindTrim_False)),
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::BinderAndPunches,
                          PdHolding<DtPerfectBindDuplex>(pd_pps_tray_rows::sc_true).Becomes(PdPerfectBindDuplex_False)),
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::BinderAndStaples,
                          PdHolding<DtPerfectBindDuplex>(pd_pps_tray_rows::sc_true).Becomes(PdPerfectBindDuplex_False)),
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::BinderAndTab,
                          PdHolding<DtPerfectBindDuplex>(pd_pps_tray_rows::sc_true).Becomes(PdPerfectBindDuplex_False)),
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::BinderAndPunches,
                          PdRowChange{&pd_pps_tray_rows::ResetSpine, 0, pd_pps_tray_rows::sc_defaultSpine}),
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::BinderAndStaples,
                          PdRowChange{&pd_pps_tray_rows::ResetSpine, 0, pd_pps_tray_rows::sc_defaultSpine}),
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::BinderAndTab,
                          PdRowChange{&pd_pps_tray_rows::ResetSpine, 0, pd_pps_tray_rows::sc_defaultSpine}),
    // 22 to 25: imposition, n-up, collation, separation.
    pd_pps_tray_rows::Set(
        &pd_pps_tray_rows::PrintsOwnSides,
        PdHolding<DtImposQuality>(PdChoiceMask({PdImposQuality_High})).Becomes(PdImposQuality_Normal)),
    pd_pps_tray_rows::Set(
        &pd_pps_tray_rows::IsTab,
        PdHolding<DtNUpCount>(pd_pps_tray_rows::sc_all & ~PdChoiceMask({PdNUpCount_1})).Becomes(PdNUpCount_1)),
    pd_pps_tray_rows::Set(
        &pd_pps_tray_rows::Always,
        PdHolding<DtCollate>(pd_pps_tray_rows::sc_all & ~PdChoiceMask({PdCollate_Sort})).Becomes(PdCollate_Sort)),
    pd_pps_tray_rows::Set(
        &pd_pps_tray_rows::IsDoubleSided,
        PdHolding<DtSeparation>(pd_pps_tray_rows::sc_all & ~pd_pps_tray_rows::sc_false).Becomes(PdSeparation_False)),
    // 26 to 32: folding.
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::IsTab,
                          PdHolding<DtFold>(pd_pps_tray_rows::sc_foldOnButZ).Becomes(PdFold_None)),
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::StreampunchAgainstFold,
                          PdHolding<DtFold>(pd_pps_tray_rows::sc_foldOn).Becomes(PdFold_None)),
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::PunchesHoles,
                          PdHolding<DtFold>(pd_pps_tray_rows::sc_foldOnButZ).Becomes(PdFold_None)),
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::Staples,
                          PdHolding<DtFold>(pd_pps_tray_rows::sc_foldOnButZ).Becomes(PdFold_None)),
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::FinishStaples,
                          PdHolding<DtFold>(pd_pps_tray_rows::sc_foldOnButZ).Becomes(PdFold_None)),
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::MultiLetterSizeFails,
                          PdHolding<DtFold>(PdChoiceMask({PdFold_MultiLetterFold})).Becomes(PdFold_None)),
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::MultiCenterSizeFails,
                          PdHolding<DtFold>(PdChoiceMask({PdFold_MultiCenterFold})).Becomes(PdFold_None)),
    // 33 to 39: the streampunches.
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::PostInserterPassesPelion,
                          PdHolding<DtPunch>(pd_pps_tray_rows::sc_streampunch).Becomes(PdPunch_None)),
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::StaplesTwo,
                          PdHolding<DtPunch>(pd_pps_tray_rows::sc_streampunch).Becomes(PdPunch_None)),
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::BodyPunchShortEdge,
                          PdHolding<DtPunch>(pd_pps_tray_rows::sc_streampunch).Becomes(PdPunch_None)),
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::IsTab,
                          PdHolding<DtPunch>(pd_pps_tray_rows::sc_doubleStreampunch).Becomes(PdPunch_None)),
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::PostInserterPassesPelion,
                          PdHolding<DtPunch>(pd_pps_tray_rows::sc_doubleStreampunch).Becomes(PdPunch_None)),
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::StaplesAny,
                          PdHolding<DtPunch>(pd_pps_tray_rows::sc_doubleStreampunch).Becomes(PdPunch_None)),
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::BodyPunchLongEdge,
                          PdHolding<DtPunch>(pd_pps_tray_rows::sc_doubleStreampunch).Becomes(PdPunch_None)),
    // 40 and 41: stapling.
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::FinishStaplingAllowed,
                          PdHolding<DtStaple>(PdChoiceMask({PdStaple_None})).Becomes(PdStaple_2StaplesNormal)),
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::StapleAgainstStreampunch,
                          PdHolding<DtStaple>(pd_pps_tray_rows::sc_stapleOn).Becomes(PdStaple_None)),
    // 42 to 47: output bins the entry's sheets cannot reach.
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::BinAgainstPostInserter,
                          PdHolding<DtOutputBin>(pd_pps_tray_rows::sc_binOn).Becomes(PdOutputBin_Auto)),
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::BinAgainstStreampunch,
                          PdHolding<DtOutputBin>(pd_pps_tray_rows::sc_binOn).Becomes(PdOutputBin_Auto)),
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::BinInFrontOfPelion,
                          PdHolding<DtOutputBin>(pd_pps_tray_rows::sc_binOn).Becomes(PdOutputBin_Auto)),
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::BinAgainstHoles,
                          PdHolding<DtOutputBin>(pd_pps_tray_rows::sc_binOn).Becomes(PdOutputBin_Auto)),
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::BinAgainstStaples,
                          PdHolding<DtOutputBin>(pd_pps_tray_rows::sc_binOn).Becomes(PdOutputBin_Auto)),
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::BinAgainstFinishStapling,
                          PdHolding<DtOutputBin>(pd_pps_tray_rows::sc_binOn).Becomes(PdOutputBin_Auto)),
    // 48: the job punches the entry's holes.
    pd_pps_tray_rows::Step(&pd_pps_tray_rows::FollowEntryPunch),
    // 49 to 53: a blank sheet before the first page is the front cover.
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::BlankBeforeFromNormalTray,
                          PdHolding<DtFrontCoverTray>(pd_pps_tray_rows::sc_all & ~PdChoiceMask({PdFrontCoverTray_None}))
                              .Becomes(PdFrontCoverTray_None)),
    pd_pps_tray_rows::Set(
        &pd_pps_tray_rows::BlankBeforeFromPostInserter,
        PdHolding<DtPIFrontCoverTray>(pd_pps_tray_rows::sc_all & ~PdChoiceMask({PdPIFrontCoverTray_None}))
            .Becomes(PdPIFrontCoverTray_None)),
    pd_pps_tray_rows::Set(
        &pd_pps_tray_rows::BlankBeforeWithBinder,
        PdHolding<DtPerfectBindTray>(pd_pps_tray_rows::sc_all & ~PdChoiceMask({PdPerfectBindTray_PBTray}))
            .Becomes(PdPerfectBindTray_PBTray)),
    pd_pps_tray_rows::Set(
        &pd_pps_tray_rows::IsBeforeFirstPage,
        PdHolding<DtPerfectBindMode>(PdChoiceRange(PdPerfectBindMode_1In1Port, PdPerfectBindMode_3In1))
            .Becomes(PdPerfectBindMode_Blank)),
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::BlankBeforeInPosterMode,
                          PdHolding<DtPosterPrint>(pd_pps_tray_rows::sc_all).Becomes(PdPosterPrint_Off)),
    // 54: post-inserter covers against a streampunch.
    pd_pps_tray_rows::Step(&pd_pps_tray_rows::DropPostInserterCoversForStreampunch),
    // 55 to 57: face-up output.
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::PunchesAny,
                          PdHolding<DtFaceUp>(PdChoiceMask({PdFaceUp_True})).Becomes(PdFaceUp_False)),
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::SingleSidedMediaFails0,
                          PdHolding<DtFaceUp>(PdChoiceMask({PdFaceUp_False})).Becomes(PdFaceUp_True)),
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::SingleSidedMediaFails1,
                          PdHolding<DtFaceUp>(PdChoiceMask({PdFaceUp_False})).Becomes(PdFaceUp_True)),
    // 58 to 61: adjustments and tray media the entry's paper cannot take.
    pd_pps_tray_rows::Step(&pd_pps_tray_rows::DropTargetSettings),
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::ImageAdjustmentFails,
                          PdHolding<DtAutoImageAdjustment>(
                              PdChoiceMask({PdAutoImageAdjustment_PositionGradation, PdAutoImageAdjustment_Position}))
                              .Becomes(PdAutoImageAdjustment_Off)),
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::DuplexAdjustmentFails,
                          PdHolding<DtAutoDuplexAdjustment>(PdChoiceMask({PdAutoDuplexAdjustment_True}))
                              .Becomes(PdAutoDuplexAdjustment_False)),
    pd_pps_tray_rows::Step(&pd_pps_tray_rows::DropTrayMediaTypeForSize),
    // 62: coloured tab text needs colour.
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::TabTextInColour,
                          PdHolding<DtColorMode>(PdChoiceMask({PdColorMode_GrayScale})).Becomes(PdColorMode_Auto)),
    // 63: tabs do not repeat.
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::TabWithRepeatModeRuled,
                          PdHolding<DtPageSpecificRepeatMode>(PdChoiceMask({PdPageSpecificRepeatMode_On}))
                              .Becomes(PdPageSpecificRepeatMode_Off)),
    // 64 and 65: the external finisher.
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::AgainstMiddleFinisher,
                          PdHolding<DtThirdPartyFinisherMiddleMode>(pd_pps_tray_rows::sc_true)
                              .Becomes(PdThirdPartyFinisherMiddleMode_False)),
    pd_pps_tray_rows::Set(
        &pd_pps_tray_rows::AgainstExternalFinisher,
        PdHolding<DtThirdPartyFinisherMode>(pd_pps_tray_rows::sc_true).Becomes(PdThirdPartyFinisherMode_False)),
    // 66: a blank first sheet from a normal tray cannot share a sheet with pages.
    pd_pps_tray_rows::Set(&pd_pps_tray_rows::BlankBeforeFromNormalTray,
                          PdHolding<DtLayout>(pd_pps_tray_rows::sc_multiPageLayouts).Becomes(PdLayout_None)),
};
// The comments above refer to rows by their place in the table, so adding or removing a row stops
// the build here. The row numbers in those comments then have to move along with the count.
static_assert(sizeof(sc_ppsTrayRows) / sizeof(sc_ppsTrayRows[0]) == 66, "the entry steps are rows 1 to 66");
