#include "core/pjl/pjl_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string sc_uel = "\x1b%-12345X";

struct Expected {
    std::string key;
    std::string value;
    std::string line;
};

void ExpectEntries(const PjlParser& parser, const std::vector<Expected>& expected)
{
    const auto& entries = parser.GetEntries();
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(entries[i].key, expected[i].key) << i;
        EXPECT_EQ(entries[i].value, expected[i].value) << i;
        EXPECT_EQ(entries[i].line, expected[i].line) << i;
    }
}

}  // namespace

TEST(PjlParser, JobPjlWithoutUniversalExitLanguageKeepsOnlyTheTwoAddedLines)
{
    struct Case {
        std::string text;
        PjlParser::JobType_e type;
        const char* language;
    };
    const Case cases[] = {
        {"", PjlParser::JobType_Pdf, "PDF"},
        {"", PjlParser::JobType_Unknown, "(AUTO)"},
        {"%!PS-Adobe-3.0\n@PJL SET PAPER=A4\n", PjlParser::JobType_PostScript, "POSTSCRIPT"},
        // An empty first line is a first line without the universal exit language.
        {"\n" + sc_uel + "@PJL\n@PJL SET PAPER=A4\n", PjlParser::JobType_Xps, "XPS"},
        {"@PJL SET PAPER=A4\n", static_cast<PjlParser::JobType_e>(42), "(AUTO)"},
        {"@PJL SET PAPER=A4\n", static_cast<PjlParser::JobType_e>(-1), "(AUTO)"},
    };
    for (const Case& c : cases) {
        const PjlParser parser(c.text, false, c.type);
        ExpectEntries(parser, {{"", "", sc_uel + "@PJL"}, {"", "", std::string("@PJL ENTER LANGUAGE=") + c.language}});
        EXPECT_EQ(parser.GetValue("PAPER"), "");
    }
}

TEST(PjlParser, LanguageNamesOfEveryJobType)
{
    const char* names[] = {"(AUTO)", "POSTSCRIPT", "PDF", "TIFF", "JPEG", "PCL", "PCLXL", "PPML", "XPS"};
    for (int type = 0; type < 9; ++type)
        EXPECT_STREQ(PjlParser::GetEnterLanguageName(static_cast<PjlParser::JobType_e>(type)), names[type]);
    EXPECT_STREQ(PjlParser::GetEnterLanguageName(static_cast<PjlParser::JobType_e>(9)), "(AUTO)");
}

TEST(PjlParser, UelLineIsRawEvenWithCommandsAfterIt)
{
    const PjlParser parser(sc_uel + "@PJL JOB NAME=\"x\"\r\n@PJL SET PAPER=A4\r\n@PJL ENTER LANGUAGE=PDF\r\n", false,
                           PjlParser::JobType_Pdf);
    ExpectEntries(parser, {{"", "", sc_uel + "@PJL JOB NAME=\"x\""},
                           {"PAPER", "A4", "@PJL SET PAPER=A4"},
                           {"", "", "@PJL ENTER LANGUAGE=PDF"}});
    EXPECT_EQ(parser.GetValue("NAME"), "");
}

TEST(PjlParser, UelLineWithEnterLanguageCountsOnlyAsUelLine)
{
    const PjlParser parser(sc_uel + "@PJL ENTER LANGUAGE=PCL\n@PJL SET PAPER=A4\n", false, PjlParser::JobType_Tiff);
    ExpectEntries(parser, {{"", "", sc_uel + "@PJL ENTER LANGUAGE=PCL"},
                           {"PAPER", "A4", "@PJL SET PAPER=A4"},
                           {"", "", "@PJL ENTER LANGUAGE=TIFF"}});
}

TEST(PjlParser, EnterLanguageStopsReading)
{
    const PjlParser parser(sc_uel + "\n@PJL ENTER LANGUAGE = POSTSCRIPT\n@PJL SET PAPER=A4\nSTART=1\n", false,
                           PjlParser::JobType_Pdf);
    ExpectEntries(parser, {{"", "", sc_uel}, {"", "", "@PJL ENTER LANGUAGE = POSTSCRIPT"}});
    EXPECT_EQ(parser.GetValue("PAPER"), "");
}

TEST(PjlParser, EnterCommandNamingLanguageAnywhereEndsTheHeaderWithNothingAdded)
{
    // Any separator between ENTER and LANGUAGE: the job's own line is its switch to the language.
    const PjlParser parser(sc_uel + "@PJL JOB\r\n@PJL ENTER$LANGUAGE=PDF\r\n%PDF-1.4\n", false,
                           PjlParser::JobType_PostScript);
    ExpectEntries(parser, {{"", "", sc_uel + "@PJL JOB"}, {"", "", "@PJL ENTER$LANGUAGE=PDF"}});
}

