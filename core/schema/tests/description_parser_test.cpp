#include "core/schema/description_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/defaults/version_checksum.h"
#include "core/schema/description_writer.h"

namespace {
using Strings = std::vector<std::string>;

struct Parsed {
    std::vector<PdDescriptionData> entries;
    bool succeeded = true;
};

Parsed Parse(const Strings& tokens)
{
    Parsed parsed;
    DescriptionParser parser(parsed.entries, parsed.succeeded);
    for (const std::string& token : tokens)
        parser(token);
    return parsed;
}
}  // namespace

TEST(Tokenize, SplitsAtEveryCharacterOfTheSet)
{
    const struct {
        const char* text;
        const char* set;
        Strings tokens;
    } cases[] = {
        {"a b  c ", " ", {"a", "b", "", "c"}},
        {" a", " ", {"", "a"}},
        {"", " ", {}},
        {"abc", " ", {"abc"}},
        {"abc", "", {"abc"}},
        {"a:b c", ": ", {"a", "b", "c"}},
        {"::", ":", {"", ""}},
        {"x:1:122:9:0:A:", ":", {"x", "1", "122", "9", "0", "A"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tokenize(c.text, c.set), c.tokens) << '"' << c.text << '"';
}

TEST(Tokenize, SeparatorSetEndsAtItsFirstNul)
{
    EXPECT_EQ(Tokenize("a:b c", std::string(" \0:", 3)), (Strings{"a:b", "c"}));
}

TEST(DescriptionParser, ReadsAChoiceEntry)
{
    const Parsed parsed = Parse({"pagesize:1:1:9:0:S:a4:a3"});
    ASSERT_TRUE(parsed.succeeded);
    ASSERT_EQ(parsed.entries.size(), 1u);
    const PdDescriptionData& entry = parsed.entries[0];
    EXPECT_EQ(entry.name, "pagesize");
    EXPECT_EQ(entry.size, 1u);
    EXPECT_EQ(entry.count, 1u);
    EXPECT_EQ(entry.offset, 9u);
    EXPECT_FALSE(entry.isSigned);
    EXPECT_EQ(entry.kind, "S");
    EXPECT_EQ(entry.valueNames, (Strings{"a4", "a3"}));
    EXPECT_EQ(entry.unitValue, 0u);
}

TEST(DescriptionParser, AcceptsOrRejectsSingleTokens)
{
    const struct {
        const char* token;
        bool accepted;
        const char* kind;
        unsigned int unitValue;
        Strings valueNames;
    } cases[] = {
        {"x:1:1:9:0:S", true, "S", 0, {}},
        {"x:1:1:9:0:S:a::b", true, "S", 0, {"a", "", "b"}},
        {"x:1:1:9:0:S:a:", true, "S", 0, {"a"}},
        {"x:4:1:10:0:R:10000", true, "R", 10000, {}},
        {"x:4:1:10:0:R", false, "", 0, {}},
        {"x:4:1:10:0:R:0", false, "", 0, {}},
        {"x:4:1:10:0:R:ten", false, "", 0, {}},
        {"x:4:1:10:0:R:10000:1", false, "", 0, {}},
        {"x:1:122:9:0:A", true, "A", 0, {}},
        {"x:1:122:9:0:A:", true, "A", 0, {}},
        {"x:1:122:9:0:A:y", false, "", 0, {}},
        {"x:1:1:9:0:Q:y", true, "Q", 0, {}},
        {"x:1:1:9:0:s:y", true, "s", 0, {}},
        {"x:1:1:9:0", false, "", 0, {}},
        {":1:1:9:0:S", false, "", 0, {}},
        {"x:1:1:9:0::a", false, "", 0, {}},
        {"x:one:1:9:0:S", false, "", 0, {}},
        {"x:1:n:9:0:S", false, "", 0, {}},
        {"x:1:1::0:S", false, "", 0, {}},
        {"x:1:1:9:no:S", false, "", 0, {}},
        {"", false, "", 0, {}},
    };
    for (const auto& c : cases) {
        const Parsed parsed = Parse({c.token});
        EXPECT_EQ(parsed.succeeded, c.accepted) << c.token;
        ASSERT_EQ(parsed.entries.size(), c.accepted ? 1u : 0u) << c.token;
        if (!c.accepted)
            continue;
        EXPECT_EQ(parsed.entries[0].kind, c.kind) << c.token;
        EXPECT_EQ(parsed.entries[0].unitValue, c.unitValue) << c.token;
        EXPECT_EQ(parsed.entries[0].valueNames, c.valueNames) << c.token;
    }
}

TEST(DescriptionParser, AnyNonZeroSignFieldMeansSigned)
{
    const struct {
        const char* field;
        bool isSigned;
    } cases[] = {{"2", true}, {"-1", true}, {"1", true}, {"0", false}};
    for (const auto& c : cases) {
        const Parsed parsed = Parse({std::string("x:4:1:10:") + c.field + ":R:1"});
        ASSERT_EQ(parsed.entries.size(), 1u) << c.field;
        EXPECT_EQ(parsed.entries[0].isSigned, c.isSigned) << c.field;
    }
}

TEST(DescriptionParser, OneRejectedTokenKeepsTheFlagFalseWhileLaterEntriesAreAppended)
{
    const Parsed parsed = Parse({"a:1:1:9:0:S", "", "b:1:1:10:0:S:x", "c:4:1:11:1:R:10000"});
    EXPECT_FALSE(parsed.succeeded);
    ASSERT_EQ(parsed.entries.size(), 3u);
    EXPECT_EQ(parsed.entries[0].name, "a");
    EXPECT_EQ(parsed.entries[1].name, "b");
    EXPECT_EQ(parsed.entries[2].name, "c");
}

TEST(DescriptionParser, FlagStartingFalseStaysFalse)
{
    std::vector<PdDescriptionData> entries;
    bool succeeded = false;
    DescriptionParser parser(entries, succeeded);
    parser("a:1:1:9:0:S");
    EXPECT_FALSE(succeeded);
    EXPECT_EQ(entries.size(), 1u);
}

TEST(DescriptionParser, ReadsBackThisBuildsDescription)
{
    const Strings tokens = Tokenize(PdGetCoreDataDescriptionText(PdGetCoreDataVersion()), " ");
    ASSERT_EQ(tokens.size(), 3u + 513u);
    const Parsed parsed = Parse(Strings(tokens.begin() + 3, tokens.end()));
    EXPECT_TRUE(parsed.succeeded);
    ASSERT_EQ(parsed.entries.size(), 513u);
    EXPECT_EQ(parsed.entries.front().name, "pagesize");
    EXPECT_EQ(parsed.entries.front().valueNames.size(), 26u);
    EXPECT_EQ(parsed.entries.back().offset, 27737u);
}

TEST(PdDescriptionData, ComparesItsNameExactly)
{
    PdDescriptionData entry;
    entry.name = "pagesize";
    EXPECT_TRUE(entry == "pagesize");
    EXPECT_FALSE(entry == "PageSize");
    EXPECT_FALSE(entry == "pagesiz");
    EXPECT_FALSE(entry == "pagesizes");
}

TEST(PdDescriptionData, DefaultIsEmptyAndCopiesAreDeep)
{
    PdDescriptionData entry;
    EXPECT_TRUE(entry.name.empty());
    EXPECT_TRUE(entry.kind.empty());
    EXPECT_EQ(entry.size + entry.count + entry.offset + entry.unitValue, 0u);
    EXPECT_FALSE(entry.isSigned);
    EXPECT_TRUE(entry.valueNames.empty());

    entry.valueNames = {"a", "b"};
    PdDescriptionData copy(entry);
    entry.valueNames[0] = "z";
    EXPECT_EQ(copy.valueNames, (Strings{"a", "b"}));
}
