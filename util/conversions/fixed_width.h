#pragma once
// Fixed-point numbers: integers in a caller's scale written as decimal text with a least and a most
// number of decimals, and decimal text read back into integer and fraction digits. The text never
// depends on the process locale: the decimal mark is a point when written, a point or a comma when read.

#include <cstdint>
#include <string>

class TlFixedWidth {
public:
    enum ConvertResult_e {
        FixedWidthConverted = 0,
        FixedWidthNoDigit = 1,
        FixedWidthTooLarge = 2,
        FixedWidthTooSmall = 3,
        FixedWidthTooManyDecimals = 4,
    };

    // Reads the number at the start of `text` (white space around it ignored): leading minus signs
    // toggle the sign, a comma or a point is the decimal mark, the first other character ends it
    // ("12abc" reads 12). The digits read before a stop or an error remain; an integer part with
    // more than GetMaxSubLen() digits saturates to all bits set.
    int Convert(const std::string& text);

    // The number read times `scale`, rounded half up; beyond 64 (32) bits it saturates.
    std::int64_t ToLongLong(std::uint64_t scale) const;
    int ToInt(std::uint64_t scale) const;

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

private:
    std::uint64_t m_integer = 0;
    std::uint64_t m_fraction = 0;
    std::uint64_t m_integerDigits = 0;
    std::uint64_t m_fractionDigits = 0;
    bool m_negative = false;
};
