// A stand-in for settings_ui in the panel's tests, built in three forms: the interface version
// PD_FAKE_VERSION, with or without the run entry (PD_FAKE_WITH_RUN). Its dialog "applies" a record
// that is too short, which the panel refuses, and then the panel's own record named "applied in
// process"; for a record named "fail the run" it applies nothing and its run fails, as a dialog
// that cannot start does.
#include "core/record/core_data.h"
#include "platform/peer_server.h"

#include <cstring>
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
    if (!server->SetDelegate() || !server->GetCoreData(record) || !record || record->size() != sizeof(PdCoreData))
        return false;
    static const char sc_failing[] = "fail the run";
    if (std::memcmp(&(*record)[PdCoreDataMemberOf<DtFileName>::offset], sc_failing, sizeof sc_failing) == 0)
        return false;
    if (!server->SetCoreData(std::string(100, '\0')))
        return false;
    static const char sc_name[] = "applied in process";
    std::memcpy(&(*record)[PdCoreDataMemberOf<DtFileName>::offset], sc_name, sizeof sc_name);
    return server->SetCoreData(*record);
}
#endif
