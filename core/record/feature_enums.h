#pragma once
// The enumeration of every enumerated feature, Pd<Name>_e, declared here without its enumerators:
// a stored value is the index of one of the feature's choices, and the enumerators Pd<Name>_<Choice>
// are generated from the choice tables of the definitions.

#include "core/record/feature_kinds.h"

#define PD_FEATURE(Name, Kind, N) PD_KIND_IS_ENUM_##Kind(enum Pd##Name##_e : int;)
#define PD_INSTALLABLE_OPTION(Name) enum Pd##Name##_e : int;
#include "core/record/features.def"
#include "core/record/installable_options.def"
#undef PD_INSTALLABLE_OPTION
#undef PD_FEATURE
