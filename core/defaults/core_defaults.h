#pragma once
// The process-wide default record and the per-feature default operations. Every record built from
// nothing starts as a copy of PdGetCoreDefaults(); resetting one member goes through the same
// operations, so a reset member holds what the default record holds (except the tab font names,
// whose language-dependent default only the default record carries).
//
// The plain default is one template per storage kind. The features whose default is not the plain
// default have non-template overloads of the same name, all declared here: the fixed values come
// from default_exceptions.def, the locale-dependent ones are listed below.

#include <string>
#include <type_traits>

#include "core/definitions/definition_enums.h"
#include "core/definitions/definition_helpers.h"
#include "core/localization/localization.h"
#include "core/record/core_data.h"
#include "core/record/definition_records.h"

// The default record, built on the first call; every call returns the same object.
const PdCoreData& PdGetCoreDefaults();

// The default record as the first call of PdGetCoreDefaults builds it: every feature walked under
// the current measurement system and detected language.
PdCoreData PdMakeCoreDefaults();

// Makes the record image `image` the default record of this process, for a program that knows its
// defaults before it starts (the filter's are computed when it is built). Has no effect once the
// default record exists: a process has one default record.
void PdUseCoreDefaults(const unsigned char (&image)[sizeof(PdCoreData)]);

// The favourites header of a record that came from no favourites entry: index 0 and the
// checksum of an empty name.
void PdGetCoreDefaults(PdCoreData::FavoriteSettingsData& header);

// "Ryumin-Light" for Japanese (8), or for automatic (9) when Japanese is detected; else "ArialMT".
std::string PdGetDefaultTabFont(PdLanguage_e language);

// Plain default, enumerated features: the definition's default choice, widened to the storage.
template <class Dt>
void GetCoreDefaultsEnum(Dt& member)
{
    static_assert(Dt::Storage_t::sc_storageKind == PdStorageKind_e::Enumerated, "an enumerated feature");
    member.SetVal(static_cast<typename Dt::CoreData_t>(Dt::GetFeatureData().defaultIndex));
}

// Plain default, range features: the definition's default value; 16-bit storage keeps its low half.
template <class Dt>
void GetCoreDefaultsRange(Dt& member)
{
    static_assert(Dt::Storage_t::sc_storageKind == PdStorageKind_e::Range, "a range feature");
    member.SetVal(static_cast<typename Dt::CoreData_t>(Dt::GetFeatureData().defaultValue));
}

// Text features: the definition's default text; byte arrays: all zero.
template <class Dt>
void GetCoreDefaultsArrayWrapper(Dt& member, const PdStringFeature& definition)
{
    if constexpr (Dt::Storage_t::sc_storageKind == PdStorageKind_e::Bytes)
        member.SetVal(nullptr);  // a null source clears every byte
    else
        member.SetVal(definition.defaultText);
}

// Texts that hold a choice's code (profiles, tone curves, colour tables, target settings): the
// code of the default choice, or an empty text when that choice has none.
template <class Dt>
void GetCoreDefaultsArrayWrapper(Dt& member, const PdEnumFeature& definition)
{
    const char* code = nullptr;
    if constexpr (Dt::Storage_t::sc_storageKind == PdStorageKind_e::Text) {
        if (CountCompare(definition.defaultIndex, definition.optionCount) &&
            CountCompare(definition.defaultIndex, PdEnumFeature::sc_maxOptions))
            code = definition.options[definition.defaultIndex].languages.GetFirstAvailablePdlCode();
    }
    member.SetVal(code);
}

template <class Dt>
void GetCoreDefaultsArray(Dt& member)
{
    static_assert(Dt::Storage_t::sc_storageKind == PdStorageKind_e::Text ||
                      Dt::Storage_t::sc_storageKind == PdStorageKind_e::Bytes,
                  "a text or byte-array feature");
    GetCoreDefaultsArrayWrapper(member, Dt::GetFeatureData());
}

// Features with a fixed default other than their definition's.
#define PD_DEFAULT_FIXED(Operation, Name, Value) void GetCoreDefaults##Operation(Dt##Name& member);
#include "core/defaults/default_exceptions.def"
#undef PD_DEFAULT_FIXED

#define PD_DEFAULT_FIXED(Operation, Name, Value) +1
static_assert(0
#include "core/defaults/default_exceptions.def"
                  == 3 * 12 + 3 + 3 + 8 + 4,
              "index, target size and feed direction of 12 trays, and the 18 form settings");
#undef PD_DEFAULT_FIXED

// Features whose default follows the locale's default page size: Letter-based sizes when that size
// is inch-based, A4-based sizes otherwise.
void GetCoreDefaultsEnum(DtPageSize& member);
void GetCoreDefaultsEnum(DtTrimLineSize& member);
void GetCoreDefaultsEnum(DtTab1PageSize& member);
void GetCoreDefaultsEnum(DtTab2PageSize& member);
void GetCoreDefaultsRange(DtTab1Height& member);
void GetCoreDefaultsRange(DtTab2Height& member);
void GetCoreDefaultsRange(DtPerfectBindCustomPageSizeWidth& member);
void GetCoreDefaultsRange(DtPerfectBindCustomPageSizeHeight& member);
void GetCoreDefaultsRange(DtTrimLineCustomPageSizeWidth& member);
void GetCoreDefaultsRange(DtTrimLineCustomPageSizeHeight& member);

// Resets one member to its default: the feature's exception when it has one, else the plain default
// of its storage kind.
template <class Dt>
void PdResetFeatureToDefault(Dt& member)
{
    constexpr PdStorageKind_e kind = Dt::Storage_t::sc_storageKind;
    if constexpr (kind == PdStorageKind_e::Enumerated)
        GetCoreDefaultsEnum(member);
    else if constexpr (kind == PdStorageKind_e::Range)
        GetCoreDefaultsRange(member);
    else
        GetCoreDefaultsArray(member);
}

// A member's value in the default record: its reset default, except that the tab font names
// follow the detected language there (PdGetDefaultTabFont of automatic).
template <class Dt>
void PdGetRecordDefault(Dt& member)
{
    PdResetFeatureToDefault(member);
}
void PdGetRecordDefault(DtTab1FontName& member);
void PdGetRecordDefault(DtTab2FontName& member);

// The 53 features in which the value one past the last choice means that nothing is set.
template <class Dt>
struct PdAllowsInvalidValue : std::false_type {};
#define PD_ALLOWS_INVALID(Name) \
    template <>                 \
    struct PdAllowsInvalidValue<Dt##Name> : std::true_type {};
#include "core/defaults/allow_invalid_features.def"
#undef PD_ALLOWS_INVALID

#define PD_ALLOWS_INVALID(Name) +1
static_assert(0
#include "core/defaults/allow_invalid_features.def"
                  == 53,
              "media type, weight, colour and prepunched of 13 trays, and the cover size");
#undef PD_ALLOWS_INVALID

// Accepts every choice and the "nothing set" value one past them; any other value is replaced by
// the definition's default and false returned. The record is not consulted.
template <class Dt, std::enable_if_t<PdAllowsInvalidValue<Dt>::value, int> = 0>
bool VerifyFeatureAndAllowInvalid(Dt& member, const PdCoreData& /*record*/)
{
    static_assert(sizeof(typename Dt::CoreData_t) == 1, "the media features are one byte");
    const unsigned char value = member.Val();
    const bool ok = CountCompare<unsigned char>(value, Dt::GetFeatureData().optionCount + 1);
    if (!ok)
        GetCoreDefaultsEnum<Dt>(member);  // the plain default, as the verification resets
    return ok;
}
