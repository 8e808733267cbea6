#pragma once
// The settings dialog's model, free of window code: a façade that keeps the model's public calls
// over the working record, page setup, installed options, reported media, UI state, host data and
// settings it holds, what the start gave (start_parameters.h), and the member objects of its
// concerns: the Set operation (set/), device lists (device_data/), paper lists (papers/) and
// listener hub (listeners/). Each block names the files that define its calls.

#include <cstdint>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include <wx/string.h>

#include "app_model/device_data/device_lists.h"
#include "app_model/listeners/listener_hub.h"
#include "app_model/papers/papers.h"
#include "app_model/set/set_state.h"
#include "app_model/start_parameters.h"
#include "app_model/stored/app_settings.h"
#include "app_model/stored/driver_config.h"
#include "app_model/stored/host_data.h"
#include "app_model/ui_state/ui_state.h"
#include "app_model/ui_state/vant_api_ui.h"
#include "core/options/color_management_defaults.h"
#include "core/paper/device_data_lists.h"
#include "core/paper/page_size_data.h"
#include "core/paper/paper_profile_data.h"
#include "core/paper/platform_data.h"
#include "core/paper/vexa_printer_data.h"
#include "core/ranges/tray_data.h"
#include "core/record/core_data.h"
#include "core/record/installable_options.h"
#include "core/record/trait_reference.h"
#include "util/base/flag_set.h"
#include "util/base/shared_pointer.h"

class PdCustomerSpecificUiConstraintData;
// The persistent user data's operations and where they are kept (stored/persistent_user_data.h),
// and where the application settings are kept (stored/app_setting_store.h).
enum PdPersistentUserData_e : int;
struct PdUserDataPlace;
struct PdAppSettingStores;

