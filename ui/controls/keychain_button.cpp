#include "ui/controls/keychain_button.h"

#include "ui/widgets/window_helpers.h"
#include "ui/widgets/xml_resources.h"

wxIMPLEMENT_DYNAMIC_CLASS(PdCcKeyChainButton, PdCcBitmapButton);

namespace {

// Calls the button's handler while the button lives; the controls may outlive it.
class KeyChainButtonListener final : public PdCcBindable::EventListener {
public:
    KeyChainButtonListener(PdCcKeyChainButton* button, void (PdCcKeyChainButton::*method)(wxEvent&))
        : m_button(button), m_method(method)
    {
    }
    void operator()(wxEvent& event) override
    {
        event.Skip();
        if (m_button)
            (m_button.get()->*m_method)(event);
    }

private:
    wxWeakRef<PdCcKeyChainButton> m_button;
    void (PdCcKeyChainButton::*m_method)(wxEvent&);
};

wxBitmap LoadPicture(const wxString& name)
{
    const wxImage image = TlLoadImage(name.wc_str());
    return image.IsOk() ? wxBitmap(image) : wxBitmap();
}

}  // namespace

const PdKeyChainButtonRow sc_keyChainButtons[4] = {
    {"AUTHENTICATION_KCBTN_USERAUTHENTICATION", "ORVANTI_X7700_Authentication", "KEYCHAIN_IMG_USERAUTH",
     "AUTHENTICATION_TXT_USERAUTHENTICATIONUSERNAME", "AUTHENTICATION_PW_USERAUTHENTICATIONPASSWORD",
     &PdCcKeyChainButton::BindKeyChainAndPassword<DtUserAuthenticationPassword>},
    {"AUTHENTICATION_KCBTN_ACCOUNTTRACK", "ORVANTI_X7700_AccountTrack", "KEYCHAIN_IMG_ACCOUNTTRACK",
     "AUTHENTICATION_TXT_ACCOUNTTRACKDEPARTMENTNAME", "AUTHENTICATION_PW_ACCOUNTTRACKPASSWORD",
     &PdCcKeyChainButton::BindKeyChainAndPassword<DtAccountTrackPassword>},
    {"WORKFLOW_KCBTN_WAITMODE", "ORVANTI_X7700_SecurePrint", "KEYCHAIN_IMG_AUTOPRINT",
     "WORKFLOW_TXT_WAITMODESECUREPRINTID", "WORKFLOW_PW_WAITMODEPASSWORD",
     &PdCcKeyChainButton::BindKeyChainAndPassword<DtWaitModePassword>},
    {"WORKFLOW_KCBTN_OUTPUTMETHOD", "ORVANTI_X7700_FolderName", "KEYCHAIN_IMG_AUTOPRINT",
     "WORKFLOW_TXT_OUTPUTMETHODFOLDERNAME", "WORKFLOW_PW_OUTPUTMETHODFOLDERNAMEPASSWORD",
     &PdCcKeyChainButton::BindKeyChainAndPassword<DtOutputMethodFolderNamePassword>},
};

PdCcKeyChainButton::~PdCcKeyChainButton() = default;

const wxString& PdCcKeyChainButton::GetControlBaseName()
{
    static const wxString s_name("KCBTN");
    return s_name;
}

