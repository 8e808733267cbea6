#pragma once
// Maps the kind codes of the feature tables (E8 ... B) to their storage templates. Every trait
// class is made from one of these; nothing else in the system names a storage type directly.

#include "core/record/definition_records.h"
#include "core/record/trait_storage.h"

// Enumerated features name their enumeration Pd<Name>_e; the other kinds have none.
#define PD_KIND_ENUM_E8(Name) Pd##Name##_e
#define PD_KIND_ENUM_E16(Name) Pd##Name##_e
#define PD_KIND_ENUM_E32(Name) Pd##Name##_e
#define PD_KIND_ENUM_R16(Name) void
#define PD_KIND_ENUM_R32(Name) void
#define PD_KIND_ENUM_S32(Name) void
#define PD_KIND_ENUM_T(Name) void
#define PD_KIND_ENUM_TC(Name) void
#define PD_KIND_ENUM_B(Name) void

// Whether a kind code is enumerated, as a preprocessor switch for declaring Pd<Name>_e.
#define PD_KIND_IS_ENUM_E8(x) x
#define PD_KIND_IS_ENUM_E16(x) x
#define PD_KIND_IS_ENUM_E32(x) x
#define PD_KIND_IS_ENUM_R16(x)
#define PD_KIND_IS_ENUM_R32(x)
#define PD_KIND_IS_ENUM_S32(x)
#define PD_KIND_IS_ENUM_T(x)
#define PD_KIND_IS_ENUM_TC(x)
#define PD_KIND_IS_ENUM_B(x)

enum class PdKindCode_e { E8, E16, E32, R16, R32, S32, T, TC, B };

template <PdKindCode_e Kind, class E, unsigned long N>
struct PdTraitStorageOf;

template <class E, unsigned long N>
struct PdTraitStorageOf<PdKindCode_e::E8, E, N> { using type = PdSingleFeatureDataTrait<unsigned char, E>; };
template <class E, unsigned long N>
struct PdTraitStorageOf<PdKindCode_e::E16, E, N> { using type = PdSingleFeatureDataTrait<unsigned short, E>; };
template <class E, unsigned long N>
struct PdTraitStorageOf<PdKindCode_e::E32, E, N> { using type = PdSingleFeatureDataTrait<unsigned int, E>; };
template <class E, unsigned long N>
struct PdTraitStorageOf<PdKindCode_e::R16, E, N> { using type = PdRangeFeatureDataTrait<unsigned short>; };
template <class E, unsigned long N>
struct PdTraitStorageOf<PdKindCode_e::R32, E, N> { using type = PdRangeFeatureDataTrait<unsigned int>; };
template <class E, unsigned long N>
struct PdTraitStorageOf<PdKindCode_e::S32, E, N> { using type = PdRangeFeatureDataTrait<int>; };
template <class E, unsigned long N>
struct PdTraitStorageOf<PdKindCode_e::T, E, N> { using type = PdArrayFeatureDataTrait<char, N>; };
template <class E, unsigned long N>
struct PdTraitStorageOf<PdKindCode_e::TC, E, N> { using type = PdArrayFeatureDataTrait<char, N>; };
template <class E, unsigned long N>
struct PdTraitStorageOf<PdKindCode_e::B, E, N> { using type = PdArrayFeatureDataTrait<unsigned char, N>; };

template <PdKindCode_e Kind, class E, unsigned long N>
using PdTraitStorage_t = typename PdTraitStorageOf<Kind, E, N>::type;

#define PD_TRAIT_STORAGE(Name, Kind, N) PdTraitStorage_t<PdKindCode_e::Kind, PD_KIND_ENUM_##Kind(Name), N>

// The kind of definition record each kind of feature has.
template <PdKindCode_e Kind>
struct PdDefinitionOf { using type = PdEnumFeature; };
template <>
struct PdDefinitionOf<PdKindCode_e::R16> { using type = PdRangeFeature<unsigned int>; };
template <>
struct PdDefinitionOf<PdKindCode_e::R32> { using type = PdRangeFeature<unsigned int>; };
template <>
struct PdDefinitionOf<PdKindCode_e::S32> { using type = PdRangeFeature<int>; };
template <>
struct PdDefinitionOf<PdKindCode_e::T> { using type = PdStringFeature; };
template <>
struct PdDefinitionOf<PdKindCode_e::B> { using type = PdStringFeature; };

template <PdKindCode_e Kind>
using PdDefinitionOf_t = typename PdDefinitionOf<Kind>::type;
