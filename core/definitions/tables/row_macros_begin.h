// Opens a definition table (its first line; read once per table, so no include guard): a row
// macro the includer leaves undefined expands to nothing in this table. A table read through
// all_tables.def finds that file's defaults and sets none of its own.
#ifndef PD_ENUM_FEATURE
#define PD_ENUM_FEATURE(Where, Name, Codes, Label, Default)
#define PD_TABLE_ROW_DEFAULT_PD_ENUM_FEATURE
#endif
#ifndef PD_CHOICE
#define PD_CHOICE(Name, Choice, TextId, Codes)
#define PD_TABLE_ROW_DEFAULT_PD_CHOICE
#endif
#ifndef PD_ENUM_END
#define PD_ENUM_END(Name)
#define PD_TABLE_ROW_DEFAULT_PD_ENUM_END
#endif
#ifndef PD_ENUM_FEATURE_WITHOUT_CHOICES
#define PD_ENUM_FEATURE_WITHOUT_CHOICES(Where, Name, Codes, Label)
#define PD_TABLE_ROW_DEFAULT_PD_ENUM_FEATURE_WITHOUT_CHOICES
#endif
#ifndef PD_RANGE_FEATURE
#define PD_RANGE_FEATURE(Where, Name, T, Codes, Label, Factor, Unit, Min, Max, Default, PpdValues, Options)
#define PD_TABLE_ROW_DEFAULT_PD_RANGE_FEATURE
#endif
#ifndef PD_STRING_FEATURE
#define PD_STRING_FEATURE(Where, Name, Codes, Label, Default)
#define PD_TABLE_ROW_DEFAULT_PD_STRING_FEATURE
#endif
