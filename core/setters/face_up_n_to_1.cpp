// Face-up delivery and N-to-1 order: they belong together for booklet layouts and multi folds, the
// fold direction follows the delivery side, and face-down delivery gives way to media it cannot
// deliver (duplex or face-up output, else the media).

#include <cstddef>

#include "core/engine/predicates.h"
#include "core/engine/setter_registry.h"
#include "core/engine/whole_job_checks.h"
#include "core/procedures/crease_fold_check.h"
#include "core/procedures/trim_unit_profile_mode.h"
#include "core/procedures/value_rows.h"
#include "core/setters/finishing_steps.h"

namespace {

constexpr PdChoiceMask_t sc_bookletLayouts = PdChoiceMask({PdLayout_AdhBinding, PdLayout_Booklet});
constexpr PdChoiceMask_t sc_cutInTwo = PdChoiceMask({PdLayout_CutInTwo});
constexpr PdChoiceMask_t sc_punches = PdChoiceRange(PdPunch_2Holes, PdPunch_GBCDoubleStreampunch);
constexpr PdChoiceMask_t sc_staples = PdChoiceRange(PdStaple_1StapleLeft, PdStaple_2StaplesNarrow);
constexpr PdChoiceMask_t sc_multiFolds = PdChoiceMask({PdFold_MultiLetterFold, PdFold_MultiCenterFold});
// The folds whose direction follows the delivery side; ZFold keeps its direction.
constexpr PdChoiceMask_t sc_directedFolds =
    PdChoiceMask({PdFold_CenterFold, PdFold_LetterFold, PdFold_ZigZag, PdFold_DoubleParallel, PdFold_GateFold}) |
    sc_multiFolds;
constexpr PdChoiceMask_t sc_perfectBindModes = PdChoiceRange(PdPerfectBindMode_Blank, PdPerfectBindMode_3In1);
constexpr PdChoiceMask_t sc_true = PdChoiceMask({1});
constexpr PdChoiceMask_t sc_false = PdChoiceMask({0});

// Face-down delivery cannot take envelopes; with a relay unit one-sided face-down delivery also
// refuses the heaviest weights.
constexpr PdMediaDataConstraint_e sc_faceDownMedia = PdMediaDataConstraint_e{0};
constexpr PdMediaDataConstraint_e sc_faceDownSimplexMedia = PdMediaDataConstraint_e{1};

// The folds N-to-1 order cannot deliver; a letter fold only on the multi folders.
struct NTo1FoldRow {
    PdFold_e fold;
    bool needsMultiFolder;
    PdMultiFolder_e multiFolder;
};

constexpr NTo1FoldRow sc_nTo1FoldRows[] = {
    {PdFold_CenterFold, false, PdMultiFolder_None},
    {PdFold_ZFold, false, PdMultiFolder_None},
    {PdFold_LetterFold, true, PdMultiFolder_ZV_205_23},
    {PdFold_LetterFold, true, PdMultiFolder_ZV_205_24},
    {PdFold_ZigZag, false, PdMultiFolder_None},
    {PdFold_DoubleParallel, false, PdMultiFolder_None},
    {PdFold_GateFold, false, PdMultiFolder_None},
};
static_assert(sizeof(sc_nTo1FoldRows) / sizeof(sc_nTo1FoldRows[0]) == 7, "the N-to-1 fold table has 7 rows");

template <class Dt>
long long ValueOf(const PdCoreData& record)
{
    return static_cast<long long>(record.Member<Dt>().Val());
}

template <class Dt>
bool HoldsAny(const PdCoreData& record, PdChoiceMask_t values)
{
    return PdIsInMask(values, ValueOf<Dt>(record));
}

bool IsFaceUp(const PdCoreData& record)
{
    return ValueOf<DtFaceUp>(record) == PdFaceUp_True;
}

bool IsFaceDown(const PdCoreData& record)
{
    return ValueOf<DtFaceUp>(record) == PdFaceUp_False;
}

bool IsNTo1Off(const PdCoreData& record)
{
    return ValueOf<DtNTo1>(record) == PdNTo1_False;
}

bool IsNTo1(const PdCoreData& record)
{
    return ValueOf<DtNTo1>(record) == PdNTo1_True;
}

bool IsSimplex(const PdCoreData& record)
{
    return ValueOf<DtDuplex>(record) == PdDuplex_False;
}

bool IsCreaseOff(const PdCoreData& record)
{
    return ValueOf<DtCrease>(record) == PdCrease_Off;
}

bool IsFoldDirection(const PdCoreData& record, PdFoldDirection_e direction)
{
    return ValueOf<DtFoldDirection>(record) == direction;
}

// Only trimming that cuts the punched edge away lets face-up output keep its punching.
bool FaceUpDropsPunching(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return ValueOf<DtTrimUnitProfileId>(record) == 0 ||
           PdIsInMask(PdChoiceMask({PdTrimmingMode_Bypass, PdTrimmingMode_Advanced, PdTrimmingMode_CardCutting}),
                      PdSelectedTrimProfileMode<DtTrimUnitProfileId>(record, params));
}

void FaceUpSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    CheckCreaseNTo1FoldFaceUpConstraints(record, params);

