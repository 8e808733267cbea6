/*
 * Tests an options panel and its notebook of device, driver and SNMP pages as a user would meet
 * them. Each test makes the panel in a frame, drives it by wx events or real X input, and then
 * compares the controls with the application model they are bound to. A seam recorder stands
 * between the panel and the device, so a test can count the option queries, give a canned answer
 * or let the loopback device reply. The model outlives the panel, so the fixture puts its options,
 * host data and language back after each test. A derived fixture adds temporary preference folders
 * to follow SNMP secrets into the keychain and back.
 */
#include "ui/panels/options_panel.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/scrolwin.h>

#include "app_model/member_access.h"
#include "app_model/stored/app_setting_store.h"
#include "app_model/tests/app_seam_recorder.h"
#include "core/options/check_and_set_io.h"
#include "platform/keychain.h"
#include "tests/support/gui/gui_test_environment.h"
#include "tests/support/gui/x_test_input.h"
#include "tests/support/option_setters.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_device/device_routing.h"
#include "tests/support/test_device/test_device.h"
#include "ui/controls/bound_check_radio.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/bound_password_ctrl.h"
#include "ui/controls/bound_text_ctrl.h"
#include "ui/controls/language_choice.h"
#include "ui/controls/named_controls.h"
#include "ui/controls/secure_print_mandatory_check_box.h"
#include "ui/panels/constraint_icon.h"
#include "ui/panels/tests/layout_panel_test_support.h"
#include "ui/toolkit/text_cells.h"
#include "ui/toolkit/tool_tips.h"
#include "ui/widgets/tests/text_field_test_support.h"

namespace {

// The name the recorder files an option query under. Queries() matches on it, so with a different
// spelling the tests that expect 0 queries would still pass while those that expect 1 or 2 would
// fail.
const char* const sc_queryName = "Communication::GetInstallableOptions";

// Shared ground of the panel tests: a recorder for the calls to the device, short ways to find and
// operate controls by name, and the clean-up of the model's state that a test changes.
class OptionsPanelTest : public LayoutPanelTest {
protected:
    void SetUp() override
    {
        LayoutPanelTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so it has to be
        // looked for here before the model is touched.
        if (HasFatalFailure())
            return;
        // A copy, taken before the test can change host name, community or SNMP version. TearDown
        // writes it back.
        m_savedHost = Model().GetHostData();
        PdResetValidCombinationSearch();
        // Drops whatever was recorded during set-up, so that Queries() counts from 0 in the test
        // body.
        m_seams.Clear();
    }
    void TearDown() override
    {
        // The base goes first, and the model is reset after it. Options and host data are written
        // straight into their records, since Set would apply the rules between units and record
        // undo steps.
        LayoutPanelTest::TearDown();
        Model().GetInstallableOptions() = PdInstallableOptions();
        Model().GetHostData() = m_savedHost;
        // The tests compare labels with English literals, so a language left at German by one test
        // would fail the next ones.
        Model().SetLanguage(PdLanguage_USEnglish);
        PdResetValidCombinationSearch();
    }

    // With the default argument the panel is also activated once. In front is the device page, so
    // this alone makes one query unless the model is read-only; tests that count must allow for it
    // or clear the recorder.
    OptionsPanel* Panel(bool initialize = true) { return MakePanel<OptionsPanel>("OptionsPanel", initialize); }
    template <class T = wxWindow>
    static T* Find(OptionsPanel& panel, const char* name)
    {
        // The default wxWindow is enough for labels, sizes and the enabled state. A test names the
        // concrete control type where it needs the value, the limits or the binding.
        return panel.FindInPanel<T>(name);
    }
    static PdCcNotebook* Notebook(OptionsPanel& panel) { return Find<PdCcNotebook>(panel, "OPTIONS_NTB_OPTIONS"); }
    static int Indicator(OptionsPanel& panel)
    {
        // Handed back as an int to be compared with the states of TlCcSuccessFailurePanel. The
        // indicator must exist, as the found pointer is used directly.
        return Find<PdCcSuccessFailurePanel>(panel, "OPTIONS_PNL_RESULT")->GetState();
    }
    // Counts since the last m_seams.Clear(), so a test clears first when it wants the queries of
    // one step alone.
    std::size_t Queries() const { return m_seams.CallsOf(sc_queryName).size(); }
    static void Click(wxWindow* button)
    {
        // ProcessWindowEvent runs the handlers before it returns, so the outcome of a click can be
        // checked on the very next line without running the event loop.
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
    }
    static void Tick(wxCheckBox* box, bool ticked)
    {
        // SetValue changes the box but sends no event in wx, so the event is made by hand. Its int
        // carries the ticked state, which is where wxCommandEvent::IsChecked reads it.
        box->SetValue(ticked);
        wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
        event.SetEventObject(box);
        event.SetInt(ticked ? 1 : 0);
        box->ProcessWindowEvent(event);
    }
    // Shows the panel in the frame, then brings the page to the front as the user's click would.
    void ShowPage(OptionsPanel& panel, int page)
    {
        m_frame->Show();
        EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
        // SetSelection sends the page-change events as a click on the tab does; ChangeSelection,
        // used by other tests, switches silently. Going idle before and after keeps layout work
        // from running into the checks.
        Notebook(panel)->SetSelection(static_cast<size_t>(page));
        EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    }

    // As a member it exists from before SetUp until after TearDown, so calls made while the panel
    // is built or taken down are covered too.
    AppSeamRecorder m_seams;

private:
    PdAppModel::HostData m_savedHost;
};

// ---- Device page ----

// Each installed option's control, in binding order, with its label's text from the definition.
TEST_F(OptionsPanelTest, TheDevicePageBindsItsTwentyFourOptionsInOrderAndAHandChangeGoesThroughSet)
{
    OptionsPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetPanelBaseName(), "OPTIONS");
    // The list starts empty and is asked for with both flags, so it shows that this panel adds no
    // control of its own to it.
    CustomGeneralPanelControlDatas_t offers;
    panel->GetShownFeatures(offers, PrepareFeatureFlags_t(PrepareFeatureFlag_GeneralPanel) | PrepareFeatureFlag_OwnPanel);
    EXPECT_TRUE(offers.empty());

