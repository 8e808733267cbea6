// The frame of the UI-state rule set and the engine that applies its tables. The two automatic rule
// sets it calls are in ui_media_rules.cpp and ui_installed_option_rules.cpp.

#include "app_model/ui_state/ui_rules.h"

#include "app_model/ui_state/ui_rule_tables.h"
#include "core/paper/page_size_data.h"

namespace {

using Entries_t = PdUiStateBase::Entries_t;

// The separator is recognised by its null test alone, so code that walks a term list has to ask
// this before calling Holds, which calls the test unconditionally.
bool IsOr(const PdUiTerm& term)
{
    return term.test == nullptr;
}

// Comparing with the flag inverts the result for a negated term: a test that gives true with
// negated set yields false.
bool Holds(const PdUiTerm& term, const PdUiRuleInput& input, unsigned long choice)
{
    return term.test(input, choice) != term.negated;
}

// A term taken as one test: a predicate, one choice, or (in a guard) any of its choices.
bool Holds(const PdUiTerm& term, const PdUiRuleInput& input)
{
    // A predicate ignores choices, so 0 is passed only to fill the parameter.
    if (term.choices.size() == 0)
        return Holds(term, input, 0);
    bool any = false;
    for (unsigned long choice : term.choices)
        any = any || term.test(input, choice);
    // Negation comes after the search, so a negated list means "none of these". With choices {A,
    // B} negated and A stored, this gives false, whereas DecideAlternatives negates choice by
    // choice and gets false for A but true for B.
    return any != term.negated;
}

// A guard: one of its conjunctions holds.
bool Holds(std::initializer_list<PdUiTerm> terms, const PdUiRuleInput& input)
{
    // Starting from true makes an empty guard hold, so a row without a guard always goes on to its
    // decisions.
    bool conjunction = true;
    for (const PdUiTerm& term : terms) {
        if (IsOr(term)) {
            if (conjunction)
                return true;
            conjunction = true;
        } else {
            conjunction = conjunction && Holds(term, input);
        }
    }
    return conjunction;
}

void Decide(const PdUiRule& row, bool restrict, const PdUiRuleInput& input, Entries_t& allowing,
            Entries_t& restricting)
{
    for (const PdUiItem& item : row.items) {
        // The feature is looked up in the record and options of this very input, so a decision
        // refers to their members and not to a copy.
        const PdDataTrait& feature = item.feature(input.record, input.options);
        if (item.values.size() == 0)
            PdUiStateBase::DecideAll(feature, restrict, allowing, restricting);
        for (unsigned long value : item.values)
            PdUiStateBase::DecideOne(feature, restrict, value, allowing, restricting);
    }
}

// Decides once per alternative of the conjunction's terms from `term` to `end`, given whether the
// terms before hold for the alternative being built: the terms that list several choices are its
// dimensions, the first varying slowest.
void DecideAlternatives(const PdUiRule& row, const PdUiTerm* term, const PdUiTerm* end, bool holds,
                        const PdUiRuleInput& input, Entries_t& allowing, Entries_t& restricting)
{
    // Terms with at most one choice add no alternatives and are folded into `holds`. Once it is
    // false, the && skips the remaining tests, but the walk goes on because later terms may still
    // multiply the decisions.
    for (; term != end && term->choices.size() <= 1; ++term)
        holds = holds && Holds(*term, input);
    if (term == end) {
        // This is reached with `holds` false as well, which records an allowing decision instead
        // of none.
        Decide(row, holds, input, allowing, restricting);
        return;
    }
    // Each choice recurses over the remaining terms, so the decisions multiply: terms with 2 and 3
    // choices give 6, in the order (1,1), (1,2), (1,3), (2,1), (2,2), (2,3).
    for (unsigned long choice : term->choices)
        DecideAlternatives(row, term + 1, end, holds && Holds(*term, input, choice), input, allowing, restricting);
}

void Apply(const PdUiRule& row, const PdUiRuleInput& input, Entries_t& allowing, Entries_t& restricting)
{
    if (!Holds(row.guard, input))
        return;
    const PdUiTerm* conjunction = row.condition.begin();
    // The loop has no end test of its own because the last conjunction must be decided at the end
    // position too. For A, PdUiOr, B, C it decides on [A] and then on [B, C]. An empty condition
    // gives one empty range, which holds and restricts. The end check must precede IsOr, which
    // reads the term.
    for (const PdUiTerm* term = conjunction;; ++term) {
        if (term == row.condition.end() || IsOr(*term)) {
            DecideAlternatives(row, conjunction, term, true, input, allowing, restricting);
            if (term == row.condition.end())
                return;
            conjunction = term + 1;
        }
    }
}

// What the rows of a hide table see besides the record and the options.
const PdCustomerSpecificUiConstraintData& NoDeviceData()
{
    // These are built on the first call and shared afterwards. PdUiRuleInput keeps the data by
    // reference, so the object returned here has to outlive the call.
    static const VantApiUi sc_ui;
    static const std::list<PdPageSizeData> sc_pageSizes;
    static const PdPaperProfiles_t sc_paperProfiles;
    static const PdColorProfiles_t sc_colorProfiles;
    static const std::list<PdTrimmingProfile> sc_trimmingProfiles;
    static const PdAdditionalTrayData sc_trays{};
    static const std::list<PdTargetSettings> sc_targetSettings;
    static const PdCustomerSpecificUiConstraintData sc_data(
        sc_ui, false, sc_pageSizes, sc_paperProfiles, sc_colorProfiles, sc_trimmingProfiles, PdAllowChangeUserName_True,
        PdAllowChangeAuthPw_True, PdSecurePrintPwDialog_False, PdConstraintsMode_Normal,
        VexaPrinterData::ToneCurveMode_None, VexaPrinterData::ToneCurveMode_None, false, sc_trays, sc_targetSettings);
    return sc_data;
}

}  // namespace

