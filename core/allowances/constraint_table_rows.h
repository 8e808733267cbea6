#pragma once
// The id rows of a constraint table and their compile-time checks: each row names a range of ids
// and either one entry list or a list of variants chosen by the installed options, the last of
// which always applies.

#include <cstddef>

// One entry list and the installed-option condition under which it applies.
template <class Entry, class Condition>
struct PdConstraintTableVariant {
    Condition when;
    const Entry* entries;
};

// One line of the id table: the ids it covers and either one table or variants tried in order.
template <class Entry, class Condition>
struct PdConstraintTableRow {
    using Variant_t = PdConstraintTableVariant<Entry, Condition>;

    int firstId;
    int lastId;
    const Entry* entries;
    const Variant_t* variants;
    std::size_t variantCount;

    constexpr PdConstraintTableRow(int first, int last, const Entry* table)
        : firstId(first), lastId(last), entries(table), variants(nullptr), variantCount(0)
    {
    }
    template <std::size_t N>
    constexpr PdConstraintTableRow(int first, int last, const Variant_t (&choices)[N])
        : firstId(first), lastId(last), entries(nullptr), variants(choices), variantCount(N)
    {
    }
};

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
