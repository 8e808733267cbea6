// The setters of two-sided printing and of the binding side.

#include "core/engine/whole_job_checks.h"
#include "core/paper/final_page_size.h"
#include "core/procedures/shared_procedures.h"
#include "core/setters/page_steps.h"

namespace {

// --- Duplex -------------------------------------------------------------------------------------

bool IsDuplexOff(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return PdIs<DtDuplex>(record, params, PdDuplex_False);
}

// Not used as the negation of IsDuplexOff: each predicate asks for its own value. Both serve as
// row conditions in sc_duplexSteps and as plain tests inside the steps, so their signature has to
// fit both uses.
bool IsDuplexOn(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return PdIs<DtDuplex>(record, params, PdDuplex_True);
}

// The relay unit's sub tray cannot take one-sided face-down output.
void ReleaseRelaySubBin(PdCoreData& record, PdConstrainedSetExParams& params)
{
    // An output bin that is not touchable stays on the relay sub tray, and the step then changes
    // nothing.
    if (IsDuplexOff(record, params) && PdIs<DtFaceUp>(record, params, PdFaceUp_False) &&
        PdIs<DtOutputBin>(record, params, PdOutputBin_RelayUnit3ASub) && params.IsTouchable<DtOutputBin>(record))
        PdSetFeature<DtOutputBin>(record, params, PdOutputBin_Auto);
}

// The fallback for a media conflict here is face-up output, so duplex stays off. The face-up
// setter meets the same constraint value, 1, from the other side and offers two-sided printing
// first.
void FollowFaceDownMedia(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (IsDuplexOff(record, params) && PdIs<DtFaceUp>(record, params, PdFaceUp_False))
        FollowMediaConstraint<DtFaceUp>(record, params, PdFaceUp_True, static_cast<PdMediaDataConstraint_e>(1));
}

void FollowDuplexPaperSize(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (!IsDuplexOn(record, params))
        return;
    // The const view lets the condition below read params but not change them.
    const PdConstrainedSetExParams& state = params;
    // The condition goes along as a callback that tests whatever record it is given, so it does
    // not depend on the check made above. It holds a reference to params and is valid only during
    // this call.
    FollowPaperSizeConstraint(record, params, static_cast<PdPaperSizeConstraint_e>(1), BestSizeStandard,
                              [&state](const PdCoreData& current) { return IsDuplexOn(current, state); });
}

// Media that cannot be printed on both sides: when the tray cannot move, duplex gives up through a
// nested run of this setter with False, and the outer run goes on with the record it left.
void FollowDuplexMedia(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (IsDuplexOn(record, params))
        FollowMediaConstraint<DtDuplex>(record, params, PdDuplex_False, static_cast<PdMediaDataConstraint_e>(0));
}

// A two-sided poster of one of the listed kinds gives up a FromTo page range for All, but only in
// plug-in mode and only while the range is touchable.
void PrintWholePoster(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (!PdIsPlugInMode(params))
        return;
    for (const PdPosterPrint_e poster :
         {PdPosterPrint_Central, PdPosterPrint_Partial, PdPosterPrint_Divided, PdPosterPrint_CentralDivided}) {
        // Duplex, poster kind and range are read again on each pass, so a later pass sees what an
        // earlier change left in the record.
        if (IsDuplexOn(record, params) && PdIs<DtPosterPrint>(record, params, poster) &&
            params.IsTouchable<DtPageRange>(record) && PdIs<DtPageRange>(record, params, PdPageRange_FromTo))
            PdSetFeature<DtPageRange>(record, params, PdPageRange_All);
    }
}

// Order matters, because a step works on the record left by the ones before it and tests duplex
// for itself. If FollowDuplexMedia ends with duplex off, PrintWholePoster no longer applies. The
// whole-job check stands last so that it sees the outcome of the other steps.
constexpr PdSetterStep sc_duplexSteps[] = {
    PdWhile(IsDuplexOff).Then(PdHolding<DtLayout>(PdChoiceMask({PdLayout_Booklet})).Becomes(PdLayout_None)),
    PdWhile(IsDuplexOff).Then(PdHolding<DtLayout>(PdChoiceMask({PdLayout_AdhBinding})).Becomes(PdLayout_None)),
    PdWhile(IsDuplexOn).Then(PdHolding<DtSeparation>(PdChoiceMask({PdSeparation_True})).Becomes(PdSeparation_False)),
    PdWhile(IsDuplexOff)
        .Then(PdHolding<DtImageShiftType>(PdChoiceMask({PdImageShiftType_SeparateFrontBack}))
                  .Becomes(PdImageShiftType_AllEqual)),
    PdWhile(IsDuplexOff)
        .Then(PdHolding<DtChapterMode>(PdChoiceMask({PdChapterMode_True})).Becomes(PdChapterMode_False)),
    PdWhile(IsDuplexOn)
        .Then(PdHolding<DtPostcardFullBleed>(PdChoiceMask({PdPostcardFullBleed_True}))
                  .Becomes(PdPostcardFullBleed_False)),
    PdWhile(IsDuplexOff)
        .Then(PdHolding<DtCutMarkDuplex>(PdChoiceMask({PdCutMarkDuplex_OnlyFront})).Becomes(PdCutMarkDuplex_BothSides)),
    &ReleaseRelaySubBin,
    &FollowFaceDownMedia,
    &FollowDuplexPaperSize,
    &FollowDuplexMedia,
    &PrintWholePoster,
    &CheckPpsConstraints,
};
// Seven conditional changes and six functions; a step added or dropped stops the build until this
// count is adjusted too.
static_assert(sizeof(sc_duplexSteps) / sizeof(sc_duplexSteps[0]) == 13, "the duplex setter has 13 steps");

// --- Binding ------------------------------------------------------------------------------------

// Binding steps also see the binding the record held before this run stored its value.
using BindingStep_t = void (*)(PdCoreData& record, PdConstrainedSetExParams& params, PdBinding_e previous);

// One combination to merge. The table pairs both corner staples with both side bindings, so a
// staple named after the opposite side is merged as well.
struct SideStaple {
    PdBinding_e binding;
    PdStaple_e staple;
};

// A corner staple named after one side, on a side binding, is the plain corner staple.
constexpr SideStaple sc_sideStaples[] = {
    {PdBinding_Left, PdStaple_1StapleLeft},
    {PdBinding_Right, PdStaple_1StapleRight},
    {PdBinding_Right, PdStaple_1StapleLeft},
    {PdBinding_Left, PdStaple_1StapleRight},
};

// The previous binding is not needed here; the unnamed parameter only keeps the signature of
// BindingStep_t. With binding Left and 1StapleRight, the first three rows do not match and the
// fourth sets 1Staple.
void MergeSideStaple(PdCoreData& record, PdConstrainedSetExParams& params, PdBinding_e)
{
    for (const SideStaple& row : sc_sideStaples) {
        if (params.IsTouchable<DtStaple>(record) && PdIs<DtBinding>(record, params, row.binding) &&
            PdIs<DtStaple>(record, params, row.staple))
            PdSetFeature<DtStaple>(record, params, PdStaple_1Staple);
    }
}

// The reverse of MergeSideStaple: on a top binding the plain corner staple needs a side, taken
// from the previous binding. Right to Top gives 1StapleRight; Left, and any other previous value
// including Top itself, gives 1StapleLeft.
void PlaceTopStaple(PdCoreData& record, PdConstrainedSetExParams& params, PdBinding_e previous)
{
    if (PdIs<DtBinding>(record, params, PdBinding_Top) && params.IsTouchable<DtStaple>(record) &&
        PdIs<DtStaple>(record, params, PdStaple_1Staple))
        PdSetFeature<DtStaple>(record, params,
                               previous == PdBinding_Right ? PdStaple_1StapleRight : PdStaple_1StapleLeft);
}

// The staple position follows the binding even when the staple is fixed in this cascade.
void ConvertFixedStaple(PdCoreData& record, PdConstrainedSetExParams& params, PdBinding_e previous)
{
    // Touchable staples belong to the two steps before this one.
    if (params.IsTouchable<DtStaple>(record))
        return;
    if (PdIs<DtBinding>(record, params, PdBinding_Top) && PdIs<DtStaple>(record, params, PdStaple_1Staple)) {
        // There is no default side here, unlike in PlaceTopStaple: if the previous binding was
        // neither Left nor Right, for instance already Top, the plain corner staple stays.
        if (previous == PdBinding_Left)
            PdSetFeature<DtStaple>(record, params, PdStaple_1StapleLeft);
        else if (previous == PdBinding_Right)
            PdSetFeature<DtStaple>(record, params, PdStaple_1StapleRight);
    }
    // The way back to a side binding: Top to Left with 1StapleRight gives 1Staple, whichever side
    // the staple was named after.
    if (PdHoldsChoice<DtBinding>(record, PdChoiceMask({PdBinding_Left, PdBinding_Right})) &&
        PdHoldsChoice<DtStaple>(record, PdChoiceMask({PdStaple_1StapleRight, PdStaple_1StapleLeft})))
        PdSetFeature<DtStaple>(record, params, PdStaple_1Staple);
}

// Lets the adhesive binding rows match across the N-up range, where the booklet rows distinguish
// square from oblong counts.
constexpr PdChoiceMask_t sc_anyNUp = PdChoiceRange(PdNUpCount_1, PdNUpCount_16Reverse);

// A row applies when binding, layout and N-up count match and the orientation is still the one in
// from.
struct OrientationForBinding {
    PdBinding_e binding;
    PdLayout_e layout;
    PdChoiceMask_t nUpCounts;
    PdOrientation_e from;
    PdOrientation_e to;
};

// Booklets and adhesive binding turn the sheet so that the bound edge is the long one.
constexpr OrientationForBinding sc_orientationForBinding[] = {
    {PdBinding_Top, PdLayout_Booklet, sc_squareNUp, PdOrientation_Port, PdOrientation_Land},
    {PdBinding_Top, PdLayout_Booklet, sc_oblongNUp, PdOrientation_Land, PdOrientation_Port},
    {PdBinding_Left, PdLayout_Booklet, sc_squareNUp, PdOrientation_Land, PdOrientation_Port},
    {PdBinding_Left, PdLayout_Booklet, sc_oblongNUp, PdOrientation_Port, PdOrientation_Land},
    {PdBinding_Right, PdLayout_Booklet, sc_squareNUp, PdOrientation_Land, PdOrientation_Port},
    {PdBinding_Right, PdLayout_Booklet, sc_oblongNUp, PdOrientation_Port, PdOrientation_Land},
    {PdBinding_Top, PdLayout_AdhBinding, sc_anyNUp, PdOrientation_Port, PdOrientation_Land},
    {PdBinding_Left, PdLayout_AdhBinding, sc_anyNUp, PdOrientation_Land, PdOrientation_Port},
    {PdBinding_Right, PdLayout_AdhBinding, sc_anyNUp, PdOrientation_Land, PdOrientation_Port},
};

// Works only in Plix constraints mode. A square N-up booklet bound at Top in Port becomes Land by
// the first row. The second row would turn Land back to Port, so the square and oblong masks must
// not share a count.
void TurnOrientationToBinding(PdCoreData& record, PdConstrainedSetExParams& params, PdBinding_e)
{
    if (GetConstraintsMode(params) != PdConstraintsMode_Plix)
        return;
    for (const OrientationForBinding& row : sc_orientationForBinding) {
        if (params.IsTouchable<DtOrientation>(record) && PdIs<DtBinding>(record, params, row.binding) &&
            PdIs<DtLayout>(record, params, row.layout) && PdHoldsChoice<DtNUpCount>(record, row.nUpCounts) &&
            PdIs<DtOrientation>(record, params, row.from))
            PdSetFeature<DtOrientation>(record, params, row.to);
    }
}

void ReleaseFeedAgainstBinding(PdCoreData& record, PdConstrainedSetExParams& params, PdBinding_e)
{
    if (!PdIsBindingSideRelevant(record.Member<DtStaple>().Enum(), record.Member<DtPunch>().Enum(),
                                 record.Member<DtFold>().Enum()))
        return;
    // The page size is worked out at this point, after the orientation step, so it comes from the
    // record as it now stands.
    PdReleaseFeedAgainstBinding(record, params, PdGetFinalPageSize(record));
}

void CheckBindingEnd(PdCoreData& record, PdConstrainedSetExParams& params, PdBinding_e)
{
    CheckPageSizeConstraints(record, params);
    CheckPpsConstraints(record, params);
}

// The staple steps and the orientation step come before the feed step, which reads the staple and
// the final page size; the checks close the run.
constexpr BindingStep_t sc_bindingSteps[] = {
    &MergeSideStaple,          &PlaceTopStaple,           &ConvertFixedStaple,
    &TurnOrientationToBinding, &ReleaseFeedAgainstBinding, &CheckBindingEnd,
};
static_assert(sizeof(sc_bindingSteps) / sizeof(sc_bindingSteps[0]) == 6, "the binding setter has 6 steps");

}  // namespace

// The duplex steps need nothing from before the run, so the macro is enough. The binding setter is
// written out because it must read the old value before the frame stores the new one.
PD_SETTER(DtDuplex, [](PdCoreData& r, PdConstrainedSetExParams& p) { PdRunSteps(sc_duplexSteps, r, p); })

template <>
void ConstrainedSetEx<DtBinding>(PdCoreData& record, DtBinding::ConstMember_t value, PdConstrainedSetExParams& params)
{
    // A requested binding is already in the record: then the previous binding is the new one.
    const PdBinding_e previous = record.Member<DtBinding>().Enum();
    // The previous binding is captured by copy, so it stays the same for all steps even if one of
    // them changes the record again.
    PdRunSetterFrame<DtBinding>(record, value, params, [previous](PdCoreData& r, PdConstrainedSetExParams& p) {
        PdRunSteps(sc_bindingSteps, r, p, previous);
    });
}
