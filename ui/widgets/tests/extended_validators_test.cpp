/*
 * Checks which characters the validator kinds let through and what becomes of whole texts.
 * KindCases pairs a kind with a predicate, Probes supplies the characters, and
 * ExpectKindAcceptsExactlyItsCharacters compares the predicate with text validation and with the
 * typing lists, one character at a time. The validators are shared objects handed out by
 * TlGetExtendedValidator. TlCleanUpExtendedValidators ends them except for the accept-all one, so
 * a pointer fetched earlier for another kind must not be used after it.
 */
#include "ui/widgets/extended_validators.h"

#include <gtest/gtest.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The characters every kind is tried with: all of printable ASCII, the controls a field may meet,
// Latin-1, a letter of another script and one above U+FFFF.
std::vector<wxUniChar> Probes()
{
    // 197 characters in all: 3 controls, 95 of ASCII, 96 of Latin-1 and 3 beyond; U+007F to U+009F
    // are left out.
    std::vector<wxUniChar> probes = {'\t', '\r', '\n'};
    for (wxUint32 c = 0x20; c <= 0x7E; ++c)
        probes.emplace_back(c);
    for (wxUint32 c = 0xA0; c <= 0xFF; ++c)
        probes.emplace_back(c);
    probes.emplace_back(wxUint32{0x0416});   // Cyrillic Zhe
    probes.emplace_back(wxUint32{0x4E2D});   // a CJK ideograph
    probes.emplace_back(wxUint32{0x1F600});  // an emoji, above U+FFFF
    return probes;
}

