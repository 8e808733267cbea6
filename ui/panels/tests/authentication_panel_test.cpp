// The authentication page loaded from the dialog's layout: its rows, buttons, functors, the
// printing user in a name never set, the stored description at start, and the gather and the
// check against the loopback test device with the message box they end in.

#include "ui/panels/authentication_panel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/msgdlg.h>
#include <wx/statbox.h>
#include <wx/testing.h>

#include "app_model/set/set_operation.h"
#include "core/text_table/text_table.h"
#include "platform/keychain.h"
#include "platform/user_name.h"
#include "ui/controls/bound_check_radio.h"
#include "ui/controls/bound_text_ctrl.h"
#include "ui/controls/keychain_button.h"
#include "ui/controls/named_controls.h"
#include "ui/panels/constraint_icon.h"
#include "ui/panels/tests/authentication_panel_test_support.h"

namespace {

// The bits are cast as they come, so a test can ask for a combination such as 3, which is bits 1
// and 2 together.
PrepareFeatureFlags_t Flags(unsigned int bits)
{
    return PrepareFeatureFlags_t(static_cast<PrepareFeatureFlags_e>(bits));
}

// A missing indicator gives -1, which matches none of the states the tests expect: 0 for no result
// shown, 1 after a success, 2 after a failure. The expectation then fails with a readable number
// instead of reading through a null pointer.
int StateOf(const PdCcSuccessFailurePanel* indicator)
{
    return indicator != nullptr ? indicator->GetState() : -1;
}

// The message box a check ends in: what it said, under which caption, with which style.
struct ShownMessage {
    wxString message;
    wxString caption;
    // Stays 0 when no box was shown, which matches neither of the two styles below.
    long style = 0;
};

// Answers the modal message box in place of a user. The toolkit's testing hook works on a copy of
// the expectation, so what the box said is written through a reference to the caller's
// ShownMessage; a value held in this object would be lost with the copy.
class ExpectMessage : public wxExpectModalBase<wxMessageDialog, ExpectMessage> {
public:
    explicit ExpectMessage(ShownMessage& shown) : m_shown(shown) {}

protected:
    // The hook is const, yet it may write here: the constness covers the reference itself, not the
    // object it refers to.
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        m_shown.message = dialog->GetMessage();
        m_shown.caption = dialog->GetCaption();
        m_shown.style = dialog->GetMessageDialogStyle();
        // Becomes the result of the dialog's ShowModal, so the code that opened the box goes on as
        // if OK had been pressed, and the test does not block.
        return wxID_OK;
    }

private:
    // Not owned: the ShownMessage must live until the dialog has been answered, which Verify
    // ensures by holding it as a local around the press.
    ShownMessage& m_shown;
};

// Presses the button as a click does.
void Press(wxButton* button)
{
    // A fatal assertion leaves only this helper. The calling test runs on, so it still has to
    // check the outcome of the press itself.
    ASSERT_NE(button, nullptr);
    // The event carries the button's id and, with the next line, the button as its source, so a
    // handler bound by id on a parent window matches it as it would a real click.
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    // The handlers run before this call returns, so a test can check their effect on the very next
    // line without turning the event loop.
    button->ProcessWindowEvent(click);
}

// The check, pressed on the verify button, with the message box it shows answered.
ShownMessage Verify(AuthenticationPanel* panel)
{
    ShownMessage shown;
    auto* verify = panel->FindInPanel<wxButton>("AUTHENTICATION_BTN_VERIFY");
    // A non-fatal check, since the ASSERT macros can only be used in functions returning void. The
    // condition after it keeps a missing button from being pressed; the result then stays empty.
    EXPECT_NE(verify, nullptr);
    if (verify != nullptr)
        wxTEST_DIALOG(Press(verify), ExpectMessage(shown));
    return shown;
}

constexpr long sc_informationStyle = wxOK | wxCENTRE | wxICON_INFORMATION;  // 0x805
constexpr long sc_errorStyle = wxOK | wxCENTRE | wxICON_ERROR;              // 0x205
// Checks the flags against the plain numbers at compile time: wxOK is 0x4, wxCENTRE 0x1, and the
// icon adds 0x800 or 0x200, which gives 0x805 and 0x205.
static_assert(sc_informationStyle == 0x805 && sc_errorStyle == 0x205);

// The order counts: the list built from these ids is compared element by element with what the
// page reports, and the account track password must stay last because a test reads it through
// back().
const std::vector<CustomGeneralPanelFeature_e> sc_rowIds = {
    GeneralPanelFeature_UserAuthentication,         GeneralPanelFeature_UserAuthenticationServer,
    GeneralPanelFeature_UserAuthenticationPublic,   GeneralPanelFeature_UserAuthenticationUserName,
    GeneralPanelFeature_UserAuthenticationPassword, GeneralPanelFeature_AccountTrack,
    GeneralPanelFeature_AccountTrackDepartmentName, GeneralPanelFeature_AccountTrackPassword};

// ---- Rows ----

