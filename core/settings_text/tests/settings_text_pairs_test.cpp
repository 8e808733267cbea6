// Splitting settings text into pairs, and the test for custom colour names.

#include "core/settings_text/settings_text_pairs.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

struct Split {
    std::vector<std::pair<std::string, std::string>> pairs;
    bool incomplete;
};

Split SplitText(const std::string& text)
{
    Split split;
    PdSettingsTextPairs pairs(text);
    std::string_view key;
    std::string_view value;
    while (pairs.Next(key, value))
        split.pairs.emplace_back(std::string(key), std::string(value));
    split.incomplete = pairs.EndedIncomplete();
    return split;
}

using Pairs = std::vector<std::pair<std::string, std::string>>;

}  // namespace

TEST(SettingsTextPairs, SplitsAtTheFirstSeparatorAndTheNextLineFeed)
{
    const struct {
        const char* text;
        Pairs pairs;
        bool incomplete;
    } cases[] = {
        {"", {}, true},
        {"A=1\n", {{"A", "1"}}, false},
        {"A=1\nB=2\n", {{"A", "1"}, {"B", "2"}}, false},
        {"A=1\nB=2", {{"A", "1"}}, true},
        {"A=1\nB", {{"A", "1"}}, true},
        {"A=1\n\n", {{"A", "1"}}, true},
        {"A=1\n\nB=2\n", {{"A", "1"}, {"\nB", "2"}}, false},
        {"A=x=y\n", {{"A", "x=y"}}, false},
        {"A=\n", {{"A", ""}}, false},
        {"=1\n", {{"", "1"}}, false},
        {" A = 1\r\n", {{" A ", " 1\r"}}, false},
        {"no separator\nA=1\n", {{"no separator\nA", "1"}}, false},
    };
    for (const auto& c : cases) {
        const Split split = SplitText(c.text);
        EXPECT_EQ(split.pairs, c.pairs) << c.text;
        EXPECT_EQ(split.incomplete, c.incomplete) << c.text;
    }
}

TEST(SettingsTextPairs, NextAfterTheEndStaysAtTheEnd)
{
    PdSettingsTextPairs pairs("A=1\n");
    std::string_view key;
    std::string_view value;
    EXPECT_TRUE(pairs.Next(key, value));
    EXPECT_FALSE(pairs.Next(key, value));
    EXPECT_FALSE(pairs.Next(key, value));
    EXPECT_FALSE(pairs.EndedIncomplete());
}

TEST(SettingsTextPairs, HasUserColorNameLooksForTheExactKeyAnywhere)
{
    const std::string key = "MainPaperProfileCustomMediaColorName";
    const struct {
        std::string text;
        bool expected;
    } cases[] = {
        {key + "=00\n", true},
        {"PageSize=A4\nPageSpecificTrays=00\n" + key + "=\nDuplex=True\n", true},
        {"PageSize=A4\n", false},
        {"", false},
        {"mainPaperProfileCustomMediaColorName=00\n", false},
        {"PageSize=" + key + "\n", false},     // as a value, not a key
        {"PageSize=A4\n" + key + "=00", false},  // in the unfinished last pair
        {"junk\n" + key + "=00\n", false},      // spoilt by the line in front
    };
    for (const auto& c : cases)
        EXPECT_EQ(HasUserColorName(c.text), c.expected) << c.text;
}
