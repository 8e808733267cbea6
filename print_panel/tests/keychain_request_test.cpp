#include "print_panel/keychain_request.h"

#include "platform/keychain.h"
#include "print_panel/pipe_channel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

// The keychain cases run inside a private session bus with an unlocked test keyring
// (platform/tests/run_with_test_keyring.sh).
namespace {

std::vector<unsigned char> Request(const std::string& service, const std::string& account,
                                   const std::string& password = "")
{
    KeyChainPasswordInfo record;
    std::memset(&record, 0, sizeof record);
    std::strncpy(record.service, service.c_str(), sizeof record.service - 1);
    std::strncpy(record.account, account.c_str(), sizeof record.account - 1);
    std::strncpy(record.password, password.c_str(), sizeof record.password - 1);
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&record);
    return std::vector<unsigned char>(bytes, bytes + sizeof record);
}

KeyChainPasswordInfo Answer(std::int32_t type, const std::vector<unsigned char>& request)
{
    return PdAnswerKeyChainRequest(type, request.data(), request.size());
}

constexpr const char* sc_service = "ORVANTI_X7700_Authentication";

}  // namespace

TEST(KeyChainRequestTest, AnUnknownAccountIsNotFoundWithAnEmptyPassword)
{
    const KeyChainPasswordInfo answer = Answer(PdPipeFrame_GetKeyChainPassword,
                                               Request(sc_service, "nobody", "left over"));
    EXPECT_EQ(answer.status, errSecItemNotFound);
    EXPECT_STREQ(answer.password, "");
    EXPECT_STREQ(answer.account, "nobody");
    EXPECT_STREQ(answer.service, sc_service);
}

TEST(KeyChainRequestTest, AStoredPasswordReadsBackAndAnEmptyOneDoesNotReplaceIt)
{
    EXPECT_EQ(Answer(PdPipeFrame_SetKeyChainPassword, Request(sc_service, "carol", "s3cret")).status, 0);
    KeyChainPasswordInfo answer = Answer(PdPipeFrame_GetKeyChainPassword, Request(sc_service, "carol"));
    EXPECT_EQ(answer.status, errSecSuccess);
    EXPECT_STREQ(answer.password, "s3cret");

    EXPECT_EQ(Answer(PdPipeFrame_SetKeyChainPassword, Request(sc_service, "carol", "")).status, 1);
    EXPECT_EQ(Answer(PdPipeFrame_SetKeyChainPassword, Request(sc_service, "", "x")).status, 1);
    answer = Answer(PdPipeFrame_GetKeyChainPassword, Request(sc_service, "carol"));
    EXPECT_STREQ(answer.password, "s3cret");
}

// 300 two-byte characters are 600 bytes: the answer keeps 255 whole ones, 510 bytes and the NUL.
TEST(KeyChainRequestTest, ALongPasswordIsCutAtAWholeCharacter)
{
    std::string longPassword;
    for (int i = 0; i < 300; ++i)
        longPassword += "\xC3\xA9";
    ASSERT_TRUE(TlMacKeyChain("ORVANTI_X7700_SecurePrint").SetPassword(std::string("dave"), longPassword));
    const KeyChainPasswordInfo answer = Answer(PdPipeFrame_GetKeyChainPassword,
                                               Request("ORVANTI_X7700_SecurePrint", "dave"));
    EXPECT_EQ(answer.status, errSecSuccess);
    EXPECT_EQ(std::string(answer.password), longPassword.substr(0, 510));
}

TEST(KeyChainRequestTest, OtherServicesAreNotFoundWithoutLookupAndNothingIsStored)
{
    const std::string foreign = "login";
    ASSERT_TRUE(TlMacKeyChain(foreign.c_str()).SetPassword(std::string("erin"), std::string("theirs")));
    KeyChainPasswordInfo answer = Answer(PdPipeFrame_GetKeyChainPassword, Request(foreign, "erin"));
    EXPECT_EQ(answer.status, errSecItemNotFound);
    EXPECT_STREQ(answer.password, "");
    answer = Answer(PdPipeFrame_SetKeyChainPassword, Request("other service", "erin", "mine"));
    EXPECT_EQ(answer.status, errSecItemNotFound);
    std::string password;
    EXPECT_EQ(TlMacKeyChain("other service").GetPassword("erin", password), errSecItemNotFound);
}

// Fields that do not end inside the record, and a short payload.
TEST(KeyChainRequestTest, UnterminatedFieldsAndShortPayloadsAreCutToTheRecord)
{
    std::vector<unsigned char> request(sizeof(KeyChainPasswordInfo), 'A');
    KeyChainPasswordInfo answer = Answer(PdPipeFrame_GetKeyChainPassword, request);
    EXPECT_EQ(std::strlen(answer.account), 511u);
    EXPECT_EQ(answer.status, errSecItemNotFound);
    answer = Answer(PdPipeFrame_GetKeyChainPassword, std::vector<unsigned char>(10, 'B'));
    EXPECT_EQ(std::string(answer.account), std::string(10, 'B'));
    EXPECT_STREQ(answer.service, "");
    EXPECT_EQ(answer.status, errSecItemNotFound);
    EXPECT_FALSE(PdIsDriverKeyChainService(nullptr));
    for (const char* service : sc_pdDriverKeyChainServices)
        EXPECT_TRUE(PdIsDriverKeyChainService(service)) << service;
}
