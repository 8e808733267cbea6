#pragma once
// CRC-32 (reflected polynomial 0xEDB88320) over a running state that each call inverts on entry
// and exit, so bytes added in several calls give the state of one call. The record version, the
// favourites name checksum and the plug-in interface revision are built with these routines.

#include "core/record/definition_records.h"

// Adds the bytes; `length` is at least 1 and `data` not null.
void crc32(unsigned int& state, const unsigned char* data, unsigned long length);
void crc32(unsigned int& state, const char& byte);
void crc32(unsigned int& state, const unsigned char& byte);
// The value's bytes, most significant first.
void crc32ex(unsigned int& state, const char& value);
void crc32ex(unsigned int& state, const unsigned char& value);
void crc32ex(unsigned int& state, const unsigned short& value);
void crc32ex(unsigned int& state, const unsigned int& value);
void crc32ex(unsigned int& state, const unsigned long long& value);
// An integer as 2 bytes up to 0xFFFF, 4 bytes below 2^32, else 8 bytes, most significant first.
void crc32(unsigned int& state, const unsigned long long& value);
void crc32(unsigned int& state, const unsigned int& value);

// Each byte in turn; nothing for null data or a length of 0.
void PdCalcCrc32(unsigned int& state, const unsigned char* data, unsigned long length);
// The name's letters (lowered), digits and underscores, then a NUL; nothing at all for null.
void PdCalcCrcLowerCase(unsigned int& state, const char* name);
// An integer by the integer rule.
void PdCalcCrcHtoN(unsigned int& state, unsigned int value);
// The shape of a definition: an enumeration's option count and choice names, a range's unit
// value, nothing for a text.
void PdCalcCrcHtoN(unsigned int& state, const PdEnumFeature& definition);
void PdCalcCrcHtoN(unsigned int& state, const PdRangeFeature<unsigned int>& definition);
void PdCalcCrcHtoN(unsigned int& state, const PdRangeFeature<int>& definition);
void PdCalcCrcHtoN(unsigned int& state, const PdStringFeature& definition);
