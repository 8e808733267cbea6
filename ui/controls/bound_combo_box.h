#pragma once
// The combo-box twin of the bound choice: filled with the options of an enumerated feature by the
// choice's rules (option_fill.h), each item keeping its text in the language. Its one user is the
// favourites box of the main dialog, so it has no per-feature binding of its own.

#include "ui/controls/bindable.h"
#include "ui/controls/option_fill.h"
#include "ui/widgets/combo_box.h"

#include <wx/stattext.h>

#include <cstdint>

class PdCcComboBox : public TlCcComboBox, public PdCcBindableEx<PdCcComboBox> {
public:
    enum FillWithFeatureInitalization_e : int {
        FillWithFeatureInitalization_Clear = 1,  // every other mode keeps the items
    };

    PdCcComboBox();
    PdCcComboBox(wxWindow* parent, wxWindowID id);

    using TlCcComboBox::SetLabel;

    // The selection, the text typed or entered and the choice events, in this order, each behind
    // the handlers bound before.
    void BindAllEvents(const TlSharedPointer<EventListener>& listener) override;
    // Stores the label; with both an application and a label, the label keeps the text of the id
    // and takes the box's enabled and shown state. Otherwise the label keeps its own state.
    virtual void SetLabel(wxStaticText* label, PdUiContext* app, std::uint64_t textId);
    // Turns the event handler off and freezes the window; with mode 1 the items go. True when the
    // handler was on.
    virtual bool FillWithFeatureInitalization(FillWithFeatureInitalization_e mode);
    // Appends one item per option; the position of the value's item (the default option's when the
    // value is not an option), or -1.
    virtual int FillWithFeatureLoop(const PdEnumFeature& definition, PdUiContext* app, unsigned long value);
    virtual void FillWithFeatureClosure(int position, bool handlerWasEnabled);

    void FillWithFeature(const PdEnumFeature& definition, PdUiContext* app, unsigned long value);
    // The option's language listener: the item (or the hidden item) of the value gets the text.
    void ReLocalize(PdUiContext* app, std::uint64_t textId, std::uint64_t& value);

private:
    // The language listeners of the current fill, dropped by the next one.
    PdOptionListeners m_optionListeners;

    wxDECLARE_DYNAMIC_CLASS(PdCcComboBox);
};
