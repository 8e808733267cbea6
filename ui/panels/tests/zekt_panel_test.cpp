// The colour-care unit's page: its presence by the installed relay unit, its rows on the page and
// on the general panel, and the refresh of the printer's target settings.

#include "ui/panels/zekt_panel.h"

#include <cstring>
#include <string>
#include <vector>

#include <wx/utils.h>

#include "app_model/device_data/app_model_seams.h"
#include "app_model/device_data/tests/scripted_device.h"
#include "tests/support/gui/screenshot.h"
#include "tests/support/test_device/device_routing.h"
#include "ui/controls/bound_spin_ctrl.h"
#include "ui/controls/named_controls.h"
#include "ui/controls/target_settings_choice.h"
#include "ui/panels/tests/feature_rows_test_support.h"
#include "ui/widgets/xml_resources.h"

namespace {

// The tests name the rows by the bare numbers 393, 394 and 395. This check stops the build when
// either end of that range moves, before a test could ask for some other row.
static_assert(GeneralPanelFeature_TargetSettings == 393 && GeneralPanelFeature_ZektColorPatchPosition == 395);

PdTargetSettings Setting(std::uint16_t number, const char* name)
{
    PdTargetSettings setting;
    setting.number = number;
    // A name longer than the field is cut to one byte less than its size; a shorter one is padded
    // with zeros up to there.
    std::strncpy(setting.name, name, sizeof setting.name - 1);
    return setting;
}

// The cast yields null for a missing window as well as for one that is no PdCcChoice, and both
// give an empty list. A failed lookup therefore shows up as a failed comparison of texts, not as a
// crash.
std::vector<std::string> Texts(const wxWindow* window)
{
    std::vector<std::string> texts;
    if (const auto* choice = dynamic_cast<const PdCcChoice*>(window))
        for (unsigned int i = 0; i < choice->GetCount(); ++i)
            texts.push_back(choice->GetString(i).utf8_string());
    return texts;
}

// What the refresh looked like while the model read the printer's target settings.
struct DuringTheQuery {
    // The starting values are the opposite of what the refresh test expects, so an observer that
    // never ran fails all three expectations.
    bool asked = false;
    bool busy = false;
    bool buttonEnabled = true;
};
DuringTheQuery s_during;
// The observer is a plain function without a context argument, so what it watches and what it saw
// live at file level. SetUp does not reset them; TearDown clears the button and the test that uses
// s_during resets it.
wxWindow* s_watchedButton = nullptr;

// Runs inside the refresh, at the moment the model makes the call, which is the only time the busy
// cursor and the disabled button can be seen. Other calls pass unrecorded, but askDevice is set
// for each of them, so the query still reaches the scripted device.
bool WatchTheRefresh(PdAppSeamCall& call)
{
    if (std::strcmp(call.name, "UpdateTargetSettings") == 0) {
        s_during.asked = true;
        s_during.busy = wxIsBusy();
        // A null button reads as not enabled, so the test has to set s_watchedButton before it
        // clicks.
        s_during.buttonEnabled = s_watchedButton != nullptr && s_watchedButton->IsEnabled();
    }
    call.askDevice = true;
    return false;
}

// With the colour-care unit installed, preferences in folders of the test's own and no target
// settings cached.
class ZektPanelTest : public FeatureRowsPanelTest {
protected:
    ZektPanelTest() : FeatureRowsPanelTest(wxCLASSINFO(ZektPanel)) {}

    void SetUp() override
    {
        FeatureRowsPanelTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so the failure has
        // to be asked for here before going on.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(m_preferences.IsSet());
        // The copies are taken before the first change to the model, because TearDown writes them
        // back into it.
        m_savedOptions = Model().GetInstallableOptions();
        m_savedHost = Model().GetHostData();
        m_savedModes = Model().GetUiModeFlags();
        // The refreshed list goes into the queue's cache.
        InitializeTestQueue(Model());
        // With an empty cache a target-settings choice starts with "Off" alone. Tests that need
        // entries from the beginning fill the list before they load the panel.
        Model().GetTargetSettingsList().clear();
        SetRelayUnit(PdRelayUnit_ZV_208_ZV_223);
    }
    void TearDown() override
    {
        // The observer goes first, so that no call made during the rest of the teardown reaches it
        // while it still holds a pointer to the page's button.
        PdSetAppSeamObserver(nullptr);
        s_watchedButton = nullptr;
        FeatureRowsPanelTest::TearDown();
        Model().GetInstallableOptions() = m_savedOptions;
        Model().GetHostData() = m_savedHost;
        Model().SetUiModeFlags(m_savedModes);
        Model().GetTargetSettingsList().clear();
        // The options, host data and list above are written straight through references, so the
        // listeners are told afterwards in one full refresh.
        Model().UpdateBoundListeners({}, CoreDataFullRefresh);
    }

