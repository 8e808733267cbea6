/*
 * Exercises TlMacKeyChain through its std::string, wxString and C string forms, checking both the
 * status and what a call leaves in its output. The suites need different states of the desktop: a
 * usable keyring, an unreachable bus, no default keyring, or one that gets locked. A process can
 * be in only one of these, so they cannot share a run. Tests on the usable keyring leave items
 * behind, and keep out of each other's way only by their choice of service and account names.
 */
#include "platform/keychain.h"

#include <wx/string.h>

#include <gtest/gtest.h>

#include "tests/support/scoped_environment_variable.h"
#include "tests/support/test_keyring.h"

#include <chrono>

// Runs inside a private session bus with an unlocked test keyring (run_with_test_keyring.sh).
namespace {

// An empty account and an empty service name are both answered as not found, and the std::string
// output keeps its old value. A caller must therefore go by the status, as the string may still
// hold earlier text.
TEST(KeyChainTest, EmptyNamesAreNotFoundWithoutTouchingAStdStringOutput)
{
    const TlMacKeyChain keyChain("ORVANTI_X7700_Test");
    std::string password = "kept";
    EXPECT_EQ(keyChain.GetPassword(std::string(), password), errSecItemNotFound);
    EXPECT_EQ(password, "kept");
    // The cast selects the const char* constructor. A null name becomes the empty service name,
    // with which neither reading nor storing succeeds.
    const TlMacKeyChain unnamed(static_cast<const char*>(nullptr));
    EXPECT_EQ(unnamed.GetServiceNameUtf8(), "");
    EXPECT_EQ(unnamed.GetPassword(std::string("user"), password), errSecItemNotFound);
    EXPECT_FALSE(unnamed.SetPassword(std::string("user"), std::string("secret")));
}

// Unlike the std::string form, the wxString form clears its output on failure, both for an empty
// account and for an account that has no item.
TEST(KeyChainTest, WxFormEmptiesItsOutputOnFailure)
{
    const TlMacKeyChain keyChain(wxString(L"ORVANTI_X7700_Test"));
    EXPECT_EQ(keyChain.GetServiceName(), L"ORVANTI_X7700_Test");
    wxString password = L"kept";
    EXPECT_EQ(keyChain.GetPassword(wxString(), password), errSecItemNotFound);
    EXPECT_TRUE(password.empty());
    // Filled again because the call before emptied it; otherwise the next check would pass even if
    // a failed lookup left the text alone.
    password = L"kept";
    EXPECT_EQ(keyChain.GetPassword(wxString(L"nobody"), password), errSecItemNotFound);
    EXPECT_TRUE(password.empty());
}

// Needs a keyring in which "alice" has no item under this service yet. The item stays after the
// test, so repeating it on the same keyring would fail at the first lookup.
TEST(KeyChainTest, SetAddsReplacesAndNeverEmpties)
{
    const TlMacKeyChain keyChain("ORVANTI_X7700_Test");
    std::string password = "kept";
    EXPECT_EQ(keyChain.GetPassword(std::string("alice"), password), errSecItemNotFound);
    EXPECT_EQ(password, "kept");

    ASSERT_TRUE(keyChain.SetPassword(std::string("alice"), std::string("first")));
    EXPECT_EQ(keyChain.GetPassword(std::string("alice"), password), errSecSuccess);
    EXPECT_EQ(password, "first");
    // The C string overload replaces the item that the std::string overload added: the lookup
    // after it gives "second".
    ASSERT_TRUE(keyChain.SetPassword("alice", "second"));
    EXPECT_EQ(keyChain.GetPassword(std::string("alice"), password), errSecSuccess);
    EXPECT_EQ(password, "second");
    // An empty password is refused and does not act as a removal, so "second" is still there
    // afterwards.
    EXPECT_FALSE(keyChain.SetPassword(std::string("alice"), std::string()));
    EXPECT_EQ(keyChain.GetPassword(std::string("alice"), password), errSecSuccess);
    EXPECT_EQ(password, "second");

    // Items are told apart by service and account.
    const TlMacKeyChain other("ORVANTI_X7700_Other");
    EXPECT_EQ(other.GetPassword(std::string("alice"), password), errSecItemNotFound);
    EXPECT_EQ(keyChain.GetPassword(std::string("bob"), password), errSecItemNotFound);
}

TEST(KeyChainTest, SettersRefuseMissingAccountOrPointers)
{
    // A service of its own: other tests of this run store "alice" under the test service.
    const TlMacKeyChain keyChain("ORVANTI_X7700_Refusals");
    EXPECT_FALSE(keyChain.SetPassword(std::string(), std::string("secret")));
    EXPECT_FALSE(keyChain.SetPassword(static_cast<const char*>(nullptr), "secret"));
    // The casts here and above choose the pointer overload, so that null itself is tested and not
    // a string built from it.
    EXPECT_FALSE(keyChain.SetPassword("alice", static_cast<const char*>(nullptr)));
    EXPECT_FALSE(keyChain.ChangePasswordKeyChain(nullptr, "secret"));
    EXPECT_FALSE(keyChain.StorePasswordKeyChain(std::string(), "secret"));
    std::string password;
    // A refusal must come before anything is written: the calls with "alice" or a null item have
    // left no entry behind.
    EXPECT_EQ(keyChain.GetPassword(std::string("alice"), password), errSecItemNotFound);
}

TEST(KeyChainTest, BytesComeBackExactlyAndOnlyUtf8AsWxString)
{
    const TlMacKeyChain keyChain(wxString(L"ORVANTI_X7700_Test"));
    // The length is given because these are raw bytes, and the literal is split because "b" is a
    // hex digit that would otherwise be read as part of the \xfe escape.
    const std::string bytes("a\xff\xfe" "b", 4);
    ASSERT_TRUE(keyChain.SetPassword(std::string("carol"), bytes));
    std::string password;
    EXPECT_EQ(keyChain.GetPassword(std::string("carol"), password), errSecSuccess);
    EXPECT_EQ(password, bytes);
    wxString text = L"kept";
    // The bytes 0xFF and 0xFE never occur in UTF-8, so the item is found but has no text form.
    // Success with an empty wxString can thus mean an undecodable password, not only an empty one.
    EXPECT_EQ(keyChain.GetPassword(wxString(L"carol"), text), errSecSuccess);
    EXPECT_TRUE(text.empty());

    // One two-byte and one three-byte sequence, so a round trip through a single-byte encoding
    // would not compare equal.
    const wxString unicode = wxString::FromUTF8("p\xc3\xa4ss \xe2\x82\xac");
    ASSERT_TRUE(keyChain.SetPassword(wxString(L"dave"), unicode));
    EXPECT_EQ(keyChain.GetPassword(wxString(L"dave"), text), errSecSuccess);
    EXPECT_EQ(text, unicode);
}

TEST(KeyChainTest, FoundItemCanBeChangedAndStoreKeepsEmptyPasswords)
{
    const TlMacKeyChain keyChain("ORVANTI_X7700_Test");
    // StorePasswordKeyChain accepts the empty password that SetPassword refuses.
    ASSERT_TRUE(keyChain.StorePasswordKeyChain("erin", ""));
    // Starts non-empty so that the empty string read below must have been written by the lookup.
    std::string password = "kept";
    SecKeychainItemRef item = nullptr;
    ASSERT_EQ(keyChain.GetPassword(std::string("erin"), password, &item), errSecSuccess);
    EXPECT_EQ(password, "");
    ASSERT_NE(item, nullptr);
    // Changing an item to an empty password is refused even though this item already holds one.
    // The reference stays usable for the next call.
    EXPECT_FALSE(keyChain.ChangePasswordKeyChain(&item, ""));
    EXPECT_TRUE(keyChain.ChangePasswordKeyChain(&item, "changed"));
    // The reference handed out by GetPassword is the caller's to release, after its last use. The
    // lookup that follows goes by name, which shows that the change reached the keyring.
    PdReleaseKeychainItem(item);
    EXPECT_EQ(keyChain.GetPassword(std::string("erin"), password), errSecSuccess);
    EXPECT_EQ(password, "changed");
}

// The three items differ from each other in service or in account, so a removal that matched on
// one of the two alone would take a second item with it.
TEST(KeyChainTest, RemoveDropsOnlyTheAccountsItem)
{
    const TlMacKeyChain keyChain("ORVANTI_X7700_Removal");
    const TlMacKeyChain other("ORVANTI_X7700_RemovalOther");
    ASSERT_TRUE(keyChain.SetPassword(std::string("frank"), std::string("one")));
    ASSERT_TRUE(keyChain.SetPassword(std::string("grace"), std::string("two")));
    ASSERT_TRUE(other.SetPassword(std::string("frank"), std::string("three")));

    EXPECT_EQ(keyChain.RemovePassword(std::string("frank")), errSecSuccess);
    std::string password = "kept";
    EXPECT_EQ(keyChain.GetPassword(std::string("frank"), password), errSecItemNotFound);
    EXPECT_EQ(password, "kept");
    // The second removal goes through the wxString form and finds nothing, which shows that both
    // forms address the same item.
    EXPECT_EQ(keyChain.RemovePassword(wxString(L"frank")), errSecItemNotFound);
    EXPECT_EQ(keyChain.GetPassword(std::string("grace"), password), errSecSuccess);
    EXPECT_EQ(password, "two");
    EXPECT_EQ(other.GetPassword(std::string("frank"), password), errSecSuccess);
    EXPECT_EQ(password, "three");

    // A removed item can be added again, and empty names remove nothing.
    ASSERT_TRUE(keyChain.SetPassword(std::string("frank"), std::string("four")));
    EXPECT_EQ(keyChain.GetPassword(std::string("frank"), password), errSecSuccess);
    EXPECT_EQ(password, "four");
    EXPECT_EQ(keyChain.RemovePassword(std::string()), errSecItemNotFound);
    const TlMacKeyChain unnamed(static_cast<const char*>(nullptr));
    EXPECT_EQ(unnamed.RemovePassword(std::string("frank")), errSecItemNotFound);
    EXPECT_EQ(keyChain.GetPassword(std::string("frank"), password), errSecSuccess);
}

}  // namespace

