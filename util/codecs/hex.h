#pragma once
// Hexadecimal text: written in upper case, read in either case. The decoders are lenient and skip
// every character that is not a hexadecimal digit.

#include <string>

// The two digits of the byte, high nibble first.
std::string HexEncode(unsigned char byte);

// Two digits per byte, in order; null data gives "".
std::string TlHexEncode(const unsigned char* data, unsigned long length);

// The value's bytes from the highest non-zero one down: always an even number of digits, at
// least two ("00" for 0) and at most 16.
std::string TlHexEncode(unsigned long long value);

// The digit's value; 0 for any other character, which also sets `valid` to false. `valid` may be
// null; otherwise it is set to true first.
unsigned int HexDecode(char digit, bool* valid);

// Shifts in every digit of the text as the lowest four bits (only the last 16 count). `ok` (may be
// null) is false for an empty text or when a character was skipped.
unsigned long long TlHexDecode(const std::string& text, bool* ok);

// Pairs the digits into bytes, high digit first, and writes the first `size` of them (none for a
// null buffer). Returns the number of complete pairs, including those that did not fit; a last
// unpaired digit is dropped.
unsigned long TlHexDecode(const std::string& text, unsigned char* buffer, unsigned long size);
