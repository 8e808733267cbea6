#pragma once
// Which PPD options a feature stands for. One generic mapping over the trait covers almost every
// feature; the features whose PPD choice depends on other features, or that write under other
// definitions' keywords, are declared here together so every exception sits in one place.

#include <array>
#include <cstdint>
#include <type_traits>

#include "core/definitions/feature_definitions.h"
#include "core/record/core_data.h"
#include "core/record/feature_list.h"

// The print system marks the page setup itself, so these never appear among a record's PPD codes.
using PdPpdExcludedFeatures_t = PdTraitList<DtPageSize, DtInputSlot>;

template <class Dt, class... Listed>
constexpr bool PdIsTraitInList(PdTraitList<Listed...>*)
{
    return (std::is_same<Dt, Listed>::value || ...);
}

template <class Dt>
constexpr bool PdIsExcludedFromPpdCodes()
{
    return PdIsTraitInList<Dt>(static_cast<PdPpdExcludedFeatures_t*>(nullptr));
}

// Whether a feature has enumerated choices in the PPD: every enumerated feature and the texts
// that hold a choice's code (profile and table names).
template <class Dt>
constexpr bool PdHasEnumeratedPpdDefinition()
{
    return std::is_same<typename Dt::Definition_t, PdEnumFeature>::value;
}

// The enumerated definitions whose keywords and choices stand for a feature in the PPD, in output
// order; unused slots are null. Most features use their own definition.
using PdPpdDefinitions_t = std::array<const PdEnumFeature*, 2>;

template <class Dt>
PdPpdDefinitions_t PdGetPpdDefinitions()
{
    static_assert(PdHasEnumeratedPpdDefinition<Dt>(), "only enumerated definitions have PPD choices");
    return {&Dt::GetFeatureData(), nullptr};
}
// The finisher's end and middle modes share one PPD option of their own.
template <>
PdPpdDefinitions_t PdGetPpdDefinitions<DtThirdPartyFinisherMode>();
// One setting, two PPD options: printer name first, then model name.
template <>
PdPpdDefinitions_t PdGetPpdDefinitions<DtPIPrinterAndDeviceName>();

// The choice index under which an enumerated feature's PPD code is looked up: the stored value,
// except where the PPD choice follows other features.
template <class Dt>
std::uint32_t PdGetPpdChoice(const PdCoreData& record)
{
    return record.Member<Dt>().Val();
}
template <>
std::uint32_t PdGetPpdChoice<DtTargetPaperSize>(const PdCoreData& record);
template <>
std::uint32_t PdGetPpdChoice<DtStaple>(const PdCoreData& record);
template <>
std::uint32_t PdGetPpdChoice<DtThirdPartyFinisherMode>(const PdCoreData& record);
template <>
std::uint32_t PdGetPpdChoice<DtMediaTypeAuto>(const PdCoreData& record);
template <>
std::uint32_t PdGetPpdChoice<DtMediaWeightAuto>(const PdCoreData& record);
template <>
std::uint32_t PdGetPpdChoice<DtMediaColorAuto>(const PdCoreData& record);
template <>
std::uint32_t PdGetPpdChoice<DtMediaPrepunchedAuto>(const PdCoreData& record);
template <>
std::uint32_t PdGetPpdChoice<DtPIPrinterAndDeviceName>(const PdCoreData& record);
template <>
std::uint32_t PdGetPpdChoice<DtDateStyle>(const PdCoreData& record);
template <>
std::uint32_t PdGetPpdChoice<DtOutputMethod>(const PdCoreData& record);