    // A reference to the model's own record: the checks after the tick and the Set below see the
    // new values without fetching it again.
    const PdInstallableOptions& options = Model().GetInstallableOptions();
    // The order matters as much as the content, since the two vectors are compared element by
    // element.
    const std::vector<PdDataTraitReference> expected = {
        options.Member<DtMultiFolder>(),       options.Member<DtStacker>(),         options.Member<DtSaddleStitcher>(),
        options.Member<DtCreasingUnit>(),      options.Member<DtSquareFoldUnit>(),  options.Member<DtTrimUnit>(),
        options.Member<DtTrimmer>(),           options.Member<DtTrimmerSubUnit>(),  options.Member<DtCreaserDeboss>(),
        options.Member<DtCreaserEmboss>(),     options.Member<DtJobSeparator>(),    options.Member<DtLongPaperUnit>(),
        options.Member<DtFdPerforationUnit>(), options.Member<DtCdPerforationUnit>(), options.Member<DtStapler>(),
        options.Member<DtBinder>(),            options.Member<DtMultiHolePunch>(),  options.Member<DtPunchUnit>(),
        options.Member<DtSaddleUnit>(),        options.Member<DtPaperSources>(),    options.Member<DtPostInserter>(),
        options.Member<DtThirdPartyFinisher>(), options.Member<DtEnvelopeFusingUnit>(), options.Member<DtRelayUnit>(),
    };
    // The panel is the only one alive: the model's bindings of these options are its controls',
    // each followed by its constraint icon's.
    std::vector<PdDataTraitReference> bound;
    // Other bindings are filtered out, and a trait equal to the one just taken is skipped, which
    // folds control and icon into one: folder, folder, stacker, stacker becomes folder, stacker. A
    // repeat further on is kept and fails the comparison. The empty() test guards back(), which is
    // undefined on an empty vector.
    for (const auto& binding : Model().GetPrimaryBindings()) {
        if (binding.IsValid() && std::find(expected.begin(), expected.end(), binding.traits.front()) != expected.end() &&
            (bound.empty() || bound.back() != binding.traits.front()))
            bound.push_back(binding.traits.front());
    }
    EXPECT_EQ(bound, expected);

    // A sample of both kinds: a check box carries its own text, while a choice has a separate
    // label beside it.
    const struct {
        const char* label;
        const char* text;
    } labels[] = {
        {"OPTIONS_LBL_MULTIFOLDER", "Multi Folder"},        {"OPTIONS_CHK_CREASINGUNIT", "Crease Unit"},
        {"OPTIONS_CHK_TRIMMER", "Trimmer Unit"},            {"OPTIONS_LBL_MULTIHOLEPUNCHUNIT", "Multi Hole Punch Unit"},
        {"OPTIONS_LBL_THIRDPARTYFINISHERDEGAS", "External Finisher"}, {"OPTIONS_LBL_RELAYUNIT", "Relay Unit"},
    };
    for (const auto& entry : labels)
        EXPECT_EQ(Find(*panel, entry.label)->GetLabel(), entry.text) << entry.label;

    // A user's tick installs the unit through the installed-option Set, which records the change
    // for the automatic undo.
    auto* binder = Find<PdCcCheckBox>(*panel, "OPTIONS_CHK_BINDER");
    ASSERT_NE(binder, nullptr);
    // The box must start unticked, or the tick would be no change and the undo history would have
    // no reason to grow.
    ASSERT_FALSE(binder->GetValue());
    const std::size_t recorded = Model().GetUndoHistory().size();
    Tick(binder, true);
    // A ticked box stores the enumerator of its unit. The undo history is compared by size, so the
    // test does not depend on how many steps one change records.
    EXPECT_EQ(options.Member<DtBinder>().Val(), PdBinder_ZV_214);
    EXPECT_GT(Model().GetUndoHistory().size(), recorded);
    EXPECT_TRUE(binder->GetValue());
    // And the page follows an option set elsewhere.
    Model().Set<DtStapler>(PdStapler_ZV_207);
    auto* stapler = Find<PdCcChoice>(*panel, "OPTIONS_CH_STAPLER");
    // The list position is looked up by value, because it depends on which entries the choice
    // holds and in what order.
    EXPECT_EQ(stapler->GetSelection(), stapler->FindByValue(std::uint64_t{PdStapler_ZV_207}));
}

// A unit the rules changed after the user's choice of another shows the constraint icon that says
// so, named after the units concerned; the unit the user chose tells what it changed. The rules
// stay: the folder takes the punch kit's hole type.
TEST_F(OptionsPanelTest, AUnitTheRulesChangedShowsTheConstraintIconWithItsReason)
{
    PdGetTestUiApp()->SetMainDialogInitializationFinished(true);
    OptionsPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    ShowPage(*panel, OptionsPanel::Page_Device);
    const PdInstallableOptions& options = Model().GetInstallableOptions();
    // The starting point for the rule: the folder is set to the _23 value, so that choosing the
    // _24 punch kit below has something to change. Had it started at _24, there would be no
    // constraint to show.
    Model().Set<DtStapler>(PdStapler_ZV_207);
    Model().Set<DtMultiFolder>(PdMultiFolder_ZV_205_23);
    // An icon is named after its control, so OPTIONS_CH_PUNCHUNIT leads to
    // OPTIONS_CH_PUNCHUNIT_ICON. The temporary string lives until the whole expression ends, so
    // its c_str() is valid during the search.
    const auto icon = [&](const char* control) {
        return Find<PdCcConstraintIcon>(*panel, (std::string(control) + "_ICON").c_str());
    };
    PdCcConstraintIcon* folderIcon = icon("OPTIONS_CH_MULTIFOLDER");
    PdCcConstraintIcon* kitIcon = icon("OPTIONS_CH_PUNCHUNIT");
    // The binder takes no part in the change. Its icon has to stay hidden, which shows that icons
    // appear just for the units concerned.
    PdCcConstraintIcon* binderIcon = icon("OPTIONS_CHK_BINDER");
    ASSERT_TRUE(folderIcon != nullptr && kitIcon != nullptr && binderIcon != nullptr);

    // The user's choice of a 2/4-hole punch kit, as the choice's pop-up makes it.
    auto* kit = Find<PdCcChoice>(*panel, "OPTIONS_CH_PUNCHUNIT");
    ASSERT_NE(kit, nullptr);
    // SetSelection sends no event, so the choice event follows by hand with the selected index, as
    // with a check box in Tick.
    kit->SetSelection(kit->FindByValue(std::uint64_t{PdPunchUnit_ZV_221_24}));
    wxCommandEvent chosen(wxEVT_CHOICE, kit->GetId());
    chosen.SetEventObject(kit);
    chosen.SetInt(kit->GetSelection());
    kit->ProcessWindowEvent(chosen);
    // The rest of the test is about the effects of this choice, so it stops here if the choice did
    // not reach the model.
    ASSERT_EQ(options.Member<DtPunchUnit>().Val(), PdPunchUnit_ZV_221_24);
    EXPECT_EQ(options.Member<DtMultiFolder>().Val(), PdMultiFolder_ZV_205_24) << "the rule stays";
    RunUntilIdle(sc_stepIdleDeadline);

    EXPECT_TRUE(folderIcon->IsShown());
    EXPECT_TRUE(kitIcon->IsShown());
    EXPECT_FALSE(binderIcon->IsShown());
    // The expected texts are built from the labels on the page, since the tool tips name units by
    // what the user reads there.
    const wxString folder = Find(*panel, "OPTIONS_LBL_MULTIFOLDER")->GetLabel();
    const wxString punch = Find(*panel, "OPTIONS_LBL_PUNCHUNIT")->GetLabel();
    // The two icons tell the same change from both ends: the folder's names what changed and the
    // cause, the kit's names what it changed.
    EXPECT_EQ(folderIcon->MakeToolTipText(), "This value got automatically changed by another feature.\nChanged: " +
                                                 folder + "\nCaused by the change of: " + punch);
    EXPECT_EQ(kitIcon->MakeToolTipText(), "Changing this value also changed another feature.\nAlso changed: " + folder);
    // The changed control itself explains the change in the same words, so the user need not find
    // the icon.
    EXPECT_EQ(TlGetControlExplanation(Find(*panel, "OPTIONS_CH_MULTIFOLDER")), folderIcon->MakeToolTipText());

    // The next change of a unit that changes nothing else takes the icons away.
    Tick(Find<wxCheckBox>(*panel, "OPTIONS_CHK_JOBSEPARATOR"), true);
    // Checked straight after the event with no idle wait: the icons have to go while the change
    // itself is handled.
    EXPECT_FALSE(folderIcon->IsShown());
    EXPECT_FALSE(kitIcon->IsShown());
}

