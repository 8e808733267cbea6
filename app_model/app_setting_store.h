#pragma once
// Where the application settings and the device's authentication description are kept: each
// setting's row of app_setting_keys.def (key, level, store), its removal value, the keychain items
// of a printer, and the writes and reads that follow the rows.

#include <cstdint>
#include <string>

#include <wx/string.h>

#include "app_model/app_model.h"
#include "core/defaults/core_defaults.h"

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

// The nine built-in languages and the additional ones the definitions provide.
bool PdIsValidAppLanguage(long language);

// Writes the model's value of the setting where its row says (a choice as an integer, a text as
// Base64 of its UTF-8 bytes, a credential into the keychain), or removes the key or item when the
// value equals the removal value. Without a store nothing is written.
template <class Dt>
void PdStoreAppSetting(const PdAppModel& model);

// The three credentials from the keychain; each without an item keeps its start-up default. Nothing
// is read without a queue name.
void PdReadAppSettingCredentials(PdAppModel& model);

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
