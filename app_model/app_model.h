#pragma once
// The settings dialog's model, free of window code: the working settings record, the print
// system's page setup, the printer's installed options and device lists, the one-byte application
// settings, the per-queue host data and the names the model was started with. The
// application settings are traits listed in app_settings.def; their definitions come from the
// rows of the definition tables that name them as application settings.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include <wx/string.h>

#include "app_model/host_data.h"
#include "app_model/device_data/device_lists.h"
#include "app_model/listeners/listener_hub.h"
#include "app_model/papers/papers.h"
#include "app_model/set/set_state.h"
#include "app_model/start_parameters.h"
#include "app_model/stored/driver_config.h"
#include "app_model/ui_state/ui_state.h"
#include "app_model/ui_state/vant_api_ui.h"
#include "core/definitions/definition_enums.h"
#include "core/record/core_data.h"
#include "core/record/definition_records.h"
#include "core/record/feature_traits.h"
#include "core/record/fixed_record.h"
#include "core/record/installable_options.h"
#include "core/record/trait_reference.h"
#include "core/options/color_management_defaults.h"
#include "core/paper/device_data_lists.h"
#include "core/paper/page_size_data.h"
#include "core/paper/paper_profile_data.h"
#include "core/paper/platform_data.h"
#include "core/paper/vexa_printer_data.h"
#include "core/ranges/page_range.h"
#include "core/ranges/tray_data.h"
#include "util/base/flag_set.h"
#include "util/base/shared_pointer.h"
#include "util/config/plix_config_path.h"


class PdCustomerSpecificUiConstraintData;
// The operations of the persistent user data (app_model/stored/persistent_user_data.h).
enum PdPersistentUserData_e : int;

// What PdAppModel::Set takes for a trait (app_model/set/set_operation.h).
template <class Dt, class = void>
struct PdSetValueOf;

class PdAppModel : public PdSetFlags, public PdStartParameters, public PdPageSizeDescriptionFormats {
public:
    // The queue's host data and its fixed fields (app_model/host_data.h).
    using HostRecord = PdHostRecord;
    using HostData = PdHostData;

    // ---- The Set operation, its automatic undo and the record of the current change ----

    // The change flags (PdSetFlags) and the record of the current change, from app_model/set/set_state.h.
    using TraitsToUpdateWithinCallToSet = PdSetCallState;

    // (true, flag of the running call) while a Set runs; else (false, flag of the latest call).
    std::pair<bool, AutoUndoFlag_e> IsInSet() const { return {m_set.depth != 0, m_set.lastFlag}; }
    bool IsInTopLevelSet() const { return m_set.depth == 1; }
    TraitToBeSet_t IsTraitToBeSet(const PdDataTrait& trait) const { return m_set.callState.IsTraitToBeSet(trait); }
    std::optional<std::list<PdDataTraitReference>> GetTraitsOfCurrentCallToSet(GetTraitsOfCurrentCallToSet_e which) const
    {
        return m_set.callState.GetTraits(which);
    }
    bool IsThereAtLeastOneNonReactiveConstraint() const { return m_set.callState.IsThereAtLeastOneNonReactiveConstraint(); }
    const TraitsToUpdateWithinCallToSet& GetTraitsToUpdateWithinCallToSet() const { return m_set.callState; }

    using UpdateData = PdUndoEntry;
    using UndoDataFunctor = PdUndoRestore;
    using UndoDataFunctors_t = PdUndoRestores_t;

    // Before a change's cascade: with a recorded change at top level, sets back what the previous
    // change of the same feature made follow (when it changed 2 or more features), hands on that
    // change's follow-ups as the reverted list, and makes the entry of this change. True when a
    // feature was set back; a restore record for each is appended.
    bool BeforeSet(AutoUndoFlag_e flag, const PdDataTrait& feature, UndoDataFunctors_t& restores,
                   std::list<PdDataTraitReference>* reverted);
    // After the cascade: the recorded change's entry learns its count; follow-ups add theirs.
    void AfterSet(AutoUndoFlag_e flag, const PdDataTrait& feature, const std::list<PdDataTraitReference>& changed);
    // `out` becomes the features of the restore records, in their order.
    static void Convert(std::list<PdDataTraitReference>& out, const UndoDataFunctors_t& restores);

