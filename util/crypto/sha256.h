#pragma once
// One-shot SHA-256. Do not include beside <openssl/sha.h>: OpenSSL declares a C function of the
// same name and parameters.

#include "util/crypto/sha256_context.h"

constexpr unsigned long sc_sha256DigestSize = 32;

// Hashes `length` bytes into the 32-byte `output`. With a null output the digest goes to a static
// buffer, which the next such call replaces; the result points at whichever was written. Null,
// with nothing written, when the cryptography library cannot be used.
unsigned char* SHA256(const unsigned char* data, unsigned long length, unsigned char* output);
