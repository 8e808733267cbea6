#pragma once
// The layout page of the main dialog's "LAYOUT" toolbar entry: 2-sided printing, the imposition
// with its binding side, quality, gutter and creep, the booklet's blank insertion and splitting,
// mixed sizes, n-up, poster printing with its overlaps, and below a line the document's page size
// and orientation, the output size with its custom-size button, fit to paper, zoom, full bleed and
// rotation, beside the layout-and-finishing, fold and poster previews.
//
// Every control is bound to one feature; what the panel decides itself: a booklet gets the fold
// defaults of its crease, a page, orientation or output size change gets the default binding side,
// the gutter's precision follows the imposition quality, and the layout choice is flagged when the
// change affects stored page-specific entries or tabs. Its 22 rows, on the page and on the general
// panel, are made by PrepareControl (layout_panel_rows.cpp).

#include <wx/event.h>
#include <wx/weakref.h>

#include "ui/controls/bound_spin_ctrl.h"
#include "ui/panels/base4panels.h"

class LayoutPanel : public Base4Panels {
public:
    // Base name "LAYOUT"; the 22 rows of the offers table for either flag.
    LayoutPanel();
    ~LayoutPanel() override;

    using Base4Panels::PrepareControl;
    PrepareControlData PrepareControl(CustomGeneralPanelFeature_e id, wxWindow* parent,
                                      const CustomGeneralPanelControlDatas_t& entries) override;
    // The rows bound, the previews with their repaints, the texts and the windows that follow
    // features.
    void Initialize() override;

    void OnDrawTHEPreview(wxPaintEvent& event);
    void OnDrawFold(wxPaintEvent& event);
    void OnDrawPosterPrintPreview(wxPaintEvent& event);
    // The imposition quality's listener: on a value change the gutter control last prepared (the
    // page's when that one is gone) steps by 0.01 mm (0.001 inch) at high quality, else by 0.1 mm
    // (0.01 inch).
    void OnUpdateImposQuality(CoreDataUpdateFlags_t flags);
    // After the user's layout change: a booklet without crease or with one gets a multi-centre
    // fold outside, two stitches and trimming, as part of the user's change.
    void OnSetLayoutDefaults(wxEvent& event);
    // After the user's page-size, orientation or output-size change: the binding side takes its
    // default for the page, as part of the user's change, when there is one and it differs.
    void UpdateBindingDefaults(wxEvent& event);
    // The custom sizes dialog on its page for a new output size.
    void OnCustomTargetPaperSizeButton(wxCommandEvent& event);

    // The gutter control prepared last; null once it is destroyed.
    PdCcSpinCtrl* GetGutterSpin() const { return m_gutterSpin.get(); }

private:
    // The creep row: the input unit's radio panel with the creep spin (one line of its own on the
    // general panel); the booklet-splitting row: the check box with the pages spin.
    PrepareControlData PrepareCreepRow(wxWindow* parent);
    PrepareControlData PrepareBookletSplittingRow(wxWindow* parent);

    wxWeakRef<PdCcSpinCtrl> m_gutterSpin;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(LayoutPanel);
};
