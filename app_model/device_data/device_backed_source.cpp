#include "app_model/device_data/device_backed_source.h"

#include "app_model/app_model_seams.h"
#include "app_model/device_data/device_communication.h"

namespace {

// A read without a reader yet: reported under the device query's name, never answered.
bool ReportWithoutAnswer(const char* name, const PdAppModel::HostData& host, std::int64_t value = 0)
{
    PdAppSeamCall call;
    call.name = name;
    call.value = value;
    call.host = host.GetEffectiveHostName().ToStdString(wxConvUTF8);
    PdReportAppSeamCall(call);
    return false;
}

}  // namespace

bool PdDeviceBackedSource::GetPaperProfiles(const PdAppModel::HostData& host, PdPaperProfiles_t&)
{
    return ReportWithoutAnswer("Communication::GetPaperProfiles", host);
}

bool PdDeviceBackedSource::GetColorProfiles(const PdAppModel::HostData& host, PdColorProfiles_t&)
{
    return ReportWithoutAnswer("Communication::GetColorProfiles", host);
}

bool PdDeviceBackedSource::GetColorManagementDefaults(const PdAppModel::HostData& host, PdColorManagementDefaults&)
{
    return ReportWithoutAnswer("Communication::GetColorManagementDefaults", host);
}

bool PdDeviceBackedSource::GetTrimmingProfiles(const PdAppModel::HostData& host, std::list<PdTrimmingProfile>&)
{
    return ReportWithoutAnswer("Communication::GetTrimmingProfiles", host);
}

bool PdDeviceBackedSource::GetTargetSettings(const PdAppModel::HostData& host, std::list<PdTargetSettings>&)
{
    return ReportWithoutAnswer("Communication::GetTargetSettings", host);
}

bool PdDeviceBackedSource::GetMediaInformation(const PdAppModel& model, PdAdditionalTrayData& trays)
{
    return Communication::GetMediaInformation(model, trays);
}

bool PdDeviceBackedSource::GetAuthenticationServerSettings(const PdAppModel::HostData& host, int,
                                                           VantApiUiManager&, int plixMode)
{
    return ReportWithoutAnswer("Communication::GetAuthenticationServerSettings", host, plixMode);
}
