#pragma once
// Which check record verification applies to each feature, derived from the feature's storage and
// three short lists: the features allowed their "nothing set" value (core_defaults.h), the three
// sizes with a custom value, and the features that are never examined.

#include <cstddef>
#include <type_traits>

#include "core/defaults/core_defaults.h"
#include "core/definitions/definition_enums.h"
#include "core/definitions/page_size_table.h"
#include "core/record/core_data.h"
#include "core/record/feature_list.h"

enum class PdVerifyCheck_e {
    Index,                 // one-byte choice below the option count
    IndexAllowingInvalid,  // as Index, and the option count itself passes
    CustomSize,            // a size whose custom value needs both custom dimensions non-zero
    Bounds,                // number within the definition's minimum and maximum
    Terminator,            // text whose last byte is zero
    ByteArray,             // raw bytes: always passes, decoded and checked elsewhere
    NotExamined,           // device indexes, checked against the device lists on adjustment
};

template <class Dt>
struct PdIsNotExamined : std::false_type {};
#define PD_NOT_EXAMINED(Name) \
    template <>               \
    struct PdIsNotExamined<Dt##Name> : std::true_type {};
#include "core/verification/not_examined_features.def"
#undef PD_NOT_EXAMINED

// The sizes whose value `sc_customValue` stands for a custom size given by two dimensions.
template <class Dt>
struct PdCustomSizeCheck {
    static constexpr bool sc_isCustomSize = false;
};
template <>
struct PdCustomSizeCheck<DtPageSize> {
    static constexpr bool sc_isCustomSize = true;
    static constexpr unsigned int sc_customValue = sc_customPageSize;
    using Width_t = DtCustomPageSizeWidth;
    using Height_t = DtCustomPageSizeHeight;
};
template <>
struct PdCustomSizeCheck<DtTargetPaperSize> {
    static constexpr bool sc_isCustomSize = true;
    static constexpr unsigned int sc_customValue = 28;  // one past the listed sizes
    using Width_t = DtCustomTargetPaperSizeWidth;
    using Height_t = DtCustomTargetPaperSizeHeight;
};
template <>
struct PdCustomSizeCheck<DtTrimLineSize> {
    static constexpr bool sc_isCustomSize = true;
    static constexpr unsigned int sc_customValue = PdTrimLineSize_Custom;  // the last listed choice
    using Width_t = DtTrimLineCustomPageSizeWidth;
    using Height_t = DtTrimLineCustomPageSizeHeight;
};

template <class Dt>
constexpr PdVerifyCheck_e PdVerifyCheckOf()
{
    constexpr PdStorageKind_e kind = Dt::Storage_t::sc_storageKind;
    if constexpr (PdIsNotExamined<Dt>::value) {
        static_assert(kind == PdStorageKind_e::Enumerated, "only choices are left unexamined");
        return PdVerifyCheck_e::NotExamined;
    } else if constexpr (kind == PdStorageKind_e::Range) {
        return PdVerifyCheck_e::Bounds;
    } else if constexpr (kind == PdStorageKind_e::Text) {
        return PdVerifyCheck_e::Terminator;
    } else if constexpr (kind == PdStorageKind_e::Bytes) {
        return PdVerifyCheck_e::ByteArray;
    } else {
        static_assert(sizeof(typename Dt::CoreData_t) == 1, "every wider choice is left unexamined");
        if constexpr (PdAllowsInvalidValue<Dt>::value)
            return PdVerifyCheck_e::IndexAllowingInvalid;
        else if constexpr (PdCustomSizeCheck<Dt>::sc_isCustomSize)
            return PdVerifyCheck_e::CustomSize;
        else
            return PdVerifyCheck_e::Index;
    }
}

// How many features of the settings record verification checks by `check`.
constexpr std::size_t PdCountVerifyCheck(PdVerifyCheck_e check)
{
    return PdCountFeaturesIf([check](auto tag) { return PdVerifyCheckOf<typename decltype(tag)::Trait_t>() == check; });
}
