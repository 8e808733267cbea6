/*
 * Checks how paper records are ordered and when they are equal. The two follow different rules:
 * the order ignores case in names, equality does not, so two records may sort as equivalent and
 * still be unequal. Names are fixed fields that may lack a terminator, and both comparisons have
 * to stop at the end of the field.
 */
#include "core/paper/page_size_data.h"

#include "tests/support/test_papers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Any size other than 26 is standard and comes first, whatever its kind, which is why B5 of kind 1
// sits between a4 and Letter. Among the custom ones kind 1 comes first, then 0, then 2. The
// accented name starts with byte 0xC3, which as a signed character would be negative and sort
// ahead of A.
TEST(PageSizeDataTest, StandardSizesThenEngineThenComputerThenBuiltInEachByName)
{
    std::vector<PdPageSizeData> papers = {
        PdTestPaper("built in", 26, 2), PdTestPaper("A", 26, 0),  PdTestPaper("Letter", 19, 0),
        PdTestPaper("Z", 26, 1),        PdTestPaper("b", 26, 0),  PdTestPaper("a4", 1, 0),
        PdTestPaper("\xC3\x89tiquette", 26, 0), PdTestPaper("B5", 3, 1),
    };
    std::stable_sort(papers.begin(), papers.end());
    std::vector<std::string> names;
    for (const PdPageSizeData& paper : papers)
        names.emplace_back(paper.name);
    EXPECT_EQ(names, (std::vector<std::string>{"a4", "B5", "Letter", "Z", "A", "b", "\xC3\x89tiquette", "built in"}));
}

TEST(PageSizeDataTest, NamesCompareWithoutCaseAndAPrefixIsLess)
{
    EXPECT_FALSE(PdTestPaper("abc", 1, 0) < PdTestPaper("ABC", 1, 0));
    EXPECT_FALSE(PdTestPaper("ABC", 1, 0) < PdTestPaper("abc", 1, 0));
    EXPECT_TRUE(PdTestPaper("ab", 1, 0) < PdTestPaper("ABC", 1, 0));
    PdPageSizeData unterminated = PdTestPaper("", 1, 0);
    std::memset(unterminated.name, 'z', sizeof(unterminated.name));
    EXPECT_TRUE(PdTestPaper("y", 1, 0) < unterminated);
    // A record must not be less than itself, or sorting would have no defined result.
    EXPECT_FALSE(unterminated < unterminated);
}

TEST(PageSizeDataTest, EqualWhenEveryFieldIsAndTheNamesOverTheirWholeField)
{
    PdPageSizeData base = PdTestPaper("Mine", 26, 1);
    base.width = 100000;
    base.height = 200000;
    EXPECT_TRUE(base == base);
    EXPECT_FALSE(base != base);
    const struct {
        const char* what;
        // Lambdas without captures convert to this plain function pointer.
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
    // The last byte of the field still counts.
    b.name[sizeof(b.name) - 1] = 'y';
    EXPECT_TRUE(a != b);
}

}  // namespace
