// The "Workflow" page: its rows with their limits on the page and on the general panel, and the
// two keychain buttons, against a real Secret Service (a test keyring in a private session, see
// platform/tests/run_with_test_keyring.sh) and without one.

#include "ui/panels/workflow_panel.h"

#include <cstring>
#include <string>

#include "tests/support/gui/screenshot.h"
#include "tests/support/scoped_environment_variable.h"
#include "app_model/set/set_operation.h"
#include "ui/controls/bound_check_radio.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/bound_password_ctrl.h"
#include "ui/controls/bound_text_ctrl.h"
#include "ui/controls/keychain_button.h"
#include "ui/panels/tests/feature_rows_test_support.h"
#include "ui/widgets/tests/text_field_test_support.h"

namespace {

// The rows in the order the panel lists them.
const std::vector<std::uint32_t> sc_rowIds = {492, 493, 498, 499, 500, 501, 502, 503,
                                              504, 505, 506, 507, 508, 509, 494};

// Each text and password row's control on the page, its limits and the characters it admits.
const struct {
    std::uint32_t id;
    // The name under which the page's window is found. The test tells password rows from text rows
    // by the window's class, not by this name.
    const char* control;
    std::uint64_t minLength;
    std::uint64_t maxLength;
    TlExtendedValidators_e kind;
} sc_textRows[] = {
    {493, "WORKFLOW_TXT_SENDEMAILADDRESS", 0, 250, TlExtValAsciiNoSpaceNoQuote},
    {499, "WORKFLOW_TXT_OUTPUTMETHODFOLDERNAME", 1, 64, TlExtValExcludeQuote},
    {500, "WORKFLOW_PW_OUTPUTMETHODFOLDERNAMEPASSWORD", 0, 64, TlExtValLatin1NoQuote},
    {501, "WORKFLOW_TXT_OUTPUTMETHODUSERBOXNAME", 0, 20, TlExtValExcludeQuote},
    {502, "WORKFLOW_TXT_WAITMODESECUREPRINTID", 1, 8, TlExtValAlphaNumericSpace},
    {503, "WORKFLOW_PW_WAITMODEPASSWORD", 1, 8, TlExtValAlphaNumericSpace},
    {504, "WORKFLOW_TXT_FILENAME", 0, 63, TlExtValExcludeQuote},
    {506, "WORKFLOW_TXT_PDFVT2FILEPATH", 0, 193, TlExtValExcludeFileNameSpecials},
    {508, "WORKFLOW_PW_PDFPASSWORD", 1, 32, TlExtValAscii},
};

// Focus may arrive only after events have been handled, so the function waits for it and returns
// whether it came. Callers assert the result, since keys typed before that could go to another
// window.
bool Focus(wxWindow* window)
{
    window->SetFocus();
    return YieldUntil([window] { return window->HasFocus(); });
}

// Drives the page through its real controls and compares what they show with the record. The
// keychain setting is saved and put back here, next to what the base fixture does.
class WorkflowPanelTest : public FeatureRowsPanelTest {
protected:
    WorkflowPanelTest() : FeatureRowsPanelTest(wxCLASSINFO(WorkflowPanel)) {}

    void SetUp() override
    {
        FeatureRowsPanelTest::SetUp();
        // A fatal failure in the base SetUp ends that function alone, so without this check the
        // code would go on to use a model that may not be set.
        if (HasFatalFailure())
            return;
        m_savedKeyChain = m_model->GetKeyChain().Val();
        // Each test starts with the keychain off, whatever the setting was before; one that needs
        // it on calls UseKeyChain after loading or sets the value before.
        m_model->GetKeyChain().SetVal(0);
    }
    void TearDown() override
    {
        FeatureRowsPanelTest::TearDown();
        // GoogleTest calls TearDown even after a failed SetUp, so the model may still be null
        // here.
        if (m_model != nullptr)
            m_model->GetKeyChain().SetVal(m_savedKeyChain);
    }

    // Goes through the Set operation, unlike the plain SetVal in SetUp, so that a loaded page
    // learns of the change: the button tests look at the buttons right after it.
    void UseKeyChain(bool use) { m_model->Set<DtKeyChain>(use ? 1 : 0); }
    void SetMethod(PdOutputMethod_e method)
    {
        m_model->Set<DtOutputMethod>(method);
        // Confirms that the record took the method itself and not some other value. A failure here
        // ends the helper, not the test that called it.
        ASSERT_EQ(Record().Member<DtOutputMethod>().Val(), method);
    }
    PdCcKeyChainButton* SecurePrintButton() const { return Find<PdCcKeyChainButton>("WORKFLOW_KCBTN_WAITMODE"); }
    PdCcKeyChainButton* FolderButton() const { return Find<PdCcKeyChainButton>("WORKFLOW_KCBTN_OUTPUTMETHOD"); }