// The query runs whenever the panel shows with the device page in front, and on a switch to it.
TEST_F(OptionsPanelTest, ShowingThePanelAsksTheDeviceOnlyWithTheDevicePageInFront)
{
    OptionsPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Queries(), 1u) << "the first activation, the device page in front";
    EXPECT_EQ(Indicator(*panel), TlCcSuccessFailurePanel::State_Failure) << "nobody answers";
    // Activating again asks again, although neither the page nor the panel changed. The count adds
    // up, from 1 to 2.
    panel->Activate(false);
    EXPECT_EQ(Queries(), 2u);

    for (int page : {OptionsPanel::Page_Driver, OptionsPanel::Page_Snmp}) {
        // ChangeSelection sends no page event, so a query could come from Activate alone. On the
        // first pass the indicator still shows the failure from above, which makes State_None
        // proof that activation clears it.
        Notebook(*panel)->ChangeSelection(static_cast<size_t>(page));
        m_seams.Clear();
        panel->Activate(false);
        EXPECT_EQ(Queries(), 0u) << page;
        EXPECT_EQ(Indicator(*panel), TlCcSuccessFailurePanel::State_None) << "activation clears it";
    }
    // These switches do send events. Leaving the SNMP page for the driver page keeps the count at
    // the 0 of the last Clear, and the device page then brings it to 1.
    Notebook(*panel)->SetSelection(OptionsPanel::Page_Driver);
    EXPECT_EQ(Queries(), 0u);
    Notebook(*panel)->SetSelection(OptionsPanel::Page_Device);
    EXPECT_EQ(Queries(), 1u) << "switching to the device page";
}

// An answer sets the options through the pipeline and shows success; no answer changes nothing.
TEST_F(OptionsPanelTest, AGatherShowsItsOutcomeAndAFailedOneChangesNoOption)
{
    OptionsPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    auto* gather = Find<wxButton>(*panel, "OPTIONS_BTN_GATHER");
    ASSERT_NE(gather, nullptr);
    EXPECT_EQ(gather->GetLabel(), "Acquire Device Information");
    EXPECT_TRUE(gather->IsEnabled());

    using namespace pd_option_test;
    // Panel() has already made one query that nobody answered, so the indicator goes from failure
    // to success. The answer stays in force for the activation at the end as well.
    m_seams.AnswerInstallableOptions(Options({Set<DtStapler>(PdStapler_ZV_207), Set<DtBinder>(PdBinder_ZV_214)}));
    Click(gather);
    EXPECT_EQ(Indicator(*panel), TlCcSuccessFailurePanel::State_Success);
    EXPECT_EQ(Model().GetInstallableOptions().Member<DtStapler>().Val(), PdStapler_ZV_207);
    EXPECT_TRUE(Find<PdCcCheckBox>(*panel, "OPTIONS_CHK_BINDER")->GetValue()) << "the page follows";
    // The gather is over when the click returns, and the button must be usable for the next one.
    EXPECT_TRUE(gather->IsEnabled());
    panel->Activate(false);  // answered again, unchanged
    EXPECT_EQ(Indicator(*panel), TlCcSuccessFailurePanel::State_Success);
}

// No answer is set, so the click makes a gather that fails. The binder is installed beforehand so
// that the record differs from its defaults; otherwise a gather that wrongly reset the options
// would go unnoticed.
TEST_F(OptionsPanelTest, AFailedGatherLeavesEveryOptionAsItWas)
{
    OptionsPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    Model().Set<DtBinder>(PdBinder_ZV_214);
    // A copy, not a reference, since it has to keep the state from before the click.
    const PdInstallableOptions before = Model().GetInstallableOptions();
    Click(Find(*panel, "OPTIONS_BTN_GATHER"));
    EXPECT_EQ(Indicator(*panel), TlCcSuccessFailurePanel::State_Failure);
    // Comparing the bytes of the record covers every option in it, also those this test does not
    // name.
    EXPECT_EQ(std::memcmp(&before, &Model().GetInstallableOptions(), sizeof(before)), 0);
    EXPECT_TRUE(Find<PdCcCheckBox>(*panel, "OPTIONS_CHK_BINDER")->GetValue());
}

// Read-only: the button is disabled and neither activation nor a page change asks the device.
TEST_F(OptionsPanelTest, InReadOnlyModeNothingAsksTheDevice)
{
    // Set before the panel is made, because making it already activates it with the device page in
    // front.
    Model().SetUiModeFlags(PdAppModel::UiModeFlags_t(PdAppModel::UiMode_ReadOnly));
    OptionsPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(Find(*panel, "OPTIONS_BTN_GATHER")->IsEnabled());
    panel->Activate(false);
    // Away and back again, since it is the switch to the device page that asks the device in the
    // normal mode.
    Notebook(*panel)->SetSelection(OptionsPanel::Page_Snmp);
    Notebook(*panel)->SetSelection(OptionsPanel::Page_Device);
    // Called directly, past the disabled button: the read-only check has to hold for the gather
    // itself and not just for its button.
    panel->ProcessGatherOptions();
    EXPECT_EQ(Queries(), 0u);
    // A gather that is not tried leaves no outcome, so the state is neither success nor failure.
    EXPECT_EQ(Indicator(*panel), TlCcSuccessFailurePanel::State_None);
}

