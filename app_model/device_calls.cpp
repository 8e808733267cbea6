// The model's calls over its device lists and the device: the lists refreshed from the printer
// with the features that show them told, the tray media and the web service's description taken
// into the record, the credentials checked, the colour-management defaults set into the job, and
// the automatic adaption of the paper-profile selections to the trays.

#include <cstring>
#include <limits>
#include <string>
#include <type_traits>

#include "app_model/app_model.h"
#include "app_model/device_data/app_model_seams.h"
#include "app_model/device_data/color_management_groups.h"
#include "app_model/device_data/device_communication.h"
#include "app_model/device_data/device_data_source.h"
#include "app_model/device_data/paper_profile_adaption.h"
#include "app_model/device_data/vant_api_record_transfer.h"
#include "app_model/set/set_operation.h"
#include "core/definitions/feature_families.h"
#include "core/definitions/tray_table.h"
#include "core/ranges/tray_list_bytes.h"
#include "device/device_access.h"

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

// The page-specific entries as the record holds them.
PdTrayRanges_t DecodePageSpecificTrays(const PdCoreData& record)
{
    PdTrayRanges_t list;
    static_cast<void>(PdDecodeToList(record.Member<DtPageSpecificTrays>().Val(), DtPageSpecificTrays::sc_count, list,
                                     record.Member<DtTabImageShift>().Val() == 1, false));
    return list;
}


// A text feature of the record as UTF-8, up to its first zero byte; a text that is no UTF-8 (the
// user name's one-byte "not set yet") is sent as an empty one.
template <class Dt>
std::string RecordText(const PdCoreData& record)
{
    const char* text = record.Member<Dt>().Val();
    return wxString::FromUTF8(text, strnlen(text, Dt::sc_count)).utf8_string();
}

}  // namespace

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
    if (!PdGetDeviceDataSource().GetMediaInformation(m_hostData, m_installableOptions, trays))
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

bool PdAppModel::UpdateAuthenticationServerSettings()
{
    // Start-up's tests follow its steps by the calls reported.
    PdReportAppSeamCall("UpdateAuthenticationServerSettings");
    // Read into a copy: a printer that was not reached, or stopped answering part-way, has told
    // nothing, and the description the dialog knew stays as it was, stored and in the record.
    VantApiUiManager read = m_vantApiUiManager;
    const PdDeviceAccess access;
    const bool answered = PdGetDeviceDataSource().GetAuthenticationServerSettings(
        m_hostData, static_cast<int>(m_Language.Val()), read, IsPlixMode() ? 1 : 0);
    if (!answered && access.Failed())
        return false;
    m_vantApiUiManager = read;
    if (answered) {
        SaveUserAuthenticationSettings();
    } else {
        RemoveUserAuthenticationSettings();
        m_vantApiUiManager.ResetUi();
    }
    // Either way the record follows the description, a fresh one after a failure. Controls too long
    // for the record's stream leave the stored stream in place; there is no one to tell here.
    PdVantApiToCoreData(m_vantApiUiManager, m_set);
    return answered;
}

bool PdAppModel::VerifyAuthenticationSettings(unsigned long& message) const
{
    const PdCoreData& record = GetCoreData();
    return Communication::VerifyAuthenticationSettings(
        m_hostData, static_cast<int>(m_Language.Val()), record.Member<DtUserAuthentication>().Val(),
        record.Member<DtUserAuthenticationPublic>().Val() == PdUserAuthenticationPublic_True,
        record.Member<DtAccountTrack>().Val() == PdAccountTrack_True, RecordText<DtUserAuthenticationUserName>(record),
        RecordText<DtUserAuthenticationPassword>(record), record.Member<DtUserAuthenticationServer>().Val(),
        RecordText<DtAccountTrackDepartmentName>(record), RecordText<DtAccountTrackPassword>(record),
        m_vantApiUiManager.GetScreenId(), m_vantApiUiManager.GetControls(), message);
}

void PdAppModel::SetToColorManagementDefaults()
{
    // Start-up's tests follow its steps by the calls reported.
    PdReportAppSeamCall("SetToColorManagementDefaults");
    SetColorManagementDefaults(PdColorManagementDefaults::GetDefaultsForCurrentJob(m_coreData, m_deviceLists.colorManagementDefaults));
}

void PdAppModel::SetColorManagementDefaults(const PdColorManagementDefaults::DefaultsToSet& toSet)
{
    PdSetColorManagementDefaults(m_set, toSet);
}

