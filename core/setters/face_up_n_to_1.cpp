// Face-up delivery and N-to-1 order: they belong together for booklet layouts and multi folds, the
// fold direction follows the delivery side, and face-down delivery gives way to media it cannot
// deliver (duplex or face-up output, else the media).

#include <cstddef>
#include <iterator>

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

template <class Dt>
long long ValueOf(const PdCoreData& record)
{
    return static_cast<long long>(record.Member<Dt>().Val());
}

constexpr PdChoiceMask_t sc_faceUp = PdChoiceMask({PdFaceUp_True});
constexpr PdChoiceMask_t sc_faceDown = PdChoiceMask({PdFaceUp_False});
constexpr PdChoiceMask_t sc_nTo1 = PdChoiceMask({PdNTo1_True});
constexpr PdChoiceMask_t sc_nTo1Off = PdChoiceMask({PdNTo1_False});
constexpr PdChoiceMask_t sc_creaseOff = PdChoiceMask({PdCrease_Off});
constexpr PdChoiceMask_t sc_inside = PdChoiceMask({PdFoldDirection_Inside});
constexpr PdChoiceMask_t sc_outside = PdChoiceMask({PdFoldDirection_Outside});

// Only trimming that cuts the punched edge away lets face-up output keep its punching.
bool FaceUpDropsPunching(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return ValueOf<DtTrimUnitProfileId>(record) == 0 ||
           PdIsInMask(PdChoiceMask({PdTrimmingMode_Bypass, PdTrimmingMode_Advanced, PdTrimmingMode_CardCutting}),
                      PdSelectedTrimProfileMode<DtTrimUnitProfileId>(record, params));
}

template <PdMultiFolder_e Folder>
bool HasMultiFolder(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return PdIsEqual<DtMultiFolder>(record, params.m_installableOptions, Folder);
}

// Face-down output folds outside, face-up output inside; a face-up inward multi fold without
// crease or division is delivered N-to-1.
constexpr PdFeatureChangeRow sc_faceUpRows[] = {
    PdWhile(PdAt<DtFaceUp>(sc_faceUp), PdAt<DtLayout>(sc_bookletLayouts))
        .Then(PdHolding<DtNTo1>(sc_false).Becomes(PdNTo1_True)),
    PdWhile(PdAt<DtFaceUp>(sc_faceDown)).Then(PdHolding<DtLayout>(sc_cutInTwo).Becomes(PdLayout_None)),
    PdWhile(PdAt<DtFaceUp>(sc_faceUp))
        .Then(PdHolding<DtPunch>(sc_punches).Becomes(PdPunch_None))
        .When(&FaceUpDropsPunching),
    PdWhile(PdAt<DtFaceUp>(sc_faceDown), PdAt<DtFold>(sc_directedFolds))
        .Then(PdHolding<DtFoldDirection>(sc_inside).Becomes(PdFoldDirection_Outside)),
    PdWhile(PdAt<DtFaceUp>(sc_faceUp), PdAt<DtFold>(sc_directedFolds))
        .Then(PdHolding<DtFoldDirection>(sc_outside).Becomes(PdFoldDirection_Inside)),
    PdWhile(PdAt<DtFaceUp>(sc_faceUp), PdAt<DtFold>(sc_multiFolds), PdAt<DtCrease>(sc_creaseOff),
            PdAt<DtFoldDirection>(sc_inside), PdAt<DtDivideOutput>(sc_false))
        .Then(PdHolding<DtNTo1>(sc_false).Becomes(PdNTo1_True)),
};

// What face-up output gives up together, for the delivery side as it is when they begin.
constexpr PdValueRow sc_faceUpOnlyRows[] = {
    PdWhileKey(sc_faceUp).Then(PdHolding<DtFold>(PdChoiceMask({PdFold_ZFold})).Becomes(PdFold_None)),
    PdWhileKey(sc_faceUp).Then(PdHolding<DtChapterMode>(sc_true).Becomes(PdChapterMode_False)),
    PdWhileKey(sc_faceUp).Then(PdHolding<DtPerfectBindMode>(sc_perfectBindModes).Becomes(PdPerfectBindMode_None)),
    PdWhileKey(sc_faceUp)
        .Then(PdHolding<DtThirdPartyFinisherMiddleMode>(sc_true).Becomes(PdThirdPartyFinisherMiddleMode_False)),
};

constexpr PdFeatureChangeRow sc_faceDownSimplexRows[] = {
    PdWhile(PdAt<DtFaceUp>(sc_faceDown), PdAt<DtDuplex>(PdChoiceMask({PdDuplex_False})))
        .Then(PdHolding<DtOutputBin>(PdChoiceMask({PdOutputBin_RelayUnit3ASub})).Becomes(PdOutputBin_Auto)),
};

void FaceUpSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    CheckCreaseNTo1FoldFaceUpConstraints(record, params);
    PdApplyFeatureRows(sc_faceUpRows, record, params);
    PdApplyValueRows(sc_faceUpOnlyRows, ValueOf<DtFaceUp>(record), record, params);
    PdApplyFeatureRows(sc_faceDownSimplexRows, record, params);
    // One-sided face-down media conflicts: printing two-sided first, whichever way that ends.
    if (ValueOf<DtFaceUp>(record) == PdFaceUp_False && ValueOf<DtDuplex>(record) == PdDuplex_False)
        RepairMedia<DtDuplex>(record, params, sc_faceDownSimplexMedia, PdDuplex_True);
    // Giving way here runs this setter again, nested, for face-up output.
    if (ValueOf<DtFaceUp>(record) == PdFaceUp_False)
        RepairMedia<DtFaceUp>(record, params, sc_faceDownMedia, PdFaceUp_True);

    CheckPpsConstraints(record, params);
}

