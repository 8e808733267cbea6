// The authentication page's rows of the enhanced server's fields and its server choice: how they
// are built from the model's description, how an edit reaches the held control and the record, and
// how the choice is refilled.

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/uiaction.h>

#include "app_model/device_data/device_data_source.h"
#include "app_model/set/set_operation.h"
#include "ui/controls/bound_text_ctrl.h"
#include "ui/panels/tests/authentication_panel_test_support.h"
#include "ui/widgets/tests/control_events.h"
#include "ui/widgets/tests/text_field_test_support.h"
#include "ui/widgets/window_helpers.h"

namespace {

// The stored image's control count (64 bits, little-endian), as the configuration keeps it.
constexpr std::size_t sc_imageControlCountAt = 45;
constexpr std::size_t sc_imageServerCountAt = 18185;

// The toolkit tells a field it lost the focus only once the field really had it.
bool Focus(wxWindow* window)
{
    window->SetFocus();
    return YieldUntil([window] {
        return window->HasFocus() && gtk_widget_has_focus(static_cast<GtkWidget*>(window->GetHandle()));
    });
}

// The controls the record's stream holds now.
std::vector<VantApiControl> Stored(const PdCoreData& record)
{
    std::vector<VantApiControl> controls;
    PdDecodeToList(record.Member<DtRelayServerSettings>().Val(), DtRelayServerSettings::sc_count, controls);
    return controls;
}

// Answers the gather with what the test puts into the description, and notes what the description
// held when it was asked.
class DescribingSource final : public PdDeviceDataSource {
public:
    DescribingSource() : m_previous(PdSetDeviceDataSource(this)) {}
    ~DescribingSource() override { PdSetDeviceDataSource(m_previous); }
    DescribingSource(const DescribingSource&) = delete;
    DescribingSource& operator=(const DescribingSource&) = delete;

    bool GetPaperProfiles(const PdAppModel::HostData&, PdPaperProfiles_t&) override { return false; }
    bool GetColorProfiles(const PdAppModel::HostData&, PdColorProfiles_t&) override { return false; }
    bool GetColorManagementDefaults(const PdAppModel::HostData&, PdColorManagementDefaults&) override { return false; }
    bool GetTrimmingProfiles(const PdAppModel::HostData&, std::list<PdTrimmingProfile>&) override { return false; }
    bool GetTargetSettings(const PdAppModel::HostData&, std::list<PdTargetSettings>&) override { return false; }
    bool GetMediaInformation(const PdHostData&, const PdInstallableOptions&, PdAdditionalTrayData&) override
    {
        return false;
    }
    bool GetAuthenticationServerSettings(const PdAppModel::HostData&, int, VantApiUiManager& manager, int) override
    {
        heldWhenAsked = manager.GetControls();
        manager.SetControlList(answer);
        return true;
    }

    std::vector<VantApiControl> answer;
    std::vector<VantApiControl> heldWhenAsked;

private:
    PdDeviceDataSource* m_previous;
};

class AuthenticationDeviceRowsTest : public AuthenticationPanelTest {
protected:
    // The page with the relay server's controls built.
    AuthenticationPanel* MakePanelWith(const std::vector<VantApiControl>& controls)
    {
        Record().Member<DtUserAuthentication>().Set(PdUserAuthentication_RelayServer);
        AuthenticationPanel* panel = MakePanel();
        if (panel == nullptr)
            return nullptr;
        HoldRelayServer(controls);
        EXPECT_TRUE(panel->CreateRelayServerSettings());
        // As after a gather: the record holds the description's values.
        PdVantApiToCoreData(Manager(), Model().GetSetOperation());
        m_frame->Layout();
        return panel;
    }
    VantApiControl& Held(std::size_t index) { return *Manager().GetControlRefs().at(index); }
    // The field holds the text and loses the keyboard focus; returns once the field has heard it
    // (the toolkit may tell it late).
    void Leave(PdCcTextCtrl* field, const wxString& text)
    {
        ASSERT_NE(field, nullptr);
        if (std::find(m_focusLossCounted.begin(), m_focusLossCounted.end(), field) == m_focusLossCounted.end()) {
            field->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
                ++m_focusLosses;
                event.Skip();
            });
            m_focusLossCounted.push_back(field);
        }
        ASSERT_TRUE(Focus(field));
        field->SetValue(text, false);
        const int before = m_focusLosses;
        TlRemoveKeyboardFocus(field);
        ASSERT_TRUE(YieldUntil([&] { return m_focusLosses > before; }));
        Settle();
    }