    void Type(const char* field, const wxString& text)
    {
        auto* control = Find<PdCcTextCtrl>(field);
        ASSERT_NE(control, nullptr) << field;
        ASSERT_TRUE(Focus(control));
        // The selection makes the typed text replace the old content instead of adding to it, so a
        // field can be typed into again.
        control->SelectAll();
        TypeText(control, text);
        Settle();
    }
    void TypePassword(const char* field, const wxString& password)
    {
        auto* control = Find<PdCcPasswordCtrl>(field);
        ASSERT_NE(control, nullptr) << field;
        // The control has a field for the password and one for its repetition. Both get the same
        // text, and each is settled before the focus moves on.
        for (wxTextCtrl* part : {static_cast<wxTextCtrl*>(control->GetPasswordField()),
                                 static_cast<wxTextCtrl*>(control->GetRepeatField())}) {
            ASSERT_TRUE(Focus(part));
            part->SelectAll();
            TypeText(part, password);
            Settle();
        }
    }
    static void Click(wxWindow* button)
    {
        // The click goes by the pointer instead of an event handed to the button, so a disabled
        // button stays as inert as it is for a user. The test without a keychain relies on this.
        MovePointerTo(button);
        ClickLeft();
        Settle();
    }
    // The page opened with the keychain in use for secure print, the ID typed, and a click on its
    // button, which offers the lookup; null when the page or the offer is missing.
    PdCcKeyChainButton* LookUpSecurePrintId(const wxString& id)
    {
        if (LoadAndActivate() == nullptr)
            return nullptr;
        // Turned on after the page was activated, so the lookup of the first activation has passed
        // with the keychain off and the click below is the one that asks.
        UseKeyChain(true);
        m_model->Set<DtOutputMethod>(PdOutputMethod_Secure);
        Type("WORKFLOW_TXT_WAITMODESECUREPRINTID", id);
        PdCcKeyChainButton* button = SecurePrintButton();
        // The method makes the button usable and the typed ID gives it an account to ask for. If
        // it does not offer the query by now, null tells the caller that the preparation failed,
        // not the lookup.
        if (button == nullptr || button->GetStatus() != PdCcKeyChainButton::KeyChainCanQuery)
            return nullptr;
        Click(button);
        // The status after the click is left to the caller: found and not found both return the
        // button.
        return button;
    }
    // The page must be loaded and the name must be that of a password control.
    wxString PasswordShown(const char* field) const { return Find<PdCcPasswordCtrl>(field)->GetValue(); }

    unsigned char m_savedKeyChain = 0;
};

}  // namespace

TEST_F(WorkflowPanelTest, EachFlagListsItsRowsOnceAndTheGeneralPanelNeverThePdfVtPath)
{
    ASSERT_NE(Load(), nullptr);
    EXPECT_EQ(m_panel->GetPanelBaseName(), "WORKFLOW");
    // Without a flag no row is listed, so a caller has to say for which panel it asks.
    EXPECT_TRUE(Ids(0).empty());
    EXPECT_EQ(Ids(PrepareFeatureFlag_OwnPanel), sc_rowIds);
    std::vector<std::uint32_t> offered = sc_rowIds;
    // The find must hit, since erasing the end iterator is undefined; 506 stands in sc_rowIds. The
    // general panel is left with 14 of the 15 rows.
    offered.erase(std::find(offered.begin(), offered.end(), 506u));
    EXPECT_EQ(Ids(PrepareFeatureFlag_GeneralPanel), offered);
    // With both flags the result is the 15 rows of the page, 506 included, and not the 29 that two
    // lists in a row would give.
    EXPECT_EQ(Ids(PrepareFeatureFlag_GeneralPanel | PrepareFeatureFlag_OwnPanel), sc_rowIds);
}

TEST_F(WorkflowPanelTest, TheAuthenticationPanelsIdsAndOthersGiveAnEmptyRow)
{
    ASSERT_NE(Load(), nullptr);
    // 495 to 497 fall in the gap between the page's 494 and 498, while 491 and 510 lie just
    // outside its first and last id.
    ExpectEmptyRows({495, 496, 497, 491, 510});
}

