/*
 * Keeps a label twice, as the caller gave it and with doubled ampersands in the toolkit, and
 * derives the minimum height from the current width. A size event starts the measuring, whose
 * result stays in m_cell until an input changes or a theme change drops it. m_sizing guards that
 * step and decides which label GetLabel returns. The drawn sibling shares none of this state.
 */
#include "ui/widgets/static_text.h"

#include "ui/toolkit/text_cells.h"
#include "ui/widgets/label_measures.h"

wxIMPLEMENT_DYNAMIC_CLASS(TlCcStaticText, wxStaticText);
wxIMPLEMENT_DYNAMIC_CLASS(TlCcGenericStaticText, wxGenericStaticText);
wxIMPLEMENT_DYNAMIC_CLASS(TlCcGenericStaticTextXmlHandler, wxXmlResourceHandler);

TlCcStaticText::TlCcStaticText()
{
    Bind(wxEVT_SIZE, &TlCcStaticText::OnSize, this);
    Bind(wxEVT_SYS_COLOUR_CHANGED, &TlCcStaticText::OnThemeChanged, this);
}

TlCcStaticText::TlCcStaticText(wxWindow* parent, wxWindowID id, const wxString& label) : TlCcStaticText()
{
    // Created empty so that the label goes in through SetLabel, which doubles its ampersands.
    Create(parent, id, wxString());
    SetLabel(label);
}

void TlCcStaticText::SetLabel(const wxString& text)
{
    wxString escaped = text;
    escaped.Replace("&", "&&");
    // Both copies must match: "A & B" is compared as set, "A && B" with the toolkit's, so a label
    // changed behind m_labelAsSet is still rewritten.
    if (text == m_labelAsSet && wxStaticText::GetLabel() == escaped)
        return;
    m_labelAsSet = text;
    wxStaticText::SetLabel(escaped);
}

wxString TlCcStaticText::GetLabel() const
{
    return m_sizing ? wxStaticText::GetLabel() : m_labelAsSet;
}

void TlCcStaticText::SetLabel(wxStaticText* label)
{
    // Null detaches the former window, which keeps the state it had.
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
    // A size event raised while measuring or in SetMinSize ends here instead of recursing.
    if (m_sizing)
        return;
    m_sizing = true;
    const int width = GetSize().GetWidth();
    const wxString label = wxStaticText::GetLabel();
    // What GetFont answers, without asking the toolkit's style for a font never given each time.
    const wxFont font = m_font.IsOk() ? m_font : TlDefaultFontOfKind(this);
    if (!m_cell.valid || m_cell.width != width || m_cell.label != label || m_cell.font != font)
        m_cell = {true, width, label, font, CocoaGetCellSize(this, PdCellSize_Height, font).GetHeight()};
    // Only the height is replaced; a minimum width set elsewhere stays.
    SetMinSize(wxSize(GetMinSize().GetWidth(), m_cell.height));
    m_sizing = false;
}

void TlCcStaticText::OnThemeChanged(wxSysColourChangedEvent& event)
{
    // Nothing is measured here; the next size event does it.
    event.Skip();
    m_cell.valid = false;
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
    // A layout's style names must be registered before GetStyle can translate them.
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
