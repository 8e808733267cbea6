#pragma once
// Dotted IPv4 text and the text form of MAC addresses in both directions.

#include <string>

// "%d.%d.%d.%d", first octet first; the empty string for 0.0.0.0.
std::string TlIp4ToString(unsigned char first, unsigned char second, unsigned char third, unsigned char fourth);

// "%02X:%02X:%02X:%02X:%02X:%02X".
std::string TlMacAddressToString(unsigned char b0, unsigned char b1, unsigned char b2, unsigned char b3,
                                 unsigned char b4, unsigned char b5);
std::string TlMacAddressToString(const unsigned char (&mac)[6]);

// Accepts six groups of one or more hexadecimal digits (each at most FF) separated by ":" or "-"
// in any mix, or one hexadecimal number below 2^48 without separators (short numbers are padded
// with leading zero bytes). Anything else, including surrounding blanks, gives six zero bytes.
void TlMacAddressFromString(const std::string& text, unsigned char (&mac)[6]);