bool Printable(wxUint32 c)
{
    return c >= 0x20 && c <= 0x7E;
}
bool Alnum(wxUint32 c)
{
    // ASCII letters and digits only, so a Latin-1 letter such as U+00E9 does not count.
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool In(wxUint32 c, const std::wstring& set)
{
    return set.find(static_cast<wchar_t>(c)) != std::wstring::npos;
}

struct KindCase {
    TlExtendedValidators_e kind;
    std::function<bool(wxUint32)> accepts;
};

// What each kind lets through, written from its description rather than from its lists.
const std::vector<KindCase>& KindCases()
{
    // An excluding kind accepts whatever its list does not name, a tab included. The emoji
    // therefore passes TlExtValExcludeQuote, while TlExtValExcludeQuoteBmp, with the same list,
    // refuses it by the test against 0xFFFF.
    static const std::vector<KindCase> s_cases = {
        {TlExtValExcludeQuote, [](wxUint32 c) { return !In(c, L"\"\r\n"); }},
        {TlExtValExcludeNameSpecials, [](wxUint32 c) { return !In(c, L"\"\r\n()/[]:+|<>=;,*?\\'"); }},
        {TlExtValExcludeFileNameSpecials, [](wxUint32 c) { return !In(c, L"\"\r\n:|<>*?"); }},
        {TlExtValExcludePathSpecialsBmp,
         [](wxUint32 c) { return c <= 0xFFFF && !In(c, L"\t\r\n\"'*,/:;<>?\\|~"); }},
        {TlExtValExcludeQuoteBmp, [](wxUint32 c) { return c <= 0xFFFF && !In(c, L"\"\r\n"); }},
        {TlExtValExcludeColon, [](wxUint32 c) { return !In(c, L"\r\n:"); }},
        {TlExtValAlphaNumeric, [](wxUint32 c) { return Alnum(c); }},
        {TlExtValAlphaNumericSpace, [](wxUint32 c) { return Alnum(c) || c == ' '; }},
        {TlExtValPageRanges, [](wxUint32 c) { return (c >= '0' && c <= '9') || In(c, L"-;, "); }},
        {TlExtValAscii, [](wxUint32 c) { return Printable(c); }},
        {TlExtValAsciiNoQuote, [](wxUint32 c) { return Printable(c) && c != '"'; }},
        {TlExtValAsciiNoSpace, [](wxUint32 c) { return Printable(c) && c != ' '; }},
        {TlExtValAsciiNoSpaceNoQuote, [](wxUint32 c) { return Printable(c) && !In(c, L" \""); }},
        {TlExtValDigits, [](wxUint32 c) { return c >= '0' && c <= '9'; }},
        {TlExtValDecimal, [](wxUint32 c) { return (c >= '0' && c <= '9') || In(c, L"-.,"); }},
        {TlExtValAsciiRestricted, [](wxUint32 c) { return Printable(c) && !In(c, L" #'\"\\"); }},
        {TlExtValAsciiNoSpaceNoBackslash, [](wxUint32 c) { return Printable(c) && !In(c, L" \\"); }},
        {TlExtValLatin1, [](wxUint32 c) { return Printable(c) || (c >= 0xA0 && c <= 0xFF); }},
        {TlExtValLatin1NoSpace, [](wxUint32 c) { return (Printable(c) && c != ' ') || (c >= 0xA0 && c <= 0xFF); }},
        {TlExtValLatin1NoQuote, [](wxUint32 c) { return (Printable(c) && c != '"') || (c >= 0xA0 && c <= 0xFF); }},
        {TlExtValAny, [](wxUint32) { return true; }},
    };
    return s_cases;
}

void ExpectKindAcceptsExactlyItsCharacters(const KindCase& c)
{
    const TlExtendedTextValidator* validator = TlGetExtendedValidator(c.kind);
    ASSERT_NE(validator, nullptr);
    std::size_t accepted = 0;
    for (const wxUniChar ch : Probes()) {
        // A one-character text has to come back whole or empty. That covers look-alikes too:
        // superscript two, U+00B2, must not turn into a digit under TlExtValDigits.
        const wxString one(ch);
        const bool expected = c.accepts(ch.GetValue());
        accepted += expected ? 1 : 0;
        EXPECT_EQ(TlExtendedTextValidator::GetValidatedString(one, validator), expected ? one : wxString())
            << "kind " << c.kind << " U+" << std::hex << ch.GetValue();
        // The style bit says which list is in force: an including kind asks whether the character
        // is listed, the others whether it is absent from the excluded ones.
        const bool typable = (validator->GetValidatorStyle() & TlExtendedTextValidator::sc_styleIncludes) != 0
                                 ? validator->IsInCharIncludes(one)
                                 : validator->IsNotInCharExcludes(one);
        // The list checks leave the plane test to the typing handler.
        if (ch.GetValue() <= 0xFFFF)
            EXPECT_EQ(typable, expected) << "kind " << c.kind << " U+" << std::hex << ch.GetValue();
    }
    // 0x20 to 0x7E are 95 characters; the fixed number guards against a probe list that has lost
    // some of them.
    if (c.kind == TlExtValAscii)
        EXPECT_EQ(accepted, 95u);
}

TEST(ExtendedValidators, EachKindAcceptsExactlyItsCharactersWhateverWasAskedBefore)
{
    // Starts afresh, so that the reversed pass builds the kinds from the last to the first and the
    // forward pass meets them already built. A list that depended on what was asked before would
    // show in one of the two.
    TlCleanUpExtendedValidators();
    for (auto it = KindCases().rbegin(); it != KindCases().rend(); ++it)
        ExpectKindAcceptsExactlyItsCharacters(*it);
    for (const KindCase& c : KindCases())
        ExpectKindAcceptsExactlyItsCharacters(c);
    // Every kind is its own object, asked twice the same one.
    for (const KindCase& c : KindCases())
        EXPECT_EQ(TlGetExtendedValidator(c.kind), TlGetExtendedValidator(c.kind));
    EXPECT_NE(TlGetExtendedValidator(TlExtValDigits), TlGetExtendedValidator(TlExtValDecimal));
}

TEST(ExtendedValidators, ValidatedStringsOfWholeTexts)
{
    struct Case {
        TlExtendedValidators_e kind;
        const wchar_t* text;
        const wchar_t* validated;
    };
    // Refused characters are dropped one by one and the rest kept: 12.5 becomes 125 for
    // TlExtValDigits. Compatible forms are converted before they are judged, so U+201D turns into
    // a plain quote, which TlExtValAscii keeps and TlExtValAlphaNumeric refuses. The literal with
    // U+201D before b is split because b would otherwise be read as one more hex digit of the
    // escape.
    const Case cases[] = {
        {TlExtValPageRanges, L"1-3, 5;7", L"1-3, 5;7"},
        {TlExtValPageRanges, L"1-3a", L"1-3"},
        {TlExtValAlphaNumeric, L"\xFF21\xFF22\xFF11", L"AB1"},  // full-width A, B and 1
        {TlExtValAlphaNumeric, L"a\x201D" L"b", L"ab"},           // a typographic quote is a quote: refused
        {TlExtValAscii, L"\x201Dq\x201D", L"\"q\""},
        {TlExtValDigits, L"12.5", L"125"},
        {TlExtValDigits, L"\x0663\x0664", L"34"},                 // Arabic-Indic digits
        {TlExtValExcludeQuoteBmp, L"a\U0001F600b", L"ab"},
        {TlExtValExcludeQuote, L"a\U0001F600b\"", L"a\U0001F600b"},
        {TlExtValExcludeNameSpecials, L"(a/b)", L"ab"},
        {TlExtValAny, L"\"\r\n\U0001F600", L"\"\r\n\U0001F600"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TlExtendedTextValidator::GetValidatedString(wxString(c.text), TlGetExtendedValidator(c.kind)),
                  wxString(c.validated))
            << "kind " << c.kind << " " << wxString(c.text).utf8_string();
}

TEST(ExtendedValidators, ForeignOrMissingValidatorsLeaveTheTextAndOtherKindsAcceptEverything)
{
    const wxString text = wxString::FromUTF8("a\"b\r\xF0\x9F\x98\x80");
    EXPECT_EQ(TlExtendedTextValidator::GetValidatedString(text, nullptr), text);
    // A digits filter has no place for these letters, but it is not a TlExtendedTextValidator, so
    // the text has to stay as it is.
    const wxTextValidator foreign(wxFILTER_DIGITS);
    EXPECT_EQ(TlExtendedTextValidator::GetValidatedString(text, &foreign), text);
    // A null pointer counts as empty text. The narrow strings are read as UTF-8: further down,
    // three bytes make the one full-width letter that becomes A.
    EXPECT_EQ(TlExtendedTextValidator::GetValidatedString(static_cast<const char*>(nullptr),
                                                          TlGetExtendedValidator(TlExtValAny)),
              wxString());
    EXPECT_EQ(TlExtendedTextValidator::GetValidatedString(std::string("1x2"), TlGetExtendedValidator(TlExtValDigits)),
              "12");
    EXPECT_EQ(TlExtendedTextValidator::GetValidatedString("\xEF\xBC\xA1", TlGetExtendedValidator(TlExtValAlphaNumeric)),
              "A");

    const TlExtendedTextValidator* any = TlGetExtendedValidator(TlExtValAny);
    // Numbers outside the enumeration fall back to the accept-all object itself, not to null or a
    // copy.
    EXPECT_EQ(TlGetExtendedValidator(static_cast<TlExtendedValidators_e>(99)), any);
    EXPECT_EQ(TlGetExtendedValidator(static_cast<TlExtendedValidators_e>(-1)), any);
    EXPECT_EQ(any->GetValidatedString(text), text);
}

TEST(ExtendedValidators, ClonesKeepTheirListsAndCleanUpBuildsAfresh)
{
    const TlExtendedTextValidator* digits = TlGetExtendedValidator(TlExtValDigits);
    std::unique_ptr<wxObject> clone(digits->Clone());
    const auto* copy = dynamic_cast<const TlExtendedTextValidator*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetValidatedString("a1b2"), "12");
    EXPECT_TRUE(clone->IsKindOf(CLASSINFO(TlExtendedTextValidator)));
    // The copy must carry the plane limit as well as the excluded characters: the emoji goes by
    // the first, the quote by the second.
    std::unique_ptr<wxObject> bmpClone(TlGetExtendedValidator(TlExtValExcludeQuoteBmp)->Clone());
    EXPECT_EQ(dynamic_cast<const TlExtendedTextValidator*>(bmpClone.get())->GetValidatedString(L"x\U0001F600\""),
              "x");

    // Fetched before the clean-up so that the address can be compared afterwards. The pointer in
    // digits must not be used past that call, while the clones are separate objects owned here.
    const TlExtendedTextValidator* any = TlGetExtendedValidator(TlExtValAny);
    TlCleanUpExtendedValidators();
    // The prototype is built again (the old one is gone, so only its behaviour can be compared).
    const TlExtendedTextValidator* after = TlGetExtendedValidator(TlExtValAlphaNumeric);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->GetValidatedString(L"\xFF21-1"), "A1");
    EXPECT_EQ(TlGetExtendedValidator(TlExtValAny), any) << "the accept-all validator lives on";
}

}  // namespace
