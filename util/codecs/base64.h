#pragma once
// Base64 of RFC 4648 (standard alphabet, = padding, no line breaks). The decoder is lenient: it
// skips characters outside the alphabet, and with a null buffer it only counts, so callers can
// size their buffer first.

#include <string>

extern const char sc_base64Chars[65];

// 4 × ceil(length / 3) characters; a length of 0 gives "".
std::string TlBase64Encode(const unsigned char* data, unsigned long length);

constexpr unsigned long TlBase64EncodedLength(unsigned long length) { return (length + 2) / 3 * 4; }

// Writes the TlBase64EncodedLength(length) characters of `data` to `out` and returns their count.
// Pieces of a multiple of 3 bytes encoded one after the other give the text of the whole.
unsigned long TlBase64EncodeInto(const unsigned char* data, unsigned long length, char* out);

// Decodes into at most `size` bytes of `buffer` (null: count only, without limit); surplus bytes
// are dropped and the decode still succeeds. `written` (may be null) receives the bytes decoded,
// also on failure, when it holds the finished groups. Fails for 1 to 3 characters and for an
// incomplete last group.
bool TlBase64Decode(const std::string& text, unsigned char* buffer, unsigned long size, unsigned long* written);

// A reversible encoding of text; it hides nothing.
std::string TlBase64Encrypt(const std::string& text);

// The decoded bytes up to their first NUL; `out` is unchanged on failure.
bool TlBase64Decrypt(const std::string& text, std::string& out);
