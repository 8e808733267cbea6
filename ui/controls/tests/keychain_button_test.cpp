// The keychain button beside an account field and its password control, against a real Secret
// Service (a test keyring in a private session, see platform/tests/run_with_test_keyring.sh) and
// without one.

#include "ui/controls/keychain_button.h"

#include "tests/support/gui/screenshot.h"
#include "tests/support/scoped_environment_variable.h"
#include "tests/support/test_keyring.h"
#include "ui/controls/tests/bound_control_test.h"
#include "ui/widgets/tests/control_events.h"
#include "ui/widgets/tests/controls_test_support.h"
#include "ui/widgets/tests/text_field_test_support.h"
#include "ui/widgets/xml_resources.h"

#include <gtest/gtest.h>
#include <wx/panel.h>

#include <chrono>
#include <cstring>
#include <string>

namespace {

// Counts the repaints the button asks for.
class CountingKeyChainButton : public PdCcKeyChainButton {
public:
    // The call is counted and then passed on, so the button still repaints as it would without the
    // count.
    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override
    {
        ++refreshes;
        PdCcKeyChainButton::Refresh(eraseBackground, rect);
    }
    int refreshes = 0;
};

// True when the bitmap has the same pixels as the named resource image. An image that is not
// valid, or one of another size, counts as a different picture.
bool SamePicture(const wxBitmap& shown, const wchar_t* name)
{
    const wxImage a = shown.ConvertToImage();
    const wxImage b = TlLoadImage(name);
    // memcmp reads the same number of bytes from both buffers, so both images must be valid and
    // equal in size before it runs.
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize())
        return false;
    // wxImage keeps three bytes per pixel for red, green and blue, and holds alpha in a buffer of
    // its own that is not compared. A 16 by 16 picture compares 768 bytes.
    const std::size_t pixels = static_cast<std::size_t>(a.GetWidth()) * static_cast<std::size_t>(a.GetHeight());
    return std::memcmp(a.GetData(), b.GetData(), pixels * 3) == 0;
}

// Keeps the frame as shown on the screen.
void KeepPicture(wxWindow* frame, const char* name)
{
    // Pending events are worked off first, so that the picture does not catch the frame before its
    // last repaint.
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    PdSaveScreenshot(frame, name);
}

// The user-authentication row of the authentication panel, laid out as the panel has it.
class KeyChainButtonTestBase : public BoundControlTest {
protected:
    KeyChainButtonTestBase() : BoundControlTest(wxHORIZONTAL) {}

    // Builds the controls with the names from one table row, because BindButton passes only the
    // panel and that row and gets the button back. The button is not bound here: each test first
    // sets the keychain switch and then calls BindButton, which already does a first lookup.
    void SetUp() override
    {
        BoundControlTest::SetUp();
        // A failed ASSERT in the base class only ends that function, so without this check the
        // lines below would go on with a frame or model that may not exist.
        if (HasFatalFailure())
            return;
        EnsurePreviewImages();
        // Read before a test changes the switch, so that TearDown can put the old value back.
        m_savedKeyChain = m_model->GetKeyChain().Val();
        m_row = sc_keyChainButtons[0];
        m_panel = new wxPanel(m_frame.get(), wxID_ANY);
        m_sizer->Add(m_panel, 1, wxEXPAND);
        auto* line = new wxBoxSizer(wxHORIZONTAL);
        m_panel->SetSizer(line);
        m_account = new PdCcTextCtrl(m_panel, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(100, -1), 0,
                                     wxDefaultValidator, m_row.account);
        m_password = new PdCcPasswordCtrl();
        ASSERT_TRUE(m_password->Create(m_panel, wxID_ANY, wxDefaultPosition, wxSize(300, -1), wxNO_BORDER,
                                       m_row.password));
        m_button = new CountingKeyChainButton();
        ASSERT_TRUE(m_button->Create(m_panel, wxID_ANY, wxBitmapBundle(), wxDefaultPosition, wxSize(64, 40), 0,
                                     wxDefaultValidator, m_row.button));
        m_other = new wxTextCtrl(m_frame.get(), wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(40, -1));
        line->Add(m_account, 0, wxALIGN_CENTER_VERTICAL);
        line->Add(m_password, 1, wxALIGN_CENTER_VERTICAL);
        line->Add(m_button, 0, wxALIGN_CENTER_VERTICAL);
        m_sizer->Add(m_other, 0, wxALIGN_CENTER_VERTICAL);
        m_frame->Layout();
        // Both arrays have the full length of their record member and are zero-filled, so the
        // record starts with no name and no password. This comes before the binding, so the
        // controls never meet values left by another test.
        const char noName[DtUserAuthenticationUserName::sc_count] = {};
        const char noPassword[DtUserAuthenticationPassword::sc_count] = {};
        Record().Member<DtUserAuthenticationUserName>().SetVal(noName);
        Record().Member<DtUserAuthenticationPassword>().SetVal(noPassword);
        m_account->BindCoreDataListener<DtUserAuthenticationUserName>(
            PdMember<DtUserAuthenticationUserName>(*m_model), m_app, nullptr, 1, 256, nullptr);
        m_password->BindCoreDataListener<DtUserAuthenticationPassword>(
            PdMember<DtUserAuthenticationPassword>(*m_model), m_app, nullptr, 1, 64, nullptr, 817);
    }
    void TearDown() override
    {
        // GoogleTest calls TearDown even after a failed SetUp, so the model may be null here. The
        // switch goes back before the base class takes its objects down.
        if (m_model != nullptr)
            m_model->GetKeyChain().SetVal(m_savedKeyChain);
        BoundControlTest::TearDown();
    }