    // Writes the option directly and then refreshes all listeners, so it works before a panel is
    // loaded as well as after. The presence test uses Model().Set for its later steps instead, to
    // change the option in a single call.
    void SetRelayUnit(PdRelayUnit_e unit)
    {
        Model().GetInstallableOptions().Member<DtRelayUnit>().Set(unit);
        Model().UpdateBoundListeners({}, CoreDataFullRefresh);
    }
    PdCcTargetSettingsChoice* PageChoice() const { return Find<PdCcTargetSettingsChoice>("ZEKT_CH_TARGETSETTINGS"); }
    PdCcBitmapButton* PageButton() const { return Find<PdCcBitmapButton>("ZEKT_BTN_TARGETSETTINGSUPDATE"); }
    // A user's click on the window, through the X server.
    static void Click(wxWindow* window)
    {
        // The click goes to whatever lies under the pointer, so the window is brought to the front
        // first. The button event arrives later through the event loop; callers must wait for its
        // effect with YieldUntil.
        window->Raise();
        MovePointerTo(window);
        ClickLeft();
    }
    // The one call that shows or hides the panel by constraint.
    static std::vector<TestPanelHost::ShowPanelCall> Constraints(bool show)
    {
        // Comparing the whole list also fails on a second call, on another panel name or on a
        // reason other than the constraint.
        return {{"ZektPanel", show, PdPanelHost::eConstraint}};
    }

    TestPreferenceFolders m_preferences;

private:
    PdInstallableOptions m_savedOptions;
    PdAppModel::HostData m_savedHost;
    PdAppModel::UiModeFlags_t m_savedModes;
};

}  // namespace

// ---- Presence ----

TEST_F(ZektPanelTest, OnlyTheEightRelayUnitsWithTheColourCareUnitShowThePanel)
{
    PdInstallableOptions options;
    // The range runs past both ends of the shown units: 6 is hidden, 7 to 14 are shown, 15 is
    // hidden again. No panel is loaded, since the decision depends only on the options passed in.
    for (unsigned int unit = 0; unit <= 20; ++unit) {
        options.Member<DtRelayUnit>().SetVal(static_cast<unsigned char>(unit));
        EXPECT_EQ(ZektPanel::ShouldPanelBeHidden(options), unit < 7 || unit > 14) << unit;
    }
    // The largest value of an unsigned char; a test for the lower bound alone would show the panel
    // here.
    options.Member<DtRelayUnit>().SetVal(255);
    EXPECT_TRUE(ZektPanel::ShouldPanelBeHidden(options));
}

// Decided at pre-initialisation and again whenever the installed option changes; always as the
// constraint, never as the user's choice of visible panels.
TEST_F(ZektPanelTest, ThePanelFollowsTheRelayUnitThroughTheConstraintFlag)
{
    // Set before loading, so that the one call recorded next is the decision made while the panel
    // loads.
    SetRelayUnit(PdRelayUnit_ZV_223_223);
    ASSERT_NE(Load(), nullptr);
    EXPECT_EQ(m_host.shownPanels, Constraints(false));

    // The host appends its calls to one list, so it is emptied before each step to leave only that
    // step's decision.
    m_host.shownPanels.clear();
    Model().Set<DtRelayUnit>(PdRelayUnit_ZV_208_ZV_230_ZV_223_234);
    EXPECT_EQ(m_host.shownPanels, Constraints(true));
    m_host.shownPanels.clear();
    // Going from one unit with colour care to another repeats the call with the same answer: a
    // change of the option decides anew even if the visibility stays as it was.
    Model().Set<DtRelayUnit>(PdRelayUnit_ZV_208_ZV_222_223);
    EXPECT_EQ(m_host.shownPanels, Constraints(true));
    m_host.shownPanels.clear();
    Model().Set<DtRelayUnit>(PdRelayUnit_None);
    EXPECT_EQ(m_host.shownPanels, Constraints(false));
    // Notifications without a change of the option decide nothing.
    m_host.shownPanels.clear();
    Model().UpdateBoundListeners({}, CoreDataFullRefresh);
    EXPECT_TRUE(m_host.shownPanels.empty());
}

