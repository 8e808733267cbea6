#pragma once
// Big-endian values in a byte buffer. The position always advances by the value's size, so a
// failed write or a null buffer still yields the size needed.

#include <cstddef>
#include <string>
#include <type_traits>

template <typename T>
bool PdWriteToByteStream(const T& value, unsigned char* buffer, std::size_t size, std::size_t& position)
{
    static_assert(std::is_integral<T>::value, "integral values only");
    const std::size_t start = position;
    position += sizeof(T);
    if (position > size || position < start)
        return false;
    if (buffer != nullptr)
    {
        using Unsigned_t = typename std::make_unsigned<typename std::conditional<std::is_same<T, bool>::value, unsigned char, T>::type>::type;
        Unsigned_t bits = static_cast<Unsigned_t>(value);
        for (std::size_t i = sizeof(T); i > 0; --i)
        {
            buffer[start + i - 1] = static_cast<unsigned char>(bits & 0xFFu);
            bits = static_cast<Unsigned_t>(bits >> 4 >> 4);
        }
    }
    return true;
}

template <typename T>
T PdReadFromByteStream(const unsigned char* bytes, std::size_t size, std::size_t& position, const T& defaultValue)
{
    static_assert(std::is_integral<T>::value, "integral values only");
    const std::size_t start = position;
    position += sizeof(T);
    if (position > size || position < start || bytes == nullptr)
        return defaultValue;
    using Unsigned_t = typename std::make_unsigned<typename std::conditional<std::is_same<T, bool>::value, unsigned char, T>::type>::type;
    Unsigned_t bits = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bits = static_cast<Unsigned_t>((bits << 4 << 4) | bytes[start + i]);
    if (std::is_same<T, bool>::value)
        return static_cast<T>(bits != 0);
    return static_cast<T>(bits);
}

// A byte string is stored as its bytes and one terminating 0 byte.
bool PdWriteToByteStream(const std::string& value, unsigned char* buffer, std::size_t size, std::size_t& position);
std::string PdReadFromByteStream(const unsigned char* bytes, std::size_t size, std::size_t& position,
                                 const std::string& defaultValue);
