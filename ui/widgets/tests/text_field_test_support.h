#pragma once
// What the text fields' GUI tests do as a user would: type a character through the field's whole
// key handling, paste from the process's own clipboard, and count the alert sounds.

#include "ui/widgets/text_input.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <cstdint>

// One character typed: the key event goes through the field's validator and handlers; when they
// let it through the character is inserted at the caret, as the toolkit does, which sends the
// field's text event. True when it was let through.
inline bool TypeChar(wxTextCtrl* field, wxUniChar ch)
{
    wxKeyEvent key(wxEVT_CHAR);
    key.SetEventObject(field);
    key.m_uniChar = static_cast<wxChar>(ch.GetValue());
    key.m_keyCode = ch.GetValue() < 256 ? static_cast<int>(ch.GetValue()) : WXK_NONE;
    if (field->GetEventHandler()->ProcessEvent(key))
        return false;
    field->WriteText(wxString(ch));
    return true;
}

inline void TypeText(wxTextCtrl* field, const wxString& text)
{
    for (const wxUniChar ch : text)
        TypeChar(field, ch);
}

// Puts the text on the clipboard and pastes it into the field through the toolkit.
inline bool PasteText(wxTextCtrl* field, const wxString& text)
{
    if (!wxTheClipboard->Open())
        return false;
    const bool put = wxTheClipboard->SetData(new wxTextDataObject(text));
    wxTheClipboard->Close();
    if (put)
        field->Paste();
    return put;
}

// Lets the toolkit finish what it does after a change (the caret behind an entry) and the
// fields' deferred steps run.
inline void Settle()
{
    for (int i = 0; i < 5; ++i) {
        wxYield();
        wxMilliSleep(2);
    }
}

// Counts the alert sounds from its construction on.
class AlertCounter {
public:
    AlertCounter() : m_start(TlGetAlertSoundCount()) {}
    std::uint64_t Count() const { return TlGetAlertSoundCount() - m_start; }

private:
    std::uint64_t m_start;
};
