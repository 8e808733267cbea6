#pragma once
// Small text helpers over bytes: trimming, comparisons that allow null, the identifier form of a
// name, and a byte-pattern search. No character set is assumed; only ASCII bytes are classified.

#include <string>

// White space is space, tab, line feed, vertical tab, form feed and carriage return; bytes above
// 127 never are. Each trims in place and returns the string.
std::string& TlLtrim(std::string& text);
std::string& TlRtrim(std::string& text);
std::string& TlTrim(std::string& text);

// Like strcasecmp and strcmp; two nulls compare equal and null sorts before any text.
int TlStricmp(const char* a, const char* b);
int TlStrcmp(const char* a, const char* b);

// The ASCII letters (lowered), digits and underscores of the name, in order; stops at a NUL or
// after `length` bytes (the largest unsigned long: only at the NUL). Null gives "".
std::string TlIdentifierToLower(const char* name, unsigned long length);

// The first place where the whole pattern occurs in the data, or null (also for null pointers, a
// length of 0 or a pattern longer than the data).
const unsigned char* TlMemFind(const unsigned char* data, unsigned long dataLength, const unsigned char* pattern,
                               unsigned long patternLength);
