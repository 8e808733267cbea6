#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <string>
#include <vector>

#include "core/definitions/definition_enums.h"
#include "core/pjl/pjl_authentication_lines.h"
#include "core/pjl/pjl_password_cipher.h"
#include "tests/support/pjl_handler_test_support.h"
#include "util/codecs/hex.h"

using namespace pjl_test;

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

VantApiControl Control(int kind, const std::string& id, const std::string& text)
{
    VantApiControl control;
    control.kind = kind;
    control.id = id;
    control.text = text;
    return control;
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

TEST(PjlAuthenticationLines, PublicOffAndMainBody)
{
    const struct {
        int mode;
        int isPublic;
        std::string head;  // lines before OVCERTSERVTYPE
        std::string tail;
    } cases[] = {
        {PdUserAuthentication_MainBody, PdUserAuthenticationPublic_True, Quoted("OVUSERNAME", "Public"),
         Line("OVCERTSERVTYPE", "NONE")},
        {PdUserAuthentication_RelayServer, PdUserAuthenticationPublic_True, Quoted("OVUSERNAME", "Public"),
         Line("OVCERTSERVTYPE", "NONE")},
        {PdUserAuthentication_ExternalServer, PdUserAuthenticationPublic_True, Quoted("OVUSERNAME", "Public"),
         Line("OVCERTSERVTYPE", "NONE")},
        {PdUserAuthentication_Off, PdUserAuthenticationPublic_False, "", Line("OVCERTSERVTYPE", "NONE")},
        {PdUserAuthentication_Off, PdUserAuthenticationPublic_True, "", Line("OVCERTSERVTYPE", "NONE")},
    };
    for (const auto& c : cases) {
        PdCoreData record = PdGetCoreDefaults();
        record.Member<DtUserAuthentication>().SetVal(static_cast<unsigned char>(c.mode));
        record.Member<DtUserAuthenticationPublic>().SetVal(static_cast<unsigned char>(c.isPublic));
        record.Member<DtUserAuthenticationPassword>().SetVal("topsecret");
        std::string out;
        HandlePjlCodeUserAuthentication(&out, &record, "ann");
        EXPECT_EQ(out, c.head + c.tail) << c.mode << "/" << c.isPublic;
    }
}

TEST(PjlAuthenticationLines, PersonalUserGetsEncipheredKeyAndServerNumber)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtUserAuthentication>().SetVal(PdUserAuthentication_ExternalServer);
    record.Member<DtUserAuthenticationPublic>().SetVal(PdUserAuthenticationPublic_False);
    record.Member<DtUserAuthenticationServer>().SetVal(3);
    record.Member<DtUserAuthenticationUserName>().SetVal("bob");
    record.Member<DtUserAuthenticationPassword>().SetVal("topsecret");
    std::string out;
    HandlePjlCodeUserAuthentication(&out, &record, "ann");
    const std::string key = OVEncrypt("topsecret", OvProductModel_Current);
    EXPECT_EQ(out, Quoted("OVUSERNAME", "bob") + Quoted("OVUSERKEY2", key) + Line("OVCERTSERVTYPE", "NUMBER") +
                       Line("OVCERTSERVNUM", "3"));
    EXPECT_EQ(out.find("topsecret"), std::string::npos);
}

TEST(PjlAuthenticationLines, DefaultStoredNameGivesWayToJobUser)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtUserAuthentication>().SetVal(PdUserAuthentication_MainBody);
    record.Member<DtUserAuthenticationPublic>().SetVal(PdUserAuthenticationPublic_False);
    const char* defaultName = DtUserAuthenticationUserName::GetFeatureData().defaultText;
    record.Member<DtUserAuthenticationUserName>().SetVal(defaultName != nullptr ? defaultName : "");
    std::string out;
    HandlePjlCodeUserAuthentication(&out, &record, "ann");
    EXPECT_EQ(ValueOf(out, "OVUSERNAME"), "\"ann\"");
    out.clear();
    HandlePjlCodeUserAuthentication(&out, &record, nullptr);  // no job user: the stored text stays
    EXPECT_EQ(ValueOf(out, "OVUSERNAME"), "\"" + std::string(defaultName != nullptr ? defaultName : "") + "\"");
}

