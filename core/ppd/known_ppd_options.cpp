/*
 * Builds the list of PPD keywords and choices by walking the record's feature list. Each feature
 * is sent at compile time to the enumerated or the numeric builder, or to neither, and the
 * builders append to the caller's vector, which is the only state they share.
 */
#include "core/ppd/known_ppd_options.h"

#include <cstddef>

#include "core/ppd/ppd_feature_codes.h"
#include "core/record/feature_list.h"

namespace {

constexpr PdPdlLanguages::PdlLanguage_e sc_ppd = PdPdlLanguages::PdlLanguage_Ppd;

bool IsEmpty(const char* text)
{
    return text == nullptr || text[0] == '\0';
}

// Must accept the same features as the branches of GetAllKnownPpdOptionsOf, since the count
// asserted below is taken from this test and not from the real walk.
template <class Dt>
constexpr bool IsVisited()
{
    return Dt::sc_storageKind == PdStorageKind_e::Range || PdHasEnumeratedPpdDefinition<Dt>();
}

static_assert(PdCountFeaturesIf([](auto tag) { return IsVisited<typename decltype(tag)::Trait_t>(); }) ==
                  sc_knownPpdOptionsVisits,
              "every enumerated and numeric feature and the 14 texts with choices");

// Enumerated features and texts with choices, each under every PPD definition it writes.
template <class Dt>
void GetAllKnownPpdOptionsSingle(PdKnownPpdOptions_t& options)
{
    // A feature with two definitions, such as DtPIPrinterAndDeviceName, can add two entries, each
    // under its own keyword.
    for (const PdEnumFeature* definition : PdGetPpdDefinitions<Dt>()) {
        if (definition != nullptr)
            GetAllKnownPpdOptionsFeatureGeneric(definition->languages.GetPdlCode(sc_ppd), *definition, options);
    }
}

template <class Dt>
void GetAllKnownPpdOptionsOf(PdKnownPpdOptions_t& options)
{
    if constexpr (PdHasEnumeratedPpdDefinition<Dt>())
        GetAllKnownPpdOptionsSingle<Dt>(options);
    else if constexpr (Dt::sc_storageKind == PdStorageKind_e::Range)
        GetAllKnownPpdOptionsRange(Dt::GetFeatureData(), options);
    else
        static_cast<void>(options);
}

}  // namespace

void GetAllKnownPpdOptionsFeatureGeneric(const char* keyword, const PdEnumFeature& definition,
                                         PdKnownPpdOptions_t& options)
{
    if (IsEmpty(keyword))
        return;
    // Caps the count so that the loop never reads an option at or beyond sc_maxOptions.
    const unsigned int count =
        definition.optionCount < PdEnumFeature::sc_maxOptions ? definition.optionCount : PdEnumFeature::sc_maxOptions;
    PdPpdChoicePairs_t pairs;
    for (unsigned int choice = 0; choice < count; ++choice) {
        const char* code = definition.options[choice].languages.GetPdlCode(sc_ppd);
        if (!IsEmpty(code))
            pairs.emplace_back(keyword, code);
    }
    if (!pairs.empty())
        options.emplace_back(keyword, std::move(pairs));
}

template <class T>
void GetAllKnownPpdOptionsRange(const PdRangeFeature<T>& definition, PdKnownPpdOptions_t& options)
{
    const char* keyword = definition.languages.GetPdlCode(sc_ppd);
    if (IsEmpty(keyword))
        return;
    PdPpdChoicePairs_t pairs;
    for (const char* value : definition.ppdValues) {
        // The first empty text ends the list: 10, 20, empty, 30 would give two pairs.
        if (IsEmpty(value))
            break;
        pairs.emplace_back(keyword, value);
    }
    if (pairs.size() >= 2)
        options.emplace_back(keyword, std::move(pairs));
}

// The template's body is visible only in this file, so other files link against these two
// instantiations; a range of another value type needs a line of its own.
template void GetAllKnownPpdOptionsRange<unsigned int>(const PdRangeFeature<unsigned int>&, PdKnownPpdOptions_t&);
template void GetAllKnownPpdOptionsRange<int>(const PdRangeFeature<int>&, PdKnownPpdOptions_t&);

void PdGetAllKnownPpdOptions(PdKnownPpdOptions_t& options)
{
    // The builders only append, so without this a second call on the same vector would double the
    // entries.
    options.clear();
    PdCoreDataFeatures_t::ForEach([&](auto tag) {
        using Dt = typename decltype(tag)::Trait_t;
        GetAllKnownPpdOptionsOf<Dt>(options);
    });
}
