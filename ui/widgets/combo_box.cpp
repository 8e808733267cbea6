#include "ui/widgets/combo_box.h"

wxIMPLEMENT_DYNAMIC_CLASS(TlCcComboBox, wxComboBox);

TlCcComboBoxContainer::TlCcComboBoxContainer(std::uint64_t value, const char* text, const wxString& toolTip)
    : m_text(text != nullptr ? text : ""), m_value(value), m_toolTip(toolTip)
{
}

TlCcComboBoxContainer::TlCcComboBoxContainer(std::uint64_t value, void* pointer, const wxString& toolTip)
    : m_pointer(pointer), m_value(value), m_toolTip(toolTip)
{
}

TlCcComboBoxContainer::~TlCcComboBoxContainer() = default;

TlCcComboBoxContainer* TlCcComboBoxContainer::Clone() const
{
    return new TlCcComboBoxContainer(*this);
}

TlCcComboBox::TlCcComboBox() = default;

TlCcComboBox::TlCcComboBox(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                           const wxSize& size)
{
    Create(parent, id, value, pos, size, 0, nullptr);
}

void TlCcComboBox::SetSelection(const wxString& text, bool sendEvent)
{
    int match = -1;
    for (unsigned int i = 0; i < GetCount(); ++i) {
        const TlCcComboBoxContainer* container = ContainerAt(static_cast<int>(i));
        if (container != nullptr && wxString::FromUTF8(container->m_text) == text)
            match = static_cast<int>(i);
    }
    if (match != -1) {
        SetSelection(match, sendEvent);
        return;
    }
    if (GetSelection() == -1 && GetValue() == text)
        return;
    ChangeValue(text);
    if (sendEvent)
        SendTextUpdated();
}

void TlCcComboBox::SetLabel(const wxString& text, bool sendEvent)
{
    wxControl::SetLabel(text);
    if (sendEvent)
        SendTextUpdated();
}

void TlCcComboBox::SendTextUpdated()
{
    wxCommandEvent event(wxEVT_TEXT, GetId());
    event.SetEventObject(this);
    ProcessWindowEvent(event);
}

void TlCcComboBox::Clear()
{
    wxComboBox::Clear();
}

TlCcComboBoxContainer* TlCcComboBox::MakeNewClientData(std::uint64_t value, const char* text,
                                                       const wxString& toolTip) const
{
    return new TlCcComboBoxContainer(value, text, toolTip);
}

TlCcComboBoxContainer* TlCcComboBox::MakeNewClientData(std::uint64_t value, void* pointer,
                                                       const wxString& toolTip) const
{
    return new TlCcComboBoxContainer(value, pointer, toolTip);
}

TlCcComboBoxContainer* TlCcComboBox::MakeNewClientData(std::uint64_t value, const char* text,
                                                       const wxString& toolTip)
{
    return static_cast<const TlCcComboBox*>(this)->MakeNewClientData(value, text, toolTip);
}

TlCcComboBoxContainer* TlCcComboBox::MakeNewClientData(std::uint64_t value, void* pointer,
                                                       const wxString& toolTip)
{
    return static_cast<const TlCcComboBox*>(this)->MakeNewClientData(value, pointer, toolTip);
}
