#pragma once
// The pre-show hook of the exclamation icon on the page-specific panel's toolbar button: it points
// the user to the panel when a change made elsewhere (a layout, collation, fold, punch, binding,
// crease, slit or tray change) took away, or gave back, the right of listed entries to be: tabs,
// page-specific settings at all, single-sided pages, blank sheets, or every type but a blank sheet
// before the first page. Never while the panel itself is shown, never for a whole new record.

#include <cstdint>
#include <type_traits>

#include <wx/weakref.h>

#include "core/allowances/general_allowances.h"
#include "ui/panels/panel_icon.h"

class Base4Panels;

class TraysPpsButtonIconPreShowFunctor : public PdConstraintIconPreShowFunctor {
public:
    // Takes the panel's record as the state to compare the next change with; without a panel (or
    // its application) everything counts as allowed.
    explicit TraysPpsButtonIconPreShowFunctor(Base4Panels* panel);

    // "Some values got automatically changed by another feature."
    std::uint64_t GetKey(std::uint64_t key, PdAppModel::TraitToBeSet_t toBeSet,
                         PdConstraintIconOtherTraitUpdate_t other) override;
    bool PreShow(bool wouldShow, CoreDataUpdateFlags_t flags, const PdChangedTraitFlags_t& changed,
                 PdConstraintIconOtherTraitUpdate_t other) override;

private:
    // What the job allows, as the record says it now.
    struct Allowed {
        bool perPage = true;
        PdPPSPrintTypes_t printTypes;
        bool tabs = true;
    };
    Allowed ReadAllowed() const;
    bool Decide(bool wouldShow, CoreDataUpdateFlags_t flags, PdConstraintIconOtherTraitUpdate_t other,
                const Allowed& now);
    void UpdateMarkers(const Allowed& now);

    wxWeakRef<Base4Panels> m_panel;
    Allowed m_last;
    // Which allowances the last change that was not only a follow-up changed.
    bool m_tabsChanged = false;
    bool m_perPageChanged = false;
    bool m_singleSidedChanged = false;
    bool m_blankSheetChanged = false;
    bool m_blankBeforeRuleChanged = false;
};
