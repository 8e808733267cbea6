/*
 * Holds a range as two plain page numbers and attaches lists of ranges to setting values through
 * PdRangeOf. Page 0 stands for no page, so a default range is invalid until filled. Direct writes
 * or shifts can leave the ends reversed; copy construction and Normalize put them in order, and
 * PdNormalizeRanges does so for a whole list, also sorting and joining it.
 */
#pragma once
// Page ranges and lists of them: the pages on which a page-specific setting applies.

#include <list>
#include <string>
#include <utility>

class PdPageRange
{
public:
    PdPageRange() = default;
    explicit PdPageRange(unsigned short page) : from(page), to(page) {}
    PdPageRange(unsigned short a, unsigned short b) : from(a < b ? a : b), to(a < b ? b : a) {}
    // A copy is always normalised.
    PdPageRange(const PdPageRange& other)
        : from(other.from < other.to ? other.from : other.to), to(other.from < other.to ? other.to : other.from)
    {
    }
    // Copies the ends as they stand, unlike the copy constructor, so a reversed range stays
    // reversed.
    PdPageRange& operator=(const PdPageRange& other) = default;

    bool IsValid() const { return from != 0 && to != 0; }
    bool IsNormalized() const { return to >= from; }
    PdPageRange& Normalize();
    bool IntersectsWith(const PdPageRange& other) const;

    // Compares the stored ends: 3-7 and a reversed 7-3 are unequal, although operator< puts
    // neither before the other.
    bool operator==(const PdPageRange& other) const { return from == other.from && to == other.to; }
    bool operator!=(const PdPageRange& other) const { return !(*this == other); }
    bool operator<(const PdPageRange& other) const;

    PdPageRange& operator+=(unsigned short n);
    PdPageRange& operator-=(unsigned short n);
    PdPageRange operator+(unsigned short n) const;

    unsigned short from = 0;
    unsigned short to = 0;
};

struct Normalizer
{
    void operator()(PdPageRange& range) const { range.Normalize(); }
};

using PdPageRanges_t = std::list<PdPageRange>;

// A value and the pages on which it applies.
template <typename T>
struct PdRangeOf
{
    // Leaves a value of a built-in type such as unsigned int unset; assign it before reading it,
    // as the forms decoder does right after the entry is appended.
    PdRangeOf() {}
    PdRangeOf(const T& v, const PdPageRanges_t& r) : value(v), ranges(r) {}
    PdRangeOf(const PdRangeOf&) = default;
    PdRangeOf(PdRangeOf&&) = default;
    PdRangeOf& operator=(const PdRangeOf&) = default;
    PdRangeOf& operator=(PdRangeOf&&) = default;

    T value;
    PdPageRanges_t ranges;
};

enum PdAreRangesEqual_e
{
    EqualRanges = 0,
    EqualNormalizedRanges = 1,
};

void PdNormalizeRanges(PdPageRanges_t& ranges);
bool PdAreRangesEqual(const PdPageRanges_t& a, const PdPageRanges_t& b, PdAreRangesEqual_e mode);
bool operator==(const PdPageRanges_t& a, const PdPageRanges_t& b);
bool PdDoRangesIntersect(const PdPageRanges_t& a, const PdPageRanges_t& b);
// Leaves the first list normalised even when nothing is removed.
void PdDoRemoveFromRange(PdPageRanges_t& from, const PdPageRanges_t& remove);
PdPageRanges_t& operator+=(PdPageRanges_t& ranges, unsigned short n);
PdPageRanges_t& operator-=(PdPageRanges_t& ranges, unsigned short n);

// Text forms; a null separator means "-" between pages and "," between ranges. Invalid ranges
// give no text.
std::string PdRangeToString(const PdPageRange& range, const char* separator);
std::string PdRangesToString(const PdPageRanges_t& ranges, const char* rangeSeparator, const char* listSeparator);
