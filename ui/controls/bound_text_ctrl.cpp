#include "ui/controls/bound_text_ctrl.h"

wxIMPLEMENT_DYNAMIC_CLASS(PdCcTextCtrl, TlCcTextCtrl);

wxBEGIN_EVENT_TABLE(PdCcTextCtrl, TlCcTextCtrl)
wxEND_EVENT_TABLE()

PdCcTextCtrl::PdCcTextCtrl()
{
    PrepareEvents();
}

PdCcTextCtrl::PdCcTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                           const wxSize& size, long style, const wxValidator& validator, const wxString& name)
    : TlCcTextCtrl(parent, id, value, pos, size, style, validator, name)
{
    PrepareEvents();
}

void PdCcTextCtrl::PrepareEvents()
{
    PrepareAtEnd(this, wxEVT_TEXT);
    PrepareAtEnd(this, wxEVT_KILL_FOCUS);
    // Only a field with this style reports Enter; the toolkit refuses the handler of any other.
    if (HasFlag(wxTE_PROCESS_ENTER))
        PrepareAtEnd(this, wxEVT_TEXT_ENTER);
}

const wxString& PdCcTextCtrl::GetControlBaseName()
{
    static const wxString s_name("TXT");
    return s_name;
}

void PdCcTextCtrl::BindAllEvents(const TlSharedPointer<EventListener>& listener)
{
    BindAtEnd(wxEVT_TEXT, listener);
    BindAtEnd(wxEVT_KILL_FOCUS, listener);
    if (HasFlag(wxTE_PROCESS_ENTER)) {
        // A field the layout loader made has its style only now.
        PrepareAtEnd(this, wxEVT_TEXT_ENTER);
        BindAtEnd(wxEVT_TEXT_ENTER, listener);
    }
}

void PdCcTextCtrl::SetLabel(wxStaticText* label, PdUiContext* app, unsigned long textId)
{
    TlCcTextCtrl::SetLabel(label);
    if (app != nullptr && GetLabelWindow() != nullptr)
        app->AutoLocalize(GetLabelWindow(), textId);
}

void PdCcTextCtrl::ShowStoredText(const wxString& validated)
{
    if (m_inUiChange && MustDeferChanges())
        CallAfter([this, validated]() { VerifiedSetValue(validated, false); });
    else
        VerifiedSetValue(validated, false);
}
