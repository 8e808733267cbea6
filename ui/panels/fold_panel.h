#pragma once
// The fold panel of the main dialog's "FOLD" toolbar entry: fold mode and folding direction, the
// multi half-fold details (fold and staple, trim), spine corner forming and its strength, the
// number of creases with their side and up to four positions, and two-side slitting with its top
// and bottom positions and the offset against the cover, beside the layout-and-finishing and the
// fold previews.
//
// Every control is bound to one feature and follows the UI state; what the panel decides itself:
// it warns beside the fold choice that a multi tri-fold is cancelled by creasing or slitting, its
// groups follow their features, and its toolbar button hides by constraint while its own features
// are hidden (a hide of one of them hides it; any other change of their state shows it again
// exactly when fold is shown). The crease positions are PdCcCreaseSpinCtrl on the page and plain
// spins on the general panel, whose rows the same PrepareControl makes.

#include <wx/event.h>

#include "ui/panels/base4panels.h"

class FoldPanel : public Base4Panels {
public:
    // Base name "FOLD"; the sixteen rows of the offers table, built from its rows of bound
    // controls.
    FoldPanel();

    // The base's step and the listener that shows or hides the panel.
    void PreInitialize() override;
    // The rows bound, the previews, the texts, the groups that follow their features and the
    // multi-fold warning, decided at once and after each change of fold, slit or crease.
    void Initialize() override;

    // Listener of the fold panel's own features: shows or hides the panel's button by constraint.
    void OnAnyMemberUpdated(CoreDataUpdateFlags_t flags);
    // Listener of fold, slit and crease: a value change decides the multi-fold warning.
    void OnIconFeaturesUpdated(CoreDataUpdateFlags_t flags);
    // The marker "FOLD_PNL_MISMATCH_" followed by the name in upper case, on or off with the text
    // that multi fold will be cancelled; nothing without the marker.
    void ShowExclamationMark(const wxString& name, bool on);
    void OnDrawTHEPreview(wxPaintEvent& event);
    void OnDrawFold(wxPaintEvent& event);

private:
    // The crease count's icon also tells when a change switched tab sheets off or on.
    void CompleteRow(CustomGeneralPanelFeature_e id, wxWindow* parent, PrepareControlData& row) override;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(FoldPanel);
};
