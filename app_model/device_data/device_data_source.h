#pragma once
// Where the device-data caches get the printer's lists and tray media: the printer itself
// (device_backed_source.h), or a scripted source a test puts in its place.

#include <list>

#include "app_model/stored/host_data.h"
#include "app_model/ui_state/vant_api_ui.h"
#include "core/options/color_management_defaults.h"
#include "core/paper/device_data_lists.h"
#include "core/paper/paper_profile_data.h"
#include "core/paper/vexa_printer_data.h"
#include "core/record/installable_options.h"

class PdDeviceDataSource {
public:
    virtual ~PdDeviceDataSource() = default;

    // Each: false with the list or record untouched when the printer cannot be asked; else true
    // with it replaced by what the printer reports (paper profiles each with `hidden` false).
    virtual bool GetPaperProfiles(const PdHostData& host, PdPaperProfiles_t& profiles) = 0;
    virtual bool GetColorProfiles(const PdHostData& host, PdColorProfiles_t& profiles) = 0;
    virtual bool GetColorManagementDefaults(const PdHostData& host, PdColorManagementDefaults& defaults) = 0;
    virtual bool GetTrimmingProfiles(const PdHostData& host, std::list<PdTrimmingProfile>& profiles) = 0;
    virtual bool GetTargetSettings(const PdHostData& host, std::list<PdTargetSettings>& settings) = 0;
    // Sets the reported values of each tray the printer reports.
    virtual bool GetMediaInformation(const PdHostData& host, const PdInstallableOptions& options,
                                     PdAdditionalTrayData& trays) = 0;
    // Fills the manager from the device's web service; plixMode 1 in the plug-in mode, else 0.
    virtual bool GetAuthenticationServerSettings(const PdHostData& host, int language,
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