// The one gather that asks a printer: the loopback test device answers, then falls silent.
TEST_F(OptionsPanelTest, TheGatherButtonReadsTheLoopbackDevice)
{
    PdTestDevice* device = PdTestDevice::Get();
    ASSERT_NE(device, nullptr);
    // The test device may have served other tests, so it is put back to its starting state before
    // it is used.
    ASSERT_TRUE(device->Reset());
    // From here until PdUnrouteTestDevice below, requests go to the test device.
    PdRouteToTestDevice(*device);
    Model().GetHostData().SetHostName("127.0.0.1");
    Model().GetHostData().Member<DtSnmpVersion>().SetVal(PdSnmpVersion_V12);
    // The request has to carry the community the device was set up with; an SNMP agent does not
    // answer one it does not know.
    Model().GetHostData().Member<DtSnmpV12ReadCommunityName>().Set(device->Community().c_str());
    m_seams.LetDeviceAnswer();
    Model().SetUiModeFlags(PdAppModel::UiModeFlags_t(PdAppModel::UiMode_ReadOnly));
    OptionsPanel* panel = Panel();  // read-only while made: no query before the test's own
    ASSERT_NE(panel, nullptr);
    Model().SetUiModeFlags(PdAppModel::UiModeFlags_t());
    // The baseline for the check after the click. A higher count shows that the options came over
    // SNMP and not from a canned answer.
    const std::size_t requests = device->SnmpRequestsLogged();
    Click(Find(*panel, "OPTIONS_BTN_GATHER"));
    const bool answered = Indicator(*panel) == TlCcSuccessFailurePanel::State_Success;
    EXPECT_GT(device->SnmpRequestsLogged(), requests);
    EXPECT_TRUE(answered);
    // Kept by value as the state the failing gather must not touch.
    const PdInstallableOptions gathered = Model().GetInstallableOptions();

    ASSERT_TRUE(device->SetSnmpSilent(true));
    Click(Find(*panel, "OPTIONS_BTN_GATHER"));
    // Routing and the device's voice are restored ahead of the checks. This can be done because
    // the indicator and the options keep the outcome of the click.
    PdUnrouteTestDevice();
    ASSERT_TRUE(device->SetSnmpSilent(false));
    EXPECT_EQ(Indicator(*panel), TlCcSuccessFailurePanel::State_Failure);
    EXPECT_EQ(std::memcmp(&gathered, &Model().GetInstallableOptions(), sizeof(gathered)), 0);
}

// ---- Notebook ----

TEST_F(OptionsPanelTest, TheNotebooksThreeTabsAreRelabelledOnALanguageChange)
{
    OptionsPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    PdCcNotebook* notebook = Notebook(*panel);
    ASSERT_NE(notebook, nullptr);
    ASSERT_EQ(notebook->GetPageCount(), 3u);
    const std::vector<wxString> english = {"Device Options", "Driver Options", "SNMP Settings"};
    for (size_t page = 0; page < 3; ++page) {
        EXPECT_EQ(notebook->GetPageText(page), english[page]) << page;
        // The stale text makes each tab prove that it is written anew; a tab left out of the
        // language change would still show it.
        notebook->SetPageText(page, "stale");
    }
    Model().SetLanguage(PdLanguage_German);
    // The numbers are the text ids of the tabs in page order. Localize is called after the change,
    // so it gives the German texts to compare with.
    for (size_t page = 0; page < 3; ++page)
        EXPECT_EQ(notebook->GetPageText(page), m_app->Localize(std::vector<std::uint64_t>{683, 1487, 1450}[page]))
            << page;
    EXPECT_EQ(Find(*panel, "OPTIONS_BTN_CUSTOMIZEGENERALPANEL")->GetLabel(), m_app->Localize(1442));
}

// ---- Driver page ----

TEST_F(OptionsPanelTest, TheDriverPageHidesTheLanguageAndNormalizeAndTheAddressFollowsTheTarget)
{
    // Put into the record before the panel exists, so the address field has to pick it up when it
    // is made.
    Model().GetHostData().Member<DtManualPrinterIp>().Set("192.0.2.7");
    OptionsPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    ShowPage(*panel, OptionsPanel::Page_Driver);
    auto* language = Find<PdCcLanguageChoice>(*panel, "OPTIONS_CH_LANGUAGE");
    ASSERT_NE(language, nullptr);
    // Hidden but still bound: the language control keeps following the model although the user
    // cannot see it.
    EXPECT_TRUE(language->IsBoundToRecord());
    EXPECT_FALSE(language->IsShown());
    EXPECT_FALSE(Find(*panel, "OPTIONS_CHK_NORMALIZEPOSTSCRIPT")->IsShown());
    EXPECT_EQ(Find(*panel, "OPTIONS_CHK_NORMALIZEPOSTSCRIPT")->GetLabel(), "Normalize PostScript");
    // IsShownOnScreen also asks the parents, so this holds just while the driver page is in front
    // of a visible frame. IsShown above looks at the control's own flag.
    for (const char* shown : {"OPTIONS_CHK_SECUREPRINTPWDIALOG", "OPTIONS_CHK_KEEPAUTHSETTINGS",
                              "OPTIONS_CHK_SECUREPRINTMANDATORY", "OPTIONS_CHK_KEYCHAIN"})
        EXPECT_TRUE(Find(*panel, shown)->IsShownOnScreen()) << shown;
    EXPECT_TRUE(Find<PdCcCheckBox>(*panel, "OPTIONS_CHK_KEEPAUTHSETTINGS")->IsBoundToRecord());
    EXPECT_EQ(Find(*panel, "OPTIONS_CHK_KEYCHAIN")->GetLabel(), "Keychain");

    // The secure-print-only box hands the installed option on.
    auto* mandatory = Find<PdCcSecurePrintMandatoryCheckBox>(*panel, "OPTIONS_CHK_SECUREPRINTMANDATORY");
    ASSERT_NE(mandatory, nullptr);
    Tick(mandatory, true);
    EXPECT_EQ(Model().GetInstallableOptions().Member<DtSecurePrintMandatory>().Val(), 1);

    auto* address = Find<PdCcTextCtrl>(*panel, "OPTIONS_TXT_MANUALPRINTERIP");
    ASSERT_NE(address, nullptr);
    EXPECT_EQ(address->GetMaxLength(), 512u);
    // By port, the address is disabled but its text stays, so going back to manual gives the user
    // the same address again without typing.
    Model().Set<DtTargetRipMode>(PdTargetRipMode_ByPort);
    EXPECT_FALSE(address->IsEnabled());
    EXPECT_EQ(address->GetValue(), "192.0.2.7");
    Model().Set<DtTargetRipMode>(PdTargetRipMode_Manual);
    EXPECT_TRUE(address->IsEnabled());
    EXPECT_EQ(address->GetValue(), "192.0.2.7");
    ShowPage(*panel, OptionsPanel::Page_Driver);
    // The helper returns the path of the picture, and an empty path means that none was saved.
    EXPECT_FALSE(PdSaveScreenshot(m_frame.get(), "options_driver_page").empty());
}

