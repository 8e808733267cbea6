// The device-data caches: the lists read from the printer's configuration store the first time
// they are asked for, and the fetches that ask the printer and rewrite the caches.

#include "app_model/device_data/device_data_caches.h"

#include <limits>
#include <string>
#include <type_traits>

#include "app_model/device_data/device_data_source.h"
#include "app_model/device_data/device_lists.h"
#include "app_model/device_data/paper_profile_adaption.h"
#include "core/definitions/feature_families.h"
#include "core/ranges/tray_list_bytes.h"

namespace {

// The stored value's decoded bytes; none for a missing, empty or undecodable value.
std::unique_ptr<unsigned char[]> ReadCache(const TlConfig& config, PdDeviceCache_e cache, std::size_t& size)
{
    size = 0;
    const wxString key = sc_deviceCaches[cache].key;
    if (!config.Exists(key))
        return nullptr;
    return PdDecodeCacheText(config.Read(wxString(), key, true), size);
}

template <class List>
void LoadList(const TlConfig* config, PdDeviceCache_e cache, List& list, bool* versionMatched = nullptr)
{
    if (config == nullptr)
        return;
    std::size_t size = 0;
    const std::unique_ptr<unsigned char[]> bytes = ReadCache(*config, cache, size);
    const bool matched = PdReadCacheRecords(bytes.get(), size, sc_deviceCaches[cache].version, list);
    if (versionMatched != nullptr)
        *versionMatched = matched;
}

void StoreText(const TlConfig* config, PdDeviceCache_e cache, const std::optional<wxString>& text)
{
    if (config != nullptr && text)
        config->Write(*text, sc_deviceCaches[cache].key, true);
}

template <class List>
void StoreList(const TlConfig* config, PdDeviceCache_e cache, const List& list)
{
    StoreText(config, cache, PdEncodeCacheRecords(sc_deviceCaches[cache].version, list));
}

}  // namespace

std::unique_ptr<unsigned char[]> PdDecodeCacheText(const wxString& text, std::size_t& size)
{
    size = 0;
    if (text.empty())
        return nullptr;
    // Base64 never decodes to more bytes than it has characters.
    const std::size_t capacity = text.utf8_str().length();
    std::unique_ptr<unsigned char[]> bytes(new unsigned char[capacity + 1]);
    unsigned long written = 0;
    if (!TlBase64DecodeX(text, bytes.get(), static_cast<unsigned long>(capacity + 1), &written) || written == 0)
        return nullptr;
    size = written;
    return bytes;
}

bool PdEncodePageSpecificTrays(const PdTrayRanges_t& list, unsigned char (&bytes)[DtPageSpecificTrays::sc_count])
{
    return PdEncodeFromList(list, bytes, sizeof bytes, nullptr);
}

const PdPaperProfiles_t& PdDeviceLists::LoadPaperProfiles(const ConfigSource_t& config)
{
    if (paperProfiles.empty())
        LoadList(config().get(), PdDeviceCache_PaperProfiles, paperProfiles);
    return paperProfiles;
}

const std::list<PdTrimmingProfile>& PdDeviceLists::LoadTrimmingProfiles(const ConfigSource_t& config)
{
    if (trimmingProfiles.empty())
        LoadList(config().get(), PdDeviceCache_TrimmingProfiles, trimmingProfiles);
    return trimmingProfiles;
}

const PdColorProfiles_t& PdDeviceLists::LoadColorProfiles(const ConfigSource_t& configSource)
{
    if (!colorProfiles.empty())
        return colorProfiles;
    const TlSharedPointer<TlConfig> config = configSource();
    bool matched = false;
    LoadList(config.get(), PdDeviceCache_ColorProfiles, colorProfiles, &matched);
    if (matched) {
        std::size_t size = 0;
        const std::unique_ptr<unsigned char[]> bytes = ReadCache(*config, PdDeviceCache_ColorManagementDefaults, size);
        static_cast<void>(PdReadCacheRecord(bytes.get(), size,
                                            sc_deviceCaches[PdDeviceCache_ColorManagementDefaults].version,
                                            colorManagementDefaults));
    }
    return colorProfiles;
}

const std::list<PdTargetSettings>& PdDeviceLists::LoadTargetSettings(const ConfigSource_t& config)
{
    if (targetSettings.empty())
        LoadList(config().get(), PdDeviceCache_TargetSettings, targetSettings);
    return targetSettings;
}

bool PdDeviceLists::StorePaperProfiles(const TlConfig* config) const
{
    StoreList(config, PdDeviceCache_PaperProfiles, paperProfiles);
    return config != nullptr;
}

bool PdDeviceLists::FetchPaperProfiles(const PdHostData& host, const ConfigSource_t& config, bool& answered)
{
    const PdPaperProfiles_t before = paperProfiles;
    answered = PdGetDeviceDataSource().GetPaperProfiles(host, paperProfiles);
    for (PdPaperProfileData& profile : paperProfiles)
        if (const PdPaperProfileData* const old = before.find(profile.name))
            profile.hidden = old->hidden;
    return StorePaperProfiles(config().get());
}

bool PdDeviceLists::FetchColorProfiles(const PdHostData& host, const ConfigSource_t& configSource, bool& answered,
                                       bool& defaultsAnswered)
{
    PdDeviceDataSource& device = PdGetDeviceDataSource();
    answered = device.GetColorProfiles(host, colorProfiles);
    defaultsAnswered = device.GetColorManagementDefaults(host, colorManagementDefaults);
    const TlSharedPointer<TlConfig> config = configSource();
    StoreList(config.get(), PdDeviceCache_ColorProfiles, colorProfiles);
    StoreText(config.get(), PdDeviceCache_ColorManagementDefaults,
              PdEncodeCache(sc_deviceCaches[PdDeviceCache_ColorManagementDefaults].version,
                            [&](wxDataOutputStream& out) { ToStream(colorManagementDefaults, out); }));
    return true;
}

bool PdDeviceLists::FetchTrimmingProfiles(const PdHostData& host, const ConfigSource_t& configSource, bool& answered)
{
    answered = PdGetDeviceDataSource().GetTrimmingProfiles(host, trimmingProfiles);
    const TlSharedPointer<TlConfig> config = configSource();
    StoreList(config.get(), PdDeviceCache_TrimmingProfiles, trimmingProfiles);
    return static_cast<bool>(config);
}

bool PdDeviceLists::FetchTargetSettings(const PdHostData& host, const ConfigSource_t& configSource, bool& answered)
{
    answered = PdGetDeviceDataSource().GetTargetSettings(host, targetSettings);
    const TlSharedPointer<TlConfig> config = configSource();
    StoreList(config.get(), PdDeviceCache_TargetSettings, targetSettings);
    return static_cast<bool>(config);
}

PdPaperProfileData* PdDeviceLists::FindPaperProfile(unsigned long number)
{
    return number <= 0xFFFF ? paperProfiles.find(static_cast<std::uint16_t>(number)) : nullptr;
}

const PdPaperProfileData* PdDeviceLists::FindPaperProfile(unsigned long number) const
{
    return number <= 0xFFFF ? paperProfiles.find(static_cast<std::uint16_t>(number)) : nullptr;
}

bool PdDeviceLists::ShowPaperProfile(unsigned long number, bool show, const ConfigSource_t& config)
{
    PdPaperProfileData* const profile = FindPaperProfile(number);
    if (profile == nullptr || profile->hidden == !show)
        return false;
    profile->hidden = !show;
    return StorePaperProfiles(config().get());
}