TEST_F(AuthenticationPanelTest, TheEightRowsAreListedForTheOwnPageOnly)
{
    // Renumbering either of these two ids stops the build here.
    static_assert(GeneralPanelFeature_UserAuthentication == 510 && GeneralPanelFeature_AccountTrack == 495);
    AuthenticationPanel* panel = MakePanel(false);
    ASSERT_NE(panel, nullptr);
    CustomGeneralPanelControlDatas_t entries;
    // Bit 1 alone yields nothing, while 2 and 3 below both yield the full list: bit 2 is what
    // brings the rows in, and bit 1 beside it changes nothing.
    panel->GetShownFeatures(entries, Flags(1));
    EXPECT_TRUE(entries.empty()) << "the general panel is never offered these rows";
    CustomGeneralPanelControlDatas_t expected;
    for (const CustomGeneralPanelFeature_e id : sc_rowIds)
        expected.emplace_back("AuthenticationPanel", id, true);
    for (const unsigned int flags : {2u, 3u}) {
        // Emptied before each call, so that the comparison covers the entries of this call alone.
        entries.clear();
        panel->GetShownFeatures(entries, Flags(flags));
        EXPECT_EQ(entries, expected) << flags;
    }
    // Hiding a feature does not shorten the list. Its entry stays in place and only reports itself
    // as not shown, so the count remains eight and the first entry is unaffected.
    Model().GetTargetUiStates().Hide(Record().Member<DtAccountTrackPassword>());
    entries.clear();
    panel->GetShownFeatures(entries, Flags(2));
    ASSERT_EQ(entries.size(), 8u);
    EXPECT_FALSE(entries.back().IsShown());
    EXPECT_TRUE(entries.front().IsShown());
}

TEST_F(AuthenticationPanelTest, InitializeBindsTheEightLayoutControlsEachWithItsIcon)
{
    AuthenticationPanel* panel = MakePanel();
    ASSERT_NE(panel, nullptr);
    const struct {
        const char* name;
        wxClassInfo* kind;
        // Refers to the record's own member rather than a copy, so the icon's bound trait is
        // compared with the very feature of this record.
        const PdDataTrait& feature;
        PdConstraintIconAlignment_e side;
    } rows[] = {
        {"AUTHENTICATION_CH_USERAUTHENTICATION", wxCLASSINFO(PdCcChoice), Record().Member<DtUserAuthentication>(),
         ConstraintIconAlignLeft},
        {"AUTHENTICATION_CH_USERAUTHENTICATIONSERVER", wxCLASSINFO(PdCcChoice),
         Record().Member<DtUserAuthenticationServer>(), ConstraintIconAlignLeft},
        {"AUTHENTICATION_CHK_USERAUTHENTICATIONPUBLIC", wxCLASSINFO(PdCcCheckBox),
         Record().Member<DtUserAuthenticationPublic>(), ConstraintIconAlignRight},
        {"AUTHENTICATION_TXT_USERAUTHENTICATIONUSERNAME", wxCLASSINFO(PdCcTextCtrl),
         Record().Member<DtUserAuthenticationUserName>(), ConstraintIconAlignLeft},
        {"AUTHENTICATION_PW_USERAUTHENTICATIONPASSWORD", wxCLASSINFO(PdCcPasswordCtrl),
         Record().Member<DtUserAuthenticationPassword>(), ConstraintIconAlignLeft},
        {"AUTHENTICATION_CHK_ACCOUNTTRACK", wxCLASSINFO(PdCcCheckBox), Record().Member<DtAccountTrack>(),
         ConstraintIconAlignRight},
        {"AUTHENTICATION_TXT_ACCOUNTTRACKDEPARTMENTNAME", wxCLASSINFO(PdCcTextCtrl),
         Record().Member<DtAccountTrackDepartmentName>(), ConstraintIconAlignLeft},
        {"AUTHENTICATION_PW_ACCOUNTTRACKPASSWORD", wxCLASSINFO(PdCcPasswordCtrl),
         Record().Member<DtAccountTrackPassword>(), ConstraintIconAlignLeft},
    };
    // Each control is found by its layout name, and its icon by a name derived from the same
    // string, so renaming a control in the layout without its icon fails here.
    for (const auto& row : rows) {
        wxWindow* control = panel->FindInPanel<wxWindow>(row.name);
        ASSERT_NE(control, nullptr) << row.name;
        EXPECT_TRUE(control->IsKindOf(row.kind)) << row.name;
        EXPECT_TRUE(dynamic_cast<PdCcBindable*>(control)->IsBoundToRecord()) << row.name;
        const auto* icon = panel->FindInPanel<PdCcConstraintIcon>(PdCcConstraintIcon::MakeIconName(row.name));
        ASSERT_NE(icon, nullptr) << row.name;
        EXPECT_EQ(icon->GetControl(), control) << row.name;
        // The side differs by kind of control: the two check boxes have their icon on the right,
        // the choices and text fields on the left. Vertical centring is added for all eight.
        EXPECT_EQ(icon->GetAlignment(), PdConstraintIconAlignment_t(row.side) | ConstraintIconAlignVCenter) << row.name;
        // Exactly one trait is expected, so an icon that also watched a second feature would fail.
        EXPECT_EQ(icon->GetBoundTraits(), std::list<PdDataTraitReference>{row.feature}) << row.name;
        EXPECT_EQ(icon->GetValueIndex(), PdCcConstraintIcon::sc_wholeFeature) << row.name;
    }
    // The typed limits: a user name of 1 to 64 bytes, an account name of at most 8.
    auto* userName = panel->FindInPanel<PdCcTextCtrl>("AUTHENTICATION_TXT_USERAUTHENTICATIONUSERNAME");
    auto* account = panel->FindInPanel<PdCcTextCtrl>("AUTHENTICATION_TXT_ACCOUNTTRACKDEPARTMENTNAME");
    ASSERT_NE(userName, nullptr);
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(userName->GetMinLength(), 1u);
    EXPECT_EQ(userName->GetMaxLength(), 64u);
    EXPECT_EQ(account->GetMaxLength(), 8u);
    // The account field's validator drops the characters it does not admit instead of refusing the
    // whole text: "ab-1" loses its hyphen and becomes "ab1".
    EXPECT_EQ(TlExtendedTextValidator::GetValidatedString(wxString("ab-1"), account->GetValidator()), "ab1");

    // The texts of the page come from the text table.
    EXPECT_EQ(panel->GetGatherButton()->GetLabel(), Model().Localize(1500));
    EXPECT_EQ(panel->FindInPanel<wxButton>("AUTHENTICATION_BTN_VERIFY")->GetLabel(), Model().Localize(1496));
    EXPECT_EQ(panel->FindInPanel<wxStaticBox>("AUTHENTICATION_GRP_AUTHENTICATION")->GetLabel(), Model().Localize(1498));
    EXPECT_EQ(panel->FindInPanel<wxStaticBox>("AUTHENTICATION_GRP_USERAUTHENTICATION")->GetLabel(), "");
    EXPECT_EQ(panel->GetAnchorPanel(), panel->FindInPanel<wxPanel>("AUTHENTICATION_PNL_DUMMYFORSOAP"));
    ASSERT_NE(panel->GetAnchorPanel(), nullptr);
    // The anchor marks the place in a sizer where the device's rows are built. It has to sit in
    // that sizer for the build to succeed, but it shows nothing itself.
    EXPECT_FALSE(panel->GetAnchorPanel()->IsShown());

    // Until the printer lists servers the server choice offers "Not Available", of value 0.
    PdCcChoice* servers = panel->GetServerChoice();
    ASSERT_EQ(servers, panel->FindInPanel<PdCcChoice>("AUTHENTICATION_CH_USERAUTHENTICATIONSERVER"));
    ASSERT_EQ(servers->GetCount(), 1u);
    EXPECT_EQ(servers->GetString(0), Model().Localize(1489));
    EXPECT_EQ(servers->GetClientDataOption(0), 0u);
    EXPECT_EQ(servers->GetSelection(), 0);
}

