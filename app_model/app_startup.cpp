// Start-up: InitializePrinterDriverApp fills the model for a printer, every step in its fixed
// order, from the caller's parameters, the configuration store, the stored MAC address and options,
// the caches and, unless the start forbids it, the device.

#include <type_traits>
#include <utility>

#include "app_model/app_model.h"
#include "app_model/device_data/app_model_seams.h"
#include "app_model/stored/app_setting_store.h"
#include "app_model/member_access.h"
#include "core/defaults/core_defaults.h"
#include "core/defaults/locale_defaults.h"
#include "core/definitions/page_size_search.h"
#include "core/localization/localization.h"
#include "core/options/record_adjustment.h"
#include "core/page_setup/platform_data_merge.h"
#include "core/special_defaults/special_default_settings.h"
#include "device/device_access.h"
#include "device/device_deadlines.h"
#include "device/host_manager.h"
#include "platform/library_on_demand.h"
#include "util/net/address_checks.h"
#include "util/printer/printer.h"

namespace {

// Full refresh of every bound control.
constexpr unsigned int sc_updateFlagFullRefresh = 4096;

// The check value of the language file a stored language belongs to. There is no language file:
// the value only invalidates a language stored with another one.
long GetLanguageFileCrc()
{
    return 0;
}

// The model's own member of a setting, whether an application member or a host-data field.
template <class Dt>
Dt& SettingOf(PdAppModel& model)
{
    return const_cast<Dt&>(PdMember<Dt>(std::as_const(model)));
}

bool EndsWith(const wxString& lowerName, const wchar_t* ending)
{
    return lowerName.EndsWith(ending);
}

}  // namespace

void PdAppModel::InitializePrinterDriverApp(const InitializePrinterDriverAppParameters& parameters)
{
    m_uiModeFlags = parameters.uiModeFlags;
    // The start-up's device reads are one gather: bounded together, whatever the printer does.
    const PdDeviceAccess gather(PdDeviceDeadlines::sc_gather);
    TakeNamesAndPpd(parameters);
    ReadSettings();
    TakeMacAddress(parameters.macAddress);
    const bool noConfiguredOptions = ReReadLastUsedInstallableOptions();

    GetPaperProfiles();
    GetTrimmingProfiles();
    ReadNormalPapers();
    ReadTrimLinePapers();
    GetColorProfiles();
    GetTargetSettings();

    BuildWorkingRecord(parameters.coreData, parameters.platformData);
    GatherFromDevice(noConfiguredOptions);

    if (parameters.coreData == nullptr) {
        std::list<PdDataTraitReference> changed;
        PdVerifyCoreData(m_installableOptions, m_coreData, &changed, MakeConstraintData());
        UpdateBoundListeners(changed, sc_updateFlagFullRefresh);
    }
}

void PdAppModel::TakeNamesAndPpd(const InitializePrinterDriverAppParameters& parameters)
{
    if (parameters.ppdPath != nullptr) {
        const wxString path = parameters.ppdPath;
        const size_t separator = path.find_last_of(L"/\\");
        m_ppdFileName = separator == wxString::npos ? path : path.substr(separator + 1);
        const wxString lower = m_ppdFileName.Lower();
        if (EndsWith(lower, L".ppd"))
            m_targetPdl = TargetPdl_Ppd;
        else if (EndsWith(lower, L".xpi") || EndsWith(lower, L".gpd"))
            m_targetPdl = TargetPdl_XpiOrGpd;
    }

    m_realPrinterName = parameters.realPrinterName != nullptr ? parameters.realPrinterName : L"";
    m_uiPrinterName = parameters.uiPrinterName != nullptr ? parameters.uiPrinterName : L"";
    // An empty queue id is no queue: the printing system would open its default queue for it.
    if (parameters.hostName != nullptr)
        m_hostData.SetHostName(parameters.hostName);
    else if (!m_realPrinterName.empty())
        m_hostData.SetHostName(wxString::FromUTF8(TlPrinter(m_realPrinterName.ToStdString(wxConvUTF8)).GetHostName()));
    // A queue whose printer could not be looked up for want of the printing library says so when
    // the user asks the printer (the library was opened by that look-up; none is opened here).
    const bool noPrintingLibrary = !m_realPrinterName.empty() && m_hostData.GetHostName().empty() &&
                                   PdOpenLibrary<PdLibrary_e::Printing>() != PdLibraryFailure_e::None;
    HostManager::SetNoHostReason(noPrintingLibrary ? PdDeviceFailure_e::PrintingLibraryMissing
                                                   : PdDeviceFailure_e::NameNotFound);

    m_configFileName = parameters.configFileName != nullptr ? parameters.configFileName : L"";
    m_configVendorName = parameters.configVendorName != nullptr ? parameters.configVendorName : L"";
    m_configGroupPrefix = parameters.configGroupPrefix != nullptr ? parameters.configGroupPrefix : L"";
    m_configPathFlags = parameters.configPathFlags;
}

