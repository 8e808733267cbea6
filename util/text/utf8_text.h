#pragma once
// UTF-8 text helpers: a bounded copy that never cuts a character, and the ISO 8859-1 form.

#include <cstddef>
#include <string>

// Copies at most size - 1 bytes of the text, never part of a character, and zero-fills the rest
// of the buffer; the result is always terminated. Text that is not structurally valid UTF-8 is
// copied with every byte of 0x80 or above turned into '?'. A size of 0 or a null text gives an
// all-zero buffer. Returns the buffer.
char* TlUtf8Copy(char* buffer, const char* text, unsigned long size);

// The text up to its first NUL, cut as TlUtf8Copy cuts it into a field of maxBytes bytes and a
// terminator.
std::string TlUtf8Cut(const std::string& text, std::size_t maxBytes);

// The text up to its first NUL in ISO 8859-1, or the input unchanged when it is not well-formed
// UTF-8 or holds a character beyond U+00FF. Independent of the installed locales.
std::string TlUtf8ToIsoLatin1(const std::string& text);
