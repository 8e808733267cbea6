#pragma once
// The driver's UI-state rule tables, one file each; PdGetUiRuleSet() puts them in the frame's order,
// and PdUiState::AutoInstallableOptionConstraints applies the installed options' table last.

#include "app_model/ui_state/ui_rules.h"

// Layout, imposition and paper size: what a layout, n-up, booklet or cut-in-two trimming leaves
// without meaning, and the target sizes and paper profiles no tray can feed.
PdUiRuleTable PdGetLayoutUiRules();
// Finishing, covers, marks and colour: the detail fields of options that are off, and the unset
// colour-profile values while a conversion needs a profile.
PdUiRuleTable PdGetFinishingUiRules();
// Output, authentication, tabs, media and perfect binding, up to the paper-profile choice rows
// (51 rows), and the rest after the media data's rules (15 rows).
PdUiRuleTable PdGetOutputUiRulesBeforeMedia();
PdUiRuleTable PdGetOutputUiRulesAfterMedia();
// The installed options' rules (113 rows, all hiding): trays, media, finishing, output bins, covers,
// perfect binding and device-dependent job options that need a unit the printer lacks.
PdUiRuleTable PdGetInstalledOptionUiRules();
