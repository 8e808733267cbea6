/*
 * Translates between PPD option keywords and the settings record or the installed options. Entries
 * holds one table of record options made from the feature definitions; a merge finds the keyword
 * there, sets the choice through the constraint engine and then reads it back to see whether it
 * held. The same read-back lets PdPrintSystemValueOf find the print system value whose driver
 * choices the record currently holds. Installed options use a second table and are stored
 * directly, without the engine.
 */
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

// Ignores letter case. A null name matches nothing, while two empty ones do match.
bool SameName(const std::string& a, const char* b)
{
    return b != nullptr && strcasecmp(a.c_str(), b) == 0;
}

// One PPD option the driver writes from a record: its choices (the PPD code with the value it
// stands for, a choice index or the index of a range's PPD value), how a value is set, and how the
// record's current choice is read back.
struct MergeEntry {
    // Kept as a pointer, not copied, so the definition's text has to outlive the table.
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
        // The index must be one that ChoicesOf handed out for this definition: that keeps it
        // inside options and makes sure the option has a PPD code.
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
    // The index is the PPD's own choice, not a stored value. Middle clears the first mode and then
    // sets the middle mode, Terminal does the reverse, and any other index clears both.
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
    // The index doubles as the page size value of the group. The type stays the record's own, as
    // the choice supplies none.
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
    // A text that does not parse leaves the record untouched; PdMergePpdChoice learns the outcome
    // from its read-back.
    if (!TlConvertFromString(definition.ppdValues[index], value))
        return;
    // A zero unit or factor counts as 1, so a definition that sets neither converts with 1 and 1.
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
    // Both are cleared without a test, so the result does not depend on which one was on.
    SetThroughEngine<DtOffsetCopies>(record, PdOffsetCopies_False, options, changed);
    SetThroughEngine<DtOffsetPages>(record, PdOffsetPages_False, options, changed);
}