// ---- Rows ----

TEST_F(ZektPanelTest, EveryFlagListsTheThreeRowsAndAHiddenFeatureIsListedNotShown)
{
    ASSERT_NE(Load(), nullptr);
    EXPECT_EQ(m_panel->GetPanelBaseName(), "ZEKT");
    // The comparison covers the order too, on which the checks of the first and second entry
    // further down rely.
    const std::vector<std::uint32_t> three = {393, 394, 395};
    EXPECT_EQ(Ids(PrepareFeatureFlag_GeneralPanel), three);
    EXPECT_EQ(Ids(PrepareFeatureFlag_OwnPanel), three);
    // Both flags together must not list a row twice.
    EXPECT_EQ(Ids(PrepareFeatureFlag_GeneralPanel | PrepareFeatureFlag_OwnPanel), three);
    EXPECT_TRUE(Ids(0).empty());

    // Without the unit the target setting and the image adjustment hide; the patch position
    // follows the image adjustment alone.
    for (const bool installed : {true, false}) {
        SetRelayUnit(installed ? PdRelayUnit_ZV_208_ZV_223 : PdRelayUnit_ZV_223);
        CustomGeneralPanelControlDatas_t entries;
        m_panel->GetShownFeatures(entries, PrepareFeatureFlags_t(PrepareFeatureFlag_GeneralPanel));
        // Three entries are expected with and without the unit: a hidden feature keeps its entry
        // and only its IsShown turns false.
        ASSERT_EQ(entries.size(), 3u);
        for (const CustomGeneralPanelControlData& entry : entries) {
            const PdDataTrait& feature = *PdGetGeneralPanelFeatureTrait(Record(), entry.GetFeature());
            EXPECT_EQ(entry.IsShown(), Model().GetTargetUiStates().IsShown(feature)) << entry.GetFeature();
        }
        // The first two entries are 393 and 394, which follow the unit. The third, 395, is
        // compared only with the model's own state in the loop above.
        EXPECT_EQ(entries.front().IsShown(), installed);
        EXPECT_EQ(std::next(entries.begin())->IsShown(), installed);
    }
}

TEST_F(ZektPanelTest, AnIdOfAnotherPanelGivesAnEmptyRow)
{
    ASSERT_NE(Load(), nullptr);
    // 392 and 396 lie directly outside the panel's range, so an error of one at either end would
    // be caught.
    ExpectEmptyRows({392, 396, 330, 0});
}

TEST_F(ZektPanelTest, ThePageBindsItsRowsAndNamesItsGroups)
{
    // Filled before the page loads, so the choice lists the cached settings without a query to a
    // printer.
    Model().GetTargetSettingsList() = {Setting(1, "Coated"), Setting(2, "Uncoated")};
    ASSERT_NE(LoadAndActivate(), nullptr);
    ExpectBoundWithIcon(393, "ZEKT_CH_TARGETSETTINGS", 33);
    ExpectBoundWithIcon(394, "ZEKT_CH_AUTOIMAGEADJUSTMENT", 33);
    ExpectBoundWithIcon(395, "ZEKT_SPIN_ZEKTCOLORPATCHPOSITION", 33);
    ASSERT_NE(PageChoice(), nullptr);
    // "Off" comes ahead of the cached settings, so a setting's position in the choice is one more
    // than its position in the list.
    EXPECT_EQ(Texts(PageChoice()), (std::vector<std::string>{"Off", "Coated", "Uncoated"}));
    EXPECT_EQ(Texts(Find("ZEKT_CH_AUTOIMAGEADJUSTMENT")),
              (std::vector<std::string>{"Off", "Position/Gradation", "Position"}));
    EXPECT_EQ(Find("ZEKT_LBL_TARGETSETTINGS")->GetLabel(), "Target Settings");
    EXPECT_EQ(Find("ZEKT_LBL_ZEKTCOLORPATCHPOSITION")->GetLabel(), "Patch Adjustment");
    ASSERT_NE(PageButton(), nullptr);
    EXPECT_TRUE(PageButton()->IsEnabled());

    // A choice the user makes is the record's name.
    PageChoice()->SetSelection(2, true);
    EXPECT_EQ(std::string(Record().Member<DtTargetSettings>().Val()), "Uncoated");

    ExpectGroupTexts(
        {{"ZEKT_GRP_ZEKT", 1874, "Quality Optimization"}, {"ZEKT_GRP_COLORVALIDATION", 1875, "Color Validation"}});
}

