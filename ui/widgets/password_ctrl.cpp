/*
 * Runs a password field and its repetition as one control whose display is worked out anew from
 * three texts: the two fields and the confirmed password. A change in a field is filtered there,
 * then handed to the owner, which recomputes its state flags, visibility and colours in Show and
 * sends its own event. A focus loss takes the same path but may first confirm the new password.
 * Create must have built the row of four sizer items, since the state is determined only for that
 * layout.
 */
#include "ui/widgets/password_ctrl.h"

#include "ui/widgets/extended_validators.h"
#include "ui/widgets/text_input.h"
#include "ui/widgets/window_helpers.h"
#include "ui/toolkit/key_views.h"

#include <wx/sizer.h>

#include <algorithm>

wxDEFINE_EVENT(TlCc_PASSWORDCTRL_CHANGED, wxCommandEvent);

wxIMPLEMENT_DYNAMIC_CLASS(TlCcPasswordCtrl, wxPanel);
wxIMPLEMENT_DYNAMIC_CLASS(TlCcPasswordCtrlXmlHandler, wxXmlResourceHandler);

namespace {

constexpr int sc_fieldGap = 3;
constexpr int sc_panelMinWidth = 100;
constexpr int sc_fieldMinWidth = 30;

// The width is an upper cap on the minimum, not a lower bound: with 30, an unset -1 and a 200 both
// become 30, while 20 stays 20. The height is left alone.
wxSize CappedMinSize(wxSize size, int width)
{
    if (size.x < 0 || size.x > width)
        size.x = width;
    return size;
}

// The one window of a sizer item that holds a sizer, or null.
wxWindow* OnlyWindowOf(wxSizerItem* item)
{
    if (item == nullptr || !item->IsSizer() || item->GetSizer()->GetItemCount() != 1)
        return nullptr;
    wxSizerItem* inner = item->GetSizer()->GetItem(static_cast<size_t>(0));
    return inner != nullptr && inner->IsWindow() ? inner->GetWindow() : nullptr;
}

// Both limits are inclusive: with 8 and 16, counts of 8 and of 16 pass.
bool WithinLimits(const wxString& text, std::uint64_t minLength, std::uint64_t maxLength)
{
    const std::uint64_t count = TlCcTextCtrl::GetCharCount(text);
    return count >= minLength && count <= maxLength;
}

}  // namespace

// ---- The fields ----

TlCcPasswordSubCtrl::TlCcPasswordSubCtrl(TlCcPasswordCtrl* owner, const wxString& text, int type, long border)
    : TlCcTextCtrl(owner, wxID_ANY, text, wxDefaultPosition, wxDefaultSize,
                   wxWANTS_CHARS | wxTE_PASSWORD | (border & wxBORDER_MASK), wxDefaultValidator, wxTextCtrlNameStr),
      m_owner(owner), m_type(type)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    Bind(wxEVT_TEXT, &TlCcPasswordSubCtrl::OnPasswordRepeatChange, this);
    // Both kinds of focus loss end in the same handler; running it twice is harmless to the
    // confirmed text, as the second run confirms the same one.
    Bind(wxEVT_COMMAND_KILL_FOCUS, [this](wxCommandEvent& event) { OnKillFocus(event); });
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) { OnKillFocus(event); });
}

wxSize TlCcPasswordSubCtrl::GetMinSize() const
{
    return CappedMinSize(TlCcTextCtrl::GetMinSize(), sc_fieldMinWidth);
}

