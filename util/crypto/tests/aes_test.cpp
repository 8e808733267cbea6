/*
 * Holds the AES calls to published vectors and to their rules for key sizes, lengths, buffers and
 * pointers. Bytes turns the hex vectors into input and Hex turns results back into text, so a
 * mismatch prints readable digits. The tests share only the constant vectors, so their order does
 * not matter. Several fill the output with 0xEE first, so that a stray write shows.
 */
#include "util/crypto/aes.h"

#include "util/codecs/hex.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<unsigned char> Bytes(const std::string& hex)
{
    std::vector<unsigned char> bytes(hex.size() / 2);
    TlHexDecode(hex, bytes.data(), bytes.size());
    return bytes;
}

std::string Hex(const unsigned char* data, std::size_t size)
{
    return TlHexEncode(data, size);
}

// NIST SP 800-38A, F.1.5 and F.2.5 (AES-256).
const std::string sc_nistKey = "603DEB1015CA71BE2B73AEF0857D77811F352C073B6108D72D9810A30914DFF4";
const std::string sc_nistIv = "000102030405060708090A0B0C0D0E0F";
// 128 digits are 64 bytes, four whole blocks, and the two ciphertexts below have the same size. No
// padding block follows, so the lengths passed with them must select four blocks exactly.
const std::string sc_nistPlain = "6BC1BEE22E409F96E93D7E117393172AAE2D8A571E03AC9C9EB76FAC45AF8E51"
                                 "30C81C46A35CE411E5FBC1191A0A52EFF69F2445DF4F9B17AD2B417BE66C3710";
const std::string sc_nistEcb = "F3EED1BDB5D2A03C064B5A7E3DB181F8591CCB10D410ED26DC5BA74A31362870"
                               "B6ED21B99CA6F4F9F153E7B1BEAFED1D23304B7A39F9F3FF067D8D8F9E24ECC7";
const std::string sc_nistCbc = "F58C4C04D6E5F1BA779EABFB5F7BFBD69CFC4E967EDB808D679F777BC6702C7D"
                               "39F23369A9D9BACFA530E26304231461B2EB05E2C39BE9FCDA6C19078C6A9D1B";

}  // namespace

TEST(Aes, Fips197Example)
{
    const auto key = Bytes("000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F");
    const auto plain = Bytes("00112233445566778899AABBCCDDEEFF");
    aes_context_st encryption{};
    aes_context_st decryption{};
    ASSERT_EQ(aes_set_encrypt_key(&encryption, key.data(), 256), 0);
    ASSERT_EQ(private_AES_set_decrypt_key(key.data(), 256, &decryption), 0);
    EXPECT_EQ(encryption.rounds, 14);

    unsigned char block[16];
    aes_encrypt(&encryption, plain.data(), block);
    EXPECT_EQ(Hex(block, 16), "8EA2B7CA516745BFEAFC49904B496089");
    // Input and output are the same block here, so this also requires single-block decryption to
    // work in place.
    aes_decrypt(&decryption, block, block);
    EXPECT_EQ(Hex(block, 16), "00112233445566778899AABBCCDDEEFF");
}

TEST(Aes, KeySettingResults)
{
    const std::vector<unsigned char> key(32, 0x5A);
    aes_context_st context{};
    struct Case {
        int bits;
        int result;
        int rounds;
    };
    // AES takes 10, 12 or 14 rounds for 128, 192 or 256 bits. 64 and 255 are no AES key sizes, and
    // must give -2 with the round count still zero.
    for (const Case& c : {Case{128, 0, 10}, Case{192, 0, 12}, Case{256, 0, 14}, Case{64, -2, 0}, Case{255, -2, 0}}) {
        // Clearing first keeps the round count of the preceding case from passing as this one's.
        context = aes_context_st{};
        EXPECT_EQ(aes_set_encrypt_key(&context, key.data(), c.bits), c.result) << c.bits;
        EXPECT_EQ(context.rounds, c.rounds) << c.bits;
        context = aes_context_st{};
        EXPECT_EQ(aes_set_decrypt_key(&context, key.data(), c.bits), c.result) << c.bits;
        EXPECT_EQ(context.rounds, c.rounds) << c.bits;
    }
    EXPECT_EQ(aes_set_encrypt_key(nullptr, key.data(), 256), -1);
    EXPECT_EQ(aes_set_encrypt_key(&context, nullptr, 256), -1);
    EXPECT_EQ(private_AES_set_encrypt_key(nullptr, 256, &context), -1);
    // Key and bit count are both wrong here, and -1 rather than -2 shows that the null key is
    // tested before the bit count.
    EXPECT_EQ(aes_set_decrypt_key(&context, nullptr, 64), -1);
}

