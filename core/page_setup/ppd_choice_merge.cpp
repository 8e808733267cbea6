#include "core/page_setup/ppd_choice_merge.h"

#include "core/definitions/definition_enums.h"
#include "core/definitions/definition_helpers.h"
#include "core/definitions/feature_definitions.h"
#include "core/engine/constrained_set.h"
#include "core/engine/value_set_catalogue.h"
#include "core/ppd/ppd_feature_codes.h"
#include "core/ppd/ppd_option_codes.h"
#include "core/ppd/print_system_options.h"
#include "core/record/feature_list.h"
#include "util/base/unit_scaling.h"
#include "util/conversions/string_conversions.h"

#include <strings.h>

#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

constexpr PdPdlLanguages::PdlLanguage_e sc_ppd = PdPdlLanguages::PdlLanguage_Ppd;
using Changed_t = std::list<PdDataTraitReference>;

bool IsEmpty(const char* text)
{
    return text == nullptr || text[0] == '\0';
}

bool SameName(const std::string& a, const char* b)
{
    return b != nullptr && strcasecmp(a.c_str(), b) == 0;
}

// One PPD option the driver writes from a record: its choices (the PPD code with the value it
// stands for, a choice index or the index of a range's PPD value), how a value is set, and how the
// record's current choice is read back.
struct MergeEntry {
    const char* keyword;
    std::vector<std::pair<const char*, unsigned int>> choices;
    void (*set)(PdCoreData& record, unsigned int value, const PdInstallableOptions* options, Changed_t* changed);
    std::string (*current)(const PdCoreData& record, const char* keyword);
};

template <class Dt>
void SetThroughEngine(PdCoreData& record, typename Dt::ConstMember_t value, const PdInstallableOptions* options,
                      Changed_t* changed)
{
    PdConstrainedSet<Dt>(record, value, changed, options, PdConstrainedSetFlags_Verification, nullptr);
}

// The choice's value as the feature stores it: its index, or its code for a text that holds one.
template <class Dt>
void SetChoice(PdCoreData& record, unsigned int index, const PdInstallableOptions* options, Changed_t* changed)
{
    if constexpr (Dt::sc_storageKind == PdStorageKind_e::Enumerated) {
        SetThroughEngine<Dt>(record, static_cast<typename Dt::ConstMember_t>(index), options, changed);
    } else {
        static_assert(Dt::sc_storageKind == PdStorageKind_e::Text, "a text that holds a choice's code");
        const PdEnumFeature& definition = Dt::GetFeatureData();
        SetThroughEngine<Dt>(record, definition.options[index].languages.GetPdlCode(sc_ppd), options, changed);
    }
}

// The external finisher's end and middle modes share one PPD option: the mode switched off goes
// first, so the one switched on is the last word.
template <>
void SetChoice<DtThirdPartyFinisherMode>(PdCoreData& record, unsigned int index, const PdInstallableOptions* options,
                                         Changed_t* changed)
{
    const bool middle = index == PdThirdPartyFinisherModePpd_Middle;
    const bool end = index == PdThirdPartyFinisherModePpd_Terminal;
    if (middle) {
        SetThroughEngine<DtThirdPartyFinisherMode>(record, PdThirdPartyFinisherMode_False, options, changed);
        SetThroughEngine<DtThirdPartyFinisherMiddleMode>(record, PdThirdPartyFinisherMiddleMode_True, options, changed);
    } else {
        SetThroughEngine<DtThirdPartyFinisherMiddleMode>(record, PdThirdPartyFinisherMiddleMode_False, options,
                                                         changed);
        SetThroughEngine<DtThirdPartyFinisherMode>(
            record, end ? PdThirdPartyFinisherMode_True : PdThirdPartyFinisherMode_False, options, changed);
    }
}

// A named page size goes in as the print system's page setup does: as the paper group, with its
// name and without custom extents.
template <>
void SetChoice<DtPageSize>(PdCoreData& record, unsigned int index, const PdInstallableOptions* options,
                           Changed_t* changed)
{
    const char* code = DtPageSize::GetFeatureData().options[index].languages.GetPdlCode(sc_ppd);
    const PdPageSizeMultiVals_t paper(code, record.Member<DtPageSizeType>().Val(), 0u, 0u,
                                      static_cast<unsigned char>(index), nullptr, nullptr, nullptr, nullptr, nullptr,
                                      nullptr, nullptr, nullptr);
    PdConstrainedSet<PdPageSizeMultiVals_t>(record, paper, changed, options, PdConstrainedSetFlags_Verification,
                                            nullptr);
}

