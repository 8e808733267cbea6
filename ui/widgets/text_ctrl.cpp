/*
 * Enforces length limits on a text field and shows when its entry is too short. Typed characters
 * are checked in OnChar and pastes in OnPaste before they enter; OnUpdate catches surplus that
 * arrives any other way and has CutSurplus remove it where it was entered. That place is found by
 * comparing the text with m_lastText, which therefore has to be renewed after each change.
 * UpdateBackground then brings the colour and tooltip in line with the text, the minimum and the
 * enabled state.
 */
#include "ui/widgets/text_ctrl.h"

#include "ui/widgets/extended_validators.h"
#include "ui/widgets/text_input.h"

#include <wx/settings.h>
#include <wx/tooltip.h>

#include <algorithm>
#include <utility>

wxIMPLEMENT_DYNAMIC_CLASS(TlCcTextCtrl, wxTextCtrl);

wxBEGIN_EVENT_TABLE(TlCcTextCtrl, wxTextCtrl)
    EVT_TEXT_PASTE(wxID_ANY, TlCcTextCtrl::OnPaste)
    EVT_TEXT(wxID_ANY, TlCcTextCtrl::OnUpdate)
    EVT_CHAR(TlCcTextCtrl::OnChar)
    EVT_ENTER_WINDOW(TlCcTextCtrl::OnMouseEnter)
wxEND_EVENT_TABLE()

namespace {

TlFieldProblemTexts_t& ProblemTexts()
{
    // One set of words serves all fields. It is made on first use, so it can be set before any
    // field exists.
    static TlFieldProblemTexts_t s_texts;
    return s_texts;
}

}  // namespace

wxString TlGetFieldProblemText(TlFieldProblem_e problem, std::uint64_t limit)
{
    // Calling an empty std::function throws, so missing words are answered with an empty string.
    if (problem == TlFieldProblem_None || !ProblemTexts())
        return wxString();
    return ProblemTexts()(problem, limit);
}

TlFieldProblemTexts_t TlSetFieldProblemTexts(TlFieldProblemTexts_t texts)
{
    return std::exchange(ProblemTexts(), std::move(texts));
}

TlCcTextCtrl::TlCcTextCtrl()
{
    Init();
}

TlCcTextCtrl::TlCcTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                           const wxSize& size, long style, const wxValidator& validator, const wxString& name)
    : wxTextCtrl(parent, id, value, pos, size, style, validator, name)
{
    Init();
}

void TlCcTextCtrl::Init()
{
    // A field the layout loader makes has no toolkit window yet; the colour is put on it when its
    // state first asks for a background.
    m_normalBackground = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    // The colour is read back because UpdateBackground compares with what the window reports. If
    // the toolkit gives back a slightly different colour than was set, comparing with the original
    // would repaint each time.
    if (m_widget != nullptr) {
        m_lastText = GetValue();
        wxTextCtrl::SetBackgroundColour(m_normalBackground);
        const wxColour shown = GetBackgroundColour();
        if (shown.IsOk())
            m_normalBackground = shown;
    }
}

std::uint64_t TlCcTextCtrl::GetCharCount(const wxString& text)
{
    return TlUtf8Length(text);
}

void TlCcTextCtrl::SetMinLength(unsigned long length)
{
    // Clamped to the present maximum, so the order of calls matters: with a maximum of 8, asking
    // for 10 to 20 must set the maximum first, or the minimum stays at 8.
    m_minLength = std::min<std::uint64_t>(length, m_maxLength);
    if (m_widget != nullptr)
        UpdateBackground(IsEnabled());
}

void TlCcTextCtrl::SetMaxLength(unsigned long length)
{
    // A maximum below the minimum is raised to it: with a minimum of 4, asking for 2 gives 4. Text
    // already in the field is not cut here, and the colour needs no update because only the
    // minimum turns the field red.
    m_maxLength = std::max<std::uint64_t>(length, m_minLength);
}

void TlCcTextCtrl::SetValue(const wxString& text, bool sendEvent)
{
    // ChangeValue goes through DoSetValue, so m_lastText and the background are current before the
    // event is sent. OnUpdate then receives that event like any other, unless a handler bound to
    // the field takes it without skipping.
    ChangeValue(text);
    if (!sendEvent)
        return;
    wxCommandEvent event(wxEVT_TEXT, GetId());
    event.SetEventObject(this);
    GetEventHandler()->ProcessEvent(event);
}

