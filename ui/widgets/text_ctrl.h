#pragma once
// The library's single-line text field: a minimum and a maximum length enforced while the user
// types, pastes or enters text any other way (surplus input is refused with the alert sound), a
// red background while the text is shorter than the minimum, with a tooltip that says why, pastes
// filtered through the field's extended validator, and an optional label that follows the field's
// enabled and shown state.
//
// Lengths are the bytes of the text's UTF-8 form, so that a text that fits the field fits the
// record member it is stored in; cuts fall between characters. Positions are the toolkit's (on GTK
// characters, the same as indices into the field's wxString).

#include <wx/colour.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstdint>
#include <functional>

// What is wrong with a field's entry, which its tooltip tells while the field is shown red.
enum TlFieldProblem_e : int {
    TlFieldProblem_None = 0,
    TlFieldProblem_Empty,           // nothing entered where something must be
    TlFieldProblem_TooShort,        // shorter than the limit
    TlFieldProblem_TooLong,         // longer than the limit
    TlFieldProblem_RepeatMismatch,  // a repetition that differs from the password
};
using TlFieldProblemTexts_t = std::function<wxString(TlFieldProblem_e problem, std::uint64_t limit)>;
// The words for a problem in the user's language, as the application gives them; empty while it
// gives none (the field then keeps its own tooltip).
wxString TlGetFieldProblemText(TlFieldProblem_e problem, std::uint64_t limit);
// Replaces the application's words (empty: none); returns the ones before.
TlFieldProblemTexts_t TlSetFieldProblemTexts(TlFieldProblemTexts_t texts);

class TlCcTextCtrl : public wxTextCtrl {
public:
    static constexpr std::uint64_t sc_noCount = ~std::uint64_t{0};

    TlCcTextCtrl();
    TlCcTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString,
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                 const wxValidator& validator = wxDefaultValidator, const wxString& name = wxTextCtrlNameStr);

    // The text's length as the limits count it (its UTF-8 bytes), or sc_noCount when it has no
    // UTF-8 form; an uncountable text is never cut and counts as long enough.
    static std::uint64_t GetCharCount(const wxString& text);

    std::uint64_t GetMinLength() const { return m_minLength; }
    std::uint64_t GetMaxLength() const { return m_maxLength; }
    // The minimum, at most the maximum.
    virtual void SetMinLength(unsigned long length);
    // The maximum, at least the minimum. The toolkit's field is not limited: the handlers enforce
    // it, so that a cut never splits a character.
    void SetMaxLength(unsigned long length) override;

    // Replaces the text without the toolkit's change event; with sendEvent the field then handles
    // one text event of its own (its bound handlers first). The limits are not applied.
    using wxTextCtrl::SetValue;
    void SetValue(const wxString& text, bool sendEvent);
    // SetValue only for a text within the limits that differs from the current one.
    bool VerifiedSetValue(const wxString& text, bool sendEvent);
    // The current text lies within the limits.
    bool IsValid() const;

    // The label follows the field's enabled and shown state; not owned, null allowed.
    using wxTextCtrl::SetLabel;
    virtual void SetLabel(wxStaticText* label);
    wxStaticText* GetLabelWindow() const { return m_label; }

    // The system window colour while disabled; red while enabled and too short; else base.
    virtual wxColour GetCorrectedBackgroundColor(const wxColour& base, bool enabled);
    // What makes the field red now, and the length limit it breaks: an enabled field shorter than
    // its minimum is empty or too short.
    virtual TlFieldProblem_e GetFieldProblem(std::uint64_t& limit) const;
    // The tooltip tells the problem while there is one (in the words of the moment), and is the
    // field's own tooltip otherwise.
    void UpdateProblemToolTip();
    // The colour shown while the text is long enough.
    bool SetBackgroundColour(const wxColour& colour) override;
    // Disabling the focused field also sends it a focus loss, so that pending edits end.
    bool Enable(bool enable = true) override;
    bool Show(bool show = true) override;

protected:
    // Where the text last entered ends: the end of the part that differs from the text the field
    // held before (the toolkit puts its caret there only after its change events).
    std::size_t GetEnteredEnd(const wxString& text) const;
    // Puts the caret now and again once the toolkit has finished its own change of the text.
    void PlaceCaret(long from, long to);
    // Multi-line fields must not be changed inside the toolkit's change of their text.
    bool MustDeferChanges() const { return IsMultiLine(); }
    void DoSetValue(const wxString& value, int flags) override;
    // A tooltip set from outside is the field's own, shown while nothing is wrong.
    void DoSetToolTipText(const wxString& tip) override;
    void DoSetToolTip(wxToolTip* tip) override;

    void OnChar(wxKeyEvent& event);
    void OnMouseEnter(wxMouseEvent& event);
    void OnUpdate(wxCommandEvent& event);
    void OnPaste(wxClipboardTextEvent& event);
    // Puts the background the state asks for, refreshing when it changed.
    void UpdateBackground(bool enabled);

private:
    void Init();

    // Cuts the surplus entered before the end given.
    void CutSurplus(const wxString& text, std::size_t enteredEnd);

    wxColour m_normalBackground;
    // The text as of its last change event or last setting.
    wxString m_lastText;
    wxStaticText* m_label = nullptr;
    wxString m_ownToolTip;
    bool m_applyingToolTip = false;
    std::uint64_t m_minLength = 0;
    std::uint64_t m_maxLength = sc_noCount;

    wxDECLARE_DYNAMIC_CLASS(TlCcTextCtrl);
    wxDECLARE_EVENT_TABLE();
};
