// Saddle stitching brings the outward multi centre fold with it, keeps the trimmer's sub tray and
// the external finisher's middle mode out, adapts the page size, and settles conflicts of
// stitching and creasing with the job's media.

#include "core/engine/setter_registry.h"
#include "core/procedures/value_rows.h"
#include "core/setters/finishing_steps.h"

namespace {

constexpr PdPaperSizeConstraint_e sc_twoPositionPageSizes = PdPaperSizeConstraint_e{19};
constexpr PdPaperSizeConstraint_e sc_fourPositionPageSizes = PdPaperSizeConstraint_e{20};
constexpr PdPaperSizeConstraint_e sc_fourPositionSlitPageSizes = PdPaperSizeConstraint_e{21};
constexpr PdMediaDataConstraint_e sc_stitchMedia = PdMediaDataConstraint_e{23};
constexpr PdMediaDataConstraint_e sc_creaseMedia = PdMediaDataConstraint_e{22};

bool IsStitch(const PdCoreData& record, int stitch)
{
    return static_cast<int>(record.Member<DtStitch>().Val()) == stitch;
}

bool IsStitched(const PdCoreData& record)
{
    return !IsStitch(record, PdStitch_None);
}

void StitchSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (IsStitched(record))
        PdSetWhenHolding<DtFoldDirection>(record, params, PdChoiceMask({PdFoldDirection_Inside}),
                                          PdFoldDirection_Outside);
    // Choice by choice: a fold setter that leaves another fold meets only the later tests.
    for (int fold = PdFold_None; fold <= PdFold_MultiLetterFold; ++fold)
        if (IsStitched(record))
            PdSetWhenHolding<DtFold>(record, params, PdChoiceMask({fold}), PdFold_MultiCenterFold);
    if (IsStitch(record, PdStitch_None))
        PdSetWhenHolding<DtSquareFold>(record, params, PdChoiceMask({PdSquareFold_True}), PdSquareFold_False);
    if (IsStitched(record))
        PdSetWhenHolding<DtOutputBin>(record, params, PdChoiceMask({PdOutputBin_TrimmerSub}), PdOutputBin_Auto);
    if (IsStitched(record))
        PdSetWhenHolding<DtThirdPartyFinisherMiddleMode>(record, params,
                                                         PdChoiceMask({PdThirdPartyFinisherMiddleMode_True}),
                                                         PdThirdPartyFinisherMiddleMode_False);

    RunPageSizeSteps(
        record, params, [](const PdCoreData& current) { return IsStitch(current, PdStitch_2Positions); },
        sc_twoPositionPageSizes, BestSizeStandard);
    // Read once: the slit decides which table four positions are held to.
    const PdPaperSizeConstraint_e fourPositions = record.Member<DtSlit>().Val() == PdSlit_Off
                                                      ? sc_fourPositionPageSizes
                                                      : sc_fourPositionSlitPageSizes;
    RunPageSizeSteps(
        record, params, [](const PdCoreData& current) { return IsStitch(current, PdStitch_4Positions); },
        fourPositions, BestSizeStandard);

    // Giving way here runs this setter again, nested, with None.
    if (IsStitch(record, PdStitch_2Positions))
        RepairMedia<DtStitch>(record, params, sc_stitchMedia, PdStitch_None);
    if (IsStitch(record, PdStitch_4Positions))
        RepairMedia<DtStitch>(record, params, sc_stitchMedia, PdStitch_None);

    for (int stitch = PdStitch_2Positions; stitch <= PdStitch_4Positions; ++stitch)
        for (int crease = PdCrease_1Piece; crease <= PdCrease_4Pieces; ++crease)
            if (IsStitch(record, stitch) && static_cast<int>(record.Member<DtCrease>().Val()) == crease)
                RepairMedia<DtCrease>(record, params, sc_creaseMedia, PdCrease_Off);
}

}  // namespace

PD_SETTER(DtStitch, &StitchSteps)
