#pragma once
// What a job ticket reads of the definitions of the settings record's members, as one dense table
// in record order. A ticket visits hundreds of members; read from the definitions themselves, each
// enumerated one (1.6 KB with its 28 choice slots) lies on pages of its own, so a first ticket in a
// process spent most of its time waiting for memory. The table keeps only what the writer reads,
// in a few kilobytes, and is computed from the same definition constants at compile time
// (feature_definitions.cpp), so the two cannot disagree.

#include <cstddef>
#include <cstdint>

#include "core/record/definition_records.h"

// The facts of one definition: every shape has the keyword and its mode; an enumerated member
// names its run of choice codes in the view, a number its scaling. A text needs nothing more (its
// capacity is the trait's).
struct PdPjlMemberFacts {
    static constexpr std::uint8_t sc_noDefaultChoice = 0xFF;

    const char* keyword = nullptr;  // the definition's PJL code as it stands: null, empty or a keyword
    std::uint32_t unitValue = 1;    // a number goes to PJL as value x pjlFactor / unitValue
    std::uint32_t pjlFactor = 1;
    PdPdlLanguages::PjlMode_e mode = PdPdlLanguages::PjlMode_None;
    std::uint16_t firstCode = 0;  // where the choices' codes start in the view's code table
    std::uint8_t codeCount = 0;   // the choice slots a value may index: min(optionCount, 28)
    // The choice whose code a value past the codes gets, or sc_noDefaultChoice when that code is
    // null (the default index names no slot, or an empty one).
    std::uint8_t defaultChoice = sc_noDefaultChoice;
};

// The keyword and mode of a definition's codes; enough for a text.
constexpr PdPjlMemberFacts PdPjlFactsOf(const PdPdlLanguages& languages)
{
    PdPjlMemberFacts facts;
    facts.keyword = languages.GetPdlCode(PdPdlLanguages::PdlLanguage_Pjl);
    facts.mode = languages.pjlMode;
    return facts;
}

// A number's keyword, mode and scaling.
template <class T>
constexpr PdPjlMemberFacts PdPjlFactsOf(const PdRangeFeature<T>& definition)
{
    PdPjlMemberFacts facts = PdPjlFactsOf(definition.languages);
    facts.unitValue = definition.unitValue;
    facts.pjlFactor = definition.factors.pjl;
    return facts;
}

struct PdPjlDefinitionView {
    const PdPjlMemberFacts* members;  // one per member of the settings record, in record order
    const char* const* choiceCodes;   // the enumerated members' choice codes, one run after another
    std::size_t choiceCodeCount;

    // The PJL code of an enumerated member's stored choice, or the default choice's for a value
    // past its codes; null when there is none.
    const char* ChoiceCode(const PdPjlMemberFacts& member, unsigned int value) const
    {
        const unsigned int choice = value < member.codeCount ? value : member.defaultChoice;
        return choice < member.codeCount ? choiceCodes[member.firstCode + choice] : nullptr;
    }
};

// The view of every settings-record member's definition; a constant, complete before any reader runs.
extern const PdPjlDefinitionView gc_pjlDefinitionView;