TEST_F(WorkflowPanelTest, EveryPageControlIsBoundWithItsIconOnTheRowsSide)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    const struct {
        std::uint32_t id;
        const char* control;
        // In this table the four check boxes have 34 and the other controls 33.
        unsigned int iconAlignment;
    } controls[] = {
        {492, "WORKFLOW_PNL_SENDEMAIL", 33},
        {493, "WORKFLOW_TXT_SENDEMAILADDRESS", 33},
        {498, "WORKFLOW_CH_OUTPUTMETHOD", 33},
        {499, "WORKFLOW_TXT_OUTPUTMETHODFOLDERNAME", 33},
        {500, "WORKFLOW_PW_OUTPUTMETHODFOLDERNAMEPASSWORD", 33},
        {501, "WORKFLOW_TXT_OUTPUTMETHODUSERBOXNAME", 33},
        {502, "WORKFLOW_TXT_WAITMODESECUREPRINTID", 33},
        {503, "WORKFLOW_PW_WAITMODEPASSWORD", 33},
        {504, "WORKFLOW_TXT_FILENAME", 33},
        {505, "WORKFLOW_CHK_USEPDFVT2FILEPATH", 34},
        {506, "WORKFLOW_TXT_PDFVT2FILEPATH", 33},
        {507, "WORKFLOW_CHK_ENCRYPTPDF", 34},
        {508, "WORKFLOW_PW_PDFPASSWORD", 33},
        {509, "WORKFLOW_CHK_ADDSHOWPAGE", 34},
        {494, "WORKFLOW_CHK_AUTODUPLEXADJUSTMENT", 34},
    };
    for (const auto& row : controls)
        ExpectBoundWithIcon(row.id, row.control, row.iconAlignment);
    // On the page the e-mail notice is a group of radio buttons; the general panel offers the same
    // feature as a choice.
    EXPECT_NE(dynamic_cast<PdCcRadioPanel*>(Find("WORKFLOW_PNL_SENDEMAIL")), nullptr);
    EXPECT_EQ(Find("WORKFLOW_GRP_WORKFLOW")->GetLabel(), "Workflow");
    EXPECT_EQ(Find("WORKFLOW_LBL_SENDEMAIL")->GetLabel(), "Send E-Mail");
    EXPECT_EQ(Find("WORKFLOW_LBL_OUTPUTMETHOD")->GetLabel(), "Output Method");

    // The user's choice on the page reaches the record.
    auto* method = Find<PdCcChoice>("WORKFLOW_CH_OUTPUTMETHOD");
    ASSERT_NE(method, nullptr);
    ASSERT_EQ(method->GetCount(), 8u);
    // The text at index 6 is checked first, so that the selection below is known to pick secure
    // print and not a neighbour after a change in the list.
    EXPECT_EQ(method->GetString(6), "Secure Print");
    method->SetSelection(6, true);
    EXPECT_EQ(Record().Member<DtOutputMethod>().Val(), PdOutputMethod_Secure);
}

TEST_F(WorkflowPanelTest, TextsAndPasswordsKeepTheirRowsLimitsAndCharacters)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    for (const auto& row : sc_textRows) {
        wxWindow* window = Find(row.control);
        ASSERT_NE(window, nullptr) << row.control;
        // Both control classes offer the same three getters, but the test reaches them through
        // separate casts: first as a password, otherwise as a text, and a window that is neither
        // fails.
        if (auto* password = dynamic_cast<PdCcPasswordCtrl*>(window)) {
            EXPECT_EQ(password->GetMinLength(), row.minLength) << row.control;
            EXPECT_EQ(password->GetMaxLength(), row.maxLength) << row.control;
            EXPECT_TRUE(AdmitsAsTheKind(password->GetValidator(), row.kind)) << row.control;
        } else {
            auto* text = dynamic_cast<PdCcTextCtrl*>(window);
            ASSERT_NE(text, nullptr) << row.control;
            EXPECT_EQ(text->GetMinLength(), row.minLength) << row.control;
            EXPECT_EQ(text->GetMaxLength(), row.maxLength) << row.control;
            EXPECT_TRUE(AdmitsAsTheKind(text->GetValidator(), row.kind)) << row.control;
        }
    }
    // Typed as a user types: the ID keeps letters, digits and blanks, at most eight of them.
    Type("WORKFLOW_TXT_WAITMODESECUREPRINTID", "ab-1 2;3456789");
    // Traced: the hyphen and the semicolon are dropped, which leaves "ab1 23456789", and the limit
    // of eight cuts that to "ab1 2345". The blank counts as one of the eight.
    EXPECT_EQ(Find<PdCcTextCtrl>("WORKFLOW_TXT_WAITMODESECUREPRINTID")->GetValue(), "ab1 2345");
    EXPECT_EQ(std::string(Record().Member<DtWaitModeSecurePrintId>().Val()), "ab1 2345");
}

