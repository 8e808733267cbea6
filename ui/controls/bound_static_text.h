#pragma once
// The dialog's label class. Bound to an enumerated feature it shows the option text of the
// record's value in the current language; it is never disabled and ignores the states of single
// options, but hides and shows with its feature. It writes nothing back.

#include "ui/controls/bindable.h"
#include "ui/widgets/static_text.h"

#include <wx/stattext.h>

#include <cstdint>

class PdCcStaticText : public TlCcStaticText, public PdCcBindableEx<PdCcStaticText> {
public:
    PdCcStaticText() = default;
    PdCcStaticText(wxWindow* parent, wxWindowID id, const wxString& label = wxString());

    // "ST".
    static wxString GetControlBaseName();

    using TlCcStaticText::SetLabel;

    // A label shows nothing the user could change: no event is bound.
    void BindAllEvents(const TlSharedPointer<EventListener>& listener) override;
    // Stores the label window, which takes the text's enabled and shown state; with an application
    // the label keeps the text of the id in every language.
    virtual void SetLabel(wxStaticText* label, PdUiContext* app, std::uint64_t textId);
    // Both show the text of the value's option, or of the default option for a value that is no
    // option; nothing without an application. The page-size text replaces both.
    virtual void InitFeature(const PdEnumFeature& definition, PdUiContext* app, unsigned long value);
    virtual void UpdateFeature(const PdEnumFeature& definition, PdUiContext* app, unsigned long value);

    template <class Dt>
    void BindCoreDataListener(const Dt& trait, PdUiContext* app, wxStaticText* label);

private:
    friend PdCcBindableEx;
    template <class Dt>
    void ShowRecordValue(const BindablePrivateDataEx<Dt>& data)
    {
        UpdateFeature(Dt::GetFeatureData(), data.GetUiContext(), static_cast<unsigned long>(data.Trait().Val()));
    }
    // A bound label stays enabled whatever its feature's state.
    template <class Data>
    void EnableBound(bool /*enable*/, const Data& /*data*/)
    {
    }
    void ShowBound(bool show);

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcStaticText);
};

template <class Dt>
void PdCcStaticText::BindCoreDataListener(const Dt& trait, PdUiContext* app, wxStaticText* label)
{
    const PdEnumFeature& definition = Dt::GetFeatureData();
    SetLabel(label, app, definition.labelTextId);
    InitFeature(definition, app, static_cast<unsigned long>(trait.Val()));
    const TlSharedPointer<CoreDataListener> listener = PdNewMemberListener<CoreDataListener>(
        this, &PdCcStaticText::ApplyCoreDataUpdateToUi<Dt>, BindablePrivateDataEx<Dt>(app, this));
    BindToPrinterDriverAndConnectAllEvents(app, trait, listener, TlSharedPointer<EventListener>());
}