// The two hidden switches differ: the password dialog's box stays bound to its record, while the
// keep box is not bound at all. The mode is set before the panel is made, so the controls are
// built under it.
TEST_F(OptionsPanelTest, InPlixModeTheSecurePrintDialogAndKeepSwitchesAreHiddenAndKeepIsUnbound)
{
    Model().SetUiModeFlags(PdAppModel::UiModeFlags_t(PdAppModel::UiMode_Plix));
    OptionsPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    ShowPage(*panel, OptionsPanel::Page_Driver);
    EXPECT_FALSE(Find(*panel, "OPTIONS_CHK_SECUREPRINTPWDIALOG")->IsShown());
    EXPECT_TRUE(Find<PdCcCheckBox>(*panel, "OPTIONS_CHK_SECUREPRINTPWDIALOG")->IsBoundToRecord());
    EXPECT_FALSE(Find(*panel, "OPTIONS_CHK_KEEPAUTHSETTINGS")->IsShown());
    EXPECT_FALSE(Find<PdCcCheckBox>(*panel, "OPTIONS_CHK_KEEPAUTHSETTINGS")->IsBoundToRecord());
    EXPECT_TRUE(Find(*panel, "OPTIONS_CHK_ALLOWCHANGEAUTHPW")->IsShown());
}

// ---- SNMP page ----

TEST_F(OptionsPanelTest, TheSnmpControlsAreEnabledByVersionAndLevel)
{
    OptionsPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    // Community, algorithm, method, level, context, user name, auth password, priv password.
    const char* const windows[] = {"OPTIONS_PW_SNMPV12READCOMMUNITYNAME", "OPTIONS_CH_SNMPV3ENCRYPTIONALGORITHM",
                                   "OPTIONS_CH_SNMPV3AUTHENTICATIONMETHOD", "OPTIONS_CH_SNMPV3SECURITYLEVEL",
                                   "OPTIONS_TXT_SNMPV3CONTEXTNAME", "OPTIONS_TXT_SNMPV3READUSERNAME",
                                   "OPTIONS_PW_SNMPV3READUSERAUTHPW", "OPTIONS_PW_SNMPV3READUSERPRIVPW"};
    // Each digit stands for the window at the same place in the list above. V3 with Auth gives
    // 01111110: the V12 community is off, the V3 fields are on, and the last one, the privacy
    // password, stays off until the level is AuthPriv.
    const struct {
        PdSnmpVersion_e version;
        PdSnmpV3SecurityLevel_e level;
        const char* enabled;  // one digit per window
    } cases[] = {
        {PdSnmpVersion_V12, PdSnmpV3SecurityLevel_NoAdmission, "10000000"},
        {PdSnmpVersion_V12, PdSnmpV3SecurityLevel_Auth, "10000000"},
        {PdSnmpVersion_V12, PdSnmpV3SecurityLevel_AuthPriv, "10000000"},
        {PdSnmpVersion_V3, PdSnmpV3SecurityLevel_NoAdmission, "01111100"},
        {PdSnmpVersion_V3, PdSnmpV3SecurityLevel_Auth, "01111110"},
        {PdSnmpVersion_V3, PdSnmpV3SecurityLevel_AuthPriv, "01111111"},
        {PdSnmpVersion_V12, PdSnmpV3SecurityLevel_AuthPriv, "10000000"},
    };
    // The cases build on each other, as each starts from the version left by the one before. The
    // last repeats the third, now coming from V3, so it shows that the way back to V12 disables
    // the V3 fields again.
    for (const auto& entry : cases) {
        // The level changes first, so that a level change under V12 is one of the cases.
        Model().Set<DtSnmpV3SecurityLevel>(entry.level);
        Model().Set<DtSnmpVersion>(entry.version);
        std::string enabled;
        for (const char* name : windows)
            enabled += Find(*panel, name)->IsEnabled() ? '1' : '0';
        EXPECT_EQ(enabled, entry.enabled) << entry.version << " " << entry.level;
    }

    // The limits and the validator of every text and password of the page.
    const TlExtendedTextValidator* restricted = TlGetExtendedValidator(TlExtValAsciiRestricted);
    // Holds a blank, a hash, both kinds of quote and a backslash between the letters, with an
    // exclamation mark at the end that is allowed.
    const wxString typed = "a b#c'd\"e\\f!";
    // Generic because text and password controls are different types with the same calls. A failed
    // ASSERT returns from the lambda alone, which must therefore return void, and the remaining
    // controls are still checked.
    const auto expectLimits = [&](auto* control, const char* name, std::uint64_t min, std::uint64_t max) {
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->GetMinLength(), min) << name;
        EXPECT_EQ(control->GetMaxLength(), max) << name;
        // The cast gives null both for a validator of another type and for none at all, so one
        // check covers the two.
        const auto* validator = dynamic_cast<const TlExtendedTextValidator*>(control->GetValidator());
        ASSERT_NE(validator, nullptr) << name;
        // wx gives a control its own clone of a validator, so the pointers cannot be compared.
        // Equal results for the same text stand for the same rule.
        EXPECT_EQ(validator->GetValidatedString(typed), restricted->GetValidatedString(typed)) << name;
    };
    expectLimits(Find<PdCcTextCtrl>(*panel, "OPTIONS_TXT_SNMPV3CONTEXTNAME"), "context", 0, 63);
    expectLimits(Find<PdCcTextCtrl>(*panel, "OPTIONS_TXT_SNMPV3READUSERNAME"), "user name", 1, 32);
    expectLimits(Find<PdCcPasswordCtrl>(*panel, "OPTIONS_PW_SNMPV12READCOMMUNITYNAME"), "community", 1, 15);
    expectLimits(Find<PdCcPasswordCtrl>(*panel, "OPTIONS_PW_SNMPV3READUSERAUTHPW"), "auth password", 8, 32);
    expectLimits(Find<PdCcPasswordCtrl>(*panel, "OPTIONS_PW_SNMPV3READUSERPRIVPW"), "priv password", 8, 32);
    // The checks above compare with the restricted validator; this one pins down what it does:
    // five characters go, and the letters and the exclamation mark stay.
    EXPECT_EQ(restricted->GetValidatedString(typed), "abcdef!");
}

// ---- Customisation dialogs ----

