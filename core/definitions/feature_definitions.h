#pragma once
// The definition record gc_df<Name> of every feature. Code that works on one feature reaches it
// through the trait, Dt<Name>::GetFeatureData(); the few definitions without a trait are named
// directly.

#include "core/definitions/definition_enums.h"
#include "core/record/definition_records.h"

#define PD_ENUM_FEATURE(Where, Name, Codes, Label, Default) extern const PdEnumFeature gc_df##Name;
#define PD_ENUM_FEATURE_WITHOUT_CHOICES(Where, Name, Codes, Label) extern const PdEnumFeature gc_df##Name;
#define PD_RANGE_FEATURE(Where, Name, T, Codes, Label, Factor, Unit, Min, Max, Default, PpdValues, Options) \
    extern const PdRangeFeature<T> gc_df##Name;
#define PD_STRING_FEATURE(Where, Name, Codes, Label, Default) extern const PdStringFeature gc_df##Name;
#include "core/definitions/tables/all_tables.def"
#undef PD_ENUM_FEATURE
#undef PD_ENUM_FEATURE_WITHOUT_CHOICES
#undef PD_RANGE_FEATURE
#undef PD_STRING_FEATURE