// Every setting is first put back to its start-up default, so that a later start for another
// printer keeps nothing of the one before where its own store has no key.
void PdAppModel::ReadSettings()
{
    {
        const TlSharedPointer<TlConfig> printer = GetConfig(PdConfigBase::ConfigPrinter);
        const TlSharedPointer<TlConfig> user = GetConfig(PdConfigBase::ConfigApplication);
        const TlConfig* const levels[] = {user.get(), printer.get()};
        enum Level_e { Level_User = 0, Level_Printer = 1 };
        enum Store_e { Store_Config, Store_KeyChain, Store_LanguageChecked };

        const auto read = [&](auto& member, const wchar_t* key, Level_e level, Store_e store) {
            if (store == Store_LanguageChecked) {
                ReadLanguage(levels[level], key);
                return;
            }
            PdResetAppSettingToStartupDefault(member);
            if (store == Store_Config)
                PdReadStoredAppSetting(levels[level], key, member);
        };
#define PD_APP_SETTING_KEY(Name, Key, Level, Store) read(SettingOf<Dt##Name>(*this), L##Key, Level_##Level, Store_##Store);
#include "app_model/stored/app_setting_keys.def"
#undef PD_APP_SETTING_KEY
    }
    // Outside the lock the configuration handles hold while they live.
    ReadHostCredentialsFromKeyChain();
}

void PdAppModel::ReadUserLanguage()
{
    const TlSharedPointer<TlConfig> user = GetConfig(PdConfigBase::ConfigApplication);
    // The key of the one row of the language.
#define PD_APP_SETTING_KEY(Name, Key, Level, Store)     \
    if constexpr (std::is_same_v<Dt##Name, DtLanguage>) \
        ReadLanguage(user.get(), L##Key);
#include "app_model/stored/app_setting_keys.def"
#undef PD_APP_SETTING_KEY
}

void PdAppModel::ReadLanguage(const TlConfig* user, const wchar_t* key)
{
    static const wchar_t* const sc_languageCrcKey = L"LanguageCrc";
    long language = -1;
    long storedCrc = 0;
    if (user != nullptr && user->Exists(key))
        language = user->Read(language, key);
    if (user != nullptr && user->Exists(sc_languageCrcKey))
        storedCrc = user->Read(storedCrc, sc_languageCrcKey);
    if (!PdIsValidAppLanguage(language) || storedCrc != GetLanguageFileCrc()) {
        language = PdGetAutoDetectedLanguage();
        if (user != nullptr)
            user->Delete(key);
    }
    if (user != nullptr)
        user->Write(GetLanguageFileCrc(), sc_languageCrcKey);
    m_Language.SetVal(static_cast<unsigned char>(language));
    UpdateLocale();
}

void PdAppModel::TakeMacAddress(const unsigned char* macAddress)
{
    if (macAddress != nullptr) {
        unsigned char mac[6];
        for (int i = 0; i < 6; ++i)
            mac[i] = macAddress[i];
        if (TlIsValidMac(mac)) {
            m_hostData.SetMacAddress(mac);
            return;
        }
    }
    ReadLastUsedMacAddress();
    if (!m_uiModeFlags.IsSet(UiMode_NoDeviceAccess))
        ReadMacAddress();
}

void PdAppModel::BuildWorkingRecord(const PdCoreData* record, const PdPlatformData* platform)
{
    PdCoreData merged;
    const PdCoreData* incoming = record;
    if (record != nullptr && platform != nullptr) {
        merged = *record;
        PlatformData2CoreData(&merged, platform, &m_installableOptions, ModificationHandling_TakeInputSlot, nullptr);
        incoming = &merged;
    }

    UninitializePaperProfileAutoAdaption();
    m_coreData = PdGetCoreDefaults();
    SetToColorManagementDefaults();
    ApplySpecialDefaultSettings();
    SetPlatformDataAndCoreData(platform, incoming, CopyPermanentlyReadOnlyFeatures);
    if (m_coreData.Member<DtCoreDataLoadedFromPdUi>().Val() == 0)
        SetToColorManagementDefaults();
    ApplySpecialDefaultSettings();
    LoadPersistentUserData();
    InitializePaperProfileAutoAdaption();
}

// With the PPD the printing system hands out for the queue; without one duplex stays.
void PdAppModel::ApplySpecialDefaultSettings()
{
    const PdUpdateSpecialDefaultSettingSource_e source =
        IsPlixMode() ? PdUpdateSpecialDefaultSettingSource_Plix : PdUpdateSpecialDefaultSettingSource_PrintDialog;
    PdReportAppSeamCall("PdUpdateSpecialDefaultSettings", source);
    PdUpdateSpecialDefaultSettings(m_coreData, &m_installableOptions, m_realPrinterName.wc_str(), source);
}

void PdAppModel::GatherFromDevice(bool noConfiguredOptions)
{
    const bool gather = !m_uiModeFlags.IsSet(UiMode_NoDeviceAccess) && m_GatherOnStartup.Val() == 1;
    if (!noConfiguredOptions && !gather)
        return;
    UpdatePaperProfiles();
    UpdateColorProfiles();
    SetToColorManagementDefaults();
    if (m_hostData.Member<DtTargetRipMode>().Val() != PdTargetRipMode_Manual)
        UpdateAuthenticationServerSettings();
    if (gather)
        UpdateMediaInformation();
    UpdateTrimmingProfiles();
}
