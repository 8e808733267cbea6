#pragma once
// Keeps creasing, crease side, face-up output and N-to-1 order in one of the combinations the
// creaser can produce, while no fold is set.

#include "core/engine/constrained_set_params.h"

// Whether creasing, crease side, face up and N to 1 form one of the valid combinations.
bool IsValidCheckCreaseNTo1FoldFaceUpCombination(const PdCoreData& record, PdConstrainedSetExParams& params);

// Repairs an invalid combination through the cascade with the first repair whose features are
// touchable; a combination nothing touchable can repair stays.
void CheckCreaseNTo1FoldFaceUpConstraints(PdCoreData& record, PdConstrainedSetExParams& params);
