// The page layout's setter: a layout excludes or forces many job features, and cut-in-two
// must fit the paper-size and media tables.
#include "core/allowances/general_allowances.h"
#include "core/engine/constrained_set_wrappers.h"
#include "core/engine/constraints_mode.h"
#include "core/engine/predicates.h"
#include "core/engine/setter_frame.h"
#include "core/engine/whole_job_checks.h"
#include "core/paper/final_page_size.h"
#include "core/paper/paper_profile_helpers.h"
#include "core/procedures/shared_procedures.h"
#include "core/procedures/trim_unit_profile_mode.h"
#include "core/setters/follow_binding_side.h"
#include "core/setters/layout_reset_table.h"
#include "core/setters/page_steps.h"

namespace {

constexpr unsigned int sc_notSet32 = 4294967295u;
constexpr unsigned int sc_fullZoom = 100;

// Paper-size tables: what cut-in-two cannot produce; what 2, 3 and 4 holes cannot punch (three
// consecutive tables), after a square cut or otherwise. Media table: what cut-in-two cannot take.
constexpr PdPaperSizeConstraint_e sc_cutInTwoSizes = static_cast<PdPaperSizeConstraint_e>(2);
constexpr int sc_squareCutPunchSizes = 35;
constexpr int sc_punchSizes = 28;
constexpr PdMediaDataConstraint_e sc_cutInTwoMedia = static_cast<PdMediaDataConstraint_e>(2);

bool IsNUpOtherThanOne(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return !PdIs<DtNUpCount>(record, params, PdNUpCount_1);
}

void ApplyReset(const PdLayoutResetStep& step, PdCoreData& record, PdConstrainedSetExParams& params)
{
    using R = PdLayoutReset_e;
    switch (step.reset) {
    case R::Gutter:
        PdSetUnlessHolding<DtGutter>(record, params, 0);
        break;
    case R::GutterAtNormalQuality:
        if (PdIs<DtImposQuality>(record, params, PdImposQuality_Normal))
            PdSetUnlessHolding<DtGutter>(record, params, 0);
        break;
    case R::Creep:
        PdSetUnlessHolding<DtCreep>(record, params, 0);
        break;
    case R::CreepUnit:
        PdSetWhenHolding<DtCreepInputUnit>(record, params, PdChoiceMask({PdCreepInputUnit_AllSheets}),
                                           PdCreepInputUnit_PerSheet);
        break;
    case R::NUp:
        PdSetUnlessHolding<DtNUpCount>(record, params, PdNUpCount_1);
        break;
    case R::PerfectBind:
        PdSetUnlessHolding<DtPerfectBindMode>(record, params, PdPerfectBindMode_None);
        break;
    case R::Splitting:
        PdSetWhenHolding<DtBookletSplitting>(record, params, PdChoiceMask({PdBookletSplitting_True}),
                                             PdBookletSplitting_False);
        break;
    case R::BlankInsert:
        PdSetWhenHolding<DtBookletBlankInsertion>(record, params, PdChoiceMask({PdBookletBlankInsertion_True}),
                                                  PdBookletBlankInsertion_False);
        break;
    case R::Collate:
        PdSetWhenHolding<DtCollate>(record, params, PdChoiceMask({PdCollate_Group}), PdCollate_Sort);
        break;
    case R::PrintPos:
        PdSetWhenHolding<DtPrintPosition>(record, params, PdChoiceMask({PdPrintPosition_Left, PdPrintPosition_Right}),
                                          PdPrintPosition_Middle);
        break;
    case R::Separation:
        PdSetWhenHolding<DtSeparation>(record, params, PdChoiceMask({PdSeparation_True}), PdSeparation_False);
        break;
    case R::Chapter:
        PdSetWhenHolding<DtChapterMode>(record, params, PdChoiceMask({PdChapterMode_True}), PdChapterMode_False);
        break;
    case R::DateStamp:
        PdSetWhenHolding<DtDateStamp>(record, params, PdChoiceMask({PdDateStamp_All, PdDateStamp_FrontOnly}),
                                      PdDateStamp_Off);
        break;
    case R::SetNumbering:
        PdSetWhenHolding<DtSetNumberingMode>(
            record, params, PdChoiceMask({PdSetNumberingMode_StampForAllPages, PdSetNumberingMode_StampFor1stPage}),
            PdSetNumberingMode_Off);
        break;
    case R::PageNumbering:
        PdSetWhenHolding<DtPageNumberingMode>(
            record, params,
            PdChoiceMask({PdPageNumberingMode_AllPages, PdPageNumberingMode_NotFrontCover,
                          PdPageNumberingMode_NotFrontBackCover}),
            PdPageNumberingMode_Off);
        break;
    case R::Outside:
        PdSetWhenHolding<DtDatePrintOnOutside>(record, params, PdChoiceMask({PdDatePrintOnOutside_True}),
                                               PdDatePrintOnOutside_False);
        PdSetWhenHolding<DtPageNumberingPrintOnOutside>(
            record, params, PdChoiceMask({PdPageNumberingPrintOnOutside_True}), PdPageNumberingPrintOnOutside_False);
        PdSetWhenHolding<DtSetNumberingPrintOnOutside>(
            record, params, PdChoiceMask({PdSetNumberingPrintOnOutside_True}), PdSetNumberingPrintOnOutside_False);
        break;
    case R::Covers:
        PdSetWhenHolding<DtBackCoverTray>(record, params, PdChoiceRange(PdBackCoverTray_Tray1, PdBackCoverTray_MBT),
                                          PdBackCoverTray_None);
        PdSetWhenHolding<DtFrontCoverTray>(record, params, PdChoiceRange(PdFrontCoverTray_Tray1, PdFrontCoverTray_MBT),
                                           PdFrontCoverTray_None);
        break;
    case R::BackCoverTrayOff:
        PdSetWhenHolding<DtBackCoverTray>(record, params, PdChoiceRange(PdBackCoverTray_Tray1, PdBackCoverTray_MBT),
                                          PdBackCoverTray_None);
        break;
    case R::FrontCoverTrayOff:
        PdSetWhenHolding<DtFrontCoverTray>(record, params, PdChoiceRange(PdFrontCoverTray_Tray1, PdFrontCoverTray_MBT),
                                           PdFrontCoverTray_None);
        break;
    case R::PIBackCoverTrayOff:
        PdSetWhenHolding<DtPIBackCoverTray>(record, params,
                                            PdChoiceMask({PdPIBackCoverTray_PITray1, PdPIBackCoverTray_PITray2}),
                                            PdPIBackCoverTray_None);
        break;
    case R::PIFrontCoverTrayOff:
        PdSetWhenHolding<DtPIFrontCoverTray>(record, params,
                                             PdChoiceMask({PdPIFrontCoverTray_PITray1, PdPIFrontCoverTray_PITray2}),
                                             PdPIFrontCoverTray_None);
        break;
    case R::Staples:
        PdSetUnlessHolding<DtStaple>(record, params, PdStaple_None);
        break;
    case R::Punches:
        PdSetUnlessHolding<DtPunch>(record, params, PdPunch_None);
        break;
    case R::DuplexOn:
        PdSetWhenHolding<DtDuplex>(record, params, PdChoiceMask({PdDuplex_False}), PdDuplex_True);
        break;
    case R::FoldOut:
        if (PdIs<DtFold>(record, params, step.fold))
            PdSetWhenHolding<DtFoldDirection>(record, params, PdChoiceMask({PdFoldDirection_Inside}),
                                              PdFoldDirection_Outside);
        break;
    case R::AdhBindingFoldsOff:
        PdSetWhenHolding<DtFold>(record, params,
                                 PdChoiceMask({PdFold_DoubleParallel, PdFold_GateFold, PdFold_LetterFold, PdFold_ZigZag,
                                               PdFold_MultiLetterFold, PdFold_ZFold, PdFold_MultiCenterFold}),
                                 PdFold_None);
        break;
    case R::BookletFoldsOff:
        PdSetWhenHolding<DtFold>(record, params,
                                 PdChoiceMask({PdFold_DoubleParallel, PdFold_GateFold, PdFold_LetterFold, PdFold_ZigZag,
                                               PdFold_ZFold, PdFold_MultiLetterFold}),
                                 PdFold_None);
        break;
    case R::FaceUpOffWithoutNTo1:
        if (PdIs<DtNTo1>(record, params, PdNTo1_False))
            PdSetWhenHolding<DtFaceUp>(record, params, PdChoiceMask({PdFaceUp_True}), PdFaceUp_False);
        break;
    case R::PostcardFullBleedOff:
        PdSetWhenHolding<DtPostcardFullBleed>(record, params, PdChoiceMask({PdPostcardFullBleed_True}),
                                              PdPostcardFullBleed_False);
        break;
    case R::FullBleedOffWithNUp:
        if (IsNUpOtherThanOne(record, params))
            PdSetWhenHolding<DtFullBleed>(record, params, PdChoiceMask({PdFullBleed_True}), PdFullBleed_False);
        break;
    case R::ScaleToFitOffWithNUp:
        if (IsNUpOtherThanOne(record, params))
            PdSetWhenHolding<DtScaleToFit>(record, params, PdChoiceMask({PdScaleToFit_True}), PdScaleToFit_False);
        break;
    case R::FrontSheetsOne:
        PdSetUnlessHolding<DtFrontSheets>(record, params, 1);
        break;
    case R::BackSheetsOne:
        PdSetUnlessHolding<DtBackSheets>(record, params, 1);
        break;
    case R::MultiCenterFoldWithOneCrease:
        if (PdIs<DtCrease>(record, params, PdCrease_1Piece))
            PdSetUnlessHolding<DtFold>(record, params, PdFold_MultiCenterFold);
        break;
    case R::CreaseToOnePiece:
        PdSetWhenHolding<DtCrease>(record, params, PdChoiceMask({PdCrease_2Pieces, PdCrease_3Pieces, PdCrease_4Pieces}),
                                   PdCrease_1Piece);
        break;
    case R::CreaseOff:
        PdSetUnlessHolding<DtCrease>(record, params, PdCrease_Off);
        break;
    case R::OrientationToPort:
        PdSetWhenHolding<DtOrientation>(record, params, PdChoiceMask({PdOrientation_Land}), PdOrientation_Port);
        break;
    case R::OrientationToLand:
        PdSetWhenHolding<DtOrientation>(record, params, PdChoiceMask({PdOrientation_Port}), PdOrientation_Land);
        break;
    case R::ScaleToFitOff:
        PdSetWhenHolding<DtScaleToFit>(record, params, PdChoiceMask({PdScaleToFit_True}), PdScaleToFit_False);
        break;
    case R::FaceUpOn:
        PdSetWhenHolding<DtFaceUp>(record, params, PdChoiceMask({PdFaceUp_False}), PdFaceUp_True);
        break;
    case R::NTo1Off:
        PdSetWhenHolding<DtNTo1>(record, params, PdChoiceMask({PdNTo1_True}), PdNTo1_False);
        break;
    case R::OffsetCopiesOff:
        PdSetWhenHolding<DtOffsetCopies>(record, params, PdChoiceMask({PdOffsetCopies_True}), PdOffsetCopies_False);
        break;
    case R::OffsetPagesOff:
        PdSetWhenHolding<DtOffsetPages>(record, params, PdChoiceMask({PdOffsetPages_True}), PdOffsetPages_False);
        break;
    case R::MultiCenterFoldOff:
        PdSetWhenHolding<DtFold>(record, params, PdChoiceMask({PdFold_MultiCenterFold}), PdFold_None);
        break;
    case R::ZoomTo100:
        PdSetUnlessHolding<DtZoom>(record, params, sc_fullZoom);
        break;
    case R::End:
        break;
    }
}

PdLayout_e LayoutOf(const PdCoreData& record)
{
    return static_cast<PdLayout_e>(record.Member<DtLayout>().Val());
}

bool IsLayout(const PdCoreData& record, PdLayout_e layout)
{
    return PdIsEqual<DtLayout>(record.Member<DtLayout>(), layout);
}

void ApplyLayoutResets(PdCoreData& record, PdConstrainedSetExParams& params)
{
    const PdLayoutResetRow* row = PdGetLayoutResetRow(record.Member<DtLayout>().Val());
    if (row == nullptr)
        return;
    for (std::size_t k = 0; k < row->StepCount(); ++k)
        ApplyReset(row->steps[k], record, params);
}

void FollowPunchSizeConstraints(PdCoreData& record, PdConstrainedSetExParams& params, int firstConstraint,
                                PdBestSizeFlags_e flags)
{
    const PdPunch_e punches[] = {PdPunch_2Holes, PdPunch_3Holes, PdPunch_4Holes};
    for (int k = 0; k < 3; ++k) {
        const PdPunch_e punch = punches[k];
        FollowPaperSizeConstraint(
            record, params, static_cast<PdPaperSizeConstraint_e>(firstConstraint + k), flags,
            [punch](const PdCoreData& current) { return PdIsEqual<DtPunch>(current.Member<DtPunch>(), punch); });
    }
}

void FollowTrimProfileForPunching(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (params.m_printerData == nullptr)
        return;
    if (IsLayout(record, PdLayout_CutInTwo) &&
        PdIsSelectedTrimProfileMode<DtTrimUnitProfileId>(record, params, PdTrimmingMode_SquareCut))
        FollowPunchSizeConstraints(record, params, sc_squareCutPunchSizes, BestSizeLarge);
    else if (!PdIsSelectedTrimProfileMode<DtTrimUnitProfileId>(record, params, PdTrimmingMode_CutInTwo))
        FollowPunchSizeConstraints(record, params, sc_punchSizes, BestSizeStandard);
}

void ResetQualityMixedSizeAndCopyProtection(PdCoreData& record, PdConstrainedSetExParams& params)
{
    switch (LayoutOf(record)) {
    case PdLayout_None:
    case PdLayout_4in1Horizontal:
    case PdLayout_4in1Vertical:
    case PdLayout_2Repeat:
    case PdLayout_4Repeat:
    case PdLayout_8Repeat:
    case PdLayout_CutInTwo:
        PdSetWhenHolding<DtImposQuality>(record, params, PdChoiceMask({PdImposQuality_High}), PdImposQuality_Normal);
        break;
    default:
        break;
    }
    if (!IsLayout(record, PdLayout_AdhBinding) && !IsLayout(record, PdLayout_Booklet))
        PdSetWhenHolding<DtMixedSize>(record, params, PdChoiceMask({PdMixedSize_True}), PdMixedSize_False);
    if (!IsLayout(record, PdLayout_None))
        PdSetWhenHolding<DtCopyProtection>(record, params, PdChoiceMask({PdCopyProtection_True}),
                                           PdCopyProtection_False);
}

// Without device data a selected profile's mode is unknown: its finishing stays.
void FollowTrimProfileForFinishing(PdCoreData& record, PdConstrainedSetExParams& params)
{
    const bool noProfile = record.Member<DtTrimUnitProfileId>().Val() == 0;
    if (noProfile || PdIsSelectedTrimProfileMode<DtTrimUnitProfileId>(record, params, PdTrimmingMode_Bypass)) {
        if (IsLayout(record, PdLayout_CutInTwo)) {
            PdSetUnlessHolding<DtStaple>(record, params, PdStaple_None);
            PdSetUnlessHolding<DtPunch>(record, params, PdPunch_None);
        }
    }
    if (PdIsSelectedTrimProfileMode<DtTrimUnitProfileId>(record, params, PdTrimmingMode_CutInTwo) &&
        IsLayout(record, PdLayout_CutInTwo))
        PdSetWhenHolding<DtDivideOutput>(record, params, PdChoiceMask({PdDivideOutput_True}), PdDivideOutput_False);
}

bool IsReverseRepeat(PdLayout_e layout)
{
    return layout >= PdLayout_2RepeatReverseLeft && layout <= PdLayout_2RepeatReverseBottom;
}

void ResetZoomAndStamps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (IsLayout(record, PdLayout_Booklet) && IsNUpOtherThanOne(record, params))
        PdSetUnlessHolding<DtZoom>(record, params, sc_fullZoom);
    if (params.m_installableOptions == nullptr ||
        PdIs<DtNo2RRStampConstraints>(record, params, PdNo2RRStampConstraints_Installed))
        return;
    if (IsReverseRepeat(LayoutOf(record)) && !PdIs<DtSetNumberingMode>(record, params, PdSetNumberingMode_Off) &&
        !PdIs<DtPageNumberingMode>(record, params, PdPageNumberingMode_Off) &&
        !PdIs<DtDateStamp>(record, params, PdDateStamp_Off))
        PdSetUnlessHolding<DtDateStamp>(record, params, PdDateStamp_Off);
}

