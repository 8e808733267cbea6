// The two modes of an external finisher: delivery to a finisher at the end of the line, and
// delivery through one in the middle of it. Each clears the finishing the printer's own units would
// do to the sheets on their way out; switching a mode off leaves the finisher's bin.

#include "core/allowances/unit_order_predicates.h"
#include "core/engine/predicates.h"
#include "core/engine/setter_registry.h"
#include "core/engine/whole_job_checks.h"
#include "core/procedures/value_rows.h"

namespace {

constexpr PdChoiceMask_t sc_true = PdChoiceMask({1});
constexpr PdChoiceMask_t sc_holePunches = PdChoiceRange(PdPunch_2Holes, PdPunch_4Holes);
constexpr PdChoiceMask_t sc_punches = PdChoiceRange(PdPunch_2Holes, PdPunch_GBCDoubleStreampunch);
constexpr PdChoiceMask_t sc_staples = PdChoiceRange(PdStaple_1StapleLeft, PdStaple_2StaplesNarrow);
constexpr PdChoiceMask_t sc_stitches = PdChoiceMask({PdStitch_2Positions, PdStitch_4Positions});
// The terminal finisher still takes the multi folds.
constexpr PdChoiceMask_t sc_printerFolds = PdChoiceMask({PdFold_CenterFold, PdFold_ZFold, PdFold_ZigZag,
                                                         PdFold_LetterFold, PdFold_DoubleParallel, PdFold_GateFold});
constexpr PdChoiceMask_t sc_allFolds = PdChoiceRange(PdFold_CenterFold, PdFold_MultiCenterFold);
constexpr PdChoiceMask_t sc_slits = PdChoiceMask({PdSlit_All, PdSlit_FirstOnly});
constexpr PdChoiceMask_t sc_creases = PdChoiceRange(PdCrease_1Piece, PdCrease_4Pieces);
constexpr PdChoiceMask_t sc_perfectBindModes = PdChoiceRange(PdPerfectBindMode_Blank, PdPerfectBindMode_3In1);
constexpr PdChoiceMask_t sc_piTrays = PdChoiceMask({PdPIFrontCoverTray_PITray1, PdPIFrontCoverTray_PITray2});
static_assert(int{PdPIFrontCoverTray_PITray1} == int{PdPIBackCoverTray_PITray1} &&
                  int{PdPIFrontCoverTray_PITray2} == int{PdPIBackCoverTray_PITray2},
              "both post-inserter cover trays number their trays alike");
// The sub trays the sheets never reach on their way to an external finisher.
constexpr PdChoiceMask_t sc_bypassedBins =
    PdChoiceMask({PdOutputBin_MultiFoldSub, PdOutputBin_TrimmerSub, PdOutputBin_RelayUnit3ASub});

template <class Dt>
bool IsOn(const PdCoreData& record)
{
    return record.Member<Dt>().Val() == 1;
}

template <class Dt>
bool IsOff(const PdCoreData& record)
{
    return record.Member<Dt>().Val() == 0;
}

void SetBinToAuto(PdCoreData& record, PdConstrainedSetExParams& params, PdChoiceMask_t bins)
{
    PdSetWhenHolding<DtOutputBin>(record, params, bins, PdOutputBin_Auto);
}

void DropPostInserterCovers(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdSetWhenHolding<DtPIFrontCoverTray>(record, params, sc_piTrays, PdPIFrontCoverTray_None);
    PdSetWhenHolding<DtPIBackCoverTray>(record, params, sc_piTrays, PdPIBackCoverTray_None);
}

void TerminalModeSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    using Mode = DtThirdPartyFinisherMode;
    if (IsOn<Mode>(record))
        PdSetWhenHolding<DtOffsetCopies>(record, params, sc_true, PdOffsetCopies_False);
    if (IsOn<Mode>(record))
        PdSetWhenHolding<DtPunch>(record, params, sc_holePunches, PdPunch_None);
    if (IsOn<Mode>(record))
        PdSetWhenHolding<DtFold>(record, params, sc_printerFolds, PdFold_None);
    if (IsOff<Mode>(record))
        SetBinToAuto(record, params, PdChoiceMask({PdOutputBin_ThirdPartyFinisher}));
    if (IsOn<Mode>(record))
        SetBinToAuto(record, params, sc_bypassedBins);
    if (IsOn<Mode>(record))
        PdSetWhenHolding<DtRotate180>(record, params, sc_true, PdRotate180_False);
    // The covers come from a post inserter behind the finisher only when one is installed.
    if (IsOn<Mode>(record) && PdIsEqual<DtPostInserter>(record, params.m_installableOptions, PdPostInserter_ZV_220))
        DropPostInserterCovers(record, params);
    CheckPpsConstraints(record, params);
}

void MiddleModeSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    using Mode = DtThirdPartyFinisherMiddleMode;
    const PdInstallableOptions* const options = params.m_installableOptions;
    if (IsOn<Mode>(record)) {
        PdSetWhenHolding<DtOffsetCopies>(record, params, sc_true, PdOffsetCopies_False);
        PdSetWhenHolding<DtStaple>(record, params, sc_staples, PdStaple_None);
        PdSetWhenHolding<DtStitch>(record, params, sc_stitches, PdStitch_None);
        PdSetWhenHolding<DtPunch>(record, params, sc_punches, PdPunch_None);
        PdSetWhenHolding<DtFold>(record, params, sc_allFolds, PdFold_None);
    }
    if (IsOff<Mode>(record))
        SetBinToAuto(record, params, PdChoiceMask({PdOutputBin_ThirdPartyFinisherMiddle}));
    if (IsOn<Mode>(record)) {
        SetBinToAuto(record, params, sc_bypassedBins);
        PdSetWhenHolding<DtRotate180>(record, params, sc_true, PdRotate180_False);
        PdSetWhenHolding<DtFaceUp>(record, params, sc_true, PdFaceUp_False);
        PdSetWhenHolding<DtNTo1>(record, params, sc_true, PdNTo1_False);
        PdSetWhenHolding<DtTrim>(record, params, sc_true, PdTrim_False);
        PdSetWhenHolding<DtSquareFold>(record, params, sc_true, PdSquareFold_False);
        PdSetWhenHolding<DtSlit>(record, params, sc_slits, PdSlit_Off);
        PdSetWhenHolding<DtCrease>(record, params, sc_creases, PdCrease_Off);
        PdSetWhenHolding<DtPerfectBindMode>(record, params, sc_perfectBindModes, PdPerfectBindMode_None);
        DropPostInserterCovers(record, params);
        // Bins of units in front of the finisher, by the installed order of the units.
        if (HasExtFinisherMiddleAndRelayUnit3bInFront(options))
            SetBinToAuto(record, params, PdChoiceMask({PdOutputBin_RelayUnit3BSub}));
        if (HasSaddleStitcherInFrontOfPelion(options))
            SetBinToAuto(record, params, PdChoiceMask({PdOutputBin_SaddleSub}));
        if (HasStacker1TrayInFrontOfPelion(options))
            SetBinToAuto(record, params, PdChoiceMask({PdOutputBin_Stacker1Main, PdOutputBin_Stacker1Sub}));
    }
    CheckPpsConstraints(record, params);
}

}  // namespace

PD_SETTER(DtThirdPartyFinisherMode, &TerminalModeSteps)
PD_SETTER(DtThirdPartyFinisherMiddleMode, &MiddleModeSteps)
