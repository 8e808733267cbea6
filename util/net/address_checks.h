#pragma once
// Tests on IPv4, IPv6 and MAC addresses. IPv4 addresses are 32-bit words in network byte order.

#include <netinet/in.h>
#include <sys/socket.h>

// The length decides, not the family field: 16 tests the IPv4 address, 28 the IPv6 address.
bool TlIsValidIp(const sockaddr* address, unsigned int length);
// Not 0.0.0.0.
bool TlIsValidIp4(unsigned int address);
// Not all eight words zero.
bool TlIsValidIp6(const unsigned short (&words)[8]);

// Exactly 127.0.0.1.
bool TlIsLocalHost4(unsigned int address);
bool TlIsLocalHost(const sockaddr_in* address);

// 169.254.1.0 to 169.254.254.255: the first and last 256 addresses of the block are reserved.
bool TlIsLinkLocal4(unsigned int address);
bool TlIsLinkLocal(const sockaddr_in* address);

// All six bytes zero means no address; all six 0xFF is the broadcast address, which names no
// device either.
bool TlIsValidMac(const unsigned char (&mac)[6]);