class PdAppModel : public PdSetFlags,
                   public PdStartParameters,
                   public PdAppSettings,
                   public PdPageSizeDescriptionFormats,
                   private PdSetTarget {
public:
    using HostRecord = PdHostRecord;
    using HostData = PdHostData;

    // ---- The Set operation and the record of the current change (set/set_state.h) ----
    using TraitsToUpdateWithinCallToSet = PdSetCallState;
    using UpdateData = PdUndoEntry;
    using UndoDataFunctor = PdUndoRestore;
    using UndoDataFunctors_t = PdUndoRestores_t;
    // (true, flag of the running call) while a Set runs; else (false, flag of the latest call).
    std::pair<bool, AutoUndoFlag_e> IsInSet() const { return {m_set.depth != 0, m_set.lastFlag}; }
    bool IsInTopLevelSet() const { return m_set.depth == 1; }
    std::uint64_t GetSetDepth() const { return m_set.depth; }
    TraitToBeSet_t IsTraitToBeSet(const PdDataTrait& trait) const { return m_set.callState.IsTraitToBeSet(trait); }
    // The latest recorded change of an installed option by the user, with what it made follow.
    const PdSetState::InstalledOptionChange& GetInstalledOptionChange() const { return m_set.installedOptionChange; }
    std::optional<std::list<PdDataTraitReference>> GetTraitsOfCurrentCallToSet(GetTraitsOfCurrentCallToSet_e which) const
    {
        return m_set.callState.GetTraits(which);
    }
    bool IsThereAtLeastOneNonReactiveConstraint() const { return m_set.callState.IsThereAtLeastOneNonReactiveConstraint(); }
    const TraitsToUpdateWithinCallToSet& GetTraitsToUpdateWithinCallToSet() const { return m_set.callState; }
    const std::list<UpdateData>& GetUndoHistory() const { return m_set.undoHistory; }
    bool BeforeSet(AutoUndoFlag_e flag, const PdDataTrait& feature, UndoDataFunctors_t& restores,
                   std::list<PdDataTraitReference>* reverted);
    void AfterSet(AutoUndoFlag_e flag, const PdDataTrait& feature, const std::list<PdDataTraitReference>& changed);
    static void Convert(std::list<PdDataTraitReference>& out, const UndoDataFunctors_t& restores);
    // Set (set/set_operation.h, which callers include): a group of feature values named by its first
    // slot's feature; one record feature, installed option or setting; a group with its cascade.
    template <class MV>
    void Set(AutoUndoFlag_e flag, const MV& values)
    {
        m_set.Set(flag, values);
    }
    template <class Dt>
    void Set(typename PdSetValueOf<Dt>::type value, AutoUndoFlag_e flag = AutoUndoRecord)
    {
        if constexpr (PdIsApplicationSetting<Dt>::value)
            SetApplicationSetting<Dt>(value);  // always recorded
        else
            m_set.SetFeature<Dt>(value, flag);
    }
    template <class MV, class Cascade>
    void RunSet(AutoUndoFlag_e flag, const MV& values, Cascade&& cascade)
    {
        m_set.RunSet(flag, values, std::forward<Cascade>(cascade));
    }
    // The application settings' setters (app_setting_changes.cpp).
#define PD_APP_SETTING(Name, Kind, N) void Set##Name(Dt##Name::CoreData_t value);
#define PD_APP_HOST_SETTING(Name, Kind, N) PD_APP_SETTING(Name, Kind, N)
#include "app_model/stored/app_settings.def"
#undef PD_APP_HOST_SETTING
#undef PD_APP_SETTING
    using SettingChangeHook_t = PdSetState::SettingChangeHook_t;
    using LocaleHook_t = PdSetState::LocaleHook_t;
    void SetSettingChangeHook(SettingChangeHook_t hook) { m_set.settingChangeHook = std::move(hook); }
    void SetLocaleHook(LocaleHook_t hook) { m_set.localeHook = std::move(hook); }
    // The Set operation itself, for the concerns below that change the record through it.
    PdSetOperation& GetSetOperation() { return m_set; }

    // ---- Stored settings (stored_calls.cpp) ----
    // The device's authentication description: loading is false without a store or key, and renews
    // a value of another format (false); saving blanks masked controls; each marks the gathering.
    bool LoadUserAuthenticationSettings();
    void SaveUserAuthenticationSettings();
    void RemoveUserAuthenticationSettings();
    // The persistent user data of this model's printer, the working record as source (none without
    // `app`); where they are kept (nowhere in the plug-in mode), the printer's store opened here.
    void PersistentUserData(PdPersistentUserData_e mode, PdAppModel* app, PdCoreData* target);
    PdUserDataPlace UserDataPlace() const;

    // ---- Device lists, device reads and paper-profile adaption (device_calls.cpp, device_data/) ----
    // The job's share of the colour-management defaults in four recorded groups (RGB, CMYK,
    // destination profile, output options), each with a valid slot; never the spot-colour table.
    void SetToColorManagementDefaults();
    void SetColorManagementDefaults(const PdColorManagementDefaults::DefaultsToSet& toSet);
    // Each list, read from the printer's cache first while it is empty.
    const PdPaperProfiles_t& GetPaperProfiles() { return m_deviceLists.LoadPaperProfiles(PrinterConfig()); }
    const std::list<PdTrimmingProfile>& GetTrimmingProfiles()
    {
        return m_deviceLists.LoadTrimmingProfiles(PrinterConfig());
    }
    const PdColorProfiles_t& GetColorProfiles() { return m_deviceLists.LoadColorProfiles(PrinterConfig()); }
    const std::list<PdTargetSettings>& GetTargetSettings() { return m_deviceLists.LoadTargetSettings(PrinterConfig()); }
    // False when the printer did not answer, or, telling no one, without a store (not the colour
    // profiles, whose answer is the profile query's; `defaultsAnswered`, when given, learns whether
    // the defaults query answered). Media set each reported value for the whole history; the web
    // service's description is kept on success, else removed.
    bool UpdatePaperProfiles();
    bool UpdateColorProfiles(bool* defaultsAnswered = nullptr);
    bool UpdateTrimmingProfiles();
    bool UpdateTargetSettings();
    bool UpdateMediaInformation();
    bool UpdateAuthenticationServerSettings();
    // Checks the record's credentials (authentication mode, public user, account track, names,
    // passwords, server, the description's screen id and relay-server fields) at the printer's
    // web service in the current language: true when accepted; `message` is the text id to tell
    // the user (Communication::VerifyAuthenticationSettings). Nothing is changed.
    bool VerifyAuthenticationSettings(unsigned long& message) const;
    // The index feature's group set to the profile (null: none) in one change, with the type and
    // favourite-or-special value given (device_data/paper_profile_adaption.h).
    template <class Index>
    void SetPaperProfile(const PdPaperProfileData* profile, unsigned char type, std::uint16_t favoriteSpecial,
                         AutoUndoFlag_e flag)
    {
        PdSetPaperProfile<Index>(m_set, profile, type, favoriteSpecial, flag);
    }
    // The 18 listeners that keep the profile selections in step with the trays, bound and unbound.
    void InitializePaperProfileAutoAdaption();
    void UninitializePaperProfileAutoAdaption();
    const std::list<unsigned long>& GetPaperProfileAdaptionIds() const { return m_deviceLists.paperProfileAdaptionIds; }
    // Tells the profile features when the list changed and was stored.
    void ShowPaperProfile(unsigned long number, bool show);
    void SetPpsPaperProfile(PdRangeOf<PdTrayData>& entry, unsigned long number) const
    {
        m_deviceLists.SetPpsPaperProfile(entry, number);
    }
    const std::list<PdTrimmingProfile>& GetTrimmingProfileList() const { return m_deviceLists.trimmingProfiles; }
    std::list<PdTrimmingProfile>& GetTrimmingProfileList() { return m_deviceLists.trimmingProfiles; }
    const std::list<PdTargetSettings>& GetTargetSettingsList() const { return m_deviceLists.targetSettings; }
    std::list<PdTargetSettings>& GetTargetSettingsList() { return m_deviceLists.targetSettings; }
    const PdPaperProfiles_t& GetPaperProfileList() const { return m_deviceLists.paperProfiles; }
    PdPaperProfiles_t& GetPaperProfileList() { return m_deviceLists.paperProfiles; }
    const PdColorProfiles_t& GetColorProfileList() const { return m_deviceLists.colorProfiles; }
    PdColorProfiles_t& GetColorProfileList() { return m_deviceLists.colorProfiles; }
    const PdColorManagementDefaults& GetColorManagementDefaults() const { return m_deviceLists.colorManagementDefaults; }
    PdColorManagementDefaults& GetColorManagementDefaults() { return m_deviceLists.colorManagementDefaults; }

    // ---- Papers, target paper size and page-size descriptions (paper_calls.cpp, papers/) ----
    void GetBuiltInPapers(std::list<PdPageSizeData>& papers) const;
    // True when the queue gave no papers and the built-in ones were taken.
    bool ReadPapers(std::list<PdPageSizeData>& papers) const;
    // Each list read first while empty; UpdatePapers drops both and tells their features (8192).
    const std::list<PdPageSizeData>& GetPapers();
    const std::list<PdPageSizeData>& GetTrimLinePapers();
    void UpdatePapers();
    // Whether a list read holds the built-in papers, whose names are texts of the language.
    bool ArePapersBuiltIn() const { return m_papers.normalBuiltIn || m_papers.trimLineBuiltIn; }
    const std::list<PdPageSizeData>& GetNormalPaperList() const { return m_papers.normal; }
    std::list<PdPageSizeData>& GetNormalPaperList() { return m_papers.normal; }
    const std::list<PdPageSizeData>& GetTrimLinePaperList() const { return m_papers.trimLine; }
    std::list<PdPageSizeData>& GetTrimLinePaperList() { return m_papers.trimLine; }
    // The page setup takes the paper (8192); the record's page size follows where writable.
    void SetPageSizeData(const PdPageSizeData* paper);
    void SetTargetPaperSize(PdTargetPaperSize_e value, const PdPageSizeData* paper);
    // Null: the working record; in the current language and measure unit.
    wxString GetPreviewPageSizeDescription(const PdCoreData* record, PageSizeDescriptionFormat_e format);
    void GetPreviewPageSizeDescriptionUsage(const PdCoreData* record, std::list<PdDataTraitReference>& traits) const;

    // ---- Whole-record intake (record_intake.cpp) ----
    enum SetPlatCoreDataFlags_e : unsigned int {
        CopyPermanentlyReadOnlyFeatures = 1,  // the permanently read-only features too
        InputSlotFromPlatformData = 2,        // alone: the input slot comes from the platform data
    };
    using SetPlatCoreDataFlags_t = TlFlagSet<SetPlatCoreDataFlags_e, 0>;
    // Replaces the platform data, the working record or both (null: kept); a record empties the undo
    // history (but the working record itself), is verified, re-applied and announced whole (4096);
    // platform data alone is announced with 8192.
    void SetPlatformDataAndCoreData(const PdPlatformData* platform, const PdCoreData* record,
                                    SetPlatCoreDataFlags_t flags);

    // ---- Listeners: the hub (listeners/listener_hub.h) and the pass (notification_pass.cpp) ----
    using PrimaryBound_t = PdListenerHub::PrimaryBound_t;
    using SecondaryBound_t = PdListenerHub::SecondaryBound_t;
    using BoundWindowHook_t = PdListenerHub::BoundWindowHook_t;
    void SetBoundWindowHook(BoundWindowHook_t hook) { m_listeners.SetBoundWindowHook(std::move(hook)); }
    // Refreshes the main dialog's load and save row after each pass (false) and each whole record
    // (true: its header's favourite is selected), while the application hooks a dialog here.
    using FavoritesRowHook_t = std::function<void(bool selectFromHeader)>;
    void SetFavoritesRowHook(FavoritesRowHook_t hook) { m_favoritesRowHook = std::move(hook); }
    // Binding by the listed features; with a mode the list holds the exceptions.
    unsigned long Bind(const PdDataTrait& trait, const TlSharedPointer<CoreDataListener>& listener);
    unsigned long BindSecondary(const std::list<PdDataTraitReference>& traits,
                                const TlSharedPointer<SecondaryCoreDataListener>& listener, BindSecondary_e mode);
    unsigned long BindSecondary(const std::list<PdDataTraitReference>& traits,
                                const TlSharedPointer<SecondaryCoreDataListener>& listener);
    unsigned long BindSecondary(const PdDataTrait& trait, const TlSharedPointer<SecondaryCoreDataListener>& listener);
    unsigned long BindSecondary(BindSecondary_e mode, const TlSharedPointer<SecondaryCoreDataListener>& listener,
                                const std::list<PdDataTraitReference>* exceptions);
    void Unbind(unsigned long id) { m_listeners.Unbind(id); }
    void OnBoundItemDying(const wxWindow* window) { m_listeners.OnBoundItemDying(window); }
    // Recomputes the UI state and tells the listeners (flags 0, 4096 or 8192; a window limits the
    // value and secondary calls to its own, and a full refresh limited so keeps the record of the
    // current change); the second tells one window everything again (8192).
    void UpdateBoundListeners(const std::list<PdDataTraitReference>& changed, unsigned int flags,
                              const wxWindow* window = nullptr);
    void CallUpdateFromExternFunctor(const wxWindow* window);
    CoreDataUpdateFlags_t GetFlagsForTraits(const std::list<PdDataTraitReference>& traits) const
    {
        return m_listeners.GetFlagsForTraits(traits);
    }
    bool IsCoreData(const PdDataTrait& trait) const;
    // The installed options, the eight application settings, the RIP mode and the manual address.
    bool IsInstallableOptions(const PdDataTrait& trait) const;
    const std::list<PrimaryBound_t>& GetPrimaryBindings() const { return m_listeners.GetPrimaryBindings(); }
    const std::list<SecondaryBound_t>& GetSecondaryBindings() const { return m_listeners.GetSecondaryBindings(); }

    // ---- The model itself (app_model.cpp, app_startup.cpp, installed_options_and_mac.cpp) ----
    // The default record, every list empty, settings and host data at their defaults; the program
    // works on the one model PdGetAppModel() reaches.
    PdAppModel();
    PdAppModel(const PdAppModel&) = delete;
    PdAppModel& operator=(const PdAppModel&) = delete;
    ~PdAppModel();
    // Fills the model for a printer: names, settings, stored MAC address and options, caches, the
    // working record, and what the device tells at start-up.
    void InitializePrinterDriverApp(const InitializePrinterDriverAppParameters& parameters);
    // The language step of that start alone, for a start without a printer: the user's stored
    // language when it is valid, else the detected one, and the process locale for it.
    void ReadUserLanguage();
    // Installed options and MAC address kept per queue; re-reading is true when no configured options
    // were stored; after an options change the record is re-applied, the changes appended.
    void ReadLastUsedMacAddress();
    void ReadMacAddress();
    void SaveMacAddressForNextStart();
    bool ReReadLastUsedInstallableOptions();
    void SaveInstallableOptionsForNextStart();
    void UpdateBasedDueToInstallableOptions(std::list<PdDataTraitReference>& changed);
    void CheckReReadabilityOfConstraints() const {}
    // Views of the model's lists: they must not outlive the model (constraint_data.cpp).
    TlSharedPointer<VexaPrinterData> MakeConstraintData() const;
    TlSharedPointer<PdCustomerSpecificUiConstraintData> MakeUiStateData() const;
    // UTF-8 text of the id in the current language.
    wxString Localize(unsigned long textId) const;
    // The (label, value) pairs, UTF-8 in `language`, of every feature the user could see and change
    // that differs from the reference, in record order (summary/job_settings_summary.cpp).
    void GetLocalizedJobSettings(PdLanguage_e language, const PdCoreData& reference,
                                 std::list<std::pair<std::string, std::string>>& out);
    // The store of the printer's group (0; none without printer name and prefix) or top level (1).
    TlSharedPointer<TlConfig> GetConfig(PdConfigBase::ConfigPath_e kind) const;

    const PdCoreData& GetCoreData() const { return m_coreData; }
    PdCoreData& GetCoreData() { return m_coreData; }
    const PdPlatformData& GetPlatformData() const { return m_platformData; }
    PdPlatformData& GetPlatformData() { return m_platformData; }
    const PdInstallableOptions& GetInstallableOptions() const { return m_installableOptions; }
    PdInstallableOptions& GetInstallableOptions() { return m_installableOptions; }
    const PdAdditionalTrayData& GetMediaInformation() const { return m_mediaInformation; }
    PdAdditionalTrayData& GetMediaInformation() { return m_mediaInformation; }
    // The UI state of the last notification pass, and the device web service's UI description.
    const PdUiState& GetTargetUiStates() const { return m_targetUiState; }
    PdUiState& GetTargetUiStates() { return m_targetUiState; }
    const VantApiUiManager& GetVantApiUiManager() const { return m_vantApiUiManager; }
    VantApiUiManager& GetVantApiUiManager() { return m_vantApiUiManager; }
    const HostData& GetHostData() const { return m_hostData; }
    HostData& GetHostData() { return m_hostData; }

private:
    // The printer's store, opened when used; where the settings are kept (stored_calls.cpp).
    PdConfigSource_t PrinterConfig() const
    {
        return [this] { return GetConfig(PdConfigBase::ConfigPrinter); };
    }
    PdAppSettingStores SettingStores() const;
    // Start-up steps (app_startup.cpp, stored_calls.cpp, paper_calls.cpp), each reported.
    void TakeNamesAndPpd(const InitializePrinterDriverAppParameters& parameters);
    void ReadSettings();
    void ReadLanguage(const TlConfig* user, const wchar_t* key);
    void TakeMacAddress(const unsigned char* macAddress);
    void BuildWorkingRecord(const PdCoreData* record, const PdPlatformData* platform);
    void GatherFromDevice(bool noConfiguredOptions);
    void ApplySpecialDefaultSettings();
    void ReadHostCredentialsFromKeyChain();
    void LoadPersistentUserData();
    void ReadNormalPapers();
    void ReadTrimLinePapers();
    // The locale hook with the current language (app_setting_changes.cpp).
    void UpdateLocale();
    void UpdateFavoriteSettingsButtonUi(bool selectFromHeader);
    void SetAllEnabledAndVisibleFeatures(const TlSharedPointer<VexaPrinterData>& constraintData,
                                         std::list<PdDataTraitReference>& changed);
    // The features no change may touch (constraint_data.cpp).
    std::list<PdDataTraitReference> GetPermanentlyReadOnlyFeatures() const;

    // What the Set operation changes and whom it tells (PdSetTarget, app_model.cpp).
    PdCoreData& ChangedRecord() override;
    PdInstallableOptions& ChangedOptions() override;
    TlSharedPointer<VexaPrinterData> CascadeData() const override;
    std::list<PdDataTraitReference> ReadOnlyFeatures() const override;
    void TellListeners(const std::list<PdDataTraitReference>& changed) override;
    void FollowInstalledOptions(std::list<PdDataTraitReference>& changed) override;
    // The model's own settings, one instance each (app_setting_changes.cpp).
    template <class Dt>
    Dt& AppSetting();
    template <class Dt>
    void SetApplicationSetting(typename Dt::CoreData_t value);

    PdCoreData m_coreData;
    PdPlatformData m_platformData;
    PdInstallableOptions m_installableOptions;
    PdAdditionalTrayData m_mediaInformation;
    PdUiState m_targetUiState;
    VantApiUiManager m_vantApiUiManager;
    HostData m_hostData;
    PdDeviceLists m_deviceLists;
    PdPaperLists m_papers;
    PdSetOperation m_set{*this};
    PdListenerHub m_listeners;
    FavoritesRowHook_t m_favoritesRowHook;
};

// The trim-line and perfect-binding cover sizes of the working record in words, in the model's
// language and unit, in the page-size description's formats; empty for a null model.
wxString PdGetPreviewTrimLineSizeDescription(PdAppModel* app, PdAppModel::PageSizeDescriptionFormat_e format);
wxString PdGetFormattedPerfectBindingCoverSize(PdAppModel* app, PdAppModel::PageSizeDescriptionFormat_e format);

// The saved-settings file of the working record and page setup (stored/saved_settings_file.h).
std::string PdMakeSavedSettingsFile(PdAppModel& model);

// The current dialog language of the model PdGetAppModel() reaches (the detected one when it asks
// for detection).
PdLanguage_e GetCurrentLanguageFromPdUi();

// The model the program works on: one per process, made on first use, safely from any thread.
PdAppModel& PdGetAppModel();

// From now on PdGetAppModel() reaches `model` (nullptr: the process-wide one), as the application
// and tests (tests/support/scoped_app_model.h) do; returns the one before, so that setters nest.
PdAppModel* PdSetAppModel(PdAppModel* model);
