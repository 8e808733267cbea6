#pragma once
// The trimming steps stapling and punching share: trimming profiles whose mode leaves no stack to
// staple or punch are given up, and the cut-in-two layout needs a trimming profile that cuts.
// The caller runs them only while its own finishing is on.

#include "core/definitions/definition_enums.h"
#include "core/engine/constrained_set_params.h"

// With device data: a body profile in CardCutting or Advanced mode and a cover profile in
// CutInTwo, CardCutting or Advanced mode become None.
void DropTrimmingProfilesAgainstFinishing(PdCoreData& record, PdConstrainedSetExParams& params);

// Without a trimming profile, or with a Bypass one, the CutInTwo layout becomes None.
void DropCutInTwoWithoutTrimming(PdCoreData& record, PdConstrainedSetExParams& params);

// The body trimming profile's mode is `mode`; false without device data.
bool PdIsBodyTrimmingMode(const PdCoreData& record, const PdConstrainedSetExParams& params, PdTrimmingMode_e mode);
