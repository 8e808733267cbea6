/*
 * Builds three constant tables from bound_check_radio_features.def, one each for check boxes,
 * radio panels and single radio buttons. A row pairs the feature's name as text with functions
 * instantiated for its Dt type, so a caller holding just the row can bind a control without naming
 * that type. The bind functions fetch the trait from the application's model, and the getters
 * return a table and put its length in count.
 */
#include "ui/controls/bound_check_radio_features.h"

#include "app_model/member_access.h"
#include "ui/controls/bound_check_radio.h"

namespace {

template <class Dt>
void BindCheckBox(PdCcCheckBox& box, PdUiContext& app, wxStaticText* label)
{
    box.BindCoreDataListener<Dt>(PdMember<Dt>(app.GetModel()), &app, label);
}

template <class Dt>
void BindRadioPanel(PdCcRadioPanel& panel, PdUiContext& app, wxStaticText* label)
{
    panel.BindCoreDataListener<Dt>(PdMember<Dt>(app.GetModel()), &app, label);
}

template <class Dt>
void BindRadioButton(PdCcRadioButton& button, PdUiContext& app, long option)
{
    button.BindCoreDataListener<Dt>(PdMember<Dt>(app.GetModel()), &app, option);
}

// The upper-cased option name is compared exactly, so a lower-case argument finds nothing; options
// without a name are skipped and the first match wins.
template <class Dt>
long FindOption(const char* option)
{
    const PdEnumFeature& definition = Dt::GetFeatureData();
    for (unsigned long i = 0; i < definition.optionCount && i < PdEnumFeature::sc_maxOptions; ++i)
        if (definition.options[i].name != nullptr && wxString::FromUTF8(definition.options[i].name).Upper() == option)
            return static_cast<long>(i);
    return -1;
}

// Name is both quoted and pasted after Dt: a row for X holds "X" and &BindCheckBox<DtX>, so DtX
// must be a declared type.
#define PD_BOUND_CHECK_BOX(Name, Route) {#Name, PdBoundCheckRadioRoute_##Route, &BindCheckBox<Dt##Name>},
constexpr PdBoundCheckBoxFeature sc_checkBoxes[] = {
#include "ui/controls/bound_check_radio_features.def"
};
#undef PD_BOUND_CHECK_BOX

#define PD_BOUND_RADIO_PANEL(Name, Route) {#Name, PdBoundCheckRadioRoute_##Route, &BindRadioPanel<Dt##Name>},
constexpr PdBoundRadioPanelFeature sc_radioPanels[] = {
#include "ui/controls/bound_check_radio_features.def"
};
#undef PD_BOUND_RADIO_PANEL

// Option is quoted as written, so its row must spell it in upper case for FindOption to match it.
#define PD_BOUND_RADIO_BUTTON(Name, Panel, Option) \
    {#Name, #Panel, #Option, &FindOption<Dt##Name>, &BindRadioButton<Dt##Name>},
constexpr PdBoundRadioButton sc_radioButtons[] = {
#include "ui/controls/bound_check_radio_features.def"
};
#undef PD_BOUND_RADIO_BUTTON

}  // namespace

const PdBoundCheckBoxFeature* PdGetBoundCheckBoxFeatures(std::size_t& count)
{
    count = sizeof(sc_checkBoxes) / sizeof(sc_checkBoxes[0]);
    return sc_checkBoxes;
}

const PdBoundRadioPanelFeature* PdGetBoundRadioPanelFeatures(std::size_t& count)
{
    count = sizeof(sc_radioPanels) / sizeof(sc_radioPanels[0]);
    return sc_radioPanels;
}

const PdBoundRadioButton* PdGetBoundRadioButtons(std::size_t& count)
{
    count = sizeof(sc_radioButtons) / sizeof(sc_radioButtons[0]);
    return sc_radioButtons;
}