TEST_F(WorkflowPanelTest, TheGeneralPanelNamesThePasswordsAndTheEMailNoticeIsAChoiceThere)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    const struct {
        std::uint32_t id;
        const char* pageLabel;
        const char* generalLabel;
    } passwords[] = {
        {500, "WORKFLOW_LBL_OUTPUTMETHODFOLDERNAMEPASSWORD", "(Folder Name) Password"},
        {503, "WORKFLOW_LBL_WAITMODEPASSWORD", "(Secure Print) Password"},
        {508, nullptr, "(Encrypted PDF) Password"},
    };
    for (const auto& row : passwords) {
        // A row prepared with the grid as parent is the general panel's version. There the label
        // has to say which password is meant, while the page writes just "Password".
        const PrepareControlData general = Prepare(row.id, m_grid);
        ASSERT_NE(dynamic_cast<PdCcPasswordCtrl*>(general.GetControl()), nullptr) << row.id;
        ASSERT_NE(general.GetLabel(), nullptr) << row.id;
        EXPECT_EQ(general.GetLabel()->GetLabel(), row.generalLabel) << row.id;
        if (row.pageLabel != nullptr) {
            ASSERT_NE(Find(row.pageLabel), nullptr) << row.pageLabel;
            EXPECT_EQ(Find(row.pageLabel)->GetLabel(), "Password") << row.pageLabel;
        }
    }
    // The encrypted-PDF password has no label of its own on the page; the row's label says it.
    const PrepareControlData pdfOnPage = Prepare(508, nullptr);
    // The page may give this row no label at all; the text is checked only if there is one.
    if (pdfOnPage.GetLabel() != nullptr)
        EXPECT_EQ(pdfOnPage.GetLabel()->GetLabel(), "Password");

    const PrepareControlData notice = Prepare(492, m_grid);
    auto* choice = dynamic_cast<PdCcChoice*>(notice.GetControl());
    ASSERT_NE(choice, nullptr);
    ASSERT_EQ(choice->GetCount(), 3u);
    EXPECT_EQ(choice->GetString(0), "Off");
    EXPECT_EQ(choice->GetString(1), "On Error");
    EXPECT_EQ(choice->GetString(2), "Always");
    // The label is the same as on the page, although the control is of another class.
    EXPECT_EQ(notice.GetLabel()->GetLabel(), "Send E-Mail");
}

TEST_F(WorkflowPanelTest, OnTheGeneralPanelThePdfVtCheckBoxLabelsItsPathText)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    // This one row brings both the check box and the path text to the general panel, which is why
    // row 506 is not listed there on its own.
    const PrepareControlData row = Prepare(505, m_grid);
    auto* check = dynamic_cast<PdCcCheckBox*>(row.GetLabel());
    ASSERT_NE(check, nullptr) << "the check box stands in the label column";
    EXPECT_EQ(check->GetParent(), m_grid);
    EXPECT_EQ(check->GetLabel(), "PDF/VT-2 External Files Search");
    auto* path = dynamic_cast<PdCcTextCtrl*>(row.GetControl());
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->GetParent(), m_grid);
    EXPECT_EQ(path->GetMaxLength(), 193u);
    EXPECT_TRUE(AdmitsAsTheKind(path->GetValidator(), TlExtValExcludeFileNameSpecials));
    EXPECT_LE(path->GetMaxSize().GetWidth(), 200);
    ASSERT_EQ(row.GetIcons().size(), 1u) << "the path text has no icon of its own";
    // The single icon belongs to the check box, although the row's control is the path text. Its
    // alignment is the one the check box has on the page.
    EXPECT_EQ(Icon(row)->GetControl(), check);
    EXPECT_EQ(Icon(row)->GetAlignment().Get(), 34u);

    // Both are bound to their features; the path text shows the record's path.
    EXPECT_TRUE(check->IsBoundToRecord());
    EXPECT_TRUE(path->IsBoundToRecord());
    const char stored[] = "/srv/vt";
    char value[DtPdfVt2FilePath::sc_count] = {};
    // The size of the array counts the terminating null, so 8 bytes are copied for the 7
    // characters. The rest of the buffer is zero already, and SetVal gets a buffer of the
    // feature's full size.
    std::memcpy(value, stored, sizeof(stored));
    m_model->GetCoreData().Member<DtPdfVt2FilePath>().SetVal(value);
    // SetVal writes the record alone; the refresh makes the bound controls read it again.
    m_model->UpdateBoundListeners({}, CoreDataFullRefresh);
    EXPECT_EQ(path->GetValue(), "/srv/vt");
}