TEST(Aes, NistVectorsInEveryMode)
{
    const auto key = Bytes(sc_nistKey);
    const auto iv = Bytes(sc_nistIv);
    struct Case {
        TlAes::EncryptionMode_e mode;
        const std::string& input;
        const std::string& output;
        long length;  // the one user passes the unpadded length when encrypting
    };
    // Encryption and ECB decryption process length / 16 + 1 blocks, so 63 gives 3 + 1 = 4, while
    // 64 would ask for a fifth block that the 64-byte buffers lack. CBC decryption rounds up
    // instead, so 64 gives 4.
    const Case cases[] = {
        {TlAes::ECB_ENCRYPT, sc_nistPlain, sc_nistEcb, 63},
        {TlAes::CBC_ENCRYPT, sc_nistPlain, sc_nistCbc, 63},
        {TlAes::ECB_DECRYPT, sc_nistEcb, sc_nistPlain, 63},
        {TlAes::CBC_DECRYPT, sc_nistCbc, sc_nistPlain, 64},
    };
    for (const Case& c : cases) {
        const auto input = Bytes(c.input);
        std::vector<unsigned char> output(input.size(), 0);
        ASSERT_TRUE(AES(input.data(), input.size(), c.length, output.data(), output.size(), key.data(), iv.data(),
                        c.mode))
            << c.mode;
        EXPECT_EQ(Hex(output.data(), output.size()), c.output) << c.mode;
    }
}

TEST(Aes, BlockCountsFollowTheLengthAndMode)
{
    struct Case {
        TlAes::EncryptionMode_e mode;
        long length;
        std::size_t bytes;
    };
    // CBC decryption of 17 rounds up to two blocks, or 32 bytes, but ECB decryption of 32 takes 32
    // / 16 + 1 = 3 blocks, or 48 bytes. A negative length processes nothing, yet zero still
    // encrypts one block.
    const Case cases[] = {
        {TlAes::CBC_ENCRYPT, 16, 32}, {TlAes::CBC_ENCRYPT, 15, 16}, {TlAes::CBC_ENCRYPT, 0, 16},
        {TlAes::CBC_ENCRYPT, -1, 0},  {TlAes::ECB_ENCRYPT, 31, 32}, {TlAes::ECB_DECRYPT, 32, 48},
        {TlAes::CBC_DECRYPT, 16, 16}, {TlAes::CBC_DECRYPT, 17, 32}, {TlAes::CBC_DECRYPT, 0, 0},
        {TlAes::CBC_DECRYPT, -5, 0},
    };
    const std::vector<unsigned char> key(32, 0x11);
    const std::vector<unsigned char> iv(16, 0x22);
    for (const Case& c : cases) {
        EXPECT_EQ(TlAes::ProcessedBytes(c.length, c.mode), c.bytes) << c.mode << " " << c.length;
        const std::vector<unsigned char> input(64, 0x33);
        std::vector<unsigned char> output(64, 0xEE);
        ASSERT_TRUE(AES(input.data(), input.size(), c.length, output.data(), output.size(), key.data(), iv.data(),
                        c.mode));
        std::size_t changed = 0;
        for (std::size_t i = 0; i < output.size(); ++i)
            if (output[i] != 0xEE)
                changed = i + 1;
        // The last processed block is written and nothing behind it.
        EXPECT_LE(changed, c.bytes) << c.mode << " " << c.length;
        // An output byte can equal 0xEE by chance, so the end is only placed within the last
        // block: for 32 bytes, changed must lie from 17 to 32. Zero is handled apart because
        // c.bytes is unsigned and 0 - 16 would wrap to a huge value.
        if (c.bytes != 0)
            EXPECT_GT(changed, c.bytes - 16) << c.mode << " " << c.length;
        else
            EXPECT_EQ(changed, 0u) << c.mode << " " << c.length;
    }
}

TEST(Aes, RefusesBuffersSmallerThanTheProcessedBlocks)
{
    const std::vector<unsigned char> key(32, 0x11);
    const std::vector<unsigned char> iv(16, 0x22);
    const std::vector<unsigned char> input(32, 0x33);
    std::vector<unsigned char> output(32, 0xEE);
    // A length of 16 encrypts two blocks: 16-byte areas do not hold them.
    EXPECT_FALSE(AES(input.data(), 16, 16, output.data(), 32, key.data(), iv.data(), TlAes::CBC_ENCRYPT));
    EXPECT_FALSE(AES(input.data(), 32, 16, output.data(), 16, key.data(), iv.data(), TlAes::CBC_ENCRYPT));
    // 17 rounds up to two blocks, 32 bytes, so here the input is the area that is too small.
    EXPECT_FALSE(AES(input.data(), 16, 17, output.data(), 32, key.data(), iv.data(), TlAes::CBC_DECRYPT));
    EXPECT_EQ(output, std::vector<unsigned char>(32, 0xEE));
    // The padded-text use: 31 bytes of text padded to 32.
    EXPECT_TRUE(AES(input.data(), 32, 31, output.data(), 32, key.data(), iv.data(), TlAes::CBC_ENCRYPT));
}

