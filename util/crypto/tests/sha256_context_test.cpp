/*
 * Checks the incremental SHA-256 at the lengths where padding changes shape, then its bit counter,
 * its bare block function and its wiping. Incremental feeds one message in chosen pieces, and its
 * digest must equal the one-shot result for the same table row, however the message was cut.
 */
#include "util/crypto/sha256_context.h"

#include "util/codecs/hex.h"
#include "util/crypto/sha256.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Messages of 'a's around the one- and two-block padding boundaries.
struct Case {
    unsigned long length;
    const char* digest;
};
// The 0x80 byte and the 8-byte length follow the message: 55 + 1 + 8 fills one 64-byte block,
// while 56 needs a second.
const Case sc_cases[] = {
    {0, "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"},
    {55, "9F4390F8D30C2DD92EC9F095B65E2B9AE9B0A925A5258E241C9F1E910F734318"},
    {56, "B35439A4AC6F0948B6D6F9E3C6AF0F5F590CE20F1BDE7090EF7970686EC6738A"},
    {63, "7D3E74A05D7DB15BCE4AD9EC0658EA98E3F06EEECF16B4C6FFF2DA457DDC2F34"},
    {64, "FFE054FE7AE0CB6DC65C3AF9B61D5209F439851DB43D0BA5997337DF154668EB"},
    {65, "635361C48BB9EAB14198E76EA8AB7F1A41685D6AD62AA9146D301D4F17EB0AE0"},
};

std::string Incremental(const std::vector<unsigned char>& message, const std::vector<unsigned long>& pieces)
{
    sha256_context_st context;
    sha256_starts(&context);
    EXPECT_EQ(context.md_len, 32u);
    unsigned long offset = 0;
    for (unsigned long piece : pieces) {
        // Pieces are cut to what is left, so one split serves every length: {54, 1} on an empty
        // message gives two empty updates.
        const unsigned long size = std::min<unsigned long>(piece, message.size() - offset);
        sha256_update(&context, message.data() + offset, size);
        offset += size;
    }
    sha256_update(&context, message.data() + offset, message.size() - offset);
    unsigned char digest[32];
    sha256_finish(digest, &context);
    return TlHexEncode(digest, 32);
}

}  // namespace

TEST(Sha256Context, BoundaryLengthsOneShotAndInPieces)
{
    const std::vector<std::vector<unsigned long>> splits = {{}, {1}, {3, 7, 11}, {54, 1}, {63, 1, 1}, {64}, {0, 65}};
    for (const Case& c : sc_cases) {
        const std::vector<unsigned char> message(c.length, 'a');
        unsigned char digest[32];
        SHA256(message.data(), message.size(), digest);
        EXPECT_EQ(TlHexEncode(digest, 32), c.digest) << c.length;
        for (const auto& split : splits)
            EXPECT_EQ(Incremental(message, split), c.digest) << c.length << " in " << split.size() << " pieces";
    }
}

TEST(Sha256Context, LengthIsCountedInBits)
{
    sha256_context_st context;
    sha256_starts(&context);
    const std::vector<unsigned char> message(100, 'z');
    sha256_update(&context, message.data(), message.size());
    EXPECT_EQ(context.Nl, 800u);
    EXPECT_EQ(context.Nh, 0u);
    EXPECT_EQ(context.num, 36u);  // 100 bytes = one block compressed and 36 waiting
}

TEST(Sha256Context, BlockDataOrderCompressesWithoutCounting)
{
    // Compressing the padded one-block form of "abc" by hand gives the standard's digest.
    unsigned char block[64] = {'a', 'b', 'c', 0x80};
    // The last eight bytes hold the message length in bits, high byte first: 3 bytes are 24.
    block[63] = 24;
    sha256_context_st context;
    sha256_starts(&context);
    sha256_block_data_order(&context, block, 1);
    EXPECT_EQ(context.Nl, 0u);
    unsigned char digest[32];
    // sha256_finish would pad a second time, so the digest is read from the chaining words, high
    // byte first with shifts of 24, 16, 8 and 0.
    for (int word = 0; word < 8; ++word)
        for (int byte = 0; byte < 4; ++byte)
            digest[word * 4 + byte] = static_cast<unsigned char>(context.h[word] >> (24 - 8 * byte));
    EXPECT_EQ(TlHexEncode(digest, 32), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
}

TEST(Sha256Context, CleanseOverwritesTheWholeContext)
{
    sha256_context_st context;
    sha256_starts(&context);
    sha256_update(&context, reinterpret_cast<const unsigned char*>("secret"), 6);
    // Length 0 must not limit the wipe, which covers all 112 bytes.
    sha256_cleanse(&context, 0);
    const unsigned char zero[sizeof context] = {};
    EXPECT_EQ(std::memcmp(&context, zero, sizeof context), 0);
}
