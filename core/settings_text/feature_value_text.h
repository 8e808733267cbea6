#pragma once
// The line of one feature and the reading of its value, one template per storage kind. The trait
// supplies everything that differs: the member, its width and sign, its definition, its size.

#include <algorithm>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "core/record/core_data.h"
#include "core/settings_text/enum_value_text.h"
#include "core/settings_text/settings_text_format.h"
#include "util/codecs/hex.h"
#include "util/conversions/string_conversions.h"

// Enumerated: the choice name, or the marker and the index.
template <class Dt>
std::string SingleFeatureToString(const char* name, const PdCoreData& record)
{
    const unsigned long long index = record.Member<Dt>().Val();
    return MakeSettingsTextLine(name, SafeGetEnumName(Dt::GetFeatureData(), index));
}

// Numeric: the stored number in decimal, unscaled.
template <class Dt>
std::string RangeFeatureToString(const char* name, const PdCoreData& record)
{
    return MakeSettingsTextLine(name, TlConvertToString(record.Member<Dt>().Val()));
}

// Text or bytes: the whole buffer in upper-case hexadecimal, terminator and padding included.
template <class Dt>
std::string ArrayFeatureToString(const char* name, const PdCoreData& record)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(record.Member<Dt>().Val());
    return MakeSettingsTextLine(name, TlHexEncode(bytes, Dt::sc_count));
}

// An index wider than the member is kept at the member's largest value rather than cut to its low
// bits, so that verification rejects it instead of it turning into another valid choice.
template <class Dt>
void SingleFeatureFromString(PdCoreData& record, const std::string& value)
{
    using Value_t = typename Dt::CoreData_t;
    const unsigned int index = SafeGetEnum(Dt::GetFeatureData(), value);
    const unsigned int largest = std::numeric_limits<Value_t>::max();
    record.Member<Dt>().SetVal(static_cast<Value_t>(std::min(index, largest)));
}

// A value without a number stores 0; one beyond the type stores the nearest end of the type.
template <class Dt>
void RangeFeatureFromString(PdCoreData& record, const std::string& value)
{
    typename Dt::CoreData_t number = 0;
    static_cast<void>(TlConvertFromString(value, number));
    record.Member<Dt>().SetVal(number);
}

// Non-digits are skipped and digits beyond the member dropped; a text keeps what stands before
// its first zero byte (at most N-1 characters), a byte array all N bytes.
template <class Dt>
void ArrayFeatureFromString(PdCoreData& record, const std::string& value)
{
    std::vector<unsigned char> buffer(Dt::sc_count, 0);
    static_cast<void>(TlHexDecode(value, buffer.data(), static_cast<unsigned long>(buffer.size())));
    using Element_t = std::remove_const_t<std::remove_pointer_t<typename Dt::CoreData_t>>;
    record.Member<Dt>().SetVal(reinterpret_cast<const Element_t*>(buffer.data()));
}
