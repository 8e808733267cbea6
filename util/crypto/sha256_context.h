#pragma once
// The incremental SHA-256 (FIPS 180-4). The context mirrors OpenSSL's, whose functions, from
// libcrypto opened on the first call, do the work. Without a usable library (its one message on
// standard error says why) a context cannot be started: it is left zeroed, without its digest
// length, and nothing continues or finishes it. This header stays free of OpenSSL's, whose
// one-shot SHA256 would clash with ours.

// 112 bytes: chaining words, message length in bits (low, high), block buffer, bytes waiting in
// the buffer, digest length (32).
struct sha256_context_st {
    unsigned int h[8];
    unsigned int Nl;
    unsigned int Nh;
    unsigned int data[16];
    unsigned int num;
    unsigned int md_len;
};
static_assert(sizeof(sha256_context_st) == 112);

// Starts the context; without the library it is zeroed and stays unstarted (md_len 0).
void sha256_starts(sha256_context_st* context);
void sha256_update(sha256_context_st* context, const unsigned char* data, unsigned long length);
// Writes the 32-byte digest; false, with the output untouched, for a context never started.
bool sha256_finish(unsigned char* output, sha256_context_st* context);
// Overwrites the whole context; the length is not used.
void sha256_cleanse(sha256_context_st* context, unsigned long length);
// The compression function over `blocks` whole 64-byte blocks; the message length is not counted.
void sha256_block_data_order(sha256_context_st* context, const void* data, unsigned long blocks);
