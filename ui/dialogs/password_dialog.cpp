#include "ui/dialogs/password_dialog.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "ui/controls/bound_password_ctrl.h"
#include "ui/controls/bound_text_ctrl.h"
#include "ui/controls/ui_context.h"
#include "ui/dialogs/dialog_host.h"
#include "ui/dialogs/main_dialog.h"
#include "ui/toolkit/view_fitting.h"
#include "ui/widgets/dialog_keys.h"
#include "ui/widgets/extended_validators.h"
#include "ui/widgets/window_helpers.h"
#include "ui/widgets/xml_resources.h"
#include "util/threading/critical_section.h"

wxIMPLEMENT_DYNAMIC_CLASS(PasswordDialog, wxDialog);

namespace {

constexpr std::uint64_t sc_okTextId = 1009;
constexpr std::uint64_t sc_cancelTextId = 1004;
constexpr int sc_leastWidth = 400;

TL_STATIC_CRITICAL_SECTION(ShowPasswordDialog);
bool s_bInShowPasswordDialog = false;

const ShowPasswordDialogResult& FailureResult()
{
    static const ShowPasswordDialogResult sc_fail;
    return sc_fail;
}

}  // namespace

PasswordDialog::PasswordDialog() = default;

PasswordDialog::PasswordDialog(wxWindow* parent, PdDialogHost* app, const wxString& userId, const wxString& password,
                               const wxString& title, const wxString& info, const wxString& userIdLabel,
                               const wxValidator* userIdValidator, unsigned long userIdMinLength,
                               unsigned long userIdMaxLength, const wxString& passwordLabel,
                               const wxString& repeatLabel, const wxValidator* passwordValidator,
                               unsigned long passwordMinLength, unsigned long passwordMaxLength)
    : m_context(app != nullptr ? app->GetUiContext() : nullptr)
{
    if (m_context == nullptr)
        return;
    m_valid = Build(parent, userId, password, title, info, userIdLabel, userIdValidator, userIdMinLength,
                    userIdMaxLength, passwordLabel, repeatLabel, passwordValidator, passwordMinLength,
                    passwordMaxLength);
}

PasswordDialog::~PasswordDialog() = default;

bool PasswordDialog::Build(wxWindow* parent, const wxString& userId, const wxString& password, const wxString& title,
                           const wxString& info, const wxString& userIdLabel, const wxValidator* userIdValidator,
                           unsigned long userIdMinLength, unsigned long userIdMaxLength,
                           const wxString& passwordLabel, const wxString& repeatLabel,
                           const wxValidator* passwordValidator, unsigned long passwordMinLength,
                           unsigned long passwordMaxLength)
{
    if (!wxDialog::Create(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE))
        return false;
    CocoaForceAquaMode(GetHandle());
    auto* content = new wxPanel();
    bool loaded = false;
    {
        TlXmlResourceLocker resources = TlXmlResourceGet();
        resources.Prepare("PasswordDialog");
        loaded = resources->LoadPanel(content, this, "PasswordDialog");
    }
    if (!loaded) {
        delete content;
        return false;
    }
    m_passwordCtrl = dynamic_cast<PdCcPasswordCtrl*>(
        TlFindWindowByNameAndClass("PASSWORDPANEL_PW_PASSWORD", this, wxCLASSINFO(PdCcPasswordCtrl)));
    m_userIdCtrl = dynamic_cast<PdCcTextCtrl*>(
        TlFindWindowByNameAndClass("PASSWORDPANEL_TXT_USERID", this, wxCLASSINFO(PdCcTextCtrl)));
    if (m_passwordCtrl == nullptr || m_userIdCtrl == nullptr)
        return false;
    // The control's own minimum is a narrow field: it takes the width of the dialog's column instead.
    if (wxSizer* column = m_passwordCtrl->GetContainingSizer())
        if (wxSizerItem* item = column->GetItem(m_passwordCtrl))
            item->SetFlag(item->GetFlag() | wxEXPAND);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    // wxEXPAND alone: a horizontal box cannot also centre its item vertically once it grows it.
    sizer->Add(content, 1, wxEXPAND, 0);
    SetSizerAndFit(sizer);

    m_passwordCtrl->Bind(TlCc_PASSWORDCTRL_CHANGED, &PasswordDialog::OnPasswordChanged, this);
    m_passwordCtrl->SetMinLength(passwordMinLength);
    m_passwordCtrl->SetMaxLength(passwordMaxLength);
    if (passwordValidator != nullptr)
        m_passwordCtrl->SetValidator(*passwordValidator);
    m_passwordCtrl->SetRepeatLabel(repeatLabel);
    m_password = TlExtendedTextValidator::GetValidatedString(password, passwordValidator);
    m_passwordCtrl->SetValue(m_password);
    m_passwordCtrl->Show(m_passwordCtrl->IsShown());
    m_passwordCtrl->MakeFirstResponder();

    m_userIdCtrl->BindAllEvents(PdCcBindable::NewEventListener(this, &PasswordDialog::OnUserIdChanged));
    m_userIdCtrl->SetMinLength(userIdMinLength);
    m_userIdCtrl->SetMaxLength(userIdMaxLength);
    if (userIdValidator != nullptr)
        m_userIdCtrl->SetValidator(*userIdValidator);
    m_userId = TlExtendedTextValidator::GetValidatedString(userId, userIdValidator);
    m_userIdCtrl->SetValue(m_userId, false);
    m_userIdCtrl->Show(m_userIdCtrl->IsShown());

    m_ok = dynamic_cast<wxButton*>(FindWindow(wxID_OK));
    m_cancel = dynamic_cast<wxButton*>(FindWindow(wxID_CANCEL));
    if (m_ok == nullptr || m_cancel == nullptr)
        return false;
    m_ok->Bind(wxEVT_BUTTON, &PasswordDialog::OnOk, this);
    m_context->AutoLocalize(m_ok, sc_okTextId);
    m_cancel->Bind(wxEVT_BUTTON, &PasswordDialog::OnCancel, this);
    m_context->AutoLocalize(m_cancel, sc_cancelTextId);
    Bind(wxEVT_CLOSE_WINDOW, &PasswordDialog::OnClose, this);
    TlHandleDialogKeys(*this);

    HandleEnableOfOkButton();

    if (GetTitle() != title)
        SetTitle(title);
    TlVerifiedSetLabel(FindWindowByName("PASSWORDPANEL_LBL_INFO", this), info);
    TlVerifiedSetLabel(FindWindowByName("PASSWORDPANEL_LBL_USERID", this), userIdLabel);
    TlVerifiedSetLabel(FindWindowByName("PASSWORDPANEL_LBL_PASSWORD", this), passwordLabel);

    SetMinSize(wxDefaultSize);
    InvalidateBestSize();
    wxSize size = GetEffectiveMinSize();
    size.SetWidth(std::max(size.GetWidth(), sc_leastWidth));
    SetInitialSize(size);
    Layout();
    return true;
}