    // Set: the templates are in app_model/set/set_operation.h, which callers include.
    // A group of feature values (a PdMultiVals); the first slot's feature names the change.
    template <class MV>
    void Set(AutoUndoFlag_e flag, const MV& values);
    // One record feature, installed option or application setting; a setting ignores the flag.
    template <class Dt>
    void Set(typename PdSetValueOf<Dt>::type value, AutoUndoFlag_e flag = AutoUndoRecord);
    // The value-group Set with the cascade given: cascade(record, values, changed list, options,
    // cascade flags, device data). Set passes the constraint engine's.
    template <class MV, class Cascade>
    void RunSet(AutoUndoFlag_e flag, const MV& values, Cascade&& cascade);
    // The setters of the application settings.
#define PD_APP_SETTING(Name, Kind, N) void Set##Name(Dt##Name::CoreData_t value);
#define PD_APP_HOST_SETTING(Name, Kind, N) PD_APP_SETTING(Name, Kind, N)
#include "app_model/app_settings.def"
#undef PD_APP_HOST_SETTING
#undef PD_APP_SETTING

    // ---- end of the Set operation's public block ----

    // ---- The window side of language and unit changes (PdSetState, set_operation.cpp) ----
    using SettingChangeHook_t = PdSetState::SettingChangeHook_t;
    using LocaleHook_t = PdSetState::LocaleHook_t;
    void SetSettingChangeHook(SettingChangeHook_t hook) { m_set.settingChangeHook = std::move(hook); }
    void SetLocaleHook(LocaleHook_t hook) { m_set.localeHook = std::move(hook); }

    // ---- Stored settings: the device's authentication description (app_setting_store.cpp) and the
    // persistent user data (persistent_user_data.cpp) ----
    // False without a store or key; a value that is not a whole description of the current format
    // renews the description (false).
    bool LoadUserAuthenticationSettings();
    // Marks the description gathered and stores it, its masked controls blanked.
    void SaveUserAuthenticationSettings();
    // Marks it not gathered and removes the key.
    void RemoveUserAuthenticationSettings();
    // Runs the persistent user data for this model's printer, with the working record as source
    // (none without `app`) and this model's "KeepAuthSettings".
    void PersistentUserData(PdPersistentUserData_e mode, PdAppModel* app, PdCoreData* target);
    // ---- end of the stored settings ----

    // Sets the job's share of the printer's colour-management defaults into the working record in
    // four recorded value-group Sets (RGB, CMYK, destination profile, output options), each only
    // when it has a valid slot; the spot-colour table is never set here.
    void SetToColorManagementDefaults();
    // Its second half: the four groups of a result of GetDefaultsForCurrentJob.
    void SetColorManagementDefaults(const PdColorManagementDefaults::DefaultsToSet& toSet);

    // ---- Device-data caches and paper-profile adaption: the lists, their caches and what the
    // printer is asked are the member object m_deviceLists (app_model/device_data/device_lists.h);
    // the model tells the features that show a changed list with 8192 (device_data_caches.cpp) ----
    const PdPaperProfiles_t& GetPaperProfiles() { return m_deviceLists.LoadPaperProfiles(PrinterConfig()); }
    const std::list<PdTrimmingProfile>& GetTrimmingProfiles()
    {
        return m_deviceLists.LoadTrimmingProfiles(PrinterConfig());
    }
    const PdColorProfiles_t& GetColorProfiles() { return m_deviceLists.LoadColorProfiles(PrinterConfig()); }
    const std::list<PdTargetSettings>& GetTargetSettings() { return m_deviceLists.LoadTargetSettings(PrinterConfig()); }
    // False when the printer did not answer; also, without telling anyone, when it has no
    // configuration store (all but the colour profiles).
    bool UpdatePaperProfiles();
    bool UpdateColorProfiles();
    bool UpdateTrimmingProfiles();
    bool UpdateTargetSettings();
    // Takes the printer's tray media and sets each reported value into the record for the whole
    // undo history; false, everything kept, when the printer does not answer.
    bool UpdateMediaInformation();
    // Asks the printer's web service; the description is kept on success, removed on failure.
    bool UpdateAuthenticationServerSettings();
    // Checks the record's credentials at the printer's web service: its authentication mode,
    // public user, account track, user and account names and passwords and server, with the
    // description's screen id and relay-server fields, in the current language. True when the
    // device accepted them; `message` is the text id of what to tell the user
    // (Communication::VerifyAuthenticationSettings). Nothing is changed.
    bool VerifyAuthenticationSettings(unsigned long& message) const;

