#pragma once
// Where the device-data caches get the printer's lists and tray media: the printer itself
// (device_backed_source.h), or a scripted source a test puts in its place.

#include <list>

#include "app_model/app_model.h"

class PdDeviceDataSource {
public:
    virtual ~PdDeviceDataSource() = default;

    // Each: false with the list or record untouched when the printer cannot be asked; else true
    // with it replaced by what the printer reports (paper profiles each with `hidden` false).
    virtual bool GetPaperProfiles(const PdAppModel::HostData& host, PdPaperProfiles_t& profiles) = 0;
    virtual bool GetColorProfiles(const PdAppModel::HostData& host, PdColorProfiles_t& profiles) = 0;
    virtual bool GetColorManagementDefaults(const PdAppModel::HostData& host, PdColorManagementDefaults& defaults) = 0;
    virtual bool GetTrimmingProfiles(const PdAppModel::HostData& host, std::list<PdTrimmingProfile>& profiles) = 0;
    virtual bool GetTargetSettings(const PdAppModel::HostData& host, std::list<PdTargetSettings>& settings) = 0;
    // Sets the reported values of each tray the printer reports.
    virtual bool GetMediaInformation(const PdAppModel& model, PdAdditionalTrayData& trays) = 0;
    // Fills the manager from the device's web service; plixMode 1 in the plug-in mode, else 0.
    virtual bool GetAuthenticationServerSettings(const PdAppModel::HostData& host, int language,
                                                 VantApiUiManager& manager, int plixMode) = 0;

protected:
    PdDeviceDataSource() = default;
    PdDeviceDataSource(const PdDeviceDataSource&) = default;
    PdDeviceDataSource& operator=(const PdDeviceDataSource&) = default;
};

// The source the caches ask from now on; null puts the printer back. Returns the one before (null
// for the printer). Main thread only, like the model.
PdDeviceDataSource* PdSetDeviceDataSource(PdDeviceDataSource* source);
PdDeviceDataSource& PdGetDeviceDataSource();
