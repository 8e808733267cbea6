#pragma once
// Takes one feature over from a stored record through its description entry: choices by name,
// range values by unit, texts and byte arrays by length. An entry that does not fit the current
// feature leaves the target member as it was; nothing is reported. The definition is a parameter
// so that any definition record can stand in for the feature's own.

#include <cstring>
#include <string>
#include <type_traits>

#include "core/record/core_data.h"
#include "core/record/definition_records.h"
#include "core/schema/description_parser.h"
#include "core/settings_text/enum_name_mapping.h"
#include "util/base/byte_order.h"
#include "util/base/unit_scaling.h"
#include "util/base/value_helpers.h"
#include "util/memory/buffers.h"
#include "util/text/text_helpers.h"

namespace pd_detail {

// The entry's bytes lie inside the stored record. 32-bit factors cannot overflow 64 bits.
inline bool IsEntryInside(const PdDescriptionData& entry, unsigned long length)
{
    if (entry.size == 0 || entry.count == 0)
        return false;
    const unsigned long long end = static_cast<unsigned long long>(entry.offset) +
                                   static_cast<unsigned long long>(entry.size) * entry.count;
    return end <= length;
}

// The W bytes at the entry's offset, big-endian, as the stored number.
template <class S>
S ReadStoredValue(const unsigned char* stored, const PdDescriptionData& entry)
{
    S value;
    std::memcpy(&value, stored + entry.offset, sizeof value);
    return TlNetworkToHost(value);
}

// Index of the first current choice whose lower-cased name is `name`, or -1.
inline long FindChoiceByName(const PdEnumFeature& definition, const std::string& name)
{
    const unsigned int count =
        definition.optionCount < PdEnumFeature::sc_maxOptions ? definition.optionCount : PdEnumFeature::sc_maxOptions;
    for (unsigned int i = 0; i < count; ++i) {
        const char* optionName = definition.options[i].name;
        if (optionName == nullptr || *optionName == '\0')
            continue;
        if (TlIdentifierToLower(optionName, ~0ul) == name)
            return static_cast<long>(i);
    }
    return -1;
}

}  // namespace pd_detail

template <class Dt>
void ConvertCoreDataSingle(PdCoreData& target, const unsigned char* stored, unsigned long length,
                           const PdDescriptionData& entry, const PdEnumFeature& definition)
{
    using S = typename Dt::Storage_t::CoreData_t;
    static_assert(Dt::Storage_t::sc_storageKind == PdStorageKind_e::Enumerated, "choice features only");
    if (stored == nullptr || !pd_detail::IsEntryInside(entry, length))
        return;
    if (entry.size != sizeof(S) || entry.isSigned)
        return;
    Dt& member = target.Member<Dt>();
    const S value = pd_detail::ReadStoredValue<S>(stored, entry);
    const unsigned long long nameCount = entry.valueNames.size();
    if (value < nameCount) {
        const std::string current = MapEnumFeatures(entry.name, entry.valueNames[value], true);
        const long index = pd_detail::FindChoiceByName(definition, current);
        if (index >= 0) {
            member.SetVal(static_cast<S>(index));
            return;
        }
    }
    // Keeps the distance from the end of the named choices; the cast to S is the modulo of the width.
    member.SetVal(static_cast<S>(static_cast<unsigned long long>(value) - nameCount + definition.optionCount));
}

template <class Dt, class Definition>
void ConvertCoreDataRange(PdCoreData& target, const unsigned char* stored, unsigned long length,
                          const PdDescriptionData& entry, const Definition& definition)
{
    using T = typename Dt::Storage_t::CoreData_t;
    static_assert(Dt::Storage_t::sc_storageKind == PdStorageKind_e::Range, "range features only");
    if (stored == nullptr || !pd_detail::IsEntryInside(entry, length))
        return;
    if (entry.size != sizeof(T))
        return;
    Dt& member = target.Member<Dt>();
    const T value = pd_detail::ReadStoredValue<T>(stored, entry);
    const auto scaled = TlConvertFactor(value, entry.unitValue, static_cast<unsigned int>(definition.unitValue));
    const T result = static_cast<T>(scaled);
    // Records already stored rely on these limits for entries marked signed (not the sign bits).
    if constexpr (std::is_same<T, unsigned int>::value) {
        if (entry.isSigned && result >= 1024)
            return;
    } else if constexpr (std::is_same<T, unsigned short>::value) {
        if (entry.isSigned && result >= 256)
            return;
    } else {
        if (!entry.isSigned && TlIsLessThanZero(result))
            return;
    }
    member.SetVal(result);
}

template <class Dt>
void ConvertCoreDataArray(PdCoreData& target, const unsigned char* stored, unsigned long length,
                          const PdDescriptionData& entry)
{
    using Storage = typename Dt::Storage_t;
    using Element = std::remove_const_t<std::remove_pointer_t<typename Storage::CoreData_t>>;
    constexpr unsigned long N = Storage::sc_count;
    constexpr bool isText = Storage::sc_storageKind == PdStorageKind_e::Text;
    if (stored == nullptr || !pd_detail::IsEntryInside(entry, length))
        return;
    if (entry.count > N || entry.size != 1 || entry.isSigned != isText)
        return;
    Dt& member = target.Member<Dt>();
    TlAutoArray<Element> buffer(N, TlBuffer::InitMode_ZeroFill);
    Element* elements = buffer;
    std::memcpy(elements, stored + entry.offset, entry.count);
    if constexpr (isText)
        elements[N - 1] = '\0';
    member.SetVal(elements);
}
