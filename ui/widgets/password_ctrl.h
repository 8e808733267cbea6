#pragma once
// The library's password entry: a masked password field and, while its text differs from the
// confirmed password, a masked repetition field with its caption. A new password counts once both
// fields hold the same valid text and is confirmed when a field loses the focus; a password of
// the wrong length and a repetition that differs are shown red. The confirmed password lives in
// memory only: it is never shown in clear, written or logged.
//
// Lengths are counted as the text fields count them (the bytes of the UTF-8 form), so that a
// password that fits the control fits the record member it is stored in.

#include "ui/widgets/text_ctrl.h"

#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include <cstdint>

class TlCcPasswordCtrl;

// Sent by the control on itself after every change of either field and after every focus loss;
// it carries the control's id and the control as event object.
wxDECLARE_EVENT(TlCc_PASSWORDCTRL_CHANGED, wxCommandEvent);

// One of the two fields; it reports its changes and focus losses to its owner.
class TlCcPasswordSubCtrl : public TlCcTextCtrl {
public:
    // `border`: the field's border style (0 the toolkit's own frame).
    TlCcPasswordSubCtrl(TlCcPasswordCtrl* owner, const wxString& text, int type, long border = 0);

    int GetType() const { return m_type; }
    wxSize GetMinSize() const override;
    // The password field: a length outside the owner's limits; the repetition: a text that differs
    // from the password while it is asked for.
    TlFieldProblem_e GetFieldProblem(std::uint64_t& limit) const override;

private:
    void OnPasswordRepeatChange(wxCommandEvent& event);
    void OnKillFocus(wxEvent& event);

    TlCcPasswordCtrl* m_owner;
    int m_type;
};

class TlCcPasswordCtrl : public wxPanel {
public:
    enum PasswordSubCtrlType_e : int { PasswordSubCtrlPassword = 0, PasswordSubCtrlRepeat = 1 };

    enum PasswordUiFlags_e : std::uint32_t {
        PasswordUiInvalidLength = 1,   // the password is shorter than the minimum or longer than the maximum
        PasswordUiShowPassword = 2,    // always set in a determined state
        PasswordUiRepeatMismatch = 4,  // the two fields differ
        PasswordUiShowRepeat = 8,      // the password differs from the confirmed one
        PasswordUiIncomplete = 0xFFFFFFFFu,  // not built as Create builds it
    };
    using PasswordUiFlags_t = std::uint32_t;

    TlCcPasswordCtrl() = default;
    // The border style of `style` (the layouts give wxSIMPLE_BORDER) frames each of the two fields;
    // the panel itself has none, as it spans the whole row while a field takes a part of it. The
    // rest of the style is the control's own.
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = wxPanelNameStr);

    // The password field's text while both fields hold the same valid text, else the confirmed
    // password.
    virtual wxString GetValue() const;
    // Confirms the text and puts it into both fields; callers follow with Show(IsShown()).
    virtual void SetValue(const wxString& text);
    // SetValue only for a text within the limits that differs from GetValue().
    bool VerifiedSetValue(const wxString& text);
    virtual void SetMinLength(unsigned long length);
    virtual void SetMaxLength(unsigned long length);
    std::uint64_t GetMinLength() const { return m_minLength; }
    std::uint64_t GetMaxLength() const { return m_maxLength; }
    void SetValidator(const wxValidator& validator) override;

    // Both fields exist, hold the same text within the limits, and the validator keeps it as it is.
    bool AreValuesOfPasswordControlsValid() const;
    void SetRepeatLabel(const wxString& text);
    // Gives the password field the keyboard focus when it is enabled.
    void MakeFirstResponder() const;
    PasswordUiFlags_t GetUiState() const;
    // What both fields do after a change (confirm false) or a focus loss (confirm true).
    void UpdateFromSubControl(int type, bool confirm);

    // The feature label shown and enabled with the password field; not owned, null allowed.
    void SetLabelWindow(wxWindow* label) { m_label = label; }
    wxWindow* GetLabelWindow() const { return m_label; }
    wxStaticText* GetRepeatLabel() const { return m_repeatLabel; }
    TlCcPasswordSubCtrl* GetPasswordField() const { return m_password; }
    TlCcPasswordSubCtrl* GetRepeatField() const { return m_repeat; }

    wxSize GetMinSize() const override;
    // Shows the state: which fields and the caption are visible, and the colours.
    bool Show(bool show = true) override;
    // Disabling drops an unconfirmed new password.
    bool Enable(bool enable = true) override;

private:
    // Sends an event of the type with the control's id and the control through its handler.
    void SendOwnEvent(wxEventType type);

    wxWindow* m_label = nullptr;
    wxStaticText* m_repeatLabel = nullptr;
    std::uint64_t m_minLength = 0;
    std::uint64_t m_maxLength = ~std::uint64_t{0};
    wxString m_confirmed;
    wxColour m_normalBackground = wxColour(255, 255, 255, wxALPHA_OPAQUE);
    TlCcPasswordSubCtrl* m_password = nullptr;
    TlCcPasswordSubCtrl* m_repeat = nullptr;

    friend class TlCcPasswordSubCtrl;
    wxDECLARE_DYNAMIC_CLASS(TlCcPasswordCtrl);
};

// Makes "TlCcPasswordCtrl" objects of the layouts, as the object's subclass when it names one.
class TlCcPasswordCtrlXmlHandler : public wxXmlResourceHandler {
public:
    // Knows the window styles, so that the layout's border reaches the control's fields.
    TlCcPasswordCtrlXmlHandler();
    bool CanHandle(wxXmlNode* node) override;
    wxObject* DoCreateResource() override;

private:
    wxDECLARE_DYNAMIC_CLASS(TlCcPasswordCtrlXmlHandler);
};

// Sets the value through the control's own SetValue only when it differs; false for a null
// control or an equal value.
template <class Control, class Value>
bool TlVerifiedSetValue(Control* control, const Value& value)
{
    if (control == nullptr || control->GetValue() == value)
        return false;
    control->SetValue(value);
    return true;
}
