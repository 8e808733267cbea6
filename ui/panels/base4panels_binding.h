/*
 * Two paths lead from a feature name to a control that listens to the core data. The Bind
 * templates look for a control that is already in the panel and attach it to a trait, mostly
 * through BindFound. The Prepare templates go through PrepareFeature, which creates the control if
 * a parent is given and finds it otherwise, then groups it with its labels in a
 * PrepareControlData. If no control comes back, nothing is bound and the caller gets a null
 * pointer or a default-constructed PrepareControlData.
 */
#pragma once
// The bind and prepare templates of Base4Panels, written once over the control class. A control
// class names its kind by GetControlBaseName() and binds with
// BindCoreDataListener<Dt>(trait, application, label, extras...). Included by base4panels.h only.

#include <limits>

#include <wx/stattext.h>

#include "core/definitions/feature_definitions.h"

// The extras are handed on in order behind the label, so their number and types must fit the
// BindCoreDataListener of the control class; a mismatch shows up at compile time.
template <class Control, class Dt, class... Extras>
Control* Base4Panels::BindFound(const wxString& featureName, const Dt& trait, Extras... extras) const
{
    // A null parent makes PrepareControl search the panel instead of creating.
    Control* control = PrepareControl<Control>(featureName, nullptr);
    if (control == nullptr)
        return nullptr;
    control->template BindCoreDataListener<Dt>(trait, GetUiContext(), GetFeatureLabel(featureName), extras...);
    return control;
}

template <class Control, class Dt>
Control* Base4Panels::BindChoice(const wxString& featureName, const Dt& trait) const
{
    return BindFound<Control>(featureName, trait);
}

template <class Control, class Dt>
Control* Base4Panels::BindCheckBox(const wxString& featureName, const Dt& trait) const
{
    return BindFound<Control>(featureName, trait);
}

template <class Control, class Dt>
Control* Base4Panels::BindRadioPanel(const wxString& featureName, const Dt& trait) const
{
    return BindFound<Control>(featureName, trait);
}

template <class Control, class Dt>
Control* Base4Panels::BindText(const wxString& featureName, const Dt& trait) const
{
    // Without limits from the caller the length may run from 0 to the largest unsigned long, with
    // no validator.
    return BindText<Control>(featureName, trait, 0, std::numeric_limits<unsigned long>::max(), nullptr);
}

template <class Control, class Dt>
Control* Base4Panels::BindText(const wxString& featureName, const Dt& trait, unsigned long minLength,
                               unsigned long maxLength, const wxValidator* validator) const
{
    return BindFound<Control>(featureName, trait, minLength, maxLength, validator);
}

template <class Control, class Dt>
Control* Base4Panels::BindPassword(const wxString& featureName, const Dt& trait, unsigned long minLength,
                                   unsigned long maxLength, const wxValidator* validator,
                                   unsigned long repeatTextId) const
{
    return BindFound<Control>(featureName, trait, minLength, maxLength, validator, repeatTextId);
}

template <class Control, class Dt, class... Numbers>
Control* Base4Panels::BindSpin(const wxString& featureName, const Dt& trait, Numbers... numbers) const
{
    // Checked while compiling: a call with five numbers does not build.
    static_assert(sizeof...(Numbers) == 4 || sizeof...(Numbers) == 8, "a spin takes four or eight format numbers");
    return BindFound<Control>(featureName, trait, GetFeatureUnitLabel(featureName), numbers...);
}

// Binds the one button that stands for a single option of the feature. The value serves both as
// the index of the option, whose upper-case name becomes part of the control name, and as the
// value bound to the button. With an optionCount of 3, value 1 takes the name of options[1], while
// -1 or 3 leaves the option name empty for the lookup.
template <class Control, class Dt>
Control* Base4Panels::BindRadioButton(const wxString& featureName, const Dt& trait, long value) const
{
    const auto& definition = Dt::GetFeatureData();
    wxString option;
    // The range tests must stay in front of the name test, which already reads options[value].
    if (value >= 0 && static_cast<unsigned long>(value) < definition.optionCount &&
        definition.options[value].name != nullptr)
        option = wxString::FromUTF8(definition.options[value].name).Upper();
    Control* control =
        FindInPanel<Control>(MakeFeatureControlName(MakeFeatureRadioButtonOptionName(featureName, option),
                                                    Control::GetControlBaseName()));
    if (control == nullptr)
        return nullptr;
    // Takes the value where the other binds pass a feature label.
    control->template BindCoreDataListener<Dt>(trait, GetUiContext(), value);
    return control;
}

template <class Control, bool WithUnitLabel, class Dt, class... Extras>
PrepareControlData Base4Panels::PrepareFeature(const wxString& featureName, const Dt& trait, wxWindow* parent,
                                               Extras... extras) const
{
    Control* control = PrepareControl<Control>(featureName, parent);
    if (control == nullptr)
        return PrepareControlData();
    const wxString baseName = Control::GetControlBaseName();
    const PdPreparedControlKind* kind = PdFindPreparedControlKind(baseName);
    // The parent decides for the whole method: without one, the control and labels are looked up,
    // and the steps for row layout and width are skipped.
    const bool created = parent != nullptr;

    // A created check box carries the feature's text itself and is its own row label.
    const bool labelsItself = created && kind != nullptr && kind->labelsItself;
    wxStaticText* label = labelsItself ? nullptr : PrepareFeatureLabel(featureName, parent);
    // A control that labels itself fills the label place in the row, yet the listener below gets a
    // null label for it.
    PrepareControlData data(control, static_cast<PdCcBindable*>(control),
                            labelsItself ? static_cast<wxWindow*>(control) : label,
                            PrepareControlData::GetDefaultFlags(baseName));
    if constexpr (WithUnitLabel) {
        wxStaticText* unitLabel = PrepareFeatureUnitLabel(featureName, parent);
        // A unit label that was found is still bound below, but only a created one is added to the
        // row.
        if (created && unitLabel != nullptr)
            data.AddRight(unitLabel, 2);
        control->template BindCoreDataListener<Dt>(trait, GetUiContext(), label, unitLabel, extras...);
    } else {
        control->template BindCoreDataListener<Dt>(trait, GetUiContext(), label, extras...);
    }
    // Once bound, with the values it shows.
    if (created && kind != nullptr && kind->widthCapped)
        PdCapPreparedControlWidth(control);
    return data;
}

template <class Control, class Dt, class... Numbers>
PrepareControlData Base4Panels::PrepareSpin(const wxString& featureName, const Dt& trait, wxWindow* parent,
                                            Numbers... numbers) const
{
    static_assert(sizeof...(Numbers) == 4 || sizeof...(Numbers) == 8, "a spin takes four or eight format numbers");
    return PrepareFeature<Control, true>(featureName, trait, parent, numbers...);
}