bool TlCcTextCtrl::VerifiedSetValue(const wxString& text, bool sendEvent)
{
    const std::uint64_t count = GetCharCount(text);
    // A text that can't be counted has the largest possible count, so it passes only while no
    // maximum is set.
    if (count < m_minLength || count > m_maxLength || text == GetValue())
        return false;
    SetValue(text, sendEvent);
    return true;
}

bool TlCcTextCtrl::IsValid() const
{
    const std::uint64_t count = GetCharCount(GetValue());
    return m_minLength <= count && count <= m_maxLength;
}

void TlCcTextCtrl::SetLabel(wxStaticText* label)
{
    // The label's state is matched at once, then again on each Enable and Show. As the pointer is
    // kept, pass null before the label is destroyed ahead of the field.
    m_label = label;
    if (m_label == nullptr)
        return;
    m_label->Enable(IsEnabled());
    m_label->Show(IsShown());
}

wxColour TlCcTextCtrl::GetCorrectedBackgroundColor(const wxColour& base, bool enabled)
{
    // The state comes as a parameter because Enable asks for the colour before the window has
    // changed its state, when IsEnabled would still give the old answer.
    if (!enabled)
        return wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    if (GetCharCount(GetValue()) < m_minLength && wxRED != nullptr)
        return wxColour(wxRED->Red(), wxRED->Green(), wxRED->Blue(), wxALPHA_OPAQUE);
    return base;
}

TlFieldProblem_e TlCcTextCtrl::GetFieldProblem(std::uint64_t& limit) const
{
    limit = 0;
    if (!IsEnabled())
        return TlFieldProblem_None;
    const std::uint64_t count = GetCharCount(GetValue());
    if (count == sc_noCount || count >= m_minLength)
        return TlFieldProblem_None;
    limit = m_minLength;
    // With a minimum of 8, an empty field is Empty and "abc" is TooShort, both with limit 8.
    return count == 0 ? TlFieldProblem_Empty : TlFieldProblem_TooShort;
}

void TlCcTextCtrl::UpdateProblemToolTip()
{
    std::uint64_t limit = 0;
    const TlFieldProblem_e problem = GetFieldProblem(limit);
    const wxString problemText = TlGetFieldProblemText(problem, limit);
    const wxString& wanted = problemText.empty() ? m_ownToolTip : problemText;
    const wxToolTip* shown = GetToolTip();
    // Leaves the tooltip alone when it already says the right thing, as this runs on each text
    // change and mouse entry. No tooltip and an empty wanted text count as equal.
    if (shown != nullptr ? shown->GetTip() == wanted : wanted.empty())
        return;
    // If the base class builds the tooltip through the virtual DoSetToolTip, the flag makes the
    // override pass it on. Otherwise the problem text would be stored in m_ownToolTip and outlive
    // the problem.
    m_applyingToolTip = true;
    if (wanted.empty())
        wxTextCtrl::DoSetToolTip(nullptr);
    else
        wxTextCtrl::DoSetToolTipText(wanted);
    m_applyingToolTip = false;
}

void TlCcTextCtrl::DoSetToolTipText(const wxString& tip)
{
    if (m_applyingToolTip) {
        wxTextCtrl::DoSetToolTipText(tip);
        return;
    }
    m_ownToolTip = tip;
    UpdateProblemToolTip();
}

void TlCcTextCtrl::DoSetToolTip(wxToolTip* tip)
{
    if (m_applyingToolTip) {
        wxTextCtrl::DoSetToolTip(tip);
        return;
    }
    // Only the text is kept. The tooltip object belongs to the field once handed over, so it is
    // deleted after its text has been copied; null clears the field's own tooltip.
    m_ownToolTip = tip != nullptr ? tip->GetTip() : wxString();
    delete tip;
    UpdateProblemToolTip();
}

void TlCcTextCtrl::OnMouseEnter(wxMouseEvent& event)
{
    event.Skip();
    // The language may have changed since the tooltip was set.
    UpdateProblemToolTip();
}

void TlCcTextCtrl::UpdateBackground(bool enabled)
{
    // Done before the colour is compared, because the problem can change while the colour does
    // not: going from empty to too short leaves the field red but needs other words.
    UpdateProblemToolTip();
    const wxColour wanted = GetCorrectedBackgroundColor(m_normalBackground, enabled);
    if (wanted == GetBackgroundColour())
        return;
    // The base version is called on purpose. The field's own SetBackgroundColour would store the
    // red as the normal colour, and the field would never lose it.
    wxTextCtrl::SetBackgroundColour(wanted);
    Refresh();
}

