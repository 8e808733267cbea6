#include "ui/widgets/static_text.h"

#include "ui/toolkit/text_cells.h"

wxIMPLEMENT_DYNAMIC_CLASS(TlCcStaticText, wxStaticText);

TlCcStaticText::TlCcStaticText()
{
    Bind(wxEVT_SIZE, &TlCcStaticText::OnSize, this);
}

TlCcStaticText::TlCcStaticText(wxWindow* parent, wxWindowID id, const wxString& label) : TlCcStaticText()
{
    Create(parent, id, wxString());
    SetLabel(label);
}

void TlCcStaticText::SetLabel(const wxString& text)
{
    m_labelAsSet = text;
    wxString escaped = text;
    escaped.Replace("&", "&&");
    wxStaticText::SetLabel(escaped);
}

wxString TlCcStaticText::GetLabel() const
{
    return m_sizing ? wxStaticText::GetLabel() : m_labelAsSet;
}

void TlCcStaticText::SetLabel(wxStaticText* label)
{
    m_labelWindow = label;
    if (m_labelWindow == nullptr)
        return;
    m_labelWindow->Enable(IsEnabled());
    m_labelWindow->Show(IsShown());
}

bool TlCcStaticText::Enable(bool enable)
{
    if (m_labelWindow != nullptr)
        m_labelWindow->Enable(enable);
    return wxStaticText::Enable(enable);
}

bool TlCcStaticText::Show(bool show)
{
    if (m_labelWindow != nullptr)
        m_labelWindow->Show(show);
    return wxStaticText::Show(show);
}

wxSize TlCcStaticText::CalcMinSizeSingleLine(const wxString& text) const
{
    return CocoaGetCellSizeForText(this, text);
}

void TlCcStaticText::OnSize(wxSizeEvent& event)
{
    event.Skip();
    if (m_sizing)
        return;
    m_sizing = true;
    SetMinSize(wxSize(GetMinSize().GetWidth(), CocoaGetCellSize(this, PdCellSize_Height).GetHeight()));
    m_sizing = false;
}