void PdCcKeyChainButton::Init(PdUiContext* app, PdCcTextCtrl* account, PdCcPasswordCtrl* password,
                              const wxString& service, const wxString& baseImage)
{
    if (app == nullptr || account == nullptr || password == nullptr || account->IsBeingDeleted() ||
        password->IsBeingDeleted())
        return;
    m_app = app;
    m_account = account;
    m_password = password;
    m_keyChain = std::make_unique<TlMacKeyChain>(service);
    m_status = KeyChainNoAccount;
    m_base = LoadPicture(baseImage);
    m_addKey = LoadPicture("KEYCHAIN_IMG_ADDKEY");
    m_addKeySelected = LoadPicture("KEYCHAIN_IMG_ADDKEYSELECTED");
    m_query = LoadPicture("KEYCHAIN_IMG_QUERY");
    m_found = LoadPicture("KEYCHAIN_IMG_FOUND");
    m_notFound = LoadPicture("KEYCHAIN_IMG_NOTFOUND");
    m_ok = LoadPicture("KEYCHAIN_IMG_OK");
    ShowPicture(m_base, false);

    const TlSharedPointer<PdCcBindable::EventListener> onAccount(
        new KeyChainButtonListener(this, &PdCcKeyChainButton::OnAccount));
    const TlSharedPointer<PdCcBindable::EventListener> onPassword(
        new KeyChainButtonListener(this, &PdCcKeyChainButton::OnPassword));
    account->BindAllEvents(onAccount);
    password->BindAllEvents(onPassword);
    password->Bind(TlCc_PASSWORDCTRL_CHANGED, [onPassword](wxCommandEvent& event) { (*onPassword)(event); });
}

void PdCcKeyChainButton::OnAccount(wxEvent& event)
{
    event.Skip();
    if (HasControls())
        SetStatus(m_account->IsValid() ? KeyChainCanQuery : KeyChainNoAccount);
}

void PdCcKeyChainButton::OnPassword(wxEvent& event)
{
    event.Skip();
    if (HasControls())
        SetStatus(m_password->AreValuesOfPasswordControlsValid() ? KeyChainCanStore : KeyChainCanQuery);
}

bool PdCcKeyChainButton::IsKeyChainInUse() const
{
    return m_app != nullptr && m_app->GetModel().GetKeyChain().Val() == 1;
}

OSStatus PdCcKeyChainButton::ReadKeyChain(wxString& password) const
{
    if (m_keyChain == nullptr || !m_account)
        return errSecItemNotFound;
    return m_keyChain->GetPassword(m_account->GetValue(), password);
}

void PdCcKeyChainButton::SetStatus(KeyChainStatus_e status)
{
    if (status == m_status || !IsKeyChainInUse())
        return;
    m_status = status;
    bool differs = true;
    if (status == KeyChainCanStore && HasControls()) {
        wxString stored;
        const OSStatus found = ReadKeyChain(stored);
        // Refused, failed, locked or unreachable: the keychain cannot take the password either.
        if (found == errSecUserCanceled || found == errSecAuthFailed || found == errSecNotAvailable ||
            found == errSecInteractionNotAllowed)
            m_status = KeyChainNotFound;
        else
            differs = stored != m_password->GetValue();
    }
    switch (m_status) {
    case KeyChainCanStore:
        if (differs)
            ShowPicture(m_addKey, true);
        break;
    case KeyChainCanQuery:
        ShowPicture(m_query, true);
        break;
    case KeyChainNotFound:
    case KeyChainStoreFailed:
        ShowPicture(m_notFound, false);
        break;
    case KeyChainFound:
        ShowPicture(m_found, false);
        break;
    case KeyChainStored:
        ShowPicture(m_ok, false);
        break;
    default:
        ShowPicture(m_base, false);
        break;
    }
    Refresh();
}

void PdCcKeyChainButton::ShowPicture(const wxBitmap& picture, bool enabled)
{
    if (picture.IsOk())
        SetBitmap(picture);
    Enable(enabled);
}

PdCcKeyChainButton* PdBindKeyChainButton(wxWindow* panel, PdUiContext* app, const PdKeyChainButtonRow& row)
{
    auto* button = dynamic_cast<PdCcKeyChainButton*>(
        TlFindWindowByNameAndClass(row.button, panel, wxCLASSINFO(PdCcKeyChainButton)));
    auto* account =
        dynamic_cast<PdCcTextCtrl*>(TlFindWindowByNameAndClass(row.account, panel, wxCLASSINFO(PdCcTextCtrl)));
    auto* password = dynamic_cast<PdCcPasswordCtrl*>(
        TlFindWindowByNameAndClass(row.password, panel, wxCLASSINFO(PdCcPasswordCtrl)));
    if (button == nullptr || account == nullptr || password == nullptr)
        return nullptr;
    button->Init(app, account, password, row.service, row.baseImage);
    (button->*row.bind)();
    return button;
}
