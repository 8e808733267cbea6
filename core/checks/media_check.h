#pragma once
// The whole-job media check: every feature that only some media allow is tested against the
// job's media again, and each conflict is repaired through the running cascade (the main paper
// profile is dropped, the input slot moves to the automatic tray, or the feature gives way).
// And the test whether a list of features names the media of the tray the input slot selects.

#include <list>

#include "core/engine/constrained_set_params.h"
#include "core/record/trait_reference.h"

void CheckWholeJobMediaData(PdCoreData& record, PdConstrainedSetExParams& params);

// Whether the media type, weight, colour or prepunched feature of the tray the input slot selects
// (Auto, Tray1 to Tray9, MBT) is in `traits`; false for any other slot. The custom colour name
// does not count.
bool IsCurrentTrayMediaListed(const std::list<PdDataTraitReference>& traits, const PdCoreData& record);