private:
    int m_focusLosses = 0;
    std::vector<wxWindow*> m_focusLossCounted;
};

// ---- Building ----

TEST_F(AuthenticationDeviceRowsTest, SixControlsBuildSixRowsNamedByTheirIndex)
{
    std::vector<VantApiControl> controls = SixControls();
    controls[2].name.clear();
    AuthenticationPanel* panel = MakePanelWith(controls);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->GetDeviceRows().size(), 6u);
    const wxClassInfo* kinds[] = {wxCLASSINFO(PdCcTextCtrl), wxCLASSINFO(PdCcSoapPasswordCtrl),
                                  wxCLASSINFO(PdCcTextCtrl), wxCLASSINFO(wxPanel),
                                  wxCLASSINFO(wxStaticText), wxCLASSINFO(PdCcSoapChoice)};
    for (unsigned long i = 0; i < 6; ++i) {
        wxWindow* window = Row(panel, i);
        ASSERT_NE(window, nullptr) << i;
        EXPECT_TRUE(window->IsKindOf(kinds[i])) << i;
        EXPECT_EQ(GetVantApiControlOf(window), i == 3 || i == 4 ? nullptr : &Held(i)) << i;
        EXPECT_TRUE(window->IsShown()) << i;
        EXPECT_TRUE(window->IsEnabled()) << i;
        if (i == 2) {
            EXPECT_EQ(Row(panel, i, true), nullptr) << "no label window for an empty label";
        } else {
            ASSERT_NE(Row<wxStaticText>(panel, i, true), nullptr) << i;
            EXPECT_EQ(Row<wxStaticText>(panel, i, true)->GetLabel(), wxString::FromUTF8(controls[i].name.c_str()));
        }
    }
    EXPECT_EQ(Row<PdCcTextCtrl>(panel, 0)->GetValue(), "Sales");
    EXPECT_EQ(Row<PdCcTextCtrl>(panel, 2)->GetValue(), "5");
    EXPECT_EQ(Row<wxStaticText>(panel, 4)->GetLabel(), "Ask the front desk for a code.");
    EXPECT_EQ(Row<PdCcSoapChoice>(panel, 5)->GetStringSelection(), "Branch 2");
    EXPECT_EQ(Row<PdCcSoapPasswordCtrl>(panel, 1)->GetRepeatLabel()->GetLabel(), Model().Localize(821));
    // The new windows pass the mouse wheel on to the main dialog, as the page's own do.
    std::vector<wxWindow*> handed;
    for (unsigned long i = 0; i < 6; ++i)
        for (const bool label : {true, false})
            if (wxWindow* window = Row(panel, i, label))
                handed.push_back(window);
    EXPECT_EQ(m_host.wheelWindows, handed);

    // Building again replaces the rows; only the new windows are handed over.
    HoldRelayServer({StringControl("a", "A", "1")});
    m_host.wheelWindows.clear();
    ASSERT_TRUE(panel->CreateRelayServerSettings());
    EXPECT_EQ(panel->GetDeviceRows().size(), 1u);
    EXPECT_EQ(Row(panel, 1), nullptr);
    EXPECT_EQ(Row(panel, 1, true), nullptr);
    EXPECT_EQ(m_host.wheelWindows, (std::vector<wxWindow*>{Row(panel, 0, true), Row(panel, 0)}));
}

TEST_F(AuthenticationDeviceRowsTest, WithoutItsAnchorInASizerThePageBuildsNoRow)
{
    AuthenticationPanel* panel = MakePanelWith(SixControls());
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->GetDeviceRows().size(), 6u);
    wxSizer* group = panel->GetAnchorPanel()->GetContainingSizer();
    ASSERT_NE(group, nullptr);
    ASSERT_TRUE(group->Detach(panel->GetAnchorPanel()));
    EXPECT_FALSE(panel->CreateRelayServerSettings());
    EXPECT_FALSE(panel->UpdateAuthenticationServerSettings(false));
    group->Add(panel->GetAnchorPanel());
}

