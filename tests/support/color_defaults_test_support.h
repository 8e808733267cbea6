#pragma once
// What the tests of the colour-management defaults share, in the core and in the model: a result
// that leaves every feature as it is, an entry of a result by feature, and the comparison of two
// records entry by entry.

#include <cstring>

#include "core/options/color_management_defaults.h"

// A result that leaves every feature as it is.
inline PdColorManagementDefaults::DefaultsToSet PdLeaveAllColorDefaults()
{
    PdColorManagementDefaults::DefaultsToSet result;
    PdForEachColorManagementEntry([&](auto info) {
        using Info = decltype(info);
        if constexpr (Info::sc_isChoice)
            result.values[Info::sc_index] = Info::sc_optionCount;
    });
    return result;
}

// The result's value of a choice entry, or its text of a name entry.
template <class Dt, class V>
void PdSetColorDefaultsResult(PdColorManagementDefaults::DefaultsToSet& result, V value)
{
    using Info = PdColorManagementEntryOf<Dt>;
    if constexpr (Info::sc_isChoice)
        result.values[Info::sc_index] = static_cast<unsigned int>(value);
    else
        result.names[Info::sc_index - PdColorManagementDefaults::sc_choiceEntries] = value;
}

// Entry by entry: flags and every byte of the value (padding between entries is no part of it).
inline bool PdSameColorDefaultsEntries(const PdColorManagementDefaults& a, const PdColorManagementDefaults& b)
{
    bool same = true;
    PdForEachColorManagementEntry([&](auto info) {
        using Dt = typename decltype(info)::Trait_t;
        same = same && a.Entry<Dt>().flags == b.Entry<Dt>().flags &&
               std::memcmp(&a.Entry<Dt>().value, &b.Entry<Dt>().value, sizeof(Dt)) == 0;
    });
    return same;
}
