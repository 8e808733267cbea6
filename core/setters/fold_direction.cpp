// The fold direction: whether the printed side lies inside or outside the fold. The fold, face-up
// output, N-to-1 order, divided output, crease side and stitching follow it.

#include <iterator>

#include "core/engine/constrained_set_wrappers.h"
#include "core/engine/setter_registry.h"
#include "core/setters/fold_tables.h"
#include "core/setters/page_steps.h"

namespace {

constexpr PdChoiceMask_t sc_inside = PdChoiceMask({PdFoldDirection_Inside});

// The folds that need the outside direction with the current layout, keyed by the direction.
constexpr PdValueRow sc_outsideOnlyFoldRows[] = {
    PdWhileKey(sc_inside)
        .Then(PdHolding<DtFold>(PdChoiceMask({PdFold_MultiCenterFold})).Becomes(PdFold_None))
        .When(&pd_fold_rows::IsBooklet),
    PdWhileKey(sc_inside)
        .Then(PdHolding<DtFold>(PdChoiceMask({PdFold_CenterFold})).Becomes(PdFold_None))
        .When(&pd_fold_rows::IsAdhBinding),
    PdWhileKey(sc_inside)
        .Then(PdHolding<DtFold>(PdChoiceMask({PdFold_MultiLetterFold})).Becomes(PdFold_None))
        .When(&pd_fold_rows::IsMultiPageLayout),
};

// Stitching is not folded inward.
constexpr PdValueRow sc_stitchRows[] = {
    PdWhileKey(sc_inside)
        .Then(PdHolding<DtStitch>(PdChoiceMask({PdStitch_2Positions, PdStitch_4Positions})).Becomes(PdStitch_None)),
};

template <const auto& Rows>
void DirectionRows(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdApplyRowsKeyedBy<DtFoldDirection>(Rows, record, params);
}

constexpr PdSetterStep sc_foldDirectionSteps[] = {
    &DirectionRows<sc_outsideOnlyFoldRows>,
    &PdRunFoldFaceUpRows,
    &PdRunCreaseSideRows,
    &DirectionRows<sc_stitchRows>,
};
static_assert(std::size(sc_foldDirectionSteps) == 4, "the fold-direction setter has four steps");

void FoldDirectionSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdRunSteps(sc_foldDirectionSteps, record, params);
}

}  // namespace

PD_SETTER(DtFoldDirection, &FoldDirectionSteps)
