#pragma once
// A printer whose answers the test sets: each list it is given answers its query; without one the
// printer is not reached. It takes the model's device queries for its life.

#include <optional>
#include <string>
#include <vector>

#include "app_model/device_data/device_data_source.h"

class ScriptedDevice final : public PdDeviceDataSource {
public:
    ScriptedDevice() : m_previous(PdSetDeviceDataSource(this)) {}
    ~ScriptedDevice() override { PdSetDeviceDataSource(m_previous); }
    ScriptedDevice(const ScriptedDevice&) = delete;
    ScriptedDevice& operator=(const ScriptedDevice&) = delete;

    bool GetPaperProfiles(const PdHostData&, PdPaperProfiles_t& profiles) override
    {
        return Answer("paper profiles", paperProfiles, profiles);
    }
    bool GetColorProfiles(const PdHostData&, PdColorProfiles_t& profiles) override
    {
        return Answer("colour profiles", colorProfiles, profiles);
    }
    bool GetColorManagementDefaults(const PdHostData&, PdColorManagementDefaults& defaults) override
    {
        return Answer("colour defaults", colorDefaults, defaults);
    }
    bool GetTrimmingProfiles(const PdHostData&, std::list<PdTrimmingProfile>& profiles) override
    {
        return Answer("trimming profiles", trimmingProfiles, profiles);
    }
    bool GetTargetSettings(const PdHostData&, std::list<PdTargetSettings>& settings) override
    {
        return Answer("target settings", targetSettings, settings);
    }
    bool GetMediaInformation(const PdHostData&, const PdInstallableOptions&, PdAdditionalTrayData& trays) override
    {
        return Answer("media", media, trays);
    }
    bool GetAuthenticationServerSettings(const PdHostData&, int, VantApiUiManager&, int plixMode) override
    {
        queries.push_back("authentication " + std::to_string(plixMode));
        return authenticationAnswers;
    }

    std::optional<PdPaperProfiles_t> paperProfiles;
    std::optional<PdColorProfiles_t> colorProfiles;
    std::optional<PdColorManagementDefaults> colorDefaults;
    std::optional<std::list<PdTrimmingProfile>> trimmingProfiles;
    std::optional<std::list<PdTargetSettings>> targetSettings;
    std::optional<PdAdditionalTrayData> media;
    bool authenticationAnswers = false;
    std::vector<std::string> queries;

private:
    template <class T>
    bool Answer(const char* name, const std::optional<T>& answer, T& into)
    {
        queries.push_back(name);
        if (!answer)
            return false;
        into = *answer;
        return true;
    }

    PdDeviceDataSource* m_previous;
};