TEST_F(OptionsPanelTest, TheCustomisationDialogsAreShownAndTheGeneralPanelsReactivatesThePanel)
{
    OptionsPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    // Switched silently and away from the device page, so that a reactivated panel has no reason
    // to query. The count of 0 in the loop confirms it.
    Notebook(*panel)->ChangeSelection(OptionsPanel::Page_Driver);
    // All four combinations of answer and general panel. Just one leaves the options panel alone:
    // OK while the general panel is shown.
    const struct {
        int answer;
        bool generalPanelShown;
        bool reactivated;
    } cases[] = {
        {wxID_CANCEL, true, true},
        {wxID_CANCEL, false, true},
        {wxID_OK, false, true},
        {wxID_OK, true, false},
    };
    for (const auto& entry : cases) {
        // The host stands in for the main dialog: it notes the dialogs and activations asked for
        // and returns the preset answer without showing anything. The lists are emptied for each
        // case so that one entry means one call.
        m_host.customizeDialogs.clear();
        m_host.activatedPanels.clear();
        m_host.customizeAnswer = entry.answer;
        m_host.genericPanelShown = entry.generalPanelShown;
        // Needed in each case, since this dialog is shown only while there is a current panel, as
        // the end of the test checks.
        m_host.SetActive(panel);
        m_seams.Clear();
        Click(Find(*panel, "OPTIONS_BTN_CUSTOMIZEGENERALPANEL"));
        EXPECT_EQ(m_host.customizeDialogs, std::vector<wxString>{"CustomizeGeneralPanelDialog"});
        EXPECT_EQ(m_host.activatedPanels,
                  entry.reactivated ? std::vector<wxString>{"OptionsPanel"} : std::vector<wxString>{})
            << entry.answer << " " << entry.generalPanelShown;
        EXPECT_EQ(Queries(), 0u) << "the driver page is in front";
    }
    // Without a current panel the dialog is not shown.
    m_host.customizeDialogs.clear();
    m_host.SetActive(nullptr);
    Click(Find(*panel, "OPTIONS_BTN_CUSTOMIZEGENERALPANEL"));
    EXPECT_TRUE(m_host.customizeDialogs.empty());

    EXPECT_EQ(Find(*panel, "OPTIONS_BTN_CUSTOMIZEPANELORDER")->GetLabel(), m_app->Localize(1836));
    // There is still no current panel here. Unlike the general panel's dialog, the one for the
    // panel order is shown all the same.
    Click(Find(*panel, "OPTIONS_BTN_CUSTOMIZEPANELORDER"));
    EXPECT_EQ(m_host.customizeDialogs, std::vector<wxString>{"CustomizePanelOrderDialog"});
}

// German labels of the driver page wrap where the page is narrower than the room the main dialog
// gives a panel (as it is while the dialog is made) and unwrap again at that room. Whether the
// language is the one the panel is made in or is chosen while the page shows, once the wraps are
// through every shown row of the page has the height it needs, each below the one above, and the
// page scrolls down to its last rows: the customisation buttons there can be pressed.
void ExpectEveryDriverRowToHaveItsHeight(OptionsPanel& panel, bool someWrapped)
{
    auto* page = panel.FindInPanel<wxScrolledWindow>("OPTIONS_PNL_DRIVER");
    ASSERT_NE(page, nullptr);
    // Child positions in a scrolled window are relative to the visible part, so a page left
    // scrolled down would give the first rows negative positions and fail the comparison with
    // bottom.
    page->Scroll(0, 0);
    ASSERT_TRUE(RunUntilIdle(std::chrono::seconds(20)));
    bool wrapped = false;
    int bottom = 0;
    // The row handled last. Controls that share a parent share a row, which is then measured once.
    const wxWindow* above = nullptr;
    for (const char* name :
         {"OPTIONS_CHK_GATHERONSTARTUP", "OPTIONS_PNL_TARGETRIPMODE", "OPTIONS_TXT_MANUALPRINTERIP",
          "OPTIONS_CHK_SECUREPRINTMANDATORY", "OPTIONS_CHK_SECUREPRINTPWDIALOG", "OPTIONS_CHK_ALLOWCHANGEUSERNAME",
          "OPTIONS_CHK_ALLOWCHANGEAUTHPW", "OPTIONS_CHK_KEEPAUTHSETTINGS", "OPTIONS_CHK_KEYCHAIN",
          "OPTIONS_PNL_MEASUREUNIT", "OPTIONS_BTN_CUSTOMIZEGENERALPANEL", "OPTIONS_BTN_CUSTOMIZEPANELORDER"}) {
        wxWindow* control = panel.FindInPanel<wxWindow>(name);
        ASSERT_NE(control, nullptr) << name;
        ASSERT_TRUE(control->IsShown()) << name;
        // A line break in the drawn label means that it wraps. One such label is enough; after it
        // the others are no longer asked.
        wrapped = wrapped || TlGetDrawnLabelLines(control).Contains("\n");
        EXPECT_GE(control->GetSize().GetHeight(), control->GetEffectiveMinSize().GetHeight()) << name;
        const wxWindow* row = control->GetParent();
        if (row == above)
            continue;
        // The row is held to its best size, not just its controls to their minimum, so a row
        // squeezed by its sizer is found even if each control still fits.
        EXPECT_GE(row->GetSize().GetHeight(), row->GetBestSize().GetHeight()) << name << "'s row";
        EXPECT_GE(row->GetPosition().y, bottom) << name << "'s row overlaps the one above";
        // The lower edge of this row, where the next may begin at the earliest: a row at 40 with
        // height 24 sets it to 64.
        bottom = row->GetPosition().y + row->GetSize().GetHeight();
        above = row;
    }
    // Compared for equality, so the wide case also fails if a single label is still wrapped.
    EXPECT_EQ(wrapped, someWrapped);
    // The scroll range follows the virtual size. Were it smaller than the last row's lower edge,
    // the buttons down there could not be reached.
    EXPECT_GE(page->GetVirtualSize().GetHeight(), bottom) << "the page does not scroll to its last row";
}

// Narrow enough that at least one German label wraps. If shorter texts stopped that, the check for
// a wrapped label would fail and this width would have to shrink.
constexpr int sc_narrowPanelWidth = 330;

// The German driver page, made in German or turned German while it shows: narrow, where its labels
// wrap, and at the width of the dialog's panel area.
class OptionsPanelGermanDriverPageTest : public OptionsPanelTest, public ::testing::WithParamInterface<bool> {};