std::string ChoiceIn(const PdPpdCodes_t& pairs, const char* keyword)
{
    // The first pair with the keyword wins. Without one the result is empty and matches no listed
    // choice, since the record's option table holds non-empty codes only.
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
        // Both the flag and the text are tested, because a std::string must not be built from a
        // null pointer.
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

std::vector<std::pair<const char*, unsigned int>> ChoicesOf(const PdEnumFeature& definition)
{
    std::vector<std::pair<const char*, unsigned int>> choices;
    const unsigned int count =
        definition.optionCount < PdEnumFeature::sc_maxOptions ? definition.optionCount : PdEnumFeature::sc_maxOptions;
    for (unsigned int index = 0; index < count; ++index) {
        const char* code = definition.options[index].languages.GetPdlCode(sc_ppd);
        // Choices without a PPD code are left out, but the others keep their position: with codes
        // at 0 and 2 alone, the pairs carry 0 and 2, not 0 and 1. The setters rely on that to
        // index options.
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
        // One trait may have several definitions, each giving an entry with its own keyword. They
        // share the trait's setter and reader, so the keyword is what tells CurrentChoice which of
        // the PPD codes to return.
        for (const PdEnumFeature* definition : PdGetPpdDefinitions<Dt>()) {
            if (definition == nullptr)
                continue;
            const char* keyword = definition->languages.GetPdlCode(sc_ppd);
            auto choices = ChoicesOf(*definition);
            // Without a keyword or a single choice no entry is made, so a merge answers
            // UnknownOption.
            if (!IsEmpty(keyword) && !choices.empty())
                entries.push_back({keyword, std::move(choices), &SetChoice<Dt>, &CurrentChoice<Dt>});
        }
    } else if constexpr (Dt::sc_storageKind == PdStorageKind_e::Range) {
        const auto& definition = Dt::GetFeatureData();
        const char* keyword = definition.languages.GetPdlCode(sc_ppd);
        std::vector<std::pair<const char*, unsigned int>> values;
        // Reading ends at the first empty text or at the end of the array, so a value after a gap
        // is not offered. The index stored is the one SetRangeValue uses to find the text again.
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
// options, made from the same definitions.
const std::vector<MergeEntry>& Entries()
{
    // Built once, on the first call; C++ guards the initialisation of a local static against
    // concurrent callers. Nothing alters the vector later, so the pointers EntryOf returns stay
    // valid until static objects are destroyed at exit.
    static const std::vector<MergeEntry> s_entries = [] {
        std::vector<MergeEntry> entries;
        PdCoreDataFeatures_t::ForEach([&entries](auto tag) { AddEntries<typename decltype(tag)::Trait_t>(entries); });
        const char* keyword = gc_dfOffset.languages.GetPdlCode(sc_ppd);
        if (!IsEmpty(keyword))
            entries.push_back({keyword, ChoicesOf(gc_dfOffset), &SetOffset, &CurrentOffset});
        return entries;
    }();
    return s_entries;
}

const MergeEntry* EntryOf(const std::string& keyword)
{
    // The first match in table order wins if two entries share a keyword.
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
    // Narrowed to unsigned char and stored as it is; nothing here adjusts other units.
    options.Member<Dt>().SetVal(static_cast<unsigned char>(index));
}

// The units read through their trait, from the table of installed options; the device's own
// flags have no PPD option.
const std::vector<InstalledOptionEntry>& InstalledOptionEntries()
{
    static const std::vector<InstalledOptionEntry> s_entries = [] {
        std::vector<InstalledOptionEntry> entries;
        // Unlike AddEntries, this checks the keyword alone: a unit without coded choices is still
        // a known keyword, though no choice for it can be merged.
        const auto add = [&entries](const PdEnumFeature& definition, void (*set)(PdInstallableOptions&, unsigned int)) {
            const char* keyword = definition.languages.GetPdlCode(sc_ppd);
            if (!IsEmpty(keyword))
                entries.push_back({keyword, &definition, set});
        };
// Where in a table row picks one of these three macros. A row marked Option and named X adds
// gc_dfX with the setter for DtX; the other two expand to nothing.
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
    // The table's own spelling is returned, not the caller's, and the pointer does not depend on
    // the caller's string.
    return entry == nullptr ? nullptr : entry->keyword;
}

PdPpdChoiceMerge_e PdMergePpdChoice(PdCoreData& record, const std::string& keyword, const std::string& choice,
                                    const PdInstallableOptions* options, std::list<PdDataTraitReference>* changed)
{
    const MergeEntry* entry = EntryOf(keyword);
    if (entry == nullptr)
        return PdPpdChoiceMerge_e::UnknownOption;
    // A repeated code is settled by its first occurrence. If no code matches, the record is left
    // untouched.
    for (const auto& [code, value] : entry->choices) {
        if (!SameName(choice, code))
            continue;
        entry->set(record, value, options, changed);
        // The engine can leave the record with another value than the one asked for, so the answer
        // comes from the record itself. For the offset option, set does nothing when pages are
        // offset already, and the read-back alone decides.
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

PdIppOrientation_e PdIppOrientationOf(const PdCoreData& record)
{
    // Any value other than PdOrientation_Land counts as portrait; the result is never Any.
    return record.Member<DtOrientation>().Val() == PdOrientation_Land ? PdIppOrientation_e::Landscape
                                                                       : PdIppOrientation_e::Portrait;
}

bool PdRecordHoldsPrintSystemValue(const PdCoreData& record, const PdPrintSystemValue& value)
{
    // All driver choices have to hold, each by its main or its alternative name. A value without
    // choices passes trivially, which is why PdPrintSystemValueOf sorts those out before calling
    // here.
    for (std::size_t index = 0; index < PdDriverChoiceCount(value); ++index) {
        const PdDriverChoice& choice = value.choices[index];
        const std::string current = PdGetRecordPpdChoice(record, choice.keyword);
        if (!SameName(current, choice.choice) && !SameName(current, choice.alsoStanding))
            return false;
    }
    return true;
}

const PdPrintSystemValue* PdPrintSystemValueOf(const PdCoreData& record, const PdPrintSystemAttribute& attribute)
{
    const PdIppOrientation_e orientation = PdIppOrientationOf(record);
    const PdPrintSystemValue* automatic = nullptr;
    for (std::size_t index = 0; index < attribute.valueCount; ++index) {
        const PdPrintSystemValue& value = attribute.values[index];
        // Values made for the other orientation are skipped, so two values with equal driver
        // choices can be told apart by orientation.
        if (!value.offered || (value.orientation != PdIppOrientation_e::Any && value.orientation != orientation))
            continue;
        if (PdDriverChoiceCount(value) == 0) {
            // A value with no driver choices would fit any record, so it is only remembered, the
            // first one counting. If it stands first and the third value holds, the third is
            // returned.
            automatic = automatic != nullptr ? automatic : &value;
            continue;
        }
        if (PdRecordHoldsPrintSystemValue(record, value))
            return &value;
    }
    // Null if nothing holds and no such fallback is offered.
    return automatic;
}

std::string PdGetPrintSystemChoice(const PdCoreData& record, const std::string& ppdOption)
{
    const PdPrintSystemAttribute* attribute = PdFindPrintSystemOption(ppdOption.c_str());
    // An option that is not found, or one with no value that fits, ends in an empty string.
    const PdPrintSystemValue* value = attribute != nullptr ? PdPrintSystemValueOf(record, *attribute) : nullptr;
    return value != nullptr ? PdPrintSystemChoiceOf(*value) : std::string();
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
    // The vector is a temporary that the range-based loop keeps alive. The index is the option's
    // position in the definition, and that position is what gets stored.
    for (const auto& [code, index] : ChoicesOf(*entry->definition)) {
        if (SameName(choice, code)) {
            entry->set(options, index);
            return true;
        }
    }
    // An unknown keyword and an unknown choice both give false, with the options unchanged.
    return false;
}
