#pragma once
// Compile-time checks of a constraint table's id rows: each row names a range of ids and either
// one entry list or a list of variants chosen by the installed options, the last of which always
// applies.

#include <cstddef>

// The rows cover the ids 0 to lastId once each, in order.
template <class Row, std::size_t N>
constexpr bool PdRowsCoverEveryIdOnceInOrder(const Row (&rows)[N], int lastId)
{
    int next = 0;
    for (const Row& row : rows) {
        if (row.firstId != next || row.lastId < row.firstId)
            return false;
        next = row.lastId + 1;
    }
    return next == lastId + 1;
}

template <class Row, std::size_t N>
constexpr std::size_t PdCountRowsWithVariants(const Row (&rows)[N])
{
    std::size_t count = 0;
    for (const Row& row : rows)
        count += row.variantCount > 0 ? 1 : 0;
    return count;
}

template <class Row, std::size_t N>
constexpr std::size_t PdCountVariants(const Row (&rows)[N])
{
    std::size_t count = 0;
    for (const Row& row : rows)
        count += row.variantCount;
    return count;
}

// Without installed options the last variant applies, so it must be the unconditional one.
template <class Row, std::size_t N, class Condition>
constexpr bool PdEveryVariantListEndsWith(const Row (&rows)[N], Condition always)
{
    for (const Row& row : rows)
        if (row.variantCount > 0 && row.variants[row.variantCount - 1].when != always)
            return false;
    return true;
}