// The automatic adaption of the paper-profile selections to the trays: secondary listeners that
// follow value changes only, never a refresh of the whole record or of the device lists.
namespace {

bool PassesGate(CoreDataUpdateFlags_t flags, const PdAppModel* app)
{
    return app != nullptr && flags.IsSet(CoreDataValueChanged) && !flags.IsSet(CoreDataExternalRefresh) &&
           !flags.IsSet(CoreDataFullRefresh);
}

// The tray the feature chooses takes its profile into the selection.
template <class Selection>
void PaperProfileAutoAdaption(CoreDataUpdateFlags_t flags, PdAppModel* app)
{
    using Index = typename Selection::Index;
    if (!PassesGate(flags, app))
        return;
    const PdCoreData& record = app->GetCoreData();
    const PdUniversalTray_e tray = PdConvertTray(record.Member<typename Selection::Tray>().Enum());
    const PdPaperProfileData* profile = nullptr;
    if (!GetPaperProfileData(record, app->GetPaperProfiles(), tray, &profile))
        return;
    if (profile != nullptr && (profile->hidden || !IsPaperProfileAllowed(Index::GetFeatureData(), *profile)))
        return;
    const unsigned int number = profile != nullptr ? profile->number : 0;
    if (number == record.Member<Index>().Val())
        return;
    app->SetPaperProfile<Index>(profile, 0, 0, PdAppModel::AutoUndoApplyToHistory);
}

// The page-specific entries printed from the tray take the tray's profile.
template <class Tray>
void PaperProfileAutoAdaption4Pps(CoreDataUpdateFlags_t flags, PdAppModel* app)
{
    if (!PassesGate(flags, app))
        return;
    const PdCoreData& record = app->GetCoreData();
    const PdPaperProfileData* profile = nullptr;
    if (!GetPaperProfileData(record, app->GetPaperProfiles(), Tray::sc_key, &profile))
        return;
    if (profile != nullptr && profile->hidden)
        return;
    PdTrayRanges_t entries;
    static_cast<void>(PdDecodeToList(record.Member<DtPageSpecificTrays>().Val(), DtPageSpecificTrays::sc_count,
                                     entries, record.Member<DtTabImageShift>().Val() == 1, false));
    const PdTrayRanges_t original = entries;
    bool changed = false;
    for (PdRangeOf<PdTrayData>& entry : entries) {
        PdTrayData& data = entry.value;
        if (data.IsTab() || PdConvertTray(static_cast<PdPPSInputSlot_e>(data.inputSlot)) != Tray::sc_key)
            continue;
        if (profile != nullptr && profile->number != 0) {
            if (!data.IsPageSizeByPaperProfile() || data.paperProfileIndex != profile->number) {
                data.SetToPaperProfile(profile);
                changed = true;
            }
        } else if (!data.IsPageSizeSameAsBody()) {
            data.SetPageSizeToSameAsBody(DeselectPaperProfile_Deselect);
            changed = true;
        }
    }
    if (!changed)
        return;
    unsigned char bytes[DtPageSpecificTrays::sc_count];
    unsigned char before[DtPageSpecificTrays::sc_count];
    // A list that no longer fits whole is not stored back: a part would lose entries. An entry given
    // again a profile without page size ends as it was; such a list is not set again.
    if (PdEncodePageSpecificTrays(entries, bytes) &&
        !(PdEncodePageSpecificTrays(original, before) && std::memcmp(before, bytes, sizeof bytes) == 0))
        app->Set<DtPageSpecificTrays>(&bytes, PdAppModel::AutoUndoApplyToHistory);
}

}  // namespace

void PdAppModel::InitializePaperProfileAutoAdaption()
{
    // Start-up's tests follow its steps by the calls reported.
    PdReportAppSeamCall("InitializePaperProfileAutoAdaption");
    std::list<PdDataTraitReference> trayProfiles;
    PdForEachMember(PdTrays_t{}, [&](auto tray) {
        trayProfiles += m_coreData.Member<typename decltype(tray)::PaperProfileIndex>();
    });
    // The main selection first, then the covers in the order of their bindings.
    const auto bindSelection = [&](auto selection) {
        using Selection = decltype(selection);
        m_deviceLists.paperProfileAdaptionIds.push_back(BindSecondary(
            trayProfiles + m_coreData.Member<typename Selection::Tray>(),
            PdNewFunctionListener<SecondaryCoreDataListener>(&PaperProfileAutoAdaption<Selection>, this)));
    };
    PdForEachMember(PdPaperProfileAdaptionOrder_t{}, bindSelection);
    PdForEachMember(PdTrays_t{}, [&](auto tray) {
        using Tray = decltype(tray);
        m_deviceLists.paperProfileAdaptionIds.push_back(
            BindSecondary(m_coreData.Member<typename Tray::PaperProfileIndex>(),
                          PdNewFunctionListener<SecondaryCoreDataListener>(&PaperProfileAutoAdaption4Pps<Tray>, this)));
    });
}

void PdAppModel::UninitializePaperProfileAutoAdaption()
{
    PdReportAppSeamCall("UninitializePaperProfileAutoAdaption");
    for (const unsigned long id : m_deviceLists.paperProfileAdaptionIds)
        Unbind(id);
    m_deviceLists.paperProfileAdaptionIds.clear();
}
