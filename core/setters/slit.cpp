// Slitting: finishing that cannot be slit gives way, the page size follows the sizes slitting and
// four-position stitching accept, a media conflict is settled, and the two slit positions stay at
// most 10 mm apart.

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "core/allowances/unit_order_predicates.h"
#include "core/engine/setter_registry.h"
#include "core/engine/whole_job_checks.h"
#include "core/procedures/value_rows.h"
#include "core/setters/crease_tables.h"
#include "core/setters/finishing_steps.h"
#include "util/base/unit_scaling.h"
#include "util/base/value_helpers.h"

namespace {

constexpr PdPaperSizeConstraint_e sc_slitPageSizes = PdPaperSizeConstraint_e{23};
constexpr PdPaperSizeConstraint_e sc_fourPositionPageSizes = PdPaperSizeConstraint_e{20};
constexpr PdPaperSizeConstraint_e sc_fourPositionSlitPageSizes = PdPaperSizeConstraint_e{21};
constexpr PdMediaDataConstraint_e sc_slitMedia = PdMediaDataConstraint_e{9};

// While the slit is `slit` (and, for a cover tray, a post inserter is installed): a touchable
// feature holding `from` becomes `to`.
constexpr PdRowWhile WhileSlit(int slit)
{
    return PdWhile(PdAt<DtSlit>(PdChoiceMask({slit})));
}

constexpr PdRowWhile WhileSlitWithPostInserter(int slit)
{
    return PdWhile(PdAt<DtSlit>(PdChoiceMask({slit})), PdAt<DtPostInserter>(PdChoiceMask({PdPostInserter_ZV_220})));
}

constexpr PdFeatureChangeRow Punch(int slit, int punch)
{
    return WhileSlit(slit).Then(PdHolding<DtPunch>(PdChoiceMask({punch})).Becomes(PdPunch_None));
}
constexpr PdFeatureChangeRow Staple(int slit, int staple)
{
    return WhileSlit(slit).Then(PdHolding<DtStaple>(PdChoiceMask({staple})).Becomes(PdStaple_None));
}
constexpr PdFeatureChangeRow Fold(int slit, int fold)
{
    return WhileSlit(slit).Then(PdHolding<DtFold>(PdChoiceMask({fold})).Becomes(PdFold_None));
}
constexpr PdFeatureChangeRow Bind(int slit, int mode)
{
    return WhileSlit(slit).Then(PdHolding<DtPerfectBindMode>(PdChoiceMask({mode})).Becomes(PdPerfectBindMode_None));
}
constexpr PdFeatureChangeRow Bin(int slit, int bin)
{
    return WhileSlit(slit).Then(PdHolding<DtOutputBin>(PdChoiceMask({bin})).Becomes(PdOutputBin_Auto));
}
constexpr PdFeatureChangeRow FrontCover(int slit, int tray)
{
    return WhileSlitWithPostInserter(slit).Then(
        PdHolding<DtPIFrontCoverTray>(PdChoiceMask({tray})).Becomes(PdPIFrontCoverTray_None));
}
constexpr PdFeatureChangeRow BackCover(int slit, int tray)
{
    return WhileSlitWithPostInserter(slit).Then(
        PdHolding<DtPIBackCoverTray>(PdChoiceMask({tray})).Becomes(PdPIBackCoverTray_None));
}
constexpr PdFeatureChangeRow MiddleMode(int slit)
{
    return WhileSlit(slit).Then(
        PdHolding<DtThirdPartyFinisherMiddleMode>(PdChoiceMask({PdThirdPartyFinisherMiddleMode_True}))
            .Becomes(PdThirdPartyFinisherMiddleMode_False));
}

constexpr int A = PdSlit_All;
constexpr int F = PdSlit_FirstOnly;

constexpr PdFeatureChangeRow sc_punchRows[] = {
    Punch(A, PdPunch_2Holes),         Punch(F, PdPunch_2Holes),         Punch(A, PdPunch_3Holes),
    Punch(F, PdPunch_3Holes),         Punch(A, PdPunch_4Holes),         Punch(F, PdPunch_4Holes),
    Punch(A, PdPunch_GBCStreampunch), Punch(F, PdPunch_GBCStreampunch), Punch(A, PdPunch_GBCDoubleStreampunch),
    Punch(F, PdPunch_GBCDoubleStreampunch),
};
constexpr PdFeatureChangeRow sc_stapleRows[] = {
    Staple(A, PdStaple_1StapleLeft),    Staple(A, PdStaple_1StapleRight),   Staple(A, PdStaple_1Staple),
    Staple(A, PdStaple_2StaplesWide),   Staple(A, PdStaple_2StaplesNormal), Staple(A, PdStaple_2StaplesNarrow),
    Staple(F, PdStaple_1StapleLeft),    Staple(F, PdStaple_1StapleRight),   Staple(F, PdStaple_1Staple),
    Staple(F, PdStaple_2StaplesWide),   Staple(F, PdStaple_2StaplesNormal), Staple(F, PdStaple_2StaplesNarrow),
};
// All keeps the multi folds; the cover alone cannot be slit off a multi letter fold.
constexpr PdFeatureChangeRow sc_foldRows[] = {
    Fold(F, PdFold_MultiLetterFold), Fold(A, PdFold_CenterFold),     Fold(F, PdFold_CenterFold),
    Fold(A, PdFold_ZFold),           Fold(F, PdFold_ZFold),          Fold(A, PdFold_LetterFold),
    Fold(F, PdFold_LetterFold),      Fold(A, PdFold_ZigZag),         Fold(F, PdFold_ZigZag),
    Fold(A, PdFold_DoubleParallel),  Fold(F, PdFold_DoubleParallel), Fold(A, PdFold_GateFold),
    Fold(F, PdFold_GateFold),
};
constexpr PdFeatureChangeRow sc_perfectBindRows[] = {
    Bind(F, PdPerfectBindMode_Blank), Bind(F, PdPerfectBindMode_1In1Port), Bind(F, PdPerfectBindMode_1In1Land),
    Bind(F, PdPerfectBindMode_2In1),  Bind(F, PdPerfectBindMode_3In1),     Bind(A, PdPerfectBindMode_Blank),
    Bind(A, PdPerfectBindMode_1In1Port), Bind(A, PdPerfectBindMode_1In1Land), Bind(A, PdPerfectBindMode_2In1),
    Bind(A, PdPerfectBindMode_3In1),
};
constexpr PdFeatureChangeRow sc_outputBinRows[] = {
    Bin(A, PdOutputBin_StackerAuto), Bin(A, PdOutputBin_Stacker1Main), Bin(A, PdOutputBin_Stacker2Main),
    Bin(A, PdOutputBin_Stacker1Sub), Bin(A, PdOutputBin_Stacker2Sub),  Bin(A, PdOutputBin_TrimmerSub),
    Bin(A, PdOutputBin_RelayUnit3ASub),
    Bin(F, PdOutputBin_StackerAuto), Bin(F, PdOutputBin_Stacker1Main), Bin(F, PdOutputBin_Stacker2Main),
    Bin(F, PdOutputBin_Stacker1Sub), Bin(F, PdOutputBin_Stacker2Sub),  Bin(F, PdOutputBin_TrimmerSub),
    Bin(F, PdOutputBin_RelayUnit3ASub),
};
constexpr PdFeatureChangeRow sc_postInserterRows[] = {
    FrontCover(A, PdPIFrontCoverTray_PITray1), FrontCover(A, PdPIFrontCoverTray_PITray2),
    FrontCover(F, PdPIFrontCoverTray_PITray1), FrontCover(F, PdPIFrontCoverTray_PITray2),
    BackCover(A, PdPIBackCoverTray_PITray1),   BackCover(A, PdPIBackCoverTray_PITray2),
    BackCover(F, PdPIBackCoverTray_PITray1),   BackCover(F, PdPIBackCoverTray_PITray2),
};
constexpr PdFeatureChangeRow sc_middleModeRows[] = {MiddleMode(A), MiddleMode(F)};
constexpr PdFeatureChangeRow sc_relayUnit3bRows[] = {
    Bin(A, PdOutputBin_RelayUnit3BSub),
    Bin(F, PdOutputBin_RelayUnit3BSub),
};

static_assert(std::size(sc_punchRows) == 10 && std::size(sc_stapleRows) == 12 && std::size(sc_foldRows) == 13 &&
                  std::size(sc_perfectBindRows) == 10 && std::size(sc_outputBinRows) == 14 &&
                  std::size(sc_postInserterRows) == 8,
              "the slit steps 1 to 6 hold 10, 12, 13, 10, 14 and 8 tests");

bool IsSlit(const PdCoreData& record, int slit)
{
    return static_cast<int>(record.Member<DtSlit>().Val()) == slit;
}

// Four-position stitching against the slit's page-size table; stitching is switched off only when
// that alone leaves the final page size as it is.
void FitFourPositionStitching(PdCoreData& record, PdConstrainedSetExParams& params, int slit,
                              PdPaperSizeConstraint_e constraint)
{
    RunPageSizeSteps(
        record, params,
        [slit](const PdCoreData& current) {
            return IsSlit(current, slit) && current.Member<DtStitch>().Val() == PdStitch_4Positions;
        },
        constraint, BestSizeStandard, PdSwitchedOffFeatureOf<DtStitch>());
}

void SlitSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdApplyFeatureRows(sc_punchRows, record, params);
    PdApplyFeatureRows(sc_stapleRows, record, params);
    PdApplyFeatureRows(sc_foldRows, record, params);
    PdApplyFeatureRows(sc_perfectBindRows, record, params);
    PdApplyFeatureRows(sc_outputBinRows, record, params);
    PdApplyFeatureRows(sc_postInserterRows, record, params);
    PdApplyFeatureRows(sc_middleModeRows, record, params);
    if (HasSaddleStitcherAndRelayUnit3bIsInFront(params.m_installableOptions))
        PdApplyFeatureRows(sc_relayUnit3bRows, record, params);