namespace {

// A session bus address that leads nowhere: there is no Secret Service to reach. Runs in a process
// of its own, as libsecret keeps the first connection it made.
class KeyChainUnavailableTest : public ::testing::Test {
protected:
    // Set when the fixture is constructed, hence before the test body makes its first keychain
    // call.
    ScopedEnvironmentVariable m_bus{"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/pd-test-bus"};
};

TEST_F(KeyChainUnavailableTest, EveryCallFailsAsNotAvailable)
{
    // If two of these statuses had the same value, the checks below could not tell an unreachable
    // service from a missing item.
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

namespace {

// What a call may take without a prompt: the bus answers at once.
constexpr std::chrono::seconds sc_noPrompt{10};

// Measures the call but does not interrupt it: one that blocks for ever hangs the test, and one
// that returns late gives false. The steady clock keeps changes of the system time out of the
// result.
template <class Call>
bool AnswersAtOnce(Call call)
{
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::steady_clock::now() - start < sc_noPrompt;
}

// A desktop whose Secret Service has no default keyring (run_with_test_keyring.sh with
// PD_TEST_KEYRING=missing): nothing is found, nothing is stored, and no call waits for a prompt to
// make the keyring.
TEST(KeyChainMissingTest, WithoutADefaultKeyringNothingIsStoredAndNothingWaits)
{
    const TlMacKeyChain keyChain("ORVANTI_X7700_Test");
    std::string password = "kept";
    EXPECT_TRUE(AnswersAtOnce([&] {
        EXPECT_FALSE(keyChain.SetPassword(std::string("alice"), std::string("secret")));
        EXPECT_FALSE(keyChain.StorePasswordKeyChain("alice", "secret"));
        // Without a default keyring a lookup or removal says not found, not that the service is
        // unavailable, since the service itself does answer.
        EXPECT_EQ(keyChain.GetPassword(std::string("alice"), password), errSecItemNotFound);
        EXPECT_EQ(keyChain.RemovePassword(std::string("alice")), errSecItemNotFound);
    }));
    EXPECT_EQ(password, "kept");
}

// The default keyring locked after an item was stored (a run of its own: it stays locked): the
// item is reported as locked, no password comes back or goes in, nothing is removed, and no call
// waits for the prompt that would unlock it.
class KeyChainLockedTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The item must be stored before the lock, as a
    // locked keyring takes none. A failure is only recorded here, and SetUp reports it.
    static void SetUpTestSuite()
    {
        const TlMacKeyChain keyChain("ORVANTI_X7700_Test");
        if (!keyChain.SetPassword(std::string("alice"), std::string("first")))
            s_failure = "the item could not be stored before the keyring was locked";
        else
            s_failure = PdLockTestKeyring();
    }
    // An empty text means that the preparation worked. A fatal failure in SetUp keeps the test
    // body from running against an unlocked keyring.
    void SetUp() override { ASSERT_EQ(s_failure, ""); }

    static std::string s_failure;
};
std::string KeyChainLockedTest::s_failure;

// "alice" exists and is reported as locked, while "bob" has no item and is still reported as not
// found. The last lookup thus also shows that the refused stores left nothing behind.
TEST_F(KeyChainLockedTest, ALockedKeyringIsReportedAndNeverWaitedFor)
{
    const TlMacKeyChain keyChain("ORVANTI_X7700_Test");
    std::string password = "kept";
    SecKeychainItemRef item = nullptr;
    EXPECT_TRUE(AnswersAtOnce([&] {
        EXPECT_EQ(keyChain.GetPassword(std::string("alice"), password, &item), errSecInteractionNotAllowed);
        EXPECT_FALSE(keyChain.SetPassword(std::string("alice"), std::string("second")));
        EXPECT_FALSE(keyChain.SetPassword(std::string("bob"), std::string("new")));
        EXPECT_FALSE(keyChain.StorePasswordKeyChain("bob", "new"));
        EXPECT_EQ(keyChain.RemovePassword(std::string("alice")), errSecInteractionNotAllowed);
        EXPECT_EQ(keyChain.GetPassword(std::string("bob"), password), errSecItemNotFound);
    }));
    EXPECT_EQ(password, "kept");
    // No reference is handed out for a locked item, so there is nothing to release.
    EXPECT_EQ(item, nullptr);
    wxString text = L"kept";
    EXPECT_EQ(keyChain.GetPassword(wxString(L"alice"), text), errSecInteractionNotAllowed);
    EXPECT_TRUE(text.empty());
}

}  // namespace
