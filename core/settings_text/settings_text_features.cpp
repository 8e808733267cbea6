#include "core/settings_text/settings_text_features.h"

#include "core/record/feature_list.h"
#include "core/record/table_walks.h"
#include "core/settings_text/feature_value_text.h"

namespace {

template <class Dt>
constexpr PdSettingsTextFeature MakeEntry()
{
    constexpr PdStorageKind_e kind = Dt::sc_storageKind;
    if constexpr (kind == PdStorageKind_e::Enumerated)
        return {Dt::GetFeatureName(), &SingleFeatureToString<Dt>, &SingleFeatureFromString<Dt>};
    else if constexpr (kind == PdStorageKind_e::Range)
        return {Dt::GetFeatureName(), &RangeFeatureToString<Dt>, &RangeFeatureFromString<Dt>};
    else
        return {Dt::GetFeatureName(), &ArrayFeatureToString<Dt>, &ArrayFeatureFromString<Dt>};
}

template <class... Dt>
constexpr PdSettingsTextFeatures_t MakeTable(PdTraitList<Dt...>)
{
    return {{MakeEntry<Dt>()...}};
}

static_assert(PdCoreDataFeatures_t::sc_count == sc_nSettingsTextFeatureCount, "one line per feature");

constexpr PdSettingsTextFeatures_t sc_features = MakeTable(PdCoreDataFeatures_t{});

}  // namespace

const PdSettingsTextFeatures_t& PdGetSettingsTextFeatures()
{
    return sc_features;
}

const PdSettingsTextFeature* PdFindSettingsTextFeature(const std::string& key)
{
    return PdFindIf(sc_features, [&key](const PdSettingsTextFeature& feature) { return key == feature.name; });
}
