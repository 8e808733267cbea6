#pragma once
// The choice of a media weight in a tray's weight unit: the tray list opens one for each weight
// cell it edits, with the row's unit set first, so that the weights read in the unit of that tray
// ("52-61 g/m²" or the same class in pounds). Otherwise a bound choice like any other.

#include "core/definitions/definition_enums.h"
#include "core/record/definition_records.h"
#include "ui/controls/bound_choice.h"

// The text id of a weight's choice text in the unit: the same weight class's text in that unit,
// else the weight's own text id.
PdTextId_t PdGetMediaWeightTextId(PdTextId_t weightTextId, PdWeightUnitAuto_e unit);

// A weight's text without the unit's text it ends with, trimmed ("52-61 g/m²" with "g/m²" is
// "52-61"); a text no longer than the unit's stays whole.
wxString PdStripWeightUnit(const wxString& weight, const wxString& unit);

class PdCcWeightChoice : public PdCcChoice {
public:
    PdCcWeightChoice() = default;

    // The unit of the next fill.
    void SetWeightUnit(PdWeightUnitAuto_e unit) { m_weightUnit = unit; }
    PdWeightUnitAuto_e GetWeightUnit() const { return m_weightUnit; }

    // One item per weight in the unit, each kept in the language by its own listener; without an
    // application the plain bound choice's fill.
    int FillWithFeatureLoop(const PdEnumFeature& definition, PdUiContext* app, unsigned long value) override;

private:
    PdWeightUnitAuto_e m_weightUnit = static_cast<PdWeightUnitAuto_e>(0);

    wxDECLARE_DYNAMIC_CLASS(PdCcWeightChoice);
};
