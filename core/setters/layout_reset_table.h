#pragma once
// Which features each page layout resets, and in which order: one row per group of layouts that
// share their list. A step is written in the row grammar, "while the guard holds, a touchable F at
// one of M becomes V", or, where a number or a choice goes back to one value from any other, as a
// reset step (a mask cannot name every number but one). The named steps are shared between rows.

#include <cstddef>
#include <iterator>

#include "core/definitions/definition_enums.h"
#include "core/record/table_walks.h"
#include "core/setters/page_steps.h"

namespace pd_layout_table {

inline bool IsNUpOtherThanOne(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return !PdIs<DtNUpCount>(record, params, PdNUpCount_1);
}

// A touchable F at one of `from` becomes `to`, whenever the layout's row runs.
template <class Dt, PdChoiceMask_t from, unsigned int to>
constexpr PdSetterStep sc_becomes = PdWhile(&PdAlways).Then(PdHolding<Dt>(from).Becomes(to));

// A touchable Dt other than `value` becomes `value`, while `guard` holds.
template <class Dt, long long value, PdStepTest_t guard = &PdAlways>
constexpr PdSetterStep sc_reset = PdSetterStep(&PdResetNumberStep<guard, Dt, value>);

// The named steps, shared between rows.
constexpr PdSetterStep sc_gutter = sc_reset<DtGutter, 0>;
constexpr PdSetterStep sc_creep = sc_reset<DtCreep, 0>;
constexpr PdSetterStep sc_creepUnit =
    sc_becomes<DtCreepInputUnit, PdChoiceMask({PdCreepInputUnit_AllSheets}), PdCreepInputUnit_PerSheet>;
constexpr PdSetterStep sc_nUp = sc_reset<DtNUpCount, PdNUpCount_1>;
constexpr PdSetterStep sc_perfectBind = sc_reset<DtPerfectBindMode, PdPerfectBindMode_None>;
constexpr PdSetterStep sc_splitting =
    sc_becomes<DtBookletSplitting, PdChoiceMask({PdBookletSplitting_True}), PdBookletSplitting_False>;
constexpr PdSetterStep sc_blankInsert =
    sc_becomes<DtBookletBlankInsertion, PdChoiceMask({PdBookletBlankInsertion_True}), PdBookletBlankInsertion_False>;
constexpr PdSetterStep sc_collate = sc_becomes<DtCollate, PdChoiceMask({PdCollate_Group}), PdCollate_Sort>;
constexpr PdSetterStep sc_printPos =
    sc_becomes<DtPrintPosition, PdChoiceMask({PdPrintPosition_Left, PdPrintPosition_Right}), PdPrintPosition_Middle>;
constexpr PdSetterStep sc_separation = sc_becomes<DtSeparation, PdChoiceMask({PdSeparation_True}), PdSeparation_False>;
constexpr PdSetterStep sc_chapter = sc_becomes<DtChapterMode, PdChoiceMask({PdChapterMode_True}), PdChapterMode_False>;
constexpr PdSetterStep sc_dateStamp =
    sc_becomes<DtDateStamp, PdChoiceMask({PdDateStamp_All, PdDateStamp_FrontOnly}), PdDateStamp_Off>;
constexpr PdSetterStep sc_setNumbering =
    sc_becomes<DtSetNumberingMode,
               PdChoiceMask({PdSetNumberingMode_StampForAllPages, PdSetNumberingMode_StampFor1stPage}),
               PdSetNumberingMode_Off>;
constexpr PdSetterStep sc_pageNumbering =
    sc_becomes<DtPageNumberingMode,
               PdChoiceMask({PdPageNumberingMode_AllPages, PdPageNumberingMode_NotFrontCover,
                             PdPageNumberingMode_NotFrontBackCover}),
               PdPageNumberingMode_Off>;
// The three stamps printed on the outside go back inside.
constexpr PdSetterStep sc_dateOutside =
    sc_becomes<DtDatePrintOnOutside, PdChoiceMask({PdDatePrintOnOutside_True}), PdDatePrintOnOutside_False>;
constexpr PdSetterStep sc_pageNumberingOutside =
    sc_becomes<DtPageNumberingPrintOnOutside, PdChoiceMask({PdPageNumberingPrintOnOutside_True}),
               PdPageNumberingPrintOnOutside_False>;
constexpr PdSetterStep sc_setNumberingOutside =
    sc_becomes<DtSetNumberingPrintOnOutside, PdChoiceMask({PdSetNumberingPrintOnOutside_True}),
               PdSetNumberingPrintOnOutside_False>;
constexpr PdSetterStep sc_backCoverTray =
    sc_becomes<DtBackCoverTray, PdChoiceRange(PdBackCoverTray_Tray1, PdBackCoverTray_MBT), PdBackCoverTray_None>;
constexpr PdSetterStep sc_frontCoverTray =
    sc_becomes<DtFrontCoverTray, PdChoiceRange(PdFrontCoverTray_Tray1, PdFrontCoverTray_MBT), PdFrontCoverTray_None>;
constexpr PdSetterStep sc_staples = sc_reset<DtStaple, PdStaple_None>;
constexpr PdSetterStep sc_punches = sc_reset<DtPunch, PdPunch_None>;
constexpr PdSetterStep sc_duplexOn = sc_becomes<DtDuplex, PdChoiceMask({PdDuplex_False}), PdDuplex_True>;

// While the fold is the row's own, an inward fold turns outwards.
template <PdFold_e fold>
constexpr PdSetterStep sc_foldOut =
    PdWhile(&PdGuardIs<DtFold, fold>)
        .Then(PdHolding<DtFoldDirection>(PdChoiceMask({PdFoldDirection_Inside})).Becomes(PdFoldDirection_Outside));

// The steps of a single row.
constexpr PdSetterStep sc_gutterAtNormalQuality =
    sc_reset<DtGutter, 0, &PdGuardIs<DtImposQuality, PdImposQuality_Normal>>;
constexpr PdSetterStep sc_piBackCoverTray =
    sc_becomes<DtPIBackCoverTray, PdChoiceMask({PdPIBackCoverTray_PITray1, PdPIBackCoverTray_PITray2}),
               PdPIBackCoverTray_None>;
constexpr PdSetterStep sc_piFrontCoverTray =
    sc_becomes<DtPIFrontCoverTray, PdChoiceMask({PdPIFrontCoverTray_PITray1, PdPIFrontCoverTray_PITray2}),
               PdPIFrontCoverTray_None>;
constexpr PdSetterStep sc_adhBindingFoldsOff =
    sc_becomes<DtFold,
               PdChoiceMask({PdFold_DoubleParallel, PdFold_GateFold, PdFold_LetterFold, PdFold_ZigZag,
                             PdFold_MultiLetterFold, PdFold_ZFold, PdFold_MultiCenterFold}),
               PdFold_None>;
constexpr PdSetterStep sc_bookletFoldsOff =
    sc_becomes<DtFold,
               PdChoiceMask({PdFold_DoubleParallel, PdFold_GateFold, PdFold_LetterFold, PdFold_ZigZag, PdFold_ZFold,
                             PdFold_MultiLetterFold}),
               PdFold_None>;
constexpr PdSetterStep sc_faceUpOffWithoutNTo1 = PdWhile(&PdGuardIs<DtNTo1, PdNTo1_False>)
                                                     .Then(PdHolding<DtFaceUp>(PdChoiceMask({PdFaceUp_True}))
                                                               .Becomes(PdFaceUp_False));
constexpr PdSetterStep sc_postcardFullBleedOff =
    sc_becomes<DtPostcardFullBleed, PdChoiceMask({PdPostcardFullBleed_True}), PdPostcardFullBleed_False>;
constexpr PdSetterStep sc_fullBleedOffWithNUp =
    PdWhile(&IsNUpOtherThanOne)
        .Then(PdHolding<DtFullBleed>(PdChoiceMask({PdFullBleed_True})).Becomes(PdFullBleed_False));
constexpr PdSetterStep sc_scaleToFitOffWithNUp =
    PdWhile(&IsNUpOtherThanOne)
        .Then(PdHolding<DtScaleToFit>(PdChoiceMask({PdScaleToFit_True})).Becomes(PdScaleToFit_False));
constexpr PdSetterStep sc_frontSheetsOne = sc_reset<DtFrontSheets, 1>;
constexpr PdSetterStep sc_backSheetsOne = sc_reset<DtBackSheets, 1>;
constexpr PdSetterStep sc_multiCenterFoldWithOneCrease =
    sc_reset<DtFold, PdFold_MultiCenterFold, &PdGuardIs<DtCrease, PdCrease_1Piece>>;
constexpr PdSetterStep sc_creaseToOnePiece =
    sc_becomes<DtCrease, PdChoiceMask({PdCrease_2Pieces, PdCrease_3Pieces, PdCrease_4Pieces}), PdCrease_1Piece>;
constexpr PdSetterStep sc_creaseOff = sc_reset<DtCrease, PdCrease_Off>;
constexpr PdSetterStep sc_orientationToPort =
    sc_becomes<DtOrientation, PdChoiceMask({PdOrientation_Land}), PdOrientation_Port>;
constexpr PdSetterStep sc_orientationToLand =
    sc_becomes<DtOrientation, PdChoiceMask({PdOrientation_Port}), PdOrientation_Land>;
constexpr PdSetterStep sc_scaleToFitOff =
    sc_becomes<DtScaleToFit, PdChoiceMask({PdScaleToFit_True}), PdScaleToFit_False>;
constexpr PdSetterStep sc_faceUpOn = sc_becomes<DtFaceUp, PdChoiceMask({PdFaceUp_False}), PdFaceUp_True>;
constexpr PdSetterStep sc_nTo1Off = sc_becomes<DtNTo1, PdChoiceMask({PdNTo1_True}), PdNTo1_False>;
constexpr PdSetterStep sc_offsetCopiesOff =
    sc_becomes<DtOffsetCopies, PdChoiceMask({PdOffsetCopies_True}), PdOffsetCopies_False>;
constexpr PdSetterStep sc_offsetPagesOff =
    sc_becomes<DtOffsetPages, PdChoiceMask({PdOffsetPages_True}), PdOffsetPages_False>;
constexpr PdSetterStep sc_multiCenterFoldOff =
    sc_becomes<DtFold, PdChoiceMask({PdFold_MultiCenterFold}), PdFold_None>;
constexpr PdSetterStep sc_zoomTo100 = sc_reset<DtZoom, 100>;

// Each row's steps, in the order they run.
constexpr PdSetterStep sc_noneSteps[] = {
    sc_gutter, sc_creep, sc_creepUnit, sc_splitting, sc_blankInsert,
    sc_dateOutside, sc_pageNumberingOutside, sc_setNumberingOutside,
};
constexpr PdSetterStep sc_adhBindingSteps[] = {
    sc_duplexOn, sc_backCoverTray, sc_piBackCoverTray, sc_frontCoverTray, sc_piFrontCoverTray,
    sc_adhBindingFoldsOff, sc_foldOut<PdFold_CenterFold>, sc_staples, sc_punches, sc_nUp,
    sc_faceUpOffWithoutNTo1, sc_creep, sc_creepUnit, sc_perfectBind, sc_splitting,
    sc_blankInsert, sc_postcardFullBleedOff, sc_printPos, sc_separation, sc_creaseOff,
};
constexpr PdSetterStep sc_bookletSteps[] = {
    sc_duplexOn, sc_bookletFoldsOff, sc_foldOut<PdFold_MultiCenterFold>, sc_staples, sc_punches,
    sc_perfectBind, sc_postcardFullBleedOff, sc_fullBleedOffWithNUp, sc_scaleToFitOffWithNUp, sc_faceUpOffWithoutNTo1,
    sc_separation, sc_printPos, sc_frontSheetsOne, sc_backSheetsOne, sc_multiCenterFoldWithOneCrease,
    sc_creaseToOnePiece,
};
constexpr PdSetterStep sc_2in1Steps[] = {
    sc_gutterAtNormalQuality, sc_nUp, sc_creep, sc_creepUnit, sc_perfectBind,
    sc_splitting, sc_blankInsert, sc_collate, sc_printPos, sc_separation,
    sc_chapter, sc_dateOutside, sc_pageNumberingOutside, sc_setNumberingOutside, sc_backCoverTray,
    sc_frontCoverTray, sc_foldOut<PdFold_MultiLetterFold>,
};
constexpr PdSetterStep sc_4in1Steps[] = {
    sc_gutter, sc_creep, sc_creepUnit, sc_nUp, sc_perfectBind,
    sc_splitting, sc_blankInsert, sc_collate, sc_printPos, sc_separation,
    sc_chapter, sc_dateStamp, sc_setNumbering, sc_dateOutside, sc_pageNumberingOutside,
    sc_setNumberingOutside, sc_backCoverTray, sc_frontCoverTray, sc_foldOut<PdFold_MultiLetterFold>,
};
constexpr PdSetterStep sc_2RepeatSteps[] = {
    sc_nUp, sc_creep, sc_creepUnit, sc_perfectBind, sc_splitting,
    sc_blankInsert, sc_printPos, sc_separation, sc_chapter, sc_dateOutside,
    sc_pageNumberingOutside, sc_setNumberingOutside, sc_foldOut<PdFold_MultiLetterFold>,
};
constexpr PdSetterStep sc_2RepeatReverseSideSteps[] = {
    sc_nUp, sc_creep, sc_creepUnit, sc_perfectBind, sc_splitting,
    sc_blankInsert, sc_printPos, sc_separation, sc_chapter, sc_orientationToPort,
    sc_dateOutside, sc_pageNumberingOutside, sc_setNumberingOutside, sc_foldOut<PdFold_MultiLetterFold>,
};
constexpr PdSetterStep sc_2RepeatReverseEndSteps[] = {
    sc_nUp, sc_creep, sc_creepUnit, sc_perfectBind, sc_splitting,
    sc_blankInsert, sc_printPos, sc_separation, sc_chapter, sc_orientationToLand,
    sc_dateOutside, sc_pageNumberingOutside, sc_setNumberingOutside, sc_foldOut<PdFold_MultiLetterFold>,
};
constexpr PdSetterStep sc_4And8RepeatSteps[] = {
    sc_gutter, sc_creep, sc_creepUnit, sc_nUp, sc_perfectBind,
    sc_splitting, sc_blankInsert, sc_printPos, sc_separation, sc_chapter,
    sc_dateStamp, sc_setNumbering, sc_pageNumbering, sc_dateOutside, sc_pageNumberingOutside,
    sc_setNumberingOutside, sc_foldOut<PdFold_MultiLetterFold>,
};
constexpr PdSetterStep sc_cutInTwoSteps[] = {
    sc_creep, sc_creepUnit, sc_nUp, sc_perfectBind, sc_splitting,
    sc_blankInsert, sc_printPos, sc_backCoverTray, sc_frontCoverTray, sc_separation,
    sc_chapter, sc_scaleToFitOff, sc_faceUpOn, sc_nTo1Off, sc_collate,
    sc_offsetCopiesOff, sc_offsetPagesOff, sc_multiCenterFoldOff, sc_zoomTo100,
};

}  // namespace pd_layout_table

