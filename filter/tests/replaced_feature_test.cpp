#include "filter/replaced_feature.h"

#include <gtest/gtest.h>

#include <string>

#include "filter/tests/test_byte_streams.h"

namespace {

std::string Replaced(ppd_file_s* ppd, const std::string& keyword, const std::string& choice,
                     ReplacedFeatureFlags_t flags, bool expectWritten)
{
    FilterStringSink sink;
    FilterOutput output(sink);
    EXPECT_EQ(WriteReplacedFeature(output, keyword, choice, ppd, flags), expectWritten) << keyword << " " << choice;
    return sink.Text();
}

const ReplacedFeatureFlags_t sc_allFlags = ReplacedFeatureFlags_t(ReplacedFeature_Stopped) | ReplacedFeature_Comment |
                                           ReplacedFeature_BeginLine | ReplacedFeature_EndLine;

}  // namespace

TEST(ReplacedFeatureTest, WritesThePiecesInTheirOrder)
{
    const TestPpd ppd;
    ASSERT_NE(ppd.Get(), nullptr);
    EXPECT_EQ(Replaced(ppd.Get(), "QXStaple", "1Staple(Left)", sc_allFlags, true),
              "mark {\n"
              "% The next feature was changed by the cups filter\n"
              "%%BeginFeature: *QXStaple 1Staple(Left)\n"
              "<</Staple 1 /StapleSide 0>> setpagedevice\n"
              "%%EndFeature\n"
              "} stopped cleartomark\n");
}

TEST(ReplacedFeatureTest, WithoutFlagsOnlyTheCodeAndNoSecondLineFeedAfterACodeEndingInOne)
{
    const TestPpd ppd;
    ASSERT_NE(ppd.Get(), nullptr);
    EXPECT_EQ(Replaced(ppd.Get(), "QXStaple", "1Staple(Right)", ReplacedFeatureFlags_t(), true),
              "<</Staple 1 /StapleSide 1>>\nsetpagedevice\n");
    EXPECT_EQ(Replaced(ppd.Get(), "PageSize", "A4", ReplacedFeature_BeginLine, true),
              "%%BeginFeature: *PageSize A4\n<</PageSize [595 842]>> setpagedevice\n");
}

TEST(ReplacedFeatureTest, WritesNothingWithoutACodeToWrite)
{
    const TestPpd ppd;
    ASSERT_NE(ppd.Get(), nullptr);
    EXPECT_EQ(Replaced(nullptr, "QXStaple", "1Staple(Left)", sc_allFlags, false), "");
    EXPECT_EQ(Replaced(ppd.Get(), "QXPunch", "2Holes", sc_allFlags, false), "");     // no such option
    EXPECT_EQ(Replaced(ppd.Get(), "QXStaple", "2Staples", sc_allFlags, false), "");  // no such choice
    EXPECT_EQ(Replaced(ppd.Get(), "QXDuplex", "True", sc_allFlags, false), "");      // empty code
}
