#pragma once
// The library's static text: ampersands show as they are, the minimum height is what the text needs
// wrapped at the current width, and another static text can follow its enabled and shown state.

#include <wx/stattext.h>

class TlCcStaticText : public wxStaticText {
public:
    TlCcStaticText();
    TlCcStaticText(wxWindow* parent, wxWindowID id, const wxString& label);

    using wxStaticText::SetLabel;

    // Shown literally: the toolkit gets every ampersand doubled.
    void SetLabel(const wxString& text) override;
    // The label as set; while a size event is handled, the toolkit's.
    wxString GetLabel() const override;
    // The label window follows the text's enabled and shown state; not owned.
    virtual void SetLabel(wxStaticText* label);
    wxStaticText* GetLabelWindow() const { return m_labelWindow; }
    bool Enable(bool enable = true) override;
    bool Show(bool show = true) override;
    // The size of the text on one line in this control's font.
    wxSize CalcMinSizeSingleLine(const wxString& text) const;

private:
    void OnSize(wxSizeEvent& event);

    wxStaticText* m_labelWindow = nullptr;
    wxString m_labelAsSet;
    bool m_sizing = false;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(TlCcStaticText);
};
