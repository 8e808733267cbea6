#pragma once
// The application settings as traits: the one-byte settings of the dialog and the host data's
// fields, one per row of app_settings.def, declared beside the record's features.

#include <type_traits>

#include "core/definitions/definition_enums.h"
#include "core/record/definition_records.h"
#include "core/record/feature_traits.h"

// The application settings' traits sit beside the record's: no record feature or installed option
// has the name of an application setting, and a clash would not compile.
#define PD_APP_SETTING(Name, Kind, N) \
    PD_DECLARE_TRAIT(Name, PD_TRAIT_STORAGE(Name, Kind, N), PdDefinitionOf_t<PdKindCode_e::Kind>)
#define PD_APP_HOST_SETTING(Name, Kind, N) PD_APP_SETTING(Name, Kind, N)
#include "app_model/stored/app_settings.def"
#undef PD_APP_HOST_SETTING
#undef PD_APP_SETTING

// Whether Dt is an application setting: a one-byte setting or a field of the host data.
template <class Dt>
struct PdIsApplicationSetting : std::false_type {};
#define PD_APP_SETTING(Name, Kind, N) \
    template <>                       \
    struct PdIsApplicationSetting<Dt##Name> : std::true_type {};
#define PD_APP_HOST_SETTING(Name, Kind, N) PD_APP_SETTING(Name, Kind, N)
#include "app_model/stored/app_settings.def"
#undef PD_APP_HOST_SETTING
#undef PD_APP_SETTING