void EndPosterPrinting(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (PdIsPlugInMode(params) && !IsLayout(record, PdLayout_None))
        PdSetUnlessHolding<DtPosterPrint>(record, params, PdPosterPrint_Off);
}

void ResetPrependAndAppend(PdCoreData& record, PdConstrainedSetExParams& params, unsigned int calledWith)
{
    if (calledWith == PdLayout_None)
        return;
    PdSetUnlessHolding<DtPrepend>(record, params, sc_notSet32);
    PdSetUnlessHolding<DtAppend>(record, params, sc_notSet32);
}

void RunLayoutSteps(PdCoreData& record, PdConstrainedSetExParams& params, unsigned int calledWith)
{
    ApplyLayoutResets(record, params);

    if (IsLayout(record, PdLayout_CutInTwo))
        FollowPaperSizeConstraint(record, params, sc_cutInTwoSizes, BestSizeLarge,
                                  [](const PdCoreData& current) { return IsLayout(current, PdLayout_CutInTwo); });

    FollowTrimProfileForPunching(record, params);

    // The fall-back runs this step again, nested, for None; the steps below see its result.
    if (IsLayout(record, PdLayout_CutInTwo))
        FollowMediaConstraint<DtLayout>(record, params, PdLayout_None, sc_cutInTwoMedia);

    ResetQualityMixedSizeAndCopyProtection(record, params);
    FollowTrimProfileForFinishing(record, params);
    ResetZoomAndStamps(record, params);
    EndPosterPrinting(record, params);
    ResetPrependAndAppend(record, params, calledWith);
    FollowBindingSide(record, params);
    PdTurnBindingToOrientation(record, params);

    CheckPageSizeConstraints(record, params);
    CheckPpsConstraints(record, params);
}

}  // namespace

template <>
void ConstrainedSetEx<DtLayout>(PdCoreData& record, DtLayout::ConstMember_t value, PdConstrainedSetExParams& params)
{
    PdRunSetterFrame<DtLayout>(record, value, params, [value](PdCoreData& r, PdConstrainedSetExParams& p) {
        RunLayoutSteps(r, p, value);
    });
}