// The patch position shows millimetres with one decimal or inches with two, switching with the
// unit; the record keeps its own unit.
TEST_F(ZektPanelTest, ThePatchPositionSwitchesWithTheMeasureUnit)
{
    // The record counts 10000 to the millimetre: 254000 is 25.4 mm, or exactly one inch, so both
    // displays can be checked without a rounding error.
    Record().Member<DtZektColorPatchPosition>().SetVal(254000);
    ASSERT_NE(LoadAndActivate(), nullptr);
    auto* spin = Find<PdCcSpinCtrl>("ZEKT_SPIN_ZEKTCOLORPATCHPOSITION");
    ASSERT_NE(spin, nullptr);
    wxWindow* unit = Find("ZEKT_LBL_ZEKTCOLORPATCHPOSITIONUNIT");
    ASSERT_NE(unit, nullptr);
    Model().SetMeasureUnit(PdMeasureUnit_Metric);
    EXPECT_EQ(unit->GetLabel(), L"mm [-100.0…100.0]");
    EXPECT_EQ(spin->GetTextPart()->GetValue(), "25.4");
    Model().SetMeasureUnit(PdMeasureUnit_Imperial);
    // The limit of 100 mm divided by 25.4 is 3.937, which two decimals show as 3.94.
    EXPECT_EQ(unit->GetLabel(), L"inch [-3.94…3.94]");
    EXPECT_EQ(spin->GetTextPart()->GetValue(), "1.00");
    // Switching back and forth must change only the display; a value written back from the rounded
    // text could drift.
    EXPECT_EQ(Record().Member<DtZektColorPatchPosition>().Val(), 254000);

    // The general panel's spin switches alike.
    const PrepareControlData row = Prepare(395, m_grid);
    auto* general = dynamic_cast<PdCcSpinCtrl*>(row.GetControl());
    ASSERT_NE(general, nullptr);
    ASSERT_FALSE(row.GetAllAdditionalItems().empty());
    wxWindow* generalUnit = row.GetAllAdditionalItems().front()->GetWindow();
    ASSERT_NE(generalUnit, nullptr);
    EXPECT_EQ(generalUnit->GetLabel(), L"inch [-3.94…3.94]");
    Model().SetMeasureUnit(PdMeasureUnit_Metric);
    EXPECT_EQ(generalUnit->GetLabel(), L"mm [-100.0…100.0]");
    EXPECT_EQ(general->GetTextPart()->GetValue(), "25.4");
}

// On the general panel the target setting's choice has a refresh button of its own right of it.
TEST_F(ZektPanelTest, TheGeneralPanelsTargetSettingsRowHasItsOwnRefreshButton)
{
    ASSERT_NE(Load(), nullptr);
    const PrepareControlData row = Prepare(393, m_grid);
    auto* choice = dynamic_cast<PdCcTargetSettingsChoice*>(row.GetControl());
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->GetParent(), m_grid);
    ASSERT_NE(row.GetLabel(), nullptr);
    EXPECT_EQ(row.GetLabel()->GetLabel(), "Target Settings");
    ASSERT_NE(Icon(row), nullptr);
    EXPECT_EQ(Icon(row)->GetAlignment().Get(), 33u);
    ASSERT_EQ(row.GetAllAdditionalItems().size(), 1u);
    // The extra item holds a sizer with the button inside it, not the button itself, so the button
    // is reached through the sizer.
    wxSizer* column = row.GetAllAdditionalItems().front()->GetSizer();
    ASSERT_NE(column, nullptr);
    ASSERT_EQ(column->GetItemCount(), 1u);
    // The explicit std::size_t selects the overload that takes an index; a plain 0 would also
    // convert to a window or sizer pointer and be ambiguous.
    auto* button = dynamic_cast<PdCcBitmapButton*>(column->GetItem(std::size_t{0})->GetWindow());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetParent(), m_grid);
    EXPECT_EQ(button->GetBitmap().GetSize(), TlLoadImage(L"BUTTON_IMG_REFRESH").GetSize());
    // Its click refreshes as the page's does.
    ScriptedDevice device;
    device.targetSettings = std::list<PdTargetSettings>{Setting(4, "Matte")};
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    // ProcessEvent runs the handler before it returns, so the results can be checked right away
    // without waiting for the event loop.
    button->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(device.queries, (std::vector<std::string>{"target settings"}));
    EXPECT_EQ(Texts(choice), (std::vector<std::string>{"Off", "Matte"}));
    EXPECT_TRUE(button->IsEnabled());

    const PrepareControlData adjustment = Prepare(394, m_grid);
    EXPECT_EQ(Texts(adjustment.GetControl()), (std::vector<std::string>{"Off", "Position/Gradation", "Position"}));
    EXPECT_EQ(adjustment.GetLabel()->GetLabel(), "Auto Image Adjustment");
    EXPECT_EQ(Icon(adjustment)->GetAlignment().Get(), 33u);
}

