#pragma once
// The page-specific settings check that closes many rule setters: each entry of the job's
// page-specific list is repaired field by field against the job and the installed options,
// entries the job no longer allows are removed, and a changed list is stored once through the
// cascade.

#include "core/engine/constrained_set_params.h"

// Stores nothing when the list is not touchable, per-page settings are not allowed, the stored
// list cannot be read whole, nothing changed, or the corrected list does not fit.
void CheckPpsConstraintsOfList(PdCoreData& record, PdConstrainedSetExParams& params);