// A description of seven or more controls, stored or as the device describes it, builds none,
// removes the rows of the one before and makes the build fail.
TEST_F(AuthenticationDeviceRowsTest, SevenControlsBuildNoneAndTheOldRowsGo)
{
    AuthenticationPanel* panel = MakePanelWith(SixControls());
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->GetDeviceRows().size(), 6u);
    VantApiUi::Image_t image = Manager().GetUi().GetImage();
    image[sc_imageControlCountAt] = 7;
    VantApiUi seven;
    seven.SetImage(image);
    Manager().SetUi(seven);
    EXPECT_FALSE(panel->CreateRelayServerSettings());
    EXPECT_TRUE(panel->GetDeviceRows().empty());
    for (unsigned long i = 0; i < 7; ++i) {
        EXPECT_EQ(Row(panel, i), nullptr) << i;
        EXPECT_EQ(Row(panel, i, true), nullptr) << i;
    }
    EXPECT_FALSE(panel->UpdateAuthenticationServerSettings(false));

    Manager().SetControlList(SixControls(), 9);
    EXPECT_FALSE(panel->CreateRelayServerSettings());
    EXPECT_TRUE(panel->GetDeviceRows().empty());
    Manager().SetControlList(SixControls());
    EXPECT_TRUE(panel->CreateRelayServerSettings());
    EXPECT_EQ(panel->GetDeviceRows().size(), 6u);
}

TEST_F(AuthenticationDeviceRowsTest, ADateAndTimeGetsNoRowButKeepsItsIndex)
{
    VantApiControl date;
    date.kind = SoapControlType_Date;
    date.name = "Valid until";
    AuthenticationPanel* panel = MakePanelWith({StringControl("a", "A", "1"), date, StringControl("b", "B", "2")});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetDeviceRows().size(), 2u);
    EXPECT_NE(Row(panel, 0), nullptr);
    EXPECT_EQ(Row(panel, 1), nullptr);
    EXPECT_EQ(Row(panel, 1, true), nullptr);
    ASSERT_NE(Row<PdCcTextCtrl>(panel, 2), nullptr);
    EXPECT_EQ(Row<PdCcTextCtrl>(panel, 2)->GetValue(), "2");
}

TEST_F(AuthenticationDeviceRowsTest, ANotEditableControlStaysDisabledAndThePublicUserDisablesAll)
{
    std::vector<VantApiControl> controls = SixControls();
    controls[0].editType = 3;
    AuthenticationPanel* panel = MakePanelWith(controls);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(Row(panel, 0)->IsEnabled());
    EXPECT_FALSE(Row(panel, 0, true)->IsEnabled());
    EXPECT_TRUE(Row(panel, 3)->IsEnabled());

    Model().Set<DtUserAuthenticationPublic>(PdUserAuthenticationPublic_True);
    ASSERT_EQ(Record().Member<DtUserAuthenticationPublic>().Val(), PdUserAuthenticationPublic_True);
    for (unsigned long i = 0; i < 6; ++i) {
        EXPECT_FALSE(Row(panel, i)->IsEnabled()) << i;
        EXPECT_FALSE(Row(panel, i, true)->IsEnabled()) << i;
    }
    Model().Set<DtUserAuthenticationPublic>(PdUserAuthenticationPublic_False);
    EXPECT_FALSE(Row(panel, 0)->IsEnabled()) << "edit type 3 is never editable";
    for (unsigned long i = 1; i < 6; ++i) {
        EXPECT_TRUE(Row(panel, i)->IsEnabled()) << i;
        EXPECT_TRUE(Row(panel, i, true)->IsEnabled()) << i;
    }
    // Built while the public user is on, the rows start disabled.
    Model().Set<DtUserAuthenticationPublic>(PdUserAuthenticationPublic_True);
    ASSERT_TRUE(panel->CreateRelayServerSettings());
    EXPECT_FALSE(Row(panel, 4)->IsEnabled());
}

