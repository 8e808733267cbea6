#pragma once
// The dialog's slider: an optional label and unit label (windows it does not own, set by a derived
// class) follow its enabled and shown state, and SetValue can announce the change.

#include "ui/toolkit/wheel_policy.h"

#include <wx/slider.h>

class TlCcSlider : public wxSlider {
public:
    // A wheel step over the slider moves it only while it has the focus.
    TlCcSlider() { TlWheelChangesValueOnlyWithFocus(this); }
    TlCcSlider(wxWindow* parent, wxWindowID id, int value, int minValue, int maxValue,
               const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = wxSL_HORIZONTAL,
               const wxValidator& validator = wxDefaultValidator, const wxString& name = wxSliderNameStr)
        : wxSlider(parent, id, value, minValue, maxValue, pos, size, style, validator, name)
    {
        TlWheelChangesValueOnlyWithFocus(this);
    }

    // Label, then unit label, then the slider itself.
    bool Show(bool show = true) override;
    bool Enable(bool enable = true) override;
    void SetRange(int minValue, int maxValue) override;
    wxWindow* GetUnitLabel() const { return m_unitLabel; }

    using wxSlider::SetValue;
    // With notify, one wxEVT_SCROLL_CHANGED goes through the slider's handlers; it carries position
    // 0, not the value, so a handler reads GetValue().
    virtual void SetValue(int value, bool notify);

protected:
    wxWindow* m_label = nullptr;
    wxWindow* m_unitLabel = nullptr;

private:
    wxDECLARE_DYNAMIC_CLASS(TlCcSlider);
};
