#include "util/crypto/sha256_context.h"

// OpenSSL 3 deprecates the low-level digest calls; they are the ones that work on a caller's
// context without allocating.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <cstddef>
#include <cstring>

static_assert(sizeof(SHA256_CTX) == sizeof(sha256_context_st), "the context mirrors OpenSSL's");
static_assert(offsetof(SHA256_CTX, data) == offsetof(sha256_context_st, data));
static_assert(offsetof(SHA256_CTX, md_len) == offsetof(sha256_context_st, md_len));

namespace {

// Runs one OpenSSL call on a copy of the context, so the two struct types never alias.
template <class Operation>
void WithOpenSsl(sha256_context_st* context, Operation operation)
{
    SHA256_CTX state;
    std::memcpy(&state, context, sizeof state);
    operation(state);
    std::memcpy(context, &state, sizeof state);
    OPENSSL_cleanse(&state, sizeof state);
}

}  // namespace

void sha256_starts(sha256_context_st* context)
{
    if (context == nullptr)
        return;
    SHA256_CTX state;
    SHA256_Init(&state);
    std::memcpy(context, &state, sizeof state);
    OPENSSL_cleanse(&state, sizeof state);
}

void sha256_update(sha256_context_st* context, const unsigned char* data, unsigned long length)
{
    if (context == nullptr || (data == nullptr && length != 0))
        return;
    WithOpenSsl(context, [&](SHA256_CTX& state) { SHA256_Update(&state, data, length); });
}

void sha256_finish(unsigned char* output, sha256_context_st* context)
{
    if (output == nullptr || context == nullptr)
        return;
    WithOpenSsl(context, [&](SHA256_CTX& state) { SHA256_Final(output, &state); });
}

void sha256_cleanse(sha256_context_st* context, unsigned long /*length*/)
{
    if (context != nullptr)
        OPENSSL_cleanse(context, sizeof *context);
}

void sha256_block_data_order(sha256_context_st* context, const void* data, unsigned long blocks)
{
    if (context == nullptr || (data == nullptr && blocks != 0))
        return;
    const auto* bytes = static_cast<const unsigned char*>(data);
    WithOpenSsl(context, [&](SHA256_CTX& state) {
        for (unsigned long i = 0; i < blocks; ++i)
            SHA256_Transform(&state, bytes + i * SHA256_CBLOCK);
    });
}
