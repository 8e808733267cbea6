#include "ui/controls/success_failure_panel.h"

#include "core/text_table/text_table.h"
#include "ui/controls/ui_context.h"
#include "ui/toolkit/tool_tips.h"

wxIMPLEMENT_DYNAMIC_CLASS(PdCcSuccessFailurePanel, TlCcSuccessFailurePanel);

wxBEGIN_EVENT_TABLE(PdCcSuccessFailurePanel, TlCcSuccessFailurePanel)
    EVT_ENTER_WINDOW(PdCcSuccessFailurePanel::OnMouseEnter)
wxEND_EVENT_TABLE()

namespace {

// The rows of the built-in table, by the reason they name.
const wchar_t* ReasonKey(PdDeviceFailure_e reason)
{
    switch (reason) {
    case PdDeviceFailure_e::None: break;
    case PdDeviceFailure_e::NoAnswer: return L"L10N_LBL_DEVICEFAILURE_NOANSWER";
    case PdDeviceFailure_e::Refused: return L"L10N_LBL_DEVICEFAILURE_REFUSED";
    case PdDeviceFailure_e::NameNotFound: return L"L10N_LBL_DEVICEFAILURE_NAMENOTFOUND";
    case PdDeviceFailure_e::CredentialsRefused: return L"L10N_LBL_DEVICEFAILURE_CREDENTIALSREFUSED";
    case PdDeviceFailure_e::UntrustedCertificate: return L"L10N_LBL_DEVICEFAILURE_UNTRUSTEDCERTIFICATE";
    case PdDeviceFailure_e::NotProtocol: return L"L10N_LBL_DEVICEFAILURE_NOTPROTOCOL";
    case PdDeviceFailure_e::Deadline: return L"L10N_LBL_DEVICEFAILURE_DEADLINE";
    case PdDeviceFailure_e::TlsLibraryMissing: return L"L10N_LBL_DEVICEFAILURE_TLSLIBRARY";
    case PdDeviceFailure_e::SnmpLibraryMissing: return L"L10N_LBL_DEVICEFAILURE_SNMPLIBRARY";
    case PdDeviceFailure_e::PrintingLibraryMissing: return L"L10N_LBL_DEVICEFAILURE_PRINTINGLIBRARY";
    }
    return nullptr;
}

}  // namespace

std::uint64_t PdCcSuccessFailurePanel::GetReasonTextId(PdDeviceFailure_e reason)
{
    const wchar_t* key = ReasonKey(reason);
    return key != nullptr ? PdTextTable::FindI18nIdForKey(key) : sc_noTextId;
}

int PdCcSuccessFailurePanel::SetResult(PdUiContext* app, bool success, PdDeviceFailure_e reason,
                                       PdDeviceFailure_e unknown)
{
    if (success)
        return SetState(State_Success);
    const PdDeviceFailure_e told = reason != PdDeviceFailure_e::None ? reason : unknown;
    const int previous = TlCcSuccessFailurePanel::SetState(State_Failure);
    if (told == PdDeviceFailure_e::None) {
        DropReason();
        return previous;
    }
    m_app = app;
    m_reason = told;
    if (m_app != nullptr && !m_followsLanguage) {
        // Registered once, for the life of the window.
        m_followsLanguage = true;
        m_app->BindLocalizationListener(
            PdNewMemberListener<LocalizationListener>(this, &PdCcSuccessFailurePanel::OnLanguageChanged), false, 0);
    }
    ShowReason();
    return previous;
}

int PdCcSuccessFailurePanel::SetState(int state)
{
    const int previous = TlCcSuccessFailurePanel::SetState(state);
    // An indicator that shows no failure explains none.
    if (state != State_Failure)
        DropReason();
    return previous;
}

void PdCcSuccessFailurePanel::DropReason()
{
    if (m_reason == PdDeviceFailure_e::None)
        return;
    m_reason = PdDeviceFailure_e::None;
    TlSetMarkExplanation(this, wxString());
}

void PdCcSuccessFailurePanel::ShowReason()
{
    if (m_reason == PdDeviceFailure_e::None || m_app == nullptr || GetState() != State_Failure)
        return;
    const wxString text = m_app->Localize(GetReasonTextId(m_reason));
    TlSetMarkExplanation(this, text);
}

void PdCcSuccessFailurePanel::OnLanguageChanged(PdUiContext* /*app*/, std::uint64_t /*textId*/)
{
    ShowReason();
}

void PdCcSuccessFailurePanel::OnMouseEnter(wxMouseEvent& event)
{
    event.Skip();
    ShowReason();
}