// ---- Refresh ----

// One click on the page's button reads the printer's list under the busy cursor, with the button
// disabled meanwhile; every target-settings choice, the general panel's too, lists the new setting.
TEST_F(ZektPanelTest, OneClickBringsANewSettingIntoEveryChoice)
{
    ScriptedDevice device;
    device.targetSettings = std::list<PdTargetSettings>{Setting(1, "Coated")};
    ASSERT_NE(LoadAndActivate(), nullptr);
    const PrepareControlData general = Prepare(393, m_grid);
    ASSERT_NE(general.GetControl(), nullptr);
    // The device already has "Coated", yet only "Off" is listed: loading the page and preparing
    // the row do not bring the printer's list in.
    ASSERT_EQ(Texts(PageChoice()), (std::vector<std::string>{"Off"}));

    s_watchedButton = PageButton();
    PdSetAppSeamObserver(&WatchTheRefresh);
    s_during = DuringTheQuery();
    Click(PageButton());
    // The click travels through the X server, so the test waits until the device has logged a
    // query before it looks at the results.
    ASSERT_TRUE(YieldUntil([&device] { return !device.queries.empty(); }));
    EXPECT_EQ(device.queries, (std::vector<std::string>{"target settings"}));
    EXPECT_TRUE(s_during.asked);
    EXPECT_TRUE(s_during.busy) << "the busy cursor while the printer is asked";
    EXPECT_FALSE(s_during.buttonEnabled) << "the button is disabled meanwhile";
    EXPECT_TRUE(PageButton()->IsEnabled()) << "and enabled again";
    EXPECT_FALSE(wxIsBusy());
    EXPECT_EQ(Texts(PageChoice()), (std::vector<std::string>{"Off", "Coated"}));
    EXPECT_EQ(Texts(general.GetControl()), (std::vector<std::string>{"Off", "Coated"}));

    // A printer that does not answer leaves the list and the choices as they were.
    device.targetSettings.reset();
    device.queries.clear();
    wxCommandEvent click(wxEVT_BUTTON);
    click.SetEventObject(PageButton());
    // Calling the handler directly makes the refresh finish before the next line. That matters
    // here because the texts stay the same and would give nothing to wait for.
    static_cast<ZektPanel*>(m_panel)->OnUpdateProfiles(click);
    EXPECT_EQ(device.queries, (std::vector<std::string>{"target settings"}));
    EXPECT_EQ(Texts(PageChoice()), (std::vector<std::string>{"Off", "Coated"}));
    EXPECT_EQ(Texts(general.GetControl()), (std::vector<std::string>{"Off", "Coated"}));
    EXPECT_TRUE(PageButton()->IsEnabled());
}

TEST_F(ZektPanelTest, InReadOnlyModeTheRefreshAsksNothingAndStaysEnabled)
{
    ScriptedDevice device;
    device.targetSettings = std::list<PdTargetSettings>{Setting(1, "Coated")};
    ASSERT_NE(LoadAndActivate(), nullptr);
    // Switched on only after the page is loaded and active, so the refusal tested is the handler's
    // own.
    Model().SetUiModeFlags(PdAppModel::UiModeFlags_t(PdAppModel::UiMode_ReadOnly));
    wxWindow* button = PageButton();
    ASSERT_NE(button, nullptr);
    // The button follows the feature, which read-only mode disables from the next pass on; the
    // handler itself refuses whatever the button's state.
    button->Enable();
    wxCommandEvent click(wxEVT_BUTTON);
    click.SetEventObject(button);
    static_cast<ZektPanel*>(m_panel)->OnUpdateProfiles(click);
    EXPECT_TRUE(device.queries.empty());
    EXPECT_TRUE(button->IsEnabled());
    EXPECT_FALSE(wxIsBusy());
    // "Coated" is waiting on the device, so its absence confirms that nothing was read.
    EXPECT_EQ(Texts(PageChoice()), (std::vector<std::string>{"Off"}));
}