bool TlCcTextCtrl::SetBackgroundColour(const wxColour& colour)
{
    // Stored even if the field is red or disabled now, so that the colour appears once the state
    // allows it.
    m_normalBackground = colour;
    return wxTextCtrl::SetBackgroundColour(GetCorrectedBackgroundColor(colour, IsEnabled()));
}

bool TlCcTextCtrl::Enable(bool enable)
{
    // Asked before disabling, since a disabled window may no longer have the focus afterwards.
    const bool hadFocus = !enable && HasFocus();
    if (m_label != nullptr)
        m_label->Enable(enable);
    UpdateBackground(enable);
    const bool result = wxTextCtrl::Enable(enable);
    // Whether something is wrong depends on the state just taken.
    UpdateProblemToolTip();
    if (hadFocus && !IsEnabled()) {
        wxFocusEvent lost(wxEVT_KILL_FOCUS, GetId());
        lost.SetEventObject(this);
        GetEventHandler()->ProcessEvent(lost);
    }
    return result;
}

bool TlCcTextCtrl::Show(bool show)
{
    if (m_label != nullptr)
        m_label->Show(show);
    const bool result = wxTextCtrl::Show(show);
    UpdateBackground(IsEnabled());
    return result;
}

void TlCcTextCtrl::OnChar(wxKeyEvent& event)
{
    event.Skip();
    // The base class goes first. If it used the key up, or the key came from another window, there
    // is nothing left to judge.
    wxTextCtrl::OnChar(event);
    if (event.GetEventObject() != this || !event.GetSkipped())
        return;
    const int unicode = static_cast<int>(event.GetUnicodeKey());
    // Control characters such as backspace, tab and delete add no text that counts here and must
    // work in a full field.
    if (unicode == WXK_NONE || unicode < 32 || unicode == 127)
        return;
    long from = 0;
    long to = 0;
    GetSelection(&from, &to);
    // The character will replace the selection, which may make room for it, so the decision is
    // left to OnUpdate.
    if (from != to)
        return;
    const std::uint64_t count = GetCharCount(GetValue());
    if (count == sc_noCount)
        return;
    // A character enters whole or not at all.
    const std::uint64_t typed = TlUtf8CharLength(wxUniChar(static_cast<wxUint32>(unicode)));
    // The first test keeps the unsigned subtraction from wrapping. With a maximum of 8 and 7 bytes
    // in the field, "é" takes 2 bytes, more than the 1 left, and is refused, while "e" still fits.
    if (count >= m_maxLength || typed > m_maxLength - count) {
        TlPlayAlertSound();
        event.Skip(false);
    }
}

std::size_t TlCcTextCtrl::GetEnteredEnd(const wxString& text) const
{
    // From "abcd" to "abXYcd" the common start is 2 and the common end 2, so the entry ends at 6 -
    // 2 = 4. The end may only use what the start left over: from "aa" to "aaa" the start takes
    // both characters, and the result is 3 rather than an overlap.
    const std::size_t shorter = std::min(text.length(), m_lastText.length());
    std::size_t prefix = 0;
    while (prefix < shorter && text[prefix] == m_lastText[prefix])
        ++prefix;
    std::size_t suffix = 0;
    while (suffix < shorter - prefix &&
           text[text.length() - 1 - suffix] == m_lastText[m_lastText.length() - 1 - suffix])
        ++suffix;
    return text.length() - suffix;
}

void TlCcTextCtrl::PlaceCaret(long from, long to)
{
    SetSelection(from, to);
    CallAfter([this, from, to]() {
        // The text may have become shorter before this runs, in which case the old position is
        // dropped.
        if (from <= GetLastPosition() && to <= GetLastPosition())
            SetSelection(from, to);
    });
}

// Setting a text without an event never reaches OnUpdate, so the previous text and the background
// are renewed here too.
void TlCcTextCtrl::DoSetValue(const wxString& value, int flags)
{
    // The event a setting may send must see the text before it as the previous one.
    wxTextCtrl::DoSetValue(value, flags);
    m_lastText = GetValue();
    UpdateBackground(IsEnabled());
}