    // Sets the index feature's group (PaperProfileMultivals of the engine's catalogue) to the
    // profile in one change: number, feed direction, media, size from micrometres, page size, the
    // given type and favourite-or-special value. Null sets the group to no profile. The template is
    // in app_model/device_data/paper_profile_adaption.h.
    template <class Index>
    void SetPaperProfile(const PdPaperProfileData* profile, unsigned char type, std::uint16_t favoriteSpecial,
                         AutoUndoFlag_e flag);
    // Binds the 18 listeners that keep the profile selections in step with the trays, keeping
    // their ids; the second unbinds them in that order.
    void InitializePaperProfileAutoAdaption();
    void UninitializePaperProfileAutoAdaption();
    const std::list<unsigned long>& GetPaperProfileAdaptionIds() const { return m_deviceLists.paperProfileAdaptionIds; }
    // Tells the profile features when the list changed and was stored.
    void ShowPaperProfile(unsigned long number, bool show);
    void SetPpsPaperProfile(PdRangeOf<PdTrayData>& entry, unsigned long number) const
    {
        m_deviceLists.SetPpsPaperProfile(entry, number);
    }
    // ---- end of the device-data caches' public block ----

    // ---- Papers, target paper size and page-size descriptions: the lists are the member object
    // m_papers, and what a paper sets and the preview says come from app_model/papers/papers.h;
    // the calls are in paper_calls.cpp ----
    void GetBuiltInPapers(std::list<PdPageSizeData>& papers) const;
    void ReadPapers(std::list<PdPageSizeData>& papers) const;
    // Each list, read first when it is empty.
    const std::list<PdPageSizeData>& GetPapers();
    const std::list<PdPageSizeData>& GetTrimLinePapers();
    // Drops both lists and tells the paper features' listeners with 8192; the lists are read again
    // at their next use.
    void UpdatePapers();
    // The print system's page setup takes the paper (announced with 8192); the record's page size
    // follows only where its features are writable.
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
    // Replaces the platform data, the working record or both (null: not replaced); a record empties
    // the undo history (unless it is the working record itself), is verified, re-applied and
    // announced whole with 4096; platform data alone is announced with 8192.
    void SetPlatformDataAndCoreData(const PdPlatformData* platform, const PdCoreData* record,
                                    SetPlatCoreDataFlags_t flags);

    // ---- Listeners: the hub (app_model/listeners/listener_hub.h) and the pass (notification_pass.cpp) ----
    using PrimaryBound_t = PdListenerHub::PrimaryBound_t;
    using SecondaryBound_t = PdListenerHub::SecondaryBound_t;
    using BoundWindowHook_t = PdListenerHub::BoundWindowHook_t;
    void SetBoundWindowHook(BoundWindowHook_t hook) { m_listeners.SetBoundWindowHook(std::move(hook)); }
    // Refreshes the saved-settings state the main dialog's load and save row shows, after every
    // notification pass (false) and after a whole record was taken (true: the favourite the
    // record's header names is selected). The application hooks its main dialog here while one
    // exists; without a hook nothing is refreshed.
    using FavoritesRowHook_t = std::function<void(bool selectFromHeader)>;
    void SetFavoritesRowHook(FavoritesRowHook_t hook) { m_favoritesRowHook = std::move(hook); }

