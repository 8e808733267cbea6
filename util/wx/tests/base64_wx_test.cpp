#include "util/wx/base64_wx.h"

#include <gtest/gtest.h>

#include <string>

TEST(Base64Wx, EncodesToAWxString)
{
    const unsigned char bytes[] = {'a', 'b'};
    EXPECT_EQ(TlBase64EncodeX(bytes, 2), wxString("YWI="));
    EXPECT_TRUE(TlBase64EncodeX(bytes, 0).empty());
}

TEST(Base64Wx, DecodesUpToTheFirstNulCharacter)
{
    unsigned char buffer[8] = {};
    unsigned long written = 0;
    EXPECT_TRUE(TlBase64DecodeX(wxString("YW\nJj"), buffer, sizeof buffer, &written));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer), written), "abc");

    const wxString withNul(std::wstring(L"YWJj\0YWJj", 9));
    EXPECT_TRUE(TlBase64DecodeX(withNul, nullptr, 0, &written));
    EXPECT_EQ(written, 3u);

    EXPECT_FALSE(TlBase64DecodeX(wxString("YWI"), buffer, sizeof buffer, &written));
    EXPECT_TRUE(TlBase64DecodeX(wxString(L"\u00E9\u00E9\u00E9\u00E9"), buffer, sizeof buffer, &written));
    EXPECT_EQ(written, 0u);  // nothing of the alphabet: cleaned to empty
}
