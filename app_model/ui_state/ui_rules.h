#pragma once
// The UI-state rule tables as data, and the small engine that walks them. A row has a kind, the
// items it decides and a condition:
// - kind Disable decides on (enabled, disabled), kind Hide on (shown, hidden);
// - an item is a whole feature (one DecideAll) or a feature with listed choice indexes (one
//   DecideOne per value, in the order written);
// - every decision of a row is made with restrict = the row's condition: true restricts, false
//   records an allowing decision;
// - kind DisableOrHideWhenExtended decides on (shown, hidden) in constraints mode 2, on (enabled,
//   disabled) otherwise;
// - a condition is one or more conjunctions of terms joined by PdUiOr (none: "always", which
//   restricts); a term compares a feature's stored value with one choice (negated: "is not"), or
//   asks a predicate of the record, the installed options and the customer data;
// - a condition has alternatives, and the row decides once per alternative, in order, each time
//   with restrict = that alternative: each conjunction in the order written, and within one, each
//   combination of one choice of every term that lists several ("is one of"), the first such term
//   varying slowest (the feature has that choice, the other terms hold). A term's alternative
//   tests its one choice (negated: "is not" that choice). The row restricts when any alternative
//   holds;
// - a guard ("only when G: C") is written as a condition, and holds when one of its conjunctions
//   holds, a term that lists several choices holding when the feature has one of them (negated:
//   none of them); when it does not hold the row decides nothing, not even allowing decisions;
// - a row with a decide function (a loop over a device list) makes its decisions through it, on its
//   kind's pair, in place of items and condition; a guard still applies;
// - rows apply in table order, each whatever earlier rows decided: conditions read the record, the
//   options and the customer data, never the state.
//
// Features are named through PdMember with the record and the options object the rule set was
// given, so that decisions name the very members the application's queries name.
//
// Written out, a row looks like this:
//   {PdUiRule::Hide,
//    {{&PdUiFeature<DtFold>, {PdFold_Letter, PdFold_Z}}, {&PdUiFeature<DtStaple>, {}}},
//    {},                                                      // no guard
//    {{&PdUiIs<DtLayout>, {PdLayout_Booklet, PdLayout_CutInTwo}, false}}}
// and a condition of two conjunctions, "the stapler is missing, or no stacker and no saddle unit":
//    {{&PdUiIs<DtStapler>, {PdStapler_None}, false},
//     PdUiOr,
//     {&PdUiIs<DtStacker>, {PdStacker_None}, false}, {&PdUiIs<DtSaddleUnit>, {PdSaddleUnit_None}, false}}

#include <cstddef>
#include <initializer_list>

#include "app_model/ui_state/ui_state.h"
#include "app_model/ui_state/ui_state_data.h"
#include "core/engine/predicates.h"
#include "core/record/member_access.h"

// What a condition reads. The customer data is always given: without it no rule runs.
struct PdUiRuleInput {
    const PdCoreData& record;
    const PdInstallableOptions& options;
    const PdCustomerSpecificUiConstraintData& data;
};

using PdUiFeature_t = const PdDataTrait& (*)(const PdCoreData& record, const PdInstallableOptions& options);
// A term's test of one choice (a predicate without choices is asked with 0).
using PdUiTest_t = bool (*)(const PdUiRuleInput& input, unsigned long choice);

template <class Dt>
const PdDataTrait& PdUiFeature(const PdCoreData& record, const PdInstallableOptions& options)
{
    return PdMember<Dt>(record, options);
}

// The feature's stored value is the choice (an installed option reads the options object).
template <class Dt>
bool PdUiIs(const PdUiRuleInput& input, unsigned long choice)
{
    return PdIsEqual<Dt>(input.record, &input.options, choice);
}

// Makes a row's decisions on the pair (allowing, restricting).
using PdUiDecide_t = void (*)(const PdUiRuleInput& input, PdUiStateBase::Entries_t& allowing,
                              PdUiStateBase::Entries_t& restricting);

