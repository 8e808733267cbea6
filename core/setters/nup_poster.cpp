// The setters of n-up printing, poster printing and the two poster overlaps.

#include "core/allowances/general_allowances.h"
#include "core/defaults/locale_defaults.h"
#include "core/definitions/page_size_table.h"
#include "core/engine/whole_job_checks.h"
#include "core/setters/follow_binding_side.h"
#include "core/setters/page_steps.h"

namespace {

// --- N-up ---------------------------------------------------------------------------------------

bool IsMultiUp(const PdCoreData& record, const PdConstrainedSetExParams&)
{
    // The mask runs from 2 to 16Reverse, so the reverse orders count as multi-up and "1" is the
    // one count outside it.
    return PdHoldsChoice<DtNUpCount>(record, sc_nUpOtherThanOne);
}

// Can still hold after the first n-up step, because that step leaves Booklet out of the layouts it
// turns to None. The rows with this condition then settle what a booklet with several pages per
// side cannot keep.
bool IsMultiUpBooklet(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return IsMultiUp(record, params) && PdIs<DtLayout>(record, params, PdLayout_Booklet);
}

// Any value but Off counts as cut marks being on. With marks off the condition is false, so a
// stored per-page scope is left as it is.
bool IsMultiUpWithCutMarks(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return IsMultiUp(record, params) && !PdIs<DtCutMarks>(record, params, PdCutMarks_Off);
}

// Bundles two resets into one table entry, so the step count below takes them as one. With a count
// of 1 neither length is touched.
void ClearGutterAndCreep(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdResetNumberStep<IsMultiUp, DtGutter, 0>(record, params);
    PdResetNumberStep<IsMultiUp, DtCreep, 0>(record, params);
}

// Has no IsMultiUp test of its own, so both checks are called for a count of 1 as well. It must
// stay the last entry of the table, so that the checks see the values the earlier steps have set.
void CheckNUpEnd(PdCoreData& record, PdConstrainedSetExParams& params)
{
    CheckPageSizeConstraints(record, params);
    CheckPpsConstraints(record, params);
}

// Order matters: the layout is settled first, since the booklet conditions further down read it.
// For a count of 4 with AdhBinding, the layout becomes None and the booklet rows do nothing. With
// Booklet the layout stays, and full bleed and scale-to-fit go off and the zoom goes to 100. The
// binding steps and the final checks carry no multi-up condition in this table.
constexpr PdSetterStep sc_nUpSteps[] = {
    PdWhile(IsMultiUp)
        .Then(PdHolding<DtLayout>(PdChoiceRange(PdLayout_AdhBinding, PdLayout_CutInTwo) &
                                  ~PdChoiceMask({PdLayout_Booklet}))
                  .Becomes(PdLayout_None)),
    PdWhile(IsMultiUp)
        .Then(PdHolding<DtBookletSplitting>(PdChoiceMask({PdBookletSplitting_True})).Becomes(PdBookletSplitting_False)),
    PdWhile(IsMultiUp).Then(PdHolding<DtMixedSize>(PdChoiceMask({PdMixedSize_True})).Becomes(PdMixedSize_False)),
    PdWhile(IsMultiUp).Then(PdHolding<DtCollate>(PdChoiceMask({PdCollate_Group})).Becomes(PdCollate_Sort)),
    PdWhile(IsMultiUpWithCutMarks)
        .Then(PdHolding<DtCutMarkScope>(PdChoiceMask({PdCutMarkScope_PerPage})).Becomes(PdCutMarkScope_PerSheet)),
    PdWhile(IsMultiUp)
        .Then(PdHolding<DtTrimLine>(PdChoiceMask({PdTrimLine_SolidLine, PdTrimLine_BrokenLine}))
                  .Becomes(PdTrimLine_Off)),
    PdWhile(IsMultiUp)
        .Then(PdHolding<DtImposQuality>(PdChoiceMask({PdImposQuality_High})).Becomes(PdImposQuality_Normal)),
    PdWhile(IsMultiUp)
        .Then(PdHolding<DtBookletBlankInsertion>(PdChoiceMask({PdBookletBlankInsertion_True}))
                  .Becomes(PdBookletBlankInsertion_False)),
    PdWhile(IsMultiUpBooklet).Then(PdHolding<DtFullBleed>(PdChoiceMask({PdFullBleed_True})).Becomes(PdFullBleed_False)),
    PdWhile(IsMultiUpBooklet)
        .Then(PdHolding<DtScaleToFit>(PdChoiceMask({PdScaleToFit_True})).Becomes(PdScaleToFit_False)),
    &ClearGutterAndCreep,
    PdWhile(IsMultiUp)
        .Then(PdHolding<DtCreepInputUnit>(PdChoiceMask({PdCreepInputUnit_AllSheets}))
                  .Becomes(PdCreepInputUnit_PerSheet)),
    PdWhile(IsMultiUp)
        .Then(PdHolding<DtPrintPosition>(PdChoiceMask({PdPrintPosition_Left, PdPrintPosition_Right}))
                  .Becomes(PdPrintPosition_Middle)),
    &PdResetNumberStep<IsMultiUpBooklet, DtZoom, 100>,
    &PdTurnBindingToOrientation,
    &FollowBindingSide,
    &CheckNUpEnd,
};
static_assert(sizeof(sc_nUpSteps) / sizeof(sc_nUpSteps[0]) == 17, "the n-up setter has 17 steps");

// --- Poster -------------------------------------------------------------------------------------

bool IsPosterOn(const PdCoreData& record, const PdConstrainedSetExParams&)
{
    return PdHoldsChoice<DtPosterPrint>(record, sc_posterOn);
}

// What a poster cannot be combined with; each touchable feature is switched off.
constexpr PdSetterStep sc_posterExclusions[] = {
    PdWhile(IsPosterOn)
        .Then(PdHolding<DtLayout>(PdChoiceRange(PdLayout_AdhBinding, PdLayout_CutInTwo)).Becomes(PdLayout_None)),
    PdWhile(IsPosterOn)
        .Then(PdHolding<DtDivideOutput>(PdChoiceMask({PdDivideOutput_True})).Becomes(PdDivideOutput_False)),
    PdWhile(IsPosterOn)
        .Then(PdHolding<DtFold>(PdChoiceRange(PdFold_CenterFold, PdFold_MultiCenterFold)).Becomes(PdFold_None)),
    PdWhile(IsPosterOn).Then(PdHolding<DtSquareFold>(PdChoiceMask({PdSquareFold_True})).Becomes(PdSquareFold_False)),
    PdWhile(IsPosterOn).Then(PdHolding<DtCollate>(PdChoiceMask({PdCollate_Group})).Becomes(PdCollate_Sort)),
    PdWhile(IsPosterOn)
        .Then(PdHolding<DtPIFrontCoverTray>(PdChoiceMask({PdPIFrontCoverTray_PITray1, PdPIFrontCoverTray_PITray2}))
                  .Becomes(PdPIFrontCoverTray_None)),
    PdWhile(IsPosterOn)
        .Then(PdHolding<DtFrontCoverTray>(PdChoiceRange(PdFrontCoverTray_Tray1, PdFrontCoverTray_MBT))
                  .Becomes(PdFrontCoverTray_None)),
    PdWhile(IsPosterOn)
        .Then(PdHolding<DtBackCoverTray>(PdChoiceRange(PdBackCoverTray_Tray1, PdBackCoverTray_MBT))
                  .Becomes(PdBackCoverTray_None)),
    PdWhile(IsPosterOn)
        .Then(PdHolding<DtPIBackCoverTray>(PdChoiceMask({PdPIBackCoverTray_PITray1, PdPIBackCoverTray_PITray2}))
                  .Becomes(PdPIBackCoverTray_None)),
    PdWhile(IsPosterOn)
        .Then(PdHolding<DtPerfectBindMode>(PdChoiceRange(PdPerfectBindMode_Blank, PdPerfectBindMode_3In1))
                  .Becomes(PdPerfectBindMode_None)),
    PdWhile(IsPosterOn).Then(PdHolding<DtChapterMode>(PdChoiceMask({PdChapterMode_True})).Becomes(PdChapterMode_False)),
    PdWhile(IsPosterOn)
        .Then(PdHolding<DtCutMarks>(PdChoiceRange(PdCutMarks_Corner, PdCutMarks_CornerCenter)).Becomes(PdCutMarks_Off)),
};
static_assert(sizeof(sc_posterExclusions) / sizeof(sc_posterExclusions[0]) == 12, "a poster excludes 12 features");

// Runs the whole exclusion table as a single step of the poster setter. Each row asks IsPosterOn,
// so for Off the table changes nothing.
void ExcludeFromPoster(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdRunSteps(sc_posterExclusions, record, params);
}

// A poster is printed on a target sheet; without one it takes the locale's standard sheet.
void ChoosePosterTarget(PdCoreData& record, PdConstrainedSetExParams& params)
{
    // The region is taken from the default page size, not from the page size stored in the job.
    // Any region other than inch leads to A4.
    const bool inchRegion = PdGetPaperRegion(PdGetDefaultPageSize()) == PdPaperRegion_Inch;
    // Auto is the one value replaced here, so a target size that was already chosen survives a
    // change of poster mode.
    if (IsPosterOn(record, params) && params.IsTouchable<DtTargetPaperSize>(record) &&
        PdIs<DtTargetPaperSize>(record, params, PdTargetPaperSize_Auto))
        PdSetFeature<DtTargetPaperSize>(record, params,
                                        inchRegion ? PdTargetPaperSize_Letter : PdTargetPaperSize_A4);
}

// One poster mode with the overlaps it has no use for. A mode without a row, such as Divided,
// keeps both overlaps.
struct OverlapUse {
    PdPosterPrint_e poster;
    bool clearsHorizontal;
    bool clearsVertical;
};

// A horizontal overlap belongs to Divided and CentralDivided, a vertical one to Divided only.
constexpr OverlapUse sc_unusedOverlaps[] = {
    {PdPosterPrint_Off, true, true},
    {PdPosterPrint_Central, true, true},
    {PdPosterPrint_Partial, true, true},
    {PdPosterPrint_CentralDivided, false, true},
};

// Skips an overlap that is already 0. The overlap setters act on non-zero values, so clearing to 0
// does not make their rule turn the poster to Divided.
template <class Dt>
void ClearOverlap(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (!PdIs<Dt>(record, params, 0) && params.IsTouchable<Dt>(record))
        PdSetFeature<Dt>(record, params, 0);
}

// For CentralDivided with a horizontal overlap of 10 and a vertical one of 5, the fourth row
// matches: the 10 stays and the 5 becomes 0. For Central both become 0, and for Divided no row
// matches.
void ClearUnusedOverlaps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    for (const OverlapUse& row : sc_unusedOverlaps) {
        if (!PdIs<DtPosterPrint>(record, params, row.poster))
            continue;
        if (row.clearsHorizontal)
            ClearOverlap<DtHorizontalOverlap>(record, params);
        if (row.clearsVertical)
            ClearOverlap<DtVerticalOverlap>(record, params);
    }
}