// Keychain use and the output method decide both buttons together: shown while the keychain is in
// use, usable for the methods that need their password; hiding keeps whether a button is usable.
TEST_F(WorkflowPanelTest, TheKeychainButtonsFollowTheKeychainSettingAndTheOutputMethod)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    PdCcKeyChainButton* secure = SecurePrintButton();
    PdCcKeyChainButton* folder = FolderButton();
    ASSERT_NE(secure, nullptr);
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(secure->GetSize(), wxSize(64, 40));
    EXPECT_FALSE(secure->IsShown()) << "the keychain is off";
    EXPECT_FALSE(folder->IsShown());

    // Secure print comes first and again last. The last entry leaves the secure print button
    // usable and the folder button not, which is the state that the part after the loops hides and
    // shows again.
    const struct {
        PdOutputMethod_e method;
        bool secureUsable;
        bool folderUsable;
    } cases[] = {
        {PdOutputMethod_Secure, true, false},     {PdOutputMethod_SaveInUB, false, true},
        {PdOutputMethod_Print, false, false},     {PdOutputMethod_SaveInUBAndP, false, true},
        {PdOutputMethod_HoldPrint, false, false}, {PdOutputMethod_Hold, false, false},
        {PdOutputMethod_HoldNoRip, false, false}, {PdOutputMethod_Form, false, false},
        {PdOutputMethod_Secure, true, false},
    };
    for (const auto& c : cases) {
        SetMethod(c.method);
        EXPECT_FALSE(secure->IsShown()) << c.method << " with the keychain off";
        EXPECT_FALSE(folder->IsShown()) << c.method << " with the keychain off";
    }
    UseKeyChain(true);
    for (const auto& c : cases) {
        SetMethod(c.method);
        EXPECT_TRUE(secure->IsShown()) << c.method;
        EXPECT_TRUE(folder->IsShown()) << c.method;
        // IsThisEnabled asks for the button's own state; IsEnabled would also depend on the
        // windows around it.
        EXPECT_EQ(secure->IsThisEnabled(), c.secureUsable) << c.method;
        EXPECT_EQ(folder->IsThisEnabled(), c.folderUsable) << c.method;
    }
    // Secure print: hidden with the keychain, usable again once it is back.
    UseKeyChain(false);
    EXPECT_FALSE(secure->IsShown());
    EXPECT_FALSE(folder->IsShown());
    // Nothing sets the method again after the keychain goes off, so a usable state seen here was
    // kept by the hidden button itself.
    EXPECT_TRUE(secure->IsThisEnabled()) << "a hidden button keeps its state";
    EXPECT_FALSE(folder->IsThisEnabled());
    UseKeyChain(true);
    EXPECT_TRUE(secure->IsShown());
    EXPECT_TRUE(secure->IsThisEnabled());
    EXPECT_TRUE(folder->IsShown());
    EXPECT_FALSE(folder->IsThisEnabled());
}

