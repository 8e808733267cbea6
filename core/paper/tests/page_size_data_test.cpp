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

}  // namespace
