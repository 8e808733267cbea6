#include "core/settings_text/enum_value_text.h"

#include <algorithm>

#include "core/settings_text/settings_text_format.h"
#include "util/conversions/string_conversions.h"

namespace {

// Slots beyond the count are empty; the bound also guards against a count above the slots.
unsigned int UsableOptionCount(const PdEnumFeature& definition)
{
    return std::min<unsigned int>(definition.optionCount, PdEnumFeature::sc_maxOptions);
}

}  // namespace

std::string SafeGetEnumName(const PdEnumFeature& definition, unsigned long long index)
{
    if (index < UsableOptionCount(definition) && definition.options[index].name != nullptr)
        return definition.options[index].name;
    return sc_pDefaultFallbackHeader + TlConvertToString(index);
}

unsigned int SafeGetEnum(const PdEnumFeature& definition, const std::string& valueText)
{
    if (valueText.compare(0, sc_nDefaultFallbackHeaderLength, sc_pDefaultFallbackHeader) == 0) {
        unsigned int index = 0;
        if (TlConvertFromString(valueText.substr(sc_nDefaultFallbackHeaderLength), index))
            return index;
        return definition.defaultIndex;
    }
    const unsigned int count = UsableOptionCount(definition);
    for (unsigned int i = 0; i < count; ++i) {
        const char* name = definition.options[i].name;
        if (name != nullptr && valueText == name)
            return i;
    }
    return definition.defaultIndex;
}
