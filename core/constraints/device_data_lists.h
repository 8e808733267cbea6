#pragma once
// The device lists a device-data view refers to, as far as the engine reads them. The settings
// application owns and fills them; the engine never changes them.

#include <cstdint>
#include <list>

#include "core/definitions/definition_enums.h"
#include "core/paper/paper_profile_data.h"

// One page size of the printer's list; defined with the system's custom papers.
struct PdPageSizeData;

// One trim-unit profile reported by the device.
struct PdTrimmingProfile {
    static constexpr unsigned int sc_nameSize = 201;

    std::uint16_t index = 0;
    char name[sc_nameSize] = {};  // UTF-8
    std::int32_t mode = 0;        // PdTrimmingMode_e; a device value outside 0 to 4 is held as 5
};

// One colour profile of the device, by name.
struct PdColorProfileData {
    static constexpr unsigned int sc_nameSize = 125;

    char name[sc_nameSize] = {};
};

class PdColorProfiles_t : public std::list<PdColorProfileData> {
public:
    using std::list<PdColorProfileData>::list;
};

// One target-settings entry of the device, by name.
struct PdTargetSettings {
    static constexpr unsigned int sc_nameSize = 201;

    char name[sc_nameSize] = {};
};

// What the device's tray query told about each tray; entry k-1 belongs to input slot k
// (Tray1 to Tray9, MBT). Lengths in micrometres.
struct PdAdditionalTrayData {
    struct Tray {
        bool targetPaperSizeKnown = false;
        std::int32_t targetPaperSize = 0;  // PdTargetPaperSize_e; 28: custom
        bool feedLengthKnown = false;
        std::uint32_t feedLength = 0;
        bool crossFeedLengthKnown = false;
        std::uint32_t crossFeedLength = 0;
    };
    static constexpr unsigned int sc_trayCount = 12;

    Tray trays[sc_trayCount];
};