void TlCcTextCtrl::OnUpdate(wxCommandEvent& event)
{
    if (event.GetEventObject() != this)
        return;
    const wxString text = GetValue();
    const std::uint64_t count = GetCharCount(text);
    if (count != sc_noCount && count > m_maxLength) {
        const std::size_t enteredEnd = GetEnteredEnd(text);
        if (MustDeferChanges())
            CallAfter([this, text, enteredEnd]() {
                // If the text has changed again by now, enteredEnd no longer fits it, and the
                // event of that later change does the checking.
                if (GetValue() == text)
                    CutSurplus(text, enteredEnd);
            });
        else
            CutSurplus(text, enteredEnd);
    }
    // Read again, because CutSurplus may have replaced the text. Its SetValue calls this handler
    // once more from inside, but with a text within the maximum, so the nesting ends there.
    m_lastText = GetValue();
    UpdateBackground(IsEnabled());
}

void TlCcTextCtrl::CutSurplus(const wxString& text, std::size_t enteredEnd)
{
    // The surplus is dropped where it was just entered: the characters right before the end of
    // the entry, as many as the excess takes; with less there the text is cut to the maximum.
    const std::uint64_t excess = GetCharCount(text) - m_maxLength;
    const std::size_t caret = std::min(enteredEnd, text.length());
    std::size_t start = caret;
    std::uint64_t dropped = 0;
    // With a maximum of 5 and "abcd" turned into "abXYcd", the excess is 1 and the entry ends at
    // 4: "Y" goes, leaving "abXcd" with the caret at 3. Whole characters are dropped, so a 2-byte
    // one may remove more than the excess.
    while (start > 0 && dropped < excess)
        dropped += TlUtf8CharLength(text[--start]);
    wxString cut;
    std::size_t newCaret = start;
    if (dropped >= excess) {
        cut = text.Left(start) + text.Mid(caret);
    } else {
        cut = text.Left(TlUtf8FittingChars(text, m_maxLength));
        newCaret = std::min(caret, cut.length());
    }
    if (cut != text) {
        TlPlayAlertSound();
        SetValue(cut, true);
    }
    PlaceCaret(static_cast<long>(newCaret), static_cast<long>(newCaret));
}

void TlCcTextCtrl::OnPaste(wxClipboardTextEvent& event)
{
    event.Skip();
    wxString clipboard;
    // Leaving the event skipped lets the toolkit do the paste itself; OnUpdate then deals with any
    // surplus.
    if (IsMultiLine() || !TlReadClipboardText(clipboard))
        return;
    if (dynamic_cast<const TlExtendedTextValidator*>(GetValidator()) != nullptr)
        clipboard = TlExtendedTextValidator::GetValidatedString(clipboard, GetValidator());

    const wxString old = GetValue();
    long from = 0;
    long to = 0;
    GetSelection(&from, &to);
    const std::size_t lo = std::min<std::size_t>(static_cast<std::size_t>(std::min(from, to)), old.length());
    const std::size_t hi = std::min<std::size_t>(static_cast<std::size_t>(std::max(from, to)), old.length());
    // The selection is taken out before counting, so its bytes are free for the paste. With a
    // maximum of 8, "abcdef" with "cd" selected leaves "abef" and room for 4: pasting "12345"
    // gives "ab1234ef" with the caret at 6.
    wxString working = old.Left(lo) + old.Mid(hi);

    const std::uint64_t count = GetCharCount(working);
    const std::uint64_t room = count >= m_maxLength ? 0 : m_maxLength - count;
    const std::size_t inserted = TlUtf8FittingChars(clipboard, room);
    std::size_t caret = lo;
    if (inserted == 0) {
        TlPlayAlertSound();
    } else {
        working = working.Left(lo) + clipboard.Left(inserted) + working.Mid(lo);
        caret = lo + inserted;
    }
    // The text around the paste may itself be over the maximum, since a text set without an event
    // is not cut.
    if (count != sc_noCount && GetCharCount(working) > m_maxLength)
        working = working.Left(TlUtf8FittingChars(working, m_maxLength));
    caret = std::min(caret, working.length());

    // The paste has been done here, so the toolkit must not insert the clipboard a second time.
    event.Skip(false);
    if (working != old)
        SetValue(working, true);
    PlaceCaret(static_cast<long>(caret), static_cast<long>(caret));
}
