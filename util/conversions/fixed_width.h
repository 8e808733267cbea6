#pragma once
// Fixed-point numbers: integers in a caller's scale written as decimal text with a least and a most
// number of decimals. The text never depends on the process locale: the decimal mark is a point.

#include <cstdint>
#include <string>

class TlFixedWidth {
public:
    // The most digits either part of a number may have: those of the largest unsigned 64-bit
    // value, less one (19).
    static std::uint64_t GetMaxSubLen();

    // The text of value × multiplier / divisor (a multiplier or divisor of 0 counts as 1) with at
    // least `minDecimals` decimals and at most `maxDecimals`; decimals beyond the least are kept
    // only up to the last one that is not 0. A `maxDecimals` of all bits set allows as many as the
    // divisor needs (its decimal digits less one, so 2 for 100). Both are capped at GetMaxSubLen().
    // Divisor 100, least 0: 150 gives "1.5", 100 gives "1", 125 gives "1.25". The last argument
    // has no effect.
    static std::string FormatNumber(std::int64_t value, std::int64_t multiplier, std::uint64_t divisor,
                                    std::uint64_t minDecimals, std::uint64_t maxDecimals, std::uint64_t reserved);

    // One step of it: magnitude / divisor with exactly `decimals` decimals, rounded to nearest
    // (halves up when there are none), "-" in front when `negative`.
    static std::string Format(std::uint64_t magnitude, std::uint64_t divisor, std::uint64_t decimals, bool negative,
                              std::uint64_t reserved);
};
