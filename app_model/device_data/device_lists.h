#pragma once
// The printer's lists as the model keeps them between reads of the device and of its caches:
// the profiles, the target settings and the colour-management defaults, with the ids of the
// listeners that keep the profile selections in step with the trays. The model holds one of these
// and forwards its device-data calls here; telling the features that show a list and setting
// what the printer reported stay with the model. `config` gives the printer's configuration store,
// where the caches are kept (none: nothing is read or written), opened only when a cache is used.

#include <functional>
#include <list>

#include "app_model/set/set_state.h"
#include "app_model/stored/driver_config.h"
#include "app_model/stored/host_data.h"
#include "core/options/color_management_defaults.h"
#include "core/paper/device_data_lists.h"
#include "core/paper/paper_profile_data.h"
#include "core/ranges/tray_data.h"
#include "util/base/shared_pointer.h"
#include "util/config/config.h"

struct PdDeviceLists {
    std::list<PdTrimmingProfile> trimmingProfiles;
    std::list<PdTargetSettings> targetSettings;
    PdPaperProfiles_t paperProfiles;
    PdColorProfiles_t colorProfiles;
    PdColorManagementDefaults colorManagementDefaults;
    std::list<unsigned long> paperProfileAdaptionIds;  // bound by InitializePaperProfileAutoAdaption

    using ConfigSource_t = PdConfigSource_t;
    // The in-memory list, read from the printer's cache first while it is empty.
    const PdPaperProfiles_t& LoadPaperProfiles(const ConfigSource_t& config);
    const std::list<PdTrimmingProfile>& LoadTrimmingProfiles(const ConfigSource_t& config);
    // Also takes the stored colour-management defaults when the colour-profile cache was usable.
    const PdColorProfiles_t& LoadColorProfiles(const ConfigSource_t& config);
    const std::list<PdTargetSettings>& LoadTargetSettings(const ConfigSource_t& config);

    // Ask the printer, replace the list (kept when the printer does not answer) and rewrite the
    // cache; `answered` tells whether the printer answered. The paper profiles keep hidden a profile
    // the user hid while the printer keeps one of its name; the colour profiles come with the
    // colour-management defaults, whose query answers apart (`defaultsAnswered`). False without a
    // configuration store (the colour profiles: never).
    bool FetchPaperProfiles(const PdHostData& host, const ConfigSource_t& config, bool& answered);
    bool FetchColorProfiles(const PdHostData& host, const ConfigSource_t& config, bool& answered,
                            bool& defaultsAnswered);
    bool FetchTrimmingProfiles(const PdHostData& host, const ConfigSource_t& config, bool& answered);
    bool FetchTargetSettings(const PdHostData& host, const ConfigSource_t& config, bool& answered);
    // Rewrites the paper-profile cache; false without a configuration store.
    bool StorePaperProfiles(const TlConfig* config) const;

    // The paper profile of that number; null for an unknown number.
    PdPaperProfileData* FindPaperProfile(unsigned long number);
    const PdPaperProfileData* FindPaperProfile(unsigned long number) const;
    // Shows or hides the profile of that number and stores the list; false, nothing done, for an
    // unknown number or the state the profile has, and false when there is no store to write.
    bool ShowPaperProfile(unsigned long number, bool show, const ConfigSource_t& config);
    // Applies the profile of that number to a page-specific entry; 0 removes the entry's profile.
    void SetPpsPaperProfile(PdRangeOf<PdTrayData>& entry, unsigned long number) const;
};

// Sets the index feature's group (PaperProfileMultivals of the engine's catalogue) to the profile in
// one change: number, feed direction, media, size from micrometres, page size, the given type and
// favourite-or-special value; null sets the group to no profile (paper_profile_adaption.h).
template <class Index>
void PdSetPaperProfile(PdSetOperation& set, const PdPaperProfileData* profile, unsigned char type,
                       std::uint16_t favoriteSpecial, PdSetFlags::AutoUndoFlag_e flag);
