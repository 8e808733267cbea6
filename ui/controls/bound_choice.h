#pragma once
// The choice bound to one enumerated or code-valued feature: the feature's options in the current
// language, one item per option (value = the option's index, text = its first printer-language
// code), the record's value selected, the per-value and whole-control states applied, and a user's
// selection handed to Set. The colour and trimming-profile choices add little to it.

#include "app_model/app_model.h"
#include "app_model/set/set_operation.h"
#include "core/paper/device_data_lists.h"
#include "ui/controls/bindable.h"
#include "ui/controls/option_fill.h"
#include "ui/widgets/choice.h"

#include <wx/stattext.h>

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

// The text id of the option; an index outside the options gives the default option's, and -1 (the
// empty text) when that is outside too.
PdTextId_t PdSafeGetLocId(const PdEnumFeature& feature, unsigned long index);

// A value's flags reach that value's item.
class PdCcChoice : public TlCcChoice, public PdCcBindableEx<PdCcChoice, PdValueFlags_e::PerValue> {
public:
    enum FillWithFeatureInitalization_e : int {
        FillWithFeatureInitalization_Clear = 1,  // every other mode keeps the items
    };

    PdCcChoice();
    PdCcChoice(wxWindow* parent, wxWindowID id);
    ~PdCcChoice() override;

    static wxString GetControlBaseName();

    using TlCcChoice::SetLabel;

    void BindAllEvents(const TlSharedPointer<EventListener>& listener) override;
    // Stores the label and, with an application, keeps its text that of the text id.
    virtual void SetLabel(wxStaticText* label, PdUiContext* app, std::uint64_t textId);
    // Turns the event handler off and freezes the window; with mode 1 the items go. True when the
    // handler was on.
    virtual bool FillWithFeatureInitalization(FillWithFeatureInitalization_e mode);
    // Appends one item per option; the position of the value's item (the default option's when the
    // value is not an option), or -1.
    virtual int FillWithFeatureLoop(const PdEnumFeature& definition, PdUiContext* app, unsigned long value);
    virtual void FillWithFeatureClosure(int position, bool handlerWasEnabled);

    void FillWithFeature(const PdEnumFeature& definition, PdUiContext* app, unsigned long value);
    // The option is the first whose code is the code; a null or unknown code gives the default.
    void FillWithFeature(const PdEnumFeature& definition, PdUiContext* app, const char* code);
    // The option's language listener: the item (or the hidden item) of the value gets the text.
    void ReLocalize(PdUiContext* app, std::uint64_t textId, std::uint64_t& value);

protected:
    // What FillWithFeatureLoop appends, each option under the text id textIdOf(its text id).
    template <class TextIdOf>
    int AppendOptions(const PdEnumFeature& definition, PdUiContext* app, unsigned long value, TextIdOf textIdOf)
    {
        return PdAppendOptions(*this, definition, app, value, m_optionListeners, textIdOf);
    }

public:
    template <class Dt>
    void BindCoreDataListener(const Dt& trait, PdUiContext* app, wxStaticText* label);
    template <class Dt>
    void ApplyUiChangeToCoreData(wxCommandEvent& event, BindablePrivateDataEx<Dt>* data);

protected:
    // A fixed item of a derived choice, inserted at the position (at the end from the item count
    // on): a container with the value and no pointer, the text of the id in the language, kept so
    // by a language listener until the next fill. The item's index; -1 without an application.
    int InsertLocalizedItem(PdUiContext* app, unsigned int position, std::uint64_t value, std::uint64_t textId);

private:
    friend PdCcBindableEx;
    template <class Dt>
    void ShowRecordValue(const BindablePrivateDataEx<Dt>& data)
    {
        const int item = FindRecordValue(data);
        if (item != wxNOT_FOUND)
            SetSelection(item, false);
    }
    // Enabled or shown as a whole, every item is too.
    template <class Data>
    void EnableBound(bool enable, const Data& /*data*/)
    {
        if (enable)
            EnableAll();
        Enable(enable);
    }
    void ShowBound(bool show);
    void EnableValues(const std::list<unsigned long>& values, bool enable);
    void ShowValues(const std::list<unsigned long>& values, bool show);

    template <class Dt>
    static constexpr bool sc_isText = Dt::sc_storageKind == PdStorageKind_e::Text;

    // The item of the record's value, or -1.
    template <class Dt>
    int FindRecordValue(const BindablePrivateDataEx<Dt>& data) const
    {
        if constexpr (sc_isText<Dt>)
            return FindByValue(data.Trait().Val());
        else
            return FindByValue(static_cast<std::uint64_t>(data.Trait().Val()));
    }

    // The language listeners of the current fill, dropped by the next one.
    PdOptionListeners m_optionListeners;

    wxDECLARE_DYNAMIC_CLASS(PdCcChoice);
};

// Only the other platform's layouts name it; here it is a plain bound choice.
class PdCcColorChoice : public PdCcChoice {
public:
    PdCcColorChoice() = default;
    int FillWithFeatureLoop(const PdEnumFeature& definition, PdUiContext* app, unsigned long value) override;

