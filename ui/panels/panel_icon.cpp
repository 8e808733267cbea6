#include "ui/panels/panel_icon.h"

#include <utility>

#include <wx/window.h>

#include "ui/controls/control_library_stand_ins.h"
#include "ui/panels/base4panels.h"

namespace {

PdPanelIconSeam& Seam()
{
    static PdPanelIconSeam s_seam;
    return s_seam;
}

}  // namespace

PdPanelIconSeam PdSetPanelIconSeam(PdPanelIconSeam seam)
{
    std::swap(Seam(), seam);
    return seam;
}

const PdPanelIconSeam& PdGetPanelIconSeam()
{
    return Seam();
}

std::uint64_t PanelIconPreShowFunctor::GetKey(std::uint64_t /*key*/, PdAppModel::TraitToBeSet_t /*toBeSet*/,
                                              PdConstraintIconOtherTraitUpdate_t /*other*/)
{
    return sc_panelIconTextId;
}

bool PanelIconPreShowFunctor::PreShow(bool wouldShow, CoreDataUpdateFlags_t flags, const PdChangedTraitFlags_t& changed,
                                      PdConstraintIconOtherTraitUpdate_t other)
{
    PdPanelHost* mainDialog = m_panel != nullptr ? m_panel->GetMainDialog() : nullptr;
    const MainDialogPanelData* record =
        mainDialog != nullptr ? mainDialog->FindPanel(m_panel->GetClassInfo()->GetClassName()) : nullptr;
    if (record == nullptr || record->button == nullptr)
        return wouldShow;
    if (!wouldShow)
        return false;
    Base4Panels* active = mainDialog->GetCurrentActive();
    if (!record->button->IsShown() || active == m_panel)
        return false;

    // A change the user can see on the active panel needs no pointer to another one.
    std::list<PdDataTraitReference> activeFeatures;
    if (active != nullptr)
        active->GetPanelButtonFeatures(activeFeatures);
    const PdPanelIconSeam& seam = PdGetPanelIconSeam();
    if (!seam.wouldShow)
        return false;
    for (const auto& [trait, toBeSet] : changed) {
        if (seam.wouldShow(m_panel->GetUiContext(), m_features, nullptr, flags, toBeSet, other, true) &&
            !PdIsTraitInTraits(activeFeatures, *trait.Get()))
            return true;
    }
    return false;
}
