/*
 * Does the arithmetic on page ranges and on lists of them. PdNormalizeRanges brings a list to
 * sorted, separate ranges; PdDoRemoveFromRange applies it before and after cutting, and
 * PdAreRangesEqual can use it to compare by pages covered. Intersection, ordering and text work on
 * copies, since copying a range puts its ends in order, while += and -= change the ends in place.
 */
#include "core/ranges/page_range.h"

#include <algorithm>

PdPageRange& PdPageRange::Normalize()
{
    if (to < from)
        std::swap(from, to);
    return *this;
}

bool PdPageRange::IntersectsWith(const PdPageRange& other) const
{
    const PdPageRange a(*this);
    const PdPageRange b(other);
    return a.to >= b.from && a.from <= b.to;
}

bool PdPageRange::operator<(const PdPageRange& other) const
{
    const PdPageRange a(*this);
    const PdPageRange b(other);
    return a.from != b.from ? a.from < b.from : a.to < b.to;
}

namespace
{
unsigned short AddPage(unsigned short value, unsigned short n)
{
    if (value == 0)
        return n;
    const unsigned long sum = static_cast<unsigned long>(value) + n;
    // Past 65535 the end becomes 0, which IsValid rejects, instead of wrapping to a low page:
    // 65530 plus 10 gives 0, not 4.
    return sum > 65535u ? 0 : static_cast<unsigned short>(sum);
}

unsigned short SubtractPage(unsigned short value, unsigned short n)
{
    if (value == 0)
        return n;
    // Page 1 is the lowest valid result: 5 minus 4 gives 1, 5 minus 5 gives 0.
    return n < value ? static_cast<unsigned short>(value - n) : 0;
}
} // namespace

PdPageRange& PdPageRange::operator+=(unsigned short n)
{
    if (n != 0)
    {
        from = AddPage(from, n);
        to = AddPage(to, n);
    }
    return *this;
}

PdPageRange& PdPageRange::operator-=(unsigned short n)
{
    if (n != 0)
    {
        from = SubtractPage(from, n);
        to = SubtractPage(to, n);
    }
    return *this;
}

PdPageRange PdPageRange::operator+(unsigned short n) const
{
    PdPageRange copy(*this);
    copy += n;
    // An overflow can reverse the ends: 65530-65535 plus 3 gives 65533 and 0, reordered to 0 and
    // 65533 and still invalid.
    return copy.Normalize();
}

void PdNormalizeRanges(PdPageRanges_t& ranges)
{
    if (ranges.empty())
        return;
    std::for_each(ranges.begin(), ranges.end(), Normalizer());
    ranges.sort();

    bool merged = true;
    // A merged range has grown and may now overlap a further one, so the search restarts: 1-5, 3-9
    // and 8-12 become 1-9 and 8-12, then 1-12.
    while (merged)
    {
        merged = false;
        for (auto current = ranges.begin(); current != ranges.end() && !merged; ++current)
        {
            for (auto later = std::next(current); later != ranges.end(); ++later)
            {
                if (current->IntersectsWith(*later))
                {
                    current->from = std::min(current->from, later->from);
                    current->to = std::max(current->to, later->to);
                    ranges.erase(later);
                    merged = true;
                    break;
                }
            }
        }
    }

    auto current = ranges.begin();
    while (current != ranges.end())
    {
        auto next = std::next(current);
        // After a join current stays where it is, so a whole chain collapses: 1-2, 3-4 and 5-6
        // become 1-6.
        if (next != ranges.end() && current->to != 65535 && next->from == current->to + 1)
        {
            current->to = next->to;
            ranges.erase(next);
        }
        else
            current = next;
    }
}

bool PdAreRangesEqual(const PdPageRanges_t& a, const PdPageRanges_t& b, PdAreRangesEqual_e mode)
{
    // Compares entry by entry in stored order: 1-2,3 and 1-3 differ here but match once
    // normalised. The size test comes first because std::equal reads as many entries of b as a
    // has.
    if (mode == EqualRanges)
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
    PdPageRanges_t na(a);
    PdPageRanges_t nb(b);
    PdNormalizeRanges(na);
    PdNormalizeRanges(nb);
    return PdAreRangesEqual(na, nb, EqualRanges);
}

bool operator==(const PdPageRanges_t& a, const PdPageRanges_t& b)
{
    return PdAreRangesEqual(a, b, EqualRanges);
}

bool PdDoRangesIntersect(const PdPageRanges_t& a, const PdPageRanges_t& b)
{
    for (const PdPageRange& x : a)
        for (const PdPageRange& y : b)
            if (x.IntersectsWith(y))
                return true;
    return false;
}

void PdDoRemoveFromRange(PdPageRanges_t& from, const PdPageRanges_t& remove)
{
    PdNormalizeRanges(from);
    // The copy keeps the removals intact while the loop edits the other list, even when both
    // arguments are the same list.
    const PdPageRanges_t removals(remove);
    for (const PdPageRange& given : removals)
    {
        const PdPageRange r(given);
        // Pieces appended at the end are visited in the same pass.
        for (auto l = from.begin(); l != from.end();)
        {
            if (!l->IntersectsWith(r))
            {
                ++l;
                continue;
            }
            // The left part survives, and a right part is appended before l->to is cut, because it
            // needs the old end: 1-10 without 4-6 leaves 1-3 and appends 7-10.
            if (l->from < r.from)
            {
                if (r.to < l->to)
                    from.push_back(PdPageRange(static_cast<unsigned short>(r.to + 1), l->to));
                l->to = static_cast<unsigned short>(r.from - 1);
                ++l;
            }
            else if (r.to >= l->to)
                l = from.erase(l);
            else
            {
                // Only the front is covered: 4-10 without 2-6 leaves 7-10.
                l->from = static_cast<unsigned short>(r.to + 1);
                ++l;
            }
        }
    }
    // Appended pieces stand out of order until this sorts them.
    PdNormalizeRanges(from);
}

PdPageRanges_t& operator+=(PdPageRanges_t& ranges, unsigned short n)
{
    for (PdPageRange& range : ranges)
        range += n;
    return ranges;
}

PdPageRanges_t& operator-=(PdPageRanges_t& ranges, unsigned short n)
{
    for (PdPageRange& range : ranges)
        range -= n;
    return ranges;
}

std::string PdRangeToString(const PdPageRange& range, const char* separator)
{
    if (!range.IsValid())
        return std::string();
    const PdPageRange sorted(range);
    if (sorted.from == sorted.to)
        return std::to_string(sorted.from);
    return std::to_string(sorted.from) + (separator != nullptr ? separator : "-") + std::to_string(sorted.to);
}

std::string PdRangesToString(const PdPageRanges_t& ranges, const char* rangeSeparator, const char* listSeparator)
{
    std::string text;
    for (const PdPageRange& range : ranges)
    {
        const std::string item = PdRangeToString(range, rangeSeparator);
        if (item.empty())
            continue;
        // Tests the text built so far, so a skipped first range leaves no leading separator.
        if (!text.empty())
            text += listSeparator != nullptr ? listSeparator : ",";
        text += item;
    }
    return text;
}
