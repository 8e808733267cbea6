#pragma once
// Trial tests that tell a step whether changing only the feed direction or the binding side would
// let the final page size pass a paper-size constraint, and whether the sheet size or the paper
// direction is already fixed in the running cascade. No test changes the record or the cascade.

#include "core/allowances/page_size_allowance.h"
#include "core/definitions/definition_enums.h"
#include "core/engine/constrained_set_params.h"

bool IsFeedDirAllowed(const PdCoreData& record, PdFeedDir_e feedDir, const PdConstrainedSetExParams& params,
                      PdPaperSizeConstraint_e constraint);
bool IsBindingAllowed(const PdCoreData& record, PdBinding_e binding, const PdConstrainedSetExParams& params,
                      PdPaperSizeConstraint_e constraint);
// False at once when `never` is set; otherwise whether any feature deciding the sheet size is fixed.
bool IsLikePageSize(const PdCoreData& record, const PdConstrainedSetExParams& params, bool never);
bool IsLikePaperDirection(const PdCoreData& record, const PdConstrainedSetExParams& params);