TEST_F(AuthenticationDeviceRowsTest, AControlNotToBeShownGetsItsRowBuiltHidden)
{
    std::vector<VantApiControl> controls = {StringControl("a", "A", "1"), StringControl("b", "B", "2")};
    controls[1].usageType = 1;
    AuthenticationPanel* panel = MakePanelWith(controls);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->GetDeviceRows().size(), 2u);
    EXPECT_TRUE(panel->GetDeviceRows().front()->IsShown());
    EXPECT_FALSE(panel->GetDeviceRows().back()->IsShown());
    EXPECT_FALSE(Row(panel, 1)->IsShown());
    EXPECT_FALSE(Row(panel, 1, true)->IsShown());
    EXPECT_TRUE(Row(panel, 0)->IsShown());
}

// ---- Edits ----

TEST_F(AuthenticationDeviceRowsTest, ANumberStoresTheValueTheFieldThenShows)
{
    const struct {
        const char* typed;
        std::int32_t minimum;
        std::int32_t maximum;
        std::int32_t stored;
        const char* shown;
    } cases[] = {
        {"12a", 0, 99, 12, "12"}, {"12", 0, 10, 10, "10"}, {"007", 0, 99, 7, "7"},   {"12", 0, 99, 12, "12"},
        {"-5", 0, 99, 0, "0"},    {"abc", 0, 99, 3, "3"},  {"99999999999", -1, 2147483647, 2147483647, "2147483647"},
    };
    AuthenticationPanel* panel = MakePanelWith({NumericControl("n", "Number", 3, 0, 99)});
    ASSERT_NE(panel, nullptr);
    auto* field = Row<PdCcTextCtrl>(panel, 0);
    for (const auto& c : cases) {
        Held(0).number = 3;
        Held(0).minimum = c.minimum;
        Held(0).maximum = c.maximum;
        Leave(field, c.typed);
        EXPECT_EQ(Held(0).number, c.stored) << c.typed;
        EXPECT_EQ(field->GetValue(), c.shown) << c.typed;
        const std::vector<VantApiControl> stored = Stored(Record());
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(stored[0].number, c.stored) << c.typed;
    }
}

TEST_F(AuthenticationDeviceRowsTest, AChoiceShowsItem0ForAnUnknownIdAndStoresTheChosenId)
{
    AuthenticationPanel* panel = MakePanelWith(
        {ChoiceControl("Site", "Site", {{"HQ", "Head office"}, {"B2", "Branch 2"}, {"B3", "Branch 3"}}, "ZZ")});
    ASSERT_NE(panel, nullptr);
    auto* choice = Row<PdCcSoapChoice>(panel, 0);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->GetSelection(), 0);
    choice->SetSelection(2, true);
    EXPECT_EQ(Held(0).text, "B3");
    ASSERT_EQ(Stored(Record()).size(), 1u);
    EXPECT_EQ(Stored(Record())[0].text, "B3");
}

// The pointer goes back where it was: without a window manager the keyboard follows it, and the
// tests after this one type into their own windows.
class PointerKeeper {
public:
    PointerKeeper() : m_position(wxGetMousePosition()) {}
    ~PointerKeeper()
    {
        wxUIActionSimulator().MouseMove(m_position);
        YieldUntil([this] { return wxGetMousePosition() == m_position; });
    }
    PointerKeeper(const PointerKeeper&) = delete;
    PointerKeeper& operator=(const PointerKeeper&) = delete;

private:
    wxPoint m_position;
};

TEST_F(AuthenticationDeviceRowsTest, AToggleShowsItsValueAndItsSecondButtonStoresFalse)
{
    const PointerKeeper pointer;
    AuthenticationPanel* panel = MakePanelWith({ToggleControl("Color", "Colour allowed", true)});
    ASSERT_NE(panel, nullptr);
    const auto [yes, no] = ToggleButtonsOf(Row(panel, 0));
    ASSERT_NE(yes, nullptr);
    ASSERT_NE(no, nullptr);
    EXPECT_TRUE(yes->GetValue());
    EXPECT_EQ(no->GetLabel(), "Off");
    m_frame->Raise();
    Settle();
    MovePointerTo(no);
    ClickLeft();
    ASSERT_TRUE(YieldUntil([&] { return !Held(0).toggle; }));
    ASSERT_EQ(Stored(Record()).size(), 1u);
    EXPECT_FALSE(Stored(Record())[0].toggle);
    MovePointerTo(yes);
    ClickLeft();
    ASSERT_TRUE(YieldUntil([&] { return Held(0).toggle; }));
    EXPECT_TRUE(Stored(Record())[0].toggle);
}