TlFieldProblem_e TlCcPasswordSubCtrl::GetFieldProblem(std::uint64_t& limit) const
{
    limit = 0;
    if (m_owner == nullptr || !IsEnabled())
        return TlFieldProblem_None;
    const TlCcPasswordCtrl::PasswordUiFlags_t state = m_owner->GetUiState();
    // The incomplete state has every bit set, so it must be ruled out before single flags are
    // tested; otherwise each test below would succeed. The plain text field's own answer serves
    // instead.
    if (state == TlCcPasswordCtrl::PasswordUiIncomplete)
        return TlCcTextCtrl::GetFieldProblem(limit);
    if (m_type == TlCcPasswordCtrl::PasswordSubCtrlRepeat) {
        // Both bits are needed: the fields also differ while the repetition is hidden and empty,
        // which is no problem. State 6 (2 + 4) gives none, state 14 (2 + 4 + 8) gives the
        // mismatch.
        const TlCcPasswordCtrl::PasswordUiFlags_t asked =
            TlCcPasswordCtrl::PasswordUiRepeatMismatch | TlCcPasswordCtrl::PasswordUiShowRepeat;
        return (state & asked) == asked ? TlFieldProblem_RepeatMismatch : TlFieldProblem_None;
    }
    if ((state & TlCcPasswordCtrl::PasswordUiInvalidLength) == 0)
        return TlFieldProblem_None;
    // The limit reported is the one that was broken: with limits 8 and 16, a count of 5 gives too
    // short with 8, and 20 gives too long with 16. An empty text gets its own answer when a
    // minimum is set.
    const std::uint64_t count = GetCharCount(GetValue());
    if (count != sc_noCount && count < m_owner->GetMinLength()) {
        limit = m_owner->GetMinLength();
        return count == 0 ? TlFieldProblem_Empty : TlFieldProblem_TooShort;
    }
    limit = m_owner->GetMaxLength();
    return TlFieldProblem_TooLong;
}

void TlCcPasswordSubCtrl::OnPasswordRepeatChange(wxCommandEvent& event)
{
    if (m_owner == nullptr || m_owner->IsBeingDeleted() || event.GetEventObject() != this) {
        event.Skip();
        return;
    }
    const wxString text = GetValue();
    long from = -1;
    long to = -1;
    GetSelection(&from, &to);
    // The toolkit moves its caret behind an entry only after its change events.
    if (from == to) {
        from = static_cast<long>(GetEnteredEnd(text));
        to = from;
    }
    // The validator filters first and the length is cut afterwards, so characters it refuses do
    // not use up room that accepted ones could take.
    wxString filtered = TlExtendedTextValidator::GetValidatedString(text, GetValidator());
    filtered = filtered.Left(TlUtf8FittingChars(filtered, GetMaxLength()));
    if (filtered != text) {
        TlPlayAlertSound();
        long newFrom = from;
        long newTo = to;
        // A caret at the end stays at the end. One inside the text moves back by the number of
        // characters removed, taken to be those just entered before it: caret 3 in a text of 5 cut
        // to 4 goes to 2. A selection keeps its bounds.
        if (from == to && static_cast<std::size_t>(to) == text.length()) {
            newFrom = newTo = static_cast<long>(filtered.length());
        } else if (from == to && from > 0 && filtered.length() < text.length()) {
            const long removed = static_cast<long>(text.length() - filtered.length());
            if (removed <= from) {
                newFrom -= removed;
                newTo -= removed;
            }
        }
        SetValue(filtered, false);
        // Placed only after the text is replaced, since replacing it moves the caret.
        PlaceCaret(newFrom, newTo);
    }
    // The owner settles visibility and colours before its own event goes out below, so a listener
    // that queries it finds the new state.
    m_owner->UpdateFromSubControl(m_type, false);
    if (m_type == TlCcPasswordCtrl::PasswordSubCtrlPassword)
        event.Skip();
    else
        OnUpdate(event);  // the field's own bookkeeping; the event itself ends here
    m_owner->SendOwnEvent(TlCc_PASSWORDCTRL_CHANGED);
}

void TlCcPasswordSubCtrl::OnKillFocus(wxEvent& event)
{
    // The toolkit needs to see focus events itself, so this one is passed on in every case.
    event.Skip();
    // A field losing the focus while its control goes has nothing left to confirm.
    if (m_owner == nullptr || m_owner->IsBeingDeleted())
        return;
    m_owner->UpdateFromSubControl(m_type, true);
    // Tab from the repetition field cycles back to the password field when nothing else takes it.
    if (m_type == TlCcPasswordCtrl::PasswordSubCtrlRepeat && GetNextValidKeyView(this) == nullptr)
        SetNextKeyView(this, m_owner->m_password);
    // Sent after the update above, so listeners to either event already see a password confirmed
    // by this focus loss.
    m_owner->SendOwnEvent(wxEVT_COMMAND_KILL_FOCUS);
    m_owner->SendOwnEvent(TlCc_PASSWORDCTRL_CHANGED);
}

// ---- The control ----

