/*
 * Runs start, update and finish on a stack context, then wipes it before returning, so the state
 * of a failed digest is wiped too.
 */
#include "util/crypto/sha256.h"

unsigned char* SHA256(const unsigned char* data, unsigned long length, unsigned char* output)
{
    static unsigned char pKey[sc_sha256DigestSize];
    if (output == nullptr)
        output = pKey;
    sha256_context_st context;
    sha256_starts(&context);
    sha256_update(&context, data, length);
    const bool finished = sha256_finish(output, &context);
    sha256_cleanse(&context, sizeof context);
    return finished ? output : nullptr;
}