    void UseKeyChain(bool use) { m_model->GetKeyChain().SetVal(use ? 1 : 0); }
    PdCcKeyChainButton* BindButton() { return PdBindKeyChainButton(m_panel, m_app, m_row); }
    // Focus may arrive only after the window system has answered, so events are processed until
    // the window reports it. False means it did not come.
    static bool Focus(wxWindow* window)
    {
        window->SetFocus();
        return YieldUntil([window] { return window->HasFocus(); });
    }
    // The old text is selected first, so typing replaces it: after "dave", typing "davey" leaves
    // "davey" and not "davedavey". A failed ASSERT ends only this helper, not the test that called
    // it.
    void TypeAccount(const wxString& account)
    {
        ASSERT_TRUE(Focus(m_account));
        m_account->SelectAll();
        TypeText(m_account, account);
        Settle();
    }
    // Only the password field is selected before typing. The repetition goes into its field as it
    // stands, so that field has to be empty; no test calls this twice.
    void TypePassword(const wxString& password, const wxString& repetition)
    {
        ASSERT_TRUE(Focus(m_password->GetPasswordField()));
        m_password->GetPasswordField()->SelectAll();
        TypeText(m_password->GetPasswordField(), password);
        Settle();
        ASSERT_TRUE(Focus(m_password->GetRepeatField()));
        TypeText(m_password->GetRepeatField(), repetition);
        Settle();
    }
    // Uses the pointer instead of calling the handler, so the button must be laid out and visible
    // on the screen. Settle lets the click take effect before the caller checks the status.
    void Click()
    {
        MovePointerTo(m_button);
        ClickLeft();
        Settle();
    }
    // Compares the picture itself and not the status, because the two can differ: a status of
    // KeyChainCanStore can go with the query picture.
    bool Shows(const wchar_t* picture) const { return SamePicture(m_button->GetBitmap(), picture); }
    std::string StoredPassword() const { return Record().Member<DtUserAuthenticationPassword>().Val(); }
    // A function of this name hides the one in the base class, so the using declaration brings
    // that back. Const methods such as StoredPassword read through this one, while SetUp writes
    // through the other.
    const PdCoreData& Record() const { return m_model->GetCoreData(); }
    using BoundControlTest::Record;

    PdKeyChainButtonRow m_row{};
    // The window pointers below do not own anything: each window is destroyed together with its
    // parent, in the end by the frame.
    wxPanel* m_panel = nullptr;
    PdCcTextCtrl* m_account = nullptr;
    PdCcPasswordCtrl* m_password = nullptr;
    CountingKeyChainButton* m_button = nullptr;
    wxTextCtrl* m_other = nullptr;
    unsigned char m_savedKeyChain = 0;
};

