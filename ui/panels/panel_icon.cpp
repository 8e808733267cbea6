#include "ui/panels/panel_icon.h"

#include <wx/window.h>

#include "ui/controls/named_controls.h"
#include "ui/panels/base4panels.h"
#include "ui/panels/constraint_icon.h"

PanelIconPreShowFunctor::PanelIconPreShowFunctor(Base4Panels* panel, const std::list<PdDataTraitReference>& features)
    : m_panel(panel), m_features(features)
{
}

PanelIconPreShowFunctor::~PanelIconPreShowFunctor() = default;

std::uint64_t PanelIconPreShowFunctor::GetKey(std::uint64_t /*key*/, PdAppModel::TraitToBeSet_t /*toBeSet*/,
                                              PdConstraintIconOtherTraitUpdate_t /*other*/)
{
    return sc_panelIconTextId;
}

bool PanelIconPreShowFunctor::PreShow(bool wouldShow, CoreDataUpdateFlags_t flags, const PdChangedTraitFlags_t& changed,
                                      PdConstraintIconOtherTraitUpdate_t other)
{
    Base4Panels* panel = m_panel.get();
    PdPanelHost* mainDialog = panel != nullptr ? panel->GetMainDialog() : nullptr;
    const MainDialogPanelData* record =
        mainDialog != nullptr ? mainDialog->FindPanel(panel->GetClassInfo()->GetClassName()) : nullptr;
    if (record == nullptr || record->button == nullptr)
        return wouldShow;
    if (!wouldShow)
        return false;
    Base4Panels* active = mainDialog->GetCurrentActive();
    if (!record->button->IsShown() || active == panel)
        return false;

    // A change the user can see on the active panel needs no pointer to another one.
    std::list<PdDataTraitReference> activeFeatures;
    if (active != nullptr)
        active->GetPanelButtonFeatures(activeFeatures);
    for (const auto& [trait, toBeSet] : changed) {
        if (PdCcConstraintIcon::WouldShow(panel->GetUiContext(), m_features, nullptr, flags, toBeSet, other, true) &&
            !PdIsTraitInTraits(activeFeatures, *trait.Get()))
            return true;
    }
    return false;
}
