#include "util/net/address_checks.h"

#include <cstring>

#include "util/base/byte_order.h"

bool TlIsValidIp(const sockaddr* address, unsigned int length)
{
    if (address == nullptr)
        return false;
    if (length == sizeof(sockaddr_in)) {
        sockaddr_in v4;
        std::memcpy(&v4, address, sizeof v4);
        return TlIsValidIp4(v4.sin_addr.s_addr);
    }
    if (length == sizeof(sockaddr_in6)) {
        sockaddr_in6 v6;
        std::memcpy(&v6, address, sizeof v6);
        unsigned short words[8];
        std::memcpy(words, &v6.sin6_addr, sizeof words);
        return TlIsValidIp6(words);
    }
    return false;
}

bool TlIsValidIp4(unsigned int address)
{
    return address != 0;
}

bool TlIsValidIp6(const unsigned short (&words)[8])
{
    for (unsigned short word : words) {
        if (word != 0)
            return true;
    }
    return false;
}

bool TlIsLocalHost4(unsigned int address)
{
    return TlNetworkToHost(address) == 0x7F000001u;
}

bool TlIsLocalHost(const sockaddr_in* address)
{
    return address != nullptr && TlIsLocalHost4(address->sin_addr.s_addr);
}

bool TlIsLinkLocal4(unsigned int address)
{
    const unsigned int host = TlNetworkToHost(address);
    const unsigned int thirdOctet = (host >> 8) & 0xFFu;
    return (host >> 16) == 0xA9FEu && thirdOctet != 0 && thirdOctet != 0xFFu;
}

bool TlIsLinkLocal(const sockaddr_in* address)
{
    return address != nullptr && TlIsLinkLocal4(address->sin_addr.s_addr);
}

bool TlIsValidMac(const unsigned char (&mac)[6])
{
    bool allZero = true;
    bool allOnes = true;
    for (unsigned char byte : mac) {
        allZero = allZero && byte == 0x00;
        allOnes = allOnes && byte == 0xFF;
    }
    return !allZero && !allOnes;
}
