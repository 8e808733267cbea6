#include "util/text/utf8_converter.h"

#include <gtest/gtest.h>

#include <wx/string.h>

TEST(Utf8ConverterWx, BuildsEveryFormFromAWxString)
{
    const wxString text(L"Gr\u00FC\u00DF \U0001D11E");
    const TlUtf8Converter converter(text);
    ASSERT_TRUE(converter.IsValid());
    EXPECT_STREQ(converter.wc_str(), L"Gr\u00FC\u00DF \U0001D11E");
    EXPECT_STREQ(converter.c_str(), "Gr\xC3\xBC\xC3\x9F \xF0\x9D\x84\x9E");
    EXPECT_STREQ(CfStringGetCStringPtr(converter.cf_str()), converter.c_str());
}

TEST(Utf8ConverterWx, AnEmptyWxStringGivesAValidEmptyConverter)
{
    const TlUtf8Converter converter{wxString()};
    EXPECT_TRUE(converter.IsValid());
    EXPECT_STREQ(converter.c_str(), "");
}
