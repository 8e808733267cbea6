#pragma once
// What the UI-state tests share: customer data of a chosen constraints mode over device lists the
// test fills, a state filled by one rule table, and a readable form of a decision list.

#include <list>
#include <map>
#include <sstream>
#include <string>

#include "app_model/ui_state/ui_rules.h"
#include "app_model/ui_state/ui_state.h"
#include "app_model/ui_state/ui_state_data.h"
#include "core/paper/page_size_data.h"

// Empty device lists, a UI description before any answer and the three settings at "True". The
// PLIX flag goes with a host mode unless given; the data refers to the paper and trimming profiles
// the test fills.
class UiStateDataFor {
public:
    explicit UiStateDataFor(PdConstraintsMode_e mode) : UiStateDataFor(mode, mode != PdConstraintsMode_Normal) {}
    UiStateDataFor(PdConstraintsMode_e mode, bool plix)
        : m_data(m_ui.GetUi(), false, m_pageSizes, m_paperProfiles, m_colorProfiles, m_trimmingProfiles,
                 PdAllowChangeUserName_True, PdAllowChangeAuthPw_True, PdSecurePrintPwDialog_True, mode,
                 VexaPrinterData::ToneCurveMode_None, VexaPrinterData::ToneCurveMode_None, plix, m_trays,
                 m_targetSettings)
    {
    }
    UiStateDataFor(const UiStateDataFor&) = delete;
    UiStateDataFor& operator=(const UiStateDataFor&) = delete;

    const PdCustomerSpecificUiConstraintData* Get() const { return &m_data; }
    // The gather status and the three settings.
    PdCustomerSpecificUiConstraintData& Data() { return m_data; }
    VantApiUiManager& Ui() { return m_ui; }
    std::list<PdPageSizeData>& PageSizes() { return m_pageSizes; }
    PdPaperProfiles_t& PaperProfiles() { return m_paperProfiles; }
    std::list<PdTrimmingProfile>& TrimmingProfiles() { return m_trimmingProfiles; }

private:
    VantApiUiManager m_ui;
    std::list<PdPageSizeData> m_pageSizes;
    PdPaperProfiles_t m_paperProfiles;
    PdColorProfiles_t m_colorProfiles;
    std::list<PdTrimmingProfile> m_trimmingProfiles;
    PdAdditionalTrayData m_trays;
    std::list<PdTargetSettings> m_targetSettings;
    PdCustomerSpecificUiConstraintData m_data;
};

// A state filled by one rule table alone, so that tests ask the state's own queries about it.
class TableState final : public PdUiStateBase {
public:
    explicit TableState(PdUiRuleTable table) : m_table(table) {}

    void UpdateTargetUiStates(const PdCoreData& record, const PdInstallableOptions& options,
                              const PdCustomerSpecificUiConstraintData* data) override
    {
        PdApplyUiRules(m_table, PdUiRuleInput{record, options, *data}, enabled, disabled, shown, hidden);
    }

private:
    PdUiRuleTable m_table;
};

// Names the features a test decides about, by their trait objects.
class FeatureNames {
public:
    void Add(const PdDataTrait& feature, const std::string& name) { m_names[&feature] = name; }

    std::string NameOf(const PdDataTraitReference& feature) const
    {
        const auto found = m_names.find(feature.Get());
        return found == m_names.end() ? "?" : found->second;
    }

    // "F[] G[3,1]": each entry in list order, a whole-feature entry with no values.
    std::string Describe(const PdUiStateBase::Entries_t& entries) const
    {
        std::ostringstream text;
        const char* separator = "";
        for (const PdConstrainedEnums& entry : entries) {
            text << separator << NameOf(entry.trait) << '[';
            const char* comma = "";
            for (unsigned long value : entry.values) {
                text << comma << value;
                comma = ",";
            }
            text << ']';
            separator = " ";
        }
        return text.str();
    }

private:
    std::map<const PdDataTrait*, std::string> m_names;
};
