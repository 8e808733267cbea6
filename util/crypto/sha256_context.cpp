#include "util/crypto/sha256_context.h"

#include "util/crypto/crypto_library.h"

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
    TlCryptoCleanse(&state, sizeof state);
}

}  // namespace

void sha256_starts(sha256_context_st* context)
{
    if (context == nullptr)
        return;
    SHA256_CTX state;
    TlRequireCryptoLibrary().sha256Init(&state);
    std::memcpy(context, &state, sizeof state);
    TlCryptoCleanse(&state, sizeof state);
}

void sha256_update(sha256_context_st* context, const unsigned char* data, unsigned long length)
{
    if (context == nullptr || (data == nullptr && length != 0))
        return;
    const TlCryptoLibrary& library = TlRequireCryptoLibrary();
    WithOpenSsl(context, [&](SHA256_CTX& state) { library.sha256Update(&state, data, length); });
}

void sha256_finish(unsigned char* output, sha256_context_st* context)
{
    if (output == nullptr || context == nullptr)
        return;
    const TlCryptoLibrary& library = TlRequireCryptoLibrary();
    WithOpenSsl(context, [&](SHA256_CTX& state) { library.sha256Final(output, &state); });
}

void sha256_cleanse(sha256_context_st* context, unsigned long /*length*/)
{
    if (context != nullptr)
        TlCryptoCleanse(context, sizeof *context);
}

void sha256_block_data_order(sha256_context_st* context, const void* data, unsigned long blocks)
{
    if (context == nullptr || (data == nullptr && blocks != 0))
        return;
    const TlCryptoLibrary& library = TlRequireCryptoLibrary();
    const auto* bytes = static_cast<const unsigned char*>(data);
    WithOpenSsl(context, [&](SHA256_CTX& state) {
        for (unsigned long i = 0; i < blocks; ++i)
            library.sha256Transform(&state, bytes + i * SHA256_CBLOCK);
    });
}
