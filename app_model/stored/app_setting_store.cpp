// The stored application settings and the stored authentication description of the device.

#include "app_model/stored/app_setting_store.h"

#include "core/defaults/locale_defaults.h"
#include "core/definitions/page_size_search.h"
#include "core/localization/localization.h"
#include "platform/keychain.h"
#include "util/codecs/base64.h"

const char sc_snmpKeyChainService[] = "ORVANTI_X7700_Snmp";

namespace {

const wchar_t* const sc_userAuthenticationSettingsKey = L"UserAuthenticationSettings";

enum Level_e { Level_User, Level_Printer };
enum Store_e { Store_Config, Store_KeyChain, Store_LanguageChecked };

template <class Dt>
struct SettingRow;
#define PD_APP_SETTING_KEY(Name, Key, Level, Store)                           \
    template <>                                                               \
    struct SettingRow<Dt##Name> {                                             \
        static constexpr const wchar_t* sc_key = L##Key;                      \
        static constexpr Level_e sc_level = Level_##Level;                    \
        static constexpr Store_e sc_store = Store_##Store;                    \
    };
#include "app_model/stored/app_setting_keys.def"
#undef PD_APP_SETTING_KEY

std::string AccountOf(const wxString& queue, const wxString& key)
{
    const wxString account = queue + L"/" + key;
    const auto utf8 = account.utf8_str();
    return std::string(utf8.data(), utf8.length());
}

}  // namespace

void PdResetAppSettingToStartupDefault(DtMeasureUnit& member)
{
    member.Set(PdGetDefaultMeasuringUnit());
}

void PdResetAppSettingToStartupDefault(DtLanguage& member)
{
    member.Set(PdGetAutoDetectedLanguage());
}

bool PdIsValidAppLanguage(long language)
{
    constexpr long sc_builtInLanguageCount = 9;
    return language >= 0 && language < sc_builtInLanguageCount + static_cast<long>(GetAdditionalLanguagesCount());
}

bool PdReadQueueKeyChainItem(const char* service, const wxString& queue, const wxString& key, std::string& value)
{
    if (queue.empty())
        return false;
    const TlMacKeyChain keyChain(service);
    return keyChain.GetPassword(AccountOf(queue, key), value) == errSecSuccess;
}

void PdRemoveQueueKeyChainItem(const char* service, const wxString& queue, const wxString& key)
{
    if (!queue.empty())
        TlMacKeyChain(service).RemovePassword(AccountOf(queue, key));
}

void PdWriteQueueKeyChainItem(const char* service, const wxString& queue, const wxString& key, const std::string& value,
                              bool removeWhenEmpty)
{
    if (queue.empty())
        return;
    const TlMacKeyChain keyChain(service);
    const std::string account = AccountOf(queue, key);
    if (!value.empty()) {
        keyChain.SetPassword(account, value);
        return;
    }
    // The keychain keeps a password rather than empty it: an empty text is a new item.
    keyChain.RemovePassword(account);
    if (!removeWhenEmpty)
        keyChain.StorePasswordKeyChain(account, value);
}

template <class Dt>
void PdStoreAppSetting(const Dt& setting, const PdAppSettingStores& stores)
{
    using Row = SettingRow<Dt>;
    Dt removal;
    PdResetAppSettingToStartupDefault(removal);
    const bool remove = setting == removal;

    if constexpr (Row::sc_store == Store_KeyChain) {
        static_assert(Dt::sc_storageKind == PdStorageKind_e::Text, "the keychain holds texts");
        if (!stores.keyChain)
            return;
        if (remove)
            PdRemoveQueueKeyChainItem(sc_snmpKeyChainService, stores.queue, Row::sc_key);
        else
            PdWriteQueueKeyChainItem(sc_snmpKeyChainService, stores.queue, Row::sc_key, setting.Val(), false);
    } else {
        const TlSharedPointer<TlConfig> config =
            stores.config(Row::sc_level == Level_User ? PdConfigBase::ConfigApplication : PdConfigBase::ConfigPrinter);
        if (!config)
            return;
        if (remove)
            config->Delete(Row::sc_key);
        else if constexpr (Dt::sc_storageKind == PdStorageKind_e::Text)
            config->Write(wxString::FromUTF8(setting.Val()), Row::sc_key, true);
        else
            config->Write(static_cast<long>(setting.Val()), Row::sc_key);
    }
}

