#pragma once
// The shared text validators of the dialog's free-text and password fields. A field is given a
// clone of a cached prototype (SetValidator copies), so the cache holds one object per kind. A
// validator refuses typed characters and pasted texts it does not accept with the alert sound;
// every text taken from a field, and every stored text shown in one, is passed through
// TlExtendedTextValidator::GetValidatedString with the field's validator.

#include <wx/event.h>
#include <wx/string.h>
#include <wx/validate.h>

#include <string>

// The kinds, by the characters they let through.
enum TlExtendedValidators_e : int {
    TlExtValExcludeQuote = 0,            // no double quote, CR or LF
    TlExtValExcludeNameSpecials = 1,     // ... and none of ( / [ ] : + | < > = ; , * ? \ ' )
    TlExtValExcludeFileNameSpecials = 2, // no double quote, CR, LF or : | < > * ?
    TlExtValExcludePathSpecialsBmp = 3,  // no TAB, CR, LF, " ' * , / : ; < > ? \ | ~, nothing above U+FFFF
    TlExtValExcludeQuoteBmp = 4,         // as 0, and nothing above U+FFFF
    TlExtValExcludeColon = 5,            // no CR, LF or colon
    TlExtValAlphaNumeric = 6,            // ASCII letters and digits (wide forms taken as ASCII)
    TlExtValAlphaNumericSpace = 7,
    TlExtValPageRanges = 8,              // digits, - ; , and space
    TlExtValAscii = 9,                   // every printable ASCII character
    TlExtValAsciiNoQuote = 10,
    TlExtValAsciiNoSpace = 11,
    TlExtValAsciiNoSpaceNoQuote = 12,
    TlExtValDigits = 13,
    TlExtValDecimal = 14,                // digits and - . ,
    TlExtValAsciiRestricted = 15,        // no space, #, ', double quote or backslash
    TlExtValAsciiNoSpaceNoBackslash = 16,
    TlExtValLatin1 = 17,                 // printable ASCII and U+00A0 to U+00FF
    TlExtValLatin1NoSpace = 18,
    TlExtValLatin1NoQuote = 19,
    TlExtValAny = 20,                    // everything
};
constexpr int sc_tlExtendedValidatorKinds = 21;

class TlExtendedTextValidator : public wxValidator {
public:
    // The style bits of the toolkit's text validators this one honours.
    static constexpr long sc_styleIncludes = 128;  // every character must be an included one
    static constexpr long sc_styleExcludes = 512;  // no character may be an excluded one

    TlExtendedTextValidator() = default;
    TlExtendedTextValidator(const TlExtendedTextValidator& other);
    TlExtendedTextValidator& operator=(const TlExtendedTextValidator&) = delete;

    wxObject* Clone() const override;
    // Whether the window's text passes; no message is shown.
    bool Validate(wxWindow* parent) override;
    // The validator moves no data.
    bool TransferToWindow() override { return true; }
    bool TransferFromWindow() override { return true; }

    // The text as this validator accepts it: the base leaves it unchanged.
    virtual wxString GetValidatedString(const wxString& text) const;
    // Every character is an included one (true for the empty text).
    virtual bool IsInCharIncludes(const wxString& text) const;
    // No character is an excluded one (true for the empty text).
    virtual bool IsNotInCharExcludes(const wxString& text) const;

    // The text through the validator when it is one of these, else unchanged (null too). The
    // byte forms are UTF-8; a null pointer is the empty text.
    static wxString GetValidatedString(const wxString& text, const wxValidator* validator);
    static wxString GetValidatedString(const std::string& utf8, const wxValidator* validator);
    static wxString GetValidatedString(const char* utf8, const wxValidator* validator);

    long GetValidatorStyle() const { return m_validatorStyle; }
    const wxString& GetIncludes() const { return m_includes; }
    const wxString& GetExcludes() const { return m_excludes; }

    void OnChar(wxKeyEvent& event);
    void OnPaste(wxClipboardTextEvent& event);

protected:
    // Rings unless the toolkit's validators are silenced.
    static void Refuse();
    // Whether the style lets the handlers check at all.
    bool ChecksAnything() const;

    long m_validatorStyle = 0;
    wxString m_includes;
    wxString m_excludes;

private:
    wxDECLARE_DYNAMIC_CLASS(TlExtendedTextValidator);
    wxDECLARE_EVENT_TABLE();
};

// Accepts only its listed characters; wide forms (full-width letters and digits, typographic
// quotes, digits of other scripts) are first taken as their ASCII counterparts.
class PositiveSingleWidthConverter : public TlExtendedTextValidator {
public:
    // The allowed characters are the pieces in order, null pieces skipped; pieces 1 to 5 are
    // UTF-8, piece 6 ISO-8859-1.
    PositiveSingleWidthConverter(const char* p1, const char* p2, const char* p3, const char* p4, const char* p5,
                                 const char* p6);
    PositiveSingleWidthConverter(const PositiveSingleWidthConverter& other) = default;

    wxObject* Clone() const override;
    wxString GetValidatedString(const wxString& text) const override;
    bool IsInCharIncludes(const wxString& text) const override;
};

// Refuses its listed characters and, when asked, every character above U+FFFF.
class NegativeConverter : public TlExtendedTextValidator {
public:
    NegativeConverter(const wchar_t* excluded, bool rejectBeyondBmp);
    NegativeConverter(const NegativeConverter& other) = default;

    wxObject* Clone() const override;
    wxString GetValidatedString(const wxString& text) const override;
    bool RejectsBeyondBmp() const { return m_rejectBeyondBmp; }

    void OnChar(wxKeyEvent& event);
    void OnPaste(wxClipboardTextEvent& event);

private:
    bool m_rejectBeyondBmp;

    wxDECLARE_EVENT_TABLE();
};

// The shared prototype of the kind (kind 20 and values outside the table: one that accepts
// everything); never null, owned by the cache: hand it to SetValidator, never delete it.
TlExtendedTextValidator* TlGetExtendedValidator(TlExtendedValidators_e kind);
// Deletes the cached prototypes of kinds 0 to 19; a later request builds them again.
void TlCleanUpExtendedValidators();
