#pragma once
// Whether the printer's installed options forbid a value of a feature ("constrained"). Written
// once over the feature trait; the conditions themselves are the rows of availability_table.h. The
// answer depends only on the value, the options and the feature's definition record.

#include <type_traits>

#include "core/allowances/availability_table.h"
#include "core/allowances/default_comparison.h"
#include "core/allowances/tray_availability.h"
#include "core/record/core_data.h"
#include "core/record/installable_options.h"

namespace pd_availability {

template <class Dt, class = void>
struct IsRecordFeature : std::false_type {};
template <class Dt>
struct IsRecordFeature<Dt, std::void_t<decltype(PdCoreDataMemberOf<Dt>::offset)>> : std::true_type {};

template <class Dt>
bool IsValueInSet(const PdValueSet& set, typename Dt::CoreData_t value, const PdInstallableOptions& options)
{
    if (set.kind == PdValueSetKind_e::AllButDefault)
        return !IsEqualToDefault<Dt>(value, Dt::GetFeatureData());
    if constexpr (Dt::Storage_t::sc_storageKind == PdStorageKind_e::Enumerated) {
        const unsigned long long index = value;
        const bool isChoice = index < Dt::GetFeatureData().optionCount;
        switch (set.kind) {
        case PdValueSetKind_e::Choices:
            return isChoice && index < 32 && ((set.choices >> index) & 1u) != 0;
        case PdValueSetKind_e::AllButChoice:
            return index != set.choice;
        case PdValueSetKind_e::Trays:
            return isChoice && index >= set.choice && index - set.choice < sc_availabilityTrayCount &&
                   PdIsTrayForbidden(static_cast<unsigned int>(index - set.choice), options);
        default:
            return false;
        }
    } else {
        static_cast<void>(value);
        static_cast<void>(options);
        return false;
    }
}

}  // namespace pd_availability

// True when the installed options forbid `value` of feature Dt. While the condition of a
// substituting row holds, a given fallback receives the one value that row allows; the answer
// is the same with and without a fallback.
template <class Dt>
bool IsConstrainedToInstallableOptions(typename Dt::CoreData_t value, const PdInstallableOptions& options,
                                       Dt* trait = nullptr)
{
    if constexpr (!pd_availability::IsRecordFeature<Dt>::value) {
        static_cast<void>(value);
        static_cast<void>(options);
        static_cast<void>(trait);
        return false;
    } else {
        constexpr std::size_t feature = PdCoreDataMemberOf<Dt>::offset;
        if constexpr (!PdHasAvailabilityRow(feature)) {
            static_cast<void>(value);
            static_cast<void>(options);
            static_cast<void>(trait);
            return false;
        } else {
            static_assert(Dt::Storage_t::sc_storageKind == PdStorageKind_e::Enumerated ||
                              PdHasOnlyDefaultClauses(feature),
                          "only choices can be named by a row");
            bool constrained = false;
            for (const PdAvailabilityRow& row : sc_availabilityRows) {
                if (row.feature != feature)
                    continue;
                if (row.values.kind == PdValueSetKind_e::Trays) {
                    constrained = constrained || pd_availability::IsValueInSet<Dt>(row.values, value, options);
                    continue;
                }
                if (!PdOptionConditionHolds(row.when, options))
                    continue;
                if constexpr (Dt::Storage_t::sc_storageKind == PdStorageKind_e::Enumerated) {
                    if (row.substitutes && trait != nullptr)
                        trait->SetVal(static_cast<typename Dt::CoreData_t>(row.values.choice));
                }
                constrained = constrained || pd_availability::IsValueInSet<Dt>(row.values, value, options);
            }
            return constrained;
        }
    }
}