TEST_F(AuthenticationPanelTest, ARowPreparedOnAParentIsCreatedThereWithItsLabelText)
{
    AuthenticationPanel* panel = MakePanel();
    ASSERT_NE(panel, nullptr);
    // Owned by the frame, which destroys its child windows, so the test does not delete it.
    auto* parent = new wxPanel(m_frame.get());
    // Unlike the page's own controls, which come from the layout, this row is newly created under
    // the given parent, and the returned data hands over its control, label and icons together.
    const PrepareControlData row =
        panel->PrepareControl(GeneralPanelFeature_AccountTrackDepartmentName, parent, CustomGeneralPanelControlDatas_t());
    auto* field = dynamic_cast<PdCcTextCtrl*>(row.GetControl());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetParent(), parent);
    EXPECT_TRUE(field->IsBoundToRecord());
    ASSERT_NE(row.GetLabel(), nullptr);
    EXPECT_EQ(row.GetLabel()->GetLabel(), Model().Localize(832));
    ASSERT_EQ(row.GetIcons().size(), 1u);
    EXPECT_EQ(static_cast<PdCcConstraintIcon*>(row.GetIcons().front())->GetControl(), field);
    // The own page's server choice and listener stay the page's.
    panel->PrepareControl(GeneralPanelFeature_UserAuthenticationServer, parent, CustomGeneralPanelControlDatas_t());
    // A second server choice now exists on the other parent. The page must keep pointing at its
    // own, because that is the one UpdateExternalServerSettings refills.
    EXPECT_EQ(panel->GetServerChoice(), panel->FindInPanel<PdCcChoice>("AUTHENTICATION_CH_USERAUTHENTICATIONSERVER"));

    // Page size is not one of the page's eight rows, so the returned data holds no control.
    EXPECT_EQ(panel->PrepareControl(GeneralPanelFeature_PageSize, parent, CustomGeneralPanelControlDatas_t()).GetControl(),
              nullptr);
}

// ---- The printing user ----

std::string s_peerUser;
// The source is installed as a plain function pointer and cannot capture anything, so the name it
// reports comes from the variable above, which a test sets before it builds the page.
bool PeerUser(std::string& name)
{
    name = s_peerUser;
    return true;
}

