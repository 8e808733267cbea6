#include "ui/controls/bound_password_ctrl.h"

wxIMPLEMENT_DYNAMIC_CLASS(PdCcPasswordCtrl, TlCcPasswordCtrl);

PdCcPasswordCtrl::PdCcPasswordCtrl()
{
    PrepareAtEnd(this, wxEVT_COMMAND_KILL_FOCUS);
}

const wxString& PdCcPasswordCtrl::GetControlBaseName()
{
    static const wxString s_name("PW");
    return s_name;
}

void PdCcPasswordCtrl::BindAllEvents(const TlSharedPointer<EventListener>& listener)
{
    BindAtEnd(wxEVT_COMMAND_KILL_FOCUS, listener);
}
