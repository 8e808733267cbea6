#include "util/wx/wx_text.h"

#include "util/wx/wide_to_ansi_tables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(Utf8CopyWx, CopiesTheUtf8FormWithoutCuttingACharacter)
{
    char buffer[5];
    EXPECT_EQ(TlUtf8Copy(buffer, wxString(L"a\u20AC"), 5), buffer);
    EXPECT_EQ(std::string(buffer, 5), std::string("a\xE2\x82\xAC\0", 5));
    EXPECT_EQ(std::string(TlUtf8Copy(buffer, wxString(L"a\u20AC"), 4), 4), std::string("a\0\0\0", 4));
}

TEST(ConvertWideToAnsi, FoldsDigitsOfOtherScriptsAndFullWidthForms)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* folded;
    };
    const Case cases[] = {
        {L"\uFF11\uFF12\uFF13", L"123"},                 // full-width digits
        {L"\u0966\u0967\u096F", L"019"},                 // Devanagari digits
        {L"\u2460\u2468", L"19"},                        // circled digits
        {L"\uFF02", L"\uFF02"},                          // the full-width quotation mark is not listed
        {L"\u201D\u2019", L"\"'"},                       // typographic quotes
        {L"\uFF21\uFF5A\u3000\uFF5E", L"Az ~"},          // full-width letters, ideographic space
        {L"\u4E09\u3007\u58F1\u2163\u2173", L"30144"},   // ideographs and Roman numerals
        {L"\u30FC\u3001\u3002\uFF1B\u2015", L"-,.;-"},   // punctuation variants
        {L"A\u00E9\u4E00\u4E01", L"A\u00E91\u4E01"},     // unlisted characters stay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(wxString(c.text).utf8_str().data());
        EXPECT_EQ(TlConvertWideToANSI(wxString(c.text)).ToStdWstring(), std::wstring(c.folded));
    }
}

TEST(ConvertWideToAnsi, KeepsEmbeddedNulsAndLength)
{
    const wxString text(std::wstring(L"\uFF11\0\uFF12", 3));
    EXPECT_EQ(TlConvertWideToANSI(text).ToStdWstring(), std::wstring(L"1\0" L"2", 3));
}

TEST(WideToAnsiTables, HoldTheListedNumberOfCharactersEachOnce)
{
    EXPECT_EQ(sc_fullWidthToAnsiCount, 95u);
    EXPECT_EQ(sc_otherScriptsToAnsiCount, 268u);
    std::set<wchar_t> first;
    for (const TlWideToAnsi& entry : sc_fullWidthToAnsi) {
        EXPECT_TRUE(first.insert(entry.source).second) << std::hex << static_cast<unsigned long>(entry.source);
        EXPECT_GE(entry.target, ' ');
        EXPECT_LE(entry.target, '~');
    }
    std::set<wchar_t> second;
    int digits = 0;
    for (const TlWideToAnsi& entry : sc_otherScriptsToAnsi) {
        EXPECT_TRUE(second.insert(entry.source).second) << std::hex << static_cast<unsigned long>(entry.source);
        digits += entry.target >= '0' && entry.target <= '9';
    }
    EXPECT_EQ(digits, 250);  // 21 scripts of ten, zero, 3 × 9 numerals, 9 + 3 ideographs
}