TEST_F(WorkflowPanelTest, ScreenshotOfThePageAndOfItsGeneralPanelRows)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    UseKeyChain(true);
    SetMethod(PdOutputMethod_Secure);
    // The buttons shown make the page taller; the PDF rows and the duplex adjustment stay hidden
    // in this mode.
    FitFrameToPage();
    // The result is empty when no picture was saved, so the test fails on that; what the picture
    // shows is not compared.
    EXPECT_FALSE(PdSaveScreenshot(m_frame.get(), "workflow_panel").empty());

    // The page makes way for the grid, so that the frame's space goes to the rows below.
    m_panel->Hide();
    m_grid->Show();
    auto* rows = new wxBoxSizer(wxVERTICAL);
    // 505 brings the path text with it, so 506 is not among the ids.
    for (std::uint32_t id : {492u, 493u, 498u, 503u, 505u, 508u})
        Place(Prepare(id, m_grid), rows);
    m_grid->SetSizer(rows);
    m_frame->GetSizer()->Add(m_grid, wxSizerFlags(1).Expand());
    // The best height is known only after the rows have their sizer; 10 pixels are added to it as
    // spare room.
    m_frame->SetClientSize(wxSize(560, m_grid->GetBestSize().GetHeight() + 10));
    m_frame->Layout();
    // The new rows have to be laid out and painted before the picture is taken; the deadline keeps
    // a busy event loop from holding the test up forever.
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    EXPECT_FALSE(PdSaveScreenshot(m_grid, "workflow_general_panel_rows").empty());
}

namespace {

// The buttons through the page against the test keyring.
class WorkflowPanelKeyChainTest : public WorkflowPanelTest {
protected:
    // Puts an item straight into the keychain, past the page, so a test can prepare what a button
    // is to find. It returns nothing because a fatal assertion needs a void function.
    static void Keep(const char* service, const char* account, const char* password)
    {
        ASSERT_TRUE(TlMacKeyChain(service).SetPassword(std::string(account), std::string(password)));
    }
    static std::string Kept(const char* service, const char* account)
    {
        // The string starts empty and the call's result is not looked at, so an item that does not
        // exist reads as "".
        std::string password;
        TlMacKeyChain(service).GetPassword(std::string(account), password);
        return password;
    }
    // The record's folder name as a stored job's settings bring it.
    void PresetFolderName(const char* name)
    {
        char folder[DtOutputMethodFolderName::sc_count] = {};
        // At most one character less than the buffer is copied. As the buffer starts zeroed, the
        // last byte stays the terminator even for a name that is too long.
        std::strncpy(folder, name, sizeof(folder) - 1);
        m_model->GetCoreData().Member<DtOutputMethodFolderName>().SetVal(folder);
    }
    // An item is found by service and account together, so the same account under the other
    // button's service is another item.
    static constexpr const char* sc_securePrint = "ORVANTI_X7700_SecurePrint";
    static constexpr const char* sc_folder = "ORVANTI_X7700_FolderName";
};

}  // namespace

TEST_F(WorkflowPanelKeyChainTest, TheSecurePrintButtonLooksUpTheTypedIdAndFillsPasswordAndRecord)
{
    // The account is the ID typed later. The password has 5 characters and a blank, which the
    // row's limits of 1 to 8 and its validator let through, so it has to arrive whole.
    Keep(sc_securePrint, "4711", "pw 12");
    PdCcKeyChainButton* button = LookUpSecurePrintId("4711");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetStatus(), PdCcKeyChainButton::KeyChainFound);
    EXPECT_EQ(PasswordShown("WORKFLOW_PW_WAITMODEPASSWORD"), "pw 12");
    EXPECT_EQ(std::string(Record().Member<DtWaitModePassword>().Val()), "pw 12");
}

TEST_F(WorkflowPanelKeyChainTest, WithTheKeychainInUseTheFirstLookupFillsTheStoredFolderPassword)
{
    Keep(sc_folder, "jobs", "folderpw");
    PresetFolderName("jobs");
    // Item, folder name and setting are in place before the page is loaded, because the lookup
    // under test runs without a click when the page is first activated.
    m_model->GetKeyChain().SetVal(1);
    ASSERT_NE(LoadAndActivate(), nullptr);
    // Found without a click, and without the test choosing an output method.
    EXPECT_EQ(FolderButton()->GetStatus(), PdCcKeyChainButton::KeyChainFound);
    EXPECT_EQ(PasswordShown("WORKFLOW_PW_OUTPUTMETHODFOLDERNAMEPASSWORD"), "folderpw");
    EXPECT_EQ(std::string(Record().Member<DtOutputMethodFolderNamePassword>().Val()), "folderpw");
}

