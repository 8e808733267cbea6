#include "util/conversions/fixed_width.h"

#include "util/base/integer_power.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

std::uint64_t TlFixedWidth::GetMaxSubLen()
{
    static const std::uint64_t nMaxSubLen = [] {
        const std::string largest = std::to_string(std::numeric_limits<std::uint64_t>::max());
        return largest.empty() ? std::uint64_t{30} : std::min<std::uint64_t>(largest.size() - 1, 30);
    }();
    return nMaxSubLen;
}

std::string TlFixedWidth::Format(std::uint64_t magnitude, std::uint64_t divisor, std::uint64_t decimals,
                                 bool negative, std::uint64_t /*reserved*/)
{
    if (divisor == 0)
        divisor = 1;
    std::string text = negative ? "-" : "";
    char buffer[400];
    std::to_chars_result written{};
    if (decimals > 0) {
        const double quotient = static_cast<double>(magnitude) / static_cast<double>(divisor);
        written = std::to_chars(buffer, buffer + sizeof(buffer), quotient, std::chars_format::fixed,
                                static_cast<int>(std::min<std::uint64_t>(decimals, GetMaxSubLen())));
    } else {
        // Whole 64 bits: a rounded quotient beyond 32 bits is still the right number.
        const std::uint64_t rounded = magnitude / divisor + (magnitude % divisor >= divisor - divisor / 2 ? 1 : 0);
        written = std::to_chars(buffer, buffer + sizeof(buffer), rounded);
    }
    if (written.ec != std::errc())
        return std::string();
    return text.append(buffer, written.ptr);
}

std::string TlFixedWidth::FormatNumber(std::int64_t value, std::int64_t multiplier, std::uint64_t divisor,
                                       std::uint64_t minDecimals, std::uint64_t maxDecimals, std::uint64_t reserved)
{
    if (divisor == 0)
        divisor = 1;
    if (multiplier == 0)
        multiplier = 1;
    std::uint64_t upper = 0;
    std::uint64_t lower = 0;
    if (maxDecimals == std::numeric_limits<std::uint64_t>::max()) {
        upper = static_cast<std::uint64_t>(std::log10(static_cast<double>(std::max<std::uint64_t>(1, divisor - 1)))) + 1;
        lower = minDecimals;
    } else {
        upper = maxDecimals;
        lower = std::min(minDecimals, maxDecimals);
    }
    upper = std::min(upper, GetMaxSubLen());
    lower = std::min(lower, GetMaxSubLen());

    const bool negative = (value < 0) != (multiplier < 0);
    // Magnitudes in unsigned arithmetic: the smallest value has no positive counterpart.
    const auto magnitudeOf = [](std::int64_t v) {
        return v < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    };
    const std::uint64_t magnitude = magnitudeOf(value) * magnitudeOf(multiplier);

    std::string result = Format(magnitude, divisor, lower, negative, reserved);
    for (std::uint64_t decimals = lower + 1; decimals <= upper; ++decimals) {
        const std::string text = Format(magnitude, divisor, decimals, negative, reserved);
        if (!text.empty() && text.back() != '0')
            result = text;
    }
    return result;
}

int TlFixedWidth::Convert(const std::string& text)
{
    *this = TlFixedWidth();
    const auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isSpace(text[begin]))
        ++begin;
    while (end > begin && isSpace(text[end - 1]))
        --end;

    bool markSeen = false;
    bool digitSeen = false;
    for (std::size_t i = begin; i < end; ++i) {
        const char c = text[i];
        if (c == ',' || c == '.') {
            if (markSeen)
                break;
            markSeen = true;
        } else if (c == '-') {
            if (digitSeen || markSeen)
                break;
            m_negative = !m_negative;
        } else if (c >= '0' && c <= '9') {
            const unsigned digit = static_cast<unsigned>(c - '0');
            if (markSeen) {
                if (m_fractionDigits >= GetMaxSubLen())
                    return FixedWidthTooManyDecimals;
                m_fraction = m_fraction * 10 + digit;
                ++m_fractionDigits;
            } else {
                const std::uint64_t next = m_integer * 10 + digit;
                if (m_integerDigits == GetMaxSubLen() || next / 10 != m_integer) {
                    m_integer = std::numeric_limits<std::uint64_t>::max();
                    return m_negative ? FixedWidthTooSmall : FixedWidthTooLarge;
                }
                m_integer = next;
                ++m_integerDigits;
            }
            digitSeen = true;
        } else {
            break;
        }
    }
    return digitSeen ? FixedWidthConverted : FixedWidthNoDigit;
}

std::int64_t TlFixedWidth::ToLongLong(std::uint64_t scale) const
{
    constexpr std::uint64_t largest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    const std::int64_t saturated =
        m_negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    if (scale == 0)
        return 0;
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    if (__builtin_mul_overflow(m_integer, scale, &a) || __builtin_mul_overflow(m_fraction, scale, &b))
        return saturated;
    const std::uint64_t p = TlPow(10, m_fractionDigits);
    if (b != 0 && p != 0) {
        // (b + p/2) / p without the sum overflowing.
        const std::uint64_t rounded = b / p + (b % p >= p - p / 2 ? 1 : 0);
        if (__builtin_add_overflow(a, rounded, &a))
            return saturated;
    }
    if (a > largest)
        return saturated;
    return m_negative ? -static_cast<std::int64_t>(a) : static_cast<std::int64_t>(a);
}

int TlFixedWidth::ToInt(std::uint64_t scale) const
{
    const std::int64_t value = ToLongLong(scale);
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
}
