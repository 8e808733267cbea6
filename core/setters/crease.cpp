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

bool HasSaddleStitcherBeforeRelayUnit3b(const PdCoreData&, const PdConstrainedSetExParams& params)
{
    return HasSaddleStitcherAndRelayUnit3bIsInFront(params.m_installableOptions);
}

constexpr PdChoiceMask_t sc_creaseOff = PdChoiceMask({PdCrease_Off});
constexpr PdRowTest sc_creased = PdNotAt<DtCrease>(sc_creaseOff);

// The layouts the crease count allows.
constexpr PdFeatureChangeRow sc_layoutRows[] = {
    PdWhile(sc_creased, PdAt<DtLayout>(PdChoiceMask({PdLayout_AdhBinding})))
        .Then(PdHolding<DtLayout>(PdChoiceMask({PdLayout_AdhBinding})).Becomes(PdLayout_None)),
    PdWhile(PdAt<DtCrease>(PdChoiceMask({PdCrease_1Piece})), PdAt<DtLayout>(PdChoiceMask({PdLayout_Booklet})))
        .Then(PdHolding<DtFold>(~PdChoiceMask({PdFold_MultiCenterFold})).Becomes(PdFold_MultiCenterFold)),
    PdWhile(PdAt<DtCrease>(PdChoiceRange(PdCrease_2Pieces, PdCrease_4Pieces)))
        .Then(PdHolding<DtLayout>(PdChoiceMask({PdLayout_Booklet})).Becomes(PdLayout_None)),
};

// Finishing that cannot be combined with a crease, in the order the features are handled; fold by
// fold, so that a fold setter that leaves another single fold meets the later rows.
constexpr PdFeatureChangeRow sc_uncreasableRows[] = {
    PdWhile(sc_creased).Then(PdHolding<DtPunch>(sc_punches).Becomes(PdPunch_None)),
    PdWhile(sc_creased).Then(PdHolding<DtStaple>(sc_staples).Becomes(PdStaple_None)),
    PdWhile(sc_creased).Then(PdHolding<DtFold>(PdChoiceMask({PdFold_CenterFold})).Becomes(PdFold_None)),
    PdWhile(sc_creased).Then(PdHolding<DtFold>(PdChoiceMask({PdFold_ZFold})).Becomes(PdFold_None)),
    PdWhile(sc_creased).Then(PdHolding<DtFold>(PdChoiceMask({PdFold_LetterFold})).Becomes(PdFold_None)),
    PdWhile(sc_creased).Then(PdHolding<DtFold>(PdChoiceMask({PdFold_ZigZag})).Becomes(PdFold_None)),
    PdWhile(sc_creased).Then(PdHolding<DtFold>(PdChoiceMask({PdFold_DoubleParallel})).Becomes(PdFold_None)),
    PdWhile(sc_creased).Then(PdHolding<DtFold>(PdChoiceMask({PdFold_GateFold})).Becomes(PdFold_None)),
};
static_assert(PdFold_GateFold - PdFold_CenterFold == 5, "the six single-sheet folds, CenterFold to GateFold");

constexpr PdFeatureChangeRow sc_uncreasedSideRows[] = {
    PdWhile(PdAt<DtCrease>(sc_creaseOff))
        .Then(PdHolding<DtCreaseSide>(PdChoiceMask({PdCreaseSide_Front})).Becomes(PdCreaseSide_Back)),
};

// What a creased job is not bound, delivered or finished with.
constexpr PdFeatureChangeRow sc_creasedJobRows[] = {
    PdWhile(sc_creased).Then(PdHolding<DtPerfectBindMode>(sc_perfectBindModes).Becomes(PdPerfectBindMode_None)),
    PdWhile(sc_creased).Then(PdHolding<DtOutputBin>(sc_creasedOutBins).Becomes(PdOutputBin_Auto)),
    PdWhile(sc_creased, PdAt<DtPostInserter>(PdChoiceMask({PdPostInserter_ZV_220})))
        .Then(PdHolding<DtPIFrontCoverTray>(sc_postInserterTrays).Becomes(PdPIFrontCoverTray_None)),
    PdWhile(sc_creased, PdAt<DtPostInserter>(PdChoiceMask({PdPostInserter_ZV_220})))
        .Then(PdHolding<DtPIBackCoverTray>(sc_postInserterTrays).Becomes(PdPIBackCoverTray_None)),
    PdWhile(sc_creased)
        .Then(PdHolding<DtThirdPartyFinisherMiddleMode>(PdChoiceMask({PdThirdPartyFinisherMiddleMode_True}))
                  .Becomes(PdThirdPartyFinisherMiddleMode_False)),
};

constexpr PdFeatureChangeRow sc_relayUnitRows[] = {
    PdWhile(sc_creased)
        .Then(PdHolding<DtOutputBin>(PdChoiceMask({PdOutputBin_RelayUnit3BSub})).Becomes(PdOutputBin_Auto))
        .When(&HasSaddleStitcherBeforeRelayUnit3b),
};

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
            if (IsCrease(record, crease) && row.other.Holds(record, params.m_installableOptions))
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

    PdApplyFeatureRows(sc_layoutRows, record, params);
    PdApplyFeatureRows(sc_uncreasableRows, record, params);
    PdApplyFeatureRows(sc_creaseMultiFoldRows, record, params);
    PdApplyFeatureRows(sc_uncreasedSideRows, record, params);
    PdApplyFeatureRows(sc_creaseOutputOrderRows, record, params);
    PdRunCreaseSideRows(record, params);
    PdApplyFeatureRows(sc_creaseSquareFoldRows, record, params);
    PdApplyFeatureRows(sc_creasedJobRows, record, params);
    DropTrimmingProfiles(record, params);
    PdApplyFeatureRows(sc_relayUnitRows, record, params);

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
