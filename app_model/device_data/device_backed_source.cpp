#include "app_model/device_data/device_backed_source.h"

#include "app_model/device_data/app_model_seams.h"
#include "app_model/device_data/device_communication.h"
#include "device/color_data_reader.h"
#include "device/numbered_lists_reader.h"
#include "device/paper_profile_reader.h"

namespace {

// Reports the read under the device query's name; the printer is asked only when the report lets
// the query through (always, unless a test's observer holds it back).
bool LetThrough(const char* name, const PdHostData& host, std::int64_t value = 0)
{
    PdAppSeamCall call;
    call.name = name;
    call.value = value;
    call.host = host.GetEffectiveHostName().ToStdString(wxConvUTF8);
    PdReportAppSeamCall(call);
    return call.askDevice;
}

// One list read: reported, then read from the printer. The reader hands its list over only when
// every query was answered, so a printer that fails half-way leaves the caller's list as it was.
template <class List>
bool ReadFromPrinter(const char* name, const PdHostData& host, List& list,
                     bool (*reader)(const PdSnmpHost&, List&))
{
    return LetThrough(name, host) && reader(PdDescribeSnmpHost(host), list);
}

}  // namespace

bool PdDeviceBackedSource::GetPaperProfiles(const PdHostData& host, PdPaperProfiles_t& profiles)
{
    return ReadFromPrinter("Communication::GetPaperProfiles", host, profiles, &PdReadPaperProfiles);
}

bool PdDeviceBackedSource::GetColorProfiles(const PdHostData& host, PdColorProfiles_t& profiles)
{
    return ReadFromPrinter("Communication::GetColorProfiles", host, profiles, &PdReadColorProfiles);
}

bool PdDeviceBackedSource::GetColorManagementDefaults(const PdHostData& host,
                                                      PdColorManagementDefaults& defaults)
{
    return ReadFromPrinter("Communication::GetColorManagementDefaults", host, defaults,
                           &PdReadColorManagementDefaults);
}

bool PdDeviceBackedSource::GetTrimmingProfiles(const PdHostData& host,
                                               std::list<PdTrimmingProfile>& profiles)
{
    return ReadFromPrinter("Communication::GetTrimmingProfiles", host, profiles, &PdReadTrimmingProfiles);
}

bool PdDeviceBackedSource::GetTargetSettings(const PdHostData& host, std::list<PdTargetSettings>& settings)
{
    return ReadFromPrinter("Communication::GetTargetSettings", host, settings, &PdReadTargetSettings);
}

bool PdDeviceBackedSource::GetMediaInformation(const PdHostData& host, const PdInstallableOptions& options,
                                               PdAdditionalTrayData& trays)
{
    return Communication::GetMediaInformation(host, options, trays);
}

bool PdDeviceBackedSource::GetAuthenticationServerSettings(const PdHostData& host, int language,
                                                           VantApiUiManager& manager, int plixMode)
{
    return LetThrough("Communication::GetAuthenticationServerSettings", host, plixMode) &&
           Communication::GetAuthenticationServerSettings(host, language, manager, plixMode);
}