    // The hub's binding calls (notification_pass.cpp forwards them); the overloads without a mode
    // bind by the listed features, the one with a mode first takes the list as exceptions.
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

    // Recomputes the UI state and has the hub tell the listeners. Flags 0, 4096 or 8192; a window
    // limits the value and secondary calls to its listeners.
    void UpdateBoundListeners(const std::list<PdDataTraitReference>& changed, unsigned int flags,
                              const wxWindow* window = nullptr);
    // Tells the listeners of one window everything about their features again, with 8192.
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

    // The default record, every list empty, the settings and host data at their defaults.
    PdAppModel();
    // The program works on the one model PdGetAppModel() reaches; what it holds is copied out
    // through the getters.
    PdAppModel(const PdAppModel&) = delete;
    PdAppModel& operator=(const PdAppModel&) = delete;
    ~PdAppModel();

    // Fills the model for a printer: names, settings, stored MAC address and options, caches, the
    // working record, and what the device tells at start-up.
    void InitializePrinterDriverApp(const InitializePrinterDriverAppParameters& parameters);

    // Installed options and MAC address kept per queue.
    void ReadLastUsedMacAddress();
    void ReadMacAddress();
    void SaveMacAddressForNextStart();
    // True when no configured options were stored for the queue.
    bool ReReadLastUsedInstallableOptions();
    void SaveInstallableOptionsForNextStart();
    // Re-applies the record after an options change; the changed features are appended to the list.
    void UpdateBasedDueToInstallableOptions(std::list<PdDataTraitReference>& changed);
    void CheckReReadabilityOfConstraints() const {}
    // Views of the model's lists: they must not outlive the model.
    TlSharedPointer<VexaPrinterData> MakeConstraintData() const;
    TlSharedPointer<PdCustomerSpecificUiConstraintData> MakeUiStateData() const;

    // UTF-8 text of the id in the current language.
    wxString Localize(unsigned long textId) const;
    // The (label, value) pairs, UTF-8 in `language`, of every feature the user could see and change
    // whose value in the working record differs from the reference, in record order; `out` is
    // emptied first (app_model/summary/job_settings_summary.cpp).
    void GetLocalizedJobSettings(PdLanguage_e language, const PdCoreData& reference,
                                 std::list<std::pair<std::string, std::string>>& out);

    // The configuration store of the printer's group (kind 0) or of the top level (kind 1); empty
    // for kind 0 without printer name and group prefix.
    TlSharedPointer<TlConfig> GetConfig(PdConfigBase::ConfigPath_e kind) const;

    int GetStartMode() const { return m_startMode; }
    void SetStartMode(int startMode) { m_startMode = startMode; }
    const UiModeFlags_t& GetUiModeFlags() const { return m_uiModeFlags; }
    void SetUiModeFlags(UiModeFlags_t flags) { m_uiModeFlags = flags; }
    bool IsReadOnlyMode() const { return m_uiModeFlags.IsSet(UiMode_ReadOnly); }
    // 0 outside the plug-in mode; 1 with a printer, 2 for a plug-in start without one.
    int GetPlixMode() const;
    bool IsPlixMode() const { return GetPlixMode() != 0; }

    const wxString& GetRealPrinterName() const { return m_realPrinterName; }
    const wxString& GetUiPrinterName() const { return m_uiPrinterName; }
    const wxString& GetPpdFileName() const { return m_ppdFileName; }
    const wxString& GetConfigFileName() const { return m_configFileName; }
    const wxString& GetConfigVendorName() const { return m_configVendorName; }
    const wxString& GetConfigGroupPrefix() const { return m_configGroupPrefix; }
    const ConfigPathFlags_t& GetConfigPathFlags() const { return m_configPathFlags; }
    int GetTargetPdl() const { return m_targetPdl; }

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
    std::uint64_t GetSetDepth() const { return m_set.depth; }