TEST(Aes, RefusesMissingPointersAndUnknownModes)
{
    const std::vector<unsigned char> key(32, 0x11);
    const std::vector<unsigned char> input(16, 0x33);
    std::vector<unsigned char> output(16, 0xEE);
    // Length 1 encrypts one block, which the 16-byte areas hold, so the null vector is the sole
    // reason to refuse.
    EXPECT_FALSE(AES(input.data(), 16, 1, output.data(), 16, key.data(), nullptr, TlAes::CBC_ENCRYPT));
    EXPECT_FALSE(AES(input.data(), 16, 1, output.data(), 16, nullptr, nullptr, TlAes::ECB_ENCRYPT));
    EXPECT_FALSE(AES(nullptr, 16, 1, output.data(), 16, key.data(), nullptr, TlAes::ECB_ENCRYPT));
    // The value must match no mode of the enumeration; adding a mode with value 4 would need
    // another number here.
    const auto unknownMode = static_cast<TlAes::EncryptionMode_e>(4);
    EXPECT_FALSE(AES(input.data(), 16, 1, output.data(), 16, key.data(), nullptr, unknownMode));
    EXPECT_EQ(output, std::vector<unsigned char>(16, 0xEE));
    // ECB never reads the initialisation vector.
    EXPECT_TRUE(AES(input.data(), 16, 1, output.data(), 16, key.data(), nullptr, TlAes::ECB_ENCRYPT));
}

// CBC decryption combines each block with the ciphertext block before it, which writing in place
// would already have replaced with plain text. The other modes never look back at input they have
// overwritten.
TEST(Aes, InPlaceWorksExceptForCbcDecryption)
{
    const auto key = Bytes(sc_nistKey);
    const auto iv = Bytes(sc_nistIv);
    const std::array<std::pair<TlAes::EncryptionMode_e, std::pair<const std::string*, const std::string*>>, 3> cases{{
        {TlAes::ECB_ENCRYPT, {&sc_nistPlain, &sc_nistEcb}},
        {TlAes::CBC_ENCRYPT, {&sc_nistPlain, &sc_nistCbc}},
        {TlAes::ECB_DECRYPT, {&sc_nistEcb, &sc_nistPlain}},
    }};
    for (const auto& c : cases) {
        auto buffer = Bytes(*c.second.first);
        ASSERT_TRUE(
            AES(buffer.data(), buffer.size(), 63, buffer.data(), buffer.size(), key.data(), iv.data(), c.first));
        EXPECT_EQ(Hex(buffer.data(), buffer.size()), *c.second.second) << c.first;
    }

    auto cipher = Bytes(sc_nistCbc);
    EXPECT_FALSE(AES(cipher.data(), cipher.size(), 64, cipher.data(), cipher.size(), key.data(), iv.data(),
                     TlAes::CBC_DECRYPT));
    EXPECT_EQ(Hex(cipher.data(), cipher.size()), sc_nistCbc);
    // Partly overlapping areas are refused in every mode.
    std::vector<unsigned char> wide(80, 0x44);
    // 80 bytes hold both 64-byte areas one block apart, so only the overlap can cause the refusal.
    EXPECT_FALSE(AES(wide.data(), 64, 63, wide.data() + 16, 64, key.data(), iv.data(), TlAes::ECB_ENCRYPT));
}

TEST(Aes, CallersInitialisationVectorIsNeverWritten)
{
    const auto key = Bytes(sc_nistKey);
    const auto iv = Bytes(sc_nistIv);
    auto ivCopy = iv;
    const auto plain = Bytes(sc_nistPlain);
    std::vector<unsigned char> cipher(plain.size());
    std::vector<unsigned char> back(plain.size());
    ASSERT_TRUE(AES(plain.data(), plain.size(), 63, cipher.data(), cipher.size(), key.data(), ivCopy.data(),
                    TlAes::CBC_ENCRYPT));
    EXPECT_EQ(ivCopy, iv);
    // A vector changed by the first call would also spoil the first block of back.
    ASSERT_TRUE(AES(cipher.data(), cipher.size(), 64, back.data(), back.size(), key.data(), ivCopy.data(),
                    TlAes::CBC_DECRYPT));
    EXPECT_EQ(ivCopy, iv);
    EXPECT_EQ(back, plain);
}
