#include "ui/controls/bound_spin_ctrl.h"

#include "util/base/unit_scaling.h"

wxIMPLEMENT_DYNAMIC_CLASS(PdCcSpinCtrl, TlCcSpinCtrl);

PdCcSpinCtrl::PdCcSpinCtrl()
{
    PrepareAtEnd(this, TlCc_SPINCTRL_UPDATED);
}

const wxString& PdCcSpinCtrl::GetControlBaseName()
{
    static const wxString s_name("SPIN");
    return s_name;
}

void PdCcSpinCtrl::BindAllEvents(const TlSharedPointer<EventListener>& listener)
{
    BindAtEnd(TlCc_SPINCTRL_UPDATED, listener);
}

void PdCcSpinCtrl::SetLabel(wxStaticText* label, PdUiContext* app, unsigned long textId)
{
    m_label = label;
    if (label == nullptr)
        return;
    if (app != nullptr)
        app->AutoLocalize(label, textId);
    label->Enable(IsEnabled());
    label->Show(IsShown());
}

void PdCcSpinCtrl::SetUnitLabel(wxStaticText* unitLabel, PdUiContext* app, unsigned long textId)
{
    m_unitLabel = unitLabel;
    if (unitLabel == nullptr)
        return;
    if (app != nullptr)
        app->AutoLocalize(unitLabel, textId);
    unitLabel->Enable(IsEnabled());
    unitLabel->Show(IsShown());
}

void PdCcSpinCtrl::UpdateFormat(unsigned long precision, unsigned long step, unsigned long minDecimals,
                                unsigned long maxDecimals, PdUiContext* app, unsigned long unitTextId)
{
    const int defaultForPrecision =
        TlConvertFactor(m_fallback, m_internalFactor, static_cast<unsigned int>(precision));
    SetFormat(precision, defaultForPrecision, step, step, minDecimals, maxDecimals, 0);
    UpdateText(app, unitTextId);
}

void PdCcSpinCtrl::UpdateText(PdUiContext* app, unsigned long unitTextId)
{
    if (app != nullptr && m_unitLabel != nullptr)
        app->AutoLocalize(m_unitLabel, unitTextId);
    UpdateFromSpin(ReupdateSpinTextOnly);
}