void PdApplyUiRules(const PdUiRuleTable& table, const PdUiRuleInput& input, Entries_t& enabled, Entries_t& disabled,
                    Entries_t& shown, Entries_t& hidden)
{
    const bool extended = input.data.m_constraintsMode == PdConstraintsMode_Extended;
    for (const PdUiRule& row : table) {
        // The kind only selects the pair of lists; the decisions are made the same way for either
        // pair.
        const bool hides = row.kind == PdUiRule::Hide || (row.kind == PdUiRule::DisableOrHideWhenExtended && extended);
        Entries_t& allowing = hides ? shown : enabled;
        Entries_t& restricting = hides ? hidden : disabled;
        if (row.decide == nullptr)
            Apply(row, input, allowing, restricting);
        else if (Holds(row.guard, input))
            row.decide(input, allowing, restricting);
    }
}

void PdApplyUiHideRules(const PdUiRuleTable& table, const PdCoreData& record, const PdInstallableOptions& options,
                        Entries_t& shown, Entries_t& hidden)
{
    // Hide rows never decide on these.
    Entries_t enabled, disabled;
    // Both local lists are dropped on return. In normal constraints mode a
    // DisableOrHideWhenExtended row would decide on them and lose its result, so tables passed
    // here must hold only Hide rows.
    PdApplyUiRules(table, PdUiRuleInput{record, options, NoDeviceData()}, enabled, disabled, shown, hidden);
}

const PdUiRuleSet& PdGetUiRuleSet()
{
    // The members are filled by position, so this order must match the declaration order in
    // PdUiRuleSet.
    static const PdUiRuleSet sc_rules{PdGetLayoutUiRules(), PdGetFinishingUiRules(), PdGetOutputUiRulesBeforeMedia(),
                                      PdGetOutputUiRulesAfterMedia()};
    return sc_rules;
}

PdUiState::PdUiState() = default;

PdUiState::~PdUiState() = default;

void PdUiState::UpdateTargetUiStates(const PdCoreData& record, const PdInstallableOptions& options,
                                     const PdCustomerSpecificUiConstraintData* data)
{
    UpdateTargetUiStates(PdGetUiRuleSet(), record, options, data);
}

void PdUiState::UpdateTargetUiStates(const PdUiRuleSet& rules, const PdCoreData& record,
                                     const PdInstallableOptions& options,
                                     const PdCustomerSpecificUiConstraintData* data)
{
    // Without customer data the state is left exactly as it was.
    if (data == nullptr)
        return;
    for (const PdDataTraitReference& feature : GetAllPermanentlyReadOnlyFeatures(record, data))
        Disable(*feature.Get());
    for (const PdDataTraitReference& feature : GetUnusableFeatures(record, UnusableHidden, data))
        Hide(*feature.Get());
    const PdUiRuleInput input{record, options, *data};
    PdApplyUiRules(rules.layoutRules, input, enabled, disabled, shown, hidden);
    PdApplyUiRules(rules.finishingRules, input, enabled, disabled, shown, hidden);
    PdApplyUiRules(rules.outputRulesBeforeMedia, input, enabled, disabled, shown, hidden);
    // This call takes disabled before enabled, the reverse of PdApplyUiRules. Both have the same
    // type, so the compiler would not notice a swap.
    AutoMediaDataConstraints(record, options, disabled, enabled, data);
    PdApplyUiRules(rules.outputRulesAfterMedia, input, enabled, disabled, shown, hidden);
    AutoInstallableOptionConstraints(record, options, shown, hidden);
}
