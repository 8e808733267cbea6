#include "filter/byte_sink.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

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
