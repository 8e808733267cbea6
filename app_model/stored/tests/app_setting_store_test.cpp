/*
 * Sets values through a started application model and checks where they come to rest: at the
 * office or user level of the preferences, in the keychain, or in memory alone. The stores are
 * looked at from outside the model, and a second model started the same way shows what a later
 * start reads back. The authentication description takes a path of its own, saved, loaded and
 * removed as one encoded image. Keychain items outlast a test, so the test that runs with the
 * keychain off first clears or plants the items it depends on.
 */
#include "app_model/stored/app_setting_store.h"

#include <string>

#include <gtest/gtest.h>

#include "app_model/member_access.h"
#include "app_model/app_model.h"
#include "app_model/set/set_operation.h"
#include "app_model/tests/app_model_start_fixture.h"
#include "core/defaults/locale_defaults.h"
#include "platform/keychain.h"
#include "util/codecs/base64.h"

namespace {

class AppSettingStoreTest : public AppModelStartTest {
protected:
    void SetUp() override
    {
        AppModelStartTest::SetUp();
        Start(OfficeStart());
        // Drops the calls recorded while the model started, so a test counts just those its own
        // setters cause.
        m_seams.Clear();
    }
    static bool Exists(const TlSharedPointer<TlConfig>& config, const wchar_t* key) { return config->Exists(key); }
    // The fallback of -1 is no choice number, so a missing key cannot pass for a stored 0.
    static long Stored(const TlSharedPointer<TlConfig>& config, const wchar_t* key) { return config->Read(-1L, key); }
};

// A choice is written as an integer at its level, and its key goes at the removal value.
TEST_F(AppSettingStoreTest, ChoicesAreWrittenOrRemovedAtTheirRemovalValue)
{
    // The removal value is the setting's own: 1 here, 2 for the security level, 0 for the keychain
    // switch.
    m_model->SetAllowChangeUserName(0);
    EXPECT_EQ(Stored(OfficeConfig(), L"AllowChangeUserName"), 0);
    m_model->SetAllowChangeUserName(1);
    EXPECT_FALSE(Exists(OfficeConfig(), L"AllowChangeUserName"));

    m_model->SetSnmpV3SecurityLevel(1);
    EXPECT_EQ(Stored(OfficeConfig(), L"SnmpSecurityLevel"), 1);
    m_model->SetSnmpV3SecurityLevel(2);
    EXPECT_FALSE(Exists(OfficeConfig(), L"SnmpSecurityLevel"));

    m_model->SetKeyChain(1);
    EXPECT_EQ(Stored(UserConfig(), L"KeyChain"), 1);
    EXPECT_FALSE(Exists(OfficeConfig(), L"KeyChain")) << "a user-level setting";
    m_model->SetKeyChain(0);
    EXPECT_FALSE(Exists(UserConfig(), L"KeyChain"));

    // This removal value follows the locale, so it is computed. With two choices, 1 - localeUnit
    // is the other one: a locale value of 0 stores 1, and setting 0 again drops the key.
    const unsigned char localeUnit = static_cast<unsigned char>(PdGetDefaultMeasuringUnit());
    m_model->SetMeasureUnit(static_cast<unsigned char>(1 - localeUnit));
    EXPECT_EQ(Stored(UserConfig(), L"Metric"), 1 - localeUnit);
    m_model->SetMeasureUnit(localeUnit);
    EXPECT_FALSE(Exists(UserConfig(), L"Metric"));
}

TEST_F(AppSettingStoreTest, AnInvalidLanguageBecomesUsEnglishAndTheDetectedOneIsRemoved)
{
    // 9 is replaced by 0 in memory. What is stored then depends on the machine: if 0 is also the
    // detected language it is the removal value and no key is left, otherwise 0 is written.
    m_model->SetLanguage(9);
    EXPECT_EQ(m_model->GetCurrentLanguage().Val(), 0u);
    if (PdGetAutoDetectedLanguage() == 0)
        EXPECT_FALSE(Exists(UserConfig(), L"Language"));
    else
        EXPECT_EQ(Stored(UserConfig(), L"Language"), 0);
    m_model->SetLanguage(static_cast<unsigned char>(PdGetAutoDetectedLanguage()));
    EXPECT_FALSE(Exists(UserConfig(), L"Language"));
}

// A text that stays in the file is Base64 of its UTF-8 bytes; its removal value drops the key.
TEST_F(AppSettingStoreTest, TextsAreStoredAsBase64OfUtf8)
{
    // The literal is split because a hexadecimal escape takes in every hex digit that follows, and
    // the c of the next letters is one. The bytes c3 bc are a single UTF-8 character.
    const std::string address = "dr\xc3\xbc" "cker.example";
    m_model->SetManualPrinterIp(address.c_str());
    EXPECT_NE(ReadWholeFile(DriverFile()).find("ManualPrinterIp=" + TlBase64Encrypt(address)), std::string::npos);
    EXPECT_EQ(OfficeConfig()->Read(wxString(), L"ManualPrinterIp", true), wxString::FromUTF8(address.c_str()));
    m_model->SetManualPrinterIp("");
    EXPECT_FALSE(Exists(OfficeConfig(), L"ManualPrinterIp"));

    m_model->SetSnmpV3ReadUserName("reader");
    EXPECT_EQ(OfficeConfig()->Read(wxString(), L"SnmpReadUserName", true), L"reader");
    m_model->SetSnmpV3ReadUserName("initial");
    EXPECT_FALSE(Exists(OfficeConfig(), L"SnmpReadUserName"));
}

// Every setter tells its listeners, also when the value stays; without a printer name the printer's
// settings stay in memory.
TEST_F(AppSettingStoreTest, EverySetterNotifiesEvenWithoutChange)
{
    m_model->SetGatherOnStartup(0);
    m_model->SetGatherOnStartup(0);
    const std::vector<AppSeamRecorder::Call> calls = m_seams.CallsOf("UpdateBoundListeners");
    ASSERT_EQ(calls.size(), 2u);
    for (const AppSeamRecorder::Call& call : calls) {
        EXPECT_EQ(call.changedCount, 1u);
        EXPECT_EQ(call.value, 0);
    }

    PdAppModel unnamed;
    unnamed.SetAllowChangeAuthPw(0);
    EXPECT_EQ(unnamed.GetAllowChangeAuthPw().Val(), 0u);
    EXPECT_FALSE(Exists(OfficeConfig(), L"AllowChangeAuthPassword"));
}

TEST_F(AppSettingStoreTest, ThePreferenceFileNeverHoldsACredential)
{
    // Outside the test keyring the keychain is not reachable: the values stay in memory only.
    m_model->SetSnmpV12ReadCommunityName("private-comm");
    m_model->SetSnmpV3ReadUserAuthPw("auth-secret");
    m_model->SetSnmpV3ReadUserPrivPw("priv-secret");
    EXPECT_STREQ(m_model->GetHostData().Member<DtSnmpV12ReadCommunityName>().Val(), "private-comm");
    const std::string file = ReadWholeFile(DriverFile());
    // The key names are searched too, since the file keeps keys readable: an entry would be found
    // even with its value encoded.
    for (const char* text : {"SnmpCommunity", "SnmpAuthPw", "SnmpPrivPw", "private", "secret"}) {
        EXPECT_EQ(file.find(text), std::string::npos) << text;
        EXPECT_EQ(file.find(TlBase64Encrypt(text)), std::string::npos) << text;
    }
}

// ---- The authentication description ----

std::string StoredDescription(const TlSharedPointer<TlConfig>& config)
{
    // Reading with true undoes the outer Base64 of the store. The result is still the inner Base64
    // of the image, which the caller decodes.
    const wxString stored = config->Read(wxString(), L"UserAuthenticationSettings", true);
    const auto utf8 = stored.utf8_str();
    return std::string(utf8.data(), utf8.length());
}

// Puts an image into the store in the form that LoadUserAuthenticationSettings expects: encoded
// here and once more by Write. A length below the image size stores a truncated description.
void WriteDescription(const TlSharedPointer<TlConfig>& config, const VantApiUi::Image_t& image, std::size_t length)
{
    const std::string text = TlBase64Encode(image.data(), length);
    config->Write(wxString::FromUTF8(text.c_str()), L"UserAuthenticationSettings", true);
}

TEST_F(AppSettingStoreTest, TheDescriptionIsStoredTwiceEncodedWithItsPasswordsBlanked)
{
    VantApiUiManager& manager = m_model->GetVantApiUiManager();
    manager.SetPublic("true");
    manager.SetTrackType("Password");
    // A masked string control (kind 1, display type 1) holding a password, then a plain one.
    VantApiUi::Image_t image = manager.GetUi().GetImage();
    const auto putU32 = [&](std::size_t offset, std::uint32_t value) {
        for (std::size_t i = 0; i < 4; ++i)
            image[offset + i] = static_cast<unsigned char>(value >> (8 * i));
    };
    // The first control starts at byte 53 and a control takes 3022 bytes, so the second one starts
    // at 3075. Within a control the test uses the kind at 0, two texts at 63 and 320, and the
    // display type at 577.
    const std::size_t masked = 53;
    const std::size_t plain = 53 + 3022;
    putU32(masked, 1);
    putU32(masked + 577, 1);
    image[masked + 63] = 'p';
    image[masked + 320] = 'q';
    // The second control gets no display type, so its text at 63 must survive the save that blanks
    // both texts of the first.
    putU32(plain, 1);
    image[plain + 63] = 'u';
    VantApiUi withControls;
    withControls.SetImage(image);
    manager.SetUi(withControls);

    m_model->SaveUserAuthenticationSettings();
    EXPECT_TRUE(manager.GetAuthGatherStatus());
    const std::string stored = StoredDescription(OfficeConfig());
    EXPECT_NE(ReadWholeFile(DriverFile()).find("UserAuthenticationSettings=" + TlBase64Encrypt(stored)), std::string::npos);
    VantApiUi::Image_t decoded;
    unsigned long length = 0;
    ASSERT_TRUE(TlBase64Decode(stored, decoded.data(), decoded.size(), &length));
    EXPECT_EQ(length, VantApiUi::sc_imageSize);
    EXPECT_EQ(decoded[masked + 63], 0) << "the password is not stored";
    EXPECT_EQ(decoded[masked + 320], 0);
    EXPECT_EQ(decoded[plain + 63], 'u');
    EXPECT_EQ(manager.GetUi().GetImage()[masked + 63], 'p') << "the description in memory keeps it";

    // Emptied first, so that what is found after the load can have come only from the store.
    manager.ResetUi();
    EXPECT_TRUE(m_model->LoadUserAuthenticationSettings());
    EXPECT_EQ(manager.GetUi().GetPublicMode(), SoapPublicMode_Public);
    EXPECT_EQ(manager.GetUi().GetTrackType(), SoapTrackType_Password);
    EXPECT_EQ(manager.GetUi().GetImage()[plain + 63], 'u');

    m_model->RemoveUserAuthenticationSettings();
    EXPECT_FALSE(manager.GetAuthGatherStatus());
    EXPECT_FALSE(OfficeConfig()->Exists(L"UserAuthenticationSettings"));
    // A missing key differs from a damaged one: the load fails but leaves the description as it
    // was, where the next test expects a reset.
    EXPECT_FALSE(m_model->LoadUserAuthenticationSettings()) << "no key";
    EXPECT_EQ(manager.GetUi().GetPublicMode(), SoapPublicMode_Public) << "a missing key changes nothing";
}

TEST_F(AppSettingStoreTest, AStoredDescriptionOfAnotherSizeOrFormatResetsIt)
{
    VantApiUiManager& manager = m_model->GetVantApiUiManager();
    VantApiUi::Image_t image = VantApiUi().GetImage();
    image[20] = 3;  // the track type
    image[VantApiUi::sc_imageSize - 1] = 0x5a;
    WriteDescription(OfficeConfig(), image, VantApiUi::sc_imageSize);
    ASSERT_TRUE(m_model->LoadUserAuthenticationSettings());
    EXPECT_EQ(manager.GetUi().GetTrackType(), SoapTrackType_Password);
    EXPECT_EQ(manager.GetUi().GetImage()[VantApiUi::sc_imageSize - 1], 0) << "the reserved byte is cleared";

    struct Case {
        const char* what;
        std::size_t length;
        unsigned char formatWord;
    };
    // Each case breaks one condition: the first keeps format 1 but lacks a byte, the second has
    // the full length but format 2.
    for (const Case& c : {Case{"one byte short", VantApiUi::sc_imageSize - 1, 1}, Case{"version 2", VantApiUi::sc_imageSize, 2}}) {
        // Gives the description in memory a value to lose, so that the comparison with a new
        // VantApiUi proves a reset and not just a refused load.
        manager.SetTrackType("Password");
        VantApiUi::Image_t bad = image;
        bad[0] = c.formatWord;
        WriteDescription(OfficeConfig(), bad, c.length);
        EXPECT_FALSE(m_model->LoadUserAuthenticationSettings()) << c.what;
        EXPECT_EQ(manager.GetUi().GetTrackType(), SoapTrackType_Unknown) << c.what;
        EXPECT_EQ(manager.GetUi().GetImage(), VantApiUi().GetImage()) << c.what;
    }
    // Written with false, so the text is not encoded by the store and already fails at the outer
    // Base64.
    OfficeConfig()->Write(wxString(L"not base64!"), L"UserAuthenticationSettings", false);
    manager.SetTrackType("Password");
    EXPECT_FALSE(m_model->LoadUserAuthenticationSettings());
    EXPECT_EQ(manager.GetUi().GetTrackType(), SoapTrackType_Unknown);
}

// ---- Under the test keyring ----

class AppSettingKeyChainTest : public AppSettingStoreTest {};

TEST_F(AppSettingKeyChainTest, CredentialsLiveInTheKeychainAndTheDefaultRemovesThem)
{
    m_model->SetKeyChain(1);
    const TlMacKeyChain keyChain(sc_snmpKeyChainService);
    DtSnmpV3ReadUserAuthPw defaultPassword;
    // The default password is taken from the startup default rather than written out, and the
    // added x makes a value that is sure to differ from it. An equal value would remove the item
    // instead of storing it.
    PdResetAppSettingToStartupDefault(defaultPassword);
    const std::string otherPassword = std::string(defaultPassword.Val()) + "x";
    std::string stored;
    m_model->SetSnmpV12ReadCommunityName("private");
    ASSERT_EQ(keyChain.GetPassword(std::string("Office/SnmpCommunity"), stored), errSecSuccess);
    EXPECT_EQ(stored, "private");
    m_model->SetSnmpV3ReadUserAuthPw(otherPassword.c_str());
    m_model->SetSnmpV3ReadUserPrivPw("privacy");
    ASSERT_EQ(keyChain.GetPassword(std::string("Office/SnmpPrivPw"), stored), errSecSuccess);
    EXPECT_EQ(stored, "privacy");
    EXPECT_EQ(ReadWholeFile(DriverFile()).find("Snmp"), std::string::npos);

    // The next start reads them from there.
    PdAppModel next;
    // The new model is not told to use the keychain: it finds the switch that SetKeyChain(1)
    // stored at the user level.
    next.InitializePrinterDriverApp(OfficeStart());
    EXPECT_STREQ(next.GetHostData().Member<DtSnmpV12ReadCommunityName>().Val(), "private");
    EXPECT_EQ(next.GetHostData().Member<DtSnmpV3ReadUserAuthPw>().Val(), otherPassword);
    EXPECT_STREQ(next.GetHostData().Member<DtSnmpV3ReadUserPrivPw>().Val(), "privacy");

    m_model->SetSnmpV12ReadCommunityName("public");
    EXPECT_EQ(keyChain.GetPassword(std::string("Office/SnmpCommunity"), stored), errSecItemNotFound);
    m_model->SetSnmpV3ReadUserAuthPw(defaultPassword.Val());
    EXPECT_EQ(keyChain.GetPassword(std::string("Office/SnmpAuthPw"), stored), errSecItemNotFound);
    // The two removed items come back as defaults, while the privacy password, which was left
    // alone, is still read from its item.
    PdAppModel third;
    third.InitializePrinterDriverApp(OfficeStart());
    EXPECT_STREQ(third.GetHostData().Member<DtSnmpV12ReadCommunityName>().Val(), "public");
    EXPECT_STREQ(third.GetHostData().Member<DtSnmpV3ReadUserAuthPw>().Val(), defaultPassword.Val());
    EXPECT_STREQ(third.GetHostData().Member<DtSnmpV3ReadUserPrivPw>().Val(), "privacy");
}

// With the keychain off a credential lives in memory only: the keychain is neither written, nor
// read at the next start, nor emptied when the default comes back, and the file holds none.
TEST_F(AppSettingKeyChainTest, WithTheKeychainOffCredentialsStayInMemory)
{
    const TlMacKeyChain keyChain(sc_snmpKeyChainService);
    // The keyring of the run holds what earlier cases stored.
    keyChain.RemovePassword(std::string("Office/SnmpPrivPw"));
    // A value that no setter here uses: if it is still there at the end, the item was neither
    // overwritten nor removed, and a model that shows "public" has not read it.
    ASSERT_TRUE(keyChain.SetPassword(std::string("Office/SnmpCommunity"), std::string("earlier")));
    ASSERT_EQ(m_model->GetKeyChain().Val(), 0u);
    m_model->SetSnmpV12ReadCommunityName("private");
    m_model->SetSnmpV3ReadUserPrivPw("privacy");
    EXPECT_STREQ(m_model->GetHostData().Member<DtSnmpV12ReadCommunityName>().Val(), "private");
    std::string stored;
    ASSERT_EQ(keyChain.GetPassword(std::string("Office/SnmpCommunity"), stored), errSecSuccess);
    EXPECT_EQ(stored, "earlier");
    EXPECT_EQ(keyChain.GetPassword(std::string("Office/SnmpPrivPw"), stored), errSecItemNotFound);
    EXPECT_EQ(ReadWholeFile(DriverFile()).find("Snmp"), std::string::npos);

    PdAppModel next;
    next.InitializePrinterDriverApp(OfficeStart());
    EXPECT_STREQ(next.GetHostData().Member<DtSnmpV12ReadCommunityName>().Val(), "public");
    // With the keychain on this default would remove the item; with it off the item must stay.
    next.SetSnmpV12ReadCommunityName("public");
    EXPECT_EQ(keyChain.GetPassword(std::string("Office/SnmpCommunity"), stored), errSecSuccess);
    EXPECT_EQ(keyChain.RemovePassword(std::string("Office/SnmpCommunity")), errSecSuccess);
}

}  // namespace