#define PD_APP_SETTING(Name, Kind, N) \
    template void PdStoreAppSetting<Dt##Name>(const Dt##Name&, const PdAppSettingStores&);
#define PD_APP_HOST_SETTING(Name, Kind, N) PD_APP_SETTING(Name, Kind, N)
#include "app_model/stored/app_settings.def"
#undef PD_APP_HOST_SETTING
#undef PD_APP_SETTING

void PdReadAppSettingCredentials(const wxString& queue, PdHostData& host)
{
    const auto read = [&](auto& member, const wchar_t* key) {
        std::string stored;
        if (PdReadQueueKeyChainItem(sc_snmpKeyChainService, queue, key, stored))
            member.Set(stored.c_str());
    };
#define PD_APP_SETTING_KEY(Name, Key, Level, Store) PD_APP_CREDENTIAL_##Store(Name, Key)
#define PD_APP_CREDENTIAL_Config(Name, Key)
#define PD_APP_CREDENTIAL_LanguageChecked(Name, Key)
#define PD_APP_CREDENTIAL_KeyChain(Name, Key) read(host.Member<Dt##Name>(), L##Key);
#include "app_model/stored/app_setting_keys.def"
#undef PD_APP_CREDENTIAL_KeyChain
#undef PD_APP_CREDENTIAL_LanguageChecked
#undef PD_APP_CREDENTIAL_Config
#undef PD_APP_SETTING_KEY
}

// ---- The device's authentication description ----

bool PdDecodeUserAuthenticationSettings(const std::string& text, std::uint64_t formatWord, VantApiUi& ui)
{
    unsigned long length = 0;
    if (!TlBase64Decode(text, nullptr, 0, &length) || length != VantApiUi::sc_imageSize)
        return false;
    VantApiUi::Image_t image;
    image.fill(0);
    if (!TlBase64Decode(text, image.data(), VantApiUi::sc_imageSize, nullptr))
        return false;
    VantApiUi decoded;
    decoded.SetImage(image);
    if (decoded.GetFormatWord() != formatWord)
        return false;
    ui = decoded;
    return true;
}

void PdSaveUserAuthenticationSettings(VantApiUiManager& manager, const PdConfigSource_t& printerConfig)
{
    manager.SetAuthGatherStatus(true);
    const TlSharedPointer<TlConfig> config = printerConfig();
    if (!config)
        return;
    VantApiUi stored = manager.GetUi();
    stored.BlankMaskedControls();
    const std::string text = TlBase64Encode(stored.GetImage().data(), VantApiUi::sc_imageSize);
    config->Write(wxString::FromUTF8(text.data(), text.size()), sc_userAuthenticationSettingsKey, true);
}

bool PdLoadUserAuthenticationSettings(VantApiUiManager& manager, const PdConfigSource_t& printerConfig)
{
    wxString stored;
    {
        const TlSharedPointer<TlConfig> config = printerConfig();
        if (!config || !config->Exists(sc_userAuthenticationSettingsKey))
            return false;
        stored = config->Read(wxString(), sc_userAuthenticationSettingsKey, true);
    }
    const auto utf8 = stored.utf8_str();
    VantApiUi decoded;
    if (PdDecodeUserAuthenticationSettings(std::string(utf8.data(), utf8.length()),
                                           manager.GetUi().GetFormatWord(), decoded)) {
        manager.SetUi(decoded);
        return true;
    }
    manager.ResetUi();
    return false;
}

void PdRemoveUserAuthenticationSettings(VantApiUiManager& manager, const PdConfigSource_t& printerConfig)
{
    manager.SetAuthGatherStatus(false);
    const TlSharedPointer<TlConfig> config = printerConfig();
    if (config)
        config->Delete(sc_userAuthenticationSettingsKey);
}
