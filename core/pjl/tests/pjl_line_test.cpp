#include "core/pjl/pjl_line.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct QuotingCase {
    const char* value;
    bool quoted;
};

constexpr QuotingCase sc_quotingCases[] = {
    {"A4", false},     {"12", false},    {"-12", false},      {"-", false},     {"", false},
    {"AbC09", false},  {"1.5", true},    {"-1.5", true},      {"-1a", true},    {"a b", true},
    {"a_b", true},     {"a,b", true},    {"\xC3\xA9", true},  {"a\xFF", true},  {"--1", true},
    {"1-2", true},     {"\"", true},     {"\t", true},
};

}  // namespace

TEST(PjlLine, MustBePjlQuotedFollowsTheValueTable)
{
    for (const QuotingCase& c : sc_quotingCases)
        EXPECT_EQ(MustBePJLQuoted(c.value), c.quoted) << '"' << c.value << '"';
}

TEST(PjlLine, LineIsPrefixKeyEqualsValueAndCrLf)
{
    struct Case {
        const char* value;
        AddPJLLine_e quoting;
        const char* line;
    };
    const Case cases[] = {
        {"A4", AddPJLLine_QuoteWhenNeeded, "@PJL SET PAPER=A4\r\n"},
        {"-12", AddPJLLine_QuoteWhenNeeded, "@PJL SET PAPER=-12\r\n"},
        {"1.5", AddPJLLine_QuoteWhenNeeded, "@PJL SET PAPER=\"1.5\"\r\n"},
        {"", AddPJLLine_QuoteWhenNeeded, "@PJL SET PAPER=\r\n"},
        {"A4", AddPJLLine_AlwaysQuote, "@PJL SET PAPER=\"A4\"\r\n"},
        {"", AddPJLLine_AlwaysQuote, "@PJL SET PAPER=\"\"\r\n"},
        {"a b", AddPJLLine_NeverQuote, "@PJL SET PAPER=a b\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AddPJLLine("PAPER", c.value, c.quoting), c.line) << c.value << " " << c.quoting;
}

TEST(PjlLine, EmptyKeyGivesNoLine)
{
    EXPECT_EQ(AddPJLLine(std::string(), "A4", AddPJLLine_AlwaysQuote), "");
    EXPECT_EQ(AddPJLLine("", "A4"), "");
}

TEST(PjlLine, NullValueGivesNoLineAndOtherwiseQuotesWhenNeeded)
{
    EXPECT_EQ(AddPJLLine("PAPER", nullptr), "");
    EXPECT_EQ(AddPJLLine(nullptr, "A4"), "");
    EXPECT_EQ(AddPJLLine("PAPER", "A4"), "@PJL SET PAPER=A4\r\n");
    EXPECT_EQ(AddPJLLine("NAME", "a b"), "@PJL SET NAME=\"a b\"\r\n");
}

TEST(PjlLine, ControlBytesNeverReachTheLine)
{
    // CR and LF would end the line; ESC would let a value carry the universal exit language.
    EXPECT_EQ(AddPJLLine("JOBNAME", "a\r\nb", AddPJLLine_AlwaysQuote), "@PJL SET JOBNAME=\"ab\"\r\n");
    EXPECT_EQ(AddPJLLine("JOBNAME", "x\x1b%-12345X@PJL", AddPJLLine_AlwaysQuote),
              "@PJL SET JOBNAME=\"x%-12345X@PJL\"\r\n");
    EXPECT_EQ(AddPJLLine("K", std::string("a\0b\x7f\x01\tc", 7), AddPJLLine_NeverQuote), "@PJL SET K=abc\r\n");
    // Quoting is decided on what is written: the line breaks alone do not force quotes.
    EXPECT_EQ(AddPJLLine("PAPER", "A4\r\n", AddPJLLine_QuoteWhenNeeded), "@PJL SET PAPER=A4\r\n");
    EXPECT_EQ(AddPJLLine("K\r\nEY", "1", AddPJLLine_QuoteWhenNeeded), "@PJL SET KEY=1\r\n");
}

TEST(PjlLine, DoubleQuoteInsideAQuotedValueBecomesASingleQuote)
{
    EXPECT_EQ(AddPJLLine("NAME", "say \"hi\"", AddPJLLine_AlwaysQuote), "@PJL SET NAME=\"say 'hi'\"\r\n");
    EXPECT_EQ(AddPJLLine("NAME", "\"", AddPJLLine_QuoteWhenNeeded), "@PJL SET NAME=\"'\"\r\n");
}

TEST(PjlLine, RelevanceByJobKindAndPjlMode)
{
    using L = PdPdlLanguages;
    struct Case {
        PdJobTicketLanguage_e language;
        L::PjlMode_e mode;
        bool relevant;
    };
    const Case cases[] = {
        {PdJobTicketLanguage_None, L::PjlMode_Always, false},
        {PdJobTicketLanguage_Reserved, L::PjlMode_Always, false},
        {PdJobTicketLanguage_Reserved, L::PjlMode_PostScriptJobsOnly, false},
        {PdJobTicketLanguage_PostScript, L::PjlMode_None, false},
        {PdJobTicketLanguage_Other, L::PjlMode_None, false},
        {PdJobTicketLanguage_PostScript, L::PjlMode_Always, true},
        {PdJobTicketLanguage_Other, L::PjlMode_Always, true},
        {PdJobTicketLanguage_PostScript, L::PjlMode_PostScriptJobsOnly, true},
        {PdJobTicketLanguage_Other, L::PjlMode_PostScriptJobsOnly, false},
        {PdJobTicketLanguage_PostScript, L::PjlMode_OtherJobsOnly, false},
        {PdJobTicketLanguage_Other, L::PjlMode_OtherJobsOnly, true},
        {static_cast<PdJobTicketLanguage_e>(7), L::PjlMode_Always, false},
        {PdJobTicketLanguage_PostScript, static_cast<L::PjlMode_e>(9), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsPjlCodeRelevantForPjlMode(c.language, c.mode), c.relevant) << c.language << " " << c.mode;
}