TEST_P(OptionsPanelGermanDriverPageTest, GivesEveryRowItsHeight)
{
    // At the narrow width some rows get less room than their longest German words need.
    const PdToolkitComplaintsExpected narrow;
    // Both ways must end in the same layout: in one the labels are German from the start, in the
    // other they grow on a page that was laid out for English.
    const bool turnedWhileShown = GetParam();
    if (!turnedWhileShown)
        Model().SetLanguage(PdLanguage_German);
    OptionsPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    // Set before the page is shown, so that its first layout already takes place at the narrow
    // width.
    m_frame->SetClientSize(sc_narrowPanelWidth, 516);
    ShowPage(*panel, OptionsPanel::Page_Driver);
    if (turnedWhileShown) {
        // The English layout has to be finished first, so that the language change meets a page at
        // rest.
        ASSERT_TRUE(RunUntilIdle(std::chrono::seconds(20)));
        Model().SetLanguage(PdLanguage_German);
    }
    ExpectEveryDriverRowToHaveItsHeight(*panel, true);
    // The same panel is widened, not made anew: the wraps from the narrow width have to be undone.
    m_frame->SetClientSize(746, 516);
    ExpectEveryDriverRowToHaveItsHeight(*panel, false);
}

INSTANTIATE_TEST_SUITE_P(MadeInGermanOrTurnedGerman, OptionsPanelGermanDriverPageTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // googletest puts this into the test's name, so it has to be unique
                             // for each value and free of blanks.
                             return info.param ? "TurnedGermanWhileItShows" : "MadeInGerman";
                         });

// The device page lists more options than the dialog's panel area shows: the page scrolls to its
// last rows, each at its whole height, by the wheel, and a control below the visible part that
// takes the keyboard focus is scrolled into view.
TEST_F(OptionsPanelTest, TheDevicePageScrollsToItsLastOptionsByTheWheelAndTheKeyboardFocus)
{
    OptionsPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    // The room the main dialog's panel area gives a panel.
    m_frame->SetClientSize(746, 516);
    ShowPage(*panel, OptionsPanel::Page_Device);
    auto* page = Find<wxScrolledWindow>(*panel, "OPTIONS_PNL_DEVICE");
    ASSERT_NE(page, nullptr);
    auto* last = Find(*panel, "OPTIONS_CH_PAPERSOURCES");
    ASSERT_NE(last, nullptr);
    // Worked out anew on each call. inView asks for the whole control to lie inside, so a row that
    // is half visible does not count.
    const auto shows = [page] { return wxRect(page->GetScreenPosition(), page->GetClientSize()); };
    const auto inView = [&](wxWindow* control) { return shows().Contains(control->GetScreenRect()); };
    // The virtual height is known only after layout, so it is waited for. Without an overflow
    // there would be nothing to scroll and the rest would prove nothing.
    ASSERT_TRUE(YieldUntil([&] { return page->GetVirtualSize().GetHeight() > page->GetClientSize().GetHeight(); }))
        << page->GetVirtualSize().GetHeight() << " in " << page->GetClientSize().GetHeight();
    // The last choice must start out of view, or the wheel loop below would end before its first
    // notch.
    EXPECT_FALSE(inView(last));
    EXPECT_GE(last->GetSize().GetHeight(), last->GetBestSize().GetHeight());
    EXPECT_TRUE(page->HasScrollbar(wxVERTICAL));

    // A wheel notch towards the user over a label of the page scrolls it down.
    PdXTestInput input;
    ASSERT_TRUE(input.IsOpen());
    const wxWindow* label = Find(*panel, "OPTIONS_LBL_MULTIFOLDER");
    ASSERT_NE(label, nullptr);
    // A fixed point on the screen, taken before any scrolling: 5 pixels into the label and half
    // way down. As the page moves, other controls come to lie under it, so the wheel has to work
    // over those too.
    const wxPoint over = label->GetScreenRect().GetPosition() + wxPoint(5, label->GetSize().GetHeight() / 2);
    // At most 20 notches, so that a page that does not move ends the loop and fails the checks
    // after it.
    for (int notch = 0; notch < 20 && !inView(last); ++notch) {
        const int before = page->GetViewStart().y;
        input.Wheel(over.x, over.y, false);
        // Waits until the notch has taken effect before the next is sent. The result is not
        // needed, since the loop condition looks again.
        YieldUntil([&] { return page->GetViewStart().y != before || inView(last); });
    }
    EXPECT_GT(page->GetViewStart().y, 0);
    EXPECT_TRUE(inView(last)) << "the wheel left the page at " << page->GetViewStart().y;

    // Back at the top, a check box of the last rows that takes the keyboard focus is scrolled into
    // view, and the keyboard's Tab from it brings the next one into view.
    page->Scroll(0, 0);
    auto* binder = Find(*panel, "OPTIONS_CHK_BINDER");
    auto* envelope = Find(*panel, "OPTIONS_CHK_ENVELOPEFUSINGUNIT");
    ASSERT_NE(binder, nullptr);
    ASSERT_NE(envelope, nullptr);
    // Both boxes have to be out of view first, so that their appearing later can be put down to
    // the focus.
    ASSERT_TRUE(YieldUntil([&] { return !inView(binder) && !inView(envelope); }));
    // Key presses go to the window that holds the X focus, so the frame gets it through a point
    // just inside its corner before a control asks for the wx focus.
    ASSERT_TRUE(input.FocusTopLevelAt(m_frame->GetScreenPosition().x + 10, m_frame->GetScreenPosition().y + 10));
    binder->SetFocus();
    EXPECT_TRUE(YieldUntil([&] { return wxWindow::FindFocus() == binder && inView(binder); }));
    page->Scroll(0, 0);
    // Scrolling does not move the focus: the binder box keeps it out of sight, and Tab goes from
    // there to the envelope box.
    ASSERT_TRUE(YieldUntil([&] { return !inView(envelope); }));
    ASSERT_TRUE(input.Key("Tab"));
    EXPECT_TRUE(YieldUntil([&] { return wxWindow::FindFocus() == envelope && inView(envelope); }))
        << "the focus is on " << (wxWindow::FindFocus() != nullptr ? wxWindow::FindFocus()->GetName() : "nothing");
}

// ---- Pictures ----

TEST_F(OptionsPanelTest, ScreenshotsOfTheDeviceAndSnmpPages)
{
    OptionsPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    ShowPage(*panel, OptionsPanel::Page_Device);
    EXPECT_FALSE(PdSaveScreenshot(m_frame.get(), "options_device_page").empty());
    // Under V3 the user name, context and level fields are enabled, so the picture shows them as
    // they are when in use.
    Model().Set<DtSnmpVersion>(PdSnmpVersion_V3);
    ShowPage(*panel, OptionsPanel::Page_Snmp);
    EXPECT_FALSE(PdSaveScreenshot(m_frame.get(), "options_snmp_page").empty());
}

// ---- Under the test keyring ----

