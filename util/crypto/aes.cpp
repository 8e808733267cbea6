#include "util/crypto/aes.h"

// The key-schedule calls are deprecated in OpenSSL 3 but remain the only allocation-free way to
// keep a key schedule in a caller's context.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/aes.h>

#include "platform/library_on_demand.h"
#include "util/crypto/cleanse.h"

#include <cstddef>
#include <cstring>
#include <functional>

static_assert(sizeof(AES_KEY) == sizeof(aes_context_st), "the context mirrors OpenSSL's key schedule");
static_assert(offsetof(AES_KEY, rounds) == offsetof(aes_context_st, rounds));

namespace {

// The context and OpenSSL's key share one layout; copying keeps the two types apart.
AES_KEY ToOpenSsl(const aes_context_st& context)
{
    AES_KEY key;
    std::memcpy(&key, &context, sizeof key);
    return key;
}

void FromOpenSsl(const AES_KEY& key, aes_context_st& context)
{
    std::memcpy(&context, &key, sizeof key);
}

bool IsLibraryReady()
{
    return PdOpenLibrary<PdLibrary_e::Cryptography>() == PdLibraryFailure_e::None;
}

int SetKeyInto(aes_context_st* context, const unsigned char* key, int bits, bool encrypt)
{
    if (context == nullptr || key == nullptr || !IsLibraryReady())
        return -1;
    AES_KEY schedule;
    const int result = encrypt ? AES_set_encrypt_key(key, bits, &schedule) : AES_set_decrypt_key(key, bits, &schedule);
    if (result == 0)
        FromOpenSsl(schedule, *context);
    TlCryptoCleanse(&schedule, sizeof schedule);
    return result;
}

bool Overlap(const unsigned char* a, const unsigned char* b, std::size_t size)
{
    const std::less<const unsigned char*> before;
    return before(a, b + size) && before(b, a + size);
}

void XorBlock(unsigned char* target, const unsigned char* source)
{
    for (std::size_t i = 0; i < TlAes::sc_blockSize; ++i)
        target[i] ^= source[i];
}

}  // namespace

std::size_t TlAes::ProcessedBytes(long length, EncryptionMode_e mode)
{
    switch (mode) {
    case ECB_ENCRYPT:
    case CBC_ENCRYPT:
    case ECB_DECRYPT:
        return length < 0 ? 0 : (static_cast<std::size_t>(length) / sc_blockSize + 1) * sc_blockSize;
    case CBC_DECRYPT:
        return length <= 0 ? 0 : (static_cast<std::size_t>(length) + sc_blockSize - 1) / sc_blockSize * sc_blockSize;
    }
    return 0;
}

bool AES(const unsigned char* in, std::size_t inSize, long length, unsigned char* out, std::size_t outSize,
         const unsigned char* key, const unsigned char* iv, TlAes::EncryptionMode_e mode)
{
    using namespace TlAes;
    if (mode != ECB_ENCRYPT && mode != CBC_ENCRYPT && mode != ECB_DECRYPT && mode != CBC_DECRYPT)
        return false;
    const std::size_t bytes = ProcessedBytes(length, mode);
    if (bytes == 0)
        return true;
    const bool chained = mode == CBC_ENCRYPT || mode == CBC_DECRYPT;
    if (in == nullptr || out == nullptr || key == nullptr || (chained && iv == nullptr))
        return false;
    if (inSize < bytes || outSize < bytes)
        return false;
    // Working in place is fine block by block, except for CBC decryption, which reads the
    // previous cipher block after its output was written.
    if (Overlap(in, out, bytes) && (in != out || mode == CBC_DECRYPT))
        return false;

    if (!IsLibraryReady())
        return false;
    const bool encrypt = mode == ECB_ENCRYPT || mode == CBC_ENCRYPT;
    AES_KEY schedule;
    if ((encrypt ? AES_set_encrypt_key(key, 256, &schedule) : AES_set_decrypt_key(key, 256, &schedule)) != 0)
        return false;

    unsigned char chain[sc_blockSize] = {};
    if (chained)
        std::memcpy(chain, iv, sc_blockSize);
    for (std::size_t offset = 0; offset < bytes; offset += sc_blockSize) {
        const unsigned char* source = in + offset;
        unsigned char* target = out + offset;
        switch (mode) {
        case ECB_ENCRYPT:
            AES_encrypt(source, target, &schedule);
            break;
        case ECB_DECRYPT:
            AES_decrypt(source, target, &schedule);
            break;
        case CBC_ENCRYPT:
            XorBlock(chain, source);
            AES_encrypt(chain, target, &schedule);
            std::memcpy(chain, target, sc_blockSize);
            break;
        case CBC_DECRYPT:
            AES_decrypt(source, target, &schedule);
            XorBlock(target, chain);
            std::memcpy(chain, source, sc_blockSize);
            break;
        }
    }
    TlCryptoCleanse(&schedule, sizeof schedule);
    TlCryptoCleanse(chain, sizeof chain);
    return true;
}

int aes_set_encrypt_key(aes_context_st* context, const unsigned char* key, int bits)
{
    return SetKeyInto(context, key, bits, true);
}

int aes_set_decrypt_key(aes_context_st* context, const unsigned char* key, int bits)
{
    return SetKeyInto(context, key, bits, false);
}

int private_AES_set_encrypt_key(const unsigned char* key, int bits, aes_context_st* context)
{
    return aes_set_encrypt_key(context, key, bits);
}

int private_AES_set_decrypt_key(const unsigned char* key, int bits, aes_context_st* context)
{
    return aes_set_decrypt_key(context, key, bits);
}

void aes_encrypt(const aes_context_st* context, const unsigned char* in, unsigned char* out)
{
    if (context == nullptr || in == nullptr || out == nullptr || !IsLibraryReady())
        return;
    AES_KEY schedule = ToOpenSsl(*context);
    AES_encrypt(in, out, &schedule);
    TlCryptoCleanse(&schedule, sizeof schedule);
}

void aes_decrypt(const aes_context_st* context, const unsigned char* in, unsigned char* out)
{
    if (context == nullptr || in == nullptr || out == nullptr || !IsLibraryReady())
        return;
    AES_KEY schedule = ToOpenSsl(*context);
    AES_decrypt(in, out, &schedule);
    TlCryptoCleanse(&schedule, sizeof schedule);
}
