// The model's own settings changed through the Set operation: each setting lives in the model
// itself or in the queue's host data, is written through to its store at once and may move the
// process locale.

#include "app_model/app_model.h"

#include <type_traits>

#include "app_model/device_data/app_model_seams.h"
#include "app_model/stored/app_setting_store.h"

// The template has no general body, so a setting missing from the list has no accessor. These
// specialisations must stand before the instantiations at the end of the file, which use them.
#define PD_APP_SETTING(Name, Kind, N)             \
    template <>                                   \
    Dt##Name& PdAppModel::AppSetting<Dt##Name>() \
    {                                             \
        return m_##Name;                          \
    }
#define PD_APP_HOST_SETTING(Name, Kind, N)                 \
    template <>                                            \
    Dt##Name& PdAppModel::AppSetting<Dt##Name>()          \
    {                                                      \
        return m_hostData.Member<Dt##Name>();              \
    }
#include "app_model/stored/app_settings.def"
#undef PD_APP_HOST_SETTING
#undef PD_APP_SETTING

template <class Dt>
void PdAppModel::SetApplicationSetting(typename Dt::CoreData_t value)
{
    Dt& setting = AppSetting<Dt>();
    m_set.ChangeSetting(setting, [&] {
        if constexpr (std::is_same<Dt, DtLanguage>::value) {
            // The replacement comes before the value is used, so the member, the locale hook and
            // the store all get 0 for an invalid language.
            if (!PdIsValidAppLanguage(value))
                value = 0;  // "USEnglish"
        }
        setting.SetVal(value);
        // UpdateLocale reads m_Language rather than `value`, so it must follow SetVal or the hook
        // would get the previous language.
        if constexpr (std::is_same_v<Dt, DtLanguage>)
            UpdateLocale();
        PdStoreAppSetting<Dt>(setting, SettingStores());
    });
}

void PdAppModel::UpdateLocale()
{
    // Reported even when no hook is installed; an empty hook must not be called.
    PdReportAppSeamCall("UpdateLocale", m_Language.Val());
    if (m_set.localeHook)
        m_set.localeHook(m_Language.Enum());
}

// The header only declares SetApplicationSetting, so the explicit instantiation gives Set<Dt>() in
// other source files a definition to link to.
#define PD_APP_SETTING(Name, Kind, N)                                                        \
    template void PdAppModel::SetApplicationSetting<Dt##Name>(Dt##Name::CoreData_t value); \
    void PdAppModel::Set##Name(Dt##Name::CoreData_t value)                                   \
    {                                                                                        \
        SetApplicationSetting<Dt##Name>(value);                                              \
    }
#define PD_APP_HOST_SETTING(Name, Kind, N) PD_APP_SETTING(Name, Kind, N)
#include "app_model/stored/app_settings.def"
#undef PD_APP_HOST_SETTING
#undef PD_APP_SETTING
