#pragma once
// The options panel's choice of the dialog's language: every driver language by its own name
// (row 2 in that language's column), whatever language the dialog shows.

#include "ui/controls/bound_choice.h"

class PdCcLanguageChoice : public PdCcChoice {
public:
    PdCcLanguageChoice() = default;

    // For the language setting's definition with an application: one item per language the system
    // supports, in value order, carrying its value and no listener; a value of 9 or more selects
    // the detected language, or the first when that is not valid either. Any other definition
    // fills it like a plain bound choice.
    int FillWithFeatureLoop(const PdEnumFeature& definition, PdUiContext* app, unsigned long value) override;

    wxDECLARE_DYNAMIC_CLASS(PdCcLanguageChoice);
};