    const std::list<PdTrimmingProfile>& GetTrimmingProfileList() const { return m_deviceLists.trimmingProfiles; }
    std::list<PdTrimmingProfile>& GetTrimmingProfileList() { return m_deviceLists.trimmingProfiles; }
    const std::list<PdTargetSettings>& GetTargetSettingsList() const { return m_deviceLists.targetSettings; }
    std::list<PdTargetSettings>& GetTargetSettingsList() { return m_deviceLists.targetSettings; }
    const std::list<PdPageSizeData>& GetNormalPaperList() const { return m_papers.normal; }
    std::list<PdPageSizeData>& GetNormalPaperList() { return m_papers.normal; }
    const std::list<PdPageSizeData>& GetTrimLinePaperList() const { return m_papers.trimLine; }
    std::list<PdPageSizeData>& GetTrimLinePaperList() { return m_papers.trimLine; }
    const PdPaperProfiles_t& GetPaperProfileList() const { return m_deviceLists.paperProfiles; }
    PdPaperProfiles_t& GetPaperProfileList() { return m_deviceLists.paperProfiles; }
    const PdColorProfiles_t& GetColorProfileList() const { return m_deviceLists.colorProfiles; }
    PdColorProfiles_t& GetColorProfileList() { return m_deviceLists.colorProfiles; }
    const PdColorManagementDefaults& GetColorManagementDefaults() const { return m_deviceLists.colorManagementDefaults; }
    PdColorManagementDefaults& GetColorManagementDefaults() { return m_deviceLists.colorManagementDefaults; }
    const std::list<UpdateData>& GetUndoHistory() const { return m_set.undoHistory; }

    const DtLanguage& GetCurrentLanguage() const { return m_Language; }
    DtLanguage& GetCurrentLanguage() { return m_Language; }
    const DtMeasureUnit& GetCurrentMeasureUnit() const { return m_MeasureUnit; }
    DtMeasureUnit& GetCurrentMeasureUnit() { return m_MeasureUnit; }
    const DtKeyChain& GetKeyChain() const { return m_KeyChain; }
    DtKeyChain& GetKeyChain() { return m_KeyChain; }
    const DtSecurePrintPwDialog& GetSecurePrintPwDialog() const { return m_SecurePrintPwDialog; }
    DtSecurePrintPwDialog& GetSecurePrintPwDialog() { return m_SecurePrintPwDialog; }
    const DtAllowChangeUserName& GetAllowChangeUserName() const { return m_AllowChangeUserName; }
    DtAllowChangeUserName& GetAllowChangeUserName() { return m_AllowChangeUserName; }
    const DtAllowChangeAuthPw& GetAllowChangeAuthPw() const { return m_AllowChangeAuthPw; }
    DtAllowChangeAuthPw& GetAllowChangeAuthPw() { return m_AllowChangeAuthPw; }
    const DtGatherOnStartup& GetGatherOnStartup() const { return m_GatherOnStartup; }
    DtGatherOnStartup& GetGatherOnStartup() { return m_GatherOnStartup; }
    const DtKeepAuthSettings& GetKeepAuthSettings() const { return m_KeepAuthSettings; }
    DtKeepAuthSettings& GetKeepAuthSettings() { return m_KeepAuthSettings; }

private:
    // The printer's configuration store, where the device caches are kept, opened when a cache is read.
    PdDeviceLists::ConfigSource_t PrinterConfig() const
    {
        return [this] { return GetConfig(PdConfigBase::ConfigPrinter); };
    }
    // The start-up steps (app_startup.cpp).
    void TakeNamesAndPpd(const InitializePrinterDriverAppParameters& parameters);
    void ReadSettings();
    void ReadLanguage(const TlConfig* user, const wchar_t* key);
    void TakeMacAddress(const unsigned char* macAddress);
    void BuildWorkingRecord(const PdCoreData* record, const PdPlatformData* platform);
    void GatherFromDevice(bool noConfiguredOptions);
    void ApplySpecialDefaultSettings();

