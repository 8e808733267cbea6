/*
 * Drives the line reader over in-memory sources that hand out their bytes in pieces of a chosen
 * size and can fail at a chosen offset. Most tests go through one helper that reads to the end and
 * collects the lines returned, the bytes the reader sent straight to the output, the largest
 * buffer and the error state. The same input is usually read with several piece sizes, because
 * line boundaries and the treatment of long lines must not depend on how the bytes arrive. Two
 * tests use the reader directly, to check runs of lines and output that still points into the
 * reader's buffer.
 */
#include "filter/filter_input_reader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "filter/tests/test_byte_streams.h"

namespace {

struct ReadResult {
    std::vector<std::string> lines;
    std::string passedThrough;
    std::size_t capacity = 0;
    bool failed = false;
    // Once the reader has said the input is over, it keeps saying so.
    bool staysOver = false;
};

// Reads until the reader reports the end, then asks once more to see that the answer stays the
// same.
ReadResult ReadAll(FilterByteSource& source)
{
    ReadResult result;
    FilterStringSink sink;
    FilterOutput output(sink);
    FilterInputReader reader(source);
    FilterLine line;
    while (reader.ReadLine(output, line)) {
        // The bytes are copied at once, since the line points into the reader's buffer, which a
        // later read may move or refill.
        result.lines.emplace_back(line.data, line.length);
        if (reader.Capacity() > result.capacity)
            result.capacity = reader.Capacity();
    }
    // The last call, which returned no line, may have grown the buffer too: an input that is one
    // overlong line is handled entirely in that call.
    if (reader.Capacity() > result.capacity)
        result.capacity = reader.Capacity();
    // Stored before the extra read below, which must leave the error state as it was. The sink's
    // text is taken after that read, so bytes it sent by mistake would show up.
    result.failed = reader.ReadFailed();
    result.staysOver = !reader.ReadLine(output, line) && reader.ReadFailed() == result.failed;
    result.passedThrough = sink.Text();
    return result;
}

struct SplitCase {
    const char* name;
    std::string input;
    std::vector<std::string> lines;
};

// Keeps the test names readable.
void PrintTo(const SplitCase& c, std::ostream* out)
{
    *out << c.name;
}

class FilterInputReaderSplitTest : public ::testing::TestWithParam<SplitCase> {};

}  // namespace