// A two-sided poster gives up a from-to page range and prints all pages. The duplex setting itself
// is left alone, and a one-sided poster keeps its range.
void PrintWholeDuplexPoster(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (IsPosterOn(record, params) && PdIs<DtDuplex>(record, params, PdDuplex_True) &&
        PdIs<DtPageRange>(record, params, PdPageRange_FromTo) && params.IsTouchable<DtPageRange>(record))
        PdSetFeature<DtPageRange>(record, params, PdPageRange_All);
}

// Off passes through these steps too. The exclusions, the target sheet and the page range are
// guarded by IsPosterOn and do nothing, while the Off row of sc_unusedOverlaps still clears both
// overlaps. The check comes last so that it sees the result.
constexpr PdSetterStep sc_posterSteps[] = {
    &ExcludeFromPoster, &ChoosePosterTarget, &ClearUnusedOverlaps, &PrintWholeDuplexPoster, &CheckPpsConstraints,
};
static_assert(sizeof(sc_posterSteps) / sizeof(sc_posterSteps[0]) == 5, "the poster setter has 5 steps");

// --- Overlaps -----------------------------------------------------------------------------------

bool HasHorizontalOverlap(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return !PdIs<DtHorizontalOverlap>(record, params, 0u);
}

// Differs from the horizontal case in what follows from it: a vertical overlap also moves
// CentralDivided to Divided, as that mode has no vertical overlap.
bool HasVerticalOverlap(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return !PdIs<DtVerticalOverlap>(record, params, 0u);
}

}  // namespace

