/*
 * Checks that with no session bus to connect to, reads and removals report errSecNotAvailable and
 * stores return false. It needs a process in which libsecret has not connected yet, because it
 * keeps its first connection.
 */
#include <wx/string.h>

#include <gtest/gtest.h>

#include "platform/keychain.h"
#include "tests/support/scoped_environment_variable.h"

namespace {

// A session bus address that leads nowhere: there is no Secret Service to reach.
class KeyChainUnavailableTest : public ::testing::Test {
protected:
    // Being a fixture member, it is in place before the test body creates the keychain and makes
    // its first call.
    ScopedEnvironmentVariable m_bus{"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/pd-test-bus"};
};

TEST_F(KeyChainUnavailableTest, EveryCallFailsAsNotAvailable)
{
    // Keeps the status checks below meaningful, as equal values would hide a wrong result.
    static_assert(errSecNotAvailable != errSecSuccess && errSecNotAvailable != errSecItemNotFound &&
                      errSecNotAvailable != errSecUserCanceled,
                  "the not-available status is its own");
    const TlMacKeyChain keyChain("ORVANTI_X7700_Test");
    std::string password = "kept";
    EXPECT_EQ(keyChain.GetPassword(std::string("alice"), password), errSecNotAvailable);
    EXPECT_EQ(password, "kept");
    wxString text = L"kept";
    EXPECT_EQ(keyChain.GetPassword(wxString(L"alice"), text), errSecNotAvailable);
    EXPECT_TRUE(text.empty());
    EXPECT_FALSE(keyChain.SetPassword(std::string("alice"), std::string("secret")));
    EXPECT_FALSE(keyChain.StorePasswordKeyChain("alice", "secret"));
    EXPECT_EQ(keyChain.RemovePassword(std::string("alice")), errSecNotAvailable);
}

}  // namespace