bool TlCcPasswordCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                              const wxString& name)
{
    // A frame around the panel would span the row with the field a part as wide inside it: the
    // layout's border is the fields' own.
    const long fieldBorder = style & wxBORDER_MASK;
    if (!wxPanel::Create(parent, id, pos, size, wxTAB_TRAVERSAL | wxNO_BORDER, name))
        return false;
    m_password = new TlCcPasswordSubCtrl(this, wxEmptyString, PasswordSubCtrlPassword, fieldBorder);
    m_repeatLabel = new wxStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                     wxStaticTextNameStr);
    m_repeat = new TlCcPasswordSubCtrl(this, wxEmptyString, PasswordSubCtrlRepeat, fieldBorder);

    // The order of the four items is fixed: password, caption, repetition, spacer. GetUiState
    // checks it and Show relies on the spacer being last. The shares are 2, 0, 2 and 3: without
    // the repetition, a row 500 wide gives the password about 200 and the spacer 300; with it, the
    // spacer is hidden and both fields share equally what the caption leaves.
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* passwordBox = new wxBoxSizer(wxHORIZONTAL);
    passwordBox->Add(m_password, 1, wxALIGN_CENTER_VERTICAL);
    row->Add(passwordBox, 2, wxEXPAND | wxRIGHT, sc_fieldGap);
    auto* captionBox = new wxBoxSizer(wxVERTICAL);
    captionBox->Add(m_repeatLabel, 0, 0);
    // A horizontal row centres its items only vertically; the toolkit refuses the other flag.
    row->Add(captionBox, 0, wxALIGN_CENTER_VERTICAL, 0);
    auto* repeatBox = new wxBoxSizer(wxHORIZONTAL);
    repeatBox->Add(m_repeat, 1, wxALIGN_CENTER_VERTICAL);
    row->Add(repeatBox, 2, wxEXPAND | wxLEFT, sc_fieldGap);
    row->AddStretchSpacer(3);
    // Caption and repetition are hidden before Fit, which counts only shown items, so the first
    // size leaves no room for them.
    row->Hide(static_cast<size_t>(1));
    row->Hide(static_cast<size_t>(2));
    SetSizer(row);
    row->Fit(this);

    // Kept as the colour to return to after red; if the field reports no valid colour, the white
    // default stays.
    const wxColour background = m_password->GetBackgroundColour();
    if (background.IsOk())
        m_normalBackground = wxColour(background.Red(), background.Green(), background.Blue(), wxALPHA_OPAQUE);
    return true;
}

wxString TlCcPasswordCtrl::GetValue() const
{
    // A matching valid pair is returned even before a focus loss confirms it.
    return AreValuesOfPasswordControlsValid() ? m_password->GetValue() : m_confirmed;
}

void TlCcPasswordCtrl::SetValue(const wxString& text)
{
    // The text is not checked against the limits: one outside them is still confirmed and returned
    // by GetValue, and GetUiState flags its length. Before Create there are no fields, and the
    // text is only remembered here.
    m_confirmed = text;
    bool changed = false;
    for (TlCcPasswordSubCtrl* field : {m_password, m_repeat}) {
        if (field == nullptr || field->GetValue() == text)
            continue;
        field->SetValue(text, false);
        field->SetBackgroundColour(m_normalBackground);
        changed = true;
    }
    // One event covers both fields, and none is sent when both already held the text.
    if (changed)
        SendOwnEvent(TlCc_PASSWORDCTRL_CHANGED);
}

bool TlCcPasswordCtrl::VerifiedSetValue(const wxString& text)
{
    if (!WithinLimits(text, m_minLength, m_maxLength) || text == GetValue())
        return false;
    SetValue(text);
    return true;
}

void TlCcPasswordCtrl::SetMinLength(unsigned long length)
{
    // The limit is held twice: here for the state and the validity check, and in each field for
    // its own use. SetMaxLength does the same.
    m_minLength = length;
    for (TlCcPasswordSubCtrl* field : {m_repeat, m_password})
        if (field != nullptr)
            field->SetMinLength(length);
}

void TlCcPasswordCtrl::SetMaxLength(unsigned long length)
{
    m_maxLength = length;
    for (TlCcPasswordSubCtrl* field : {m_repeat, m_password})
        if (field != nullptr)
            field->SetMaxLength(length);
}