class KeyChainButtonTest : public KeyChainButtonTestBase {
protected:
    // Puts an item into the keyring without the button, under the same service the button uses.
    // Tests do not remove their items, so each test of this fixture works with account names of
    // its own.
    void Keep(const char* account, const char* password)
    {
        ASSERT_TRUE(TlMacKeyChain(m_row.service).SetPassword(std::string(account), std::string(password)));
    }
    // Reads the keyring itself, past the button. A missing item and an empty password both come
    // back as an empty string.
    std::string Kept(const char* account)
    {
        std::string password;
        TlMacKeyChain(m_row.service).GetPassword(std::string(account), password);
        return password;
    }
};

TEST_F(KeyChainButtonTest, TheFourButtonsAreOneTableAndTheirPicturesAreDistinct)
{
    const struct {
        const char* service;
        const char* base;
        const char* account;
    } expected[] = {
        {"ORVANTI_X7700_Authentication", "KEYCHAIN_IMG_USERAUTH", "AUTHENTICATION_TXT_USERAUTHENTICATIONUSERNAME"},
        {"ORVANTI_X7700_AccountTrack", "KEYCHAIN_IMG_ACCOUNTTRACK", "AUTHENTICATION_TXT_ACCOUNTTRACKDEPARTMENTNAME"},
        {"ORVANTI_X7700_SecurePrint", "KEYCHAIN_IMG_AUTOPRINT", "WORKFLOW_TXT_WAITMODESECUREPRINTID"},
        {"ORVANTI_X7700_FolderName", "KEYCHAIN_IMG_AUTOPRINT", "WORKFLOW_TXT_OUTPUTMETHODFOLDERNAME"},
    };
    // Fatal, because the loop indexes both tables with the same counter and would otherwise read
    // past the shorter one.
    ASSERT_EQ(std::size(expected), std::size(sc_keyChainButtons));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_STREQ(sc_keyChainButtons[i].service, expected[i].service);
        EXPECT_STREQ(sc_keyChainButtons[i].baseImage, expected[i].base);
        EXPECT_STREQ(sc_keyChainButtons[i].account, expected[i].account);
        EXPECT_TRUE(wxString(sc_keyChainButtons[i].button).Contains("_KCBTN_"));
        EXPECT_TRUE(wxString(sc_keyChainButtons[i].password).Contains("_PW_"));
        EXPECT_TRUE(TlLoadImage(wxString(expected[i].base).wc_str()).IsOk());
    }
    const wchar_t* pictures[] = {L"KEYCHAIN_IMG_USERAUTH", L"KEYCHAIN_IMG_ADDKEY", L"KEYCHAIN_IMG_QUERY",
                                 L"KEYCHAIN_IMG_FOUND", L"KEYCHAIN_IMG_NOTFOUND", L"KEYCHAIN_IMG_OK"};
    // Each picture is compared with the five others, in both directions, so two statuses cannot
    // look alike.
    for (const wchar_t* a : pictures)
        for (const wchar_t* b : pictures)
            if (a != b)
                EXPECT_FALSE(SamePicture(wxBitmap(TlLoadImage(a)), b)) << wxString(a).utf8_string() << " " << wxString(b).utf8_string();
}

TEST_F(KeyChainButtonTest, AnAccountWithoutPasswordQueriesAndAClickWithoutItemFails)
{
    UseKeyChain(true);
    ASSERT_EQ(BindButton(), m_button);
    EXPECT_EQ(m_button->GetStatus(), PdCcKeyChainButton::KeyChainNotFound) << "the first lookup has no account";
    EXPECT_FALSE(m_button->IsEnabled());

    // No item exists for this account, yet the status becomes KeyChainCanQuery: typing a name only
    // offers the lookup, and the click carries it out.
    TypeAccount("alice");
    EXPECT_EQ(m_button->GetStatus(), PdCcKeyChainButton::KeyChainCanQuery);
    EXPECT_TRUE(Shows(L"KEYCHAIN_IMG_QUERY"));
    EXPECT_TRUE(m_button->IsEnabled());

    Click();
    EXPECT_EQ(m_button->GetStatus(), PdCcKeyChainButton::KeyChainNotFound);
    EXPECT_TRUE(Shows(L"KEYCHAIN_IMG_NOTFOUND"));
    EXPECT_FALSE(m_button->IsEnabled());
    EXPECT_EQ(m_password->GetValue(), "") << "nothing found, nothing filled";
}

