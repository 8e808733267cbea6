#pragma once
// Scales a value between two units given by their denominators: the value counts steps of 1/from,
// the result steps of 1/to. Scaling down rounds half away from zero; scaling up by a ratio that is
// not whole truncates toward zero. Lengths in the record use the denominator 10000 (1/10000 mm).

#include <type_traits>

namespace tl_detail {
inline unsigned long long GreatestCommonDivisor(unsigned long long a, unsigned long long b)
{
    while (b != 0) {
        if (a == 1 || b == 1)
            return 1;
        const unsigned long long rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

// The value type each result type scales from: signed results take an int, unsigned an unsigned.
template <class Result> struct ScaledValue;
template <> struct ScaledValue<int> { using type = int; };
template <> struct ScaledValue<long long> { using type = int; };
template <> struct ScaledValue<unsigned int> { using type = unsigned int; };
}  // namespace tl_detail

template <class Result>
Result TlConvertFactor(typename tl_detail::ScaledValue<Result>::type value, unsigned int from, unsigned int to)
{
    using Value = typename tl_detail::ScaledValue<Result>::type;
    using Wide = std::conditional_t<std::is_signed<Value>::value, long long, unsigned long long>;
    if (from == to)
        return value;
    const unsigned long long reducedFrom = from == 0 ? 1 : from;
    const unsigned long long g = tl_detail::GreatestCommonDivisor(reducedFrom, to);
    const Wide f = static_cast<Wide>(reducedFrom / g);
    const Wide t = static_cast<Wide>(to / g);
    Wide product = static_cast<Wide>(value) * t;  // 64-bit, never overflows
    if (t < f) {
        const Wide half = f >> 1;
        if constexpr (std::is_signed<Value>::value)
            product += value < 0 ? -half : half;
        else
            product += half;
    }
    // The 32-bit results keep the low bits of the quotient.
    return static_cast<Result>(product / f);
}

inline int TlConvertFactor(int value, unsigned int from, unsigned int to)
{
    return TlConvertFactor<int>(value, from, to);
}

inline unsigned int TlConvertFactor(unsigned int value, unsigned int from, unsigned int to)
{
    return TlConvertFactor<unsigned int>(value, from, to);
}

inline unsigned int TlConvertFactor(unsigned short value, unsigned int from, unsigned int to)
{
    return TlConvertFactor<unsigned int>(value, from, to);
}