    wxDECLARE_DYNAMIC_CLASS(PdCcColorChoice);
};

// A choice that lists one of the printer's lists after the feature's own options (the trimming
// profiles, the target settings): without an application it binds nothing, since what it lists
// comes from the application's model.
class PdCcDeviceListChoice : public PdCcChoice {
public:
    PdCcDeviceListChoice() = default;

    void BindToPrinterDriverAndConnectAllEvents(PdUiContext* app, const PdDataTrait& trait,
                                                const TlSharedPointer<CoreDataListener>& coreDataListener,
                                                const TlSharedPointer<EventListener>& eventListener) override;

    wxDECLARE_DYNAMIC_CLASS(PdCcDeviceListChoice);
};

// The trim-unit profile of the body (DtTrimUnitProfileId) or of the cover (DtTrimUnitCoverProfileId):
// "Off", then the model's profiles in the device's order, for the cover only those whose mode the
// cover may use; each item's value is the profile's number and its tooltip the profile's. The
// items follow the model's list whenever the feature is told of a value or a list change. The
// templates exist for those two features only (trimming_profile_choice.cpp).
class PdCcTrimmingProfileChoice : public PdCcDeviceListChoice {
public:
    PdCcTrimmingProfileChoice() = default;

    // "No.: <number>" and, for a known mode, a line "Mode: <mode>"; no final line feed. Empty
    // without an application.
    static wxString GetTrimmingProfileToolTipText(const PdTrimmingProfile& profile, PdUiContext* app);

    template <class Dt>
    void BindCoreDataListener(const Dt& trait, PdUiContext* app, wxStaticText* label);
    // "Off" and the profiles; the last item carrying `value` is selected, and with none "Off" is
    // selected and handed to Set, so that the record names no profile the choice does not show.
    template <class Dt>
    void FillChoice(const PdEnumFeature& definition, PdUiContext* app, unsigned long value);
    // Refills when a value or list change finds the items out of date with the model's list.
    template <class Dt>
    void DoSync(CoreDataUpdateFlags_t flags, BindablePrivateDataEx<Dt>& data);
    template <class Dt>
    void ApplyUiChangeToCoreData(wxCommandEvent& event, BindablePrivateDataEx<Dt>* data);
    // The selected item's tooltip becomes the control's; none for "Off".
    void UpdateTooltip();

    wxDECLARE_DYNAMIC_CLASS(PdCcTrimmingProfileChoice);
};

// The binding of a choice that lists one of the printer's lists after the feature's own options (the
// trimming profiles, the target settings): the label, the items filled for the default by
// fill(definition, value), the listeners, the choice's DoSync<Dt> told of every change of the
// feature, and then the record's value and the feature's state, which the filling could not know.
template <class Dt, class Choice, class Fill>
void PdBindDeviceListChoice(Choice& choice, const Dt& trait, PdUiContext* app, wxStaticText* label, Fill fill)
{
    const PdEnumFeature& definition = Dt::GetFeatureData();
    choice.SetLabel(label, app, definition.labelTextId);
    fill(definition, definition.defaultIndex);
    PdBindControl<Dt>(&choice, app, trait);
    if (app == nullptr)
        return;
    const BindablePrivateDataEx<Dt> data(app, &choice);
    app->GetModel().BindSecondary(
        trait, PdNewMemberListener<SecondaryCoreDataListener>(&choice, &Choice::template DoSync<Dt>, data));
    app->GetModel().CallUpdateFromExternFunctor(&choice);
}

// ---- The per-feature templates ----

template <class Dt>
void PdCcChoice::BindCoreDataListener(const Dt& trait, PdUiContext* app, wxStaticText* label)
{
    const PdEnumFeature& definition = Dt::GetFeatureData();
    SetLabel(label, app, definition.labelTextId);
    if constexpr (sc_isText<Dt>)
        FillWithFeature(definition, app, trait.Val());
    else
        FillWithFeature(definition, app, static_cast<unsigned long>(trait.Val()));
    PdBindControl<Dt>(this, app, trait);
}

template <class Dt>
void PdCcChoice::ApplyUiChangeToCoreData(wxCommandEvent& event, BindablePrivateDataEx<Dt>* data)
{
    if (!PdBeginUiChange(event, data))
        return;
    const int selection = GetSelection();
    if (!HasClientData(selection))
        return;
    const std::uint64_t value = GetClientDataOption(selection);
    if (IsDisabled(value)) {
        SetSelection(FindRecordValue(*data), false);
        return;
    }
    PdAppModel& model = data->GetUiContext()->GetModel();
    if constexpr (sc_isText<Dt>) {
        const std::string code = GetClientDataString(selection);
        model.template Set<Dt>(code.c_str());
    } else {
        model.template Set<Dt>(static_cast<typename PdSetValueOf<Dt>::type>(value));
    }
}
