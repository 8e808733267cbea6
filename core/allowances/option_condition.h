#pragma once
// Conditions on the installed options, as plain constant data: a condition holds when any of its
// terms holds, a term when all of its tests hold, a test when an option is (or is not) one of a
// set of its choices. Option bytes come from preference files, so a byte outside its option's
// choices is never one of them.

#include <cstddef>
#include <cstdint>

#include "core/definitions/definition_enums.h"
#include "core/definitions/feature_definitions.h"
#include "core/record/installable_options.h"

// The definition record of each installed option, as a constant address.
template <class Opt>
struct PdOptionDefinitionOf;
#define PD_INSTALLABLE_OPTION(Name)                                           \
    template <>                                                               \
    struct PdOptionDefinitionOf<Dt##Name> {                                   \
        static constexpr const PdEnumFeature* sc_definition = &gc_df##Name;   \
    };
#include "core/record/installable_options.def"
#undef PD_INSTALLABLE_OPTION

// Bit i stands for choice i; option and feature choices stay below 32.
template <class... E>
constexpr std::uint32_t PdChoiceMask(E... choices)
{
    return ((std::uint32_t{1} << static_cast<unsigned int>(choices)) | ... | std::uint32_t{0});
}

struct PdOptionTest {
    std::size_t offset = 0;                        // the option's byte in PdInstallableOptions
    const PdEnumFeature* definition = nullptr;     // its choices
    std::uint32_t choices = 0;
    bool negated = false;                          // true: holds when the option is none of them
};

struct PdOptionTerm {
    static constexpr unsigned int sc_maxTests = 3;

    constexpr PdOptionTerm() = default;
    constexpr PdOptionTerm(PdOptionTest test) : tests{test}, testCount(1) {}

    PdOptionTest tests[sc_maxTests] = {};
    unsigned int testCount = 0;
};

struct PdOptionCondition {
    static constexpr unsigned int sc_maxTerms = 6;

    constexpr PdOptionCondition() = default;
    constexpr PdOptionCondition(PdOptionTerm term) : terms{term}, termCount(1) {}
    constexpr PdOptionCondition(PdOptionTest test) : PdOptionCondition(PdOptionTerm(test)) {}

    PdOptionTerm terms[sc_maxTerms] = {};
    unsigned int termCount = 0;
    bool always = false;
};

// The option Opt is one of the choices.
template <class Opt, class... E>
constexpr PdOptionTest PdWhen(E... choices)
{
    return {PdInstallableOptionsMemberOf<Opt>::offset, PdOptionDefinitionOf<Opt>::sc_definition,
            PdChoiceMask(choices...), false};
}

// The option Opt is none of the choices (a byte outside its choices included).
template <class Opt, class... E>
constexpr PdOptionTest PdWhenNot(E... choices)
{
    return {PdInstallableOptionsMemberOf<Opt>::offset, PdOptionDefinitionOf<Opt>::sc_definition,
            PdChoiceMask(choices...), true};
}

template <class... Test>
constexpr PdOptionTerm PdAllOf(Test... tests)
{
    static_assert(sizeof...(Test) <= PdOptionTerm::sc_maxTests, "a term holds at most three tests");
    PdOptionTerm term;
    ((term.tests[term.testCount++] = tests), ...);
    return term;
}

template <class... Term>
constexpr PdOptionCondition PdAnyOf(Term... terms)
{
    static_assert(sizeof...(Term) <= PdOptionCondition::sc_maxTerms, "a condition holds at most six terms");
    PdOptionCondition condition;
    ((condition.terms[condition.termCount++] = PdOptionTerm(terms)), ...);
    return condition;
}

constexpr PdOptionCondition PdAlways()
{
    PdOptionCondition condition;
    condition.always = true;
    return condition;
}

bool PdOptionTestHolds(const PdOptionTest& test, const PdInstallableOptions& options);
bool PdOptionConditionHolds(const PdOptionCondition& condition, const PdInstallableOptions& options);
