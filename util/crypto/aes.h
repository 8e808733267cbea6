#pragma once
// AES (FIPS 197) with 256-bit keys in ECB or CBC mode, and the key-schedule and block functions
// under it. The primitives are OpenSSL's, from libcrypto opened on the first call; a context holds
// OpenSSL's key schedule. Without the library every call fails as on bad arguments.

#include <cstddef>

// An expanded key: 60 round-key words and the number of rounds (10, 12 or 14). A decryption
// context holds the schedule of the equivalent inverse cipher.
struct aes_context_st {
    unsigned int rd_key[60];
    int rounds;
};

namespace TlAes {
// A fixed underlying type, so that a mode other than these four is a value to refuse, not
// undefined behaviour.
enum EncryptionMode_e : int { ECB_ENCRYPT = 0, CBC_ENCRYPT = 1, ECB_DECRYPT = 2, CBC_DECRYPT = 3 };
constexpr std::size_t sc_blockSize = 16;
constexpr std::size_t sc_keySize = 32;

// The bytes `AES` processes for `length` in `mode`: ECB and CBC encryption and ECB decryption
// process length / 16 + 1 blocks (one more than a multiple of 16 covers; none for a negative
// length), CBC decryption length / 16 rounded up (none for 0 or less); 0 for an unknown mode.
std::size_t ProcessedBytes(long length, EncryptionMode_e mode);
}  // namespace TlAes

// Enciphers or deciphers the blocks of `length` (see TlAes::ProcessedBytes) from `in` into `out`
// with the 32-byte `key`; the 16-byte `iv` is read in the CBC modes only and never written.
// Refused, with `out` untouched, when a buffer is smaller than the processed bytes, a pointer the
// mode needs is null, the mode is unknown, or the areas overlap other than being the same area
// (CBC decryption needs separate areas). True when every block was processed, none included.
bool AES(const unsigned char* in, std::size_t inSize, long length, unsigned char* out, std::size_t outSize,
         const unsigned char* key, const unsigned char* iv, TlAes::EncryptionMode_e mode);

// 0 on success, -1 for a null key or context, -2 for a length other than 128, 192 or 256 bits.
int aes_set_encrypt_key(aes_context_st* context, const unsigned char* key, int bits);
int aes_set_decrypt_key(aes_context_st* context, const unsigned char* key, int bits);
int private_AES_set_encrypt_key(const unsigned char* key, int bits, aes_context_st* context);
int private_AES_set_decrypt_key(const unsigned char* key, int bits, aes_context_st* context);

// One 16-byte block; `out` may be `in`.
void aes_encrypt(const aes_context_st* context, const unsigned char* in, unsigned char* out);
void aes_decrypt(const aes_context_st* context, const unsigned char* in, unsigned char* out);
