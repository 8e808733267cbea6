/*
 * Radio button calls that can announce a value set from code and carry a 64-bit number in the
 * client data pointer, and a panel that takes its label along when it is shown or hidden.
 */
#include "ui/widgets/radio_button.h"

wxIMPLEMENT_DYNAMIC_CLASS(TlCcRadioButton, wxRadioButton);
wxIMPLEMENT_DYNAMIC_CLASS(TlCcRadioPanel, wxPanel);

TlCcRadioButton::TlCcRadioButton(wxWindow* parent, wxWindowID id, const wxString& label, long style)
{
    Create(parent, id, label, wxDefaultPosition, wxDefaultSize, style);
}

void TlCcRadioButton::SetValue(bool value, bool sendEvent)
{
    wxRadioButton::SetValue(value);
    if (!sendEvent)
        return;
    wxCommandEvent event(wxEVT_RADIOBUTTON, GetId());
    event.SetEventObject(this);
    ProcessWindowEvent(event);
}

void TlCcRadioButton::SetClientValue(std::uint64_t value)
{
    // The number itself is stored as the pointer, so nothing is allocated or freed and the data
    // must not be dereferenced; GetClientValue reverses the casts.
    SetClientData(reinterpret_cast<void*>(static_cast<std::uintptr_t>(value)));
}

std::uint64_t TlCcRadioButton::GetClientValue()
{
    return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(GetClientData()));
}

TlCcRadioPanel::TlCcRadioPanel(wxWindow* parent, wxWindowID id, long style)
{
    Create(parent, id, wxDefaultPosition, wxDefaultSize, style);
}

bool TlCcRadioPanel::Show(bool show)
{
    if (m_labelWindow != nullptr && m_labelWindow->IsShown() != show)
        m_labelWindow->Show(show);
    return wxPanel::Show(show);
}
