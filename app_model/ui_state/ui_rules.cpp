// The frame of the UI-state rule set, the engine that applies its tables, and the stand-in of the
// installed options' automatic rules.

#include "app_model/ui_state/ui_rules.h"

#include "app_model/app_model_seams.h"
#include "app_model/ui_state/ui_rule_tables.h"

namespace {

using Entries_t = PdUiStateBase::Entries_t;

bool Holds(const PdUiTerm& term, const PdUiRuleInput& input, unsigned long choice)
{
    return term.test(input, choice) != term.negated;
}

// A term taken as one test: a predicate, one choice, or (outside the alternatives) any of its
// choices.
bool Holds(const PdUiTerm& term, const PdUiRuleInput& input)
{
    if (term.choices.size() == 0)
        return Holds(term, input, 0);
    bool any = false;
    for (unsigned long choice : term.choices)
        any = any || term.test(input, choice);
    return any != term.negated;
}

bool AllHold(std::initializer_list<PdUiTerm> terms, const PdUiRuleInput& input, const PdUiTerm* except)
{
    for (const PdUiTerm& term : terms)
        if (&term != except && !Holds(term, input))
            return false;
    return true;
}

void Decide(const PdUiRule& row, bool restrict, const PdUiRuleInput& input, Entries_t& allowing,
            Entries_t& restricting)
{
    for (const PdUiItem& item : row.items) {
        const PdDataTrait& feature = item.feature(input.record, input.options);
        if (item.values.size() == 0)
            PdUiStateBase::DecideAll(feature, restrict, allowing, restricting);
        for (unsigned long value : item.values)
            PdUiStateBase::DecideOne(feature, restrict, value, allowing, restricting);
    }
}

void Apply(const PdUiRule& row, const PdUiRuleInput& input, Entries_t& allowing, Entries_t& restricting)
{
    if (!AllHold(row.guard, input, nullptr))
        return;
    const PdUiTerm* alternatives = nullptr;
    for (const PdUiTerm& term : row.condition)
        if (term.choices.size() > 1) {
            alternatives = &term;
            break;
        }
    if (alternatives == nullptr) {
        Decide(row, AllHold(row.condition, input, nullptr), input, allowing, restricting);
        return;
    }
    // The other terms do not change between the alternatives.
    const bool others = AllHold(row.condition, input, alternatives);
    for (unsigned long choice : alternatives->choices)
        Decide(row, others && Holds(*alternatives, input, choice), input, allowing, restricting);
}

}  // namespace

void PdApplyUiRules(const PdUiRuleTable& table, const PdUiRuleInput& input, Entries_t& enabled, Entries_t& disabled,
                    Entries_t& shown, Entries_t& hidden)
{
    const bool extended = input.data.m_constraintsMode == PdConstraintsMode_Extended;
    for (const PdUiRule& row : table) {
        const bool hides = row.kind == PdUiRule::Hide || (row.kind == PdUiRule::DisableOrHideWhenExtended && extended);
        Entries_t& allowing = hides ? shown : enabled;
        Entries_t& restricting = hides ? hidden : disabled;
        if (row.decide == nullptr)
            Apply(row, input, allowing, restricting);
        else if (AllHold(row.guard, input, nullptr))
            row.decide(input, allowing, restricting);
    }
}

const PdUiRuleSet& PdGetUiRuleSet()
{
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
    AutoMediaDataConstraints(record, options, disabled, enabled, data);
    PdApplyUiRules(rules.outputRulesAfterMedia, input, enabled, disabled, shown, hidden);
    AutoInstallableOptionConstraints(record, options, shown, hidden);
}

// The media data's automatic rules are in ui_media_rules.cpp. A stand-in until the installed
// options' automatic rules are written: it reports its call and decides nothing.
void PdUiState::AutoInstallableOptionConstraints(const PdCoreData& record, const PdInstallableOptions& options,
                                                 Entries_t& shownEntries, Entries_t& hiddenEntries)
{
    static_cast<void>(options);
    static_cast<void>(shownEntries);
    static_cast<void>(hiddenEntries);
    PdAppSeamCall call;
    call.name = "AutoInstallableOptionConstraints";
    call.data = &record;
    PdReportAppSeamCall(call);
}