void TlCcPasswordCtrl::SetValidator(const wxValidator& validator)
{
    // The panel's validator decides whether the pair is valid, the fields' own filter what is
    // entered; they must stay the same.
    wxPanel::SetValidator(validator);
    for (TlCcPasswordSubCtrl* field : {m_repeat, m_password})
        if (field != nullptr)
            field->SetValidator(validator);
}

bool TlCcPasswordCtrl::AreValuesOfPasswordControlsValid() const
{
    if (m_password == nullptr || m_repeat == nullptr)
        return false;
    const wxString text = m_password->GetValue();
    // The toolkit offers its validator only to a changeable window; it is read, not changed.
    const wxValidator* validator = const_cast<TlCcPasswordCtrl*>(this)->GetValidator();
    // With a minimum of 0, two empty fields count as a valid pair if the validator agrees, so
    // clearing the password can be confirmed too.
    return WithinLimits(text, m_minLength, m_maxLength) && text == m_repeat->GetValue() &&
           TlExtendedTextValidator::GetValidatedString(text, validator) == text;
}

void TlCcPasswordCtrl::SetRepeatLabel(const wxString& text)
{
    if (m_repeatLabel != nullptr)
        TlVerifiedSetLabel(m_repeatLabel, text);
}

void TlCcPasswordCtrl::MakeFirstResponder() const
{
    if (m_password != nullptr && m_password->IsEnabled())
        CocoaMakeFirstResponder(m_password);
}

TlCcPasswordCtrl::PasswordUiFlags_t TlCcPasswordCtrl::GetUiState() const
{
    wxSizer* row = GetSizer();
    // The item count is tested before any item is fetched, so the indexes below exist.
    if (m_password == nullptr || m_repeat == nullptr || m_repeatLabel == nullptr || row == nullptr ||
        row->GetItemCount() != 4 || OnlyWindowOf(row->GetItem(static_cast<size_t>(0))) != m_password ||
        OnlyWindowOf(row->GetItem(static_cast<size_t>(1))) != m_repeatLabel ||
        OnlyWindowOf(row->GetItem(static_cast<size_t>(2))) != m_repeat ||
        !row->GetItem(static_cast<size_t>(3))->IsSpacer())
        return PasswordUiIncomplete;
    const wxString text = m_password->GetValue();
    // With a minimum of 8 and nothing confirmed, empty fields give 3 (2 + 1). Ten characters typed
    // give 14 (2 + 4 + 8), the same text repeated gives 10, and confirming it gives 2.
    PasswordUiFlags_t state = PasswordUiShowPassword;
    if (!WithinLimits(text, m_minLength, m_maxLength))
        state |= PasswordUiInvalidLength;
    if (text != m_confirmed)
        state |= PasswordUiShowRepeat;
    if (text != m_repeat->GetValue())
        state |= PasswordUiRepeatMismatch;
    return state;
}

void TlCcPasswordCtrl::UpdateFromSubControl(int /*type*/, bool confirm)
{
    if (m_password == nullptr || m_repeat == nullptr || m_repeatLabel == nullptr)
        return;
    // Confirmation must come before Show, which compares the password with the confirmed text:
    // once they are equal, the repetition disappears.
    if (confirm && AreValuesOfPasswordControlsValid())
        m_confirmed = m_repeat->GetValue();
    // Leaves the panel's own visibility as it is and only brings fields, caption and colours up to
    // date.
    Show(IsShown());
}

wxSize TlCcPasswordCtrl::GetMinSize() const
{
    return CappedMinSize(wxPanel::GetMinSize(), sc_panelMinWidth);
}

