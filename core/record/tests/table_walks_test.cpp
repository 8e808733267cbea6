#include "core/record/table_walks.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>

namespace {

struct Row {
    int key;
    unsigned int weight;
};

constexpr Row sc_rows[] = {{3, 1}, {5, 2}, {3, 4}, {7, 0}};

constexpr auto KeyIs(int key)
{
    return [key](const Row& row) { return row.key == key; };
}

}  // namespace

TEST(PdTableWalks, CountsAndSumsOverEveryRow)
{
    static_assert(PdCountIf(sc_rows, KeyIs(3)) == 2, "both rows of key 3, the last included");
    static_assert(PdCountIf(sc_rows, KeyIs(4)) == 0, "");
    static_assert(PdSumOver(sc_rows, [](const Row& row) { return row.weight; }) == 7, "");
    constexpr std::array<Row, 0> none{};
    static_assert(PdCountIf(none, KeyIs(3)) == 0 && PdSumOver(none, [](const Row& row) { return row.weight; }) == 0,
                  "an empty table");
    EXPECT_EQ(PdCountIf(sc_rows, [](const Row& row) { return row.weight > 0; }), 3u);
}

TEST(PdTableWalks, FindsTheFirstMatchingRowOrNone)
{
    static_assert(PdFindIndexIf(sc_rows, KeyIs(3)) == 0, "the first of two rows");
    static_assert(PdFindIndexIf(sc_rows, KeyIs(7)) == 3, "the last row");
    static_assert(PdFindIndexIf(sc_rows, KeyIs(4)) == std::size(sc_rows), "none: the row count");
    EXPECT_EQ(PdFindIf(sc_rows, KeyIs(3)), &sc_rows[0]);
    EXPECT_EQ(PdFindIf(sc_rows, KeyIs(7)), &sc_rows[3]);
    EXPECT_EQ(PdFindIf(sc_rows, KeyIs(4)), nullptr);

    static constexpr std::array<Row, 2> sc_array = {{{1, 0}, {2, 0}}};
    EXPECT_EQ(PdFindIf(sc_array, KeyIs(2)), &sc_array[1]);
    EXPECT_EQ(PdFindIf(std::array<Row, 0>{}, KeyIs(2)), nullptr);
}
