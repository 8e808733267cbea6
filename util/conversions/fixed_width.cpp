#include "util/conversions/fixed_width.h"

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