    // The locale hook with the current language (reported as a step of the start).
    void UpdateLocale();
    // Stand-ins of later subsystems (app_model_seams.cpp).
    void ReadHostCredentialsFromKeyChain();
    void LoadPersistentUserData();
    // The paper lists read, each a reported step of the start (paper_calls.cpp).
    void ReadNormalPapers();
    void ReadTrimLinePapers();
    // The main dialog's load and save row through the hook, when there is one; `selectFromHeader`
    // selects the favourite the record's header names.
    void UpdateFavoriteSettingsButtonUi(bool selectFromHeader);
    void SetAllEnabledAndVisibleFeatures(const TlSharedPointer<VexaPrinterData>& constraintData,
                                         std::list<PdDataTraitReference>& changed);

    // Names and place of the configuration, as the start gave them.
    wxString m_realPrinterName;
    wxString m_uiPrinterName;
    UiModeFlags_t m_uiModeFlags;
    wxString m_ppdFileName;
    wxString m_configFileName;
    wxString m_configVendorName;
    wxString m_configGroupPrefix;
    ConfigPathFlags_t m_configPathFlags;

    int m_startMode = StartMode_None;
    PdCoreData m_coreData;
    PdPlatformData m_platformData;
    PdInstallableOptions m_installableOptions;
    PdAdditionalTrayData m_mediaInformation;
    PdUiState m_targetUiState;
    VantApiUiManager m_vantApiUiManager;
    int m_targetPdl = TargetPdl_Ppd;
    HostData m_hostData;
    // The one-byte settings, consecutive in the order of app_settings.def.
#define PD_APP_SETTING(Name, Kind, N) Dt##Name m_##Name;
#include "app_model/app_settings.def"
#undef PD_APP_SETTING
    PdDeviceLists m_deviceLists;
    PdPaperLists m_papers;

    // ---- The Set operation's state ----
    // The features no change may touch.
    std::list<PdDataTraitReference> GetPermanentlyReadOnlyFeatures() const;
    // The steps of a value-group Set from the net change on, the same for every group.
    void FinishSet(AutoUndoFlag_e flag, const PdDataTrait& leading, bool undone,
                   const std::list<PdDataTraitReference>& requested, std::list<PdDataTraitReference>& changed,
                   const UndoDataFunctors_t& restores, const std::list<PdDataTraitReference>& reverted,
                   const std::list<PdDataTraitReference>& blocked);
    void FinishInstalledOptionSet(AutoUndoFlag_e flag, const PdDataTrait& option,
                                  std::list<PdDataTraitReference>& changed);
    template <class Dt>
    Dt& AppSetting();
    template <class Dt>
    void SetApplicationSetting(typename Dt::CoreData_t value);

    PdSetState m_set;
    // ---- end of the Set operation's state ----

    PdListenerHub m_listeners;
    FavoritesRowHook_t m_favoritesRowHook;
};


// The trim-line size and the perfect-binding cover size of the working record in words, in the
// model's language and measure unit, in the formats of the page-size description
// (app_model/papers/papers.h); empty for a null model. The settings summary and the marks and
// perfect-binding panels show them.
wxString PdGetPreviewTrimLineSizeDescription(PdAppModel* app, PdAppModel::PageSizeDescriptionFormat_e format);
wxString PdGetFormattedPerfectBindingCoverSize(PdAppModel* app, PdAppModel::PageSizeDescriptionFormat_e format);

// The current dialog language of the model PdGetAppModel() reaches (the detected one when it asks
// for detection).
PdLanguage_e GetCurrentLanguageFromPdUi();

// The model the program works on: one per process, made on first use, safely from any thread.
PdAppModel& PdGetAppModel();

// From now on PdGetAppModel() reaches `model`, or the process-wide model again for nullptr. The
// settings application points it at its own model for its life; tests point it at theirs
// (tests/support/scoped_app_model.h). Returns what was set before (nullptr for the process-wide
// model), so that a setter can put it back and setters nest.
PdAppModel* PdSetAppModel(PdAppModel* model);