TEST(PjlAuthenticationLines, RelayControlsGivenDirectlyCountAllWriteSix)
{
    std::vector<VantApiControl> controls;
    for (int i = 0; i < 8; ++i)
        controls.push_back(Control(SoapControlType_String, "F" + std::to_string(i + 1), "v" + std::to_string(i)));
    controls[1].kind = SoapControlType_Numeric;
    controls[1].number = -2;
    controls[2].kind = SoapControlType_Toggle;
    std::string out;
    PdAppendRelayControlLines(out, controls, "SCR1");
    EXPECT_EQ(ValueOf(out, "OVCERTFLEXCONTNUM"), "8");
    EXPECT_EQ(ValueOf(out, "OVCERTFLEXCONTTYPE1"), "STRING");
    EXPECT_EQ(ValueOf(out, "OVCERTFLEXCONTTYPE2"), "NUMERIC");
    EXPECT_EQ(ValueOf(out, "OVCERTFLEXNUMERIC2"), "\"" + OVEncrypt("-2", OvProductModel_Current) + "\"");
    EXPECT_EQ(ValueOf(out, "OVCERTFLEXTOGGLE3"), "\"" + OVEncrypt("false", OvProductModel_Current) + "\"");
    EXPECT_EQ(ValueOf(out, "OVCERTFLEXCONTID6"), "\"F6\"");
    EXPECT_EQ(out.find("OVCERTFLEXCONTID7"), std::string::npos);
    EXPECT_EQ(out.find("OVCERTFLEXSTRING7"), std::string::npos);
    EXPECT_EQ(ValueOf(out, "OVCERTSELECTTYPE"), "FLEX");
    EXPECT_EQ(ValueOf(out, "OVCERTFLEXSCREENID"), "\"SCR1\"");
    EXPECT_EQ(CountLines(out), 1u + 6u * 3u + 2u);

    out.clear();
    PdAppendRelayControlLines(out, {}, "SCR1");
    EXPECT_EQ(out, "");
}

TEST(PjlAuthenticationLines, RelayModeReadsStoredControlsAndWritesNoUserName)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtUserAuthentication>().SetVal(PdUserAuthentication_RelayServer);
    record.Member<DtUserAuthenticationPublic>().SetVal(PdUserAuthenticationPublic_False);
    record.Member<DtRelayServerScreenId>().SetVal("S9");
    unsigned char stream[884] = {0x00, 0x01, SoapControlType_String, 'I', 'D', 0, 'h', 'i', 0};
    record.Member<DtRelayServerSettings>().SetVal(stream);
    std::string out;
    HandlePjlCodeUserAuthentication(&out, &record, "ann");
    EXPECT_EQ(out, Line("OVCERTSERVTYPE", "NONE") + Line("OVCERTFLEXCONTNUM", "1") +
                       Line("OVCERTFLEXCONTTYPE1", "STRING") +
                       Quoted("OVCERTFLEXSTRING1", OVEncrypt("hi", OvProductModel_Current)) +
                       Quoted("OVCERTFLEXCONTID1", "ID") + Line("OVCERTSELECTTYPE", "FLEX") +
                       Quoted("OVCERTFLEXSCREENID", "S9"));

    stream[1] = 7;  // a stored count above six is rejected: no screen lines at all
    record.Member<DtRelayServerSettings>().SetVal(stream);
    out.clear();
    HandlePjlCodeUserAuthentication(&out, &record, "ann");
    EXPECT_EQ(out, Line("OVCERTSERVTYPE", "NONE"));
}

TEST(PjlAuthenticationLines, NothingWithoutTextOrRecord)
{
    const PdCoreData& record = PdGetCoreDefaults();
    std::string out;
    HandlePjlCodeUserAuthentication(nullptr, &record, "ann");
    HandlePjlCodeUserAuthentication(&out, nullptr, "ann");
    EXPECT_EQ(out, "");
}
