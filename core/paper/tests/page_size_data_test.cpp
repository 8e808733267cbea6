#include "core/paper/page_size_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

PdPageSizeData Paper(const char* name, int pageSize, std::uint32_t kind)
{
    PdPageSizeData paper;
    std::strncpy(paper.name, name, sizeof(paper.name) - 1);
    paper.pageSize = static_cast<PdPageSize_e>(pageSize);
    paper.kind = kind;
    return paper;
}

TEST(PageSizeDataTest, StandardSizesThenEngineThenComputerThenBuiltInEachByName)
{
    std::vector<PdPageSizeData> papers = {
        Paper("built in", 26, 2), Paper("A", 26, 0),      Paper("Letter", 19, 0), Paper("Z", 26, 1),
        Paper("b", 26, 0),        Paper("a4", 1, 0),      Paper("\xC3\x89tiquette", 26, 0), Paper("B5", 3, 1),
    };
    std::stable_sort(papers.begin(), papers.end());
    std::vector<std::string> names;
    for (const PdPageSizeData& paper : papers)
        names.emplace_back(paper.name);
    EXPECT_EQ(names, (std::vector<std::string>{"a4", "B5", "Letter", "Z", "A", "b", "\xC3\x89tiquette", "built in"}));
}

TEST(PageSizeDataTest, NamesCompareWithoutCaseAndAPrefixIsLess)
{
    EXPECT_FALSE(Paper("abc", 1, 0) < Paper("ABC", 1, 0));
    EXPECT_FALSE(Paper("ABC", 1, 0) < Paper("abc", 1, 0));
    EXPECT_TRUE(Paper("ab", 1, 0) < Paper("ABC", 1, 0));
    PdPageSizeData unterminated = Paper("", 1, 0);
    std::memset(unterminated.name, 'z', sizeof(unterminated.name));
    EXPECT_TRUE(Paper("y", 1, 0) < unterminated);
    EXPECT_FALSE(unterminated < unterminated);
}

TEST(PageSizeDataTest, EqualWhenEveryFieldIsAndTheNamesOverTheirWholeField)
{
    PdPageSizeData base = Paper("Mine", 26, 1);
    base.width = 100000;
    base.height = 200000;
    EXPECT_TRUE(base == base);
    EXPECT_FALSE(base != base);
    const struct {
        const char* what;
        void (*change)(PdPageSizeData&);
    } changes[] = {
        {"page size", [](PdPageSizeData& p) { p.pageSize = static_cast<PdPageSize_e>(1); }},
        {"reserved", [](PdPageSizeData& p) { p.reserved = 1; }},
        {"type", [](PdPageSizeData& p) { p.kind = 0; }},
        {"width", [](PdPageSizeData& p) { ++p.width; }},
        {"height", [](PdPageSizeData& p) { ++p.height; }},
        {"name", [](PdPageSizeData& p) { p.name[0] = 'm'; }},
        {"last byte of the name", [](PdPageSizeData& p) { std::memset(p.name, 'x', sizeof(p.name)); }},
    };
    for (const auto& c : changes) {
        PdPageSizeData other = base;
        c.change(other);
        EXPECT_FALSE(base == other) << c.what;
        EXPECT_TRUE(base != other) << c.what;
    }
    // Two unterminated names that differ only beyond the field are equal.
    PdPageSizeData a = base;
    PdPageSizeData b = base;
    std::memset(a.name, 'x', sizeof(a.name));
    std::memset(b.name, 'x', sizeof(b.name));
    EXPECT_TRUE(a == b);
    b.name[sizeof(b.name) - 1] = 'y';
    EXPECT_TRUE(a != b);
}

}  // namespace
