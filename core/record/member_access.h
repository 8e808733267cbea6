#pragma once
// One read access to a feature wherever it lives: PdMember<DtStapler>(record, options) reads the
// installed options, PdMember<DtPageSize>(record, options) the record. Code written over a trait
// call it without knowing which holder has the feature. Nothing is copied: the result refers into
// the record or the options the caller passed.

#include <type_traits>

#include "core/record/core_data.h"
#include "core/record/installable_options.h"

// Installed-option traits name their storage as an installable option; record traits do not.
template <class Dt, class = void>
struct PdIsInstallableOptionTrait : std::false_type {};
template <class Dt>
struct PdIsInstallableOptionTrait<Dt, std::void_t<typename Dt::InstallableOption_t>> : std::true_type {};

template <class Dt>
const Dt& PdMember(const PdCoreData& record, const PdInstallableOptions& options)
{
    if constexpr (PdIsInstallableOptionTrait<Dt>::value) {
        static_cast<void>(record);
        return options.Member<Dt>();
    } else {
        static_cast<void>(options);
        return record.Member<Dt>();
    }
}
