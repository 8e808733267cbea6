#pragma once
// The finishing panel of the main dialog's "FINISHING" toolbar entry: binding position, staple,
// punch, divided output, the fold group (fold, folding direction, fold and staple, trim), the body's
// and the cover's trimming profile with their refresh buttons, output tray, feed direction, output
// order, copies, sort/group, offset output, pile setting, the external finisher and the page range,
// beside the layout-and-finishing, fold and sort/group previews.
//
// Every control is bound to one feature and follows the UI state; what the panel decides itself:
// the fold group gives way to the separate fold panel while the fold panel's own features are
// shown (the toolbar button then shows the finishing pictures instead of the fold-and-finishing
// ones, and fold changes no longer point to this panel's button), and the panel's button hides by
// constraint when all its features are hidden. Its rows on the general panel are made by the same
// PrepareControl (finishing_panel_rows.cpp).

#include <cstdint>
#include <list>

#include <wx/event.h>

#include "ui/panels/base4panels.h"
#include "ui/panels/panel_icon.h"

class FinishingPanel : public Base4Panels {
public:
    // The pictures on the panel's toolbar button.
    enum ButtonType_e : int { eFoldAndFinishingImages = 0, eFinishingImages = 1 };

    // The toolbar button's warning, without the fold features while the fold panel shows them.
    class PanelIconPreShowFunctor : public ::PanelIconPreShowFunctor {
    public:
        PanelIconPreShowFunctor(FinishingPanel* panel, const std::list<PdDataTraitReference>& features,
                                const std::list<PdDataTraitReference>& foldFeatures);
        ~PanelIconPreShowFunctor() override;

        bool PreShow(bool wouldShow, CoreDataUpdateFlags_t flags, const PdChangedTraitFlags_t& changed,
                     PdConstraintIconOtherTraitUpdate_t other) override;

    private:
        std::list<PdDataTraitReference> m_foldFeatures;
    };

    // Base name "FINISHING".
    FinishingPanel();
    ~FinishingPanel() override;

    // The rows of the offers table; once the panel is initialised with its fold group hidden, the
    // four fold rows are left out.
    void GetShownFeatures(CustomGeneralPanelControlDatas_t& entries, PrepareFeatureFlags_t flags) const override;
    using Base4Panels::PrepareControl;
    PrepareControlData PrepareControl(CustomGeneralPanelFeature_e id, wxWindow* parent,
                                      const CustomGeneralPanelControlDatas_t& entries) override;
    // The toolbar button's warning filter and pictures, and the listeners that switch the fold
    // group and show or hide the panel; nothing of it without the panel's button.
    void PreInitialize() override;
    // The rows bound, the windows that follow them, the previews and the texts.
    void Initialize() override;

    // Puts the image set on the toolbar button unless it is there already (force: again).
    void SwitchToolBarButtonImages(ButtonType_e type, bool force);
    // Listener of the fold panel's features: a show update hides the fold group, a hide update
    // shows it while fold is shown.
    void OnFoldMembersUpdated(CoreDataUpdateFlags_t flags);
    // Listener of the panel's features: the button is hidden by constraint once they are all
    // hidden, shown again with the first shown.
    void OnAnyMemberUpdated(CoreDataUpdateFlags_t flags);
    // A refresh button's click: the device's trimming profiles, asked under the busy cursor with
    // the button disabled; nothing in read-only mode.
    void OnUpdateProfiles(wxEvent& event);
    void OnDrawTHEPreview(wxPaintEvent& event);
    void OnDrawFold(wxPaintEvent& event);
    void OnDrawCollate(wxPaintEvent& event);

    bool IsFoldGroupHidden() const { return m_foldGroupHidden; }
    ButtonType_e GetToolBarButtonType() const { return m_buttonType; }
    // The text under the layout-and-finishing preview: the final page size, none in the plug-in mode.
    wxString GetPreviewCaption() const;

private:
    bool m_foldGroupHidden = false;
    ButtonType_e m_buttonType = eFoldAndFinishingImages;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(FinishingPanel);
};
