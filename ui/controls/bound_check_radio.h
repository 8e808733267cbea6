#pragma once
// The bound on/off and one-of-n controls: the check box (option 1 is on), the radio button standing
// for one option, and the radio panel that makes one button per option of its feature at binding,
// names and lays them out, and keeps its width fitting their texts in every language.

#include "app_model/set/set_operation.h"
#include "ui/controls/bindable.h"
#include "ui/widgets/check_box.h"
#include "ui/widgets/radio_button.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include <cstdint>

// A value's flags are the box's own: it stands for every value.
class PdCcCheckBox : public TlCcCheckBox,
                     public PdCcBindableEx<PdCcCheckBox, PdValueFlags_e::AsWholeControl> {
public:
    PdCcCheckBox();
    static wxString GetControlBaseName();

    void BindAllEvents(const TlSharedPointer<EventListener>& listener) override;
    // Checked exactly for option 1; the definition is for subclasses.
    virtual bool EnumToState(unsigned long value, const PdEnumFeature& definition) const;
    virtual unsigned long StateToEnum(bool checked, const PdEnumFeature& definition) const;

    // Without a label window the box shows the feature's label itself.
    template <class Dt>
    void BindCoreDataListener(const Dt& trait, PdUiContext* app, wxStaticText* label);
    template <class Dt>
    void ApplyUiChangeToCoreData(wxCommandEvent& event, BindablePrivateDataEx<Dt>* data);

private:
    friend PdCcBindableEx;
    template <class Dt>
    void ShowRecordValue(const BindablePrivateDataEx<Dt>& data)
    {
        SetValue(EnumToState(static_cast<unsigned long>(data.Trait().Val()), Dt::GetFeatureData()), false);
    }
    // A box being disabled shows the record's state first.
    template <class Dt>
    void EnableBound(bool enable, const BindablePrivateDataEx<Dt>& data)
    {
        if (!enable && data.GetUiContext() != nullptr)
            ShowRecordValue(data);
        Enable(enable);
    }
    void ShowBound(bool show) { PdShowBoundControl(this, GetLabelWindow(), show); }

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcCheckBox);
};

// A value's flags reach the button of that option only.
class PdCcRadioButton : public TlCcRadioButton, public PdCcBindableEx<PdCcRadioButton, PdValueFlags_e::PerValue> {
public:
    PdCcRadioButton();
    static wxString GetControlBaseName();

    void BindAllEvents(const TlSharedPointer<EventListener>& listener) override;

    // The button stands for the option; one outside the options gets no text.
    template <class Dt>
    void BindCoreDataListener(const Dt& trait, PdUiContext* app, long option, wxStaticText* label = nullptr);
    template <class Dt>
    void ApplyUiChangeToCoreData(wxCommandEvent& event, BindablePrivateDataEx<Dt>* data);

private:
    friend PdCcBindableEx;
    template <class Dt>
    void ShowRecordValue(const BindablePrivateDataEx<Dt>& data)
    {
        if (static_cast<std::uint64_t>(data.Trait().Val()) == GetClientValue())
            SetValue(true, false);
    }
    template <class Data>
    void EnableBound(bool enable, const Data& /*data*/)
    {
        PdEnableBoundControl(this, GetLabelWindow(), enable);
    }
    // The whole control takes its label's sizer along.
    void ShowBound(bool show);
    void EnableValues(const std::list<unsigned long>& values, bool enable);
    void ShowValues(const std::list<unsigned long>& values, bool show);
    bool IsListed(const std::list<unsigned long>& values);

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcRadioButton);
};

// Visits radio buttons; false stops the visit.
class ForEachPdCcRadioButtonFunctor {
public:
    virtual ~ForEachPdCcRadioButtonFunctor() = default;
    virtual bool DoSomething(PdCcRadioButton* button) = 0;
};
// The buttons of the sizer: its windows, and the single window of each sizer it holds.
void ForEachPdCcRadioButton(wxSizer* sizer, ForEachPdCcRadioButtonFunctor* visitor);

class PdCcRadioPanel : public TlCcRadioPanel, public PdCcBindableEx<PdCcRadioPanel> {
public:
    PdCcRadioPanel() = default;
    static wxString GetControlBaseName();

    // Binds the listener to every button of the panel; nothing for a null listener.
    void BindAllEvents(const TlSharedPointer<EventListener>& listener) override;

    template <class Dt>
    void BindCoreDataListener(const Dt& trait, PdUiContext* app, wxStaticText* label);
    // Whole-control flags only: the buttons follow their options themselves.
    void ApplyCoreDataUpdateToUi(CoreDataUpdateFlags_t flags, const std::list<unsigned long>& values);

