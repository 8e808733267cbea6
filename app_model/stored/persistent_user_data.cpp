#include "app_model/stored/persistent_user_data.h"

#include <string>

#include "app_model/stored/app_setting_store.h"
#include "app_model/stored/stored_user_data_values.h"
#include "core/defaults/core_defaults.h"
#include "util/codecs/base64.h"

const char sc_userDataKeyChainService[] = "ORVANTI_X7700_UserData";

namespace {

// Key number, feature, when it takes part (Auth: only with "KeepAuthSettings"), where it is kept.
// In this order; the numbers 6 and 7 are not used.
#define PD_PERSISTENT_USER_DATA_ROWS(ROW)                    \
    ROW(1, AccountTrack, Auth, Config)                       \
    ROW(2, AccountTrackDepartmentName, Auth, Config)         \
    ROW(3, AccountTrackPassword, Auth, KeyChain)             \
    ROW(4, UserAuthenticationUserName, Auth, Config)         \
    ROW(5, UserAuthenticationPassword, Auth, KeyChain)       \
    ROW(8, UserAuthentication, Always, Config)               \
    ROW(9, UserAuthenticationPublic, Always, Config)         \
    ROW(10, UserAuthenticationServer, Always, Config)        \
    ROW(11, RelayServerSettings, Always, KeyChain)           \
    ROW(12, RelayServerScreenId, Always, Config)

enum Store_e { Store_Config, Store_KeyChain };

struct Context {
    PdPersistentUserData_e mode;
    const PdCoreData* source;
    PdSetOperation* app;
    PdCoreData* target;
    const wxString& queue;
    const TlConfig& config;
    bool keyChain;
};

bool HasArguments(PdPersistentUserData_e mode, const PdCoreData* source, const PdSetOperation* app,
                  const PdCoreData* target)
{
    switch (mode) {
    case PersistentUserData_Load:
        return app != nullptr || target != nullptr;
    case PersistentUserData_Save:
        return source != nullptr;
    case PersistentUserData_Copy:
        return source != nullptr && target != nullptr;
    case PersistentUserData_Apply:
        return source != nullptr && app != nullptr;
    case PersistentUserData_Reset:
    case PersistentUserData_Reset2:
        return target != nullptr || app != nullptr;
    }
    return false;
}

// The stored text form of a key: nothing when the key is missing or the value does not decode.
bool ReadStored(const Context& c, const wxString& key, Store_e store, std::string& text)
{
    if (store == Store_KeyChain)
        return PdReadQueueKeyChainItem(sc_userDataKeyChainService, c.queue, key, text);
    if (!c.config.Exists(key))
        return false;
    const wxString stored = c.config.Read(wxString(), key, true);
    const auto utf8 = stored.utf8_str();
    return TlBase64Decrypt(std::string(utf8.data(), utf8.length()), text);
}

void WriteStored(const Context& c, const wxString& key, Store_e store, const std::string& text)
{
    if (store == Store_KeyChain) {
        PdWriteQueueKeyChainItem(sc_userDataKeyChainService, c.queue, key, text, true);
        return;
    }
    const std::string encoded = TlBase64Encrypt(text);
    c.config.Write(wxString::FromUTF8(encoded.data(), encoded.size()), key, true);
}

template <class Dt>
void SetInApplication(PdSetOperation& app, const Dt& value)
{
    if constexpr (Dt::sc_storageKind == PdStorageKind_e::Bytes) {
        unsigned char bytes[Dt::sc_count];
        for (unsigned long i = 0; i < Dt::sc_count; ++i)
            bytes[i] = value.Val()[i];
        app.SetFeature<Dt>(&bytes, PdSetFlags::AutoUndoApplyToHistory);
    } else {
        app.SetFeature<Dt>(value.Val(), PdSetFlags::AutoUndoApplyToHistory);
    }
}

template <class Dt>
void PersistentUserDataHandler(const Context& c, const wxString& key, Store_e store)
{
    if (!HasArguments(c.mode, c.source, c.app, c.target))
        return;
    const bool stored = c.mode == PersistentUserData_Load || c.mode == PersistentUserData_Save;
    if (stored && store == Store_KeyChain && !c.keyChain)
        return;
    switch (c.mode) {
    case PersistentUserData_Load: {
        std::string text;
        if (ReadStored(c, key, store, text))
            CallCorrect<Dt>(text, c.app, c.target);
        break;
    }
    case PersistentUserData_Save:
        WriteStored(c, key, store, PdStoredTextOf(c.source->Member<Dt>()));
        break;
    case PersistentUserData_Copy:
        c.target->Member<Dt>() = c.source->Member<Dt>();
        break;
    case PersistentUserData_Apply:
        SetInApplication(*c.app, c.source->Member<Dt>());
        break;
    case PersistentUserData_Reset:
    case PersistentUserData_Reset2: {
        const Dt& value = PdGetCoreDefaults().Member<Dt>();
        if (c.app != nullptr)
            SetInApplication(*c.app, value);
        if (c.target != nullptr)
            c.target->Member<Dt>() = value;
        break;
    }
    }
}

}  // namespace

void PdPersistentUserData(PdPersistentUserData_e mode, const PdCoreData* source, PdSetOperation* app, PdCoreData* target,
                          const PdUserDataPlace& place)
{
    if (!place.config || !HasArguments(mode, source, app, target))
        return;
    const Context context{mode, source, app, target, place.queue, *place.config, place.keyChain};
    const bool keepAuth = place.keepAuthSettings;
#define PD_USER_DATA_ROW(Number, Name, When, Store)                                               \
    if (PD_USER_DATA_WHEN_##When)                                                                 \
        PersistentUserDataHandler<Dt##Name>(context, L"GLOBAL" #Number, Store_##Store);
#define PD_USER_DATA_WHEN_Auth keepAuth
#define PD_USER_DATA_WHEN_Always true
    PD_PERSISTENT_USER_DATA_ROWS(PD_USER_DATA_ROW)
#undef PD_USER_DATA_WHEN_Always
#undef PD_USER_DATA_WHEN_Auth
#undef PD_USER_DATA_ROW
}
