#pragma once
// Clearing one paper-profile family (main, perfect-bind, cover) back to "no profile". The ten
// features are named in the order of PD_PAPER_PROFILE_RESET_SLOTS: the index last, so that its
// setter finds the profile's attributes already unset.

#include <cstddef>
#include <tuple>
#include <utility>

#include "core/engine/constrained_set_params.h"
#include "core/engine/constrained_set_wrappers.h"
#include "core/engine/value_set_catalogue.h"

namespace pd_profile_reset_detail {
// Size (custom), height, width, prepunched (unknown), colour name, colour, weight, type, feed
// direction (each its "not set" choice) and index (none).
constexpr auto sc_unsetValues = std::make_tuple(26, 0, 0, 2, "", 14, 14, 8, 3, 0);

template <class Dt, std::size_t K>
typename Dt::ConstMember_t UnsetValue()
{
    return static_cast<typename Dt::ConstMember_t>(std::get<K>(sc_unsetValues));
}

template <class... Dt, std::size_t... K>
void Reset(PdCoreData& record, PdConstrainedSetExParams& params, std::index_sequence<K...>)
{
    if (!(params.IsTouchable<Dt>(record) && ...))
        return;
    (record.Member<Dt>().SetVal(UnsetValue<Dt, K>()), ...);
    (ConstrainedSetExWrapper(record, record.Member<Dt>(), UnsetValue<Dt, K>(), params), ...);
}
}  // namespace pd_profile_reset_detail

// A profile the running cascade is setting stays: the family is cleared only when all ten
// features are free, first directly, so that no step sees a half-cleared profile, then through
// their setters. Use as PdResetPaperProfile<PD_PAPER_PROFILE_RESET_SLOTS(MainPaperProfile)>.
template <class... Dt>
void PdResetPaperProfile(PdCoreData& record, PdConstrainedSetExParams& params)
{
    static_assert(sizeof...(Dt) == std::tuple_size<decltype(pd_profile_reset_detail::sc_unsetValues)>::value,
                  "a paper profile has ten features");
    pd_profile_reset_detail::Reset<Dt...>(record, params, std::index_sequence_for<Dt...>());
}
