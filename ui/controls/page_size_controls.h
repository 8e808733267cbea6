#pragma once
// The page size as the print system's page setup holds it, shown read-only where the print dialog
// owns the paper: the paper's name, or for a custom size without one "Custom (210.0x297.0 mm)" in
// the user's unit, renewed with the page setup, the unit and the language. Beside it the two spin
// controls of a custom page size, bound spin controls a layout can create by these names.

#include "ui/controls/bound_spin_ctrl.h"
#include "ui/controls/bound_static_text.h"

class PdCcPageSizeStaticText : public PdCcStaticText {
public:
    PdCcPageSizeStaticText() = default;
    PdCcPageSizeStaticText(wxWindow* parent, wxWindowID id, const wxString& label = wxString())
        : PdCcStaticText(parent, id, label)
    {
    }

    // Both show the page setup's size (definition and value are not used); the first also has the
    // text follow the unit and the language.
    void InitFeature(const PdEnumFeature& definition, PdUiContext* app, unsigned long value) override;
    void UpdateFeature(const PdEnumFeature& definition, PdUiContext* app, unsigned long value) override;
    // Nothing without an application.
    void UpdateText(PdUiContext* app);
    void OnMeasureUnitOrLanguageChange(CoreDataUpdateFlags_t flags, PdUiContext*& app);

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcPageSizeStaticText);
};

// Plain bound spin controls under names of their own.
class PdCcCustomPageSizeControl : public PdCcSpinCtrl {
public:
    PdCcCustomPageSizeControl() = default;
};
class PdCcCustomPageSizeWidth : public PdCcCustomPageSizeControl {
public:
    PdCcCustomPageSizeWidth() = default;
    wxDECLARE_DYNAMIC_CLASS(PdCcCustomPageSizeWidth);
};
class PdCcCustomPageSizeHeight : public PdCcCustomPageSizeControl {
public:
    PdCcCustomPageSizeHeight() = default;
    wxDECLARE_DYNAMIC_CLASS(PdCcCustomPageSizeHeight);
};