TEST(PjlParser, EnterLanguageWithoutEqualsIsRawAndReadingGoesOn)
{
    const PjlParser parser(sc_uel + "\n@PJL ENTER LANGUAGE POSTSCRIPT\n@PJL SET PAPER=A4\n", false,
                           PjlParser::JobType_PostScript);
    ExpectEntries(parser, {{"", "", sc_uel},
                           {"", "", "@PJL ENTER LANGUAGE POSTSCRIPT"},
                           {"PAPER", "A4", "@PJL SET PAPER=A4"},
                           {"", "", "@PJL ENTER LANGUAGE=POSTSCRIPT"}});
}

TEST(PjlParser, SetLinesOfEveryShape)
{
    struct Case {
        std::string line;
        std::string key;
        std::string value;
        std::string storedLine;
    };
    const Case cases[] = {
        {"@PJL SET  PAPER = \"A4\" ", "PAPER", "A4", "@PJL SET  PAPER = \"A4\" "},
        {"@PJL SET PAPER=A4 \r", "PAPER", "A4", "@PJL SET PAPER=A4 "},
        {"@pjl set paper=A4", "", "", "@pjl set paper=A4"},
        {"@PJL SET MY KEY=1", "", "", "@PJL SET MY KEY=1"},
        {"@PJL SET MY\tKEY=1", "", "", "@PJL SET MY\tKEY=1"},
        {"@PJL SETPAPER=A4", "PAPER", "A4", "@PJL SETPAPER=A4"},
        {"@PJL SET NAME=\"", "NAME", "", "@PJL SET NAME=\""},
        {"@PJL SET NAME=\"\"", "NAME", "", "@PJL SET NAME=\"\""},
        {"@PJL SET NAME=\"\"\"", "NAME", "\"", "@PJL SET NAME=\"\"\""},
        {"@PJL SET NAME=a=b", "NAME", "a=b", "@PJL SET NAME=a=b"},
        {"@PJL SET NAME=\"a=b\"", "NAME", "a=b", "@PJL SET NAME=\"a=b\""},
        {"@PJL SET=x", "", "x", "@PJL SET=x"},
        {"  @PJL   SET PAPER=A4", "PAPER", "A4", "  @PJL   SET PAPER=A4"},
        {"@PJL DEFAULT PAPER=A4", "", "", "@PJL DEFAULT PAPER=A4"},
        {"@PJL COMMENT no equals", "", "", "@PJL COMMENT no equals"},
        {"PAPER=A4", "", "", "PAPER=A4"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        const PjlParser parser(c.line + "\n", true, PjlParser::JobType_Unknown);
        ExpectEntries(parser, {{c.key, c.value, c.storedLine}});
    }
}

TEST(PjlParser, CarriageReturnAloneDoesNotEndALine)
{
    const PjlParser parser("@PJL SET PAPER=A4\r@PJL SET DUPLEX=ON\r", true, PjlParser::JobType_Unknown);
    ExpectEntries(parser, {{"PAPER", "A4", "@PJL SET PAPER=A4"}});
    EXPECT_EQ(parser.GetValue("DUPLEX"), "");
}

TEST(PjlParser, GeneratedPjlIsTakenAsItIsWithNothingAdded)
{
    const PjlParser parser("@PJL SET STRINGCODESET=UTF8\r\n@PJL SET USERNAME=\"me\"\r\n", true,
                           PjlParser::JobType_Pdf);
    ExpectEntries(parser, {{"STRINGCODESET", "UTF8", "@PJL SET STRINGCODESET=UTF8"},
                           {"USERNAME", "me", "@PJL SET USERNAME=\"me\""}});
    const PjlParser empty("", true, PjlParser::JobType_Pdf);
    EXPECT_TRUE(empty.GetEntries().empty());
}

TEST(PjlParser, LastLineWithoutLineFeedIsRead)
{
    const PjlParser parser("@PJL SET A=1\n@PJL SET B=2", true, PjlParser::JobType_Unknown);
    EXPECT_EQ(parser.GetValue("B"), "2");
    EXPECT_EQ(parser.GetEntries().size(), 2u);
}

TEST(PjlParser, GetValueTakesTheFirstEntryAndComparesExactly)
{
    const PjlParser parser("@PJL SET PAPER=A4\n@PJL SET PAPER=A3\n@PJL SET PAPERS=B5\n", true,
                           PjlParser::JobType_Unknown);
    EXPECT_EQ(parser.GetValue("PAPER"), "A4");
    EXPECT_EQ(parser.GetValue("PAPERS"), "B5");
    EXPECT_EQ(parser.GetValue("paper"), "");
    EXPECT_EQ(parser.GetValue("PAPE"), "");
}

TEST(PjlParser, EntriesCanBeChangedInPlace)
{
    PjlParser parser("@PJL SET PAPER=A4\n", true, PjlParser::JobType_Unknown);
    parser.GetEntries().emplace_back("DUPLEX", "ON", "@PJL SET DUPLEX=ON");
    parser.GetEntries().front() = PjlParser::PjlEntry("@PJL COMMENT");
    EXPECT_EQ(parser.GetValue("PAPER"), "");
    EXPECT_EQ(parser.GetValue("DUPLEX"), "ON");
}
