// The device-data caches of the model: the lists read from the printer's configuration store the
// first time they are asked for, and the updates that ask the printer, store and tell the features
// that show the lists.

#include "app_model/device_data/device_data_caches.h"

#include <limits>
#include <string>
#include <type_traits>

#include "app_model/app_model_seams.h"
#include "app_model/device_data/device_data_source.h"
#include "app_model/device_data/paper_profile_adaption.h"
#include "app_model/set/set_operation.h"
#include "core/definitions/feature_families.h"
#include "core/ranges/tray_list_bytes.h"

namespace {

// The features whose lists a refresh of each device list changes, in the order they are told.
std::list<PdDataTraitReference> PaperProfileFeatures(const PdCoreData& r)
{
    return {r.Member<DtMainPaperProfileIndex>(),         r.Member<DtPerfectBindPaperProfileIndex>(),
        r.Member<DtPIFrontCoverPaperProfileIndex>(), r.Member<DtFrontCoverPaperProfileIndex>(),
        r.Member<DtBackCoverPaperProfileIndex>(),    r.Member<DtPIBackCoverPaperProfileIndex>(),
        r.Member<DtPageSpecificTrays>()};
}

std::list<PdDataTraitReference> ColorProfileFeatures(const PdCoreData& r)
{
    return {r.Member<DtRGBDeviceLinkProfileImage>(),     r.Member<DtRGBDeviceLinkProfileGraphics>(),
            r.Member<DtRGBDeviceLinkProfileText>(),      r.Member<DtRGBSourceProfile>(),
            r.Member<DtCMYKDeviceLinkProfileImage>(),    r.Member<DtCMYKDeviceLinkProfileGraphics>(),
            r.Member<DtCMYKDeviceLinkProfileText>(),     r.Member<DtCMYKSimulationProfile>(),
            r.Member<DtDestinationProfile>(),            r.Member<DtToneCurveImage>(),
            r.Member<DtToneCurveTextGraphics>(),         r.Member<DtAlternativeColorTable>(),
            r.Member<DtSpotColor>(),                     r.Member<DtSpotColorTable>()};
}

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

// The page-specific entries as the record holds them.
PdTrayRanges_t DecodePageSpecificTrays(const PdCoreData& record)
{
    PdTrayRanges_t list;
    static_cast<void>(PdDecodeToList(record.Member<DtPageSpecificTrays>().Val(), DtPageSpecificTrays::sc_count, list,
                                     record.Member<DtTabImageShift>().Val() == 1, false));
    return list;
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

bool PdAppModel::UpdatePaperProfiles()
{
    // Start-up's tests follow its steps by the calls reported.
    PdReportAppSeamCall("UpdatePaperProfiles");
    bool answered = false;
    if (!m_deviceLists.FetchPaperProfiles(m_hostData, PrinterConfig(), answered))
        return false;
    UpdateBoundListeners(PaperProfileFeatures(m_coreData), CoreDataExternalRefresh);

    // The selections are shown and applied again, so that they take the printer's new values.
    PdForEachPaperProfileSelection([&](auto selection) {
        using Selection = decltype(selection);
        using Index = typename Selection::Index;
        const unsigned int number = m_coreData.Member<Index>().Val();
        if (number == 0)
            return;
        PdPaperProfileData* const profile = m_deviceLists.paperProfiles.find(static_cast<std::uint16_t>(number));
        if (profile == nullptr)
            return;
        profile->hidden = false;
        // A copy: a listener the Set tells may replace the list.
        const PdPaperProfileData applied = *profile;
        SetPaperProfile<Index>(&applied, m_coreData.Member<typename Selection::Type>().Val(),
                               m_coreData.Member<typename Selection::FavoriteSpecial>().Val(), AutoUndoRecord);
    });

    PdTrayRanges_t entries = DecodePageSpecificTrays(m_coreData);
    if (!entries.empty()) {
        for (PdRangeOf<PdTrayData>& entry : entries)
            SetPpsPaperProfile(entry, entry.value.paperProfileIndex);
        unsigned char bytes[DtPageSpecificTrays::sc_count];
        // A list that no longer fits whole is not stored back: a part would lose entries.
        if (PdEncodePageSpecificTrays(entries, bytes))
            Set<DtPageSpecificTrays>(&bytes, AutoUndoRecord);
    }
    return answered;
}

bool PdAppModel::UpdateColorProfiles(bool* defaultsAnswered)
{
    PdReportAppSeamCall("UpdateColorProfiles");
    bool answered = false;
    bool defaults = false;
    static_cast<void>(m_deviceLists.FetchColorProfiles(m_hostData, PrinterConfig(), answered, defaults));
    if (defaultsAnswered != nullptr)
        *defaultsAnswered = defaults;
    UpdateBoundListeners(ColorProfileFeatures(m_coreData), CoreDataExternalRefresh);
    return answered;
}

bool PdAppModel::UpdateTrimmingProfiles()
{
    PdReportAppSeamCall("UpdateTrimmingProfiles");
    bool answered = false;
    if (!m_deviceLists.FetchTrimmingProfiles(m_hostData, PrinterConfig(), answered))
        return false;
    UpdateBoundListeners({m_coreData.Member<DtTrimUnitProfileId>(), m_coreData.Member<DtTrimUnitCoverProfileId>()},
                         CoreDataExternalRefresh);
    return answered;
}

bool PdAppModel::UpdateTargetSettings()
{
    PdReportAppSeamCall("UpdateTargetSettings");
    bool answered = false;
    if (!m_deviceLists.FetchTargetSettings(m_hostData, PrinterConfig(), answered))
        return false;
    UpdateBoundListeners({m_coreData.Member<DtTargetSettings>()}, CoreDataExternalRefresh);
    return answered;
}

namespace {

// Sets a reported value into the tray's feature for the whole undo history.
template <class Dt, class T>
void SetReported(PdAppModel& model, const PdAdditionalTrayData::Reported_t<T>& reported)
{
    if (!reported.first)
        return;
    if constexpr (std::is_same<T, std::string>::value) {
        char text[Dt::sc_count] = {};
        TlUtf8Copy(text, reported.second.c_str(), sizeof text);
        model.Set<Dt>(text, PdAppModel::AutoUndoApplyToHistory);
    } else {
        using Value = typename PdSetValueOf<Dt>::type;
        // A value its feature cannot hold is no value of it: cut short, it would become another one.
        if (reported.second > static_cast<T>(std::numeric_limits<Value>::max()))
            return;
        model.Set<Dt>(static_cast<Value>(reported.second), PdAppModel::AutoUndoApplyToHistory);
    }
}

}  // namespace

bool PdAppModel::UpdateMediaInformation()
{
    PdReportAppSeamCall("UpdateMediaInformation");
    PdAdditionalTrayData trays;
    if (!PdGetDeviceDataSource().GetMediaInformation(*this, trays))
        return false;
    m_mediaInformation = trays;
    // From a copy: a listener the Sets tell may replace the tray data.
    std::size_t k = 0;
    PdForEachMember(PdTrays_t{}, [&](auto member) {
        using Tray = decltype(member);
        const PdAdditionalTrayData::TrayData& tray = trays.trays[k++];
        SetReported<typename Tray::TargetPaperSize>(*this, tray.targetPaperSize);
        SetReported<typename Tray::MediaType>(*this, tray.mediaType);
        SetReported<typename Tray::MediaWeight>(*this, tray.mediaWeight);
        SetReported<typename Tray::MediaColor>(*this, tray.mediaColor);
        SetReported<typename Tray::CustomMediaColorName>(*this, tray.customMediaColorName);
        SetReported<typename Tray::MediaPrepunched>(*this, tray.mediaPrepunched);
        SetReported<typename Tray::WeightUnit>(*this, tray.weightUnit);
        SetReported<typename Tray::FeedDir>(*this, tray.feedDirection);
        SetReported<typename Tray::PaperProfileIndex>(*this, tray.paperProfileIndex);
    });
    return true;
}

void PdAppModel::ShowPaperProfile(unsigned long number, bool show)
{
    if (m_deviceLists.ShowPaperProfile(number, show, PrinterConfig()))
        UpdateBoundListeners(PaperProfileFeatures(m_coreData), CoreDataExternalRefresh);
}
