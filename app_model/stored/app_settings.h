#pragma once
// The one-byte application settings as the model holds them, consecutive in the order of
// app_settings.def and each at its definition's default (the measuring unit at the locale's), with
// the getters the dialog reads them by.
// A base of the model; the host data holds the others.

#include <type_traits>

#include "app_model/set/set_state.h"
#include "app_model/stored/app_setting_traits.h"
#include "core/defaults/core_defaults.h"
#include "core/defaults/locale_defaults.h"

// What the model's Set takes for an application setting: its byte or text.
template <class Dt>
struct PdSetValueOf<Dt, std::enable_if_t<PdIsApplicationSetting<Dt>::value>> {
    using type = typename Dt::CoreData_t;
};

class PdAppSettings {
public:
    PdAppSettings()
    {
#define PD_APP_SETTING(Name, Kind, N) PdResetFeatureToDefault(m_##Name);
#include "app_model/stored/app_settings.def"
#undef PD_APP_SETTING
        // The unit follows the locale from the start, as the default paper of the record does: a
        // dialog started without a peer reads no settings, and shows the locale's unit.
        m_MeasureUnit.Set(PdGetDefaultMeasuringUnit());
    }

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

protected:
#define PD_APP_SETTING(Name, Kind, N) Dt##Name m_##Name;
#include "app_model/stored/app_settings.def"
#undef PD_APP_SETTING
};
