/*
 * Turns a weight's text id into the one for the set unit while the choice is filled, and cuts a
 * unit off a finished weight text.
 */
#include "ui/controls/weight_choice.h"

#include "core/text_table/text_table.h"

PdTextId_t PdGetMediaWeightTextId(PdTextId_t weightTextId, PdWeightUnitAuto_e unit)
{
    const unsigned long inUnit =
        PdTextTable::PdConvertMediaWeightLocalizationId(static_cast<unsigned long>(weightTextId), unit);
    return inUnit == sc_noTextId ? weightTextId : inUnit;
}

wxString PdStripWeightUnit(const wxString& weight, const wxString& unit)
{
    // The length test comes first so that a text equal to its unit is returned as it is, not cut
    // to nothing.
    if (unit.length() >= weight.length() || !weight.EndsWith(unit))
        return weight;
    wxString number = weight.Left(weight.length() - unit.length());
    number.Trim(true).Trim(false);
    return number;
}

wxIMPLEMENT_DYNAMIC_CLASS(PdCcWeightChoice, PdCcChoice);

int PdCcWeightChoice::FillWithFeatureLoop(const PdEnumFeature& definition, PdUiContext* app, unsigned long value)
{
    if (app == nullptr)
        return PdCcChoice::FillWithFeatureLoop(definition, app, value);
    // Captured by value, so the lambda does not reach back into the choice.
    const PdWeightUnitAuto_e unit = m_weightUnit;
    return AppendOptions(definition, app, value,
                         [unit](PdTextId_t textId) { return PdGetMediaWeightTextId(textId, unit); });
}
