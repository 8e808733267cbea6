#pragma once
// Small answers read from definitions: the printer-language code of an enumerated value, the
// PPD value nearest to a number, and whether a stored choice index is below a count.

#include "core/record/definition_records.h"
#include "util/conversions/string_conversions.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

namespace PdDefinitionHelpersDetail {

template <class T, bool IsEnum = std::is_enum<T>::value>
struct IndexValue {
    using type = T;
};
template <class T>
struct IndexValue<T, true> {
    using type = std::underlying_type_t<T>;
};

// The integer behind an index, whether the caller holds a plain integer or a feature enumeration.
template <class T>
using IndexValue_t = typename IndexValue<T>::type;

}  // namespace PdDefinitionHelpersDetail

// True when the value is not negative and below the count.
template <class T>
constexpr bool CountCompare(T value, unsigned int count)
{
    using Value_t = PdDefinitionHelpersDetail::IndexValue_t<T>;
    static_assert(std::is_integral<Value_t>::value && !std::is_same<Value_t, bool>::value,
                  "an index is an integer or an enumeration");
    const Value_t index = static_cast<Value_t>(value);
    if constexpr (std::is_signed<Value_t>::value) {
        if (index < 0)
            return false;
    }
    return static_cast<unsigned long long>(index) < count;
}

// The code of choice `index` in one language and true; for an index outside the choices, the
// default choice's code and false. The code may be null or empty: the caller then writes nothing.
template <class T, std::enable_if_t<std::is_integral<T>::value || std::is_enum<T>::value, int> = 0>
constexpr std::pair<const char*, bool> GetPdlCode4Enums(const PdEnumFeature& definition, T index,
                                                         PdPdlLanguages::PdlLanguage_e language)
{
    const unsigned int slots = definition.optionCount < PdEnumFeature::sc_maxOptions
                                   ? definition.optionCount
                                   : PdEnumFeature::sc_maxOptions;
    const bool valid = CountCompare(index, slots);
    const unsigned long long slot =
        valid ? static_cast<unsigned long long>(static_cast<PdDefinitionHelpersDetail::IndexValue_t<T>>(index))
              : definition.defaultIndex;
    if (slot >= PdEnumFeature::sc_maxOptions)
        return {nullptr, false};
    return {definition.options[slot].languages.GetPdlCode(language), valid};
}

// A yes/no value as the index of the first (false) or second (true) choice.
constexpr std::pair<const char*, bool> GetPdlCode4Enums(const PdEnumFeature& definition, bool value,
                                                         PdPdlLanguages::PdlLanguage_e language)
{
    return GetPdlCode4Enums<unsigned char>(definition, value ? 1 : 0, language);
}

// A text that is itself the code (a profile or table name): the text and true when the feature has
// a code in the language; without a text, the default choice's code and false.
constexpr std::pair<const char*, bool> GetPdlCode4Enums(const PdEnumFeature& definition, const char* text,
                                                         PdPdlLanguages::PdlLanguage_e language)
{
    if (definition.languages.GetPdlCode(language) == nullptr)
        return {nullptr, false};
    if (text != nullptr)
        return {text, true};
    if (definition.defaultIndex < definition.optionCount && definition.defaultIndex < PdEnumFeature::sc_maxOptions)
        return {definition.options[definition.defaultIndex].languages.GetPdlCode(language), false};
    return {nullptr, false};
}

// The entry of an ascending list of decimal texts (a range definition's PPD values) nearest to
// `value`, each entry parsed as V; a tie goes to the larger entry. Empty when the list has fewer
// than two entries or an entry is not a number. Entries at and beyond `count` are never read.
template <class V, class T>
std::string FindNearestValue(const char* const* values, std::uint64_t count, T value)
{
    static_assert(std::is_integral<V>::value && std::is_integral<T>::value && sizeof(V) <= 4 && sizeof(T) <= 4,
                  "distances are taken in 64 bits");
    if (values == nullptr || count < 2 || values[0] == nullptr || values[1] == nullptr)
        return std::string();
    const long long v = value;
    for (std::uint64_t i = 0; i + 1 < count; ++i) {
        if (values[i] == nullptr)
            return std::string();
        if (values[i + 1] == nullptr)
            return values[i];  // beyond the last value
        V x{};
        if (!TlConvertFromString(values[i], x))
            return std::string();
        if (x == v)
            return values[i];
        V y{};
        if (!TlConvertFromString(values[i + 1], y))
            return std::string();
        if (y == v)
            return values[i + 1];
        if (i == 0 && x > v)
            return values[0];  // below the first value
        if (y > v)
            return v - static_cast<long long>(x) < static_cast<long long>(y) - v ? values[i] : values[i + 1];
    }
    return values[count - 1] != nullptr ? std::string(values[count - 1]) : std::string();
}
