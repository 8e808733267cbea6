#pragma once
// Pre-show hooks for the icons of general-panel rows whose features decide whether tab sheets, or
// page-specific settings, may be used at all, and for the layout choice, whose change decides both
// and which print types page-specific entries may have. Each remembers the state at the icon's previous
// decision and shows the icon of the feature the user just changed when that change switched the
// state off (or on) while the record's page-specific list holds entries it concerns, also when the
// cascade changed no other value. A forced icon tells of the user's own change, so its tooltip is
// the icon's "Changing this value also changed another feature.".
//
// Each is made with the UI context, handed to one icon right after the icon is bound, and shared
// with nobody else. Without a context both pass the icon's decision through and remember nothing.

#include <cstdint>

#include "core/allowances/general_allowances.h"
#include "ui/panels/panel_icon.h"

class PdUiContext;

// What the hooks share: the UI context whose record they read, and the icon's own tooltip key.
class PdAllowanceIconPreShowFunctor : public PdConstraintIconPreShowFunctor {
public:
    std::uint64_t GetKey(std::uint64_t key, PdAppModel::TraitToBeSet_t toBeSet,
                         PdConstraintIconOtherTraitUpdate_t other) override;

protected:
    explicit PdAllowanceIconPreShowFunctor(const PdUiContext* app) : m_app(app) {}

    const PdUiContext* m_app;
};

// Watches whether tab sheets are generally allowed (fold, n-up and perfect-binding rows).
class TabsAllowedIconPreShowFunctor : public PdAllowanceIconPreShowFunctor {
public:
    explicit TabsAllowedIconPreShowFunctor(const PdUiContext* app);

    bool PreShow(bool wouldShow, CoreDataUpdateFlags_t flags, const PdChangedTraitFlags_t& changed,
                 PdConstraintIconOtherTraitUpdate_t other) override;

    bool GetTabsAllowed() const { return m_tabsAllowed; }

private:
    // The state at the previous decision.
    bool m_tabsAllowed;
};

// Watches whether page-specific settings are generally allowed, and which print types they may
// use (the collate row).
class PpsAllowedIconPreShowFunctor : public PdAllowanceIconPreShowFunctor {
public:
    explicit PpsAllowedIconPreShowFunctor(const PdUiContext* app);

    bool PreShow(bool wouldShow, CoreDataUpdateFlags_t flags, const PdChangedTraitFlags_t& changed,
                 PdConstraintIconOtherTraitUpdate_t other) override;

    bool GetPerPageAllowed() const { return m_perPageAllowed; }
    const PdPPSPrintTypes_t& GetAllowedPrintTypes() const { return m_allowedPrintTypes; }

private:
    // The state at the previous decision.
    bool m_perPageAllowed;
    PdPPSPrintTypes_t m_allowedPrintTypes;
};

// Watches the three allowances a layout change may flip (the layout row): per-page settings, their
// print types and tab sheets. The icon shows after the user's change when an entry of the stored
// list is of a kind whose allowance flipped: a tab entry with tab sheets, an insertion before the
// first page with per-page settings, a single-sided or a blank-sheet entry with its print type,
// the other entries with per-page settings or with "only a blank sheet before the first page".
// A list that cannot be read whole forces nothing.
class PpsOrTabsAllowedIconPreShowFunctor : public PdAllowanceIconPreShowFunctor {
public:
    explicit PpsOrTabsAllowedIconPreShowFunctor(const PdUiContext* app);

    bool PreShow(bool wouldShow, CoreDataUpdateFlags_t flags, const PdChangedTraitFlags_t& changed,
                 PdConstraintIconOtherTraitUpdate_t other) override;

    bool GetPerPageAllowed() const { return m_perPageAllowed; }
    const PdPPSPrintTypes_t& GetAllowedPrintTypes() const { return m_allowedPrintTypes; }
    bool GetTabsAllowed() const { return m_tabsAllowed; }

private:
    // The state at the previous decision.
    bool m_perPageAllowed;
    PdPPSPrintTypes_t m_allowedPrintTypes;
    bool m_tabsAllowed;
};