struct PdLayoutResetRow {
    static constexpr std::size_t sc_maxLayouts = 2;

    PdLayout_e layouts[sc_maxLayouts];
    std::size_t layoutCount;
    const PdSetterStep* steps;  // stepCount of them, in order
    std::size_t stepCount;

    template <std::size_t N>
    constexpr PdLayoutResetRow(PdLayout_e first, PdLayout_e second, std::size_t count,
                               const PdSetterStep (&rowSteps)[N])
        : layouts{first, second}, layoutCount(count), steps(rowSteps), stepCount(N)
    {
    }

    constexpr bool Names(unsigned int layout) const
    {
        for (std::size_t k = 0; k < layoutCount && k < sc_maxLayouts; ++k)
            if (static_cast<unsigned int>(layouts[k]) == layout)
                return true;
        return false;
    }
};

namespace pd_layout_table {

constexpr PdLayoutResetRow sc_layoutResetRows[] = {
    {PdLayout_None, PdLayout_None, 1, sc_noneSteps},
    {PdLayout_AdhBinding, PdLayout_AdhBinding, 1, sc_adhBindingSteps},
    {PdLayout_Booklet, PdLayout_Booklet, 1, sc_bookletSteps},
    {PdLayout_2in1, PdLayout_2in1, 1, sc_2in1Steps},
    {PdLayout_4in1Horizontal, PdLayout_4in1Vertical, 2, sc_4in1Steps},
    {PdLayout_2Repeat, PdLayout_2Repeat, 1, sc_2RepeatSteps},
    {PdLayout_2RepeatReverseLeft, PdLayout_2RepeatReverseRight, 2, sc_2RepeatReverseSideSteps},
    {PdLayout_2RepeatReverseTop, PdLayout_2RepeatReverseBottom, 2, sc_2RepeatReverseEndSteps},
    {PdLayout_4Repeat, PdLayout_8Repeat, 2, sc_4And8RepeatSteps},
    {PdLayout_CutInTwo, PdLayout_CutInTwo, 1, sc_cutInTwoSteps},
};

constexpr std::size_t sc_rowCount = std::size(sc_layoutResetRows);
constexpr std::size_t sc_layoutCount = 14;

constexpr bool IsWellFormed()
{
    for (const PdLayoutResetRow& row : sc_layoutResetRows)
        if (row.layoutCount == 0 || row.layoutCount > PdLayoutResetRow::sc_maxLayouts || row.stepCount == 0)
            return false;
    return true;
}

// The rows name fourteen layouts in all, so a layout named twice leaves another out.
constexpr bool EveryLayoutInExactlyOneRow()
{
    if (PdSumOver(sc_layoutResetRows, [](const PdLayoutResetRow& row) { return row.layoutCount; }) != sc_layoutCount)
        return false;
    for (unsigned int layout = 0; layout < sc_layoutCount; ++layout)
        if (PdCountIf(sc_layoutResetRows, [layout](const PdLayoutResetRow& row) { return row.Names(layout); }) != 1)
            return false;
    return true;
}

static_assert(sc_rowCount == 10, "the layout table has ten rows");
static_assert(IsWellFormed(), "every row names one or two layouts and at least one step");
static_assert(EveryLayoutInExactlyOneRow(), "the fourteen layouts, each in exactly one row");
}  // namespace pd_layout_table

// The row of a layout; null for a value outside the fourteen layouts.
constexpr const PdLayoutResetRow* PdGetLayoutResetRow(unsigned int layout)
{
    return PdFindIf(pd_layout_table::sc_layoutResetRows,
                    [layout](const PdLayoutResetRow& row) { return row.Names(layout); });
}