// Booklets are delivered N-to-1 face down.
constexpr PdFeatureChangeRow sc_nTo1OffRows[] = {
    PdWhile(PdAt<DtNTo1>(sc_nTo1Off), PdAt<DtLayout>(sc_bookletLayouts), PdAt<DtFaceUp>(sc_faceUp))
        .Then(PdHolding<DtFaceUp>(sc_true).Becomes(PdFaceUp_False)),
};

// What N-to-1 order gives up together, for the order as it is when they begin.
constexpr PdValueRow sc_nTo1OnlyRows[] = {
    PdWhileKey(sc_nTo1).Then(PdHolding<DtLayout>(sc_cutInTwo).Becomes(PdLayout_None)),
    PdWhileKey(sc_nTo1).Then(PdHolding<DtStaple>(sc_staples).Becomes(PdStaple_None)),
};

// The folds N-to-1 order cannot deliver (a letter fold only on the multi folders), the direction
// of a multi fold, and a face-up inward multi fold without N-to-1 order divided instead.
constexpr PdFeatureChangeRow sc_nTo1Rows[] = {
    PdWhile(PdAt<DtNTo1>(sc_nTo1)).Then(PdHolding<DtPunch>(sc_punches).Becomes(PdPunch_None)),
    PdWhile(PdAt<DtNTo1>(sc_nTo1), PdAt<DtFold>(PdChoiceMask({PdFold_CenterFold})))
        .Then(PdHolding<DtFold>(PdChoiceMask({PdFold_CenterFold})).Becomes(PdFold_None)),
    PdWhile(PdAt<DtNTo1>(sc_nTo1), PdAt<DtFold>(PdChoiceMask({PdFold_ZFold})))
        .Then(PdHolding<DtFold>(PdChoiceMask({PdFold_ZFold})).Becomes(PdFold_None)),
    PdWhile(PdAt<DtNTo1>(sc_nTo1), PdAt<DtFold>(PdChoiceMask({PdFold_LetterFold})))
        .Then(PdHolding<DtFold>(PdChoiceMask({PdFold_LetterFold})).Becomes(PdFold_None))
        .When(&HasMultiFolder<PdMultiFolder_ZV_205_23>),
    PdWhile(PdAt<DtNTo1>(sc_nTo1), PdAt<DtFold>(PdChoiceMask({PdFold_LetterFold})))
        .Then(PdHolding<DtFold>(PdChoiceMask({PdFold_LetterFold})).Becomes(PdFold_None))
        .When(&HasMultiFolder<PdMultiFolder_ZV_205_24>),
    PdWhile(PdAt<DtNTo1>(sc_nTo1), PdAt<DtFold>(PdChoiceMask({PdFold_ZigZag})))
        .Then(PdHolding<DtFold>(PdChoiceMask({PdFold_ZigZag})).Becomes(PdFold_None)),
    PdWhile(PdAt<DtNTo1>(sc_nTo1), PdAt<DtFold>(PdChoiceMask({PdFold_DoubleParallel})))
        .Then(PdHolding<DtFold>(PdChoiceMask({PdFold_DoubleParallel})).Becomes(PdFold_None)),
    PdWhile(PdAt<DtNTo1>(sc_nTo1), PdAt<DtFold>(PdChoiceMask({PdFold_GateFold})))
        .Then(PdHolding<DtFold>(PdChoiceMask({PdFold_GateFold})).Becomes(PdFold_None)),
    PdWhile(PdAt<DtNTo1>(sc_nTo1), PdAt<DtFold>(sc_multiFolds))
        .Then(PdHolding<DtFoldDirection>(sc_outside).Becomes(PdFoldDirection_Inside)),
    PdWhile(PdAt<DtNTo1>(sc_nTo1Off), PdAt<DtFold>(sc_multiFolds), PdNotAt<DtCrease>(sc_creaseOff))
        .Then(PdHolding<DtFoldDirection>(sc_inside).Becomes(PdFoldDirection_Outside)),
    PdWhile(PdAt<DtNTo1>(sc_nTo1Off), PdAt<DtFold>(sc_multiFolds), PdAt<DtCrease>(sc_creaseOff),
            PdAt<DtFaceUp>(sc_faceUp), PdAt<DtFoldDirection>(sc_inside))
        .Then(PdHolding<DtDivideOutput>(sc_false).Becomes(PdDivideOutput_True)),
    PdWhile(PdAt<DtNTo1>(sc_nTo1)).Then(PdHolding<DtChapterMode>(sc_true).Becomes(PdChapterMode_False)),
    PdWhile(PdAt<DtNTo1>(sc_nTo1))
        .Then(PdHolding<DtThirdPartyFinisherMiddleMode>(sc_true).Becomes(PdThirdPartyFinisherMiddleMode_False)),
};
static_assert(std::size(sc_nTo1Rows) == 13, "the punch, seven folds N-to-1 order cannot deliver, five more");

void NTo1Steps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    CheckCreaseNTo1FoldFaceUpConstraints(record, params);
    PdApplyFeatureRows(sc_nTo1OffRows, record, params);
    PdApplyValueRows(sc_nTo1OnlyRows, ValueOf<DtNTo1>(record), record, params);
    PdApplyFeatureRows(sc_nTo1Rows, record, params);
}

}  // namespace

PD_SETTER(DtFaceUp, &FaceUpSteps)
PD_SETTER(DtNTo1, &NTo1Steps)
