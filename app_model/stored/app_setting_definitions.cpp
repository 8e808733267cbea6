// GetFeatureData() of the application settings, from the rows of the definition tables that name
// an application setting; the core gives every other trait its lookup.

#include "core/definitions/feature_definitions.h"
#include "app_model/stored/app_setting_traits.h"

#define PD_APP_LOOKUP_App(Name) \
    const Dt##Name::Definition_t& Dt##Name::GetFeatureData() { return gc_df##Name; }
#define PD_APP_LOOKUP_Record(Name)
#define PD_APP_LOOKUP_Option(Name)
#define PD_APP_LOOKUP_OptionWithoutLookup(Name)
#define PD_APP_LOOKUP_None(Name)

#define PD_ENUM_FEATURE(Where, Name, Codes, Label, Default) PD_APP_LOOKUP_##Where(Name)
#define PD_ENUM_FEATURE_WITHOUT_CHOICES(Where, Name, Codes, Label) PD_APP_LOOKUP_##Where(Name)
#define PD_RANGE_FEATURE(Where, Name, T, Codes, Label, Factor, Unit, Min, Max, Default, PpdValues, Options) \
    PD_APP_LOOKUP_##Where(Name)
#define PD_STRING_FEATURE(Where, Name, Codes, Label, Default) PD_APP_LOOKUP_##Where(Name)
#include "core/definitions/tables/all_tables.def"
