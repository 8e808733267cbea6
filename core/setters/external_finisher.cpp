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

constexpr PdChoiceMask_t sc_on = sc_true;
constexpr PdChoiceMask_t sc_off = PdChoiceMask({0});

bool HasPostInserter(const PdCoreData& record, const PdInstallableOptions* options)
{
    return PdIsEqual<DtPostInserter>(record, options, PdPostInserter_ZV_220);
}

using Terminal = DtThirdPartyFinisherMode;

// What delivery to a finisher at the end of the line clears; switched off, it leaves the finisher's bin.
constexpr PdFeatureChangeRow sc_terminalRows[] = {
    PdWhile(PdAt<Terminal>(sc_on)).Then(PdHolding<DtOffsetCopies>(sc_true).Becomes(PdOffsetCopies_False)),
    PdWhile(PdAt<Terminal>(sc_on)).Then(PdHolding<DtPunch>(sc_holePunches).Becomes(PdPunch_None)),
    PdWhile(PdAt<Terminal>(sc_on)).Then(PdHolding<DtFold>(sc_printerFolds).Becomes(PdFold_None)),
    PdWhile(PdAt<Terminal>(sc_off))
        .Then(PdHolding<DtOutputBin>(PdChoiceMask({PdOutputBin_ThirdPartyFinisher})).Becomes(PdOutputBin_Auto)),
    PdWhile(PdAt<Terminal>(sc_on)).Then(PdHolding<DtOutputBin>(sc_bypassedBins).Becomes(PdOutputBin_Auto)),
    PdWhile(PdAt<Terminal>(sc_on)).Then(PdHolding<DtRotate180>(sc_true).Becomes(PdRotate180_False)),
};

// The covers come from a post inserter behind the finisher only when one is installed; both, for
// the mode as it is before the first.
constexpr PdValueRow sc_terminalCoverRows[] = {
    PdWhileKey(sc_on)
        .Then(PdHolding<DtPIFrontCoverTray>(sc_piTrays).Becomes(PdPIFrontCoverTray_None))
        .When(&HasPostInserter),
    PdWhileKey(sc_on)
        .Then(PdHolding<DtPIBackCoverTray>(sc_piTrays).Becomes(PdPIBackCoverTray_None))
        .When(&HasPostInserter),
};

template <class Dt>
long long ValueOf(const PdCoreData& record)
{
    return static_cast<long long>(record.Member<Dt>().Val());
}

void TerminalModeSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdApplyFeatureRows(sc_terminalRows, record, params);
    PdApplyValueRows(sc_terminalCoverRows, ValueOf<Terminal>(record), record, params);
    CheckPpsConstraints(record, params);
}

using Middle = DtThirdPartyFinisherMiddleMode;

// What delivery through a finisher in the middle of the line clears, in two groups, each for the
// mode as it is before its first row; between them, switched off, it leaves the finisher's bin.
constexpr PdValueRow sc_middleFinishingRows[] = {
    PdWhileKey(sc_on).Then(PdHolding<DtOffsetCopies>(sc_true).Becomes(PdOffsetCopies_False)),
    PdWhileKey(sc_on).Then(PdHolding<DtStaple>(sc_staples).Becomes(PdStaple_None)),
    PdWhileKey(sc_on).Then(PdHolding<DtStitch>(sc_stitches).Becomes(PdStitch_None)),
    PdWhileKey(sc_on).Then(PdHolding<DtPunch>(sc_punches).Becomes(PdPunch_None)),
    PdWhileKey(sc_on).Then(PdHolding<DtFold>(sc_allFolds).Becomes(PdFold_None)),
};

constexpr PdValueRow sc_middleOffRows[] = {
    PdWhileKey(sc_off)
        .Then(PdHolding<DtOutputBin>(PdChoiceMask({PdOutputBin_ThirdPartyFinisherMiddle})).Becomes(PdOutputBin_Auto)),
};

// The bins of units in front of the finisher go by the installed order of the units.
constexpr PdValueRow sc_middleDeliveryRows[] = {
    PdWhileKey(sc_on).Then(PdHolding<DtOutputBin>(sc_bypassedBins).Becomes(PdOutputBin_Auto)),
    PdWhileKey(sc_on).Then(PdHolding<DtRotate180>(sc_true).Becomes(PdRotate180_False)),
    PdWhileKey(sc_on).Then(PdHolding<DtFaceUp>(sc_true).Becomes(PdFaceUp_False)),
    PdWhileKey(sc_on).Then(PdHolding<DtNTo1>(sc_true).Becomes(PdNTo1_False)),
    PdWhileKey(sc_on).Then(PdHolding<DtTrim>(sc_true).Becomes(PdTrim_False)),
    PdWhileKey(sc_on).Then(PdHolding<DtSquareFold>(sc_true).Becomes(PdSquareFold_False)),
    PdWhileKey(sc_on).Then(PdHolding<DtSlit>(sc_slits).Becomes(PdSlit_Off)),
    PdWhileKey(sc_on).Then(PdHolding<DtCrease>(sc_creases).Becomes(PdCrease_Off)),
    PdWhileKey(sc_on).Then(PdHolding<DtPerfectBindMode>(sc_perfectBindModes).Becomes(PdPerfectBindMode_None)),
    PdWhileKey(sc_on).Then(PdHolding<DtPIFrontCoverTray>(sc_piTrays).Becomes(PdPIFrontCoverTray_None)),
    PdWhileKey(sc_on).Then(PdHolding<DtPIBackCoverTray>(sc_piTrays).Becomes(PdPIBackCoverTray_None)),
    PdWhileKey(sc_on)
        .Then(PdHolding<DtOutputBin>(PdChoiceMask({PdOutputBin_RelayUnit3BSub})).Becomes(PdOutputBin_Auto))
        .When(&PdOnOptions<&HasExtFinisherMiddleAndRelayUnit3bInFront>),
    PdWhileKey(sc_on)
        .Then(PdHolding<DtOutputBin>(PdChoiceMask({PdOutputBin_SaddleSub})).Becomes(PdOutputBin_Auto))
        .When(&PdOnOptions<&HasSaddleStitcherInFrontOfPelion>),
    PdWhileKey(sc_on)
        .Then(PdHolding<DtOutputBin>(PdChoiceMask({PdOutputBin_Stacker1Main, PdOutputBin_Stacker1Sub}))
                  .Becomes(PdOutputBin_Auto))
        .When(&PdOnOptions<&HasStacker1TrayInFrontOfPelion>),
};

void MiddleModeSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdApplyValueRows(sc_middleFinishingRows, ValueOf<Middle>(record), record, params);
    PdApplyValueRows(sc_middleOffRows, ValueOf<Middle>(record), record, params);
    PdApplyValueRows(sc_middleDeliveryRows, ValueOf<Middle>(record), record, params);
    CheckPpsConstraints(record, params);
}

}  // namespace

PD_SETTER(DtThirdPartyFinisherMode, &TerminalModeSteps)
PD_SETTER(DtThirdPartyFinisherMiddleMode, &MiddleModeSteps)
