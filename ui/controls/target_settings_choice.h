#pragma once
// The choice of the job's target setting for colour validation (DtTargetSettings, a text): "Off",
// then the printer's target settings in the model's order. An item's value is the setting's number
// and its text the setting's name, which is what the record holds ("OFF" for "Off"). The items
// follow the model's list whenever the feature is told of a value change or of a new list from the
// printer (8192). The templates exist for DtTargetSettings only (target_settings_choice.cpp).

#include "ui/controls/bound_choice.h"

#include <list>

class PdCcTargetSettingsChoice : public PdCcDeviceListChoice {
public:
    PdCcTargetSettingsChoice() = default;

    template <class Dt>
    void BindCoreDataListener(const Dt& trait, PdUiContext* app, wxStaticText* label);
    // "Off" and the printer's settings. The last item whose number is `value` is selected, so a
    // setting numbered 0 wins over "Off"; with none, "Off" is selected and handed to Set, so that
    // the record names no setting the choice does not show. Nothing without an application.
    void FillChoice(const PdEnumFeature& definition, PdUiContext* app, unsigned long value);
    // Refills, keeping the selected item's number, when the items are not "Off" and the model's
    // names in order; a refill that shows the kept number under another name than the record's
    // hands that name to Set.
    template <class Dt>
    void DoSync(CoreDataUpdateFlags_t flags, BindablePrivateDataEx<Dt>& data);
    // The selected item's text goes to Set.
    template <class Dt>
    void ApplyUiChangeToCoreData(wxCommandEvent& event, BindablePrivateDataEx<Dt>* data);

    // Whether the items after the first carry the settings' names, in order and no more.
    bool ListsSettings(const std::list<PdTargetSettings>& settings) const;

    wxDECLARE_DYNAMIC_CLASS(PdCcTargetSettingsChoice);
};
