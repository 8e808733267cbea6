// Stapling: what the chosen staples exclude is switched off (partly by installed unit), binding
// side and feed direction follow the staple position, the page is fitted to the stapling tables
// and the media to stapling's media table, or stapling gives itself up.

#include "core/engine/setter_registry.h"
#include "core/engine/whole_job_checks.h"
#include "core/procedures/shared_procedures.h"
#include "core/setters/follow_binding_side.h"
#include "core/setters/page_steps.h"
#include "core/setters/staple_punch_tables.h"
#include "core/setters/staple_punch_trim_steps.h"

namespace {

constexpr PdChoiceMask_t sc_true = PdChoiceMask({1});
constexpr PdChoiceMask_t sc_none = PdChoiceMask({PdStaple_None});
constexpr PdChoiceMask_t sc_1StapleLeft = PdChoiceMask({PdStaple_1StapleLeft});
constexpr PdChoiceMask_t sc_1StapleRight = PdChoiceMask({PdStaple_1StapleRight});

bool IsFoldNotMultiFold(const PdCoreData& record, const PdInstallableOptions* options)
{
    return !PdIsEqual<DtFold>(record, options, PdFold_MultiCenterFold) &&
           !PdIsEqual<DtFold>(record, options, PdFold_MultiLetterFold);
}

bool HasStaplerAndFourHolePunchKit(const PdCoreData& record, const PdInstallableOptions* options)
{
    return PdIsEqual<DtPunchUnit>(record, options, PdPunchUnit_ZV_221_4) &&
           PdIsEqual<DtStapler>(record, options, PdStapler_ZV_207);
}

// Booklets and adhesive binding; corner staples need the top binding (first half).
constexpr PdValueRow sc_layoutAndCornerRows[] = {
    PdWhileKey(sc_anyStapleValue).Then(PdHolding<DtLayout>(PdChoiceMask({PdLayout_Booklet})).Becomes(PdLayout_None)),
    PdWhileKey(sc_anyStapleValue).Then(PdHolding<DtLayout>(PdChoiceMask({PdLayout_AdhBinding})).Becomes(PdLayout_None)),
    PdWhileKey(sc_1StapleLeft).Then(PdHolding<DtBinding>(PdChoiceMask({PdBinding_Right})).Becomes(PdBinding_Top)),
    PdWhileKey(sc_1StapleRight).Then(PdHolding<DtBinding>(PdChoiceMask({PdBinding_Left})).Becomes(PdBinding_Top)),
};

// What stapling (or its absence) excludes, in step order.
constexpr PdValueRow sc_exclusionRows[] = {
    PdWhileKey(sc_none)
        .Then(PdHolding<DtDivideOutput>(sc_true).Becomes(PdDivideOutput_False)).When(&IsFoldNotMultiFold),
    PdWhileKey(sc_1StapleLeft).Then(PdHolding<DtBinding>(PdChoiceMask({PdBinding_Left})).Becomes(PdBinding_Top)),
    PdWhileKey(sc_1StapleRight).Then(PdHolding<DtBinding>(PdChoiceMask({PdBinding_Right})).Becomes(PdBinding_Top)),
    PdWhileKey(sc_anyStapleValue).Then(PdHolding<DtPostcardFullBleed>(sc_true).Becomes(PdPostcardFullBleed_False)),
    // The four-hole kit cannot punch beside two narrow or normal staples; wide ones leave room.
    PdWhileKey(PdChoiceMask({PdStaple_2StaplesNarrow, PdStaple_2StaplesNormal}))
        .Then(PdHolding<DtPunch>(PdChoiceMask({PdPunch_4Holes})).Becomes(PdPunch_None))
        .When(&HasStaplerAndFourHolePunchKit),
    PdWhileKey(sc_anyStapleValue)
        .Then(PdHolding<DtThirdPartyFinisherMiddleMode>(sc_true).Becomes(PdThirdPartyFinisherMiddleMode_False)),
    PdWhileKey(sc_twoStapleValues)
        .Then(PdHolding<DtPunch>(PdChoiceMask({PdPunch_GBCStreampunch})).Becomes(PdPunch_None)),
    PdWhileKey(sc_anyStapleValue)
        .Then(PdHolding<DtPunch>(PdChoiceMask({PdPunch_GBCDoubleStreampunch})).Becomes(PdPunch_None)),
    // The Z-fold stays; its sizes are fitted below.
    PdWhileKey(sc_anyStapleValue)
        .Then(PdHolding<DtFold>(PdChoiceMask({PdFold_CenterFold, PdFold_LetterFold, PdFold_ZigZag,
                                              PdFold_DoubleParallel, PdFold_GateFold, PdFold_MultiLetterFold,
                                              PdFold_MultiCenterFold}))
                  .Becomes(PdFold_None)),
    PdWhileKey(sc_anyStapleValue).Then(PdHolding<DtNTo1>(sc_true).Becomes(PdNTo1_False)),
    PdWhileKey(sc_anyStapleValue)
        .Then(PdHolding<DtPerfectBindMode>(PdChoiceRange(PdPerfectBindMode_Blank, PdPerfectBindMode_3In1))
                  .Becomes(PdPerfectBindMode_None)),
    // Bins the stapler does not deliver to.
    PdWhileKey(sc_anyStapleValue)
        .Then(PdHolding<DtOutputBin>(PdChoiceMask({PdOutputBin_StackerAuto, PdOutputBin_Stacker1Main,
                                                   PdOutputBin_Stacker1Sub, PdOutputBin_Stacker2Main,
                                                   PdOutputBin_Stacker2Sub, PdOutputBin_MultiFoldSub,
                                                   PdOutputBin_SaddleSub, PdOutputBin_StaplerSub, PdOutputBin_BinderSub,
                                                   PdOutputBin_TrimmerSub, PdOutputBin_RelayUnit3ASub,
                                                   PdOutputBin_RelayUnit3BSub}))
                  .Becomes(PdOutputBin_Auto)),
    PdWhileKey(sc_anyStapleValue)
        .Then(PdHolding<DtCrease>(PdChoiceRange(PdCrease_1Piece, PdCrease_4Pieces)).Becomes(PdCrease_Off)),
    PdWhileKey(sc_anyStapleValue)
        .Then(PdHolding<DtSlit>(PdChoiceMask({PdSlit_All, PdSlit_FirstOnly})).Becomes(PdSlit_Off)),
};
static_assert(sizeof(sc_exclusionRows) / sizeof(sc_exclusionRows[0]) == 14, "steps 4 to 15 have 14 rows");

long long StapleOf(const PdCoreData& record)
{
    return static_cast<long long>(record.Member<DtStaple>().Val());
}

bool HoldsStaple(const PdCoreData& record)
{
    return PdIsInMask(sc_anyStapleValue, StapleOf(record));
}

// A single staple whose corner follows the binding cannot stay on a top binding: it goes to the
// side the staple was named after before this change, else to the left.
void LeaveTopBindingForOneStaple(PdCoreData& record, PdConstrainedSetExParams& params, PdStaple_e entry)
{
    if (StapleOf(record) != PdStaple_1Staple || !params.IsTouchable<DtBinding>(record) ||
        !PdIs<DtBinding>(record, params, PdBinding_Top))
        return;
    PdSetFeature<DtBinding>(record, params, entry == PdStaple_1StapleRight ? PdBinding_Right : PdBinding_Left);
}

void FitZFoldSizes(PdCoreData& record, PdConstrainedSetExParams& params)
{
    const PdStapleConstraintRow* row = PdFindStapleConstraint(PdStapleFit_e::WithZFold, StapleOf(record));
    if (row == nullptr)
        return;
    FitToPaperSizeConstraint(
        record, params,
        [](const PdCoreData& current) {
            return HoldsStaple(current) && current.Member<DtFold>().Val() == PdFold_ZFold;
        },
        row->paperSize, row->bestSize, PdSwitchedOffFeatureOf<DtFold>());
}

void FitStapleSizes(PdCoreData& record, PdConstrainedSetExParams& params)
{
    const PdStapleConstraintRow* row = PdFindStapleConstraint(PdStapleFit_e::Alone, StapleOf(record));
    if (row != nullptr)
        FollowPaperSizeConstraint(record, params, row->paperSize, row->bestSize);
}

void FitStapleWithHolesSizes(PdCoreData& record, PdConstrainedSetExParams& params)
{
    const long long staple = StapleOf(record);
    for (const PdPunch_e punch : {PdPunch_3Holes, PdPunch_4Holes}) {
        if (record.Member<DtPunch>().Val() != punch)
            continue;
        const PdStapleConstraintRow* row = PdFindStapleConstraint(PdStapleFit_e::WithPunch, staple, punch);
        if (row == nullptr)
            continue;
        FitToPaperSizeConstraint(
            record, params,
            [staple, punch](const PdCoreData& current) {
                return StapleOf(current) == staple && current.Member<DtPunch>().Val() == punch;
            },
            row->paperSize, row->bestSize, PdSwitchedOffFeatureOf<DtPunch>());
    }
}

// The give-up runs this setter again, nested, with None.
void FitStapleMedia(PdCoreData& record, PdConstrainedSetExParams& params)
{
    const PdStapleConstraintRow* row = PdFindStapleConstraint(PdStapleFit_e::Alone, StapleOf(record));
    if (row != nullptr && row->media != sc_noMediaConstraint)
        FollowMediaConstraint<DtStaple>(record, params, PdStaple_None,
                                        static_cast<PdMediaDataConstraint_e>(row->media));
}

void StapleSteps(PdCoreData& record, PdConstrainedSetExParams& params, PdStaple_e entry)
{
    PdApplyRowsKeyedBy<DtStaple>(sc_layoutAndCornerRows, record, params);
    LeaveTopBindingForOneStaple(record, params, entry);
    PdApplyRowsKeyedBy<DtStaple>(sc_exclusionRows, record, params);
    if (HoldsStaple(record))
        DropTrimmingProfilesAgainstFinishing(record, params);
    if (HoldsStaple(record))
        DropCutInTwoWithoutTrimming(record, params);
    FollowBindingSide(record, params);
    FitZFoldSizes(record, params);
    FitStapleSizes(record, params);
    FitStapleWithHolesSizes(record, params);
    FitStapleMedia(record, params);
    CheckPageSizeConstraints(record, params);
    CheckPpsConstraints(record, params);
}

}  // namespace

template <>
void ConstrainedSetEx<DtStaple>(PdCoreData& record, DtStaple::ConstMember_t value, PdConstrainedSetExParams& params)
{
    // Only the one-staple step reads the value held before this run stored its own.
    const PdStaple_e entry = record.Member<DtStaple>().Enum();
    PdRunSetterFrame<DtStaple>(record, value, params, [entry](PdCoreData& r, PdConstrainedSetExParams& p) {
        StapleSteps(r, p, entry);
    });
}
