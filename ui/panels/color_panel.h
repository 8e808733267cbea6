#pragma once
// The colour-mode page: the output colour, two-colour printing with a colour name per process
// colour, separation output, the colour bar and the colour-settings information printed with the
// job (its lines, font size, background and printed items) and a job comment. It has no state and
// no rules of its own: every row is a bound control, also offered to the general panel, where the
// output colour is a choice instead of the page's radio panel and a process colour's check box
// stands in the label column beside its colour name.

#include <wx/string.h>

#include "ui/panels/base4panels.h"

class ColorPanel : public Base4Panels {
public:
    ColorPanel() = default;

    // "COLOR".
    wxString GetPanelBaseName() const override;
    // The rows from the offers table, each shown as the UI state shows its feature.
    void GetShownFeatures(CustomGeneralPanelControlDatas_t& entries, PrepareFeatureFlags_t flags) const override;
    // One of the rows; on a parent a process colour's check box becomes the label of its colour
    // name's text box.
    PrepareControlData PrepareControl(CustomGeneralPanelFeature_e id, wxWindow* parent,
                                      const CustomGeneralPanelControlDatas_t& entries) override;
    // Binds the page's rows and names its four groups, in the current language and after a switch.
    void Initialize() override;

private:
    wxDECLARE_DYNAMIC_CLASS(ColorPanel);
};
