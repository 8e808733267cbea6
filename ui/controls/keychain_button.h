#pragma once
// The small button beside an account field and its password control: it looks the account's
// password up in the user's keychain and fills the control and the record with it, or stores the
// typed password in the keychain. Its picture says what a click does and what the last access
// gave. A password goes only to the control, Set and the keychain; nothing of it is logged.

#include "app_model/set/set_operation.h"
#include "platform/keychain.h"
#include "ui/controls/bound_password_ctrl.h"
#include "ui/controls/bound_text_ctrl.h"
#include "ui/controls/named_controls.h"

#include <wx/bitmap.h>
#include <wx/weakref.h>

#include <cstring>
#include <memory>
#include <vector>

class PdCcKeyChainButton : public PdCcBitmapButton {
public:
    enum KeyChainStatus_e : int {
        KeyChainNoAccount = 0,   // base picture, disabled
        KeyChainCanStore = 1,    // a valid password is typed; a click stores it
        KeyChainCanQuery = 2,    // a valid account without a valid password; a click looks it up
        KeyChainNotFound = 3,    // the lookup failed or access was refused
        KeyChainFound = 4,       // the password was found and filled in
        KeyChainStoreFailed = 5,
        KeyChainStored = 6,
    };

    PdCcKeyChainButton() = default;
    ~PdCcKeyChainButton() override;

    // "KCBTN": the kind part of the buttons' layout names.
    static const wxString& GetControlBaseName();

    // Does nothing without an application or either control, or while a control is being deleted.
    void Init(PdUiContext* app, PdCcTextCtrl* account, PdCcPasswordCtrl* password, const wxString& service,
              const wxString& baseImage);
    // The first lookup (only while the keychain is in use), then clicks.
    template <class Dt>
    void BindKeyChainAndPassword();

    template <class Dt>
    void OnClick(wxEvent& event);
    template <class Dt>
    bool QueryKeyChain();
    template <class Dt>
    bool WriteToKeyChain();
    void OnAccount(wxEvent& event);
    void OnPassword(wxEvent& event);

    // Gated by the "KeyChain" setting: while it is off the status never changes.
    void SetStatus(KeyChainStatus_e status);
    KeyChainStatus_e GetStatus() const { return m_status; }
    // This platform has no print-dialog side to ask: the keychain is always reached directly.
    bool IsUsingXpc() const { return false; }

private:
    // The keychain is used only while the "KeyChain" setting is on.
    bool IsKeyChainInUse() const;
    bool HasControls() const { return m_account && m_password; }
    OSStatus ReadKeyChain(wxString& password) const;
    // Puts the password into the record's feature unless it holds it already.
    template <class Dt>
    void SetFeature(const wxString& password);
    void ShowPicture(const wxBitmap& picture, bool enabled);

    PdUiContext* m_app = nullptr;
    std::unique_ptr<TlMacKeyChain> m_keyChain;
    wxWeakRef<PdCcTextCtrl> m_account;
    wxWeakRef<PdCcPasswordCtrl> m_password;
    wxBitmap m_base, m_addKey, m_addKeySelected, m_query, m_found, m_notFound, m_ok;
    KeyChainStatus_e m_status = KeyChainNoAccount;

    wxDECLARE_DYNAMIC_CLASS(PdCcKeyChainButton);
};

// The four buttons of the authentication and workflow panels: layout names, keychain service,
// base picture, and the binding over the password feature.
struct PdKeyChainButtonRow {
    const char* button;
    const char* service;
    const char* baseImage;
    const char* account;
    const char* password;
    void (PdCcKeyChainButton::*bind)();
};
extern const PdKeyChainButtonRow sc_keyChainButtons[4];

// Finds the row's button, account field and password control below the panel, initialises and
// binds the button; null when one of them is missing.
PdCcKeyChainButton* PdBindKeyChainButton(wxWindow* panel, PdUiContext* app, const PdKeyChainButtonRow& row);

template <class Dt>
void PdCcKeyChainButton::BindKeyChainAndPassword()
{
    // With the keychain off there is no access at all, not even this first lookup.
    if (IsKeyChainInUse())
        SetStatus(QueryKeyChain<Dt>() ? KeyChainFound : KeyChainNotFound);
    Bind(wxEVT_BUTTON, &PdCcKeyChainButton::OnClick<Dt>, this);
}

template <class Dt>
void PdCcKeyChainButton::OnClick(wxEvent& event)
{
    event.Skip();
    if (!HasControls())
        return;
    if (m_status == KeyChainCanQuery) {
        SetStatus(QueryKeyChain<Dt>() ? KeyChainFound : KeyChainNotFound);
    } else if (m_status == KeyChainCanStore) {
        ShowPicture(m_addKeySelected, IsEnabled());
        SetStatus(WriteToKeyChain<Dt>() ? KeyChainStored : KeyChainStoreFailed);
    }
}

template <class Dt>
bool PdCcKeyChainButton::QueryKeyChain()
{
    if (m_app == nullptr || !HasControls() || !IsKeyChainInUse())
        return false;
    wxString password;
    if (ReadKeyChain(password) != errSecSuccess)
        return false;
    m_password->SetValue(password);
    m_password->Show(m_password->IsShown());
    SetFeature<Dt>(password);
    return true;
}

template <class Dt>
bool PdCcKeyChainButton::WriteToKeyChain()
{
    if (m_app == nullptr || !HasControls() || !IsKeyChainInUse() || m_keyChain == nullptr)
        return false;
    const wxString password = m_password->GetValue();
    if (!m_keyChain->SetPassword(m_account->GetValue(), password))
        return false;
    SetFeature<Dt>(password);
    return true;
}

template <class Dt>
void PdCcKeyChainButton::SetFeature(const wxString& password)
{
    const std::vector<char> bytes = PdCcPasswordCtrl::MemberBytes<Dt>(password);
    if (std::memcmp(bytes.data(), PdMember<Dt>(m_app->GetModel()).Val(), Dt::sc_count) != 0)
        m_app->GetModel().template Set<Dt>(bytes.data());
}
