#include "core/pjl/pjl_password_cipher.h"

#include <cstddef>
#include <vector>

#include "util/codecs/hex.h"
#include "util/crypto/aes.h"
#include "util/crypto/sha256.h"

namespace {

constexpr std::size_t sc_keyMaterialSize = 20;
constexpr std::size_t sc_halfKeyMaterial = 10;

// The build setting: three records of model, unused word and 20 stored key words, then the 20
// positions. Only this unit sees it.
constexpr int sc_builtInKeyWords[] = {PD_BUILD_PJL_CIPHER_KEYS};
constexpr std::size_t sc_recordWords = 2 + sc_keyMaterialSize;
static_assert(sizeof(sc_builtInKeyWords) / sizeof(int) == 3 * sc_recordWords + sc_keyMaterialSize,
              "PD_PJL_CIPHER_KEYS holds 3 x (model, unused, 20 key words) and 20 positions");

constexpr bool IsPermutationOfKeyPositions(const int* positions)
{
    for (std::size_t target = 0; target < sc_keyMaterialSize; ++target) {
        int hits = 0;
        for (std::size_t k = 0; k < sc_keyMaterialSize; ++k)
            hits += positions[k] == static_cast<int>(target) ? 1 : 0;
        if (hits != 1)
            return false;
    }
    return true;
}
static_assert(IsPermutationOfKeyPositions(sc_builtInKeyWords + 3 * sc_recordWords),
              "the positions of PD_PJL_CIPHER_KEYS place every key byte exactly once");

constexpr PdPjlCipherKeys MakeBuiltInKeys()
{
    PdPjlCipherKeys keys{};
    for (std::size_t r = 0; r < 3; ++r) {
        const int* words = sc_builtInKeyWords + r * sc_recordWords;
        keys.records[r].model = words[0];
        keys.records[r].unused = words[1];
        for (std::size_t k = 0; k < sc_keyMaterialSize; ++k)
            keys.records[r].storedKey[k] = words[2 + k];
    }
    for (std::size_t k = 0; k < sc_keyMaterialSize; ++k)
        keys.positions[k] = sc_builtInKeyWords[3 * sc_recordWords + k];
    return keys;
}

constexpr PdPjlCipherKeys sc_builtInKeys = MakeBuiltInKeys();

// Key material must not outlive the call, and the compiler may not drop the wipe.
void Wipe(unsigned char* bytes, std::size_t size)
{
    volatile unsigned char* p = bytes;
    for (std::size_t i = 0; i < size; ++i)
        p[i] = 0;
}

}  // namespace

const PdPjlCipherKeys& PdGetBuiltInCipherKeys()
{
    return sc_builtInKeys;
}

int PdGetEncryptionModel()
{
    return OvProductModel_Current;
}

const PdPjlKeyRecord& GetKeyForModel(OvProductModel_e model, const PdPjlCipherKeys& keys)
{
    if (model != OvProductModel_Any)
        for (const PdPjlKeyRecord& record : keys.records)
            if (record.model == model)
                return record;
    return keys.records[0];
}

void DecodeMagicKey(const int* stored, unsigned char* key, const int* positions)
{
    if (stored == nullptr || key == nullptr || positions == nullptr)
        return;
    for (std::size_t k = 0; k < sc_keyMaterialSize; ++k)
        if (positions[k] >= 0 && static_cast<std::size_t>(positions[k]) < sc_keyMaterialSize)
            key[positions[k]] = static_cast<unsigned char>(stored[k] & 0xFF);
}

std::string OVEncrypt(const std::string& plain, OvProductModel_e model, const PdPjlCipherKeys& keys)
{
    unsigned char material[sc_keyMaterialSize] = {};
    DecodeMagicKey(GetKeyForModel(model, keys).storedKey, material, keys.positions);
    unsigned char aesKey[sc_sha256DigestSize];
    unsigned char ivDigest[sc_sha256DigestSize];
    const bool digested = SHA256(material, sc_halfKeyMaterial, aesKey) != nullptr &&
                          SHA256(material + sc_halfKeyMaterial, sc_halfKeyMaterial, ivDigest) != nullptr;
    Wipe(material, sizeof(material));
    if (!digested) {
        Wipe(aesKey, sizeof(aesKey));
        return std::string();
    }

    const std::size_t n = plain.size();
    const std::size_t pad = TlAes::sc_blockSize - n % TlAes::sc_blockSize;
    std::vector<unsigned char> padded(plain.begin(), plain.end());
    padded.resize(n + pad, static_cast<unsigned char>(pad - 1));
    std::vector<unsigned char> cipher(padded.size());
    // Given the text's own length, AES processes n / 16 + 1 blocks: exactly the padded text.
    const bool ok = AES(padded.data(), padded.size(), static_cast<long>(n), cipher.data(), cipher.size(), aesKey,
                        ivDigest, TlAes::CBC_ENCRYPT);
    Wipe(aesKey, sizeof(aesKey));
    Wipe(ivDigest, sizeof(ivDigest));
    Wipe(padded.data(), padded.size());
    return ok ? TlHexEncode(cipher.data(), cipher.size()) : std::string();
}
