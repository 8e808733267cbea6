#include "app_model/device_data/device_data_source.h"

#include "app_model/app_model_seams.h"

namespace {

// A printer that is never reached; each query is reported under the device reads' name.
class UnreachableDevice final : public PdDeviceDataSource {
public:
    bool GetPaperProfiles(const PdAppModel::HostData& host, PdPaperProfiles_t&) override
    {
        return Report("Communication::GetPaperProfiles", host);
    }
    bool GetColorProfiles(const PdAppModel::HostData& host, PdColorProfiles_t&) override
    {
        return Report("Communication::GetColorProfiles", host);
    }
    bool GetColorManagementDefaults(const PdAppModel::HostData& host, PdColorManagementDefaults&) override
    {
        return Report("Communication::GetColorManagementDefaults", host);
    }
    bool GetTrimmingProfiles(const PdAppModel::HostData& host, std::list<PdTrimmingProfile>&) override
    {
        return Report("Communication::GetTrimmingProfiles", host);
    }
    bool GetTargetSettings(const PdAppModel::HostData& host, std::list<PdTargetSettings>&) override
    {
        return Report("Communication::GetTargetSettings", host);
    }
    bool GetMediaInformation(const PdAppModel& model, PdAdditionalTrayData&) override
    {
        return Report("Communication::GetMediaInformation", model.GetHostData());
    }
    bool GetAuthenticationServerSettings(const PdAppModel::HostData& host, int language, VantApiUiManager&,
                                         int plixMode) override
    {
        static_cast<void>(language);
        PdAppSeamCall call;
        call.name = "Communication::GetAuthenticationServerSettings";
        call.value = plixMode;
        call.host = host.GetEffectiveHostName().ToStdString(wxConvUTF8);
        PdReportAppSeamCall(call);
        return false;
    }

private:
    static bool Report(const char* name, const PdAppModel::HostData& host)
    {
        PdAppSeamCall call;
        call.name = name;
        call.host = host.GetEffectiveHostName().ToStdString(wxConvUTF8);
        PdReportAppSeamCall(call);
        return false;
    }
};

UnreachableDevice s_unreachable;
PdDeviceDataSource* s_source = nullptr;

}  // namespace

PdDeviceDataSource* PdSetDeviceDataSource(PdDeviceDataSource* source)
{
    PdDeviceDataSource* const previous = s_source;
    s_source = source;
    return previous;
}

PdDeviceDataSource& PdGetDeviceDataSource()
{
    return s_source != nullptr ? *s_source : s_unreachable;
}
