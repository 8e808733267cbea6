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

constexpr PdChoiceMask_t One(int choice)
{
    return PdChoiceMask({choice});
}

constexpr PdRowTest sc_stitched = PdNotAt<DtStitch>(One(PdStitch_None));

// Stitching brings the multi centre fold choice by choice: a fold setter that leaves another fold
// meets only the later rows.
constexpr PdFeatureChangeRow MultiCenterFoldRow(int fold)
{
    return PdWhile(sc_stitched).Then(PdHolding<DtFold>(One(fold)).Becomes(PdFold_MultiCenterFold));
}

constexpr PdFeatureChangeRow sc_stitchRows[] = {
    PdWhile(sc_stitched).Then(PdHolding<DtFoldDirection>(One(PdFoldDirection_Inside)).Becomes(PdFoldDirection_Outside)),
    MultiCenterFoldRow(PdFold_None),
    MultiCenterFoldRow(PdFold_CenterFold),
    MultiCenterFoldRow(PdFold_ZFold),
    MultiCenterFoldRow(PdFold_LetterFold),
    MultiCenterFoldRow(PdFold_ZigZag),
    MultiCenterFoldRow(PdFold_DoubleParallel),
    MultiCenterFoldRow(PdFold_GateFold),
    MultiCenterFoldRow(PdFold_MultiLetterFold),
    PdWhile(PdAt<DtStitch>(One(PdStitch_None)))
        .Then(PdHolding<DtSquareFold>(One(PdSquareFold_True)).Becomes(PdSquareFold_False)),
    PdWhile(sc_stitched).Then(PdHolding<DtOutputBin>(One(PdOutputBin_TrimmerSub)).Becomes(PdOutputBin_Auto)),
    PdWhile(sc_stitched)
        .Then(PdHolding<DtThirdPartyFinisherMiddleMode>(One(PdThirdPartyFinisherMiddleMode_True))
                  .Becomes(PdThirdPartyFinisherMiddleMode_False)),
};
static_assert(PdFold_MultiLetterFold - PdFold_None == 7, "every fold but the multi centre fold, one row each");

void StitchSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdApplyFeatureRows(sc_stitchRows, record, params);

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
