#include "core/ppd/ppd_option_codes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "core/definitions/definition_helpers.h"
#include "core/ppd/ppd_feature_codes.h"
#include "core/record/feature_list.h"

namespace {

using Only_t = std::list<PdDataTraitReference>;
constexpr PdPdlLanguages::PdlLanguage_e sc_ppd = PdPdlLanguages::PdlLanguage_Ppd;

bool IsEmpty(const char* text)
{
    return text == nullptr || text[0] == '\0';
}

template <class Dt>
bool TakesPart(const PdCoreData& record, const Only_t* only)
{
    return only == nullptr || PdIsTraitInTraits(*only, record.Member<Dt>());
}

// The pair of each of the feature's PPD definitions for one choice; all of them or none.
template <class Dt>
bool ConvertToPpdCodeSingle(const PdCoreData& record, PdPpdCodes_t& pairs, const Only_t* only)
{
    if (!TakesPart<Dt>(record, only))
        return false;
    const PdPpdDefinitions_t definitions = PdGetPpdDefinitions<Dt>();
    const std::uint32_t choice = PdGetPpdChoice<Dt>(record);
    PdPpdCodes_t found;
    for (const PdEnumFeature* definition : definitions) {
        if (definition == nullptr)
            continue;
        const char* keyword = definition->languages.GetPdlCode(sc_ppd);
        const char* code = GetPdlCode4Enums(*definition, choice, sc_ppd).first;
        if (IsEmpty(keyword) || IsEmpty(code))
            return false;
        found.emplace_back(keyword, code);
    }
    pairs.insert(pairs.end(), found.begin(), found.end());
    return true;
}

// The PPD offers a fixed list of values; the stored value picks the nearest one.
template <class Dt>
bool ConvertToPpdCodeRange(const PdCoreData& record, PdPpdCodes_t& pairs, const Only_t* only)
{
    if (!TakesPart<Dt>(record, only))
        return false;
    const auto& definition = Dt::GetFeatureData();
    const char* keyword = definition.languages.GetPdlCode(sc_ppd);
    if (IsEmpty(keyword))
        return false;
    using Stored_t = typename Dt::CoreData_t;
    // Scaled in unsigned 32 bits; the result goes back to the stored type, so a 16-bit value is cut
    // to 16 bits and a signed one is read back as signed.
    const std::uint32_t unit = definition.unitValue == 0 ? 1 : definition.unitValue;
    const std::uint32_t scaled =
        static_cast<std::uint32_t>(record.Member<Dt>().Val()) * definition.factors.ppd / unit;
    using Parsed_t = std::conditional_t<std::is_signed<Stored_t>::value, int, unsigned int>;
    const std::string text = FindNearestValue<Parsed_t>(definition.ppdValues, PdRangeFeature<Parsed_t>::sc_maxPpdValues,
                                                        static_cast<Stored_t>(scaled));
    if (text.empty())
        return false;
    pairs.emplace_back(keyword, text);
    return true;
}

// Texts holding a profile or table name write that name as the choice; other texts have no PPD
// option.
template <class Dt>
bool ConvertToPpdCodeArray(const PdCoreData& record, PdPpdCodes_t& pairs, const Only_t* only)
{
    if constexpr (!PdHasEnumeratedPpdDefinition<Dt>()) {
        static_cast<void>(record);
        static_cast<void>(pairs);
        static_cast<void>(only);
        return false;
    } else {
        if (!TakesPart<Dt>(record, only))
            return false;
        const PdEnumFeature& definition = Dt::GetFeatureData();
        const char* keyword = definition.languages.GetPdlCode(sc_ppd);
        if (IsEmpty(keyword))
            return false;
        // A record from outside may lack the terminator; never read past the member.
        const char* stored = record.Member<Dt>().Val();
        const std::string text(stored, strnlen(stored, Dt::sc_count));
        const char* code = GetPdlCode4Enums(definition, text.c_str(), sc_ppd).first;
        if (IsEmpty(code))
            return false;
        pairs.emplace_back(keyword, code);
        return true;
    }
}

// The offset option belongs to no member: it is on when copies or pages are offset.
bool ConvertOffsetToPpdCode(const PdCoreData& record, PdPpdCodes_t& pairs, const Only_t* only)
{
    if (only != nullptr && !PdIsTraitInTraits(*only, record.Member<DtOffsetCopies>()) &&
        !PdIsTraitInTraits(*only, record.Member<DtOffsetPages>()))
        return false;
    const char* keyword = gc_dfOffset.languages.GetPdlCode(sc_ppd);
    if (IsEmpty(keyword))
        return false;
    const bool offset =
        record.Member<DtOffsetCopies>().Val() != 0 || record.Member<DtOffsetPages>().Val() != 0;
    const char* code = GetPdlCode4Enums(gc_dfOffset, offset, sc_ppd).first;
    if (IsEmpty(code))
        return false;
    pairs.emplace_back(keyword, code);
    return true;
}

template <class Dt>
void ConvertToPpdCode(const PdCoreData& record, PdPpdCodes_t& pairs, const Only_t* only)
{
    if constexpr (PdIsExcludedFromPpdCodes<Dt>())
        return;
    else if constexpr (Dt::sc_storageKind == PdStorageKind_e::Enumerated)
        ConvertToPpdCodeSingle<Dt>(record, pairs, only);
    else if constexpr (Dt::sc_storageKind == PdStorageKind_e::Range)
        ConvertToPpdCodeRange<Dt>(record, pairs, only);
    else
        ConvertToPpdCodeArray<Dt>(record, pairs, only);
}

// Each feature's conversion by its place in the record, in record order, so that a list of
// changed features reaches its few conversions without visiting the others.
using Converter_t = void (*)(const PdCoreData& record, PdPpdCodes_t& pairs, const Only_t* only);

struct FeatureConverter {
    std::size_t offset;
    Converter_t convert;  // null for the features that never give a pair
};

template <class Dt>
constexpr FeatureConverter MakeConverter()
{
    if constexpr (PdIsExcludedFromPpdCodes<Dt>())
        return {PdCoreDataMemberOf<Dt>::offset, nullptr};
    else
        return {PdCoreDataMemberOf<Dt>::offset, &ConvertToPpdCode<Dt>};
}

template <class... Dt>
constexpr std::array<FeatureConverter, sizeof...(Dt)> MakeConverters(PdTraitList<Dt...>)
{
    return {{MakeConverter<Dt>()...}};
}

constexpr std::array<FeatureConverter, PdCoreDataFeatures_t::sc_count> sc_converters =
    MakeConverters(PdCoreDataFeatures_t{});

constexpr bool InRecordOrder()
{
    for (std::size_t i = 1; i < sc_converters.size(); ++i) {
        if (sc_converters[i - 1].offset >= sc_converters[i].offset)
            return false;
    }
    return true;
}
static_assert(InRecordOrder(), "the members follow each other in the record");

// The places in the record of the listed members of `record`, ascending and each once; a name of
// anything else (another record's member, the sentinel) has no place.
std::vector<std::size_t> PlacesOf(const PdCoreData& record, const Only_t& only)
{
    const auto image = reinterpret_cast<std::uintptr_t>(record.GetImage());
    std::vector<std::size_t> places;
    places.reserve(only.size());
    for (const PdDataTraitReference& reference : only) {
        const auto address = reinterpret_cast<std::uintptr_t>(reference.Get());
        if (address >= image && address - image < sizeof(PdCoreData))
            places.push_back(static_cast<std::size_t>(address - image));
    }
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    return places;
}

}  // namespace

void PdConvertToPpdCode(const PdCoreData& record, PdPpdCodes_t& pairs, const std::list<PdDataTraitReference>* only)
{
    pairs.clear();
    if (only == nullptr) {
        for (const FeatureConverter& converter : sc_converters) {
            if (converter.convert != nullptr)
                converter.convert(record, pairs, nullptr);
        }
    } else {
        for (std::size_t place : PlacesOf(record, *only)) {
            const auto found = std::lower_bound(
                sc_converters.begin(), sc_converters.end(), place,
                [](const FeatureConverter& converter, std::size_t wanted) { return converter.offset < wanted; });
            if (found != sc_converters.end() && found->offset == place && found->convert != nullptr)
                found->convert(record, pairs, only);
        }
    }
    ConvertOffsetToPpdCode(record, pairs, only);
}
