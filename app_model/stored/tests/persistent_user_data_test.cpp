/*
 * Exercises the one call that saves, loads, copies and resets ten persistent features, which move
 * between the application's record, a given record and the store. They go by numbered GLOBAL keys:
 * passwords and the relay server bytes belong to the keychain, the rest to the office
 * configuration. Two settings decide what takes part: KeepAuthSettings lets in the first five
 * features, and KeyChain opens the keychain to the values kept there. Several tests plant or alter
 * stored texts before a load, to tell a value that was read from one that was there before.
 */
#include "app_model/stored/persistent_user_data.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "app_model/app_model.h"
#include "app_model/set/set_operation.h"
#include "app_model/tests/app_model_start_fixture.h"
#include "core/defaults/core_defaults.h"
#include "core/record/feature_list.h"
#include "platform/keychain.h"
#include "util/codecs/base64.h"

namespace {

// The keys whose values go to the configuration file. GLOBAL3, GLOBAL5 and GLOBAL11 are left out
// because they are keychain items.
const wchar_t* const sc_configKeys[] = {L"GLOBAL1", L"GLOBAL2", L"GLOBAL4", L"GLOBAL8", L"GLOBAL9", L"GLOBAL10", L"GLOBAL12"};

class PersistentUserDataTest : public AppModelStartTest {
protected:
    void SetUp() override
    {
        AppModelStartTest::SetUp();
        Start(OfficeStart());
    }
    // Writes a stored text the way a save leaves it: Base64 from here, then a second encoding by
    // Write, whose last argument is true.
    void Store(const wchar_t* key, const std::string& text)
    {
        OfficeConfig()->Write(wxString::FromUTF8(TlBase64Encrypt(text).c_str()), wxString(key), true);
    }
    // A record whose ten features hold values other than their defaults.
    static void FillUserData(PdCoreData& record)
    {
        record.Member<DtAccountTrack>().SetVal(1);
        record.Member<DtAccountTrackDepartmentName>().SetVal("dept");
        record.Member<DtAccountTrackPassword>().SetVal("acpw");
        record.Member<DtUserAuthenticationUserName>().SetVal("user");
        record.Member<DtUserAuthenticationPassword>().SetVal("uapw");
        record.Member<DtUserAuthentication>().SetVal(1);
        record.Member<DtUserAuthenticationPublic>().SetVal(1);
        record.Member<DtUserAuthenticationServer>().SetVal(1);
        // A single nonzero byte among 884 zeros: in the hexadecimal text it becomes the digits 5A
        // at positions 10 and 11, counted from 0.
        unsigned char bytes[884] = {};
        bytes[5] = 0x5A;
        record.Member<DtRelayServerSettings>().SetVal(bytes);
        record.Member<DtRelayServerScreenId>().SetVal("screen");
    }
};

TEST_F(PersistentUserDataTest, WithoutKeepAuthSettingsOnlyTheLastFiveTakePart)
{
    ASSERT_EQ(m_model->GetKeepAuthSettings().Val(), 0u);
    FillUserData(m_model->GetCoreData());
    m_model->PersistentUserData(PersistentUserData_Save, m_model.get(), nullptr);
    for (const wchar_t* key : sc_configKeys) {
        const bool auth = std::wstring(key) == L"GLOBAL1" || std::wstring(key) == L"GLOBAL2" || std::wstring(key) == L"GLOBAL4";
        EXPECT_EQ(OfficeConfig()->Exists(wxString(key)), !auth) << key;
    }
    // Entries are Base64 of the text form, once more encoded by the store.
    EXPECT_EQ(OfficeConfig()->Read(wxString(), L"GLOBAL12", true), wxString(TlBase64Encrypt("screen")));

    // Plants the entries that the save left out. That the target keeps 0 and an empty name shows
    // that the load skips them by the setting, not for lack of a key.
    Store(L"GLOBAL1", "1");
    Store(L"GLOBAL2", "dept");
    PdCoreData target;
    m_model->PersistentUserData(PersistentUserData_Load, nullptr, &target);
    EXPECT_EQ(target.Member<DtAccountTrack>().Val(), 0u);
    EXPECT_STREQ(target.Member<DtAccountTrackDepartmentName>().Val(), "");
    EXPECT_EQ(target.Member<DtUserAuthentication>().Val(), 1u);
    EXPECT_EQ(target.Member<DtUserAuthenticationServer>().Val(), 1u);
    EXPECT_STREQ(target.Member<DtRelayServerScreenId>().Val(), "screen");
}

TEST_F(PersistentUserDataTest, WithKeepAuthSettingsTheTextsRoundTripAndBadValuesAreIgnored)
{
    m_model->SetKeepAuthSettings(1);
    FillUserData(m_model->GetCoreData());
    // An empty text is a value of its own: its key is written, and the load puts it over "other"
    // in the target. An empty password is treated differently and loses its keychain item.
    m_model->GetCoreData().Member<DtAccountTrackDepartmentName>().SetVal("");
    m_model->PersistentUserData(PersistentUserData_Save, m_model.get(), nullptr);
    EXPECT_TRUE(OfficeConfig()->Exists(L"GLOBAL2"));
    // Changed after the save, so these texts meet the load. "abc" does not parse; 7 parses but is
    // not below the number of choices; 19 is taken, because a feature with no listed choices has
    // nothing to compare with.
    Store(L"GLOBAL1", "abc");
    Store(L"GLOBAL9", "7");  // no choice of the feature
    Store(L"GLOBAL10", "19");  // the server's index: no listed choices to check against

    PdCoreData target;
    target.Member<DtAccountTrackDepartmentName>().SetVal("other");
    target.Member<DtAccountTrack>().SetVal(0);
    m_model->PersistentUserData(PersistentUserData_Load, nullptr, &target);
    EXPECT_STREQ(target.Member<DtAccountTrackDepartmentName>().Val(), "");
    EXPECT_STREQ(target.Member<DtUserAuthenticationUserName>().Val(), "user");
    EXPECT_EQ(target.Member<DtAccountTrack>().Val(), 0u) << "\"abc\" is no number";
    EXPECT_EQ(target.Member<DtUserAuthenticationPublic>().Val(), PdGetCoreDefaults().Member<DtUserAuthenticationPublic>().Val());
    EXPECT_EQ(target.Member<DtUserAuthentication>().Val(), 1u);
    EXPECT_EQ(target.Member<DtUserAuthenticationServer>().Val(), 19u);
}

TEST_F(PersistentUserDataTest, ResetCopyAndMissingArguments)
{
    PdCoreData record;
    for (unsigned char keep : {0, 1}) {
        m_model->SetKeepAuthSettings(keep);
        FillUserData(record);
        // Gutter is not among the ten features, so its 7 must survive the reset.
        record.Member<DtGutter>().SetVal(7);
        // Copied while the record is still filled. Only the features named below are then put to
        // their defaults, so the comparison of whole images also catches a change to a feature
        // outside the list.
        PdCoreData expected = record;
        m_model->PersistentUserData(PersistentUserData_Reset2, nullptr, &record);
        const PdCoreData& defaults = PdGetCoreDefaults();
#define PD_RESET(Name) expected.Member<Dt##Name>() = defaults.Member<Dt##Name>();
        PD_RESET(UserAuthentication)
        PD_RESET(UserAuthenticationPublic)
        PD_RESET(UserAuthenticationServer)
        PD_RESET(RelayServerSettings)
        PD_RESET(RelayServerScreenId)
        if (keep == 1) {
            // These five are reset only with KeepAuthSettings on; with it off they must keep their
            // filled values.
            PD_RESET(AccountTrack)
            PD_RESET(AccountTrackDepartmentName)
            PD_RESET(AccountTrackPassword)
            PD_RESET(UserAuthenticationUserName)
            PD_RESET(UserAuthenticationPassword)
        }
#undef PD_RESET
        EXPECT_EQ(std::memcmp(record.GetImage(), expected.GetImage(), sizeof(PdCoreData)), 0) << int(keep);
    }

    FillUserData(m_model->GetCoreData());
    PdCoreData target;
    // Runs with KeepAuthSettings still at 1 from the last pass of the loop, and the account
    // password is among what is copied.
    m_model->PersistentUserData(PersistentUserData_Copy, m_model.get(), &target);
    EXPECT_STREQ(target.Member<DtAccountTrackPassword>().Val(), "acpw");
    EXPECT_TRUE(target.Member<DtRelayServerSettings>() == m_model->GetCoreData().Member<DtRelayServerSettings>());

    // Copy without a source, load without a target or application: nothing.
    PdCoreData untouched;
    const PdCoreData before = untouched;
    m_model->PersistentUserData(PersistentUserData_Copy, nullptr, &untouched);
    // Gives the load something to read, so that the missing target and application are what stops
    // it.
    Store(L"GLOBAL8", "1");
    m_model->PersistentUserData(PersistentUserData_Load, nullptr, nullptr);
    EXPECT_EQ(std::memcmp(untouched.GetImage(), before.GetImage(), sizeof(PdCoreData)), 0);
}

TEST_F(PersistentUserDataTest, LoadSetsTheApplicationThroughSetAndPlixModeDoesNothing)
{
    Store(L"GLOBAL12", "kiosk");
    m_model->PersistentUserData(PersistentUserData_Load, m_model.get(), nullptr);
    EXPECT_STREQ(m_model->GetCoreData().Member<DtRelayServerScreenId>().Val(), "kiosk");

    m_model->SetUiModeFlags(PdAppModel::UiMode_Plix);
    Store(L"GLOBAL12", "other");
    m_model->PersistentUserData(PersistentUserData_Load, m_model.get(), nullptr);
    EXPECT_STREQ(m_model->GetCoreData().Member<DtRelayServerScreenId>().Val(), "kiosk");
    // The key is removed so that a save in this mode, if it wrote anything, would bring it back.
    OfficeConfig()->Delete(L"GLOBAL12");
    m_model->PersistentUserData(PersistentUserData_Save, m_model.get(), nullptr);
    EXPECT_FALSE(OfficeConfig()->Exists(L"GLOBAL12"));
}

// ---- Under the test keyring ----

class PersistentUserDataKeyChainTest : public PersistentUserDataTest {};

TEST_F(PersistentUserDataKeyChainTest, PasswordsAndRelayControlsAreKeychainItems)
{
    // The keychain is switched on before the save; with it off the same save writes none of these
    // items, as the next test shows.
    m_model->SetKeyChain(1);
    m_model->SetKeepAuthSettings(1);
    FillUserData(m_model->GetCoreData());
    m_model->PersistentUserData(PersistentUserData_Save, m_model.get(), nullptr);
    const TlMacKeyChain keyChain(sc_userDataKeyChainService);
    std::string stored;
    ASSERT_EQ(keyChain.GetPassword(std::string("Office/GLOBAL3"), stored), errSecSuccess);
    EXPECT_EQ(stored, "acpw");
    ASSERT_EQ(keyChain.GetPassword(std::string("Office/GLOBAL5"), stored), errSecSuccess);
    EXPECT_EQ(stored, "uapw");
    ASSERT_EQ(keyChain.GetPassword(std::string("Office/GLOBAL11"), stored), errSecSuccess);
    // Two hexadecimal digits for each of the 884 bytes.
    EXPECT_EQ(stored.size(), 1768u);
    const std::string file = ReadWholeFile(DriverFile());
    for (const char* absent : {"GLOBAL3", "GLOBAL5", "GLOBAL11", "acpw", "uapw"})
        EXPECT_EQ(file.find(absent), std::string::npos) << absent;

    PdCoreData target;
    m_model->PersistentUserData(PersistentUserData_Load, nullptr, &target);
    EXPECT_STREQ(target.Member<DtUserAuthenticationPassword>().Val(), "uapw");
    EXPECT_TRUE(target.Member<DtRelayServerSettings>() == m_model->GetCoreData().Member<DtRelayServerSettings>());

    // An empty password removes its item.
    m_model->GetCoreData().Member<DtAccountTrackPassword>().SetVal("");
    m_model->PersistentUserData(PersistentUserData_Save, m_model.get(), nullptr);
    EXPECT_EQ(keyChain.GetPassword(std::string("Office/GLOBAL3"), stored), errSecItemNotFound);
}

// With the keychain off the values kept there are neither written nor read (nor removed), and they
// go nowhere else: the configuration file keeps only its own values.
TEST_F(PersistentUserDataKeyChainTest, WithTheKeychainOffNoValueGoesThereOrComesFromThere)
{
    const TlMacKeyChain keyChain(sc_userDataKeyChainService);
    // The keyring of the run holds what earlier cases stored.
    for (const char* account : {"Office/GLOBAL3", "Office/GLOBAL11"})
        keyChain.RemovePassword(std::string(account));
    // A value that FillUserData does not use, so an overwritten, loaded or removed item can be
    // told apart.
    ASSERT_TRUE(keyChain.SetPassword(std::string("Office/GLOBAL5"), std::string("kept")));
    ASSERT_EQ(m_model->GetKeyChain().Val(), 0u);
    m_model->SetKeepAuthSettings(1);
    FillUserData(m_model->GetCoreData());
    m_model->PersistentUserData(PersistentUserData_Save, m_model.get(), nullptr);
    std::string stored;
    ASSERT_EQ(keyChain.GetPassword(std::string("Office/GLOBAL5"), stored), errSecSuccess);
    EXPECT_EQ(stored, "kept");
    for (const char* account : {"Office/GLOBAL3", "Office/GLOBAL11"})
        EXPECT_EQ(keyChain.GetPassword(std::string(account), stored), errSecItemNotFound) << account;
    const std::string file = ReadWholeFile(DriverFile());
    for (const char* absent : {"GLOBAL3", "GLOBAL5", "GLOBAL11", "acpw", "uapw"})
        EXPECT_EQ(file.find(absent), std::string::npos) << absent;
    // Shows that the save did run with KeepAuthSettings on, so the missing keychain values are not
    // due to a skipped save.
    EXPECT_TRUE(OfficeConfig()->Exists(L"GLOBAL4"));

    PdCoreData target(PdGetCoreDefaults());
    m_model->PersistentUserData(PersistentUserData_Load, nullptr, &target);
    // The empty password means that "kept" was not read, while the user name from the file shows
    // that the load took place.
    EXPECT_STREQ(target.Member<DtUserAuthenticationPassword>().Val(), "");
    EXPECT_STREQ(target.Member<DtUserAuthenticationUserName>().Val(), "user");
    // With the keychain on an empty password removes its item; here the item must stay.
    m_model->GetCoreData().Member<DtUserAuthenticationPassword>().SetVal("");
    m_model->PersistentUserData(PersistentUserData_Save, m_model.get(), nullptr);
    EXPECT_EQ(keyChain.GetPassword(std::string("Office/GLOBAL5"), stored), errSecSuccess);
    EXPECT_EQ(keyChain.RemovePassword(std::string("Office/GLOBAL5")), errSecSuccess);
}

}  // namespace