// The SNMP secrets typed on the page live in the queue's keychain items, never in the settings
// file, and the next start of the queue reads them back.
class OptionsPanelKeyChainTest : public OptionsPanelTest {
protected:
    void SetUp() override
    {
        OptionsPanelTest::SetUp();
        if (HasFatalFailure())
            return;
        // An empty path means that the temporary folder could not be made. The test stops before
        // the preference folders are set from it.
        ASSERT_FALSE(m_folder.Path().empty());
        // Both folders are redirected before the model is initialised, as that reads the settings.
        // They lie under one root, so AnyFileHolds can search both in one pass.
        TlSetUserPreferencesFolder(m_folder.Path() + "/user");
        TlSetSystemPreferencesFolder(m_folder.Path() + "/system");
        PdAppModel::InitializePrinterDriverAppParameters printer;
        // The keychain accounts of the test begin with this queue name, and the second model must
        // be given the same one to find them.
        printer.realPrinterName = L"Office";
        printer.uiPrinterName = L"ORVANTI Dravopress X7700";
        printer.hostName = L"127.0.0.1";
        printer.uiModeFlags = PdAppModel::UiMode_NoDeviceAccess;
        Model().InitializePrinterDriverApp(printer);
        // Initialising the model again comes after the base cleared the recorder, so it is cleared
        // once more.
        m_seams.Clear();
    }
    static bool Focus(wxWindow* window)
    {
        // The focus may arrive only after the window system has answered, so typing has to wait
        // for it. False means that it did not come in time.
        window->SetFocus();
        return YieldUntil([window] { return window->HasFocus(); });
    }
    // Types the secret and its repetition as a user does, then leaves the control.
    void Enter(PdCcPasswordCtrl* control, const wxString& secret, wxWindow* elsewhere)
    {
        ASSERT_TRUE(Focus(control->GetPasswordField()));
        // With the old content selected, the first key replaces it and the secret is not appended
        // to it.
        control->GetPasswordField()->SelectAll();
        TypeText(control->GetPasswordField(), secret);
        Settle();
        // The repeat field has to appear once the secret has been typed. Settle before it gives
        // the control time to show it.
        ASSERT_TRUE(control->GetRepeatField()->IsShown());
        ASSERT_TRUE(Focus(control->GetRepeatField()));
        TypeText(control->GetRepeatField(), secret);
        // Leaving the repeat field completes the entry. The target has to be enabled, or it cannot
        // take the focus.
        ASSERT_TRUE(Focus(elsewhere));
        Settle();
    }

    void TearDown() override
    {
        // The base is torn down while the redirection still holds, so anything written then stays
        // in the temporary folder. The folder itself is a member and goes after this method.
        OptionsPanelTest::TearDown();
        TlSetUserPreferencesFolder(std::string());
        TlSetSystemPreferencesFolder(std::string());
    }
    // Whether a file under the preference folders holds the text.
    bool AnyFileHolds(const std::string& text) const
    {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_folder.Path())) {
            if (!entry.is_regular_file())
                continue;
            // Read as binary and searched as one string, so line ends are not altered and a secret
            // is found wherever it stands in the file.
            std::ifstream file(entry.path(), std::ios::binary);
            // The extra parentheses around the first iterator keep the line from being read as a
            // function declaration.
            const std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            if (content.find(text) != std::string::npos)
                return true;
        }
        return false;
    }

    TempFolder m_folder;
};

TEST_F(OptionsPanelKeyChainTest, TheSnmpSecretsGoToTheKeychainAndComeBackAtTheNextStart)
{
    // Only with the keychain in use: without it the secrets stay in memory.
    Model().SetKeyChain(1);
    // V12 first, because the community field is enabled only under it. With the level at AuthPriv,
    // the switch to V3 further down then enables both password fields at once.
    Model().Set<DtSnmpVersion>(PdSnmpVersion_V12);
    Model().Set<DtSnmpV3SecurityLevel>(PdSnmpV3SecurityLevel_AuthPriv);
    OptionsPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    ShowPage(*panel, OptionsPanel::Page_Snmp);
    // Each secret is left for a field its version keeps enabled.
    Enter(Find<PdCcPasswordCtrl>(*panel, "OPTIONS_PW_SNMPV12READCOMMUNITYNAME"), "office7",
          Find(*panel, "OPTIONS_RB_SNMPVERSION_V12"));
    Model().Set<DtSnmpVersion>(PdSnmpVersion_V3);
    wxWindow* elsewhere = Find(*panel, "OPTIONS_TXT_SNMPV3CONTEXTNAME");
    Enter(Find<PdCcPasswordCtrl>(*panel, "OPTIONS_PW_SNMPV3READUSERAUTHPW"), "authsecret1", elsewhere);
    Enter(Find<PdCcPasswordCtrl>(*panel, "OPTIONS_PW_SNMPV3READUSERPRIVPW"), "privsecret2", elsewhere);
    // The community is still in the model although V3 has since disabled its field.
    EXPECT_STREQ(Model().GetHostData().Member<DtSnmpV12ReadCommunityName>().Val(), "office7");

    // Read directly from the keychain and not through the model, to show where the secrets are. An
    // account is the queue name, a slash and the item, as in Office/SnmpCommunity.
    const TlMacKeyChain keyChain(sc_snmpKeyChainService);
    const struct {
        const char* account;
        const char* secret;
    } items[] = {{"Office/SnmpCommunity", "office7"}, {"Office/SnmpAuthPw", "authsecret1"},
                 {"Office/SnmpPrivPw", "privsecret2"}};
    for (const auto& item : items) {
        std::string stored;
        EXPECT_EQ(keyChain.GetPassword(std::string(item.account), stored), errSecSuccess) << item.account;
        EXPECT_EQ(stored, item.secret) << item.account;
        // With the text in no file under the preference folders, the keychain is the place the
        // second model below can get it from.
        EXPECT_FALSE(AnyFileHolds(item.secret)) << item.account;
    }
    EXPECT_TRUE(std::filesystem::exists(m_folder.Path())) << "the settings were written somewhere";

    // A second model in the same process plays the next start. It is told the queue name but no
    // secret, so the values it shows have to come from storage.
    PdAppModel next;
    PdAppModel::InitializePrinterDriverAppParameters printer;
    printer.realPrinterName = L"Office";
    printer.uiModeFlags = PdAppModel::UiMode_NoDeviceAccess;
    next.InitializePrinterDriverApp(printer);
    EXPECT_STREQ(next.GetHostData().Member<DtSnmpV12ReadCommunityName>().Val(), "office7");
    EXPECT_STREQ(next.GetHostData().Member<DtSnmpV3ReadUserAuthPw>().Val(), "authsecret1");
    EXPECT_STREQ(next.GetHostData().Member<DtSnmpV3ReadUserPrivPw>().Val(), "privsecret2");
    // Keychain items outlast the test object, so they are removed here; a later run could
    // otherwise pass on what this one left.
    for (const auto& item : items)
        keyChain.RemovePassword(std::string(item.account));
}

}  // namespace
