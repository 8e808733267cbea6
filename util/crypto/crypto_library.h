#pragma once
// OpenSSL's libcrypto, opened on the first call that enciphers or hashes rather than when the
// program starts: a print filter's job seldom needs it, and loading it costs every start. Include
// only where OpenSSL's headers may be seen (not beside sha256.h).

#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/aes.h>
#include <openssl/sha.h>

#include <cstddef>

// The primitives used here. The low-level calls are deprecated in OpenSSL 3 but remain the only
// allocation-free way to keep a key schedule or a digest state in a caller's context.
struct TlCryptoLibrary {
    decltype(&AES_set_encrypt_key) setEncryptKey;
    decltype(&AES_set_decrypt_key) setDecryptKey;
    decltype(&AES_encrypt) encrypt;
    decltype(&AES_decrypt) decrypt;
    decltype(&SHA256_Init) sha256Init;
    decltype(&SHA256_Update) sha256Update;
    decltype(&SHA256_Final) sha256Final;
    decltype(&SHA256_Transform) sha256Transform;
};

// The functions, looked up once per process; null when the library or one of them is missing.
const TlCryptoLibrary* TlGetCryptoLibrary();

// Overwrites the bytes with zeros, in writes the compiler keeps.
void TlCryptoCleanse(void* data, std::size_t size);
