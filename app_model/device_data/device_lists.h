#pragma once
// The printer's lists as the model keeps them between reads of the device and of its caches:
// the profiles, the target settings and the colour-management defaults, with the ids of the
// listeners that keep the profile selections in step with the trays.

#include <list>

#include "core/options/color_management_defaults.h"
#include "core/paper/device_data_lists.h"
#include "core/paper/paper_profile_data.h"

struct PdDeviceLists {
    std::list<PdTrimmingProfile> trimmingProfiles;
    std::list<PdTargetSettings> targetSettings;
    PdPaperProfiles_t paperProfiles;
    PdColorProfiles_t colorProfiles;
    PdColorManagementDefaults colorManagementDefaults;
    std::list<unsigned long> paperProfileAdaptionIds;  // bound by InitializePaperProfileAutoAdaption
};
