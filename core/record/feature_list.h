#pragma once
// The record's features as a type list, for code that treats every feature alike: a visitor is
// called once per feature, in record order, with the trait class as a tag.

#include <cstddef>
#include <type_traits>

#include "core/record/core_data.h"

template <class Dt>
struct PdTraitTag {
    using Trait_t = Dt;
};

template <class... Dt>
struct PdTraitList {
    static constexpr std::size_t sc_count = sizeof...(Dt);

    template <class Visitor>
    static void ForEach(Visitor&& visitor)
    {
        (visitor(PdTraitTag<Dt>{}), ...);
    }
};

#define PD_FEATURE(Name, Kind, N) , Dt##Name
#define PD_INSTALLABLE_OPTION(Name) , Dt##Name
namespace pd_detail {
template <class First, class... Rest>
struct DropFirst {
    using type = PdTraitList<Rest...>;
};
using CoreDataFeatureList = DropFirst<void
#include "core/record/features.def"
    >::type;
using InstallableOptionList = DropFirst<void
#include "core/record/installable_options.def"
    >::type;
}  // namespace pd_detail
#undef PD_INSTALLABLE_OPTION
#undef PD_FEATURE

// Every member of the settings record, in record order.
using PdCoreDataFeatures_t = pd_detail::CoreDataFeatureList;
// Every member of the installed-options record, in record order.
using PdInstallableOptionFeatures_t = pd_detail::InstallableOptionList;

namespace pd_detail {
template <class... Dt, class Pred>
constexpr std::size_t CountFeaturesIf(PdTraitList<Dt...>*, Pred& holds)
{
    return (std::size_t{0} + ... + (holds(PdTraitTag<Dt>{}) ? std::size_t{1} : std::size_t{0}));
}
}  // namespace pd_detail

// How many features of List `holds(tag)` is true for, asked with each feature's PdTraitTag;
// constexpr when the predicate is.
template <class List = PdCoreDataFeatures_t, class Pred>
constexpr std::size_t PdCountFeaturesIf(Pred holds)
{
    return pd_detail::CountFeaturesIf(static_cast<List*>(nullptr), holds);
}

namespace pd_detail {
template <class Wanted, class... Dt>
constexpr std::size_t FeatureIndexOf(PdTraitList<Dt...>*)
{
    std::size_t index = 0;
    bool found = false;
    ((found = found || std::is_same<Wanted, Dt>::value, index += found ? 0 : 1), ...);
    return index;
}
}  // namespace pd_detail

// The position of a feature in List, counted from 0 in record order; List::sc_count when List
// lacks it.
template <class Dt, class List = PdCoreDataFeatures_t>
constexpr std::size_t PdFeatureIndexOf()
{
    return pd_detail::FeatureIndexOf<Dt>(static_cast<List*>(nullptr));
}

// Calls visitor(member) for each member of the record, in record order.
template <class Record, class Visitor>
void PdForEachFeature(Record& record, Visitor&& visitor)
{
    PdCoreDataFeatures_t::ForEach([&](auto tag) {
        using Dt = typename decltype(tag)::Trait_t;
        visitor(record.template Member<Dt>());
    });
}
