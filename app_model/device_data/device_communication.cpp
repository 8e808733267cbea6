#include "app_model/device_data/device_communication.h"

#include "app_model/app_model_seams.h"

namespace Communication {

bool GetMacAddress(const PdAppModel::HostData& host, unsigned char (&mac)[6])
{
    unsigned char answer[6] = {};
    PdAppSeamCall call;
    call.name = "Communication::GetMacAddress";
    call.host = host.GetEffectiveHostName().ToStdString(wxConvUTF8);
    call.macAnswer = answer;
    if (!PdReportAppSeamCall(call))
        return false;
    for (int i = 0; i < 6; ++i)
        mac[i] = answer[i];
    return true;
}

bool GetInstallableOptions(const PdAppModel::HostData& host, PdInstallableOptions& options, bool full)
{
    PdInstallableOptions answer = options;
    PdAppSeamCall call;
    call.name = "Communication::GetInstallableOptions";
    call.value = full ? 1 : 0;
    call.host = host.GetEffectiveHostName().ToStdString(wxConvUTF8);
    call.optionsAnswer = &answer;
    if (!PdReportAppSeamCall(call))
        return false;
    options = answer;
    return true;
}

}  // namespace Communication
