#pragma once
// The printer itself as the device-data caches' source: what PdGetDeviceDataSource() gives while no
// test has put a source of its own in its place. Each read is reported to the model's seam observer
// under the device query's name before the printer is asked (device_communication.h): the tray
// media, the five lists and the authentication settings of the web service.

#include "app_model/device_data/device_data_source.h"

class PdDeviceBackedSource final : public PdDeviceDataSource {
public:
    bool GetPaperProfiles(const PdHostData& host, PdPaperProfiles_t& profiles) override;
    bool GetColorProfiles(const PdHostData& host, PdColorProfiles_t& profiles) override;
    bool GetColorManagementDefaults(const PdHostData& host, PdColorManagementDefaults& defaults) override;
    bool GetTrimmingProfiles(const PdHostData& host, std::list<PdTrimmingProfile>& profiles) override;
    bool GetTargetSettings(const PdHostData& host, std::list<PdTargetSettings>& settings) override;
    bool GetMediaInformation(const PdHostData& host, const PdInstallableOptions& options,
                             PdAdditionalTrayData& trays) override;
    bool GetAuthenticationServerSettings(const PdHostData& host, int language, VantApiUiManager& manager,
                                         int plixMode) override;
};
