#pragma once
// Numbers and byte ranges to text and back. These exact forms are part of the settings text, the
// schema description, PJL and HTTP, so they never depend on anything but the arguments (and, for
// the double forms in the default modes, on the numeric locale in force).

#include <string>
#include <utility>

// How the double conversions treat the numeric locale.
enum ConvertFloatToString_e : int {
    // Both use the numeric locale in force, one conversion at a time across the process; every
    // caller passes the default.
    ConvertFloatToString_Default = 0,
    ConvertFloatToString_Serialised = 1,
    // This and every higher value convert in the "C" locale, on the calling thread only.
    ConvertFloatToString_CLocale = 2
};

std::string TlConvertToString(unsigned long long value);
std::string TlConvertToString(unsigned long value);
std::string TlConvertToString(unsigned int value);
std::string TlConvertToString(unsigned short value);
std::string TlConvertToString(unsigned char value);
std::string TlConvertToString(int value);
std::string TlConvertToString(signed char value);

// Empty for null or a length of 0; the largest unsigned long as length takes the text up to its
// NUL; otherwise the first `length` bytes, cut at a NUL among them.
std::string TlConvertToString(const char* text, unsigned long length);

// Two upper-case hexadecimal digits per byte.
std::string TlConvertToString(const unsigned char* bytes, unsigned long length);

// "%.*f" with at most 16 decimals.
std::string TlConvertToString(double value, unsigned char decimals, ConvertFloatToString_e mode);

// scanf-like: leading white space is skipped, a sign is taken (a minus wraps modulo 2^64 for the
// unsigned form) and anything after the number is ignored. The flag tells whether a number was
// read; the value is 0 when none was. Out-of-range values give the nearest end of the type.
std::pair<unsigned long long, bool> TlConvertFromStringToUnsigned(const std::string& text);
std::pair<long long, bool> TlConvertFromStringToSigned(const std::string& text);

// False, with `out` unchanged, when the text holds no number; otherwise stores the value, or the
// end of T it overflows (255 for "300" into unsigned char), and returns true.
// Instances: unsigned char, unsigned short, unsigned int, unsigned long long.
template <class T>
bool TlConvertFromStringToUnsigned(const std::string& text, T& out);
// Instance: int.
template <class T>
bool TlConvertFromStringToSigned(const std::string& text, T& out);

bool TlConvertFromString(const std::string& text, unsigned char& out);
bool TlConvertFromString(const std::string& text, unsigned short& out);
bool TlConvertFromString(const std::string& text, unsigned int& out);
bool TlConvertFromString(const std::string& text, unsigned long long& out);
bool TlConvertFromString(const std::string& text, int& out);

// Succeeds only when strtod consumes the whole text (so "" gives 0 and "1.5 " fails); `out` is
// unchanged on failure.
bool TlConvertFromString(const std::string& text, double& out, ConvertFloatToString_e mode);

// Copies the text with its NUL when it fits in `size` bytes, otherwise its first `size` bytes
// without a terminator. False for a null buffer or a size of 0.
bool TlConvertFromString(const std::string& text, char* buffer, unsigned long size);

// Decodes hexadecimal text into at most `size` bytes, skipping non-digits. False for a null
// buffer, a size of 0 or a text of odd length; true however many bytes were decoded.
bool TlConvertFromString(const std::string& text, unsigned char* buffer, unsigned long size);
