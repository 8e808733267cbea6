/*
 * Lets a separate label act for the check box and passes the box's Enable and Show calls on to it.
 * SetLabelWindow moves the three mouse handlers from the old label to the new one. OnLabelClicked
 * then toggles through the two-argument SetValue, so listeners get the box's own checkbox event.
 */
#include "ui/widgets/check_box.h"

wxIMPLEMENT_DYNAMIC_CLASS(TlCcCheckBox, wxCheckBox);

TlCcCheckBox::TlCcCheckBox(wxWindow* parent, wxWindowID id, const wxString& label)
{
    Create(parent, id, label);
}

void TlCcCheckBox::SetValue(bool value, bool sendEvent)
{
    // The toolkit's SetValue sends no event, hence the one built by hand below.
    wxCheckBox::SetValue(value);
    if (!sendEvent)
        return;
    wxCommandEvent event(wxEVT_CHECKBOX, GetId());
    event.SetEventObject(this);
    ProcessWindowEvent(event);
}

bool TlCcCheckBox::Enable(bool enable)
{
    if (m_labelWindow != nullptr)
        m_labelWindow->Enable(enable);
    return TlCcWrappingLabel::Enable(enable);
}

bool TlCcCheckBox::Show(bool show)
{
    if (m_labelWindow != nullptr)
        m_labelWindow->Show(show);
    return TlCcWrappingLabel::Show(show);
}

void TlCcCheckBox::BindLabelClicks(wxStaticTextBase* label, bool bind)
{
    if (label == nullptr)
        return;
    if (bind) {
        label->Bind(wxEVT_LEFT_DOWN, &TlCcCheckBox::OnLabelClicked, this);
        label->Bind(wxEVT_LEFT_UP, &TlCcCheckBox::OnLabelClicked, this);
        label->Bind(wxEVT_LEFT_DCLICK, &TlCcCheckBox::OnLabelClicked, this);
    } else {
        label->Unbind(wxEVT_LEFT_DOWN, &TlCcCheckBox::OnLabelClicked, this);
        label->Unbind(wxEVT_LEFT_UP, &TlCcCheckBox::OnLabelClicked, this);
        label->Unbind(wxEVT_LEFT_DCLICK, &TlCcCheckBox::OnLabelClicked, this);
    }
}

void TlCcCheckBox::SetLabelWindow(wxStaticTextBase* label)
{
    // Unbinding calls into the old label, so it must still be alive when it is replaced.
    BindLabelClicks(m_labelWindow, false);
    m_labelWindow = label;
    BindLabelClicks(m_labelWindow, true);
}

void TlCcCheckBox::OnLabelClicked(wxMouseEvent& event)
{
    const wxEventType type = event.GetEventType();
    const bool doubleClick = type == wxEVT_LEFT_DCLICK;
    // The release that ends a double click toggles no third time.
    const bool toggle = (type == wxEVT_LEFT_UP && !m_lastLabelEventWasDoubleClick) || doubleClick;
    // A double click on an unchecked box: the press is only forwarded, the release checks it, the
    // double click unchecks it, and the last release just clears the flag.
    if (toggle) {
        SetValue(!GetValue(), true);
        SetFocus();
    }
    if (toggle || type == wxEVT_LEFT_DOWN) {
        wxMouseEvent copy(event);
        copy.SetEventObject(this);
        ProcessWindowEvent(copy);
    }
    m_lastLabelEventWasDoubleClick = doubleClick;
}
