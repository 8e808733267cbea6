#include "ui/controls/bound_combo_box.h"

wxIMPLEMENT_DYNAMIC_CLASS(PdCcComboBox, TlCcComboBox);

namespace {

// The event types a bound combo box reports, in the order its listener is bound to them.
const wxEventTypeTag<wxCommandEvent>* const sc_reportedEvents[] = {
    &wxEVT_COMBOBOX,
    &wxEVT_TEXT,
    &wxEVT_TEXT_ENTER,
    &wxEVT_CHOICE,
};

}  // namespace

PdCcComboBox::PdCcComboBox()
{
    for (const auto* type : sc_reportedEvents)
        PrepareAtEnd(this, *type);
}

PdCcComboBox::PdCcComboBox(wxWindow* parent, wxWindowID id) : TlCcComboBox(parent, id)
{
    for (const auto* type : sc_reportedEvents)
        PrepareAtEnd(this, *type);
}

void PdCcComboBox::BindAllEvents(const TlSharedPointer<EventListener>& listener)
{
    for (const auto* type : sc_reportedEvents)
        BindAtEnd(*type, listener);
}

void PdCcComboBox::SetLabel(wxStaticText* label, PdUiContext* app, std::uint64_t textId)
{
    SetLabelWindow(label);
    if (app == nullptr || label == nullptr)
        return;
    app->AutoLocalize(label, textId);
    label->Enable(IsEnabled());
    label->Show(IsShown());
}

bool PdCcComboBox::FillWithFeatureInitalization(FillWithFeatureInitalization_e mode)
{
    return PdBeginOptionFill(*this, mode == FillWithFeatureInitalization_Clear, m_optionListeners);
}

int PdCcComboBox::FillWithFeatureLoop(const PdEnumFeature& definition, PdUiContext* app, unsigned long value)
{
    return PdAppendOptions(*this, definition, app, value, m_optionListeners);
}

void PdCcComboBox::FillWithFeatureClosure(int position, bool handlerWasEnabled)
{
    PdEndOptionFill(*this, position, handlerWasEnabled);
}

void PdCcComboBox::FillWithFeature(const PdEnumFeature& definition, PdUiContext* app, unsigned long value)
{
    const bool handlerWasEnabled = FillWithFeatureInitalization(FillWithFeatureInitalization_Clear);
    const int position = FillWithFeatureLoop(definition, app, value);
    FillWithFeatureClosure(position, handlerWasEnabled);
}

void PdCcComboBox::ReLocalize(PdUiContext* app, std::uint64_t textId, std::uint64_t& value)
{
    PdReLocalizeOption(*this, GetHiddenItems(), app, textId, value);
}
