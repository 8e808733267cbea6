#pragma once
// Whether two settings records differ in one feature in a way that matters to the job, for the
// settings dialog's job summary: a difference that cannot reach the printed job is not worth
// reporting as a change. Only reads; keeps no state.

#include "core/options/color_management_defaults.h"
#include "core/record/core_data.h"
#include "core/record/installable_options.h"
#include "platform/user_name.h"

// True when feature Dt holds equal values in a and b, or values whose difference does not matter:
// both values forbidden by the installed options; a colour setting that the printer's own defaults
// (when given) decide either way; a custom page size that still names the same paper; a stated
// user name against the default that stands for the printing user. A value allowed in one record
// and forbidden in the other always matters. `mode` is the plug-in mode: in the plug-in call mode
// every PDF/X output-intent difference matters, and it selects where the printing user comes from.
// Instantiated for every feature of the settings record.
template <class Dt>
bool PdIsEqualOrIrrelevantDiff(const PdCoreData& a, const PdCoreData& b, const PdInstallableOptions& options,
                               const PdColorManagementDefaults* defaults, PdPluginMode_e mode);