// A PPD value of a numeric option, scaled back the way the PPD code scales the stored value.
template <class Dt>
void SetRangeValue(PdCoreData& record, unsigned int index, const PdInstallableOptions* options, Changed_t* changed)
{
    const auto& definition = Dt::GetFeatureData();
    using Stored_t = typename Dt::CoreData_t;
    using Parsed_t = std::conditional_t<std::is_signed<Stored_t>::value, int, unsigned int>;
    Parsed_t value{};
    if (!TlConvertFromString(definition.ppdValues[index], value))
        return;
    const unsigned int unit = definition.unitValue == 0 ? 1 : definition.unitValue;
    const unsigned int factor = definition.factors.ppd == 0 ? 1 : definition.factors.ppd;
    SetThroughEngine<Dt>(record, static_cast<Stored_t>(TlConvertFactor(value, factor, unit)), options, changed);
}

// The offset belongs to no member: on offsets the copies unless pages are offset already, off
// offsets nothing.
void SetOffset(PdCoreData& record, unsigned int index, const PdInstallableOptions* options, Changed_t* changed)
{
    if (index != 0) {
        if (record.Member<DtOffsetCopies>().Val() == 0 && record.Member<DtOffsetPages>().Val() == 0)
            SetThroughEngine<DtOffsetCopies>(record, PdOffsetCopies_True, options, changed);
        return;
    }
    SetThroughEngine<DtOffsetCopies>(record, PdOffsetCopies_False, options, changed);
    SetThroughEngine<DtOffsetPages>(record, PdOffsetPages_False, options, changed);
}

std::string ChoiceIn(const PdPpdCodes_t& pairs, const char* keyword)
{
    for (const PdPpdCode_t& pair : pairs) {
        if (SameName(pair.first, keyword))
            return pair.second;
    }
    return std::string();
}

// What the record's PPD codes say under the keyword; the page setup, which the codes leave to the
// print system, by its own definition.
template <class Dt>
std::string CurrentChoice(const PdCoreData& record, const char* keyword)
{
    if constexpr (PdIsExcludedFromPpdCodes<Dt>()) {
        static_cast<void>(keyword);
        const auto code = GetPdlCode4Enums(Dt::GetFeatureData(), PdGetPpdChoice<Dt>(record), sc_ppd);
        return code.second && !IsEmpty(code.first) ? std::string(code.first) : std::string();
    } else {
        const std::list<PdDataTraitReference> only{record.Member<Dt>()};
        PdPpdCodes_t pairs;
        PdConvertToPpdCode(record, pairs, &only);
        return ChoiceIn(pairs, keyword);
    }
}

std::string CurrentOffset(const PdCoreData& record, const char* keyword)
{
    const std::list<PdDataTraitReference> only{record.Member<DtOffsetCopies>(), record.Member<DtOffsetPages>()};
    PdPpdCodes_t pairs;
    PdConvertToPpdCode(record, pairs, &only);
    return ChoiceIn(pairs, keyword);
}

std::vector<std::pair<const char*, unsigned int>> ChoicesOf(const PdEnumFeature& definition);

// The print system's duplex option (core/ppd/print_system_options.h): the sides of the sheet, as
// the driver's duplex and, for a two-sided choice, the binding on that edge of the original as it
// stands in the record.
void SetSides(PdCoreData& record, unsigned int index, const PdInstallableOptions* options, Changed_t* changed)
{
    const PdSidesPpdChoice& sides = sc_sidesPpdChoices[index];
    const bool landscape = record.Member<DtOrientation>().Val() == PdOrientation_Land;
    const char* binding = landscape ? sides.landscapeBinding : sides.portraitBinding;
    if (binding != nullptr) {
        for (const auto& [code, value] : ChoicesOf(DtBinding::GetFeatureData())) {
            if (SameName(binding, code))
                SetThroughEngine<DtBinding>(record, static_cast<DtBinding::ConstMember_t>(value), options, changed);
        }
    }
    for (const auto& [code, value] : ChoicesOf(DtDuplex::GetFeatureData())) {
        if (SameName(sides.duplex, code))
            SetThroughEngine<DtDuplex>(record, static_cast<DtDuplex::ConstMember_t>(value), options, changed);
    }
}

