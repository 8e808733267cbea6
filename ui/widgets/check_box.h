#pragma once
// The library's check box: its label wraps to its width, and a separate static text can act as its
// label, a click on it toggling the box. GTK's own static text has no window to click on, so such
// a label is a wxGenericStaticText.

#include "ui/widgets/wrapping_label.h"

#include <wx/checkbox.h>
#include <wx/stattext.h>

class TlCcCheckBox : public TlCcWrappingLabel<wxCheckBox> {
public:
    TlCcCheckBox() = default;
    TlCcCheckBox(wxWindow* parent, wxWindowID id, const wxString& label);

    using TlCcWrappingLabel::SetValue;

    // When asked, one clicked event follows, whether or not the value changed.
    virtual void SetValue(bool value, bool sendEvent);
    bool Enable(bool enable = true) override;
    bool Show(bool show = true) override;

    // Clicks on the label toggle the box; the previous label lets go of them.
    void SetLabelWindow(wxStaticTextBase* label);
    wxStaticTextBase* GetLabelWindow() const { return m_labelWindow; }

private:
    void OnLabelClicked(wxMouseEvent& event);
    void BindLabelClicks(wxStaticTextBase* label, bool bind);

    wxStaticTextBase* m_labelWindow = nullptr;
    bool m_lastLabelEventWasDoubleClick = false;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(TlCcCheckBox);
};
