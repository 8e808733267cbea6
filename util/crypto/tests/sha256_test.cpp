/*
 * Checks the one-shot SHA-256 against published digests and pins down which buffer it returns.
 * Digest encodes the returned pointer, not the output argument, so a wrong return value fails too.
 */
#include "util/crypto/sha256.h"

#include "util/codecs/hex.h"

#include <gtest/gtest.h>

#include <string>

namespace {
std::string Digest(const std::string& message, unsigned char* output)
{
    const unsigned char* digest =
        SHA256(reinterpret_cast<const unsigned char*>(message.data()), message.size(), output);
    return TlHexEncode(digest, sc_sha256DigestSize);
}
}  // namespace

TEST(Sha256, Fips180Examples)
{
    unsigned char output[32];
    EXPECT_EQ(Digest("abc", output), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
    // These 56 bytes leave no room for the padding in one block, so a second is compressed.
    EXPECT_EQ(Digest("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", output),
              "248D6A61D20638B8E5C026930C3E6039A33CE45964FF2167F6ECEDD419DB06C1");
    // Null data is accepted with length 0 and gives the digest of the empty message.
    EXPECT_EQ(SHA256(nullptr, 0, output), output);
    EXPECT_EQ(TlHexEncode(output, 32), "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855");
}

TEST(Sha256, NullOutputUsesTheStaticBufferUntilTheNextSuchCall)
{
    const unsigned char* first = SHA256(reinterpret_cast<const unsigned char*>("abc"), 3, nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TlHexEncode(first, 32), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
    unsigned char own[32];
    SHA256(reinterpret_cast<const unsigned char*>("x"), 1, own);
    EXPECT_EQ(TlHexEncode(first, 32), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
    const unsigned char* second = SHA256(nullptr, 0, nullptr);
    // first now reads the newer digest, so a caller must copy a result it wants to keep.
    EXPECT_EQ(second, first);
    EXPECT_EQ(TlHexEncode(first, 32), "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855");
}