    // The panel's name with "_PNL_" made "_RB_", then "_" and the option's name in upper case;
    // empty without an option name or "_PNL_".
    wxString MakeRadioButtonName(const char* optionName) const;
    // Creates the button on the panel (the first starts the group); the box sizer holding it.
    static wxBoxSizer* CreateRadioButton(wxWindow* panel, PdCcRadioButton* button, const wxString& name,
                                         unsigned long index);
    // In a vertical sizer with two or more buttons, 2 pixels between neighbours.
    static void AddToSizer(wxSizer* sizer, wxSizer* buttonSizer, unsigned long index, unsigned long count);
    void PrepareForAutoWidth(PdUiContext* app);
    // The width the buttons need, or the remembered one when they need less than the panel has.
    void AdaptForBestChildWidth(PdUiContext* app);
    bool IsRadioButtonChild(const wxObject* object);
    int GetRememberedMinWidth() const { return m_rememberedMinWidth; }

private:
    friend PdCcBindableEx;
    template <class Data>
    void EnableBound(bool enable, const Data& /*data*/)
    {
        PdEnableBoundControl(this, GetLabelWindow(), enable);
    }
    void ShowBound(bool show);

    void OnSize(wxSizeEvent& event);
    void OnLanguageChanged(PdUiContext* app, std::uint64_t textId);

    int m_rememberedMinWidth = -1;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcRadioPanel);
};

// ---- The per-feature templates ----

template <class Dt>
void PdCcCheckBox::BindCoreDataListener(const Dt& trait, PdUiContext* app, wxStaticText* label)
{
    const PdEnumFeature& definition = Dt::GetFeatureData();
    SetLabelWindow(label);
    SetValue(EnumToState(static_cast<unsigned long>(trait.Val()), definition), false);
    if (app != nullptr)
        app->AutoLocalize(label != nullptr ? static_cast<wxWindow*>(label) : this, definition.labelTextId);
    PdBindControl<Dt>(this, app, trait);
}

template <class Dt>
void PdCcCheckBox::ApplyUiChangeToCoreData(wxCommandEvent& event, BindablePrivateDataEx<Dt>* data)
{
    if (!PdBeginUiChange(event, data))
        return;
    data->GetUiContext()->GetModel().template Set<Dt>(
        static_cast<typename PdSetValueOf<Dt>::type>(StateToEnum(GetValue(), Dt::GetFeatureData())));
}

template <class Dt>
void PdCcRadioButton::BindCoreDataListener(const Dt& trait, PdUiContext* app, long option, wxStaticText* label)
{
    const PdEnumFeature& definition = Dt::GetFeatureData();
    SetLabelWindow(label);
    SetClientValue(static_cast<std::uint64_t>(option));
    const bool isOption = option >= 0 && static_cast<unsigned long>(option) < definition.optionCount;
    if (isOption && static_cast<unsigned long>(trait.Val()) == static_cast<unsigned long>(option))
        SetValue(true, false);
    if (app != nullptr) {
        app->AutoLocalize(this, isOption ? definition.options[option].textId : sc_noTextId);
        if (label != nullptr)
            app->AutoLocalize(label, definition.labelTextId);
    }
    PdBindControl<Dt>(this, app, trait);
}

template <class Dt>
void PdCcRadioButton::ApplyUiChangeToCoreData(wxCommandEvent& event, BindablePrivateDataEx<Dt>* data)
{
    if (!PdBeginUiChange(event, data) || !GetValue())
        return;
    data->GetUiContext()->GetModel().template Set<Dt>(
        static_cast<typename PdSetValueOf<Dt>::type>(GetClientValue()));
}

template <class Dt>
void PdCcRadioPanel::BindCoreDataListener(const Dt& trait, PdUiContext* app, wxStaticText* label)
{
    wxSizer* sizer = GetSizer();
    if (sizer == nullptr) {
        sizer = new wxBoxSizer(wxHORIZONTAL);
        SetSizer(sizer);
    }
    SetLabelWindow(label);
    if (app != nullptr && label != nullptr)
        app->AutoLocalize(label, Dt::GetFeatureData().labelTextId);
    BindToPrinterDriverAndConnectAllEvents(
        app, trait, PdNewMemberListener<CoreDataListener>(this, &PdCcRadioPanel::ApplyCoreDataUpdateToUi),
        TlSharedPointer<EventListener>());
    const PdEnumFeature& definition = Dt::GetFeatureData();
    const unsigned long count = definition.optionCount;
    for (unsigned long index = 0; index < count; ++index) {
        auto* button = new PdCcRadioButton();  // the panel owns it once created
        wxBoxSizer* buttonSizer =
            CreateRadioButton(this, button, MakeRadioButtonName(definition.options[index].name), index);
        button->BindCoreDataListener<Dt>(trait, app, static_cast<long>(index));
        AddToSizer(sizer, buttonSizer, index, count);
    }
    sizer->Layout();
    PrepareForAutoWidth(app);
}
