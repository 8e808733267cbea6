// Builds every definition record as a compile-time constant, so all are complete before any
// reader runs, and gives each trait its GetFeatureData().

#include "core/definitions/feature_definitions.h"

#include "core/definitions/definition_macros.h"
#include "core/record/feature_traits.h"

// The trait lookup exists where a trait carries the value. Application settings get theirs with
// the application object; installed options that nothing reads through the trait get none.
#define PD_LOOKUP_Record(Name, Kind) \
    const Dt##Name::Definition_t& Dt##Name::GetFeatureData() { return gc_df##Name; }
#define PD_LOOKUP_Option(Name, Kind) PD_LOOKUP_Record(Name, Kind)
#define PD_LOOKUP_OptionWithoutLookup(Name, Kind)
#define PD_LOOKUP_App(Name, Kind)
#define PD_LOOKUP_None(Name, Kind)

#define PD_ENUM_FEATURE(Where, Name, Codes, Label, Default)                                      \
    PD_LOOKUP_##Where(Name, PdEnumFeature) constexpr PdEnumFeature gc_df##Name = PdMakeEnumFeature( \
        PdPdlLanguages::Codes, PdTextId_t(Label), Pd##Name##_##Default, {
#define PD_CHOICE(Name, Choice, TextId, Codes) PdEnumChoice{PdTextId_t(TextId), #Choice, PdPdlLanguages::Codes},
#define PD_ENUM_END(Name) });
#define PD_ENUM_FEATURE_WITHOUT_CHOICES(Where, Name, Codes, Label) \
    PD_LOOKUP_##Where(Name, PdEnumFeature) constexpr PdEnumFeature gc_df##Name = \
        PdMakeEnumFeature(PdPdlLanguages::Codes, PdTextId_t(Label), 0, {});
#define PD_RANGE_FEATURE(Where, Name, T, Codes, Label, Factor, Unit, Min, Max, Default, PpdValues, Options) \
    PD_LOOKUP_##Where(Name, PdRangeFeature<T>) constexpr PdRangeFeature<T> gc_df##Name = {                 \
        PdPdlLanguages::Codes, PdTextId_t(Label), PdPdlFactors(Factor), Unit, Min, Max, Default, PpdValues,  \
        PdRangeOptions::Options};
#define PD_STRING_FEATURE(Where, Name, Codes, Label, Default)                \
    PD_LOOKUP_##Where(Name, PdStringFeature) constexpr PdStringFeature gc_df##Name = { \
        PdPdlLanguages::Codes, PdTextId_t(Label), Default};
#include "core/definitions/tables/all_tables.def"
