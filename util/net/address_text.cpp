#include "util/net/address_text.h"

#include <cstdio>
#include <vector>

#include "util/base/integer_power.h"
#include "util/codecs/hex.h"

namespace {
// Digits that count once leading zeros are dropped; a longer number would wrap inside the 64-bit
// decoder and could pass as a small one.
std::string::size_type SignificantDigits(const std::string& digits)
{
    const std::string::size_type first = digits.find_first_not_of('0');
    return first == std::string::npos ? 0 : digits.size() - first;
}

// A whole text of hexadecimal digits (either case) with at most `maxDigits` significant ones.
bool DecodeHexNumber(const std::string& text, std::string::size_type maxDigits, unsigned long long& value)
{
    bool ok = false;
    value = TlHexDecode(text, &ok);
    return ok && SignificantDigits(text) <= maxDigits;
}
}  // namespace

std::string TlIp4ToString(unsigned char first, unsigned char second, unsigned char third, unsigned char fourth)
{
    if (first == 0 && second == 0 && third == 0 && fourth == 0)
        return std::string();
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d.%d.%d.%d", first, second, third, fourth);
    return std::string(buffer);
}

std::string TlMacAddressToString(unsigned char b0, unsigned char b1, unsigned char b2, unsigned char b3,
                                 unsigned char b4, unsigned char b5)
{
    char buffer[18];
    std::snprintf(buffer, sizeof buffer, "%02X:%02X:%02X:%02X:%02X:%02X", b0, b1, b2, b3, b4, b5);
    return std::string(buffer);
}

std::string TlMacAddressToString(const unsigned char (&mac)[6])
{
    return TlMacAddressToString(mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
}

void TlMacAddressFromString(const std::string& text, unsigned char (&mac)[6])
{
    for (unsigned char& byte : mac)
        byte = 0;
    if (text.empty())
        return;

    unsigned char parsed[6] = {};
    if (text.find_first_of(":-") != std::string::npos) {
        std::vector<std::string> groups;
        std::string::size_type start = 0;
        for (;;) {
            const std::string::size_type separator = text.find_first_of(":-", start);
            groups.push_back(separator == std::string::npos ? text.substr(start)
                                                            : text.substr(start, separator - start));
            if (separator == std::string::npos)
                break;
            start = separator + 1;
        }
        if (groups.size() != 6)
            return;
        for (std::size_t i = 0; i < 6; ++i) {
            unsigned long long value = 0;
            if (!DecodeHexNumber(groups[i], 2, value))
                return;
            parsed[i] = static_cast<unsigned char>(value);
        }
    } else {
        unsigned long long value = 0;
        if (!DecodeHexNumber(text, 12, value) || value >= TlPow(256, 6))
            return;
        for (int i = 5; i >= 0; --i) {
            parsed[i] = static_cast<unsigned char>(value & 0xFFu);
            value >>= 8;
        }
    }
    for (std::size_t i = 0; i < 6; ++i)
        mac[i] = parsed[i];
}