TEST_P(FilterInputReaderSplitTest, SplitsAtEveryTerminatorWhateverTheReadSizes)
{
    const SplitCase& c = GetParam();
    // A piece of 0 puts no limit on a read. Pieces of 1 part every "\r" from its "\n", and pieces
    // of 3 cut "a\nbc\n" into "a\nb" and "c\n", so the second line has to be put together from two
    // reads.
    for (std::size_t piece : {std::size_t{0}, std::size_t{1}, std::size_t{3}}) {
        TestStringSource source(c.input, piece);
        const ReadResult result = ReadAll(source);
        EXPECT_EQ(result.lines, c.lines) << "pieces of " << piece;
        EXPECT_FALSE(result.failed) << "pieces of " << piece;
        EXPECT_TRUE(result.staysOver) << "pieces of " << piece;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FilterInputReaderSplitTest,
    ::testing::Values(SplitCase{"Empty", "", {}},
                      SplitCase{"LineFeeds", "a\nbc\n", {"a\n", "bc\n"}},
                      SplitCase{"CarriageReturnLineFeedIsTwoLines", "a\r\nb\r\n", {"a\r", "\n", "b\r", "\n"}},
                      SplitCase{"CarriageReturnsOnly", "x\ry\r", {"x\r", "y\r"}},
                      SplitCase{"LastLineWithoutTerminator", "a\nrest", {"a\n", "rest"}},
                      SplitCase{"EmptyLines", "\n\n", {"\n", "\n"}},
                      SplitCase{"NulBytesStayInTheLine", std::string("a\0b\n", 4), {std::string("a\0b\n", 4)}}),
    [](const ::testing::TestParamInfo<SplitCase>& caseInfo) { return caseInfo.param.name; });

TEST(FilterInputReaderTest, AReadErrorEndsTheInputThereAndIsReported)
{
    // The bytes read before the error come out as they would at the end of the input, the part
    // of a line included; the source is not asked again, though it would go on giving bytes.
    struct Case {
        // Number of bytes the source delivers before it reports the error.
        std::size_t failAt;
        std::vector<std::string> lines;
    };
    const std::string job = "one\ntwo\nthree";
    // At 6, the four bytes of "one\n" and two of the next line have arrived, so "tw" is the last
    // line. At 4 the error falls right after a terminator and leaves no partial line. At 13, the
    // whole job, the lines equal those of a good read and only ReadFailed() tells the difference.
    const Case cases[] = {
        {0, {}},
        {2, {"on"}},
        {4, {"one\n"}},
        {6, {"one\n", "tw"}},
        {job.size(), {"one\n", "two\n", "three"}},
    };
    for (const Case& c : cases) {
        for (std::size_t piece : {std::size_t{0}, std::size_t{1}, std::size_t{3}}) {
            TestStringSource source(job, piece, c.failAt);
            const ReadResult result = ReadAll(source);
            EXPECT_EQ(result.lines, c.lines) << "error at " << c.failAt << ", pieces of " << piece;
            EXPECT_TRUE(result.failed) << "error at " << c.failAt << ", pieces of " << piece;
            EXPECT_TRUE(result.staysOver) << "error at " << c.failAt << ", pieces of " << piece;
            EXPECT_EQ(source.ReadsAfterTheError(), 0) << "error at " << c.failAt << ", pieces of " << piece;
        }
    }
}

TEST(FilterInputReaderTest, AReadErrorInsideALongLineEndsItsPassThrough)
{
    const std::string longLine(FilterInputReader::sc_longLineLimit + 10, 'z');
    const std::string job = "first\n" + longLine + "\nnext\n";
    // The error comes two bytes before the long line ends, after limit + 8 bytes of it. That is
    // still over the limit, so the part goes to the output and is not returned as a line, unlike a
    // short part such as "tw" above.
    TestStringSource source(job, 65536, std::string("first\n").size() + longLine.size() - 2);
    const ReadResult result = ReadAll(source);
    EXPECT_EQ(result.lines, (std::vector<std::string>{"first\n"}));
    EXPECT_EQ(result.passedThrough, longLine.substr(0, longLine.size() - 2));
    EXPECT_TRUE(result.failed);
    EXPECT_EQ(source.ReadsAfterTheError(), 0);
}

TEST(FilterInputReaderTest, ALineOfExactlyTheLimitIsStillExamined)
{
    // The terminator is not counted against the limit: the line returned is one byte longer than
    // sc_longLineLimit.
    const std::string longLine(FilterInputReader::sc_longLineLimit, 'x');
    TestStringSource source(longLine + "\nnext\n", 65536);
    const ReadResult result = ReadAll(source);
    // Has to stop the test on failure, as the next check indexes the first line.
    ASSERT_EQ(result.lines.size(), 2u);
    EXPECT_EQ(result.lines[0], longLine + "\n");
    EXPECT_TRUE(result.passedThrough.empty());
}

TEST(FilterInputReaderTest, ALongerLinePassesThroughUnexaminedAndMemoryStaysBounded)
{
    // The line is three times the limit, but the buffer may reach only the limit plus one step.
    // The reader therefore has to send the start of the line on before it has seen the end. The
    // "\r" closes the long line and goes with it, and the "\n" comes back as a line of its own.
    const std::size_t bound = FilterInputReader::sc_longLineLimit + FilterInputReader::sc_growthStep;
    for (std::size_t piece : {std::size_t{0}, std::size_t{65536}}) {
        const std::string longLine(3 * FilterInputReader::sc_longLineLimit, 'x');
        TestStringSource source("first\n" + longLine + "\r\nnext\n", piece);
        const ReadResult result = ReadAll(source);
        EXPECT_EQ(result.lines, (std::vector<std::string>{"first\n", "\n", "next\n"})) << piece;
        EXPECT_EQ(result.passedThrough, longLine + "\r") << piece;
        EXPECT_LE(result.capacity, bound) << piece;
    }
}

TEST(FilterInputReaderTest, ALongLineRunningToTheEndOfTheInputPassesThroughWhole)
{
    // A terminated line longer than this can still be examined, as the last test here shows.
    // Without a terminator before the end of the input, being over the limit is enough to pass it
    // through.
    const std::string longLine(FilterInputReader::sc_longLineLimit + 10, 'y');
    TestStringSource source(longLine);
    const ReadResult result = ReadAll(source);
    EXPECT_TRUE(result.lines.empty());
    EXPECT_EQ(result.passedThrough, longLine);
}

TEST(FilterInputReaderTest, ManyShortLinesKeepTheBufferAtOneStep)
{
    std::string job;
    for (int i = 0; i < 200000; ++i)
        job += "0 0 moveto 100 100 lineto stroke\n";
    TestStringSource source(job, 4096);
    const ReadResult result = ReadAll(source);
    EXPECT_EQ(result.lines.size(), 200000u);
    // The lines are 33 bytes each, 6.6 million in all, so the buffer can stay at one step only if
    // the room of lines already read is used again.
    EXPECT_EQ(result.capacity, FilterInputReader::sc_growthStep);
}

TEST(FilterInputReaderTest, WhatTheOutputKeepsInPlaceStaysValidUntilTheReaderMovesIt)
{
    // Every line kept in place and gathered without limit: only the reader's releases, before it
    // moves, refills or grows its buffer, send them. Lines straddle several refills, one line is
    // too long to examine and another runs to the end of the input.
    std::string job;
    for (int i = 0; job.size() < 3 * FilterInputReader::sc_growthStep; ++i)
        job += "0 0 moveto (" + std::to_string(i) + ") show\n" + (i % 5 == 0 ? "\r" : "");
    // Longer than a full buffer of the limit and one step, so the reader must send it on itself,
    // after the lines held in place before it, or the order of the output breaks.
    job += std::string(FilterInputReader::sc_longLineLimit + FilterInputReader::sc_growthStep + 7, 'x') + "\r\n";
    for (int i = 0; i < 1000; ++i)
        job += "stroke\n";
    job += "no terminator";
    for (const bool inRuns : {false, true}) {
        // 99991 is no multiple of the other sizes or of a line's length, so reads end at changing
        // places within the lines.
        for (std::size_t piece : {std::size_t{0}, std::size_t{65536}, std::size_t{99991}}) {
            TestStringSource source(job, piece);
            TestGatheringSink sink(std::string::npos);
            FilterOutput output(sink);
            FilterInputReader reader(source);
            FilterLine line;
            while (inRuns ? reader.ReadLines(output, line, '%') : reader.ReadLine(output, line))
                output.WriteInPlace(line.data, line.length);
            // Sends what is still held in place, so it has to run while the reader and its buffer
            // exist.
            EXPECT_TRUE(output.Finish()) << piece;
            // Compared as a truth value, so that a failure prints two sizes and not megabytes of
            // text.
            EXPECT_TRUE(sink.Text() == job) << (inRuns ? "runs" : "lines") << ", pieces of " << piece << ": "
                                            << sink.Text().size() << " bytes of " << job.size();
            EXPECT_GT(sink.Writes().size(), 3u) << piece;
        }
    }
}

TEST(FilterInputReaderTest, LinesWithoutTheLeadComeInRunsOfWholeLines)
{
    struct Case {
        std::string input;
        std::vector<std::string> pieces;  // read all at once
    };
    // Within a run a "\r\n" does not split, so "d\r\n" is one piece here where ReadLine gives two
    // lines. A run stops before the next line that starts with the lead.
    const Case cases[] = {
        {"a\nb\n%c\nd\r\n%e\n", {"a\nb\n", "%c\n", "d\r\n", "%e\n"}},
        // A lead inside a line, after a blank or at the end of the input, starts no line.
        {"x%y\n %z\n%", {"x%y\n %z\n", "%"}},
        {"%%Page: 1 1\r%%Trailer\r", {"%%Page: 1 1\r", "%%Trailer\r"}},
        // The last line, without a terminator, comes alone; so does the carriage return after the
        // last line feed.
        {"a\nb\rc", {"a\nb\r", "c"}},
        {"\n\n\r%\n", {"\n\n\r", "%\n"}},
        {"only", {"only"}},
    };
    for (const Case& c : cases) {
        for (std::size_t piece : {std::size_t{0}, std::size_t{1}, std::size_t{3}}) {
            TestStringSource source(c.input, piece);
            FilterStringSink sink;
            FilterOutput output(sink);
            FilterInputReader reader(source);
            FilterLine line;
            std::vector<std::string> pieces;
            while (reader.ReadLines(output, line, '%'))
                pieces.emplace_back(line.data, line.length);
            std::string joined;
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                joined += pieces[i];
                const std::string& p = pieces[i];
                // Whole lines: a terminator ends the piece, unless the input ends there.
                const bool whole = p.back() == '\n' || p.back() == '\r';
                EXPECT_TRUE(whole || i + 1 == pieces.size()) << c.input << ", pieces of " << piece;
                if (p[0] == '%') {
                    const std::size_t terminator = p.find_first_of("\r\n");
                    EXPECT_TRUE(terminator == std::string::npos || terminator + 1 == p.size())
                        << "a line with the lead comes alone: " << p;
                } else {
                    // Looks at the byte after each terminator inside the run, which is where a
                    // line starts. After the "\r" of a "\r\n" that byte is the "\n", and the next
                    // round looks behind it.
                    for (std::size_t at = p.find_first_of("\r\n"); at != std::string::npos && at + 1 < p.size();
                         at = p.find_first_of("\r\n", at + 1))
                        EXPECT_NE(p[at + 1], '%') << "a run holds no line with the lead: " << p;
                }
            }
            EXPECT_EQ(joined, c.input) << "pieces of " << piece;
            // How far a run reaches depends on what is in the buffer, so the exact pieces are
            // fixed only when everything is read at once. For smaller reads the rules above and
            // the joined text have to do.
            if (piece == 0)
                EXPECT_EQ(pieces, c.pieces);
        }
    }
}

