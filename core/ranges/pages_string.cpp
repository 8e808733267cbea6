/*
 * Turns free page text into page ranges in fixed stages: stray characters go and separators are
 * unified, the rest is read into clamped ranges, the ranges are normalised, and surplus pages are
 * cut from the low end. Each stage leans on the one before it, as the reader knows only digits,
 * commas and hyphens. The returned text is built from the final list, so it shows what was kept,
 * not what was typed.
 */
#include "core/ranges/pages_string.h"

#include "util/text/text_helpers.h"

#include <algorithm>
#include <limits>

namespace
{
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsSeparator(char c)
{
    return c == ';' || c == ',' || c == '-' || c == ' ';
}

unsigned long Clamp(unsigned long value, unsigned short lowest, unsigned short highest)
{
    if (value < lowest)
        return lowest;
    return value > highest ? highest : value;
}

// Leaves digits and single separators in a form where every separator stands between two items.
void CleanCharacters(std::string& text)
{
    std::string kept;
    for (char c : text)
        if (IsDigit(c) || IsSeparator(c))
            kept.push_back(c);
    text.swap(kept);

    // Shortens the first run of each separator. Later runs do no harm: the reader passes over the
    // empty items between repeated commas, and a repeated hyphen just starts the second number
    // again.
    for (char separator : {';', ',', '-', ' '})
    {
        const std::size_t first = text.find(separator);
        if (first == std::string::npos)
            continue;
        std::size_t end = first + 1;
        while (end < text.size() && text[end] == separator)
            ++end;
        text.erase(first + 1, end - first - 1);
    }

    std::size_t i = 0;
    // After an erase i stays put, because the next character has moved into its place. "007-010
    // 12" becomes "7-10,12", and a lone 0 vanishes, so "0-5" ends as "5".
    while (i < text.size())
    {
        const char c = text[i];
        if (c == '0' && (i == 0 || !IsDigit(text[i - 1])))
        {
            std::size_t end = i;
            while (end < text.size() && text[end] == '0')
                ++end;
            text.erase(i, end - i);
        }
        else if (IsDigit(c))
            ++i;
        else if (i == 0 || i + 1 == text.size())
            text.erase(i, 1);
        else if (c == ';')
            text[i++] = ',';
        else if (c == ' ')
        {
            // Both neighbours exist, since a separator at either end was erased above. A space
            // between digits parts two items, as in "1 3"; beside a hyphen or comma it is padding,
            // as in "1 - 3".
            if (IsDigit(text[i - 1]) && IsDigit(text[i + 1]))
                text[i++] = ',';
            else
                text.erase(i, 1);
        }
        else
            ++i;
    }
}

// One item while it is being read; the flags, not the values, tell which numbers were there.
struct Item
{
    unsigned long first = 0;
    unsigned long second = 0;
    bool hasFirst = false;
    bool hasSecond = false;
};

// An empty item names no page; an item with one number is that page. The lowest page applies to
// whole numbers only: clamping a number's first digits up to it would change the later ones.
void CloseItem(const Item& item, unsigned short lowest, unsigned short highest, PdPageRanges_t& ranges)
{
    if (!item.hasFirst && !item.hasSecond)
        return;
    // A lone second number stands for both ends, so "3,-5" gives pages 3 and 5. With a lowest page
    // of 3, "1-5" becomes 3-5.
    const unsigned long a = Clamp(item.hasFirst ? item.first : item.second, lowest, highest);
    const unsigned long b = item.hasSecond ? Clamp(item.second, lowest, highest) : a;
    ranges.push_back(PdPageRange(static_cast<unsigned short>(a), static_cast<unsigned short>(b)));
}

void ReadItems(const std::string& text, unsigned short lowest, unsigned short highest, PdPageRanges_t& ranges)
{
    Item item;
    bool inSecond = false;
    for (char c : text)
    {
        if (IsDigit(c))
        {
            unsigned long& number = inSecond ? item.second : item.first;
            (inSecond ? item.hasSecond : item.hasFirst) = true;
            // Capped as it grows, so that no number of digits overflows.
            number = std::min(number * 10 + static_cast<unsigned long>(c - '0'), static_cast<unsigned long>(highest));
        }
        else if (c == '-')
        {
            // A further hyphen discards the second number read so far: "1-3-5" is read as 1-5.
            inSecond = true;
            item.second = 0;
            item.hasSecond = false;
        }
        else if (c == ',')
        {
            CloseItem(item, lowest, highest, ranges);
            item = Item();
            inSecond = false;
        }
    }
    // The last item has no comma after it to close it.
    CloseItem(item, lowest, highest, ranges);
}

// Cuts from the low end until maxPages are left. The count is right only for ranges that run
// upwards and do not overlap. 1-3,5,8-10 holds 7 pages: a limit of 5 leaves an excess of 2 and
// shortens the first range to page 3, and a limit of 4 removes that range whole.
void LimitPageCount(PdPageRanges_t& ranges, unsigned long maxPages, unsigned short lowest, unsigned short highest)
{
    unsigned long count = 0;
    for (const PdPageRange& range : ranges)
        count += static_cast<unsigned long>(range.to - range.from) + 1;
    if (count <= maxPages)
        return;
    unsigned long excess = count - maxPages;
    while (!ranges.empty())
    {
        const unsigned long size = static_cast<unsigned long>(ranges.front().to - ranges.front().from) + 1;
        if (excess < size)
            break;
        excess -= size;
        ranges.pop_front();
    }
    // The excess is smaller than the first range here, so moving its start leaves at least one
    // page in it.
    if (!ranges.empty() && excess > 0)
        ranges.front().from = static_cast<unsigned short>(Clamp(ranges.front().from + excess, lowest, highest));
}
} // namespace

std::string PdValidatePagesString(const std::string& text, PdPageRanges_t* ranges, unsigned long maxPages,
                                  unsigned short highest, unsigned short lowest)
{
    if (lowest < 1 || lowest > 9)
        lowest = 1;
    // A highest page below the lowest would leave no page at all to clamp to.
    if (highest < lowest)
        highest = lowest;
    PdPageRanges_t local;
    PdPageRanges_t& list = ranges != nullptr ? *ranges : local;
    // Ranges the caller left in the list must not mix with the new ones.
    list.clear();

    std::string cleaned(text);
    TlTrim(cleaned);
    CleanCharacters(cleaned);
    ReadItems(cleaned, lowest, highest, list);
    PdNormalizeRanges(list);
    if (maxPages != std::numeric_limits<unsigned long>::max() && !list.empty())
        LimitPageCount(list, maxPages, lowest, highest);
    return PdRangesToString(list, nullptr, nullptr);
}
