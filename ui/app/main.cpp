// settings_ui: the settings dialog as a program of its own, started by the print dialog's helper,
// by a PLIX host, or alone. It enters through the launcher as a host of the dialog would.
#include "ui/app/entry_classes.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (com_talmo_ovrx_qav770_129_ui_interfaceVersion() != sc_settingsUiInterfaceVersion)
        return 1;
    // Before anything needs a display.
    if (const int ended = PdCheckSettingsUiArguments(argc, argv, stdout, stderr); ended >= 0)
        return ended;
    com_talmo_ovrx_qav770_129_ui_launcher* const launcher =
        com_talmo_ovrx_qav770_129_ui_launcher_initWithBundle(argc > 0 ? argv[0] : "");
    const bool ran = com_talmo_ovrx_qav770_129_ui_launcher_runUi(launcher, argc, argv);
    com_talmo_ovrx_qav770_129_ui_launcher_release(launcher);
    return ran ? 0 : 1;
}
