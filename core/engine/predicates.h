#pragma once
// How setters and checks compare a feature with a value: PdIsEqual<Dt>(record, options, value) reads the
// feature from the record or, for an installed option unit, from the installed options; without
// installed options every comparison of such a unit is false.

#include <cstddef>
#include <type_traits>

#include "core/record/core_data.h"
#include "core/record/definition_records.h"
#include "core/record/installable_options.h"
#include "core/record/member_access.h"

// The installed option units setters and checks ask about; false for every record feature.
template <class Dt>
constexpr bool PdIsInstallableOption()
{
    return std::is_same<Dt, DtMultiFolder>::value || std::is_same<Dt, DtStacker>::value ||
           std::is_same<Dt, DtSaddleStitcher>::value || std::is_same<Dt, DtStapler>::value ||
           std::is_same<Dt, DtBinder>::value || std::is_same<Dt, DtPunchUnit>::value ||
           std::is_same<Dt, DtPostInserter>::value || std::is_same<Dt, DtThirdPartyFinisher>::value ||
           std::is_same<Dt, DtNo2RRStampConstraints>::value || std::is_same<Dt, DtNo2CreaseConstraints>::value;
}

namespace pd_detail {
template <class E>
constexpr bool sc_isIndex = std::is_integral<E>::value || std::is_enum<E>::value;

// A text feature whose definition lists choices: its value may be given as a choice index.
template <class Dt>
constexpr bool sc_isTextWithChoices =
    Dt::sc_storageKind == PdStorageKind_e::Text && std::is_same<typename Dt::Definition_t, PdEnumFeature>::value;

template <class E>
bool IsIndexBelow(E index, unsigned int count)
{
    using Wide = long long;
    const Wide wide = static_cast<Wide>(index);
    return wide >= 0 && wide < static_cast<Wide>(count);
}
}  // namespace pd_detail

// One member (of a record or of the installed options) compared with a value, by the feature's
// kind: a stored choice index or number; a text with a text (null is never equal) or, for a text
// with choices, with the first printer-language code of the choice at that index.
template <class Dt, class E>
bool PdIsEqual(const Dt& member, E value)
{
    constexpr PdStorageKind_e kind = Dt::sc_storageKind;
    if constexpr (kind == PdStorageKind_e::Enumerated || kind == PdStorageKind_e::Range) {
        static_assert(pd_detail::sc_isIndex<E>, "a number feature compares with a number");
        return member.Val() == static_cast<typename Dt::CoreData_t>(value);
    } else if constexpr (std::is_same<E, std::nullptr_t>::value) {
        static_cast<void>(member);
        return false;
    } else if constexpr (pd_detail::sc_isIndex<E>) {
        static_assert(pd_detail::sc_isTextWithChoices<Dt>, "only a text with choices compares with a choice index");
        const PdEnumFeature& definition = Dt::GetFeatureData();
        if (!pd_detail::IsIndexBelow(value, definition.optionCount) ||
            !pd_detail::IsIndexBelow(value, PdEnumFeature::sc_maxOptions))
            return false;
        const char* code = definition.options[static_cast<std::size_t>(value)].languages.GetFirstAvailablePdlCode();
        return code != nullptr && member == code;
    } else {
        return member == value;  // the trait's text or byte comparison; null is never equal
    }
}

template <class Dt, class E>
bool PdIsEqual(const PdCoreData& record, const PdInstallableOptions* options, E value)
{
    if constexpr (PdIsInstallableOptionTrait<Dt>::value) {
        // Every installed option, not only the units setters and checks name, reads nothing without options.
        if (options == nullptr)
            return false;
        return PdIsEqual<Dt>(PdMember<Dt>(record, *options), value);
    } else {
        static_cast<void>(options);
        return PdIsEqual<Dt>(record.Member<Dt>(), value);
    }
}
