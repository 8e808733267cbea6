#pragma once
// The printer itself as the device-data caches' source: what PdGetDeviceDataSource() gives while no
// test has put a source of its own in its place. Each read is reported to the model's seam observer
// under the device query's name before the printer is asked (device_communication.h): the tray
// media, the five lists and the authentication settings of the web service.

#include "app_model/device_data/device_data_source.h"

class PdDeviceBackedSource final : public PdDeviceDataSource {
public:
    bool GetPaperProfiles(const PdAppModel::HostData& host, PdPaperProfiles_t& profiles) override;
    bool GetColorProfiles(const PdAppModel::HostData& host, PdColorProfiles_t& profiles) override;
    bool GetColorManagementDefaults(const PdAppModel::HostData& host, PdColorManagementDefaults& defaults) override;
    bool GetTrimmingProfiles(const PdAppModel::HostData& host, std::list<PdTrimmingProfile>& profiles) override;
    bool GetTargetSettings(const PdAppModel::HostData& host, std::list<PdTargetSettings>& settings) override;
    bool GetMediaInformation(const PdAppModel& model, PdAdditionalTrayData& trays) override;
    bool GetAuthenticationServerSettings(const PdAppModel::HostData& host, int language, VantApiUiManager& manager,
                                         int plixMode) override;
};