std::string CurrentSides(const PdCoreData& record, const char*)
{
    const std::string duplex = CurrentChoice<DtDuplex>(record, DtDuplex::GetFeatureData().languages.GetPdlCode(sc_ppd));
    std::string binding = CurrentChoice<DtBinding>(record, DtBinding::GetFeatureData().languages.GetPdlCode(sc_ppd));
    // The edges of a landscape original are those of a portrait one turned.
    if (record.Member<DtOrientation>().Val() == PdOrientation_Land) {
        for (const PdSidesPpdChoice& sides : sc_sidesPpdChoices) {
            if (sides.landscapeBinding != nullptr && SameName(binding, sides.landscapeBinding)) {
                binding = sides.portraitBinding;
                break;
            }
        }
    }
    return PdSidesPpdChoiceOf(duplex.c_str(), binding.c_str()).choice;
}

// The print system's media type option: the driver's media type by another name.
std::string CurrentMediaType(const PdCoreData& record, const char*)
{
    return CurrentChoice<DtMediaTypeAuto>(record, DtMediaTypeAuto::GetFeatureData().languages.GetPdlCode(sc_ppd));
}

std::vector<std::pair<const char*, unsigned int>> ChoicesOf(const PdEnumFeature& definition)
{
    std::vector<std::pair<const char*, unsigned int>> choices;
    const unsigned int count =
        definition.optionCount < PdEnumFeature::sc_maxOptions ? definition.optionCount : PdEnumFeature::sc_maxOptions;
    for (unsigned int index = 0; index < count; ++index) {
        const char* code = definition.options[index].languages.GetPdlCode(sc_ppd);
        if (!IsEmpty(code))
            choices.emplace_back(code, index);
    }
    return choices;
}

template <class Dt>
void AddEntries(std::vector<MergeEntry>& entries)
{
    if constexpr (PdHasEnumeratedPpdDefinition<Dt>()) {
        static_assert(Dt::sc_storageKind != PdStorageKind_e::Bytes, "byte arrays have no PPD choices");
        for (const PdEnumFeature* definition : PdGetPpdDefinitions<Dt>()) {
            if (definition == nullptr)
                continue;
            const char* keyword = definition->languages.GetPdlCode(sc_ppd);
            auto choices = ChoicesOf(*definition);
            if (!IsEmpty(keyword) && !choices.empty())
                entries.push_back({keyword, std::move(choices), &SetChoice<Dt>, &CurrentChoice<Dt>});
        }
    } else if constexpr (Dt::sc_storageKind == PdStorageKind_e::Range) {
        const auto& definition = Dt::GetFeatureData();
        const char* keyword = definition.languages.GetPdlCode(sc_ppd);
        std::vector<std::pair<const char*, unsigned int>> values;
        for (unsigned int index = 0; index < std::size(definition.ppdValues) && !IsEmpty(definition.ppdValues[index]);
             ++index)
            values.emplace_back(definition.ppdValues[index], index);
        // As the known PPD options: a numeric option with fewer than two values is none.
        if (!IsEmpty(keyword) && values.size() >= 2)
            entries.push_back({keyword, std::move(values), &SetRangeValue<Dt>, &CurrentChoice<Dt>});
    } else {
        static_cast<void>(entries);
    }
}

// Every option the driver writes from a record, in record order, the offset last: the known PPD
// options, made from the same definitions; then the print system's duplex and media type.
const std::vector<MergeEntry>& Entries()
{
    static const std::vector<MergeEntry> s_entries = [] {
        std::vector<MergeEntry> entries;
        PdCoreDataFeatures_t::ForEach([&entries](auto tag) { AddEntries<typename decltype(tag)::Trait_t>(entries); });
        const char* keyword = gc_dfOffset.languages.GetPdlCode(sc_ppd);
        if (!IsEmpty(keyword))
            entries.push_back({keyword, ChoicesOf(gc_dfOffset), &SetOffset, &CurrentOffset});
        // The options the driver's PPD files carry under the print system's names, which desktop
        // print dialogs hand over in place of the driver's own.
        std::vector<std::pair<const char*, unsigned int>> sides;
        for (unsigned int index = 0; index < sc_sidesPpdChoiceCount; ++index)
            sides.emplace_back(sc_sidesPpdChoices[index].choice, index);
        entries.push_back({sc_sidesPpdOption, std::move(sides), &SetSides, &CurrentSides});
        entries.push_back({sc_mediaTypePpdOption, ChoicesOf(DtMediaTypeAuto::GetFeatureData()),
                           &SetChoice<DtMediaTypeAuto>, &CurrentMediaType});
        return entries;
    }();
    return s_entries;
}

