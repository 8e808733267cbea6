#pragma once
// The enumerators of every enumerated definition: Pd<Name>_<Choice> is the choice's index.

#include "core/record/feature_enums.h"

#define PD_ENUM_FEATURE(Where, Name, Codes, Label, Default) enum Pd##Name##_e : int {
#define PD_CHOICE(Name, Choice, TextId, Codes) Pd##Name##_##Choice,
#define PD_ENUM_END(Name) };
#define PD_ENUM_FEATURE_WITHOUT_CHOICES(Where, Name, Codes, Label) enum Pd##Name##_e : int {};
#include "core/definitions/tables/all_tables.def"
#undef PD_ENUM_FEATURE
#undef PD_CHOICE
#undef PD_ENUM_END
#undef PD_ENUM_FEATURE_WITHOUT_CHOICES
