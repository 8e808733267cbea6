#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <string>
#include <vector>

#include "core/definitions/definition_enums.h"
#include "core/pjl/pjl_password_cipher.h"
#include "util/codecs/hex.h"

namespace {

// Key material of the tests' own: model 205 in the second record, positions reversed.
PdPjlCipherKeys TestKeys()
{
    PdPjlCipherKeys keys{};
    const int models[] = {7, 205, 300};
    for (int r = 0; r < 3; ++r) {
        keys.records[r].model = models[r];
        keys.records[r].unused = 0x5A5A;
        for (int k = 0; k < 20; ++k)
            keys.records[r].storedKey[k] = 0x1200 + 17 * (r + 1) + 3 * k;  // only the low byte counts
    }
    for (int k = 0; k < 20; ++k)
        keys.positions[k] = 19 - k;
    return keys;
}

// The key material of one record, assembled by hand.
std::vector<unsigned char> Material(const PdPjlKeyRecord& record, const int* positions)
{
    std::vector<unsigned char> material(20);
    for (int k = 0; k < 20; ++k)
        material[positions[k]] = static_cast<unsigned char>(record.storedKey[k] & 0xFF);
    return material;
}

// AES-256-CBC by OpenSSL over the text padded with p bytes of p - 1.
std::string Reference(const std::string& plain, const std::vector<unsigned char>& material)
{
    unsigned char key[32];
    unsigned char ivDigest[32];
    SHA256(material.data(), 10, key);
    SHA256(material.data() + 10, 10, ivDigest);
    const std::size_t pad = 16 - plain.size() % 16;
    std::vector<unsigned char> padded(plain.begin(), plain.end());
    padded.resize(plain.size() + pad, static_cast<unsigned char>(pad - 1));
    std::vector<unsigned char> out(padded.size() + 16);
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    int length = 0;
    int total = 0;
    EVP_EncryptInit_ex(context, EVP_aes_256_cbc(), nullptr, key, ivDigest);
    EVP_CIPHER_CTX_set_padding(context, 0);
    EVP_EncryptUpdate(context, out.data(), &length, padded.data(), static_cast<int>(padded.size()));
    total = length;
    EVP_EncryptFinal_ex(context, out.data() + total, &length);
    total += length;
    EVP_CIPHER_CTX_free(context);
    return TlHexEncode(out.data(), static_cast<unsigned long>(total));
}

}  // namespace

TEST(PjlPasswordCipher, MatchesAesCbcWithShaKeysAndPadOfLengthLessOne)
{
    const PdPjlCipherKeys keys = TestKeys();
    const std::vector<unsigned char> material = Material(keys.records[1], keys.positions);
    const struct {
        std::string plain;
        std::size_t hexDigits;
    } cases[] = {
        {"", 32},
        {"a", 32},
        {std::string(15, 'x'), 32},
        {std::string(16, 'y'), 64},  // a whole block of sixteen 0x0F follows
        {"pässwörd-ünïcode", 64},
    };
    for (const auto& c : cases) {
        const std::string cipher = OVEncrypt(c.plain, OvProductModel_Current, keys);
        EXPECT_EQ(cipher.size(), c.hexDigits) << c.plain;
        EXPECT_EQ(cipher, Reference(c.plain, material)) << c.plain;
        EXPECT_EQ(cipher.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    }
}

TEST(PjlPasswordCipher, FullPadBlockHoldsSixteenFifteens)
{
    // With a 16-byte text the second block enciphers sixteen 0x0F bytes chained on the first.
    const PdPjlCipherKeys keys = TestKeys();
    const std::vector<unsigned char> material = Material(keys.records[1], keys.positions);
    const std::string plain(16, 'k');
    const std::string withPad = plain + std::string(16, '\x0F');
    // The reference pads 0x0F itself; enciphering 32 bytes would add a block of sixteen 0x0F more.
    EXPECT_EQ(OVEncrypt(plain, OvProductModel_Current, keys), Reference(withPad, material).substr(0, 64));
}

TEST(PjlPasswordCipher, KeyRecordOfModelFirstForUnknown)
{
    const PdPjlCipherKeys keys = TestKeys();
    EXPECT_EQ(GetKeyForModel(OvProductModel_Current, keys).model, 205);
    EXPECT_EQ(GetKeyForModel(static_cast<OvProductModel_e>(300), keys).model, 300);
    EXPECT_EQ(GetKeyForModel(static_cast<OvProductModel_e>(999), keys).model, 7);
    EXPECT_EQ(GetKeyForModel(OvProductModel_Any, keys).model, 7);
    EXPECT_EQ(OVEncrypt("pw", static_cast<OvProductModel_e>(999), keys),
              Reference("pw", Material(keys.records[0], keys.positions)));
    EXPECT_EQ(PdGetEncryptionModel(), 205);
}

TEST(PjlPasswordCipher, DecodeMagicKeyPlacesLowBytes)
{
    const PdPjlCipherKeys keys = TestKeys();
    unsigned char material[20] = {};
    DecodeMagicKey(keys.records[2].storedKey, material, keys.positions);
    for (int k = 0; k < 20; ++k)
        EXPECT_EQ(material[19 - k], keys.records[2].storedKey[k] & 0xFF) << k;
}