TEST_F(AuthenticationPanelTest, AUserNameNeverSetBecomesThePrintingUsersAtInitialize)
{
    s_peerUser = "peer-user";
    PdInstallPeerUserNameSource(&PeerUser);
    // A name counts as never set only when it is exactly the single byte 0xFF. An empty name is a
    // value of its own and is kept, and so is a longer one that merely starts with that byte.
    const struct {
        const char* label;
        const char* stored;
        // Decides where the filled name comes from: with the flag off it is the installed source's
        // "peer-user", with it on it is TlGetUserName(), although the source is installed in both
        // cases.
        bool plix;
        std::string expected;
    } cases[] = {
        {"never set, print dialog", "\xFF", false, "peer-user"},
        {"never set, plug-in call", "\xFF", true, TlGetUserName()},
        {"empty", "", false, ""},
        {"a name", "alice", false, "alice"},
        {"0xFF and more", "\xFF" "x", false, "\xFF" "x"},
    };
    for (const auto& c : cases) {
        // The name is filled while the page is initialized, so each case needs a new frame and
        // host and a page built from the case's own stored name.
        m_frame = MakeTestFrame();
        m_host = WheelNotingHost(PdGetTestUiContext());
        Model().SetUiModeFlags(c.plix ? PdAppModel::UiModeFlags_t(PdAppModel::UiMode_Plix) : PdAppModel::UiModeFlags_t());
        Record().Member<DtUserAuthenticationUserName>().Set(c.stored);
        // The last change the history holds is another feature's.
        Model().Set<DtNumCopies>(Record().Member<DtNumCopies>().Val() == 2 ? 3 : 2);
        ASSERT_NE(MakePanel(), nullptr) << c.label;
        EXPECT_EQ(std::string(Record().Member<DtUserAuthenticationUserName>().Val()), c.expected) << c.label;
        // The fill is a change of its own, which the user can take back.
        const bool filled = Model().GetUndoHistory().back().trait ==
                            PdDataTraitReference(Record().Member<DtUserAuthenticationUserName>());
        // True for the first two cases and false for the other three: a name that was kept must
        // not add an entry, so the copy count set just before remains the last change.
        EXPECT_EQ(filled, std::string(c.stored) == "\xFF") << c.label;
    }
    // The source is shared by the whole process. Taking it out keeps "peer-user" from reaching the
    // pages of later tests.
    PdInstallPeerUserNameSource(nullptr);
    EXPECT_FALSE(TlGetUserName().empty());
}

// ---- Buttons and their functors ----

TEST_F(AuthenticationPanelTest, VerifyIsDisabledWhileNeitherAuthenticationNorAccountTrackIsOn)
{
    AuthenticationPanel* panel = MakePanel();
    ASSERT_NE(panel, nullptr);
    auto* verify = panel->FindInPanel<wxButton>("AUTHENTICATION_BTN_VERIFY");
    ASSERT_NE(verify, nullptr);
    // IsThisEnabled reads the button's own state without regard to its parents, so a disabled
    // parent window cannot be mistaken for the page's rule.
    EXPECT_FALSE(verify->IsThisEnabled());
    // A change made through the model reaches the page that is already built, and the button
    // follows before the call returns. The tests write to the record directly to prepare values
    // before the page exists.
    Model().Set<DtAccountTrack>(PdAccountTrack_True);
    EXPECT_TRUE(verify->IsThisEnabled());
    Model().Set<DtAccountTrack>(PdAccountTrack_False);
    EXPECT_FALSE(verify->IsThisEnabled());
    // Account track is off again at this point, so user authentication alone has to be enough to
    // enable the button.
    Model().Set<DtUserAuthentication>(PdUserAuthentication_MainBody);
    EXPECT_TRUE(verify->IsThisEnabled());
    EXPECT_TRUE(verify->IsShown());
}

TEST_F(AuthenticationPanelTest, BothKeyChainButtonsAreHiddenWhileTheKeychainIsNotInUse)
{
    // Set before the page is built, while both credentials are switched on, so the unused keychain
    // is the only reason left for hiding the buttons.
    Model().GetKeyChain().SetVal(0);
    Record().Member<DtUserAuthentication>().Set(PdUserAuthentication_MainBody);
    Record().Member<DtAccountTrack>().Set(PdAccountTrack_True);
    AuthenticationPanel* panel = MakePanel();
    ASSERT_NE(panel, nullptr);
    for (const PdKeyChainButtonRow& row : {sc_keyChainButtons[0], sc_keyChainButtons[1]}) {
        auto* button = panel->FindInPanel<PdCcKeyChainButton>(row.button);
        ASSERT_NE(button, nullptr) << row.button;
        EXPECT_FALSE(button->IsShown()) << row.button;
    }
    // These changes make the page work out its buttons again. Account track starts as true, so
    // switching it off and on gives two real changes, and neither may bring a hidden button back.
    Model().Set<DtUserAuthenticationPublic>(PdUserAuthenticationPublic_False);
    Model().Set<DtAccountTrack>(PdAccountTrack_False);
    Model().Set<DtAccountTrack>(PdAccountTrack_True);
    for (const PdKeyChainButtonRow& row : {sc_keyChainButtons[0], sc_keyChainButtons[1]})
        EXPECT_FALSE(panel->FindInPanel<PdCcKeyChainButton>(row.button)->IsShown()) << row.button;
}

// ---- Gather, check and activation ----