TEST_F(KeyChainButtonTest, AClickOnAQueryFillsTheControlAndTheRecord)
{
    // The item has to exist before the click, as the click is what fetches it.
    Keep("erin", "erinpass");
    UseKeyChain(true);
    BindButton();
    TypeAccount("erin");
    ASSERT_EQ(m_button->GetStatus(), PdCcKeyChainButton::KeyChainCanQuery);
    Click();
    EXPECT_EQ(m_button->GetStatus(), PdCcKeyChainButton::KeyChainFound);
    EXPECT_TRUE(Shows(L"KEYCHAIN_IMG_FOUND"));
    EXPECT_FALSE(m_button->IsEnabled());
    EXPECT_EQ(m_password->GetValue(), "erinpass");
    EXPECT_EQ(StoredPassword(), "erinpass");
}

TEST_F(KeyChainButtonTest, ANewPasswordIsOfferedAndAClickStoresItInKeychainAndRecord)
{
    // The keyring already has another password for this account, so the one typed below differs
    // from it and is offered for storing.
    Keep("bob", "otherpw");
    UseKeyChain(true);
    BindButton();
    TypeAccount("bob");
    TypePassword("mine1234", "mine1234");
    EXPECT_EQ(m_button->GetStatus(), PdCcKeyChainButton::KeyChainCanStore);
    EXPECT_TRUE(Shows(L"KEYCHAIN_IMG_ADDKEY"));
    EXPECT_TRUE(m_button->IsEnabled());
    KeepPicture(m_frame.get(), "keychain_button_addkey");

    Click();
    EXPECT_EQ(m_button->GetStatus(), PdCcKeyChainButton::KeyChainStored);
    EXPECT_TRUE(Shows(L"KEYCHAIN_IMG_OK"));
    EXPECT_FALSE(m_button->IsEnabled());
    // The item held "otherpw" before, so this also shows that storing replaces the password of an
    // existing account.
    EXPECT_EQ(Kept("bob"), "mine1234");
    KeepPicture(m_frame.get(), "keychain_button_stored");
    EXPECT_EQ(StoredPassword(), "mine1234");
}

TEST_F(KeyChainButtonTest, ThePasswordTheKeychainHoldsKeepsThePictureAndARepeatedStatusRefreshesNothing)
{
    Keep("carol", "same1234");
    UseKeyChain(true);
    BindButton();
    TypeAccount("carol");
    ASSERT_TRUE(Shows(L"KEYCHAIN_IMG_QUERY"));
    // The typed password equals the one in the keyring. The status still moves to
    // KeyChainCanStore, but the picture remains the one for a query.
    TypePassword("same1234", "same1234");
    EXPECT_EQ(m_button->GetStatus(), PdCcKeyChainButton::KeyChainCanStore);
    EXPECT_TRUE(Shows(L"KEYCHAIN_IMG_QUERY")) << "nothing to store: the picture stays";
    EXPECT_TRUE(m_button->IsEnabled());

    // The count so far includes the repaints from binding and typing, so the checks compare
    // against this value and not against zero.
    const int refreshes = m_button->refreshes;
    m_button->SetStatus(PdCcKeyChainButton::KeyChainCanStore);
    EXPECT_EQ(m_button->refreshes, refreshes);
    m_button->SetStatus(PdCcKeyChainButton::KeyChainFound);
    EXPECT_GT(m_button->refreshes, refreshes);
}

TEST_F(KeyChainButtonTest, WithTheKeychainOffNothingIsAskedAndTypingChangesNothing)
{
    Keep("dave", "davepass");
    UseKeyChain(false);
    // The name is typed before the button is bound, so a first lookup would have an account with
    // an item to find. An empty password afterwards therefore shows that no lookup filled it.
    TypeAccount("dave");
    BindButton();
    EXPECT_EQ(m_password->GetValue(), "") << "not even the first lookup";
    EXPECT_EQ(StoredPassword(), "");
    EXPECT_EQ(m_button->GetStatus(), PdCcKeyChainButton::KeyChainNoAccount);
    EXPECT_TRUE(Shows(L"KEYCHAIN_IMG_USERAUTH"));
    EXPECT_FALSE(m_button->IsEnabled());

    TypeAccount("davey");
    TypePassword("newpass1", "newpass1");
    EXPECT_EQ(m_button->GetStatus(), PdCcKeyChainButton::KeyChainNoAccount);
    EXPECT_TRUE(Shows(L"KEYCHAIN_IMG_USERAUTH"));
    EXPECT_FALSE(m_button->IsEnabled());
    EXPECT_EQ(Kept("davey"), "");
}