    if (IsFaceUp(record) && HoldsAny<DtLayout>(record, sc_bookletLayouts))
        PdSetWhenHolding<DtNTo1>(record, params, sc_false, PdNTo1_True);
    if (IsFaceDown(record))
        PdSetWhenHolding<DtLayout>(record, params, sc_cutInTwo, PdLayout_None);
    if (FaceUpDropsPunching(record, params) && IsFaceUp(record))
        PdSetWhenHolding<DtPunch>(record, params, sc_punches, PdPunch_None);

    // Face-down output folds outside, face-up output inside.
    if (IsFaceDown(record) && HoldsAny<DtFold>(record, sc_directedFolds))
        PdSetWhenHolding<DtFoldDirection>(record, params, PdChoiceMask({PdFoldDirection_Inside}),
                                          PdFoldDirection_Outside);
    if (IsFaceUp(record) && HoldsAny<DtFold>(record, sc_directedFolds))
        PdSetWhenHolding<DtFoldDirection>(record, params, PdChoiceMask({PdFoldDirection_Outside}),
                                          PdFoldDirection_Inside);

    if (IsFaceUp(record) && HoldsAny<DtFold>(record, sc_multiFolds) && IsCreaseOff(record) &&
        IsFoldDirection(record, PdFoldDirection_Inside) && ValueOf<DtDivideOutput>(record) == PdDivideOutput_False)
        PdSetWhenHolding<DtNTo1>(record, params, sc_false, PdNTo1_True);

    if (IsFaceUp(record)) {
        PdSetWhenHolding<DtFold>(record, params, PdChoiceMask({PdFold_ZFold}), PdFold_None);
        PdSetWhenHolding<DtChapterMode>(record, params, sc_true, PdChapterMode_False);
        PdSetWhenHolding<DtPerfectBindMode>(record, params, sc_perfectBindModes, PdPerfectBindMode_None);
        PdSetWhenHolding<DtThirdPartyFinisherMiddleMode>(record, params, sc_true,
                                                         PdThirdPartyFinisherMiddleMode_False);
    }

    if (IsFaceDown(record) && IsSimplex(record))
        PdSetWhenHolding<DtOutputBin>(record, params, PdChoiceMask({PdOutputBin_RelayUnit3ASub}), PdOutputBin_Auto);
    // One-sided face-down media conflicts: printing two-sided first, whichever way that ends.
    if (IsFaceDown(record) && IsSimplex(record))
        RepairMedia<DtDuplex>(record, params, sc_faceDownSimplexMedia, PdDuplex_True);
    // Giving way here runs this setter again, nested, for face-up output.
    if (IsFaceDown(record))
        RepairMedia<DtFaceUp>(record, params, sc_faceDownMedia, PdFaceUp_True);

    CheckPpsConstraints(record, params);
}

void NTo1FoldRows(PdCoreData& record, PdConstrainedSetExParams& params)
{
    for (const NTo1FoldRow& row : sc_nTo1FoldRows) {
        if (!IsNTo1(record) || ValueOf<DtFold>(record) != row.fold)
            continue;
        if (row.needsMultiFolder && !PdIsEqual<DtMultiFolder>(record, params.m_installableOptions, row.multiFolder))
            continue;
        PdSetWhenHolding<DtFold>(record, params, PdChoiceMask({row.fold}), PdFold_None);
    }
}

void NTo1Steps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    CheckCreaseNTo1FoldFaceUpConstraints(record, params);

    if (IsNTo1Off(record) && HoldsAny<DtLayout>(record, sc_bookletLayouts) && IsFaceUp(record))
        PdSetWhenHolding<DtFaceUp>(record, params, sc_true, PdFaceUp_False);
    if (IsNTo1(record)) {
        PdSetWhenHolding<DtLayout>(record, params, sc_cutInTwo, PdLayout_None);
        PdSetWhenHolding<DtStaple>(record, params, sc_staples, PdStaple_None);
    }
    if (IsNTo1(record))
        PdSetWhenHolding<DtPunch>(record, params, sc_punches, PdPunch_None);
    NTo1FoldRows(record, params);

    if (IsNTo1(record) && HoldsAny<DtFold>(record, sc_multiFolds))
        PdSetWhenHolding<DtFoldDirection>(record, params, PdChoiceMask({PdFoldDirection_Outside}),
                                          PdFoldDirection_Inside);
    if (IsNTo1Off(record) && HoldsAny<DtFold>(record, sc_multiFolds) && !IsCreaseOff(record))
        PdSetWhenHolding<DtFoldDirection>(record, params, PdChoiceMask({PdFoldDirection_Inside}),
                                          PdFoldDirection_Outside);
    // A face-up multi fold without N-to-1 order is divided instead.
    if (IsNTo1Off(record) && HoldsAny<DtFold>(record, sc_multiFolds) && IsCreaseOff(record) && IsFaceUp(record) &&
        IsFoldDirection(record, PdFoldDirection_Inside))
        PdSetWhenHolding<DtDivideOutput>(record, params, sc_false, PdDivideOutput_True);

    if (IsNTo1(record))
        PdSetWhenHolding<DtChapterMode>(record, params, sc_true, PdChapterMode_False);
    if (IsNTo1(record))
        PdSetWhenHolding<DtThirdPartyFinisherMiddleMode>(record, params, sc_true,
                                                         PdThirdPartyFinisherMiddleMode_False);
}

}  // namespace

PD_SETTER(DtFaceUp, &FaceUpSteps)
PD_SETTER(DtNTo1, &NTo1Steps)
