#pragma once
// The "Image Position" page: the image-shift mode, the four shift distances (right and down, front
// and back side) and the print position across the paper, with the image-shift and print-position
// previews. It has no state of its own: its rows are the six features' bound controls, offered to
// the general panel as well, where the mode and the position are choices instead of the page's
// radio panels.

#include <wx/event.h>

#include "ui/panels/base4panels.h"

class ShiftingPanel : public Base4Panels {
public:
    // Base name "SHIFTING"; the six rows from the offers table, the mode and the position once per
    // flag (the page's radio panel and the general panel's choice), built from its rows of bound
    // controls.
    ShiftingPanel();

    // One of the six rows; whatever the id, the page's image-shift check box, which no feature
    // binds, is hidden.
    PrepareControlData PrepareControl(CustomGeneralPanelFeature_e id, wxWindow* parent,
                                      const CustomGeneralPanelControlDatas_t& entries) override;
    // Binds the page's rows, names its groups and captions, draws both previews and repaints each
    // when a feature it shows changes; the print-position caption and preview follow the
    // position's state.
    void Initialize() override;

    void OnDrawShiftPreview(wxPaintEvent& event);
    void OnDrawPrintPositionPreview(wxPaintEvent& event);

private:
    wxDECLARE_DYNAMIC_CLASS(ShiftingPanel);
};
