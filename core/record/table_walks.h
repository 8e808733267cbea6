#pragma once
// The walks every row table shares: how many rows a predicate holds for, the sum of a per-row
// number, and the first row a predicate holds for. Rows are a built-in array or a std::array;
// all of it is constexpr, so a table's totals are checked where the table is written.

#include <cstddef>
#include <iterator>

// How many rows `holds(row)` is true for.
template <class Rows, class Pred>
constexpr std::size_t PdCountIf(const Rows& rows, Pred holds)
{
    std::size_t count = 0;
    for (const auto& row : rows)
        count += holds(row) ? 1 : 0;
    return count;
}

// The sum of `numberOf(row)` over the rows.
template <class Rows, class NumberOf>
constexpr std::size_t PdSumOver(const Rows& rows, NumberOf numberOf)
{
    std::size_t sum = 0;
    for (const auto& row : rows)
        sum += static_cast<std::size_t>(numberOf(row));
    return sum;
}

// The index of the first row `holds(row)` is true for; std::size(rows) when there is none. Take
// the index where a compile-time answer must compare it: a pointer into the table compared at
// compile time is not a constant expression once the undefined-behaviour checks instrument it.
template <class Rows, class Pred>
constexpr std::size_t PdFindIndexIf(const Rows& rows, Pred holds)
{
    std::size_t index = 0;
    for (const auto& row : rows) {
        if (holds(row))
            return index;
        ++index;
    }
    return index;
}

// The first row `holds(row)` is true for; null when there is none.
template <class Rows, class Pred>
constexpr auto PdFindIf(const Rows& rows, Pred holds) -> decltype(&*std::begin(rows))
{
    for (const auto& row : rows)
        if (holds(row))
            return &row;
    return nullptr;
}
