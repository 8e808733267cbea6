#pragma once
// The small modal dialog that asks for a user id and a password (typed twice), with the caller's
// title, information text, labels, validators and length limits. OK is possible only while both
// texts are valid; Cancel, Escape and the close box give nothing back, whatever was typed; Enter
// presses OK while it is enabled. At most one is open at a time. The texts go back to the caller only: nothing here logs or stores them.

#include <wx/dialog.h>
#include <wx/string.h>

class PdCcPasswordCtrl;
class PdCcTextCtrl;
class PdDialogHost;
class PdUiContext;
class wxButton;
class wxValidator;

struct ShowPasswordDialogResult {
    bool ok = false;  // shown and ended with OK
    wxString userId;  // empty unless ok
    wxString password;  // empty unless ok
};

class PasswordDialog : public wxDialog {
public:
    // What the class runtime makes: no window, never valid.
    PasswordDialog();
    // Lengths count as the text fields count them (UTF-8 bytes). The initial texts are taken as
    // their validators let them through. Null validators accept everything.
    PasswordDialog(wxWindow* parent, PdDialogHost* app, const wxString& userId, const wxString& password,
                   const wxString& title, const wxString& info, const wxString& userIdLabel,
                   const wxValidator* userIdValidator, unsigned long userIdMinLength, unsigned long userIdMaxLength,
                   const wxString& passwordLabel, const wxString& repeatLabel, const wxValidator* passwordValidator,
                   unsigned long passwordMinLength, unsigned long passwordMaxLength);
    ~PasswordDialog() override;
    PasswordDialog(const PasswordDialog&) = delete;
    PasswordDialog& operator=(const PasswordDialog&) = delete;

    // Every part of the window was found and set up.
    bool IsValid() const { return m_valid; }
    // The initial texts as filtered, replaced by the entered ones on OK.
    wxString GetUserId() const { return m_userId; }
    wxString GetPassword() const { return m_password; }

    PdCcPasswordCtrl* GetPasswordCtrl() const { return m_passwordCtrl; }
    PdCcTextCtrl* GetUserIdCtrl() const { return m_userIdCtrl; }
    wxButton* GetOkButton() const { return m_ok; }
    wxButton* GetCancelButton() const { return m_cancel; }

    // OK is enabled exactly while the password is valid and the id has its minimum length.
    void HandleEnableOfOkButton();
    // A text field of the dialog gives up the focus, so that its pending edit ends.
    void EnableMainWindow();

    int ShowModal() override;
    void EndModal(int code) override;

private:
    bool Build(wxWindow* parent, const wxString& userId, const wxString& password, const wxString& title,
               const wxString& info, const wxString& userIdLabel, const wxValidator* userIdValidator,
               unsigned long userIdMinLength, unsigned long userIdMaxLength, const wxString& passwordLabel,
               const wxString& repeatLabel, const wxValidator* passwordValidator, unsigned long passwordMinLength,
               unsigned long passwordMaxLength);
    void OnPasswordChanged(wxCommandEvent& event);
    void OnUserIdChanged(wxEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    PdUiContext* m_context = nullptr;
    PdCcPasswordCtrl* m_passwordCtrl = nullptr;
    PdCcTextCtrl* m_userIdCtrl = nullptr;
    wxButton* m_ok = nullptr;
    wxButton* m_cancel = nullptr;
    bool m_valid = false;
    wxString m_userId;
    wxString m_password;

    wxDECLARE_DYNAMIC_CLASS(PasswordDialog);
};

// Shows the dialog over the application's main dialog and answers what the user confirmed. Not OK
// with empty texts without an application, while another one is open, or when the dialog's layout
// is incomplete; then no window stays.
ShowPasswordDialogResult ShowPasswordDialog(PdDialogHost* app, const wxString& userId, const wxString& password,
                                            const wxString& title, const wxString& info,
                                            const wxString& userIdLabel, const wxValidator* userIdValidator,
                                            unsigned long userIdMinLength, unsigned long userIdMaxLength,
                                            const wxString& passwordLabel, const wxString& repeatLabel,
                                            const wxValidator* passwordValidator, unsigned long passwordMinLength,
                                            unsigned long passwordMaxLength);