TEST_F(AuthenticationPanelTest, GatherDoesNothingInReadOnlyMode)
{
    AuthenticationPanel* panel = MakePanel();
    ASSERT_NE(panel, nullptr);
    Model().SetUiModeFlags(PdAppModel::UiModeFlags_t(PdAppModel::UiMode_ReadOnly));
    // Drops the calls noted while the page was built, so the empty list below speaks of the press
    // alone.
    m_seams.Clear();
    Press(panel->GetGatherButton());
    EXPECT_TRUE(m_seams.CallsOf("UpdateAuthenticationServerSettings").empty());
    // The refusal is silent: the indicator stays at 0 and does not turn to the failure state,
    // because no gather was tried.
    EXPECT_EQ(StateOf(panel->GetGatherResult()), 0);

    // The same button on the same page works as soon as the mode is lifted, so the mode is looked
    // at on each press and not once when the page is built.
    Model().SetUiModeFlags(PdAppModel::UiModeFlags_t());
    Press(panel->GetGatherButton());
    EXPECT_EQ(m_seams.CallsOf("UpdateAuthenticationServerSettings").size(), 1u);
    EXPECT_EQ(StateOf(panel->GetGatherResult()), 2) << "the printer is not let through";
    // A failed gather must leave the button usable, or the user could not try again.
    EXPECT_TRUE(panel->GetGatherButton()->IsThisEnabled());
}

TEST_F(AuthenticationPanelTest, ACheckThatCannotReachThePrinterSaysSoAndActivatingClearsBothIndicators)
{
    Record().Member<DtUserAuthentication>().Set(PdUserAuthentication_MainBody);
    AuthenticationPanel* panel = MakePanel();
    ASSERT_NE(panel, nullptr);
    // The gather fails first, so that both indicators stand at 2 before Activate has to clear
    // them.
    Press(panel->GetGatherButton());
    const ShownMessage shown = Verify(panel);
    EXPECT_EQ(shown.message, Model().Localize(1473));
    // The line above ties the message to its table entry, this one to the wording, so a changed
    // entry in the table is noticed as well.
    EXPECT_EQ(shown.message, "Check if the settings are correct.");
    EXPECT_EQ(shown.caption, Model().Localize(1499));
    EXPECT_EQ(shown.style, sc_errorStyle);
    EXPECT_EQ(m_seams.CallsOf("Communication::VerifyAuthenticationSettings").size(), 1u);
    EXPECT_EQ(StateOf(panel->GetGatherResult()), 2);
    EXPECT_EQ(StateOf(panel->GetVerifyResult()), 2);

    panel->Activate(false);
    EXPECT_EQ(StateOf(panel->GetGatherResult()), 0);
    EXPECT_EQ(StateOf(panel->GetVerifyResult()), 0);
}

// ---- The stored description ----

TEST_F(AuthenticationPanelTest, InitializeRestoresAStoredDescriptionThatMatchesTheRecord)
{
    // Held, saved and then applied to the record: from here the stored description and the record
    // agree on both controls, which is what lets the page accept it later.
    HoldRelayServer({StringControl("Dept", "Department", "Sales"), NumericControl("Copies", "Copy limit", 5, 0, 9)});
    Model().SaveUserAuthenticationSettings();
    PdVantApiToCoreData(Manager(), Model().GetSetOperation());
    // The record's own values win over the stored ones.
    std::vector<VantApiControl> values = Manager().GetControls();
    // Only a value changes, from 5 to 7. The controls themselves still match the stored
    // description, so it counts as the same one.
    values[1].number = 7;
    // As large as the record's whole stream, because the record takes the stream as a block of
    // that fixed size.
    unsigned char stream[DtRelayServerSettings::sc_count];
    ASSERT_TRUE(PdEncodeFromList(values, stream, sizeof stream));
    Record().Member<DtRelayServerSettings>().SetVal(stream);
    // With the held description and its status cleared, whatever the page shows afterwards can
    // only come from the stored description and the record.
    Manager().ResetUi();
    Manager().SetAuthGatherStatus(false);
    m_seams.Clear();

    AuthenticationPanel* panel = MakePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(m_seams.CallsOf("UpdateAuthenticationServerSettings").empty()) << "the printer is not asked";
    EXPECT_TRUE(Manager().GetAuthGatherStatus());
    EXPECT_EQ(panel->GetDeviceRows().size(), 2u);
    ASSERT_NE(Row<PdCcTextCtrl>(panel, 1), nullptr);
    // 7 is the record's value; the stored description alone would have given 5.
    EXPECT_EQ(Row<PdCcTextCtrl>(panel, 1)->GetValue(), "7");
    EXPECT_EQ(Record().Member<DtUserAuthentication>().Val(), PdUserAuthentication_RelayServer);
    // Restoring does not use the stored description up: it can still be loaded for the next start.
    EXPECT_TRUE(Model().LoadUserAuthenticationSettings());
}

