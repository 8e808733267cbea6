#pragma once
// Where the application settings and the device's authentication description are kept: each
// setting's row of app_setting_keys.def (key, level, store), its removal value, the keychain items
// of a printer, and the writes and reads that follow the rows.

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include <wx/string.h>

#include "app_model/stored/driver_config.h"
#include "app_model/stored/host_data.h"
#include "app_model/ui_state/vant_api_ui.h"
#include "core/defaults/core_defaults.h"
#include "util/config/config.h"

// The keychain service of the SNMP credentials; an item's account is "<queue>/<key>".
extern const char sc_snmpKeyChainService[];  // "ORVANTI_X7700_Snmp"

// The value a setting has while its store holds nothing, which is also the value at which its key
// is removed: the definition's default, the locale's unit, the detected language.
template <class Dt>
void PdResetAppSettingToStartupDefault(Dt& member)
{
    PdResetFeatureToDefault(member);
}
void PdResetAppSettingToStartupDefault(DtMeasureUnit& member);
void PdResetAppSettingToStartupDefault(DtLanguage& member);

// Replaces the member with the stored value of `key` when the store has one that the setting can
// hold: a text decoded from Base64, a choice the setting lists. A missing key, a value that is no
// number or a choice the setting does not list keeps the member as it is, as
// the persistent user data ignore a stored choice the feature does not have.
template <class Dt>
void PdReadStoredAppSetting(const TlConfig* config, const wchar_t* key, Dt& member)
{
    if (config == nullptr || !config->Exists(key))
        return;
    if constexpr (Dt::sc_storageKind == PdStorageKind_e::Text) {
        member.Set(config->Read(wxString(), key, true).utf8_str());
    } else {
        using Value_t = typename Dt::CoreData_t;
        constexpr long sc_notANumber = -1;
        const long stored = config->Read(sc_notANumber, key);
        if (stored < 0 || static_cast<unsigned long>(stored) > std::numeric_limits<Value_t>::max())
            return;
        static_assert(Dt::sc_storageKind == PdStorageKind_e::Enumerated, "the settings are choices and texts");
        const std::uint32_t choices = Dt::GetFeatureData().optionCount;
        if (choices != 0 && static_cast<unsigned long>(stored) >= choices)
            return;
        member.SetVal(static_cast<Value_t>(stored));
    }
}

// The nine built-in languages and the additional ones the definitions provide.
bool PdIsValidAppLanguage(long language);

// Where a printer's application settings are kept: its queue, whose keychain items hold the
// credentials, and the configuration store of each level, opened when a setting is written there.
struct PdAppSettingStores {
    wxString queue;
    std::function<TlSharedPointer<TlConfig>(PdConfigBase::ConfigPath_e kind)> config;
    // Whether the keychain may be asked ("KeyChain" on): without it a credential is kept in memory
    // only, and nothing asks the Secret Service.
    bool keyChain = false;
};

// Writes the setting's value where its row says (a choice as an integer, a text as Base64 of its
// UTF-8 bytes, a credential into the keychain while the stores allow it), or removes the key or
// item when the value equals the removal value. Without a store nothing is written.
template <class Dt>
void PdStoreAppSetting(const Dt& setting, const PdAppSettingStores& stores);

// The three credentials of the host data from the queue's keychain items; each without an item
// keeps its start-up default. Nothing is read without a queue name.
void PdReadAppSettingCredentials(const wxString& queue, PdHostData& host);

// One text item per queue and key in a keychain service. Reading gives false, and leaves `value`
// as it was, without an item or a queue name.
bool PdReadQueueKeyChainItem(const char* service, const wxString& queue, const wxString& key, std::string& value);
void PdRemoveQueueKeyChainItem(const char* service, const wxString& queue, const wxString& key);
// Adds or replaces the item; `removeWhenEmpty` removes it for the empty text instead of storing it
// empty. Nothing is stored without a queue name.
void PdWriteQueueKeyChainItem(const char* service, const wxString& queue, const wxString& key, const std::string& value,
                              bool removeWhenEmpty);

// The stored text of the authentication description (Base64 of its image, the store's own
// encoding already undone): true, and `ui` the description, only for exactly the image's size and
// the given format word.
bool PdDecodeUserAuthenticationSettings(const std::string& text, std::uint64_t formatWord, VantApiUi& ui);

// The device's authentication description kept in the printer's configuration store. Saving marks
// it gathered and stores it, its masked controls blanked; loading is false without a store or key,
// and a value that is not a whole description of the current format renews the description
// (false); removing marks it not gathered and removes the key.
void PdSaveUserAuthenticationSettings(VantApiUiManager& manager, const PdConfigSource_t& printerConfig);
bool PdLoadUserAuthenticationSettings(VantApiUiManager& manager, const PdConfigSource_t& printerConfig);
void PdRemoveUserAuthenticationSettings(VantApiUiManager& manager, const PdConfigSource_t& printerConfig);
