// A stand-in for settings_ui in the panel's tests, built in three forms: the interface version
// PD_FAKE_VERSION, with or without the run entry (PD_FAKE_WITH_RUN). Its dialog "applies" a record
// that is too short, which the panel replaces by the default record.
#include "app_model/peer_server.h"

#include <string>

struct com_talmo_ovrx_qav770_129_ui {
    int runs = 0;
};

#define PD_FAKE_EXPORT extern "C" __attribute__((visibility("default")))

PD_FAKE_EXPORT unsigned int com_talmo_ovrx_qav770_129_ui_interfaceVersion()
{
    return PD_FAKE_VERSION;
}

namespace {
com_talmo_ovrx_qav770_129_ui s_ui;
}

PD_FAKE_EXPORT com_talmo_ovrx_qav770_129_ui* com_talmo_ovrx_qav770_129_ui_init()
{
    return &s_ui;
}

PD_FAKE_EXPORT void com_talmo_ovrx_qav770_129_ui_release(com_talmo_ovrx_qav770_129_ui*) {}

#if PD_FAKE_WITH_RUN
// Through the server's virtual methods only, so that this library needs none of the panel's symbols.
PD_FAKE_EXPORT bool com_talmo_ovrx_qav770_129_ui_runUI(com_talmo_ovrx_qav770_129_ui* ui, PdPeerServer* server)
{
    ++ui->runs;
    std::optional<std::string> record;
    if (!server->SetDelegate() || !server->GetCoreData(record) || !record || record->size() != 27738)
        return false;
    return server->SetCoreData(std::string(100, '\0'));
}
#endif