TEST_F(AuthenticationDeviceRowsTest, ATextIsStoredAsItIsTypedAndCutAt256BytesBetweenCharacters)
{
    AuthenticationPanel* panel = MakePanelWith({StringControl("Dept", "Department", "")});
    ASSERT_NE(panel, nullptr);
    auto* field = Row<PdCcTextCtrl>(panel, 0);
    ASSERT_NE(field, nullptr);
    TypeText(field, "Ops");
    EXPECT_EQ(Held(0).text, "Ops");
    EXPECT_EQ(Stored(Record())[0].text, "Ops");

    // The device's limit keeps a typed text short; text that gets past it (here a field allowed
    // more) is cut all the same. 1 + 150 * 2 bytes: the 256th byte would split a character.
    field->SetMaxLength(1000);
    wxString longText = "a";
    for (int i = 0; i < 150; ++i)
        longText += wxString::FromUTF8("\xC3\xA9");
    field->SetValue(longText, true);
    EXPECT_EQ(Held(0).text.size(), 255u);
    EXPECT_EQ(wxString::FromUTF8(Held(0).text.c_str()), longText.Left(128));
    EXPECT_EQ(field->GetValue(), longText.Left(128));
}

TEST_F(AuthenticationDeviceRowsTest, AMaskedFieldStoresThePasswordOnceBothEntriesAgree)
{
    AuthenticationPanel* panel = MakePanelWith({StringControl("Pin", "PIN", "", 1)});
    ASSERT_NE(panel, nullptr);
    auto* password = Row<PdCcSoapPasswordCtrl>(panel, 0);
    ASSERT_NE(password, nullptr);
    ASSERT_TRUE(Focus(password->GetPasswordField()));
    TypeText(password->GetPasswordField(), "4711");
    Settle();
    ASSERT_TRUE(Focus(password->GetRepeatField()));
    TypeText(password->GetRepeatField(), "4711");
    Settle();
    TlRemoveKeyboardFocus(password->GetRepeatField());
    ASSERT_TRUE(YieldUntil([&] { return Held(0).text == "4711"; }));
    EXPECT_EQ(Held(0).text, "4711");
    EXPECT_EQ(Stored(Record())[0].text, "4711");
}

// The record cannot take controls beyond its stream: the edit is taken back in the held control
// and its field, with the alert sound, so that both keep what the record keeps.
TEST_F(AuthenticationDeviceRowsTest, AnEditTheRecordCannotTakeIsTakenBack)
{
    std::vector<VantApiControl> controls;
    for (const char* id : {"a", "b", "c"})
        controls.push_back(StringControl(id, id, std::string(250, 'x')));
    controls.push_back(StringControl("d", "d", "short"));
    AuthenticationPanel* panel = MakePanelWith(controls);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(Stored(Record()).size(), 4u);
    const std::vector<unsigned char> before(Record().Member<DtRelayServerSettings>().Val(),
                                            Record().Member<DtRelayServerSettings>().Val() +
                                                DtRelayServerSettings::sc_count);
    auto* field = Row<PdCcTextCtrl>(panel, 3);
    ASSERT_NE(field, nullptr);
    const AlertCounter alerts;
    field->SetValue(wxString(std::string(200, 'y')), true);
    EXPECT_EQ(Held(3).text, "short");
    EXPECT_EQ(field->GetValue(), "short");
    EXPECT_EQ(alerts.Count(), 1u);
    EXPECT_EQ(std::memcmp(before.data(), Record().Member<DtRelayServerSettings>().Val(), before.size()), 0);
    // What fits is taken.
    field->SetValue("longer", true);
    EXPECT_EQ(Held(3).text, "longer");
    EXPECT_EQ(Stored(Record())[3].text, "longer");
}

