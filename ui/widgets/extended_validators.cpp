#include "ui/widgets/extended_validators.h"

#include "ui/widgets/text_input.h"
#include "util/threading/critical_section.h"
#include "util/wx/wx_text.h"

#include <wx/control.h>
#include <wx/textctrl.h>

#include <array>
#include <memory>

wxIMPLEMENT_DYNAMIC_CLASS(TlExtendedTextValidator, wxValidator);

wxBEGIN_EVENT_TABLE(TlExtendedTextValidator, wxValidator)
    EVT_CHAR(TlExtendedTextValidator::OnChar)
    EVT_TEXT_PASTE(wxID_ANY, TlExtendedTextValidator::OnPaste)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(NegativeConverter, TlExtendedTextValidator)
    EVT_CHAR(NegativeConverter::OnChar)
    EVT_TEXT_PASTE(wxID_ANY, NegativeConverter::OnPaste)
wxEND_EVENT_TABLE()

namespace {

// The character a key event types, or none for keys that type nothing the validators check:
// control characters, DEL and special keys without a character.
bool TypedCharacter(const wxKeyEvent& event, wxUniChar& ch)
{
    const int unicode = static_cast<int>(event.GetUnicodeKey());
    if (unicode == WXK_NONE || unicode < 32 || unicode == 127)
        return false;
    ch = wxUniChar(static_cast<wxUint32>(unicode));
    return true;
}

}  // namespace

// ---- TlExtendedTextValidator ----

TlExtendedTextValidator::TlExtendedTextValidator(const TlExtendedTextValidator& other)
    : wxValidator(other), m_validatorStyle(other.m_validatorStyle), m_includes(other.m_includes),
      m_excludes(other.m_excludes)
{
}

wxObject* TlExtendedTextValidator::Clone() const
{
    return new TlExtendedTextValidator(*this);
}

bool TlExtendedTextValidator::ChecksAnything() const
{
    return m_validatorStyle == 0 || (m_validatorStyle & (sc_styleIncludes | sc_styleExcludes)) != 0;
}

void TlExtendedTextValidator::Refuse()
{
    if (!wxValidator::IsSilent())
        TlPlayAlertSound();
}

bool TlExtendedTextValidator::Validate(wxWindow* /*parent*/)
{
    if (!ChecksAnything())
        return false;
    wxWindow* const window = GetWindow();
    if (window != nullptr && !window->IsEnabled())
        return true;
    wxString text;
    if (auto* textCtrl = dynamic_cast<wxTextCtrl*>(window))
        text = textCtrl->GetValue();
    else if (auto* control = dynamic_cast<wxControl*>(window))
        text = control->GetLabelText();
    else
        return false;
    bool valid = true;
    if ((m_validatorStyle & sc_styleIncludes) != 0)
        valid = IsInCharIncludes(text);
    if ((m_validatorStyle & sc_styleExcludes) != 0)
        valid = valid && IsNotInCharExcludes(text);
    return valid;
}

wxString TlExtendedTextValidator::GetValidatedString(const wxString& text) const
{
    return text;
}

bool TlExtendedTextValidator::IsInCharIncludes(const wxString& text) const
{
    for (const wxUniChar ch : text)
        if (m_includes.find(ch) == wxString::npos)
            return false;
    return true;
}

bool TlExtendedTextValidator::IsNotInCharExcludes(const wxString& text) const
{
    for (const wxUniChar ch : text)
        if (m_excludes.find(ch) != wxString::npos)
            return false;
    return true;
}

wxString TlExtendedTextValidator::GetValidatedString(const wxString& text, const wxValidator* validator)
{
    const auto* extended = dynamic_cast<const TlExtendedTextValidator*>(validator);
    return extended != nullptr ? extended->GetValidatedString(text) : text;
}

wxString TlExtendedTextValidator::GetValidatedString(const std::string& utf8, const wxValidator* validator)
{
    return GetValidatedString(wxString::FromUTF8(utf8.data(), utf8.size()), validator);
}

wxString TlExtendedTextValidator::GetValidatedString(const char* utf8, const wxValidator* validator)
{
    return GetValidatedString(utf8 != nullptr ? wxString::FromUTF8(utf8) : wxString(), validator);
}

