#include "filter/byte_sink.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "filter/tests/test_byte_streams.h"

TEST(FilterOutputTest, StopsWritingAfterTheFirstRefusedWrite)
{
    TestLimitedSink sink(4);
    FilterOutput output(sink);
    output.Write("abc");
    output.Write("de");  // refused: would pass the limit
    output.Write("f");   // would fit, but nothing more goes out after a failure
    EXPECT_TRUE(output.Failed());
    EXPECT_FALSE(output.Finish());
    EXPECT_EQ(sink.Text(), "abc");
}

TEST(FilterFileSinkTest, ReportsAFullDeviceAtTheLatestWhenFlushing)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen("/dev/full", "wb"), &std::fclose);
    ASSERT_NE(file, nullptr);
    FilterFileSink sink(file.get());
    FilterOutput output(sink);
    output.Write("some bytes that the device cannot take\n");
    EXPECT_FALSE(output.Finish());
}

TEST(FilterFileSinkTest, WritesThroughToTheFile)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(), &std::fclose);
    ASSERT_NE(file, nullptr);
    FilterFileSink sink(file.get());
    FilterOutput output(sink);
    output.Write(std::string("a\0b\r\n", 5));
    ASSERT_TRUE(output.Finish());
    std::rewind(file.get());
    char back[8] = {};
    EXPECT_EQ(std::fread(back, 1, sizeof back, file.get()), 5u);
    EXPECT_EQ(std::string(back, 5), std::string("a\0b\r\n", 5));
}

TEST(FilterOutputTest, AGatheringSinkGetsCopiesAndPlacesInOrderAsFewSpans)
{
    TestGatheringSink sink(1024);
    FilterOutput output(sink);
    char line[] = "line one\nline two\n";
    output.Write("ab");
    output.WriteInPlace(line, 9);
    output.WriteInPlace(line + 9, 9);  // right behind the first: the same span
    output.Write("cd");
    output.Write(std::string("e\0f", 3));  // right behind the last copy
    EXPECT_TRUE(sink.Writes().empty());  // nothing handed over before a batch is full
    output.Release();
    // Once released, the places may change and the copies' sources were never needed.
    line[0] = 'X';
    EXPECT_TRUE(output.Finish());
    EXPECT_EQ(sink.Text(), "abline one\nline two\ncd" + std::string("e\0f", 3));
    EXPECT_EQ(sink.Writes(), (std::vector<std::size_t>{3}));
}

TEST(FilterOutputTest, ABatchGoesOutWhenFullAndABigWriteAtOnce)
{
    TestGatheringSink sink(8);
    FilterOutput output(sink);
    const std::string text = "0123456789abcdefghij";
    output.WriteInPlace(text.data(), 5);
    output.Write("xyz");  // 8 bytes kept: a batch
    EXPECT_EQ(sink.Writes(), (std::vector<std::size_t>{2}));
    output.WriteInPlace(text.data() + 5, 2);
    output.WriteInPlace(text.data() + 10, 10);  // as large as a batch: after what is kept, at once
    EXPECT_EQ(sink.Text(), "01234xyz56abcdefghij");
    EXPECT_EQ(sink.Writes(), (std::vector<std::size_t>{2, 1, 1}));
    EXPECT_TRUE(output.Finish());
}

TEST(FilterOutputTest, ALongTextHandedOverIsKeptInItsPlaceAndAShortOneCopied)
{
    TestGatheringSink sink(8192);
    FilterOutput output(sink);
    output.Write("ab");
    output.Write(std::string(5000, 'x'));  // taken over: a span of its own
    output.Write(std::string("cd"));       // short: copied, and joins the next copy
    output.Write("ef");
    EXPECT_TRUE(sink.Writes().empty());
    output.Write(std::string(9000, 'y'));  // as large as a batch: after what is kept, at once
    output.Write(std::string(4096, 'z'));
    EXPECT_TRUE(output.Finish());
    EXPECT_EQ(sink.Text(), "ab" + std::string(5000, 'x') + "cdef" + std::string(9000, 'y') + std::string(4096, 'z'));
    EXPECT_EQ(sink.Writes(), (std::vector<std::size_t>{3, 1, 1}));
}

TEST(FilterOutputTest, AGatheringOutputStopsAfterTheFirstRefusedBatch)
{
    TestGatheringSink sink(4, 6);
    FilterOutput output(sink);
    output.Write("ab");
    output.Write("cd");  // a batch of four
    output.Write("ef");
    output.Write("gh");  // refused: would pass the limit
    output.Write("i");
    EXPECT_TRUE(output.Failed());
    EXPECT_FALSE(output.Finish());
    EXPECT_EQ(sink.Text(), "abcd");
}

TEST(FilterFileSinkTest, WritesSpansThroughAfterWhatTheStreamHolds)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(), &std::fclose);
    ASSERT_NE(file, nullptr);
    std::fputs("held by the stream;", file.get());
    // More spans than one system call takes, empty ones among them.
    std::string expected = "held by the stream;";
    std::vector<std::string> texts;
    for (int i = 0; i < 3000; ++i)
        texts.push_back(i % 7 == 0 ? std::string() : std::to_string(i) + ",");
    std::vector<FilterSpan> spans;
    for (const std::string& text : texts) {
        spans.push_back(FilterSpan{text.data(), text.size()});
        expected += text;
    }
    FilterFileSink sink(file.get());
    ASSERT_TRUE(sink.WriteSpans(spans.data(), spans.size()));
    ASSERT_TRUE(sink.Write("end", 3));
    ASSERT_TRUE(sink.Flush());
    expected += "end";
    std::rewind(file.get());
    std::string back(expected.size() + 1, '\0');
    EXPECT_EQ(std::fread(back.data(), 1, back.size(), file.get()), expected.size());
    back.resize(expected.size());
    EXPECT_EQ(back, expected);
}