// The one refresh that asks a printer: the loopback test device gains a third target setting
// between two clicks.
TEST_F(ZektPanelTest, ARefreshReadsTheLoopbackDevicesNewTargetSetting)
{
    PdTestDevice* device = PdTestDevice::Get();
    ASSERT_NE(device, nullptr);
    ASSERT_TRUE(device->Reset());
    // The route and the host data have to be in place before the click that sends the first
    // requests. TearDown restores the host data, but the route is removed in the test itself.
    PdRouteToTestDevice(*device);
    Model().GetHostData().SetHostName(wxString::FromUTF8("127.0.0.1"));
    Model().GetHostData().Member<DtSnmpVersion>().SetVal(PdSnmpVersion_V12);
    Model().GetHostData().Member<DtSnmpV12ReadCommunityName>().Set(device->Community().c_str());
    ASSERT_NE(LoadAndActivate(), nullptr);

    Click(PageButton());
    // The results of waiting are kept in variables and asserted only after the route is removed,
    // because a failed ASSERT returns at once and would leave the route in place for later tests.
    // Three texts are "Off" and the device's two settings.
    const bool first = YieldUntil([this] { return Texts(PageChoice()).size() == 3; });
    PdSnmpScenario scenario = PdSnmpScenario::Default();
    const std::string table = "1.3.6.1.4.1.18334.1.1.1.1.6.22.1.1.";
    // The new setting takes two entries with the same index 1.3: the first column holds its
    // number, the second its name.
    scenario.SetInteger(table + "1.1.3", 3);
    scenario.SetText(table + "2.1.3", "Target 3");
    const bool switched = device->SetSnmpScenario(scenario);
    // Counted between the two clicks, so a higher count at the end shows that requests were sent
    // after the switch of scenario.
    const std::size_t before = device->SnmpRequestsLogged();
    if (first && switched)
        Click(PageButton());
    const bool second = first && switched && YieldUntil([this] { return Texts(PageChoice()).size() == 4; });
    PdUnrouteTestDevice();
    ASSERT_TRUE(first);
    ASSERT_TRUE(switched);
    ASSERT_TRUE(second);
    EXPECT_GT(device->SnmpRequestsLogged(), before);
    EXPECT_EQ(Texts(PageChoice()), (std::vector<std::string>{"Off", "Target 1", "Target 2", "Target 3"}));
    // "Off" takes position 0, so position 3 is the added setting, and it must carry the number the
    // device gave it.
    EXPECT_EQ(PageChoice()->GetClientDataOption(3), 3u);
}

TEST_F(ZektPanelTest, ScreenshotOfThePageAndOfItsGeneralPanelRows)
{
    Model().GetTargetSettingsList() = {Setting(1, "Coated FOGRA51"), Setting(2, "Uncoated FOGRA52")};
    ASSERT_NE(LoadAndActivate(), nullptr);
    PageChoice()->SetSelection(1, true);
    FitFrameToPage();
    EXPECT_FALSE(PdSaveScreenshot(m_frame.get(), "zekt_panel").empty());

    // The same frame serves both pictures: the page is hidden and the grid takes its room, with
    // the three rows stacked in the order of their ids.
    m_panel->Hide();
    m_grid->Show();
    auto* rows = new wxBoxSizer(wxVERTICAL);
    for (std::uint32_t id : {393u, 394u, 395u})
        Place(Prepare(id, m_grid), rows);
    m_grid->SetSizer(rows);
    m_frame->GetSizer()->Add(m_grid, wxSizerFlags(1).Expand());
    // The height follows from the rows just placed, plus a margin of 10 pixels, so it can be
    // computed only after the grid has its sizer.
    m_frame->SetClientSize(wxSize(560, m_grid->GetBestSize().GetHeight() + 10));
    m_frame->Layout();
    // The pending layout and paint events have to run first, or the picture could be taken before
    // the rows are drawn.
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    EXPECT_FALSE(PdSaveScreenshot(m_grid, "zekt_general_panel_rows").empty());
}