void PasswordDialog::HandleEnableOfOkButton()
{
    if (m_passwordCtrl == nullptr || m_userIdCtrl == nullptr)
        return;
    const std::uint64_t idLength = TlCcTextCtrl::GetCharCount(m_userIdCtrl->GetValue());
    const bool idLongEnough = idLength != TlCcTextCtrl::sc_noCount && idLength >= m_userIdCtrl->GetMinLength();
    TlVerifiedEnable(m_ok, m_passwordCtrl->AreValuesOfPasswordControlsValid() && idLongEnough);
}

void PasswordDialog::EnableMainWindow()
{
    if (auto* focused = dynamic_cast<wxControl*>(TlGetFocussedChildCtrl(this, wxCLASSINFO(wxTextCtrl))))
        TlRemoveKeyboardFocus(focused);
}

int PasswordDialog::ShowModal()
{
    // Toggling the style lifts the dialog above the main dialog before its modal run.
    if (!HasFlag(wxSTAY_ON_TOP)) {
        SetWindowStyleFlag(GetWindowStyleFlag() | wxSTAY_ON_TOP);
        SetWindowStyleFlag(GetWindowStyleFlag() & ~static_cast<long>(wxSTAY_ON_TOP));
    }
    return wxDialog::ShowModal();
}

void PasswordDialog::EndModal(int code)
{
    wxDialog::EndModal(code);
}

void PasswordDialog::OnPasswordChanged(wxCommandEvent& /*event*/)
{
    HandleEnableOfOkButton();
    // The repetition field comes and goes with the typed password: its row takes the room again.
    Layout();
}

void PasswordDialog::OnUserIdChanged(wxEvent& event)
{
    event.Skip();
    if (m_userIdCtrl != nullptr)
        m_userIdCtrl->Show(m_userIdCtrl->IsShown());
    HandleEnableOfOkButton();
}

void PasswordDialog::OnOk(wxCommandEvent& event)
{
    event.Skip();
    if (m_passwordCtrl != nullptr)
        m_password = m_passwordCtrl->GetValue();
    if (m_userIdCtrl != nullptr)
        m_userId = m_userIdCtrl->GetValue();
    EnableMainWindow();
    if (IsModal())
        EndModal(wxID_OK);
}

void PasswordDialog::OnCancel(wxCommandEvent& event)
{
    event.Skip();
    EnableMainWindow();
    if (IsModal())
        EndModal(wxID_CANCEL);
}

void PasswordDialog::OnClose(wxCloseEvent& event)
{
    event.Skip();
    EnableMainWindow();
    if (IsModal())
        EndModal(wxID_CANCEL);
}

ShowPasswordDialogResult ShowPasswordDialog(PdDialogHost* app, const wxString& userId, const wxString& password,
                                            const wxString& title, const wxString& info,
                                            const wxString& userIdLabel, const wxValidator* userIdValidator,
                                            unsigned long userIdMinLength, unsigned long userIdMaxLength,
                                            const wxString& passwordLabel, const wxString& repeatLabel,
                                            const wxValidator* passwordValidator, unsigned long passwordMinLength,
                                            unsigned long passwordMaxLength)
{
    if (app == nullptr)
        return FailureResult();
    {
        TlCriticalSectionLocker lock(s_csShowPasswordDialog);
        if (s_bInShowPasswordDialog)
            return FailureResult();
        s_bInShowPasswordDialog = true;
    }
    ShowPasswordDialogResult result = FailureResult();
    {
        PasswordDialog dialog(app->GetMainDialog(), app, userId, password, title, info, userIdLabel, userIdValidator,
                              userIdMinLength, userIdMaxLength, passwordLabel, repeatLabel, passwordValidator,
                              passwordMinLength, passwordMaxLength);
        if (dialog.IsValid() && dialog.ShowModal() == wxID_OK) {
            result.ok = true;
            result.userId = dialog.GetUserId();
            result.password = dialog.GetPassword();
        }
    }
    TlCriticalSectionLocker lock(s_csShowPasswordDialog);
    s_bInShowPasswordDialog = false;
    return result;
}
