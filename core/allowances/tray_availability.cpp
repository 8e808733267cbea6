/*
 * Decides from the installed paper sources whether a tray is missing. Trays come in groups of
 * three that share one condition, and the bypass has its own; the query uses the tray number as
 * index into that table. With ZV_217_217, for example, Tray1 to Tray6 are provided, while Tray7 to
 * Tray9 and MBT are forbidden.
 */
#include "core/allowances/tray_availability.h"

#include "core/allowances/option_condition.h"

namespace {

constexpr PdOptionCondition sc_withoutFirstFeedUnit = PdWhen<DtPaperSources>(PdPaperSources_None);
constexpr PdOptionCondition sc_withoutSecondFeedUnit = PdWhen<DtPaperSources>(
    PdPaperSources_None, PdPaperSources_ZV_217, PdPaperSources_ZV_217_ZV_211, PdPaperSources_ZV_218,
    PdPaperSources_ZV_219, PdPaperSources_ZV_219_ZV_211);
// Lists the sources that do have the unit, the opposite of the condition above. A newly added
// source is thus without a third unit until it is named here, but with a second unit until it is
// named there.
constexpr PdOptionCondition sc_withoutThirdFeedUnit =
    PdWhenNot<DtPaperSources>(PdPaperSources_ZV_217_217_217, PdPaperSources_ZV_217_217_217_ZV_211,
                              PdPaperSources_ZV_218_217_217, PdPaperSources_ZV_218_217_217_ZV_211);
constexpr PdOptionCondition sc_withoutBypassUnit = PdWhenNot<DtPaperSources>(
    PdPaperSources_ZV_217_ZV_211, PdPaperSources_ZV_217_217_ZV_211, PdPaperSources_ZV_217_217_217_ZV_211,
    PdPaperSources_ZV_217_219_ZV_211, PdPaperSources_ZV_218_217_ZV_211, PdPaperSources_ZV_218_217_217_ZV_211,
    PdPaperSources_ZV_218_219_ZV_211, PdPaperSources_ZV_219_ZV_211);

// When each tray is forbidden, Tray1 to Tray9 and MBT.
constexpr const PdOptionCondition* sc_trayForbiddenWhen[sc_availabilityTrayCount] = {
    &sc_withoutFirstFeedUnit,  &sc_withoutFirstFeedUnit,  &sc_withoutFirstFeedUnit,  &sc_withoutSecondFeedUnit,
    &sc_withoutSecondFeedUnit, &sc_withoutSecondFeedUnit, &sc_withoutThirdFeedUnit,  &sc_withoutThirdFeedUnit,
    &sc_withoutThirdFeedUnit,  &sc_withoutBypassUnit,
};

}  // namespace

bool PdIsTrayForbidden(unsigned int tray, const PdInstallableOptions& options)
{
    // Keeps the index inside the table.
    if (tray >= sc_availabilityTrayCount)
        return false;
    return PdOptionConditionHolds(*sc_trayForbiddenWhen[tray], options);
}
