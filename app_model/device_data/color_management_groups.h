#pragma once
// The printer's colour-management defaults set into the job: four value groups, each one recorded
// change, so that the engine sees the features of a group change together and the user undoes
// each group in one step.

#include "app_model/set/set_state.h"
#include "core/options/color_management_defaults.h"

// The four groups (RGB, CMYK, destination profile, output options) of a result of
// GetDefaultsForCurrentJob, each only when it has a valid slot; the spot-colour table is never set.
void PdSetColorManagementDefaults(PdSetOperation& set, const PdColorManagementDefaults::DefaultsToSet& toSet);