TEST_F(AuthenticationPanelTest, InitializeDropsAStoredDescriptionThatNoLongerMatches)
{
    HoldServers({{3, "North"}, {5, "South"}});
    Model().SaveUserAuthenticationSettings();
    // Empties the manager after the save, so the page meets the two servers only in the stored
    // description.
    Manager().ResetUi();
    Record().Member<DtUserAuthentication>().Set(PdUserAuthentication_ExternalServer);
    // The stored list knows the servers 3 and 5, so the record's 9 has no counterpart and the
    // description is dropped as a whole rather than server 9 being replaced by a listed one.
    Record().Member<DtUserAuthenticationServer>().SetVal(9);

    AuthenticationPanel* panel = MakePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Manager().GetServerCount(), 0u);
    EXPECT_FALSE(Manager().GetAuthGatherStatus());
    EXPECT_FALSE(Model().LoadUserAuthenticationSettings()) << "removed";
    ASSERT_EQ(panel->GetServerChoice()->GetCount(), 1u);
    EXPECT_EQ(panel->GetServerChoice()->GetString(0), Model().Localize(1489));
    // The reset description leaves the server modes without ground.
    EXPECT_EQ(Record().Member<DtUserAuthentication>().Val(), PdUserAuthentication_Off);
}

// ---- The page as the user sees it ----

TEST_F(AuthenticationPanelTest, ThePageWithAServerListAndSixDeviceRows)
{
    Record().Member<DtUserAuthentication>().Set(PdUserAuthentication_RelayServer);
    Record().Member<DtAccountTrack>().Set(PdAccountTrack_True);
    Record().Member<DtUserAuthenticationUserName>().Set("alice");
    AuthenticationPanel* panel = MakePanel();
    ASSERT_NE(panel, nullptr);
    // As a gather leaves it: the description held, the record following it.
    HoldServers({{3, "North office"}, {5, "South office"}, {8, "Data centre"}});
    HoldRelayServer(SixControls());
    PdVantApiToCoreData(Manager(), Model().GetSetOperation());
    // Written after the description has been applied to the record, so that 5 is what the refill
    // looks for. It finds the second item, "South office".
    Record().Member<DtUserAuthenticationServer>().SetVal(5);
    // With false the page rebuilds the rows and the server choice from the held description
    // without asking the printer.
    ASSERT_TRUE(panel->UpdateAuthenticationServerSettings(false));
    // The new rows get their final positions only here; the rectangles compared below mean nothing
    // before it.
    m_frame->Layout();
    EXPECT_EQ(panel->GetDeviceRows().size(), 6u);
    EXPECT_EQ(panel->GetServerChoice()->GetCount(), 3u);
    EXPECT_EQ(panel->GetServerChoice()->GetStringSelection(), "South office");
    // Every row lies inside the user-authentication group, below the password, above the account group.
    const wxRect group = panel->FindInPanel<wxStaticBox>("AUTHENTICATION_GRP_USERAUTHENTICATION")->GetScreenRect();
    const wxRect account = panel->FindInPanel<wxStaticBox>("AUTHENTICATION_GRP_ACCOUNTTRACK")->GetScreenRect();
    const wxRect password = panel->FindInPanel<wxWindow>("AUTHENTICATION_PW_USERAUTHENTICATIONPASSWORD")->GetScreenRect();
    // Carried from row to row, starting at the password field. Each row has to begin below the one
    // before, which rules out overlaps and a wrong order at once.
    int previousBottom = password.GetBottom();
    for (unsigned long i = 0; i < 6; ++i) {
        const wxRect row = Row(panel, i)->GetScreenRect();
        EXPECT_TRUE(group.Contains(row)) << i;
        EXPECT_GT(row.GetTop(), previousBottom) << i;
        EXPECT_LT(row.GetBottom(), account.GetTop()) << i;
        EXPECT_GT(row.GetWidth(), 100) << i;
        previousBottom = row.GetBottom();
    }
    // Pending paint events are worked off first, so that the picture taken next shows the finished
    // page.
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    EXPECT_FALSE(PdSaveScreenshot(m_frame.get(), "authentication_panel").empty());
}

// ---- Against the loopback test device ----

class AuthenticationPanelDeviceTest : public AuthenticationPanelTest {
protected:
    void SetUp() override
    {
        AuthenticationPanelTest::SetUp();
        // A fatal failure in the base SetUp ends only that function. Without this check the device
        // would be set up on a half-prepared fixture.
        if (HasFatalFailure())
            return;
        UseTestDevice();
    }

    // Account track is answered as none and the public user as false, so the kind of
    // authentication is the part a test varies; anything further is appended as ready-made XML.
    static std::string Capability(const std::string& auth, const std::string& more = "")
    {
        return "<AuthType>" + auth + "</AuthType><TrackType>None</TrackType><Public>false</Public>" + more;
    }
    // Describes one text field with the value "v". Usage type 0 lets its row be shown and edit
    // type 0 leaves it editable; the label travels as CustomName and becomes the row's label text.
    static std::string Field(const std::string& id, const std::string& label)
    {
        return "<Control><CustomName>" + label + "</CustomName><Message>Fill in</Message><Id>" + id +
               "</Id><UsageType>0</UsageType><EditType>0</EditType><Icon><No>1</No></Icon><Type>1</Type>"
               "<StringControl><Value>v</Value></StringControl></Control>";
    }
    // Prepares both answers a relay server gather needs. With "Field" as label the ids run from f0
    // to f5 and the labels from "Field 0" to "Field 5". Six is also the most the page builds: a
    // description of seven gets no rows.
    void AnswerRelayServer(int renewal, const std::string& label)
    {
        Answer("GetAuthCapability",
               PdSoapAnswer::Ack(Capability("MiddleServer", "<MiddleServerRenewalFlag>" + std::to_string(renewal) +
                                                                "</MiddleServerRenewalFlag>")));
        std::string fields;
        for (int i = 0; i < 6; ++i)
            fields += Field("f" + std::to_string(i), label + " " + std::to_string(i));
        Answer("GetMiddleServerSetting",
               PdSoapAnswer::Ack("<ControlList>" + fields + "</ControlList><Screen><Id>Relay7</Id></Screen>"));
    }
};

