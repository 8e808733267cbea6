// A relay server's settings answer as the device layer reads it (the first byte chooses the
// plug-in mode): at most six fields and the count of every field described, only once they were
// taken, each within the kinds and sizes the description keeps, and a screen id only beside them.
#include <string>

#include "device/authentication_exchanges.h"
#include "tests/fuzz/checks/fuzz_input.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

bool FieldFits(const VantApiControl& control)
{
    const bool common = control.kind >= 0 && control.kind <= SoapControlType_Choice && control.editType >= 0 &&
                        control.editType <= 3 && (control.usageType == 0 || control.usageType == 1) &&
                        control.id.size() <= VantApiControl::sc_maxIdBytes &&
                        control.name.size() <= VantApiControl::sc_maxNameBytes;
    switch (control.kind) {
    case SoapControlType_String:
        return common && control.text == control.deviceText &&
               control.text.size() <= VantApiControl::sc_maxStringBytes &&
               (control.displayType == 0 || control.displayType == 1) && control.keyboardType >= 0 &&
               control.keyboardType <= 2;
    case SoapControlType_Toggle:
        return common && control.toggle == control.deviceToggle &&
               control.trueLabel.size() <= VantApiControl::sc_maxButtonLabelBytes &&
               control.falseLabel.size() <= VantApiControl::sc_maxButtonLabelBytes;
    case SoapControlType_Label: return common && control.text.size() <= VantApiControl::sc_maxLabelBytes;
    case SoapControlType_Choice: {
        bool fits = common && control.text.size() <= VantApiControl::sc_maxIdBytes && control.listType >= 0 &&
                    control.listType <= 2 && control.selections.size() <= VantApiControl::sc_maxSelections;
        for (const VantApiSelection& selection : control.selections)
            fits = fits && selection.id.size() <= VantApiControl::sc_maxIdBytes &&
                   selection.name.size() <= VantApiControl::sc_maxSelectionNameBytes;
        return fits;
    }
    default: return common && control.text.empty();
    }
}

}  // namespace

void CheckRelayServerSettings(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const PdPluginMode_e mode = (input.Byte() & 1) != 0 ? PdPluginModePlix : PdPluginModePrintDialog;
    PdRelayServerSettings settings;
    const bool complete = PdReadRelayServerSettings(input.RestText(), mode, settings);
    PD_FUZZ_REQUIRE(!complete || (settings.controlsTaken && settings.screenId));
    PD_FUZZ_REQUIRE(settings.controlsTaken || (settings.controls.empty() && !settings.screenId));
    PD_FUZZ_REQUIRE(!settings.controlsTaken || !settings.controls.empty());
    PD_FUZZ_REQUIRE(settings.controls.size() <= sc_maxRelayControls);
    // Every field taken is counted, and the count goes past six only when six were taken.
    PD_FUZZ_REQUIRE(settings.controlsTaken ? settings.describedCount >= settings.controls.size()
                                           : settings.describedCount == 0);
    PD_FUZZ_REQUIRE(settings.describedCount <= sc_maxRelayControls ||
                    settings.controls.size() == sc_maxRelayControls);
    PD_FUZZ_REQUIRE(!settings.screenId || settings.screenId->size() <= VantApiControl::sc_maxIdBytes);
    for (const VantApiControl& control : settings.controls)
        PD_FUZZ_REQUIRE(FieldFits(control));
}