struct PdUiItem {
    PdUiFeature_t feature;
    std::initializer_list<unsigned long> values;  // none: the whole feature
};

struct PdUiTerm {
    PdUiTest_t test;  // none: PdUiOr
    std::initializer_list<unsigned long> choices;  // none: a predicate; several: one alternative each
    bool negated;
};

// Joins the conjunctions of a condition.
inline constexpr PdUiTerm PdUiOr{nullptr, {}, false};

struct PdUiRule {
    enum Kind_e : int { Disable = 0, Hide = 1, DisableOrHideWhenExtended = 2 };

    Kind_e kind;
    std::initializer_list<PdUiItem> items;
    std::initializer_list<PdUiTerm> guard;      // none: no guard
    std::initializer_list<PdUiTerm> condition;  // none: always
    PdUiDecide_t decide = nullptr;              // set: decides in place of items and condition
};

// A table of rows, in order; a table written as an array converts.
class PdUiRuleTable {
public:
    constexpr PdUiRuleTable() = default;
    template <std::size_t N>
    constexpr PdUiRuleTable(const PdUiRule (&rows)[N]) : m_rows(rows), m_count(N)  // NOLINT: a table is its rows
    {
    }

    constexpr const PdUiRule* begin() const { return m_rows; }
    constexpr const PdUiRule* end() const { return m_rows + m_count; }
    constexpr std::size_t size() const { return m_count; }

private:
    const PdUiRule* m_rows = nullptr;
    std::size_t m_count = 0;
};

// The tables the frame applies, in its order: layout, imposition and paper size; finishing, cover,
// marks and colour; output, authentication, tabs, media and perfect binding, up to and including the
// paper-profile choice rows (the media data's automatic rules follow them), then the rest.
struct PdUiRuleSet {
    PdUiRuleTable layoutRules;
    PdUiRuleTable finishingRules;
    PdUiRuleTable outputRulesBeforeMedia;
    PdUiRuleTable outputRulesAfterMedia;
};

// The driver's rule set.
const PdUiRuleSet& PdGetUiRuleSet();

// Applies the rows of `table` in order to the four lists.
void PdApplyUiRules(const PdUiRuleTable& table, const PdUiRuleInput& input, PdUiStateBase::Entries_t& enabled,
                    PdUiStateBase::Entries_t& disabled, PdUiStateBase::Entries_t& shown,
                    PdUiStateBase::Entries_t& hidden);
// Applies the rows of a table of Hide rows that read only the record and the options (their
// conditions see empty device lists in constraints mode 0) to the pair (shown, hidden).
void PdApplyUiHideRules(const PdUiRuleTable& table, const PdCoreData& record, const PdInstallableOptions& options,
                        PdUiStateBase::Entries_t& shown, PdUiStateBase::Entries_t& hidden);

// Whether no condition or guard of the table starts or ends with PdUiOr or repeats it: an empty
// conjunction would hold always.
constexpr bool PdJoinsOnlyConjunctions(std::initializer_list<PdUiTerm> terms)
{
    bool empty = true;
    for (const PdUiTerm& term : terms) {
        const bool joins = term.test == nullptr;
        if (joins && empty)
            return false;
        empty = joins;
    }
    return terms.size() == 0 || !empty;
}

constexpr bool PdJoinsOnlyConjunctions(const PdUiRuleTable& table)
{
    for (const PdUiRule& row : table)
        if (!PdJoinsOnlyConjunctions(row.condition) || !PdJoinsOnlyConjunctions(row.guard))
            return false;
    return true;
}

// Whether every row of the table hides: such a table never touches (enabled, disabled).
constexpr bool PdHasOnlyHideRows(const PdUiRuleTable& table)
{
    for (const PdUiRule& row : table)
        if (row.kind != PdUiRule::Hide)
            return false;
    return true;
}
