#pragma once
// The library's radio button, whose label wraps to its width unless told not to, and the panel that
// stands for a group of them and hides and shows its label with itself.

#include "ui/widgets/wrapping_label.h"

#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

#include <cstdint>

class TlCcRadioButton : public TlCcWrappingLabel<wxRadioButton> {
public:
    TlCcRadioButton() = default;
    TlCcRadioButton(wxWindow* parent, wxWindowID id, const wxString& label, long style = 0);

    using TlCcWrappingLabel::SetValue;

    // When asked, one selected event follows, whether or not the value changed.
    virtual void SetValue(bool value, bool sendEvent);
    // Kept in the window's own client data.
    virtual void SetClientValue(std::uint64_t value);
    virtual std::uint64_t GetClientValue();

    void SetAutoMultiLine(bool on) { m_autoWrappingOff = !on; }
    // Stored only: the button neither forwards clicks to it nor gives it its state.
    void SetLabelWindow(wxStaticText* label) { m_labelWindow = label; }
    wxStaticText* GetLabelWindow() const { return m_labelWindow; }

protected:
    bool IsAutoWrapping() const override { return !m_autoWrappingOff; }

private:
    wxStaticText* m_labelWindow = nullptr;
    bool m_autoWrappingOff = false;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(TlCcRadioButton);
};

class TlCcRadioPanel : public wxPanel {
public:
    TlCcRadioPanel() = default;
    TlCcRadioPanel(wxWindow* parent, wxWindowID id, long style = wxTAB_TRAVERSAL);

    // The label first, when its state differs.
    bool Show(bool show = true) override;
    virtual wxStaticText* GetLabelWindow() const { return m_labelWindow; }
    void SetLabelWindow(wxStaticText* label) { m_labelWindow = label; }

private:
    wxStaticText* m_labelWindow = nullptr;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(TlCcRadioPanel);
};