// A gather replaces the held controls: the field being edited hands over its text first, and the
// old rows are gone before the new description arrives.
TEST_F(AuthenticationDeviceRowsTest, AGatherTakesTheFieldBeingEditedBeforeItReplacesTheRows)
{
    DescribingSource source;
    source.answer = {StringControl("new", "New", "n")};
    AuthenticationPanel* panel = MakePanelWith({NumericControl("n", "Number", 3, 0, 99)});
    ASSERT_NE(panel, nullptr);
    auto* field = Row<PdCcTextCtrl>(panel, 0);
    ASSERT_TRUE(Focus(field));
    field->SetValue("42", false);
    ASSERT_TRUE(panel->UpdateAuthenticationServerSettings(true));
    ASSERT_EQ(source.heldWhenAsked.size(), 1u);
    EXPECT_EQ(source.heldWhenAsked[0].number, 42);
    ASSERT_EQ(panel->GetDeviceRows().size(), 1u);
    ASSERT_NE(Row<PdCcTextCtrl>(panel, 0), nullptr);
    EXPECT_EQ(Row<PdCcTextCtrl>(panel, 0)->GetValue(), "n");
}

// ---- The server choice ----

TEST_F(AuthenticationDeviceRowsTest, TheServerChoiceSelectsTheRecordsServerOrTheOneBefore)
{
    AuthenticationPanel* panel = MakePanel();
    ASSERT_NE(panel, nullptr);
    PdCcChoice* choice = panel->GetServerChoice();
    ASSERT_NE(choice, nullptr);
    ASSERT_TRUE(panel->UpdateExternalServerSettings());
    ASSERT_EQ(choice->GetCount(), 1u);
    EXPECT_EQ(choice->GetString(0), Model().Localize(1489));
    EXPECT_EQ(choice->GetClientDataOption(0), 0u);

    Record().Member<DtUserAuthentication>().Set(PdUserAuthentication_ExternalServer);
    HoldServers({{3, "North"}, {5, "South"}});
    Record().Member<DtUserAuthenticationServer>().SetVal(5);
    ASSERT_TRUE(panel->UpdateExternalServerSettings());
    ASSERT_EQ(choice->GetCount(), 2u);
    EXPECT_EQ(choice->GetSelection(), 1);
    EXPECT_EQ(choice->GetClientDataOption(0), 3u);
    EXPECT_EQ(Record().Member<DtUserAuthenticationServer>().Val(), 5u);

    // No server of the record's number: the item selected before, whose number the record takes.
    HoldServers({{3, "North"}, {4, "East"}, {6, "West"}});
    Record().Member<DtUserAuthenticationServer>().SetVal(7);
    ASSERT_TRUE(panel->UpdateExternalServerSettings());
    EXPECT_EQ(choice->GetSelection(), 1);
    EXPECT_EQ(Record().Member<DtUserAuthenticationServer>().Val(), 4u);

    // ... or the first when the list got shorter than that.
    choice->SetSelection(2, true);
    ASSERT_EQ(Record().Member<DtUserAuthenticationServer>().Val(), 6u);
    HoldServers({{3, "North"}});
    Record().Member<DtUserAuthenticationServer>().SetVal(7);
    ASSERT_TRUE(panel->UpdateExternalServerSettings());
    EXPECT_EQ(choice->GetSelection(), 0);
    EXPECT_EQ(Record().Member<DtUserAuthenticationServer>().Val(), 3u);
}

// The description never lists more than twenty servers: a stored count beyond that reads as no
// list at all.
TEST_F(AuthenticationDeviceRowsTest, AStoredServerCountBeyondTwentyReadsAsNoServer)
{
    AuthenticationPanel* panel = MakePanel();
    ASSERT_NE(panel, nullptr);
    HoldServers({{3, "North"}, {5, "South"}});
    VantApiUi::Image_t image = Manager().GetUi().GetImage();
    image[sc_imageServerCountAt] = 21;
    VantApiUi tooMany;
    tooMany.SetImage(image);
    Manager().SetUi(tooMany);
    ASSERT_TRUE(panel->UpdateExternalServerSettings());
    ASSERT_EQ(panel->GetServerChoice()->GetCount(), 1u);
    EXPECT_EQ(panel->GetServerChoice()->GetString(0), Model().Localize(1489));
}

}  // namespace