PD_SETTER(DtNUpCount, [](PdCoreData& r, PdConstrainedSetExParams& p) { PdRunSteps(sc_nUpSteps, r, p); })

// Poster printing is handled only in the plug-in modes; otherwise the value is stored alone.
template <>
void ConstrainedSetEx<DtPosterPrint>(PdCoreData& record, DtPosterPrint::ConstMember_t value,
                                     PdConstrainedSetExParams& params)
{
    PdRunSetterFrame<DtPosterPrint>(record, value, params, [](PdCoreData& r, PdConstrainedSetExParams& p) {
        if (PdIsPlugInMode(p))
            PdRunSteps(sc_posterSteps, r, p);
    });
}

// These two masks mirror sc_unusedOverlaps and must change together with it; otherwise one setter
// would accept an overlap that the poster setter clears. A horizontal overlap of 5 leaves
// CentralDivided in place, but a vertical one of 5 turns it into Divided.
PD_SETTER(DtHorizontalOverlap,
          &PdReplaceStep<HasHorizontalOverlap, DtPosterPrint,
                         PdChoiceMask({PdPosterPrint_Off, PdPosterPrint_Central, PdPosterPrint_Partial}),
                         PdPosterPrint_Divided>)
PD_SETTER(DtVerticalOverlap,
          &PdReplaceStep<HasVerticalOverlap, DtPosterPrint,
                         PdChoiceMask({PdPosterPrint_Off, PdPosterPrint_Central, PdPosterPrint_Partial,
                                       PdPosterPrint_CentralDivided}),
                         PdPosterPrint_Divided>)
