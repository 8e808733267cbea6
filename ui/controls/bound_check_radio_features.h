#pragma once
// Every feature the bound check box and radio panel show, and the single bound radio buttons, with
// where they are bound, from bound_check_radio_features.def.

#include <cstddef>

class PdCcCheckBox;
class PdCcRadioButton;
class PdCcRadioPanel;
class PdUiContext;
class wxStaticText;

enum PdBoundCheckRadioRoute_e : int {
    PdBoundCheckRadioRoute_BindCheckBox = 0,       // Base4Panels::BindCheckBox
    PdBoundCheckRadioRoute_PanelItself = 1,        // the panel binds it directly
    PdBoundCheckRadioRoute_PrepareCheckBox = 2,    // Base4Panels::PrepareCheckBox
    PdBoundCheckRadioRoute_PrepareRadioPanel = 3,  // Base4Panels::PrepareRadioPanel
    PdBoundCheckRadioRoute_BindRadioPanel = 4,     // Base4Panels::BindRadioPanel
};

struct PdBoundCheckBoxFeature {
    const char* name;  // without "Dt"
    PdBoundCheckRadioRoute_e route;
    void (*bind)(PdCcCheckBox& box, PdUiContext& app, wxStaticText* label);
};

struct PdBoundRadioPanelFeature {
    const char* name;
    PdBoundCheckRadioRoute_e route;
    void (*bind)(PdCcRadioPanel& panel, PdUiContext& app, wxStaticText* label);
};

// Bound with Base4Panels::BindRadioButton.
struct PdBoundRadioButton {
    const char* name;
    const char* panel;   // the panel's base name
    const char* option;  // the option's name in upper case
    // The index of the option, or -1 when the feature has none of that name.
    long (*findOption)(const char* option);
    void (*bind)(PdCcRadioButton& button, PdUiContext& app, long option);
};

const PdBoundCheckBoxFeature* PdGetBoundCheckBoxFeatures(std::size_t& count);
const PdBoundRadioPanelFeature* PdGetBoundRadioPanelFeatures(std::size_t& count);
const PdBoundRadioButton* PdGetBoundRadioButtons(std::size_t& count);
