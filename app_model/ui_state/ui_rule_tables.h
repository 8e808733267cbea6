#pragma once
// The driver's UI-state rule tables, one file each; PdGetUiRuleSet() puts them in the frame's order,
// and PdUiState::AutoInstallableOptionConstraints applies the installed options' table last.

#include <initializer_list>

#include "app_model/ui_state/ui_rules.h"
#include "core/definitions/feature_families.h"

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

// A tray feature's values for the trays of the feed units, Tray1 to Tray9 and MBT, in tray order:
// the tray family but the post inserter's trays, which neither the paper sources nor the media
// decide on. Defined for the tray features the tables name.
template <class Dt>
struct PdFeedUnitTrayValues;

#define PD_FEED_UNIT_TRAY_VALUE(Name, Suffix, Tray, Kind) PD_FEED_UNIT_TRAY_VALUE_##Kind(Name, Suffix)
#define PD_FEED_UNIT_TRAY_VALUE_Standard(Name, Suffix) Pd##Name##_##Suffix,
#define PD_FEED_UNIT_TRAY_VALUE_Bypass(Name, Suffix) Pd##Name##_##Suffix,
#define PD_FEED_UNIT_TRAY_VALUE_PostInserter(Name, Suffix)
#define PD_TRAY_VALUES(Name)                                                                               \
    template <>                                                                                            \
    struct PdFeedUnitTrayValues<Dt##Name> {                                                                \
        static constexpr std::initializer_list<unsigned long> sc_values = {                                \
            PD_TRAY_FAMILY_ROWS(PD_FEED_UNIT_TRAY_VALUE, Name)};                                           \
    };                                                                                                     \
    static_assert(PdFeedUnitTrayValues<Dt##Name>::sc_values.size() ==                                      \
                      PdUniversalTray_MBT - PdUniversalTray_Tray1 + 1,                                     \
                  "one value per tray from Tray1 to MBT");
PD_TRAY_VALUES(PerfectBindTray)
PD_TRAY_VALUES(FrontCoverTray)
PD_TRAY_VALUES(BackCoverTray)
PD_TRAY_VALUES(HeaderPage)
PD_TRAY_VALUES(InputSlot)
PD_TRAY_VALUES(Tab1Tray)
PD_TRAY_VALUES(Tab2Tray)
#undef PD_TRAY_VALUES
#undef PD_FEED_UNIT_TRAY_VALUE
#undef PD_FEED_UNIT_TRAY_VALUE_Standard
#undef PD_FEED_UNIT_TRAY_VALUE_Bypass
#undef PD_FEED_UNIT_TRAY_VALUE_PostInserter
