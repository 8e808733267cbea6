// Creasing: finishing that cannot be creased gives way, folds and layouts follow the crease count,
// the crease side and output order follow the multi folds, the page size and the media follow
// creasing, and the positions are put in order for the requested count.

#include <cstdint>

#include "core/allowances/unit_order_predicates.h"
#include "core/engine/setter_registry.h"
#include "core/engine/whole_job_checks.h"
#include "core/procedures/crease_fold_check.h"
#include "core/procedures/trim_unit_profile_mode.h"
#include "core/setters/crease_tables.h"
#include "core/setters/finishing_steps.h"
#include "core/setters/fold_tables.h"
#include "util/base/unit_scaling.h"
#include "util/base/value_helpers.h"

namespace {

constexpr PdChoiceMask_t sc_punches = PdChoiceRange(PdPunch_2Holes, PdPunch_GBCDoubleStreampunch);
constexpr PdChoiceMask_t sc_staples = PdChoiceRange(PdStaple_1StapleLeft, PdStaple_2StaplesNarrow);
constexpr PdChoiceMask_t sc_perfectBindModes = PdChoiceRange(PdPerfectBindMode_Blank, PdPerfectBindMode_3In1);
constexpr PdChoiceMask_t sc_creasedOutBins =
    PdChoiceMask({PdOutputBin_StackerAuto, PdOutputBin_Stacker1Main, PdOutputBin_Stacker2Main,
                  PdOutputBin_Stacker1Sub, PdOutputBin_Stacker2Sub, PdOutputBin_TrimmerSub,
                  PdOutputBin_RelayUnit3ASub});
constexpr PdChoiceMask_t sc_postInserterTrays = PdChoiceMask({PdPIFrontCoverTray_PITray1, PdPIFrontCoverTray_PITray2});
constexpr PdPaperSizeConstraint_e sc_creasePageSizes = PdPaperSizeConstraint_e{24};

bool IsCrease(const PdCoreData& record, int crease)
{
    return static_cast<int>(record.Member<DtCrease>().Val()) == crease;
}

bool IsCreased(const PdCoreData& record)
{
    return !IsCrease(record, PdCrease_Off);
}

bool IsLayout(const PdCoreData& record, int layout)
{
    return static_cast<int>(record.Member<DtLayout>().Val()) == layout;
}

bool HasPostInserter(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return PdIsEqual<DtPostInserter>(record, params.m_installableOptions, PdPostInserter_ZV_220);
}

// Finishing that cannot be combined with a crease, in the order the features are handled.
void DropUncreasableFinishing(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (IsCreased(record))
        PdSetWhenHolding<DtPunch>(record, params, sc_punches, PdPunch_None);
    if (IsCreased(record))
        PdSetWhenHolding<DtStaple>(record, params, sc_staples, PdStaple_None);
    // Fold by fold: a fold setter that leaves another single fold meets the later tests.
    for (int fold = PdFold_CenterFold; fold <= PdFold_GateFold; ++fold)
        if (IsCreased(record))
            PdSetWhenHolding<DtFold>(record, params, PdChoiceMask({fold}), PdFold_None);
}

// Card cutting and the advanced mode cut away what the creaser pressed.
template <class Dt>
void DropProfileOfMode(PdCoreData& record, PdConstrainedSetExParams& params, PdTrimmingMode_e mode)
{
    if (IsCreased(record))
        PdDropTrimProfileOfMode<Dt>(record, params, mode);
}

void DropTrimmingProfiles(PdCoreData& record, PdConstrainedSetExParams& params)
{
    DropProfileOfMode<DtTrimUnitProfileId>(record, params, PdTrimmingMode_CardCutting);
    DropProfileOfMode<DtTrimUnitProfileId>(record, params, PdTrimmingMode_Advanced);
    DropProfileOfMode<DtTrimUnitCoverProfileId>(record, params, PdTrimmingMode_CardCutting);
    DropProfileOfMode<DtTrimUnitCoverProfileId>(record, params, PdTrimmingMode_Advanced);
}

void RunMediaChecks(PdCoreData& record, PdConstrainedSetExParams& params)
{
    for (const PdCreaseMediaCheckRow& row : sc_creaseMediaCheckRows) {
        for (int crease = PdCrease_Off; crease <= PdCrease_4Pieces; ++crease) {
            if (!PdIsInMask(row.creaseValues, crease))
                continue;
            if (IsCrease(record, crease) &&
                PdIsInMask(row.other.values, row.other.read(record, params.m_installableOptions)))
                row.repair(record, params, row.constraint, row.offValue);
        }
    }
}

// Position k is moved below position k+1 when the two are not at least the gap apart.
void OrderPositionBelowNext(PdCoreData& record, PdConstrainedSetExParams& params, std::size_t lower)
{
    const PdCreasePositionAccess& position = sc_creasePositions[lower];
    const PdCreasePositionAccess& next = sc_creasePositions[lower + 1];
    const std::uint32_t gap = PdCreasePositionMinimumGap();
    const std::uint32_t value = position.read(record);
    const std::uint32_t nextValue = next.read(record);
    if (value < nextValue && nextValue - value >= gap)
        return;
    if (!position.isTouchable(record, params))
        return;
    position.set(record, params,
                 TlLimit(PdSaturatingSubtract(nextValue, gap), position.minimum(), position.maximum()));
}

// For the count requested, also when a media check has since switched creasing off.
void OrderPositions(PdCoreData& record, PdConstrainedSetExParams& params, DtCrease::ConstMember_t requested)
{
    if (requested < PdCrease_2Pieces || requested > PdCrease_4Pieces)
        return;
    // 2Pieces orders position 1 from 2; each count more adds the pair above, ordered first.
    for (std::size_t lower = static_cast<std::size_t>(requested) - 1; lower-- > 0;)
        OrderPositionBelowNext(record, params, lower);
}

void CreaseSteps(PdCoreData& record, PdConstrainedSetExParams& params, DtCrease::ConstMember_t requested)
{
    CheckCreaseNTo1FoldFaceUpConstraints(record, params);

    if (IsCreased(record) && IsLayout(record, PdLayout_AdhBinding))
        PdSetWhenHolding<DtLayout>(record, params, PdChoiceMask({PdLayout_AdhBinding}), PdLayout_None);
    if (IsCrease(record, PdCrease_1Piece) && IsLayout(record, PdLayout_Booklet))
        PdSetWhenHolding<DtFold>(record, params, ~PdChoiceMask({PdFold_MultiCenterFold}), PdFold_MultiCenterFold);
    if (PdIsInMask(PdChoiceRange(PdCrease_2Pieces, PdCrease_4Pieces), record.Member<DtCrease>().Val()))
        PdSetWhenHolding<DtLayout>(record, params, PdChoiceMask({PdLayout_Booklet}), PdLayout_None);

    DropUncreasableFinishing(record, params);
    PdApplyFeatureRows(sc_creaseMultiFoldRows, record, params);

    if (IsCrease(record, PdCrease_Off))
        PdSetWhenHolding<DtCreaseSide>(record, params, PdChoiceMask({PdCreaseSide_Front}), PdCreaseSide_Back);
    PdApplyFeatureRows(sc_creaseOutputOrderRows, record, params);
    PdRunCreaseSideRows(record, params);
    PdApplyFeatureRows(sc_creaseSquareFoldRows, record, params);

    if (IsCreased(record))
        PdSetWhenHolding<DtPerfectBindMode>(record, params, sc_perfectBindModes, PdPerfectBindMode_None);
    if (IsCreased(record))
        PdSetWhenHolding<DtOutputBin>(record, params, sc_creasedOutBins, PdOutputBin_Auto);
    if (IsCreased(record) && HasPostInserter(record, params))
        PdSetWhenHolding<DtPIFrontCoverTray>(record, params, sc_postInserterTrays, PdPIFrontCoverTray_None);
    if (IsCreased(record) && HasPostInserter(record, params))
        PdSetWhenHolding<DtPIBackCoverTray>(record, params, sc_postInserterTrays, PdPIBackCoverTray_None);
    if (IsCreased(record))
        PdSetWhenHolding<DtThirdPartyFinisherMiddleMode>(record, params,
                                                         PdChoiceMask({PdThirdPartyFinisherMiddleMode_True}),
                                                         PdThirdPartyFinisherMiddleMode_False);
    DropTrimmingProfiles(record, params);
    if (HasSaddleStitcherAndRelayUnit3bIsInFront(params.m_installableOptions) && IsCreased(record))
        PdSetWhenHolding<DtOutputBin>(record, params, PdChoiceMask({PdOutputBin_RelayUnit3BSub}), PdOutputBin_Auto);

    for (int crease = PdCrease_1Piece; crease <= PdCrease_4Pieces; ++crease)
        RunPageSizeSteps(
            record, params, [crease](const PdCoreData& current) { return IsCrease(current, crease); },
            sc_creasePageSizes, BestSizeStandard);

    RunMediaChecks(record, params);
    OrderPositions(record, params, requested);
    CheckPpsConstraints(record, params);
}

}  // namespace

std::uint32_t PdCreasePositionMinimumGap()
{
    return TlConvertFactor(1u, 1u, DtCreasePosition1Value::GetFeatureData().unitValue);
}

template <>
void ConstrainedSetEx<DtCrease>(PdCoreData& record, DtCrease::ConstMember_t value, PdConstrainedSetExParams& params)
{
    PdRunSetterFrame<DtCrease>(record, value, params, [value](PdCoreData& current, PdConstrainedSetExParams& state) {
        CreaseSteps(current, state, value);
    });
}
