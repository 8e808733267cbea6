#pragma once
// The pieces the page-feature setters are built from: a setter's steps are an ordered array, and
// the common shape "while the condition holds, a touchable feature at one of some values is set to
// another" is a step written in the row grammar, PdWhile(test).Then(PdHolding<F>(M).Becomes(V)), with
// the choice sets of value_rows.h.

#include <cstddef>

#include "core/engine/constrained_set_wrappers.h"
#include "core/engine/constraints_mode.h"
#include "core/engine/predicates.h"
#include "core/paper/final_page_size.h"
#include "core/procedures/value_rows.h"
#include "core/setters/nup_count_groups.h"

// A step's condition on the record.
using PdStepTest_t = bool (*)(const PdCoreData& record, const PdConstrainedSetExParams& params);
// A step written out as a function.
using PdStepFunction_t = void (*)(PdCoreData& record, PdConstrainedSetExParams& params);

// One step of a setter, run on the record as the earlier steps left it: "while the test
// holds, a touchable F holding one of M becomes V" (acting at most once), written
// PdWhile(test).Then(PdHolding<F>(M).Becomes(V)), or a step of its own, written as its function.
class PdSetterStep {
public:
    constexpr PdSetterStep(PdStepFunction_t function) : m_function(function) {}
    constexpr PdSetterStep(PdStepTest_t test, const PdRowChange& change) : m_test(test), m_change(change) {}

    void operator()(PdCoreData& record, PdConstrainedSetExParams& params) const
    {
        if (m_function != nullptr)
            m_function(record, params);
        else if (m_test(record, params))
            m_change.Apply(record, params);
    }

private:
    PdStepFunction_t m_function = nullptr;
    PdStepTest_t m_test = nullptr;
    PdRowChange m_change;
};

struct PdStepWhile {
    PdStepTest_t test;

    constexpr PdSetterStep Then(const PdRowChange& change) const { return PdSetterStep(test, change); }
};

constexpr PdStepWhile PdWhile(PdStepTest_t test)
{
    return {test};
}

// Runs the steps in order; `extra` is what the setter's steps take besides record and state.
template <class Step, std::size_t N, class... Extra>
void PdRunSteps(const Step (&steps)[N], PdCoreData& record, PdConstrainedSetExParams& params, Extra... extra)
{
    for (Step step : steps)
        step(record, params, extra...);
}

// Poster printing in any of its forms: Central, Partial, Divided or CentralDivided.
constexpr PdChoiceMask_t sc_posterOn = PdChoiceRange(PdPosterPrint_Central, PdPosterPrint_CentralDivided);

template <class Dt, class V>
bool PdIs(const PdCoreData& record, const PdConstrainedSetExParams& params, V value)
{
    return PdIsEqual<Dt>(record, params.m_installableOptions, value);
}

template <class Dt>
void PdSetFeature(PdCoreData& record, PdConstrainedSetExParams& params, typename Dt::ConstMember_t value)
{
    ConstrainedSetExWrapper(record, record.Member<Dt>(), value, params);
}

// While `test` holds, a touchable Dt at one of `from` becomes `to`; acts at most once. The step
// PdWhile(test).Then(PdHolding<Dt>(from).Becomes(to)) for a setter that runs it in its own code.
template <PdStepTest_t test, class Dt, PdChoiceMask_t from, unsigned int to>
void PdReplaceStep(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (test(record, params))
        PdHolding<Dt>(from).Becomes(to).Apply(record, params);
}

// Guards of the steps: always, Dt at one value, Dt at one of the choices in a mask.
inline bool PdAlways(const PdCoreData&, const PdConstrainedSetExParams&)
{
    return true;
}

template <class Dt, int value>
bool PdGuardIs(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    return PdIs<Dt>(record, params, value);
}

// Dt is one of the choices in `mask` (bit n for choice n).
template <class Dt, PdChoiceMask_t mask>
bool PdGuardIsAny(const PdCoreData& record, const PdConstrainedSetExParams& params)
{
    for (unsigned int choice = 0; choice < 32; ++choice)
        if (PdIsInMask(mask, choice) && PdIs<Dt>(record, params, choice))
            return true;
    return false;
}