    RunPageSizeSteps(
        record, params, [](const PdCoreData& current) { return IsSlit(current, PdSlit_All); }, sc_slitPageSizes,
        BestSizeStandard);
    RunPageSizeSteps(
        record, params, [](const PdCoreData& current) { return IsSlit(current, PdSlit_FirstOnly); },
        sc_slitPageSizes, BestSizeStandard);

    FitFourPositionStitching(record, params, PdSlit_Off, sc_fourPositionPageSizes);
    FitFourPositionStitching(record, params, PdSlit_All, sc_fourPositionSlitPageSizes);
    FitFourPositionStitching(record, params, PdSlit_FirstOnly, sc_fourPositionSlitPageSizes);

    // Giving way here runs this setter again, nested, with Off.
    if (IsSlit(record, PdSlit_All))
        RepairMedia<DtSlit>(record, params, sc_slitMedia, PdSlit_Off);
    if (IsSlit(record, PdSlit_FirstOnly))
        RepairMedia<DtSlit>(record, params, sc_slitMedia, PdSlit_Off);

    CheckPpsConstraints(record, params);
}

// The other slit position follows the one just set to at most 10 mm away, on the side it was.
template <class Other>
void KeepSlitPositionsClose(PdCoreData& record, PdConstrainedSetExParams& params, std::uint32_t value,
                            std::uint32_t unit)
{
    if (!params.IsTouchable<Other>(record))
        return;
    const std::uint32_t distance = TlConvertFactor(10u, 1u, unit);
    const std::uint32_t other = record.Member<Other>().Val();
    const std::uint32_t apart = other > value ? other - value : value - other;
    if (apart <= distance)
        return;
    const std::uint32_t moved =
        other > value ? PdSaturatingAdd(value, distance) : PdSaturatingSubtract(value, distance);
    const auto& definition = Other::GetFeatureData();
    ConstrainedSetExWrapper(record, record.Member<Other>(),
                            static_cast<typename Other::ConstMember_t>(
                                TlLimit<std::uint32_t>(moved, definition.minimum, definition.maximum)),
                            params);
}

template <class Dt, class Other>
void RunSlitPositionSetter(PdCoreData& record, typename Dt::ConstMember_t value, PdConstrainedSetExParams& params)
{
    PdRunSetterFrame<Dt>(record, value, params, [value](PdCoreData& current, PdConstrainedSetExParams& state) {
        KeepSlitPositionsClose<Other>(current, state, value, Dt::GetFeatureData().unitValue);
    });
}

}  // namespace

PD_SETTER(DtSlit, &SlitSteps)
PD_SETTER(DtSlitPositionTop, &RunSlitPositionSetter<DtSlitPositionTop, DtSlitPositionBottom>)
PD_SETTER(DtSlitPositionBottom, &RunSlitPositionSetter<DtSlitPositionBottom, DtSlitPositionTop>)
