// The build tool that turns the data file into the table: a damaged file must fail the build with
// its line, and write nothing.

#include "core/text_table/text_table.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The text rows the table holds; the generator adds the end row after them.
constexpr int sc_rows = static_cast<int>(PdTextTable::sc_textTableEndRow);

// What one run left behind. The status is the exit code the shell passed on, or -1 when the shell
// itself did not exit normally; source is filled only if the output file exists.
struct GeneratorRun {
    int status = -1;
    std::string errors;
    bool wroteSource = false;
    std::string source;
};

GeneratorRun Generate(const TempFolder& folder, const std::string& data)
{
    const std::string input = folder.Path() + "/texts.tsv";
    const std::string output = folder.Path() + "/texts.cpp";
    const std::string errors = folder.Path() + "/errors.txt";
    // The temporary stream closes at the end of this statement, so the whole input is written
    // before the tool starts. Binary mode keeps the bytes as given, which the carriage return and
    // broken UTF-8 cases need.
    std::ofstream(input, std::ios::binary) << data;
    // The cases share one folder; an output left by an earlier run would otherwise count as
    // written by this one.
    std::filesystem::remove(output);
    const std::string command =
        std::string("'") + PD_TEXT_TABLE_GENERATOR + "' '" + input + "' '" + output + "' 2>'" + errors + "'";
    const int result = std::system(command.c_str());
    GeneratorRun run;
    run.status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
    run.errors = ReadWholeFile(errors);
    run.wroteSource = std::filesystem::exists(output);
    if (run.wroteSource)
        run.source = ReadWholeFile(output);
    return run;
}

// Builds one data line of 11 fields: the key, nine language texts and the status. All nine texts
// are the same, so the default status marks the eight other languages as untranslated.
std::string Row(const std::string& key, const std::string& text = "Text",
                const std::string& status = "untranslated=ja,fr,it,de,es,tw,cn,ko")
{
    std::string row = key;
    for (int column = 0; column < 9; ++column)
        row += "\t" + text;
    return row + "\t" + status + "\n";
}

// Good rows with distinct keys, numbered from `first`.
std::string Rows(int first, int count)
{
    std::string rows;
    for (int row = first; row < first + count; ++row)
        rows += Row("L10N_LBL_ROW" + std::to_string(row));
    return rows;
}