// A touchable Dt holding anything but `value` becomes `value`.
template <class Dt>
void PdSetUnlessHolding(PdCoreData& record, PdConstrainedSetExParams& params, typename Dt::ConstMember_t value)
{
    if (!PdIs<Dt>(record, params, value) && params.IsTouchable<Dt>(record))
        PdSetFeature<Dt>(record, params, value);
}

// While `test` holds, a touchable length or count Dt other than `value` becomes `value`.
template <PdStepTest_t test, class Dt, long long value>
void PdResetNumberStep(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (test(record, params))
        PdSetUnlessHolding<Dt>(record, params, static_cast<typename Dt::ConstMember_t>(value));
}

// The feed direction that stands against the binding edge of the final sheet and goes back to
// Auto: for each sheet feed and orientation, the binding and the feed direction set by hand.
struct PdFeedAgainstBinding {
    PdFeedDir_e sheetFeed;
    PdOrientation_e sheetOrientation;
    PdBinding_e binding;
    PdFeedDir_e feedDir;
};

inline constexpr PdFeedAgainstBinding sc_feedAgainstBinding[] = {
    {PdFeedDir_LongEdge, PdOrientation_Port, PdBinding_Top, PdFeedDir_LongEdge},
    {PdFeedDir_ShortEdge, PdOrientation_Port, PdBinding_Left, PdFeedDir_ShortEdge},
    {PdFeedDir_ShortEdge, PdOrientation_Port, PdBinding_Right, PdFeedDir_ShortEdge},
    {PdFeedDir_ShortEdge, PdOrientation_Land, PdBinding_Top, PdFeedDir_ShortEdge},
    {PdFeedDir_LongEdge, PdOrientation_Land, PdBinding_Left, PdFeedDir_LongEdge},
    {PdFeedDir_LongEdge, PdOrientation_Land, PdBinding_Right, PdFeedDir_LongEdge},
};

// The rows in order against the final sheet computed once by the caller; each sets a touchable
// feed direction to Auto.
inline void PdReleaseFeedAgainstBinding(PdCoreData& record, PdConstrainedSetExParams& params,
                                        const PdFinalPageSize& finalPage)
{
    for (const PdFeedAgainstBinding& row : sc_feedAgainstBinding) {
        if (finalPage.feedDirection == row.sheetFeed && finalPage.orientation == row.sheetOrientation &&
            PdIs<DtBinding>(record, params, row.binding) && PdIs<DtFeedDir>(record, params, row.feedDir) &&
            params.IsTouchable<DtFeedDir>(record))
            PdSetFeature<DtFeedDir>(record, params, PdFeedDir_Auto);
    }
}

// Booklets of square page groups and adhesive binding bind the long edge, booklets of oblong
// groups the short one: a binding on the wrong edge for the orientation moves to the best other side.
inline void PdTurnBindingToOrientation(PdCoreData& record, PdConstrainedSetExParams& params)
{
    const bool top = PdIs<DtBinding>(record, params, PdBinding_Top);
    const bool port = PdIs<DtOrientation>(record, params, PdOrientation_Port);
    const bool land = PdIs<DtOrientation>(record, params, PdOrientation_Land);
    const bool booklet = PdIs<DtLayout>(record, params, PdLayout_Booklet);
    const bool longEdgeGroup = PdIs<DtLayout>(record, params, PdLayout_AdhBinding) ||
                               (booklet && PdHoldsChoice<DtNUpCount>(record, sc_squareNUp));
    const bool shortEdgeGroup = booklet && PdHoldsChoice<DtNUpCount>(record, sc_oblongNUp);
    const bool turn =
        (longEdgeGroup && ((port && top) || (land && !top))) || (shortEdgeGroup && ((land && top) || (port && !top)));
    if (turn && params.IsTouchable<DtBinding>(record))
        PdSetFeature<DtBinding>(
            record, params,
            PdGetBestOtherBindingSide(record.Member<DtBinding>().Enum(), record.Member<DtStaple>().Enum(),
                                      record.Member<DtNUpCount>().Enum(), record.Member<DtLayout>().Enum()));
}
