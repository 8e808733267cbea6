#pragma once
// Stateless value helpers: minimum, maximum and clamp by reference, rounding to an integer type,
// sign test for any integer type, tolerance comparison and the unused-argument marker.

#include <cmath>
#include <limits>
#include <type_traits>

// Minimum and maximum return a reference to one of their arguments, never a copy. Both are
// written with `b > a`, so equal values give TlMin the second and TlMax the first argument, and a
// NaN operand gives TlMin b and TlMax a.
template <class T>
const T& TlMin(const T& a, const T& b)
{
    return (b > a) ? a : b;
}

template <class T>
const T& TlMax(const T& a, const T& b)
{
    return (b > a) ? b : a;
}

template <class T, class... Rest>
const T& TlMin(const T& a, const T& b, const T& c, const Rest&... rest)
{
    return TlMin(TlMin(a, b), c, rest...);
}

template <class T, class... Rest>
const T& TlMax(const T& a, const T& b, const T& c, const Rest&... rest)
{
    return TlMax(TlMax(a, b), c, rest...);
}

// With crossed bounds (lower > upper) the upper bound wins.
template <class T>
const T& TlLimit(const T& value, const T& lower, const T& upper)
{
    return TlMin(TlMax(value, lower), upper);
}

namespace tl_detail {
// Truncates toward zero into T when the value fits; `fits` reports whether it did.
template <class T>
T TruncateIfRepresentable(double value, bool& fits)
{
    const double truncated = std::trunc(value);
    fits = !std::isnan(truncated) && truncated >= static_cast<double>(std::numeric_limits<T>::lowest()) &&
           truncated <= static_cast<double>(std::numeric_limits<T>::max());
    return fits ? static_cast<T>(truncated) : T{};
}
}  // namespace tl_detail

// Rounds half away from zero. A rounding step that would leave the range of T falls back to the
// truncated value (255.7 gives 255 for unsigned char), and an unsigned T takes (-1, 0) to 0.
// Values that do not fit T even when truncated, and NaN, give the nearest end of T or 0.
template <class T>
T TlRound(double value)
{
    static_assert(std::is_integral<T>::value, "TlRound rounds to integer types");
    bool roundedFits = false;
    const T rounded = tl_detail::TruncateIfRepresentable<T>(value >= 0 ? value + 0.5 : value - 0.5, roundedFits);
    if (roundedFits)
        return rounded;
    bool truncatedFits = false;
    const T truncated = tl_detail::TruncateIfRepresentable<T>(value, truncatedFits);
    if (truncatedFits)
        return truncated;
    if (std::isnan(value))
        return T{};
    return value > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::lowest();
}

// Lets templates ask for the sign of any of their integer types without a warning for unsigned.
inline bool TlIsLessThanZero(int value) { return value < 0; }
inline bool TlIsLessThanZero(long value) { return value < 0; }
inline bool TlIsLessThanZero(long long value) { return value < 0; }
inline bool TlIsLessThanZero(unsigned char) { return false; }
inline bool TlIsLessThanZero(unsigned short) { return false; }
inline bool TlIsLessThanZero(unsigned int) { return false; }
inline bool TlIsLessThanZero(unsigned long) { return false; }
inline bool TlIsLessThanZero(unsigned long long) { return false; }

// Inclusive tolerance; NaN on either side is never nearly equal.
template <class T, class Tolerance>
bool TlIsNearlyEqual(const T& a, const T& b, const Tolerance& tolerance)
{
    if (a == b)
        return true;
    if (b > a)
        return tolerance >= b - a;
    if (a > b)
        return tolerance >= a - b;
    return false;
}

// Marks parameters that an implementation does not need.
template <class... Args>
void TlUnusedVar(const Args&...)
{
}
