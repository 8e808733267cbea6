#pragma once
// The n-up counts as the page steps group them: every count but "1", and the counts whose page
// group is square ("1", "4", "9", "16") or oblong ("2", "6", "8"), each with its reverse order.

#include "core/definitions/definition_enums.h"
#include "core/procedures/value_rows.h"

constexpr PdChoiceMask_t sc_nUpOtherThanOne = PdChoiceRange(PdNUpCount_2, PdNUpCount_16Reverse);
constexpr PdChoiceMask_t sc_squareNUp = PdChoiceMask({PdNUpCount_1, PdNUpCount_4, PdNUpCount_9, PdNUpCount_16,
                                                      PdNUpCount_4Reverse, PdNUpCount_9Reverse, PdNUpCount_16Reverse});
constexpr PdChoiceMask_t sc_oblongNUp = PdChoiceMask(
    {PdNUpCount_2, PdNUpCount_6, PdNUpCount_8, PdNUpCount_2Reverse, PdNUpCount_6Reverse, PdNUpCount_8Reverse});

static_assert((sc_squareNUp & sc_oblongNUp) == 0 &&
                  (sc_squareNUp | sc_oblongNUp) == PdChoiceRange(PdNUpCount_1, PdNUpCount_16Reverse),
              "every n-up count is square or oblong, none both");
static_assert(!PdIsInMask(sc_nUpOtherThanOne, PdNUpCount_1), "1 is not among the other counts");
static_assert((sc_nUpOtherThanOne | PdChoiceMask({PdNUpCount_1})) == PdChoiceRange(PdNUpCount_1, PdNUpCount_16Reverse),
              "the counts other than 1 are the rest of the choices");