const MergeEntry* EntryOf(const std::string& keyword)
{
    for (const MergeEntry& entry : Entries()) {
        if (SameName(keyword, entry.keyword))
            return &entry;
    }
    return nullptr;
}

// One installable unit's option: its member in the installed options and its definition's choices.
struct InstalledOptionEntry {
    const char* keyword;
    const PdEnumFeature* definition;
    void (*set)(PdInstallableOptions& options, unsigned int index);
};

template <class Dt>
void SetInstalledOption(PdInstallableOptions& options, unsigned int index)
{
    options.Member<Dt>().SetVal(static_cast<unsigned char>(index));
}

// The units read through their trait, from the table of installed options; the device's own
// flags have no PPD option.
const std::vector<InstalledOptionEntry>& InstalledOptionEntries()
{
    static const std::vector<InstalledOptionEntry> s_entries = [] {
        std::vector<InstalledOptionEntry> entries;
        const auto add = [&entries](const PdEnumFeature& definition, void (*set)(PdInstallableOptions&, unsigned int)) {
            const char* keyword = definition.languages.GetPdlCode(sc_ppd);
            if (!IsEmpty(keyword))
                entries.push_back({keyword, &definition, set});
        };
#define PD_PPD_UNIT_Option(Name) add(gc_df##Name, &SetInstalledOption<Dt##Name>);
#define PD_PPD_UNIT_OptionWithoutLookup(Name)
#define PD_PPD_UNIT_None(Name)
#define PD_ENUM_FEATURE(Where, Name, Codes, Label, Default) PD_PPD_UNIT_##Where(Name)
#include "core/definitions/tables/enum_installable_options.def"
#undef PD_ENUM_FEATURE
#undef PD_PPD_UNIT_None
#undef PD_PPD_UNIT_OptionWithoutLookup
#undef PD_PPD_UNIT_Option
        return entries;
    }();
    return s_entries;
}

const InstalledOptionEntry* InstalledOptionEntryOf(const std::string& keyword)
{
    for (const InstalledOptionEntry& entry : InstalledOptionEntries()) {
        if (SameName(keyword, entry.keyword))
            return &entry;
    }
    return nullptr;
}

}  // namespace

const char* PdFindRecordPpdOption(const std::string& keyword)
{
    const MergeEntry* entry = EntryOf(keyword);
    return entry == nullptr ? nullptr : entry->keyword;
}

PdPpdChoiceMerge_e PdMergePpdChoice(PdCoreData& record, const std::string& keyword, const std::string& choice,
                                    const PdInstallableOptions* options, std::list<PdDataTraitReference>* changed)
{
    const MergeEntry* entry = EntryOf(keyword);
    if (entry == nullptr)
        return PdPpdChoiceMerge_e::UnknownOption;
    for (const auto& [code, value] : entry->choices) {
        if (!SameName(choice, code))
            continue;
        entry->set(record, value, options, changed);
        return SameName(entry->current(record, entry->keyword), code) ? PdPpdChoiceMerge_e::Taken
                                                                      : PdPpdChoiceMerge_e::NotTaken;
    }
    return PdPpdChoiceMerge_e::UnknownChoice;
}

std::string PdGetRecordPpdChoice(const PdCoreData& record, const std::string& keyword)
{
    const MergeEntry* entry = EntryOf(keyword);
    return entry == nullptr ? std::string() : entry->current(record, entry->keyword);
}

bool PdIsInstalledOptionPpdKeyword(const std::string& keyword)
{
    return InstalledOptionEntryOf(keyword) != nullptr;
}

bool PdMergeInstalledOptionPpdChoice(PdInstallableOptions& options, const std::string& keyword,
                                     const std::string& choice)
{
    const InstalledOptionEntry* entry = InstalledOptionEntryOf(keyword);
    if (entry == nullptr)
        return false;
    for (const auto& [code, index] : ChoicesOf(*entry->definition)) {
        if (SameName(choice, code)) {
            entry->set(options, index);
            return true;
        }
    }
    return false;
}
