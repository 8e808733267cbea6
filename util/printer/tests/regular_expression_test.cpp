/*
 * Pins down how TlRegEx wraps the POSIX matcher: Compile returns the POSIX error code, and Match
 * returns the whole match followed by one text for each subexpression, or an empty list when
 * nothing matches. The cases cover unused subexpressions, zero bytes, execution flags, failed
 * patterns and compiling again.
 */
#include "util/printer/regular_expression.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// The network-service form of a printer's host: name, service type, domain.
const char sc_servicePattern[] = "(.*)\\.(_[-_a-zA-Z0-9]+\\._[-a-z0-9]+)\\.([-.a-z0-9]+)$";
}  // namespace

TEST(TlRegEx, NetworkServiceHostGivesFourTexts)
{
    TlRegEx expression;
    ASSERT_EQ(expression.Compile(sc_servicePattern, REG_EXTENDED), 0);
    struct Case {
        const char* host;
        std::vector<std::string> texts;
    };
    // The last three hosts have no pair of labels starting with an underscore, so they do not
    // match.
    const Case cases[] = {
        {"Office Printer._ipp._tcp.local.",
         {"Office Printer._ipp._tcp.local.", "Office Printer", "_ipp._tcp", "local."}},
        {"X7700 @ host._pdl-datastream._tcp.example.org",
         {"X7700 @ host._pdl-datastream._tcp.example.org", "X7700 @ host", "_pdl-datastream._tcp", "example.org"}},
        {"127.0.0.1", {}},
        {"printer.local.", {}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(expression.Match(c.host, 0), c.texts) << c.host;
}

TEST(TlRegEx, SubexpressionWithoutPartGivesEmptyText)
{
    TlRegEx expression;
    ASSERT_EQ(expression.Compile("^(a)|(b)(c)?$", REG_EXTENDED), 0);
    // The second alternative matches: the first group took no part, the second is "b" and the
    // optional third is absent. Both unused groups still keep their places, so the list has four
    // texts.
    EXPECT_EQ(expression.Match("b", 0), (std::vector<std::string>{"b", "", "b", ""}));
    EXPECT_EQ(expression.Match("a", 0), (std::vector<std::string>{"a", "a", "", ""}));
}

TEST(TlRegEx, TextIsReadUpToItsFirstZeroByte)
{
    TlRegEx expression;
    ASSERT_EQ(expression.Compile("b$", REG_EXTENDED), 0);
    // Five bytes go in, but matching sees "ab", so "b" stands at the end. In the next line it sees
    // "cd", and the "ab" after the zero byte is not found.
    EXPECT_EQ(expression.Match(std::string("ab\0cd", 5), 0), std::vector<std::string>{"b"});
    EXPECT_TRUE(expression.Match(std::string("cd\0ab", 5), 0).empty());
}

TEST(TlRegEx, ExecutionFlagsReachTheMatcher)
{
    TlRegEx expression;
    ASSERT_EQ(expression.Compile("^x", REG_EXTENDED), 0);
    EXPECT_EQ(expression.Match("xy", 0).size(), 1u);
    // REG_NOTBOL says that the text does not begin a line, so "^" cannot match at its start.
    EXPECT_TRUE(expression.Match("xy", REG_NOTBOL).empty());
}

TEST(TlRegEx, InvalidPatternReportsPosixErrorAndMatchesNothing)
{
    TlRegEx expression;
    EXPECT_EQ(expression.Compile("(unclosed", REG_EXTENDED), REG_EPAREN);
    EXPECT_TRUE(expression.Match("(unclosed", 0).empty());
    EXPECT_NE(expression.Compile(nullptr, REG_EXTENDED), 0);
    // Destruction after the failures, and of a never compiled expression, is harmless.
    TlRegEx never;
    EXPECT_TRUE(never.Match("anything", 0).empty());
}

TEST(TlRegEx, CompilingAgainReplacesTheExpression)
{
    TlRegEx expression;
    ASSERT_EQ(expression.Compile("a(b)", REG_EXTENDED), 0);
    ASSERT_EQ(expression.Compile("c", REG_EXTENDED), 0);
    // The old expression would have matched here with two texts.
    EXPECT_TRUE(expression.Match("ab", 0).empty());
    EXPECT_EQ(expression.Match("c", 0), std::vector<std::string>{"c"});
}
