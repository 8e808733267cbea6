#include "util/codecs/hex.h"

namespace {
constexpr char sc_hexDigits[] = "0123456789ABCDEF";

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
}  // namespace

std::string HexEncode(unsigned char byte)
{
    return std::string{sc_hexDigits[byte >> 4], sc_hexDigits[byte & 0x0F]};
}

std::string TlHexEncode(const unsigned char* data, unsigned long length)
{
    std::string text;
    if (data == nullptr)
        return text;
    text.reserve(static_cast<std::string::size_type>(length) * 2);
    for (unsigned long i = 0; i < length; ++i)
        text += HexEncode(data[i]);
    return text;
}

std::string TlHexEncode(unsigned long long value)
{
    int highestByte = 7;
    while (highestByte > 0 && ((value >> (highestByte * 8)) & 0xFF) == 0)
        --highestByte;
    std::string text;
    for (int byte = highestByte; byte >= 0; --byte)
        text += HexEncode(static_cast<unsigned char>(value >> (byte * 8)));
    return text;
}

unsigned int HexDecode(char digit, bool* valid)
{
    if (valid != nullptr)
        *valid = true;
    if (digit >= '0' && digit <= '9')
        return static_cast<unsigned int>(digit - '0');
    if (digit >= 'A' && digit <= 'F')
        return static_cast<unsigned int>(digit - 'A' + 10);
    if (digit >= 'a' && digit <= 'f')
        return static_cast<unsigned int>(digit - 'a' + 10);
    if (valid != nullptr)
        *valid = false;
    return 0;
}

unsigned long long TlHexDecode(const std::string& text, bool* ok)
{
    bool allDigits = !text.empty();
    unsigned long long value = 0;
    for (char c : text) {
        bool valid = false;
        const unsigned int digit = HexDecode(c, &valid);
        if (!valid) {
            allDigits = false;
            continue;
        }
        value = (value << 4) | digit;
    }
    if (ok != nullptr)
        *ok = allDigits;
    return value;
}

unsigned long TlHexDecode(const std::string& text, unsigned char* buffer, unsigned long size)
{
    unsigned long pairs = 0;
    bool haveHigh = false;
    unsigned int high = 0;
    for (char c : text) {
        if (!IsHexDigit(c))
            continue;
        const unsigned int digit = HexDecode(c, nullptr);
        if (!haveHigh) {
            high = digit;
            haveHigh = true;
            continue;
        }
        if (buffer != nullptr && pairs < size)
            buffer[pairs] = static_cast<unsigned char>((high << 4) | digit);
        ++pairs;
        haveHigh = false;
    }
    return pairs;
}
