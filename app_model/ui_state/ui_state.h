#pragma once
// Which features, and which single values (choice indexes) of enumerated features, the settings
// dialog offers enabled and shown. The state is a set of decisions, not a copy of the record: the
// rule set fills it from the record, the installed options and the customer-specific data after
// every change, and everybody else only reads it.
//
// Decisions come in (allowing, restricting) list pairs, (enabled, disabled) or (shown, hidden), and
// enter only through DecideOne and DecideAll: a restriction already recorded wins over any later
// allowing decision. The queries read only the restricting lists, so a feature or value no list
// mentions is enabled and shown; the allowing lists matter only to the listeners that receive them.
//
// Features are told apart by identity (the same member of the same record or options object), never
// by value: decisions and queries must name a feature through the application's working record, or
// its installed-options object for an installed option. A copy of the record names other features.

#include <list>

#include "core/record/core_data.h"
#include "core/record/installable_options.h"
#include "core/record/trait_reference.h"

class PdCustomerSpecificUiConstraintData;
struct PdUiRuleSet;

// One decision entry: a feature and the single values decided about it, in the order of their
// first decision, each once. No values: the whole feature.
class PdConstrainedEnums {
public:
    using Values_t = std::list<unsigned long>;

    PdConstrainedEnums(const PdDataTrait& feature) : trait(feature) {}  // NOLINT: an entry wherever a feature is given

    PdDataTraitReference trait;
    Values_t values;
};

class PdUiStateBase {
public:
    using Entries_t = std::list<PdConstrainedEnums>;

    enum GetUnusableFeatures_e : int {
        UnusableReadOnly = 0,  // features the rule set disables but does not hide
        UnusableHidden = 1,    // features the rule set disables and hides
    };

    virtual void UpdateTargetUiStates(const PdCoreData& record, const PdInstallableOptions& options,
                                      const PdCustomerSpecificUiConstraintData* data) = 0;

    // One decision about value `value` of `feature` on the pair (allowing, restricting).
    static void DecideOne(const PdDataTrait& feature, bool restrict, unsigned long value, Entries_t& allowing,
                          Entries_t& restricting);
    // One decision about the whole feature on the pair (allowing, restricting).
    static void DecideAll(const PdDataTrait& feature, bool restrict, Entries_t& allowing, Entries_t& restricting);

    void Clear();
    // Restricts the whole feature on (enabled, disabled), respectively (shown, hidden).
    void Disable(const PdDataTrait& feature);
    void Hide(const PdDataTrait& feature);

    const Entries_t& GetEnabled() const { return enabled; }
    const Entries_t& GetDisabled() const { return disabled; }
    const Entries_t& GetShown() const { return shown; }
    const Entries_t& GetHidden() const { return hidden; }

    // False only when the whole feature is disabled (hidden); single restricted values do not count.
    bool IsEnabled(const PdDataTrait& feature) const;
    bool IsShown(const PdDataTrait& feature) const;
    // False when the whole feature or this value is disabled (hidden).
    bool IsEnabled(const PdDataTrait& feature, unsigned long value) const;
    bool IsShown(const PdDataTrait& feature, unsigned long value) const;
    // True at the first feature of the list that is shown; false for an empty list.
    bool IsAtLeastOneShown(const std::list<PdDataTraitReference>& features) const;

    // The features no change may touch, members of `record`: the read-only kind, then the hidden
    // kind, duplicates kept. Empty without customer data.
    static std::list<PdDataTraitReference> GetAllPermanentlyReadOnlyFeatures(
        const PdCoreData& record, const PdCustomerSpecificUiConstraintData* data);

protected:
    PdUiStateBase() = default;
    PdUiStateBase(const PdUiStateBase&) = default;
    PdUiStateBase& operator=(const PdUiStateBase&) = default;
    // Never destroyed through a base pointer, hence not virtual.
    ~PdUiStateBase() = default;

    Entries_t enabled;
    Entries_t disabled;
    Entries_t shown;
    Entries_t hidden;
};

// The members of `record` that the constraints mode of `data` makes unusable of the given kind, in
// the order of the lists; the values in the record play no part. Empty without customer data and
// for any other kind.
std::list<PdDataTraitReference> GetUnusableFeatures(const PdCoreData& record, PdUiStateBase::GetUnusableFeatures_e kind,
                                                    const PdCustomerSpecificUiConstraintData* data);

class PdUiState final : public PdUiStateBase {
public:
    PdUiState();
    ~PdUiState();
    PdUiState(const PdUiState&) = default;
    PdUiState& operator=(const PdUiState&) = default;

    // Adds the decisions of the driver's rule set to the state (nothing without customer data).
    void UpdateTargetUiStates(const PdCoreData& record, const PdInstallableOptions& options,
                              const PdCustomerSpecificUiConstraintData* data) override;
    // The same frame over the given rule tables (the driver's come from PdGetUiRuleSet()).
    void UpdateTargetUiStates(const PdUiRuleSet& rules, const PdCoreData& record, const PdInstallableOptions& options,
                              const PdCustomerSpecificUiConstraintData* data);

    // The automatic rule sets the frame calls: the media data's decisions between the paper-profile
    // rows and the rest of the output rules (note the restricting list first), the installed
    // options' decisions last.
    static void AutoMediaDataConstraints(const PdCoreData& record, const PdInstallableOptions& options,
                                         Entries_t& disabledEntries, Entries_t& enabledEntries,
                                         const PdCustomerSpecificUiConstraintData* data);
    static void AutoInstallableOptionConstraints(const PdCoreData& record, const PdInstallableOptions& options,
                                                 Entries_t& shownEntries, Entries_t& hiddenEntries);
};
