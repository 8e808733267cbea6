#pragma once
// The id rows of a constraint table and their compile-time checks: each row names a range of ids
// and either one entry list or a list of variants chosen by the installed options, the last of
// which always applies.

#include <cstddef>

#include "core/record/table_walks.h"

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

// The row whose ids hold `id`; null when none does.
template <class Row, std::size_t N>
constexpr const Row* PdFindConstraintRow(const Row (&rows)[N], int id)
{
    return PdFindIf(rows, [id](const Row& row) { return id >= row.firstId && id <= row.lastId; });
}

// The entry list a row gives: its one list, else the first variant whose condition `holds`, else
// `none`.
template <class Entry, class Condition, class Holds>
const Entry* PdSelectEntries(const PdConstraintTableRow<Entry, Condition>& row, Holds holds, const Entry* none)
{
    if (row.entries != nullptr)
        return row.entries;
    for (std::size_t i = 0; i < row.variantCount; ++i)
        if (holds(row.variants[i].when))
            return row.variants[i].entries;
    return none;
}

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

// Without installed options the last variant applies, so it must be the unconditional one.
template <class Row, std::size_t N, class Condition>
constexpr bool PdEveryVariantListEndsWith(const Row (&rows)[N], Condition always)
{
    for (const Row& row : rows)
        if (row.variantCount > 0 && row.variants[row.variantCount - 1].when != always)
            return false;
    return true;
}
