#pragma once
// The per-feature checks of record verification, one template per storage kind. Each returns
// true when the member's value passes, and otherwise sets the member to its default and returns
// false. Only the custom-size check reads other features of the record.

#include <type_traits>

#include "core/defaults/core_defaults.h"
#include "core/definitions/definition_helpers.h"
#include "core/record/core_data.h"
#include "core/verification/verification_checks.h"

template <class Dt>
bool VerifySingle(Dt& member, const PdCoreData& record)
{
    constexpr PdVerifyCheck_e check = PdVerifyCheckOf<Dt>();
    static_assert(check == PdVerifyCheck_e::Index || check == PdVerifyCheck_e::IndexAllowingInvalid ||
                       check == PdVerifyCheck_e::CustomSize,
                  "a verified one-byte choice");
    if constexpr (check == PdVerifyCheck_e::IndexAllowingInvalid) {
        return VerifyFeatureAndAllowInvalid(member, record);
    } else {
        const unsigned char value = member.Val();
        const unsigned int count = Dt::GetFeatureData().optionCount;
        bool ok = false;
        if constexpr (check == PdVerifyCheck_e::CustomSize) {
            using Size = PdCustomSizeCheck<Dt>;
            // The dimensions as they stand: their own bounds checks follow later in record order.
            if (value == Size::sc_customValue)
                ok = record.Member<typename Size::Width_t>().Val() != 0 &&
                     record.Member<typename Size::Height_t>().Val() != 0;
            else
                ok = CountCompare<unsigned char>(value, count);
        } else {
            static_cast<void>(record);
            ok = CountCompare<unsigned char>(value, count);
        }
        if (!ok)
            PdResetFeatureToDefault(member);
        return ok;
    }
}

template <class Dt>
bool VerifyRange(Dt& member, const PdCoreData& /*record*/)
{
    static_assert(PdVerifyCheckOf<Dt>() == PdVerifyCheck_e::Bounds, "a numeric feature");
    const auto& definition = Dt::GetFeatureData();
    // Signed features compare signed; 16-bit values widen to the definition's 32-bit bounds.
    using Bound_t = std::remove_cv_t<decltype(definition.minimum)>;
    const Bound_t value = static_cast<Bound_t>(member.Val());
    const bool ok = definition.minimum <= value && value <= definition.maximum;
    if (!ok)
        PdResetFeatureToDefault(member);
    return ok;
}

template <class Dt>
bool VerifyArray(Dt& member, const PdCoreData& /*record*/)
{
    constexpr PdVerifyCheck_e check = PdVerifyCheckOf<Dt>();
    static_assert(check == PdVerifyCheck_e::Terminator || check == PdVerifyCheck_e::ByteArray, "an array feature");
    if constexpr (check == PdVerifyCheck_e::ByteArray) {
        static_cast<void>(member);
        return true;
    } else {
        // Only the last byte decides; an earlier terminator does not save a text that overruns.
        const bool ok = member.Val()[Dt::sc_count - 1] == '\0';
        if (!ok)
            PdResetFeatureToDefault(member);
        return ok;
    }
}

// The check of a feature by its kind; true for the features that are not examined.
template <class Dt>
bool PdVerifyFeature(Dt& member, const PdCoreData& record)
{
    constexpr PdVerifyCheck_e check = PdVerifyCheckOf<Dt>();
    if constexpr (check == PdVerifyCheck_e::NotExamined) {
        static_cast<void>(member);
        static_cast<void>(record);
        return true;
    } else if constexpr (check == PdVerifyCheck_e::Bounds) {
        return VerifyRange(member, record);
    } else if constexpr (check == PdVerifyCheck_e::Terminator || check == PdVerifyCheck_e::ByteArray) {
        return VerifyArray(member, record);
    } else {
        return VerifySingle(member, record);
    }
}