TEST(FilterInputReaderTest, WhetherALongLineIsExaminedDoesNotDependOnTheSizesOfTheReads)
{
    // A pipe hands over what it has; the decision is taken on a full buffer all the same.
    struct Case {
        std::size_t length;
        bool examined;
    };
    // With small reads the buffer holds more than the limit before the terminator has arrived. A
    // reader that decided at that moment would pass the first line through for pieces of 4096 yet
    // examine it when read at once.
    const Case cases[] = {
        {FilterInputReader::sc_longLineLimit + FilterInputReader::sc_growthStep / 2, true},
        // The terminator lies beyond a full buffer of the limit and one step.
        {FilterInputReader::sc_longLineLimit + FilterInputReader::sc_growthStep + 1, false},
    };
    for (const Case& c : cases) {
        // The length includes the 12 characters of "%%BeginSetup" and the line feed, hence the 13.
        // In the second case the line feed is thus the first byte that no longer fits the full
        // buffer.
        const std::string longLine = "%%BeginSetup" + std::string(c.length - 13, ' ') + "\n";
        for (std::size_t piece : {std::size_t{0}, std::size_t{4096}, std::size_t{65536}, std::size_t{333333}}) {
            TestStringSource source(longLine + "next\n", piece);
            const ReadResult result = ReadAll(source);
            const std::vector<std::string> expected =
                c.examined ? std::vector<std::string>{longLine, "next\n"} : std::vector<std::string>{"next\n"};
            EXPECT_TRUE(result.lines == expected) << c.length << " bytes, pieces of " << piece;
            EXPECT_TRUE(result.passedThrough == (c.examined ? std::string() : longLine)) << c.length << ", " << piece;
        }
    }
}
