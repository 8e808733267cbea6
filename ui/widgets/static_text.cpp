#include "ui/widgets/static_text.h"

#include "ui/toolkit/text_cells.h"

wxIMPLEMENT_DYNAMIC_CLASS(TlCcStaticText, wxStaticText);
wxIMPLEMENT_DYNAMIC_CLASS(TlCcGenericStaticText, wxGenericStaticText);
wxIMPLEMENT_DYNAMIC_CLASS(TlCcGenericStaticTextXmlHandler, wxXmlResourceHandler);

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

TlCcGenericStaticText::TlCcGenericStaticText(wxWindow* parent, wxWindowID id, const wxString& label)
{
    Create(parent, id, label);
}

wxSize TlCcGenericStaticText::CalcMinSizeSingleLine(const wxString& text) const
{
    return GetTextExtent(text);
}

TlCcGenericStaticTextXmlHandler::TlCcGenericStaticTextXmlHandler()
{
    XRC_ADD_STYLE(wxALIGN_LEFT);
    XRC_ADD_STYLE(wxALIGN_RIGHT);
    XRC_ADD_STYLE(wxALIGN_CENTRE_HORIZONTAL);
    XRC_ADD_STYLE(wxST_NO_AUTORESIZE);
    AddWindowStyles();
}

bool TlCcGenericStaticTextXmlHandler::CanHandle(wxXmlNode* node)
{
    return IsOfClass(node, "TlCcGenericStaticText");
}

wxObject* TlCcGenericStaticTextXmlHandler::DoCreateResource()
{
    XRC_MAKE_INSTANCE(text, TlCcGenericStaticText)
    text->Create(m_parentAsWindow, GetID(), GetText("label"), GetPosition(), GetSize(), GetStyle(), GetName());
    SetupWindow(text);
    return text;
}
