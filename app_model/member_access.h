#pragma once
// PdMember through the application model: the features of the record and the installed options
// read from the model's working record and options, the application-level features from its
// one-byte settings or the queue's host data. The result refers into the model, so it follows
// every later change there.

#include <type_traits>

#include "core/record/member_access.h"
#include "app_model/app_model.h"

// The one-byte application settings and their getters.
template <class Dt>
struct PdAppSettingOf;

#define PD_APP_SETTING_GETTER(Name, Getter)                                            \
    template <>                                                                        \
    struct PdAppSettingOf<Dt##Name> {                                                  \
        static const Dt##Name& Get(const PdAppModel& model) { return model.Getter(); } \
    };
PD_APP_SETTING_GETTER(Language, GetCurrentLanguage)
PD_APP_SETTING_GETTER(MeasureUnit, GetCurrentMeasureUnit)
PD_APP_SETTING_GETTER(KeyChain, GetKeyChain)
PD_APP_SETTING_GETTER(SecurePrintPwDialog, GetSecurePrintPwDialog)
PD_APP_SETTING_GETTER(AllowChangeUserName, GetAllowChangeUserName)
PD_APP_SETTING_GETTER(AllowChangeAuthPw, GetAllowChangeAuthPw)
PD_APP_SETTING_GETTER(GatherOnStartup, GetGatherOnStartup)
PD_APP_SETTING_GETTER(KeepAuthSettings, GetKeepAuthSettings)
#undef PD_APP_SETTING_GETTER

template <class Dt, class = void>
struct PdIsAppSettingTrait : std::false_type {};
template <class Dt>
struct PdIsAppSettingTrait<Dt, std::void_t<decltype(PdAppSettingOf<Dt>::Get)>> : std::true_type {};

template <class Dt, class = void>
struct PdIsHostDataTrait : std::false_type {};
template <class Dt>
struct PdIsHostDataTrait<Dt, std::void_t<decltype(PdHostDataMemberOf<Dt>::offset)>> : std::true_type {};

template <class Dt>
const Dt& PdMember(const PdAppModel& model)
{
    if constexpr (PdIsAppSettingTrait<Dt>::value)
        return PdAppSettingOf<Dt>::Get(model);
    else if constexpr (PdIsHostDataTrait<Dt>::value)
        return model.GetHostData().template Member<Dt>();
    else
        return PdMember<Dt>(model.GetCoreData(), model.GetInstallableOptions());
}

#define PD_APP_SETTING(Name, Kind, N)                                                          \
    static_assert(PdIsAppSettingTrait<Dt##Name>::value && !PdIsHostDataTrait<Dt##Name>::value, \
                  "each one-byte setting is read through its getter");
#define PD_APP_HOST_SETTING(Name, Kind, N)                                                     \
    static_assert(PdIsHostDataTrait<Dt##Name>::value && !PdIsAppSettingTrait<Dt##Name>::value, \
                  "each host setting is read from the host data");
#include "app_model/stored/app_settings.def"
#undef PD_APP_HOST_SETTING
#undef PD_APP_SETTING
