#include "util/crypto/sha256_context.h"

// The digest-state calls are deprecated in OpenSSL 3 but remain the only allocation-free way to
// keep a digest state in a caller's context.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/sha.h>

#include "platform/library_on_demand.h"
#include "util/crypto/cleanse.h"

#include <cstddef>
#include <cstring>

static_assert(sizeof(SHA256_CTX) == sizeof(sha256_context_st), "the context mirrors OpenSSL's");
static_assert(offsetof(SHA256_CTX, data) == offsetof(sha256_context_st, data));
static_assert(offsetof(SHA256_CTX, md_len) == offsetof(sha256_context_st, md_len));

namespace {

// A started context has its digest length; one that could not be started (no library) has none,
// and nothing continues it.
bool IsStarted(const sha256_context_st* context)
{
    return context != nullptr && context->md_len == SHA256_DIGEST_LENGTH;
}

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
    std::memset(context, 0, sizeof *context);
    if (PdOpenLibrary<PdLibrary_e::Cryptography>() != PdLibraryFailure_e::None)
        return;
    SHA256_CTX state;
    if (SHA256_Init(&state) == 1)
        std::memcpy(context, &state, sizeof state);
    TlCryptoCleanse(&state, sizeof state);
}

void sha256_update(sha256_context_st* context, const unsigned char* data, unsigned long length)
{
    if (!IsStarted(context) || (data == nullptr && length != 0))
        return;
    WithOpenSsl(context, [&](SHA256_CTX& state) { SHA256_Update(&state, data, length); });
}

bool sha256_finish(unsigned char* output, sha256_context_st* context)
{
    if (output == nullptr || !IsStarted(context))
        return false;
    bool finished = false;
    WithOpenSsl(context, [&](SHA256_CTX& state) { finished = SHA256_Final(output, &state) == 1; });
    return finished;
}

void sha256_cleanse(sha256_context_st* context, unsigned long /*length*/)
{
    if (context != nullptr)
        TlCryptoCleanse(context, sizeof *context);
}

void sha256_block_data_order(sha256_context_st* context, const void* data, unsigned long blocks)
{
    if (!IsStarted(context) || (data == nullptr && blocks != 0))
        return;
    const auto* bytes = static_cast<const unsigned char*>(data);
    WithOpenSsl(context, [&](SHA256_CTX& state) {
        for (unsigned long i = 0; i < blocks; ++i)
            SHA256_Transform(&state, bytes + i * SHA256_CBLOCK);
    });
}
