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
    // Base name "COLOR", the offers table's rows, built from its rows of bound controls.
    ColorPanel();

    // Binds the page's rows and names its four groups, in the current language and after a switch.
    void Initialize() override;

private:
    // On a parent a process colour's check box becomes the label of its colour name's text box.
    void CompleteRow(CustomGeneralPanelFeature_e id, wxWindow* parent, PrepareControlData& row) override;

    wxDECLARE_DYNAMIC_CLASS(ColorPanel);
};
