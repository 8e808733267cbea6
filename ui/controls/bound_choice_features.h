#pragma once
// Every feature the bound choice shows, with where it is bound, from bound_choice_features.def.

#include <cstddef>

class PdCcChoice;
class PdUiContext;
class wxStaticText;

enum PdBoundChoiceRoute_e : int {
    PdBoundChoiceRoute_TrayList = 0,            // the tray list's choice editor, while a row is edited
    PdBoundChoiceRoute_ColorProfileChoice = 1,  // the colour-profile choices
    PdBoundChoiceRoute_SizeChoice = 2,          // the size choices
    PdBoundChoiceRoute_BindChoice = 3,          // Base4Panels::BindChoice
    PdBoundChoiceRoute_PrepareChoice = 4,       // Base4Panels::PrepareChoice
};

struct PdBoundChoiceFeature {
    const char* name;  // the feature's name, without "Dt"
    PdBoundChoiceRoute_e route;
    // Binds the choice to the feature's value in the application's model.
    void (*bind)(PdCcChoice& choice, PdUiContext& app, wxStaticText* label);
};

// In the order of the table: tray media, texts, sizes, BindChoice, the others by name.
const PdBoundChoiceFeature* PdGetBoundChoiceFeatures(std::size_t& count);
