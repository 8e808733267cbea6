#pragma once
// Whether a value is its feature's default, as the availability rows' "every value but the
// default" clauses ask. The default is read from the definition record at every call.

#include "core/record/definition_records.h"
#include "core/record/trait_storage.h"

// Enumerated features (the 16-bit profile indexes included): the value against the default
// choice, stored as the trait stores it. A text that holds a choice's code (target settings):
// the text against the first available code of the first choice, or the empty text.
template <class Dt>
bool IsEqualToDefault(typename Dt::CoreData_t value, const PdEnumFeature& record)
{
    const Dt trait(value);
    if constexpr (Dt::Storage_t::sc_storageKind == PdStorageKind_e::Text) {
        const char* code = record.options[0].languages.GetFirstAvailablePdlCode();
        return trait == (code != nullptr ? code : "");
    } else {
        static_assert(Dt::Storage_t::sc_storageKind == PdStorageKind_e::Enumerated, "an enumerated feature");
        return trait == Dt(static_cast<typename Dt::CoreData_t>(record.defaultIndex));
    }
}

// Range features: the value against the default value; 16-bit features against its low half.
template <class Dt, class T>
bool IsEqualToDefault(typename Dt::CoreData_t value, const PdRangeFeature<T>& record)
{
    static_assert(Dt::Storage_t::sc_storageKind == PdStorageKind_e::Range, "a range feature");
    return Dt(value) == Dt(static_cast<typename Dt::CoreData_t>(record.defaultValue));
}

// Text features: the value, cut to the member's width, against the default text (none: empty).
template <class Dt>
bool IsEqualToDefault(typename Dt::CoreData_t value, const PdStringFeature& record)
{
    static_assert(Dt::Storage_t::sc_storageKind == PdStorageKind_e::Text, "a text feature");
    const Dt trait(value);
    return trait == (record.defaultText != nullptr ? record.defaultText : "");
}