TEST_F(AuthenticationPanelDeviceTest, AGatherBuildsTheRelayServersRowsFromThePrinter)
{
    AuthenticationPanel* panel = MakePanel();
    ASSERT_NE(panel, nullptr);
    AnswerRelayServer(1, "Field");
    Press(panel->GetGatherButton());
    EXPECT_EQ(StateOf(panel->GetGatherResult()), 1);
    // The order is part of the check: the first answer names the relay server, and only that makes
    // the second request for its fields necessary.
    EXPECT_EQ(Actions(), (std::vector<std::string>{"GetAuthCapability", "GetMiddleServerSetting"}));
    ASSERT_EQ(panel->GetDeviceRows().size(), 6u);
    for (unsigned long i = 0; i < 6; ++i) {
        ASSERT_NE(Row<wxStaticText>(panel, i, true), nullptr) << i;
        EXPECT_EQ(Row<wxStaticText>(panel, i, true)->GetLabel(), "Field " + std::to_string(i));
    }
    EXPECT_EQ(Record().Member<DtUserAuthentication>().Val(), PdUserAuthentication_RelayServer);
    EXPECT_STREQ(Record().Member<DtRelayServerScreenId>().Val(), "Relay7");

    // A gather that fails drops the description, and with it the rows.
    Answer("GetAuthCapability", PdSoapAnswer::Fault("Busy"));
    // Only the answer to the first request has changed. A refusal there is enough to drop the held
    // description, the rows and the stored copy, so old fields do not outlive a failed gather.
    Press(panel->GetGatherButton());
    EXPECT_EQ(StateOf(panel->GetGatherResult()), 2);
    EXPECT_TRUE(panel->GetDeviceRows().empty());
    EXPECT_EQ(Row(panel, 0), nullptr);
    EXPECT_FALSE(Model().LoadUserAuthenticationSettings());
}

TEST_F(AuthenticationPanelDeviceTest, TheCheckShowsWhatThePrinterAnswered)
{
    Record().Member<DtUserAuthentication>().Set(PdUserAuthentication_MainBody);
    Record().Member<DtUserAuthenticationUserName>().Set("alice");
    Record().Member<DtUserAuthenticationPassword>().Set("secret-1");
    AuthenticationPanel* panel = MakePanel();
    ASSERT_NE(panel, nullptr);
    ShownMessage shown = Verify(panel);
    EXPECT_EQ(shown.message, "Verification has succeeded.");
    EXPECT_EQ(shown.message, Model().Localize(1472));
    EXPECT_EQ(shown.caption, Model().Localize(1499));
    EXPECT_EQ(shown.style, sc_informationStyle);
    EXPECT_EQ(StateOf(panel->GetVerifyResult()), 1);
    // The check logs in with the record's credentials and then logs out, so a successful one
    // leaves no session open on the printer.
    EXPECT_EQ(Actions(), (std::vector<std::string>{"Login", "Logout"}));

    // A fault the page knows by name gets its own message, while an acknowledgement with an empty
    // body falls back to the general one. Both count as failures.
    const struct {
        PdSoapAnswer answer;
        const char* message;
    } refusals[] = {
        {PdSoapAnswer::Fault("AuthIllegalPassword"), "The specified Password of User Name is not correct."},
        {PdSoapAnswer::Ack(std::string()), "Check if the settings are correct."},
    };
    for (const auto& refusal : refusals) {
        Answer("Login", refusal.answer);
        // Sets the indicator back to 0 first. Otherwise the 2 left by the first refusal would
        // satisfy the expectation for the second.
        panel->Activate(false);
        shown = Verify(panel);
        EXPECT_EQ(shown.message, refusal.message);
        EXPECT_EQ(shown.style, sc_errorStyle);
        EXPECT_EQ(StateOf(panel->GetVerifyResult()), 2);
        // Nothing of the password reaches the message.
        EXPECT_EQ(shown.message.Find("secret"), wxNOT_FOUND);
    }
}