void TlExtendedTextValidator::OnChar(wxKeyEvent& event)
{
    wxUniChar ch;
    if (GetWindow() == nullptr || !ChecksAnything() || !TypedCharacter(event, ch)) {
        event.Skip();
        return;
    }
    const wxString typed(ch);
    const bool refused = ((m_validatorStyle & sc_styleIncludes) != 0 && !IsInCharIncludes(typed)) ||
                         ((m_validatorStyle & sc_styleExcludes) != 0 && !IsNotInCharExcludes(typed));
    if (refused) {
        Refuse();
        event.Skip(false);
        return;
    }
    event.Skip();
}

void TlExtendedTextValidator::OnPaste(wxClipboardTextEvent& event)
{
    event.Skip();
    auto* const textCtrl = dynamic_cast<wxTextCtrl*>(event.GetEventObject());
    if (textCtrl == nullptr)
        return;
    wxString clipboard;
    if (!TlReadClipboardText(clipboard))
        return;
    const wxString validated = GetValidatedString(clipboard);
    // A password field shows nothing of what it takes, so it takes a paste only whole.
    const bool refused = textCtrl->HasFlag(wxTE_PASSWORD) ? validated != clipboard
                                                          : !clipboard.empty() && validated.empty();
    if (refused) {
        Refuse();
        event.Skip(false);
    }
}

// ---- PositiveSingleWidthConverter ----

PositiveSingleWidthConverter::PositiveSingleWidthConverter(const char* p1, const char* p2, const char* p3,
                                                           const char* p4, const char* p5, const char* p6)
{
    m_validatorStyle = sc_styleIncludes;
    for (const char* piece : {p1, p2, p3, p4, p5})
        if (piece != nullptr)
            m_includes += wxString::FromUTF8(piece);
    if (p6 != nullptr)
        m_includes += wxString(p6, wxConvISO8859_1);
}

wxObject* PositiveSingleWidthConverter::Clone() const
{
    return new PositiveSingleWidthConverter(*this);
}

bool PositiveSingleWidthConverter::IsInCharIncludes(const wxString& text) const
{
    return TlExtendedTextValidator::IsInCharIncludes(TlConvertWideToANSI(text));
}

wxString PositiveSingleWidthConverter::GetValidatedString(const wxString& text) const
{
    const bool includes = (m_validatorStyle & sc_styleIncludes) != 0;
    if (m_validatorStyle != 0 && !includes)
        return text;
    const wxString mapped = TlConvertWideToANSI(text);
    if (!includes)
        return mapped;
    wxString kept;
    kept.reserve(mapped.length());
    for (const wxUniChar ch : mapped)
        if (m_includes.find(ch) != wxString::npos)
            kept += ch;
    return kept;
}

// ---- NegativeConverter ----

NegativeConverter::NegativeConverter(const wchar_t* excluded, bool rejectBeyondBmp)
    : m_rejectBeyondBmp(rejectBeyondBmp)
{
    m_validatorStyle = sc_styleExcludes;
    if (excluded != nullptr)
        m_excludes = excluded;
}

wxObject* NegativeConverter::Clone() const
{
    return new NegativeConverter(*this);
}

wxString NegativeConverter::GetValidatedString(const wxString& text) const
{
    if ((m_validatorStyle & sc_styleExcludes) == 0)
        return text;
    wxString kept;
    kept.reserve(text.length());
    for (const wxUniChar ch : text) {
        if (m_excludes.find(ch) != wxString::npos)
            continue;
        // Characters whose UTF-8 form takes four bytes.
        if (m_rejectBeyondBmp && TlUtf8CharLength(ch) == 4)
            continue;
        kept += ch;
    }
    return kept;
}

void NegativeConverter::OnChar(wxKeyEvent& event)
{
    TlExtendedTextValidator::OnChar(event);
    wxUniChar ch;
    if (!event.GetSkipped() || !m_rejectBeyondBmp || !TypedCharacter(event, ch))
        return;
    if (TlUtf8CharLength(ch) >= 4) {
        Refuse();
        event.Skip(false);
    }
}

void NegativeConverter::OnPaste(wxClipboardTextEvent& event)
{
    TlExtendedTextValidator::OnPaste(event);
}

// ---- The cache ----

