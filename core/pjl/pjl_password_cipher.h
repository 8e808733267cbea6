#pragma once
// The cipher of every password-like value in a job ticket. The printer deciphers these values, so
// the padding (each pad byte holds the pad length less one) and the upper-case hexadecimal form
// are part of the ticket format.

#include <string>

enum OvProductModel_e : int {
    OvProductModel_Any = 0,  // the first key record
    OvProductModel_Current = 205,
};

// One key record: the model it serves, a word the cipher never reads, and the 20 key bytes, each
// in the low byte of its own word, in stored (scrambled) order.
struct PdPjlKeyRecord {
    int model;
    int unused;
    int storedKey[20];
};

// The records and the table that says where each stored key byte belongs.
struct PdPjlCipherKeys {
    PdPjlKeyRecord records[3];
    int positions[20];
};

// The key material the driver was built with (build setting PD_PJL_CIPHER_KEYS).
const PdPjlCipherKeys& PdGetBuiltInCipherKeys();

// The model every caller enciphers for.
int PdGetEncryptionModel();

// The record of the model; the first one for model 0 or a model that no record has.
const PdPjlKeyRecord& GetKeyForModel(OvProductModel_e model, const PdPjlCipherKeys& keys = PdGetBuiltInCipherKeys());

// Byte k of `stored` goes to key[positions[k]]; a position outside 0 to 19 is skipped.
void DecodeMagicKey(const int* stored, unsigned char* key, const int* positions = PdGetBuiltInCipherKeys().positions);

// AES-256-CBC of the padded text, as upper-case hexadecimal: the key is the SHA-256 digest of the
// first 10 key bytes, the IV the first 16 digest bytes of the last 10. "" only if the cipher fails.
std::string OVEncrypt(const std::string& plain, OvProductModel_e model,
                      const PdPjlCipherKeys& keys = PdGetBuiltInCipherKeys());