// No Secret Service on the session bus: the layer says "not available", shown like a refusal.
class KeyChainButtonUnavailableTest : public KeyChainButtonTestBase {
protected:
    // Members are constructed before SetUp runs, so the address is in place before the button is
    // bound and its first lookup happens.
    ScopedEnvironmentVariable m_bus{"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/pd-test-bus"};
};

TEST_F(KeyChainButtonUnavailableTest, AnUnreachableKeychainShowsAsNotFoundAndDisabled)
{
    UseKeyChain(true);
    BindButton();
    EXPECT_EQ(m_button->GetStatus(), PdCcKeyChainButton::KeyChainNotFound);
    TypeAccount("frank");
    // The query is offered even here, since entering an account does not need the keychain.
    // Entering a password does, and that is where the failure shows.
    ASSERT_EQ(m_button->GetStatus(), PdCcKeyChainButton::KeyChainCanQuery);
    TypePassword("frankpw1", "frankpw1");
    EXPECT_EQ(m_button->GetStatus(), PdCcKeyChainButton::KeyChainNotFound);
    EXPECT_TRUE(Shows(L"KEYCHAIN_IMG_NOTFOUND"));
    EXPECT_FALSE(m_button->IsEnabled());
}

// With the keychain on, a keyring that cannot take the password is the button's failure, shown at
// once: a desktop without a default keyring (PD_TEST_KEYRING=missing) and, in a run of its own,
// the test keyring locked. Neither the lookup nor the click waits for a prompt.
class KeyChainButtonKeyringTest : public KeyChainButtonTestBase {
protected:
    // The failure may appear at either of two moments: while the password is typed, when the
    // lookup fails and gives KeyChainNotFound, or at the click, which gives KeyChainStoreFailed.
    // Picture and disabled state must be the same in both cases.
    void ClickToStoreFails()
    {
        UseKeyChain(true);
        BindButton();
        TypeAccount("grace");
        TypePassword("gracepw1", "gracepw1");
        if (m_button->GetStatus() == PdCcKeyChainButton::KeyChainCanStore) {
            const auto start = std::chrono::steady_clock::now();
            Click();
            // Nobody answers a prompt in this run, so a click that waited for one would go past
            // this limit.
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
            EXPECT_EQ(m_button->GetStatus(), PdCcKeyChainButton::KeyChainStoreFailed);
        } else {
            EXPECT_EQ(m_button->GetStatus(), PdCcKeyChainButton::KeyChainNotFound);
        }
        EXPECT_TRUE(Shows(L"KEYCHAIN_IMG_NOTFOUND"));
        EXPECT_FALSE(m_button->IsEnabled());
    }
};

// Adds only a suite name, by which a run with the matching keyring can pick this test.
class KeyChainButtonMissingKeyringTest : public KeyChainButtonKeyringTest {};

TEST_F(KeyChainButtonMissingKeyringTest, StoringWithoutADefaultKeyringFailsAtOnce)
{
    ClickToStoreFails();
}

class KeyChainButtonLockedKeyringTest : public KeyChainButtonKeyringTest {
protected:
    // Locks the keyring once, before the first test of the suite. The result is kept in a static
    // member because this function has no fixture object; the test checks it before anything else.
    static void SetUpTestSuite() { s_locked = PdLockTestKeyring(); }
    static std::string s_locked;
};
std::string KeyChainButtonLockedKeyringTest::s_locked;

TEST_F(KeyChainButtonLockedKeyringTest, ALockedKeyringIsTheButtonsFailureAndNoPromptIsAwaited)
{
    ASSERT_EQ(s_locked, "");
    UseKeyChain(true);
    BindButton();
    TypeAccount("heidi");
    ASSERT_EQ(m_button->GetStatus(), PdCcKeyChainButton::KeyChainCanQuery);
    const auto start = std::chrono::steady_clock::now();
    Click();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(m_button->GetStatus(), PdCcKeyChainButton::KeyChainNotFound);
    // The same controls are bound a second time, and typing the new account replaces "heidi". The
    // lookup by click has been covered above, and this covers storing.
    ClickToStoreFails();
}

}  // namespace
