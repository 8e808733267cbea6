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

using pd_layout_table::IsNUpOtherThanOne;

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
    for (std::size_t k = 0; k < row->stepCount; ++k)
        row->steps[k](record, params);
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

// High imposition quality only for the layouts that impose; mixed sizes only in a booklet; copy
// protection only without a layout.
constexpr PdFeatureChangeRow sc_qualityMixedSizeAndCopyProtectionRows[] = {
    PdWhile(PdAt<DtLayout>(PdChoiceMask({PdLayout_None, PdLayout_4in1Horizontal, PdLayout_4in1Vertical,
                                         PdLayout_2Repeat, PdLayout_4Repeat, PdLayout_8Repeat, PdLayout_CutInTwo})))
        .Then(PdHolding<DtImposQuality>(PdChoiceMask({PdImposQuality_High})).Becomes(PdImposQuality_Normal)),
    PdWhile(PdNotAt<DtLayout>(PdChoiceMask({PdLayout_AdhBinding, PdLayout_Booklet})))
        .Then(PdHolding<DtMixedSize>(PdChoiceMask({PdMixedSize_True})).Becomes(PdMixedSize_False)),
    PdWhile(PdNotAt<DtLayout>(PdChoiceMask({PdLayout_None})))
        .Then(PdHolding<DtCopyProtection>(PdChoiceMask({PdCopyProtection_True})).Becomes(PdCopyProtection_False)),
};

void ResetQualityMixedSizeAndCopyProtection(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdApplyFeatureRows(sc_qualityMixedSizeAndCopyProtectionRows, record, params);
}

bool HasCutInTwoProfile(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return PdIsSelectedTrimProfileMode<DtTrimUnitProfileId>(record, params, PdTrimmingMode_CutInTwo);
}

// A cut-in-two profile divides nothing.
constexpr PdFeatureChangeRow sc_cutInTwoProfileRows[] = {
    PdWhile(PdAt<DtLayout>(PdChoiceMask({PdLayout_CutInTwo})))
        .Then(PdHolding<DtDivideOutput>(PdChoiceMask({PdDivideOutput_True})).Becomes(PdDivideOutput_False))
        .When(&HasCutInTwoProfile),
};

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
    PdApplyFeatureRows(sc_cutInTwoProfileRows, record, params);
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
