#pragma once
// A value set: the thirteen slots of one request to the constraint engine. Slot k (0 to 12) holds
// a value of its feature and an invalid flag; slots past a group's features hold the filler
// DtInvalidCoreData, which never applies. A value set owns nothing: texts and byte arrays are
// pointers to the requester's data, copied into the record when the slot is written.

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

#include "core/engine/installable_options_constraint.h"
#include "core/record/core_data.h"
#include "core/record/installable_options.h"

template <class Dt>
constexpr bool sc_isFillerTrait = std::is_same<Dt, DtInvalidCoreData>::value;

// What a slot holds: the feature's value type, except that a byte array is passed as a pointer to
// a buffer of the feature's full length, so a shorter buffer does not compile.
template <class Dt, bool IsBytes = (Dt::sc_storageKind == PdStorageKind_e::Bytes) && !sc_isFillerTrait<Dt>>
struct PdSlotValueOf {
    using type = typename Dt::ConstMember_t;
};
template <class Dt>
struct PdSlotValueOf<Dt, true> {
    using type = const unsigned char (*)[Dt::sc_count];
};
template <class Dt>
using PdSlotValue_t = typename PdSlotValueOf<Dt>::type;

// The slot's value as the trait stores it; a null buffer stays null (the feature is zeroed).
template <class Dt>
typename Dt::ConstMember_t PdSlotMemberValue(PdSlotValue_t<Dt> value)
{
    if constexpr (std::is_same<PdSlotValue_t<Dt>, typename Dt::ConstMember_t>::value)
        return value;
    else
        return value == nullptr ? nullptr : *value;
}

namespace pd_detail {
template <class T, class... Ts>
constexpr std::size_t sc_countOf = (std::size_t{std::is_same<T, Ts>::value} + ... + 0);

template <class... Dt>
constexpr bool FillersOnlyAtTheEnd()
{
    const bool filler[] = {sc_isFillerTrait<Dt>...};
    for (std::size_t k = 1; k < sizeof...(Dt); ++k)
        if (filler[k - 1] && !filler[k])
            return false;
    return true;
}
}  // namespace pd_detail

template <class... Dt>
class PdMultiVals {
public:
    static constexpr std::size_t sc_slotCount = 13;
    static_assert(sizeof...(Dt) == sc_slotCount, "a value set has thirteen slots");
    static_assert(pd_detail::FillersOnlyAtTheEnd<Dt...>(), "no filler slot between two feature slots");
    static_assert(((sc_isFillerTrait<Dt> || pd_detail::sc_countOf<Dt, Dt...> == 1) && ...),
                  "no feature occurs twice in one value set");

    // The name under which the group entry takes a value set: the set itself.
    using MultiVals_t = PdMultiVals;
    template <std::size_t K>
    using Trait_t = std::tuple_element_t<K, std::tuple<Dt...>>;
    // Slots holding a feature; the rest are fillers.
    static constexpr std::size_t sc_featureCount = (std::size_t{!sc_isFillerTrait<Dt>} + ...);

    // Feature slots start valid, filler slots invalid; requesters pass null for a filler.
    PdMultiVals(PdSlotValue_t<Dt>... values) : m_values(values...), m_invalid{sc_isFillerTrait<Dt>...} {}

    template <std::size_t K>
    PdSlotValue_t<Trait_t<K>> Value() const
    {
        return std::get<K>(m_values);
    }
    bool IsMarkedInvalid(std::size_t slot) const { return slot >= sc_slotCount || m_invalid[slot]; }
    void MarkInvalid(std::size_t slot, bool invalid)
    {
        if (slot < sc_slotCount)
            m_invalid[slot] = invalid;
    }

private:
    std::tuple<PdSlotValue_t<Dt>...> m_values;
    bool m_invalid[sc_slotCount];
};

// The value set of the given features in slot order, padded with fillers to thirteen slots.
namespace pd_detail {
template <std::size_t Missing, class... Dt>
struct PadMultiVals {
    using type = typename PadMultiVals<Missing - 1, Dt..., DtInvalidCoreData>::type;
};
template <class... Dt>
struct PadMultiVals<0, Dt...> {
    using type = PdMultiVals<Dt...>;
};
}  // namespace pd_detail

template <class... Dt>
using PdMultiValsOf = typename pd_detail::PadMultiVals<13 - sizeof...(Dt), Dt...>::type;

// The value set of MV with the values of its leading feature slots, in slot order; the other slots
// are fillers.
namespace pd_detail {
template <class MV, class... V, std::size_t... Filler>
MV MakeValueSet(std::index_sequence<Filler...>, V... values)
{
    return MV(values..., ((void)Filler, nullptr)...);
}
}  // namespace pd_detail
template <class MV, class... V>
MV PdMakeValueSet(V... values)
{
    static_assert(sizeof...(V) <= MV::sc_slotCount, "at most thirteen values");
    return pd_detail::MakeValueSet<MV>(std::make_index_sequence<MV::sc_slotCount - sizeof...(V)>{}, values...);
}

// Whether slot K is applied: never for a filler; otherwise when its flag is clear and, with
// installed options, the options allow its value. Every feature slot is tested alike.
template <std::size_t K, class MV>
bool PdIsMultiValueMemberValid(const MV& values, const PdInstallableOptions* options)
{
    using Dt = typename MV::template Trait_t<K>;
    if constexpr (sc_isFillerTrait<Dt>) {
        static_cast<void>(values);
        static_cast<void>(options);
        return false;
    } else {
        if (values.IsMarkedInvalid(K))
            return false;
        if (options == nullptr)
            return true;
        return !IsConstrainedToInstallableOptions<Dt>(PdSlotMemberValue<Dt>(values.template Value<K>()), *options);
    }
}

// Requesters leave a member unchanged by marking it not valid.
template <std::size_t K, class MV>
void PdSetMultiValueMemberValidity(MV& values, bool valid)
{
    values.MarkInvalid(K, !valid);
}

namespace pd_detail {
template <class Visitor, std::size_t... K>
void ForEachSlot(Visitor& visitor, std::index_sequence<K...>)
{
    (visitor(std::integral_constant<std::size_t, K>{}), ...);
}
}  // namespace pd_detail

// Calls visitor(std::integral_constant<std::size_t, K>) for every slot, in slot order.
template <class MV, class Visitor>
void PdForEachSlot(Visitor&& visitor)
{
    pd_detail::ForEachSlot(visitor, std::make_index_sequence<MV::sc_slotCount>{});
}