TEST_F(WorkflowPanelKeyChainTest, WithTheKeychainOffTheFirstLookupAsksNothing)
{
    Keep(sc_folder, "jobs", "folderpw");
    PresetFolderName("jobs");
    ASSERT_NE(LoadAndActivate(), nullptr);
    // The item and the name are the same as in the test before, and only the setting differs:
    // SetUp left it at 0. The button reports no account although the record holds a folder name.
    EXPECT_EQ(FolderButton()->GetStatus(), PdCcKeyChainButton::KeyChainNoAccount);
    EXPECT_EQ(PasswordShown("WORKFLOW_PW_OUTPUTMETHODFOLDERNAMEPASSWORD"), "");
    EXPECT_EQ(std::string(Record().Member<DtOutputMethodFolderNamePassword>().Val()), "");
}

TEST_F(WorkflowPanelKeyChainTest, TheFolderButtonStoresTheTypedPasswordUnderTheFolderName)
{
    ASSERT_NE(LoadAndActivate(), nullptr);
    UseKeyChain(true);
    // This method makes the folder button usable; with secure print it would be disabled and the
    // click would do nothing.
    SetMethod(PdOutputMethod_SaveInUB);
    Type("WORKFLOW_TXT_OUTPUTMETHODFOLDERNAME", "archive");
    TypePassword("WORKFLOW_PW_OUTPUTMETHODFOLDERNAMEPASSWORD", "s3cret");
    PdCcKeyChainButton* button = FolderButton();
    // Both the name and the password are needed for this offer: the name becomes the account.
    // Checking it before the click tells a missing offer from a failed store.
    ASSERT_EQ(button->GetStatus(), PdCcKeyChainButton::KeyChainCanStore);
    Click(button);
    EXPECT_EQ(button->GetStatus(), PdCcKeyChainButton::KeyChainStored);
    EXPECT_EQ(Kept(sc_folder, "archive"), "s3cret");
    EXPECT_EQ(Kept(sc_securePrint, "archive"), "") << "each button keeps its own service";
    // The typed password is in the record as well as in the keychain; storing it does not take it
    // away.
    EXPECT_EQ(std::string(Record().Member<DtOutputMethodFolderNamePassword>().Val()), "s3cret");
}

TEST_F(WorkflowPanelKeyChainTest, ALookupWithoutAnItemLeavesPasswordAndRecordAndShowsTheFailure)
{
    // No test here keeps an item for this ID. The helper has already seen the button offer the
    // query, so the failure comes from the lookup itself.
    PdCcKeyChainButton* button = LookUpSecurePrintId("9999");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetStatus(), PdCcKeyChainButton::KeyChainNotFound);
    EXPECT_EQ(PasswordShown("WORKFLOW_PW_WAITMODEPASSWORD"), "");
    EXPECT_EQ(std::string(Record().Member<DtWaitModePassword>().Val()), "");
}

namespace {

// No Secret Service on the session bus: nothing can be looked up or stored.
class WorkflowPanelNoKeyChainTest : public WorkflowPanelTest {
protected:
    // As a member it is set before SetUp runs, so the page never sees the real bus. The address is
    // an unreachable one instead of being unset, since D-Bus clients may look for a default bus
    // when there is none.
    ScopedEnvironmentVariable m_bus{"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/pd-test-bus"};
};

}  // namespace

TEST_F(WorkflowPanelNoKeyChainTest, AFailedLookupOrStoreLeavesPasswordAndRecordAndShowsTheFailure)
{
    // The button still offers the query here, as the helper returns null otherwise: the missing
    // service shows only when the click asks for the item.
    PdCcKeyChainButton* button = LookUpSecurePrintId("4711");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetStatus(), PdCcKeyChainButton::KeyChainNotFound);
    EXPECT_EQ(PasswordShown("WORKFLOW_PW_WAITMODEPASSWORD"), "");
    EXPECT_EQ(std::string(Record().Member<DtWaitModePassword>().Val()), "");

    // A typed password cannot be offered for storing: the keychain is out of reach.
    TypePassword("WORKFLOW_PW_WAITMODEPASSWORD", "pw12");
    // Read back before the click, so that the comparison at the end shows whether the click
    // changed the record.
    const std::string typed = Record().Member<DtWaitModePassword>().Val();
    EXPECT_EQ(button->GetStatus(), PdCcKeyChainButton::KeyChainNotFound);
    // The click that follows therefore meets a disabled button and must leave the typed password
    // standing in the field.
    EXPECT_FALSE(button->IsEnabled());
    Click(button);
    EXPECT_EQ(PasswordShown("WORKFLOW_PW_WAITMODEPASSWORD"), "pw12");
    EXPECT_EQ(std::string(Record().Member<DtWaitModePassword>().Val()), typed);
}
