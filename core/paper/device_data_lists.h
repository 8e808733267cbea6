#pragma once
// The device lists a device-data view refers to, as far as the engine reads them. The settings
// application owns and fills them; the engine never changes them.

#include <cstdint>
#include <cstring>
#include <list>
#include <string>
#include <utility>

#include "core/definitions/definition_enums.h"
#include "core/paper/paper_profile_data.h"
#include "util/text/utf8_text.h"

// One page size of the printer's list; defined with the system's custom papers.
struct PdPageSizeData;

// One trim-unit profile reported by the device.
struct PdTrimmingProfile {
    static constexpr unsigned int sc_nameSize = 201;

    std::uint16_t index = 0;
    char name[sc_nameSize] = {};  // UTF-8
    std::int32_t mode = 0;        // PdTrimmingMode_e; a device value outside 0 to 4 is held as 5

    // What a mode read from the device or a cache becomes.
    static std::int32_t ModeOf(unsigned int value) { return value <= 4 ? static_cast<std::int32_t>(value) : 5; }
};

// The first profile with the index; none for index 0, which selects no profile.
inline const PdTrimmingProfile* PdFindTrimmingProfile(const std::list<PdTrimmingProfile>& profiles, unsigned int index)
{
    if (index == 0)
        return nullptr;
    for (const PdTrimmingProfile& profile : profiles)
        if (profile.index == index)
            return &profile;
    return nullptr;
}

// One colour profile or table of the device: what it stands for, and its name as the device gave it.
struct PdColorProfileData {
    static constexpr unsigned int sc_nameSize = 125;

    // Stored and streamed as an unsigned 32-bit value. The enumerators carry a prefix: a bare
    // `None` clashes with the X11 macro of that name in the dialog's units.
    enum ProfileType_e : std::uint32_t {
        ProfileType_None = 0,
        ProfileType_RgbDeviceLink = 1,
        ProfileType_RgbSource = 2,
        ProfileType_CmykDeviceLink = 3,
        ProfileType_CmykTarget = 4,
        ProfileType_Printer = 5,
        ProfileType_ToneCurve = 6,
        ProfileType_AlternativeColorTable = 7,
        ProfileType_SpotColorTable = 8,
    };

    ProfileType_e type = ProfileType_None;
    char name[sc_nameSize] = {};  // UTF-8, at most 124 bytes, cut at a whole character

    void Set(ProfileType_e kind, const char* profileName)
    {
        type = kind;
        TlUtf8Copy(name, profileName, sc_nameSize);
    }
    void SetRgbDeviceLink(const char* profileName) { Set(ProfileType_RgbDeviceLink, profileName); }
    void SetRgbSource(const char* profileName) { Set(ProfileType_RgbSource, profileName); }
    void SetCmykDeviceLink(const char* profileName) { Set(ProfileType_CmykDeviceLink, profileName); }
    void SetCmykTarget(const char* profileName) { Set(ProfileType_CmykTarget, profileName); }
    void SetPrinter(const char* profileName) { Set(ProfileType_Printer, profileName); }
    void SetToneCurve(const char* profileName) { Set(ProfileType_ToneCurve, profileName); }
    void SetAlternativeColorTable(const char* profileName) { Set(ProfileType_AlternativeColorTable, profileName); }
    void SetSpotColorTable(const char* profileName) { Set(ProfileType_SpotColorTable, profileName); }

    // The empty entry has no name; every real kind has one; other kinds are never valid.
    bool IsValid() const
    {
        const bool named = name[0] != '\0';
        if (type == ProfileType_None)
            return !named;
        return type <= ProfileType_SpotColorTable && named;
    }
};

class PdColorProfiles_t : public std::list<PdColorProfileData> {
public:
    using std::list<PdColorProfileData>::list;

    // The first profile whose name is exactly `name` (letter case counts); null for a null name, a
    // name no profile has, and never a profile whose stored name lacks its terminator.
    const PdColorProfileData* find(const char* name) const
    {
        if (name == nullptr)
            return nullptr;
        for (const PdColorProfileData& profile : *this) {
            const void* end = std::memchr(profile.name, '\0', sizeof profile.name);
            if (end != nullptr && std::strcmp(profile.name, name) == 0)
                return &profile;
        }
        return nullptr;
    }
};

// One target setting the device offers; the record's DtTargetSettings holds the chosen one's name.
struct PdTargetSettings {
    static constexpr unsigned int sc_nameSize = 201;

    std::uint16_t number = 0;
    char name[sc_nameSize] = {};  // UTF-8
};

// What the device's tray query told about each tray, in universal tray order (Tray1 to Tray9, MBT,
// PITray1, PITray2); entry k-1 belongs to input slot k for the first ten. Each value comes with
// whether the device reported it; an unreported value holds its feature's not-set value.
struct PdAdditionalTrayData {
    template <class T>
    using Reported_t = std::pair<bool, T>;

    struct TrayData {
        Reported_t<std::uint16_t> paperProfileIndex{false, 0};
        Reported_t<std::uint32_t> targetPaperSize{false, 0};  // PdTargetPaperSize_e; 28: custom
        // The loaded paper's sides in micrometres, either way round; both reported or neither.
        Reported_t<std::uint32_t> sideLength1{false, 0};
        Reported_t<std::uint32_t> sideLength2{false, 0};
        Reported_t<std::uint32_t> feedDirection{false, 3};
        Reported_t<std::uint32_t> mediaType{false, 8};
        Reported_t<std::uint32_t> mediaWeight{false, 14};
        Reported_t<std::uint32_t> mediaColor{false, 14};
        Reported_t<std::string> customMediaColorName{false, std::string()};  // UTF-8
        Reported_t<std::uint32_t> mediaPrepunched{false, 2};
        Reported_t<std::uint32_t> weightUnit{false, 11};
    };
    static constexpr unsigned int sc_trayCount = 12;

    TrayData trays[sc_trayCount];
};
