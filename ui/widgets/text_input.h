#pragma once
// What the text fields and their validators share: the one alert sound for refused input, the
// clipboard's text, and the lengths and cuts of texts as the field limits count them (the bytes
// of their UTF-8 form, so that a text that fits a field also fits the record member it is stored
// in).

#include <wx/string.h>

#include <cstdint>
#include <cstring>

// Signals refused input. Every refusal of the fields and validators goes through here.
void TlPlayAlertSound();
// Test seam: how often the alert sound was asked for since the process started.
std::uint64_t TlGetAlertSoundCount();

// The text on the clipboard; false when the clipboard cannot be opened or holds no text.
bool TlReadClipboardText(wxString& text);

// The number of bytes of the character's UTF-8 form (1 to 4); 0 for a value that is no
// character (a surrogate half or above U+10FFFF).
std::uint64_t TlUtf8CharLength(wxUniChar ch);
// The number of bytes of the text's UTF-8 form, or all bits set when a character has none.
std::uint64_t TlUtf8Length(const wxString& text);
// The number of leading characters whose UTF-8 form takes at most maxBytes bytes: a cut there
// never splits a character.
std::size_t TlUtf8FittingChars(const wxString& text, std::uint64_t maxBytes);

// The text stored in a text member of N bytes: up to its first zero, never past its end.
template <class Dt>
wxString TlStoredText(const Dt& member)
{
    const char* bytes = member.Val();
    return wxString::FromUTF8(bytes, strnlen(bytes, Dt::sc_count));
}