TEST(TextTableGenerator, RefusesADamagedRowNamingItsLine)
{
    const std::string header = "# key\tUS English\t...\tstatus\n";
    const std::string good = Row("L10N_LBL_FIRST");
    const struct {
        const char* name;
        std::string data;
        std::string message;
    } cases[] = {
        {"missing field", header + good + "L10N_LBL_SHORT\tA\tB\n", ":3: missing field: 3 fields, expected 11"},
        {"extra field", header + "L10N_LBL_LONG" + std::string(10, '\t') + "\t-\n" + good,
         ":2: extra field: 12 fields"},
        {"empty line", header + good + "\n", ":3: missing field: 1 fields"},
        {"repeated key", header + good + Row("L10N_LBL_OTHER") + good,
         ":4: repeated key L10N_LBL_FIRST (first on line 2)"},
        {"truncated UTF-8", header + Row("L10N_LBL_BAD", "caf\xC3"), ":2: invalid UTF-8"},
        {"overlong UTF-8", header + good + Row("L10N_LBL_BAD", "\xC0\xAF"), ":3: invalid UTF-8"},
        {"surrogate", header + Row("L10N_LBL_BAD", "\xED\xA0\x80"), ":2: invalid UTF-8"},
        {"beyond U+10FFFF", header + Row("L10N_LBL_BAD", "\xF4\x90\x80\x80"), ":2: invalid UTF-8"},
        {"bad escape", header + Row("L10N_LBL_BAD", "a\\tb"), ":2: bad escape in the US English column"},
        {"backslash at the end", header + Row("L10N_LBL_BAD", "a\\"), ":2: bad escape"},
        {"carriage return", header + "L10N_LBL_BAD\tA\tA\tA\tA\tA\tA\tA\tA\tA\r\t-\n",
         ":2: control character in the Korean column"},
        {"C1 control", header + Row("L10N_LBL_BAD", "\xC2\x85"), ":2: control character"},
        {"bad key", header + Row("LBL_NO_PREFIX"), ":2: bad key \"LBL_NO_PREFIX\""},
        {"lower-case key", header + Row("L10N_lbl_x"), ":2: bad key"},
        {"unknown tag", header + Row("L10N_LBL_BAD", "A", "untranslated=ja,xx"), ":2: bad status"},
        {"tags out of order", header + Row("L10N_LBL_BAD", "A", "untranslated=fr,ja"), ":2: bad status"},
        {"repeated tag", header + Row("L10N_LBL_BAD", "A", "untranslated=ja,ja"), ":2: bad status"},
        {"no tags", header + Row("L10N_LBL_BAD", "A", "untranslated="), ":2: bad status"},
        {"trailing comma", header + Row("L10N_LBL_BAD", "A", "untranslated=ja,"), ":2: bad status"},
        {"other word", header + Row("L10N_LBL_BAD", "A", "done"), ":2: bad status"},
        {"translated cell marked untranslated",
         header + "L10N_LBL_BAD\tOff\tOff\tAus\tOff\tOff\tOff\tOff\tOff\tOff\tuntranslated=ja,fr\n",
         ":2: bad status: the French column is marked untranslated but differs from US English"},
        {"same without a reason", header + Row("L10N_LBL_BAD", "mm", "same=ja,fr"), ":2: bad status"},
        {"same with an empty reason", header + Row("L10N_LBL_BAD", "mm", "same=ja: "), ":2: bad status"},
        {"same with an unknown tag", header + Row("L10N_LBL_BAD", "mm", "same=en: unit"), ":2: bad status"},
        {"translated cell marked the same",
         header + "L10N_LBL_BAD\tOff\tOff\tAus\tOff\tOff\tOff\tOff\tOff\tOff\tsame=ja,fr: kept\n",
         ":2: bad status: the French column is marked the same but differs from US English"},
        {"empty in some languages", header + "L10N_LBL_BAD\t\t\t\t\tX\t\t\t\t\t-\n",
         ":2: empty in some languages only"},
        {"too few rows", header + Rows(0, 2), ":3: 2 rows, expected " + std::to_string(sc_rows)},
        {"too many rows", header + Rows(0, sc_rows + 1),
         ":" + std::to_string(sc_rows + 2) + ": more than " + std::to_string(sc_rows) + " rows"},
    };
    TempFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const GeneratorRun run = Generate(folder, testCase.data);
        // 1 is the tool's refusal; a crash or a command that was not found would give another
        // code.
        EXPECT_EQ(run.status, 1);
        // Searching backwards from position 0 can match only at the beginning, so this is a prefix
        // test on path, line and message.
        EXPECT_EQ(run.errors.rfind(folder.Path() + "/texts.tsv" + testCase.message, 0), 0u) << run.errors;
        EXPECT_FALSE(run.wroteSource);
    }
}

TEST(TextTableGenerator, WritesEveryTextAsAnAsciiWideLiteral)
{
    TempFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    // The text holds characters of two, three and four UTF-8 bytes, quotes, a pair of question
    // marks, and the escapes for a backslash and a line break. The escaped question mark in this
    // literal only prevents a trigraph; the data holds plain ones.
    const std::string text = "Caf\xC3\xA9 \xE2\x80\xA6 \xF0\x9F\x96\xA8 \"q\" a?\?=b c\\\\d e\\nf";
    // The three special rows and Rows(3, sc_rows - 3) make exactly sc_rows rows, as fewer or more
    // would be refused. The comment line is not counted.
    const std::string data = "# comment\n" + Row("L10N_LBL_FIRST", text, "-") +
                             "L10N_LBL_EMPTY\t\t\t\t\t\t\t\t\t\t-\n" +
                             Row("L10N_LBL_UNIT", "mm", "same=ja,fr,it,de,es,tw,cn,ko: unit") + Rows(3, sc_rows - 3);
    const GeneratorRun run = Generate(folder, data);
    ASSERT_EQ(run.status, 0) << run.errors;
    // A character up to U+FFFF is written with four hex digits, as for U+00E9, and one above it,
    // such as U+1F5A8, needs the form with eight. Question marks come out escaped, so no trigraph
    // can form.
    EXPECT_NE(run.source.find("L\"Caf\\u00E9 \\u2026 \\U0001F5A8 \\\"q\\\" a\\?\\?=b c\\\\d e\\nf\", "),
              std::string::npos);
    EXPECT_NE(run.source.find("{L\"\", L\"\", L\"\", L\"\", L\"\", L\"\", L\"\", L\"\", L\"\", L\"L10N_LBL_EMPTY\"}"),
              std::string::npos);
    // The end row comes after the last text row: ten null cells, with its row number as the
    // comment.
    EXPECT_NE(run.source.find("{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "
                              "nullptr},  // " + std::to_string(sc_rows) + "\n"),
              std::string::npos);
    // Stops at the first bad character instead of reporting each one. A byte of 0x80 or more fails
    // whether char is signed or not.
    for (const char c : run.source)
        ASSERT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7F)) << "not ASCII: " << static_cast<int>(c);
}

}  // namespace