namespace {

// The ISO-8859-1 piece of the Latin-1 kinds: the 96 bytes 0xA0 to 0xFF.
constexpr std::array<char, 97> MakeLatin1Upper()
{
    std::array<char, 97> bytes{};
    for (int i = 0; i < 96; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<char>(0xA0 + i);
    return bytes;
}
constexpr std::array<char, 97> sc_latin1Upper = MakeLatin1Upper();

constexpr const char* sc_letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr const char* sc_digits = "0123456789";
// Every printable ASCII punctuation character except the double quote and the backslash.
constexpr const char* sc_punctuation = "!#$%&'()*+,-./:;<=>?@[]^_`{|}~";

// One kind: a negative one by its excluded characters, a positive one by its pieces.
struct KindRow {
    bool negative;
    const wchar_t* excluded;
    bool rejectBeyondBmp;
    const char* pieces[5];
    bool latin1;
};

constexpr KindRow sc_kinds[sc_tlExtendedValidatorKinds - 1] = {
    /* 0 */ {true, L"\"\r\n", false, {}, false},
    /* 1 */ {true, L"(\"\r\n/[]:+|<>=;,*?\\')", false, {}, false},
    /* 2 */ {true, L"\"\r\n:|<>*?", false, {}, false},
    /* 3 */ {true, L"\t\r\n\"'*,/:;<>?\\|~", true, {}, false},
    /* 4 */ {true, L"\"\r\n", true, {}, false},
    /* 5 */ {true, L"\r\n:", false, {}, false},
    /* 6 */ {false, nullptr, false, {sc_letters, sc_digits}, false},
    /* 7 */ {false, nullptr, false, {sc_letters, sc_digits, " "}, false},
    /* 8 */ {false, nullptr, false, {sc_digits, "-;,", " "}, false},
    /* 9 */ {false, nullptr, false, {sc_letters, sc_digits, sc_punctuation, " \"\\"}, false},
    /* 10 */ {false, nullptr, false, {sc_letters, sc_digits, sc_punctuation, " \\"}, false},
    /* 11 */ {false, nullptr, false, {sc_letters, sc_digits, sc_punctuation, "\"\\"}, false},
    /* 12 */ {false, nullptr, false, {sc_letters, sc_digits, sc_punctuation, "\\"}, false},
    /* 13 */ {false, nullptr, false, {sc_digits}, false},
    /* 14 */ {false, nullptr, false, {sc_digits, "-.,"}, false},
    /* 15 */ {false, nullptr, false, {sc_letters, sc_digits, "!$%&()*+,-./:;<=>?@[]^_`{|}~"}, false},
    /* 16 */ {false, nullptr, false, {sc_letters, sc_digits, sc_punctuation, "\""}, false},
    /* 17 */ {false, nullptr, false, {sc_letters, sc_digits, sc_punctuation, "\"\\", " "}, true},
    /* 18 */ {false, nullptr, false, {sc_letters, sc_digits, sc_punctuation, "\"\\"}, true},
    /* 19 */ {false, nullptr, false, {sc_letters, sc_digits, sc_punctuation, "\\", " "}, true},
};

TL_STATIC_CRITICAL_SECTION(AllValidators);
std::unique_ptr<TlExtendedTextValidator> s_pAllValidators[sc_tlExtendedValidatorKinds - 1];

std::unique_ptr<TlExtendedTextValidator> MakeValidator(const KindRow& row)
{
    if (row.negative)
        return std::make_unique<NegativeConverter>(row.excluded, row.rejectBeyondBmp);
    return std::make_unique<PositiveSingleWidthConverter>(row.pieces[0], row.pieces[1], row.pieces[2],
                                                          row.pieces[3], row.pieces[4],
                                                          row.latin1 ? sc_latin1Upper.data() : nullptr);
}

}  // namespace

TlExtendedTextValidator* TlGetExtendedValidator(TlExtendedValidators_e kind)
{
    TlCriticalSectionLocker lock(s_csAllValidators);
    const int index = static_cast<int>(kind);
    if (index >= 0 && index < sc_tlExtendedValidatorKinds - 1) {
        std::unique_ptr<TlExtendedTextValidator>& entry = s_pAllValidators[index];
        if (!entry)
            entry = MakeValidator(sc_kinds[index]);
        return entry.get();
    }
    static NegativeConverter convCommon(nullptr, false);
    return &convCommon;
}

void TlCleanUpExtendedValidators()
{
    TlCriticalSectionLocker lock(s_csAllValidators);
    for (std::unique_ptr<TlExtendedTextValidator>& entry : s_pAllValidators)
        entry.reset();
}