TEST_F(AuthenticationPanelDeviceTest, ALanguageChangeAsksTheRelayServerAgainAndOtherwiseRefillsTheServers)
{
    AuthenticationPanel* panel = MakePanel();
    ASSERT_NE(panel, nullptr);
    AnswerRelayServer(1, "Field");
    Press(panel->GetGatherButton());
    ASSERT_EQ(panel->GetDeviceRows().size(), 6u);

    // The same renewal value: the fields come again all the same, in the new language.
    m_device->Web().ClearRequests();
    // The label differs from the first gather while the renewal value does not, so "Feld 0" below
    // can only come from a new request, not from rows that were kept.
    AnswerRelayServer(1, "Feld");
    Model().SetLanguage(PdLanguage_German);
    EXPECT_EQ(Actions(), (std::vector<std::string>{"GetAuthCapability", "GetMiddleServerSetting"}));
    ASSERT_EQ(panel->GetDeviceRows().size(), 6u);
    EXPECT_EQ(Row<wxStaticText>(panel, 0, true)->GetLabel(), "Feld 0");

    // Another kind of authentication: the printer is not asked, the server choice is refilled.
    Model().Set<DtUserAuthentication>(PdUserAuthentication_MainBody);
    // With no servers left, the choice holds just the "Not Available" text. Being localized, it
    // shows whether the language change refilled the choice.
    Manager().SetServerList({});
    m_device->Web().ClearRequests();
    Model().SetLanguage(PdLanguage_USEnglish);
    EXPECT_TRUE(Actions().empty());
    ASSERT_EQ(panel->GetServerChoice()->GetCount(), 1u);
    EXPECT_EQ(panel->GetServerChoice()->GetString(0),
              wxString(PdTextTable::LocalizeFeature(PdLanguage_USEnglish, 1489)));
    Model().SetLanguage(PdLanguage_German);
    EXPECT_TRUE(Actions().empty());
    // Switching to German again without a request shows that the refill happens on each change of
    // language and needs nothing from the printer.
    EXPECT_EQ(panel->GetServerChoice()->GetString(0), wxString(PdTextTable::LocalizeFeature(PdLanguage_German, 1489)));
}

// ---- With the keychain in use, in a test keyring of its own ----

class AuthenticationPanelKeyChainTest : public AuthenticationPanelTest {
protected:
    void SetUp() override
    {
        AuthenticationPanelTest::SetUp();
        if (HasFatalFailure())
            return;
        // Done before a test builds its page, so the page is initialized with the keychain already
        // in use.
        Model().GetKeyChain().SetVal(1);
    }
};

TEST_F(AuthenticationPanelKeyChainTest, EachButtonFollowsItsCredentials)
{
    Record().Member<DtUserAuthentication>().Set(PdUserAuthentication_MainBody);
    Record().Member<DtUserAuthenticationPublic>().Set(PdUserAuthenticationPublic_True);
    AuthenticationPanel* panel = MakePanel();
    ASSERT_NE(panel, nullptr);
    auto* user = panel->FindInPanel<PdCcKeyChainButton>(sc_keyChainButtons[0].button);
    auto* account = panel->FindInPanel<PdCcKeyChainButton>(sc_keyChainButtons[1].button);
    ASSERT_NE(user, nullptr);
    ASSERT_NE(account, nullptr);
    EXPECT_TRUE(user->IsShown());
    EXPECT_FALSE(user->IsThisEnabled()) << "a public user has no credentials of its own";
    Model().Set<DtUserAuthenticationPublic>(PdUserAuthenticationPublic_False);
    EXPECT_TRUE(user->IsThisEnabled());
    // The public user is off by now, so it is the authentication mode alone that disables the
    // button here.
    Model().Set<DtUserAuthentication>(PdUserAuthentication_Off);
    EXPECT_FALSE(user->IsThisEnabled());

    EXPECT_TRUE(account->IsShown());
    // Shown but disabled: being visible depends on the keychain, being enabled on account track,
    // which is still off.
    EXPECT_FALSE(account->IsThisEnabled());
    Model().Set<DtAccountTrack>(PdAccountTrack_True);
    EXPECT_TRUE(account->IsThisEnabled());

    // Turning the keychain off hides both.
    Model().SetKeyChain(0);
    // Both buttons were visible until now, so the change has reached a page that was already
    // built.
    EXPECT_FALSE(user->IsShown());
    EXPECT_FALSE(account->IsShown());
}

TEST_F(AuthenticationPanelKeyChainTest, TheButtonsFillTheirPasswordsFromTheirOwnServices)
{
    // Both passwords have to be stored before the page is built, because no button is pressed in
    // this test: the lookup happens while the page is initialized.
    ASSERT_TRUE(TlMacKeyChain(sc_keyChainButtons[0].service).SetPassword("alice", "user-pw"));
    ASSERT_TRUE(TlMacKeyChain(sc_keyChainButtons[1].service).SetPassword("acct7", "trackpw"));
    // The lookup goes by name within a service: "alice" in the first button's service, "acct7" in
    // the second's. Mixing up the services would find neither name.
    Record().Member<DtUserAuthenticationUserName>().Set("alice");
    Record().Member<DtAccountTrackDepartmentName>().Set("acct7");
    AuthenticationPanel* panel = MakePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_STREQ(Record().Member<DtUserAuthenticationPassword>().Val(), "user-pw");
    EXPECT_STREQ(Record().Member<DtAccountTrackPassword>().Val(), "trackpw");
    EXPECT_EQ(panel->FindInPanel<PdCcKeyChainButton>(sc_keyChainButtons[0].button)->GetStatus(),
              PdCcKeyChainButton::KeyChainFound);
    EXPECT_EQ(panel->FindInPanel<PdCcKeyChainButton>(sc_keyChainButtons[1].button)->GetStatus(),
              PdCcKeyChainButton::KeyChainFound);
    // The password must arrive in the field as well as in the record, so that what the user sees
    // agrees with what is stored.
    EXPECT_EQ(panel->FindInPanel<PdCcPasswordCtrl>(sc_keyChainButtons[1].password)->GetValue(), "trackpw");
}

}  // namespace
