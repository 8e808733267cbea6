// A stand-in for settings_ui in the panel's tests, built in three forms: the interface version
// PD_FAKE_VERSION, with or without the run entry (PD_FAKE_WITH_RUN). Its dialog "applies" a record
// that is too short, which the panel replaces by the default record.
#include "print_panel/settings_dialog_start.h"
#include "print_panel/settings_panel.h"

#include <vector>

extern "C" __attribute__((visibility("default"))) unsigned int com_talmo_ovrx_qav770_129_ui_InterfaceVersion()
{
    return PD_FAKE_VERSION;
}

#if PD_FAKE_WITH_RUN
extern "C" __attribute__((visibility("default"))) int com_talmo_ovrx_qav770_129_ui_runUI(
    com_talmo_ovrx_qav770_129_settings_panel* server)
{
    // Through the handler's virtual entry, so that this library needs none of the panel's symbols.
    PipeOperationHandler* handler = server;
    handler->HandlePipeOperation(PdPipeFrame_CoreData, std::vector<unsigned char>(100, 0));
    return 1;
}
#endif
