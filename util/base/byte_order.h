#pragma once
// Network (big-endian) byte order for every multi-byte value of the settings record, its byte
// forms and the socket layer. Signed values are reinterpreted bit for bit, never converted by value.

#include <cstring>

namespace tl_detail {
constexpr bool kHostIsLittleEndian = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__;
}

inline unsigned short TlNetworkToHost16(unsigned short value)
{
    return tl_detail::kHostIsLittleEndian ? __builtin_bswap16(value) : value;
}

inline unsigned int TlNetworkToHost32(unsigned int value)
{
    return tl_detail::kHostIsLittleEndian ? __builtin_bswap32(value) : value;
}

inline unsigned long long TlNetworkToHost64(unsigned long long value)
{
    return tl_detail::kHostIsLittleEndian ? __builtin_bswap64(value) : value;
}

inline char TlNetworkToHost(char value) { return value; }
inline signed char TlNetworkToHost(signed char value) { return value; }
inline unsigned char TlNetworkToHost(unsigned char value) { return value; }
inline bool TlNetworkToHost(bool value) { return value; }
inline unsigned short TlNetworkToHost(unsigned short value) { return TlNetworkToHost16(value); }
inline unsigned int TlNetworkToHost(unsigned int value) { return TlNetworkToHost32(value); }
inline unsigned long long TlNetworkToHost(unsigned long long value) { return TlNetworkToHost64(value); }

inline int TlNetworkToHost(int value)
{
    unsigned int bits;
    std::memcpy(&bits, &value, sizeof bits);
    bits = TlNetworkToHost32(bits);
    std::memcpy(&value, &bits, sizeof bits);
    return value;
}

// The conversion is its own inverse, so host to network is the same operation.
template <class T>
T TlHostToNetwork(T value)
{
    return TlNetworkToHost(value);
}
