/*
 * A slider that passes show and enable calls on to its two optional labels before itself and, on
 * request, sends a change event for a value set from code.
 */
#include "ui/widgets/slider.h"

wxIMPLEMENT_DYNAMIC_CLASS(TlCcSlider, wxSlider);

bool TlCcSlider::Show(bool show)
{
    if (m_label != nullptr)
        m_label->Show(show);
    if (m_unitLabel != nullptr)
        m_unitLabel->Show(show);
    return wxSlider::Show(show);
}

bool TlCcSlider::Enable(bool enable)
{
    if (m_label != nullptr)
        m_label->Enable(enable);
    if (m_unitLabel != nullptr)
        m_unitLabel->Enable(enable);
    return wxSlider::Enable(enable);
}

void TlCcSlider::SetRange(int minValue, int maxValue)
{
    wxSlider::SetRange(minValue, maxValue);
}

void TlCcSlider::SetValue(int value, bool notify)
{
    wxSlider::SetValue(value);
    if (!notify)
        return;
    // Sent after the value is set, so a handler's GetValue() already sees the new one.
    wxScrollEvent changed(wxEVT_SCROLL_CHANGED, GetId(), 0, 0);
    changed.SetEventObject(this);
    ProcessWindowEvent(changed);
}