bool TlCcPasswordCtrl::Show(bool show)
{
    // The result tells only whether the panel itself changed, not whether a field or the caption
    // did.
    const bool result = wxPanel::Show(show);
    if (m_password == nullptr || m_repeat == nullptr || m_repeatLabel == nullptr ||
        GetUiState() == PasswordUiIncomplete)
        return result;

    PasswordUiFlags_t state = GetUiState();
    const bool showPassword = show && (state & PasswordUiShowPassword) != 0;
    const bool showRepeat = show && (state & PasswordUiShowRepeat) != 0;
    bool relayout = false;
    wxSizer* row = GetSizer();
    if (row != nullptr && row->GetItemCount() > 0) {
        // Only a real change of visibility asks for a new layout, so typing that changes no
        // visibility does not re-lay the surroundings.
        const auto follow = [&relayout](wxWindow* window, bool wanted) {
            if (window != nullptr && window->IsShown() != wanted) {
                window->Show(wanted);
                relayout = true;
            }
        };
        follow(m_label, showPassword);
        follow(m_password, showPassword);
        if (m_repeat->IsShown() != showRepeat) {
            // A repetition starts empty, whatever minimum the field has.
            if (showRepeat && !m_repeat->GetValue().empty())
                m_repeat->SetValue(wxEmptyString, false);
            m_repeat->Show(showRepeat);
            relayout = true;
        }
        follow(m_repeatLabel, showRepeat);
        // The spacer stands in for caption and repetition: it is shown exactly when they are not,
        // which keeps the password field from filling the row.
        wxSizerItem* spacer = row->GetItem(row->GetItemCount() - 1);
        if (spacer->IsShown() != (show && !showRepeat)) {
            spacer->Show(show && !showRepeat);
            relayout = true;
        }
        // Emptying the repetition may have changed what is wrong.
        state = GetUiState();
    }

    wxColour passwordColour = m_normalBackground;
    wxColour repeatColour = m_normalBackground;
    if (wxRED != nullptr) {
        const wxColour red(wxRED->Red(), wxRED->Green(), wxRED->Blue(), wxALPHA_OPAQUE);
        if ((state & PasswordUiInvalidLength) != 0)
            passwordColour = red;
        if ((state & PasswordUiRepeatMismatch) != 0)
            repeatColour = red;
    }
    if (m_password->IsEnabled()) {
        // While the repetition is being typed, the password field is not shown red.
        if (m_repeat->HasFocus() && !m_password->HasFocus())
            passwordColour = m_normalBackground;
        // SetBackgroundColour answers true only for an actual change, so an unchanged field is not
        // redrawn.
        if (m_password->SetBackgroundColour(passwordColour))
            m_password->Refresh();
        if (m_repeat->GetBackgroundColour() != repeatColour && m_repeat->SetBackgroundColour(repeatColour))
            m_repeat->Refresh();
    }
    m_password->UpdateProblemToolTip();
    m_repeat->UpdateProblemToolTip();
    if (relayout) {
        Layout();
        TlUpdateContainingSizer(this);
        Refresh();
    }
    return result;
}

bool TlCcPasswordCtrl::Enable(bool enable)
{
    const bool result = wxPanel::Enable(enable);
    if (m_label != nullptr)
        m_label->Enable(enable);
    for (TlCcPasswordSubCtrl* field : {m_password, m_repeat})
        if (field != nullptr)
            field->Enable(enable);
    // A control disabled while hidden skipped the reset below, so an unconfirmed text may still
    // stand in the password field; it is replaced here, provided the confirmed password is not
    // empty.
    if (enable && !m_confirmed.empty() && m_password != nullptr && m_password->IsEnabled() &&
        m_password->GetValue() != m_confirmed)
        m_password->SetValue(m_confirmed, false);
    if (!enable && IsShown()) {
        // Putting the confirmed text into both fields makes them equal again, so the Show that
        // follows hides the repetition. Show leaves the colours of a disabled field alone;
        // SetValue has already reset those of the fields it changed.
        SetValue(m_confirmed);
        Show(IsShown());
    }
    return result;
}

void TlCcPasswordCtrl::SendOwnEvent(wxEventType type)
{
    wxCommandEvent event(type, GetId());
    event.SetEventObject(this);
    // Handled at once: the listeners have run when this returns.
    GetEventHandler()->ProcessEvent(event);
}

// ---- The layout handler ----

TlCcPasswordCtrlXmlHandler::TlCcPasswordCtrlXmlHandler()
{
    AddWindowStyles();
}

bool TlCcPasswordCtrlXmlHandler::CanHandle(wxXmlNode* node)
{
    return IsOfClass(node, "TlCcPasswordCtrl");
}

wxObject* TlCcPasswordCtrlXmlHandler::DoCreateResource()
{
    // Uses the instance the layout loader was given, if there is one, else makes a new one; either
    // way the window itself comes from Create. A layout that names no style gets fields without a
    // border.
    XRC_MAKE_INSTANCE(control, TlCcPasswordCtrl)
    control->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize(), GetStyle("style", wxNO_BORDER), GetName());
    // Applies the layout's common window attributes, which needs the window to exist, hence after
    // Create.
    SetupWindow(control);
    return control;
}
