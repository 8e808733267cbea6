#pragma once
// OpenSSL's libcrypto, opened on the first call that enciphers or hashes rather than when the
// program starts: a print filter's job seldom needs it, and loading it costs every start. Include
// only where OpenSSL's headers may be seen (not beside sha256.h).

#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/aes.h>
#include <openssl/sha.h>

#include "util/crypto/cleanse.h"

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

// The functions, for a caller that has no way to report a failure (a digest is always written):
// without the library the process ends with a message on standard error, as it would have at start
// had the library been linked, rather than go on with a digest that is not one.
const TlCryptoLibrary& TlRequireCryptoLibrary();
