#include "ui/panels/color_management_panel.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "app_model/device_data/app_model_seams.h"
#include "app_model/device_data/paper_profile_adaption.h"
#include "app_model/device_data/tests/scripted_device.h"
#include "app_model/set/set_operation.h"
#include "core/text_table/text_table.h"
#include "tests/support/gui/screenshot.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_device/device_routing.h"
#include "ui/controls/bound_check_radio.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/mismatch_panel.h"
#include "ui/panels/constraint_icon.h"
#include "ui/panels/general_panel_offers.h"
#include "ui/panels/tests/panel_test_support.h"
#include "ui/widgets/bitmap_button.h"
#include "ui/widgets/window_helpers.h"
#include "ui/widgets/xml_resources.h"
#include "util/config/preference_folders.h"

namespace {

using Kind = PdColorProfileData::ProfileType_e;
using Flags = ColorManagementFeatureFlags_e;

PdColorProfileData Profile(Kind kind, const char* name)
{
    PdColorProfileData profile;
    profile.Set(kind, name);
    return profile;
}

// The printer of these tests: two device links of each colour space, two tone curves, a source,
// a target and a printer profile, an alternative table.
PdColorProfiles_t PrinterProfiles()
{
    return {Profile(PdColorProfileData::ProfileType_RgbDeviceLink, "RGB link A"),
            Profile(PdColorProfileData::ProfileType_RgbDeviceLink, "RGB link B"),
            Profile(PdColorProfileData::ProfileType_CmykDeviceLink, "CMYK link A"),
            Profile(PdColorProfileData::ProfileType_CmykDeviceLink, "CMYK link B"),
            Profile(PdColorProfileData::ProfileType_RgbSource, "sRGB"),
            Profile(PdColorProfileData::ProfileType_CmykTarget, "Coated"),
            Profile(PdColorProfileData::ProfileType_Printer, "Press"),
            Profile(PdColorProfileData::ProfileType_ToneCurve, "Soft"),
            Profile(PdColorProfileData::ProfileType_ToneCurve, "Hard"),
            Profile(PdColorProfileData::ProfileType_AlternativeColorTable, "Corporate")};
}

// The printer's defaults: every optional setting and the source conversion with its profiles.
PdColorManagementDefaults PrinterDefaults()
{
    PdColorManagementDefaults defaults;
    defaults.SetRGBConversion(2);
    defaults.SetRGBSourceProfile("sRGB");
    defaults.SetCMYKConversion(2);
    defaults.SetCMYKSimulationProfile("Coated");
    defaults.SetDestinationProfile("Press");
    defaults.SetPureBlack(PdPureBlack_Text);
    defaults.SetBlackOverprint(PdBlackOverprint_True);
    defaults.SetCompositeOverprint(PdCompositeOverprint_Off);
    defaults.SetGrayReplacementRgb(PdGrayReplacementRgb_Off);
    defaults.SetGrayReplacementCmyk(PdGrayReplacementCmyk_Off);
    defaults.SetSpotColor(PdSpotColor_True);
    defaults.SetUseEmbeddedProfileRgb(PdUseEmbeddedProfileRgb_True);
    defaults.SetUseEmbeddedProfileCmyk(PdUseEmbeddedProfileCmyk_False);
    defaults.SetRGBSimulation(PdRGBSimulation_False);
    defaults.SetPdfxOutputIntent(PdPdfxOutputIntent_False);
    defaults.SetToneCurveImage("Soft");
    defaults.SetToneCurveTextGraphics("Hard");
    defaults.SetAlternativeColorTable("Corporate");
    return defaults;
}

template <class Dt>
bool HasFlag(const PdAppModel& model, Flags flag)
{
    return model.GetColorManagementDefaults().Entry<Dt>().flags.IsSet(flag);
}

// The notification passes of a test: the features each told of, in order.
std::vector<std::list<PdDataTraitReference>>& Passes()
{
    static std::vector<std::list<PdDataTraitReference>> s_passes;
    return s_passes;
}
bool RecordPass(PdAppSeamCall& call)
{
    if (std::string(call.name) == "UpdateBoundListeners" && call.changed != nullptr)
        Passes().push_back(*call.changed);
    call.askDevice = true;
    return false;
}

// The panel as the main dialog makes it: from its layout object, hidden, pre-initialised, then
// initialised and activated as its first activation does, the model's state put back afterwards.
class ColorManagementPanelTest : public PanelGuiTest {
protected:
    void SetUp() override
    {
        PanelGuiTest::SetUp();
        if (HasFatalFailure())
            return;
        EnsureApplicationResources();
        // The gathers rewrite the printer's caches, which a later read takes: they go to folders
        // of the test's own.
        ASSERT_FALSE(m_preferences.Path().empty());
        TlSetUserPreferencesFolder(m_preferences.Path() + "/user");
        TlSetSystemPreferencesFolder(m_preferences.Path() + "/system");
        m_savedRecord = m_model->GetCoreData();
        m_savedModes = m_model->GetUiModeFlags();
        m_savedHost = m_model->GetHostData();
        m_model->GetColorProfileList().clear();
        m_model->GetColorManagementDefaults() = PdColorManagementDefaults();
        m_host = std::make_unique<TestPanelHost>(m_app);
        m_frame->SetSizer(new wxBoxSizer(wxVERTICAL));
        Passes().clear();
    }
    void TearDown() override
    {
        PdSetAppSeamObserver(nullptr);
        if (PdTestUiApp* app = PdGetTestUiApp())
            app->SetPanelWindow(PdColorManagementPanelAccess::sc_panelClassName, nullptr);
        PanelGuiTest::TearDown();
        if (m_model == nullptr)
            return;
        m_model->GetColorProfileList().clear();
        m_model->GetColorManagementDefaults() = PdColorManagementDefaults();
        m_model->SetUiModeFlags(m_savedModes);
        m_model->GetHostData() = m_savedHost;
        m_model->SetPlatformDataAndCoreData(nullptr, &m_savedRecord, {});
        TlSetUserPreferencesFolder("");
        TlSetSystemPreferencesFolder("");
    }

    // Without `initialize` the panel is made and loaded only, as before its first activation.
    ColorManagementPanel* MakePanel(bool initialize = true)
    {
        auto* panel = dynamic_cast<ColorManagementPanel*>(wxCreateDynamicObject("ColorManagementPanel"));
        if (panel == nullptr) {
            ADD_FAILURE() << "the class runtime does not know the panel";
            return nullptr;
        }
        m_host->Add(panel, nullptr);
        bool loaded = false;
        {
            TlXmlResourceLocker resources = TlXmlResourceGet();
            loaded = resources->LoadPanel(panel, m_frame.get(), "ColorManagementPanel");
        }
        if (!loaded) {
            delete panel;
            ADD_FAILURE() << "the layout does not load";
            return nullptr;
        }
        // Its scrolling pages as the settings dialog prepares them.
        TlPrepareScrollingPages(*panel);
        PdGetTestUiApp()->SetPanelWindow(PdColorManagementPanelAccess::sc_panelClassName, panel);
        m_frame->GetSizer()->Add(panel, 1, wxEXPAND);
        panel->Hide();
        panel->PreInitialize();
        if (initialize)
            panel->Initialize();
        panel->Show();
        if (initialize)
            panel->Activate(true);
        // The room of the main dialog's panel area at least: the pages scroll, and their best
        // height shows none of their rows.
        wxSize size = panel->GetBestSize();
        size.IncTo(wxSize(746, 516));
        m_frame->SetClientSize(size);
        m_frame->Layout();
        // The toolkit places the windows once the loop runs: before, a pointer would miss them.
        EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
        m_panel = panel;
        return panel;
    }

    // The printer answers the next gather as the test says; nothing means it does not answer.
    void PrinterAnswers(std::optional<PdColorProfiles_t> profiles, std::optional<PdColorManagementDefaults> defaults)
    {
        m_device.emplace();
        m_device->colorProfiles = std::move(profiles);
        m_device->colorDefaults = std::move(defaults);
    }
    // A click as a user makes it.
    void ClickOn(wxWindow* window)
    {
        ASSERT_NE(window, nullptr);
        MovePointerTo(window);
        ClickLeft();
        EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    }
    void ClickGather() { ClickOn(m_panel->GetGatherButton()); }
    // The link buttons sit on the RGB and CMYK pages: the user shows the page first.
    void ClickLinkButton(TlCcBitmapButton* button)
    {
        ASSERT_NE(button, nullptr);
        const ColorManagementPanel::Page_e page = button == m_panel->GetRgbLinkButton()
                                                      ? ColorManagementPanel::Page_Rgb
                                                      : ColorManagementPanel::Page_Cmyk;
        m_panel->GetNotebook()->SetSelection(static_cast<std::size_t>(m_panel->GetPageIndex(page)));
        EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
        ClickOn(button);
    }
    int IndicatorState() const { return m_panel->GetResultIndicator()->GetState(); }
    wxString StateText() const { return m_panel->GetDefaultsStateText()->GetLabel(); }

    template <class T>
    T* Find(const wxString& name) const
    {
        return m_panel->FindInPanel<T>(name);
    }
    PdCcMismatchPanel* Marker(const char* feature) const
    {
        return Find<PdCcMismatchPanel>(wxString("COLORMANAGEMENT_PNL_MISMATCH_") + feature);
    }
    // The markers lit, by their names' feature part.
    std::vector<std::string> LitMarkers() const
    {
        std::list<wxWindow*> markers;
        TlGetAllSpecificChildren(m_panel, wxCLASSINFO(PdCcMismatchPanel), markers);
        std::vector<std::string> lit;
        for (wxWindow* window : markers)
            if (static_cast<PdCcMismatchPanel*>(window)->GetState() == PdCcMismatchPanel::Mismatch)
                lit.push_back(window->GetName().Mid(29).utf8_string());
        std::sort(lit.begin(), lit.end());
        return lit;
    }
    // A user's choice of the item with that code in the feature's choice.
    void Choose(const char* featureName, const char* code)
    {
        auto* choice = Find<PdCcChoice>(wxString("COLORMANAGEMENT_CH_") + featureName);
        ASSERT_NE(choice, nullptr) << featureName;
        const int item = choice->FindByValue(code);
        ASSERT_NE(item, wxNOT_FOUND) << code;
        choice->SetSelection(item, true);
    }
    void Toggle(const char* checkBoxName)
    {
        auto* box = Find<PdCcCheckBox>(wxString("COLORMANAGEMENT_CHK_") + checkBoxName);
        ASSERT_NE(box, nullptr) << checkBoxName;
        box->SetValue(!box->GetValue());
        wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
        event.SetEventObject(box);
        event.SetInt(box->GetValue() ? 1 : 0);
        box->ProcessWindowEvent(event);
    }
    // A user's click on the radio button.
    void Click(const char* radioButtonName)
    {
        auto* button = Find<PdCcRadioButton>(wxString("COLORMANAGEMENT_RB_") + radioButtonName);
        ASSERT_NE(button, nullptr) << radioButtonName;
        button->SetValue(true);
        wxCommandEvent event(wxEVT_RADIOBUTTON, button->GetId());
        event.SetEventObject(button);
        event.SetInt(1);
        button->ProcessWindowEvent(event);
    }
    // Colour management by the printer with the optional settings the user's own: the panel's
    // markers then compare those with the printer's defaults.
    void OwnOptionalSettings()
    {
        m_model->Set<DtColorManagement>(PdColorManagement_UsePrinterDefault);
        m_model->Set<DtUseColorDefaultOptionalSettings>(PdUseColorDefaultOptionalSettings_False);
    }
    template <class Dt>
    std::string Stored() const
    {
        return PdMember<Dt>(*m_model).Val();
    }
    template <class Dt>
    void Store(const char* text)
    {
        m_model->Set<Dt>(text);
    }

    std::unique_ptr<TestPanelHost> m_host;
    ColorManagementPanel* m_panel = nullptr;
    std::optional<ScriptedDevice> m_device;

private:
    TempFolder m_preferences;
    PdCoreData m_savedRecord;
    PdAppModel::UiModeFlags_t m_savedModes;
    PdAppModel::HostData m_savedHost;
};

// ---- The panel ----

TEST_F(ColorManagementPanelTest, FourPagesWithTheirTabTextsAndTheLocalisedGroups)
{
    ASSERT_NE(MakePanel(), nullptr);
    wxBookCtrlBase* notebook = m_panel->GetNotebook();
    ASSERT_NE(notebook, nullptr);
    ASSERT_EQ(notebook->GetPageCount(), 4u);
    const struct {
        ColorManagementPanel::Page_e page;
        std::uint64_t textId;
        const char* text;
    } pages[] = {
        {ColorManagementPanel::Page_Rgb, 1369, "RGB"},
        {ColorManagementPanel::Page_Cmyk, 1370, "CMYK"},
        {ColorManagementPanel::Page_PrinterProfile, 1311, "Printer Profile"},
        {ColorManagementPanel::Page_OptionalSettings, 1371, "Optional Settings"},
    };
    for (const auto& page : pages) {
        ASSERT_EQ(m_panel->GetPageIndex(page.page), static_cast<int>(page.page));
        EXPECT_EQ(notebook->GetPageText(static_cast<std::size_t>(page.page)), m_app->Localize(page.textId));
        EXPECT_EQ(m_app->Localize(page.textId), page.text);
    }
    // The layout's own words give way to the table's.
    EXPECT_EQ(Find<wxStaticBox>("COLORMANAGEMENT_GRP_RENDERINGINTENT")->GetLabel(), "Rendering");
    EXPECT_EQ(Find<wxStaticBox>("COLORMANAGEMENT_GRP_TONECURVE")->GetLabel(), m_app->Localize(744));
    EXPECT_EQ(m_panel->GetGatherButton()->GetLabel(), "Acquire Color Management Data");
    EXPECT_EQ(m_panel->GetPanelBaseName(), "COLORMANAGEMENT");
    EXPECT_EQ(m_panel->GetRgbLinkButton()->GetStoredToolTip(), "Synchronize Profile Settings");
    EXPECT_EQ(m_panel->GetCmykLinkButton()->GetStoredToolTip(), m_app->Localize(1996));
}

// The profile choices of the conversions and the printer profile share their rows with their labels,
// and the optional settings' alternative colour table and gray replacements take the room their
// rows leave: each shows every value it offers whole, the longest among them ("Image Controller
// Default" was cut as "Image Controller Defa…", Japanese's "Text/Graphics/Image" likewise), in US
// English, in the longer German and French and in Japanese.
TEST_F(ColorManagementPanelTest, TheProfileAndOptionalChoicesShowTheirValuesWholeInEachLanguage)
{
    ASSERT_NE(MakePanel(), nullptr);
    wxBookCtrlBase* notebook = m_panel->GetNotebook();
    ASSERT_NE(notebook, nullptr);
    const struct {
        ColorManagementPanel::Page_e page;
        const char* choice;
        const wchar_t* longest;  // the key of the value that was cut
    } choices[] = {
        {ColorManagementPanel::Page_Rgb, "COLORMANAGEMENT_CH_RGBSOURCEPROFILE", L"L10N_OPT_RGBSOURCEPROFILE_PRINTERDEFAULT"},
        {ColorManagementPanel::Page_Cmyk, "COLORMANAGEMENT_CH_CMYKSIMULATIONPROFILE",
         L"L10N_OPT_CMYKSIMULATIONPROFILE_PRINTERDEFAULT"},
        {ColorManagementPanel::Page_PrinterProfile, "COLORMANAGEMENT_CH_DESTINATIONPROFILE",
         L"L10N_OPT_DESTINATIONPROFILE_PRINTERDEFAULT"},
        {ColorManagementPanel::Page_OptionalSettings, "COLORMANAGEMENT_CH_ALTERNATIVECOLORTABLE",
         L"L10N_OPT_ALTERNATIVECOLORTABLE_PRINTERDEFAULT"},
        {ColorManagementPanel::Page_OptionalSettings, "COLORMANAGEMENT_CH_GRAYREPLACEMENTRGB",
         L"L10N_OPT_GRAYREPLACEMENTRGB_ALL"},
        {ColorManagementPanel::Page_OptionalSettings, "COLORMANAGEMENT_CH_GRAYREPLACEMENTCMYK",
         L"L10N_OPT_GRAYREPLACEMENTCMYK_ALL"},
    };
    for (const PdLanguage_e language :
         {PdLanguage_USEnglish, PdLanguage_German, PdLanguage_French, PdLanguage_Japanese}) {
        SCOPED_TRACE(static_cast<int>(language));
        m_model->SetLanguage(language);
        for (const auto& entry : choices) {
            SCOPED_TRACE(entry.choice);
            notebook->SetSelection(static_cast<std::size_t>(entry.page));
            m_frame->Layout();
            // The page keeps its size through a language switch: only its own layout gives its
            // rows' choices the room their new texts leave.
            notebook->GetCurrentPage()->Layout();
            EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
            auto* choice = Find<wxChoice>(entry.choice);
            ASSERT_NE(choice, nullptr);
            ASSERT_GT(choice->GetCount(), 0u);
            EXPECT_NE(choice->FindString(m_app->Localize(PdTextTable::FindI18nIdForKey(entry.longest))), wxNOT_FOUND);
            for (unsigned int item = 0; item < choice->GetCount(); ++item) {
                const wxString text = choice->GetString(item);
                EXPECT_LE(choice->GetSizeFromTextSize(choice->GetTextExtent(text).GetWidth()).GetWidth(),
                          choice->GetSize().GetWidth())
                    << text;
            }
        }
    }
    m_model->SetLanguage(PdLanguage_USEnglish);
}

// A gather that answers shows success and sets the job to the printer's defaults at once.
TEST_F(ColorManagementPanelTest, AGatherThatAnswersShowsSuccessAndAppliesTheDefaults)
{
    ASSERT_NE(MakePanel(), nullptr);
    m_model->Set<DtPureBlack>(PdPureBlack_Off);
    m_model->Set<DtUseColorDefaultOptionalSettings>(PdUseColorDefaultOptionalSettings_True);
    EXPECT_FALSE(m_panel->GetDefaultsStateText()->IsShown()) << "no default of the printer yet";
    EXPECT_EQ(IndicatorState(), TlCcSuccessFailurePanel::State_None);
    PrinterAnswers(PrinterProfiles(), PrinterDefaults());

    ClickGather();
    EXPECT_EQ(m_device->queries, (std::vector<std::string>{"colour profiles", "colour defaults"}));
    EXPECT_EQ(IndicatorState(), TlCcSuccessFailurePanel::State_Success);
    EXPECT_TRUE(m_panel->GetGatherButton()->IsEnabled());
    EXPECT_EQ(m_model->GetCoreData().Member<DtPureBlack>().Val(), PdPureBlack_Text);
    EXPECT_EQ(Stored<DtToneCurveImage>(), "Soft");
    EXPECT_EQ(Stored<DtAlternativeColorTable>(), "Corporate");
    EXPECT_EQ(Stored<DtRGBSourceProfile>(), "sRGB");
    // The profile choices list the printer's profiles.
    auto* curves = Find<PdCcColorProfileChoice>("COLORMANAGEMENT_CH_TONECURVEIMAGE");
    ASSERT_NE(curves, nullptr);
    EXPECT_EQ(curves->GetCount(), 3u);
    EXPECT_EQ(curves->GetStringSelection(), "Soft");
    ASSERT_TRUE(m_panel->GetDefaultsStateText()->IsShown());
    EXPECT_EQ(StateText(), "The current settings match the Image Controller defaults.");
    EXPECT_EQ(m_panel->GetDefaultsStateText()->GetForegroundColour(), wxColour(0, 211, 0));

    // The next activation starts with an empty indicator.
    m_panel->Activate(false);
    EXPECT_EQ(IndicatorState(), TlCcSuccessFailurePanel::State_None);
}

// A printer that does not answer leaves the job and the defaults as they were: the indicator's
// failure is the only sign. The profiles decide the indicator: a printer that answers them but not
// the defaults shows success, its defaults stay those it supplied before, and the job takes them.
TEST_F(ColorManagementPanelTest, AnUnreachablePrinterShowsFailureAndTheProfilesDecideTheIndicator)
{
    const struct {
        const char* what;
        bool profilesAnswer;
    } cases[] = {{"unreachable", false}, {"defaults time out", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_model->GetColorManagementDefaults() = PdColorManagementDefaults();
        m_model->GetColorManagementDefaults().SetPureBlack(PdPureBlack_Text);
        m_model->Set<DtUseColorDefaultOptionalSettings>(PdUseColorDefaultOptionalSettings_True);
        m_model->Set<DtPureBlack>(PdPureBlack_Off);
        const PdColorManagementDefaults before = m_model->GetColorManagementDefaults();
        ColorManagementPanel* panel = MakePanel();
        ASSERT_NE(panel, nullptr);
        PrinterAnswers(c.profilesAnswer ? std::optional<PdColorProfiles_t>(PrinterProfiles()) : std::nullopt,
                       std::nullopt);
        ClickGather();
        EXPECT_EQ(IndicatorState(), c.profilesAnswer ? TlCcSuccessFailurePanel::State_Success
                                                     : TlCcSuccessFailurePanel::State_Failure);
        EXPECT_EQ(m_model->GetCoreData().Member<DtPureBlack>().Val(),
                  c.profilesAnswer ? PdPureBlack_Text : PdPureBlack_Off);
        EXPECT_EQ(m_model->GetColorManagementDefaults().PureBlack.value.Val(), before.PureBlack.value.Val());
        EXPECT_TRUE(HasFlag<DtPureBlack>(*m_model, Flags::FromDevice));
        EXPECT_TRUE(m_panel->GetGatherButton()->IsEnabled());
        panel->Destroy();
    }
}

TEST_F(ColorManagementPanelTest, ReadOnlyDisablesTheGather)
{
    m_model->SetUiModeFlags(PdAppModel::UiModeFlags_t(PdAppModel::UiMode_ReadOnly));
    ASSERT_NE(MakePanel(), nullptr);
    EXPECT_FALSE(m_panel->GetGatherButton()->IsEnabled());
    PrinterAnswers(PrinterProfiles(), PrinterDefaults());
    wxCommandEvent click(wxEVT_BUTTON, m_panel->GetGatherButton()->GetId());
    m_panel->OnGatherClicked(click);
    EXPECT_TRUE(m_device->queries.empty());
    EXPECT_EQ(IndicatorState(), TlCcSuccessFailurePanel::State_None);
}

// Hidden until the printer supplied a default; then the match in green, a difference in orange.
TEST_F(ColorManagementPanelTest, TheStateTextSaysWhetherTheJobMatchesThePrintersDefaults)
{
    ASSERT_NE(MakePanel(), nullptr);
    OwnOptionalSettings();
    EXPECT_FALSE(m_panel->GetDefaultsStateText()->IsShown());
    PrinterAnswers(PrinterProfiles(), PrinterDefaults());
    ClickGather();
    ASSERT_TRUE(m_panel->GetDefaultsStateText()->IsShown());
    EXPECT_EQ(StateText(), m_app->Localize(1011));
    EXPECT_EQ(StateText(), "The current settings do not match the Image Controller defaults.");
    EXPECT_EQ(m_panel->GetDefaultsStateText()->GetForegroundColour(), wxColour(255, 128, 0));

    // Taking the defaults for the optional settings matches them.
    Toggle("USECOLORDEFAULTOPTIONALSETTINGS");
    EXPECT_EQ(m_model->GetCoreData().Member<DtUseColorDefaultOptionalSettings>().Val(), 1);
    EXPECT_EQ(StateText(), m_app->Localize(1010));
    EXPECT_EQ(m_panel->GetDefaultsStateText()->GetForegroundColour(), wxColour(0, 211, 0));
}

// With the printer's colour management each optional setting that differs from the printer's
// default shows its marker; with manual settings none does, whatever the differences.
TEST_F(ColorManagementPanelTest, MarkersLightForTheMismatchedOptionalSettingsOnlyWithoutManualSettings)
{
    ASSERT_NE(MakePanel(), nullptr);
    PrinterAnswers(PrinterProfiles(), PrinterDefaults());
    ClickGather();
    OwnOptionalSettings();
    EXPECT_TRUE(LitMarkers().empty());
    Choose("PUREBLACK", "2");
    Choose("TONECURVETEXTGRAPHICS", "Soft");
    Toggle("USEEMBEDDEDPROFILECMYK");
    EXPECT_EQ(LitMarkers(), (std::vector<std::string>{"PUREBLACK", "TONECURVETEXTGRAPHICS", "USEEMBEDDEDPROFILECMYK"}));
    EXPECT_EQ(Marker("PUREBLACK")->GetTextId(), ColorManagementPanel::sc_markerTextId);
    EXPECT_EQ(Marker("PUREBLACK")->GetToolTipText(), "The setting does not match the Image Controller default.");
    // The spot colour lights the marker it shares with its table.
    Toggle("SPOTCOLOR");
    EXPECT_EQ(LitMarkers(),
              (std::vector<std::string>{"PUREBLACK", "SPOTCOLOR", "TONECURVETEXTGRAPHICS", "USEEMBEDDEDPROFILECMYK"}));

    Click("COLORMANAGEMENT_MANUAL");
    EXPECT_EQ(m_model->GetCoreData().Member<DtColorManagement>().Val(), PdColorManagement_Manual);
    EXPECT_TRUE(LitMarkers().empty());
    Click("COLORMANAGEMENT_USEPRINTERDEFAULT");
    EXPECT_EQ(LitMarkers().size(), 4u) << "the differences stay";
}

// The screenshots: each page with the markers of the optional settings lit.
TEST_F(ColorManagementPanelTest, EveryPageWithMarkersLit)
{
    ASSERT_NE(MakePanel(), nullptr);
    PrinterAnswers(PrinterProfiles(), PrinterDefaults());
    ClickGather();
    OwnOptionalSettings();
    Choose("PUREBLACK", "2");
    Choose("GRAYREPLACEMENTRGB", "TEXTGRAPHICS");
    Toggle("BLACKOVERPRINT");
    Toggle("RGBSIMULATION");
    Choose("ALTERNATIVECOLORTABLE", "OFF");
    ASSERT_EQ(LitMarkers().size(), 5u);
    const char* names[] = {"rgb", "cmyk", "printer_profile", "optional_settings"};
    for (int page = 0; page < ColorManagementPanel::Page_Count; ++page) {
        m_panel->GetNotebook()->ChangeSelection(static_cast<std::size_t>(page));
        m_frame->Layout();
        EXPECT_FALSE(PdSaveScreenshot(m_frame.get(), std::string("color_management_") + names[page]).empty());
    }
}

TEST_F(ColorManagementPanelTest, SwitchingToThePrintersColourManagementShowsTheOptionalSettings)
{
    m_model->Set<DtColorManagement>(PdColorManagement_Manual);
    ASSERT_NE(MakePanel(), nullptr);
    wxBookCtrlBase* notebook = m_panel->GetNotebook();
    for (int page : {ColorManagementPanel::Page_Rgb, ColorManagementPanel::Page_Cmyk,
                     ColorManagementPanel::Page_PrinterProfile}) {
        SCOPED_TRACE(page);
        m_model->Set<DtColorManagement>(PdColorManagement_Manual);
        notebook->ChangeSelection(static_cast<std::size_t>(page));
        Click("COLORMANAGEMENT_USEPRINTERDEFAULT");
        EXPECT_EQ(m_model->GetCoreData().Member<DtColorManagement>().Val(), PdColorManagement_UsePrinterDefault);
        EXPECT_EQ(notebook->GetSelection(), ColorManagementPanel::Page_OptionalSettings);
    }
    // Manual settings leave the page the user is on.
    m_model->Set<DtColorManagement>(PdColorManagement_Manual);
    notebook->ChangeSelection(ColorManagementPanel::Page_Cmyk);
    m_model->Set<DtRGBConversion>(PdRGBConversion_DeviceLink);
    EXPECT_EQ(notebook->GetSelection(), ColorManagementPanel::Page_Cmyk);
}

// The defaults that apply may depend on the paper: a change of the main paper profile compares
// the job again.
TEST_F(ColorManagementPanelTest, AMainPaperProfileChangeRefreshesTheTextAndTheMarkers)
{
    ASSERT_NE(MakePanel(), nullptr);
    PrinterAnswers(PrinterProfiles(), PrinterDefaults());
    ClickGather();
    OwnOptionalSettings();
    ASSERT_TRUE(LitMarkers().empty());
    // The defaults change behind the panel's back; nothing shows it yet.
    m_model->GetColorManagementDefaults().SetPureBlack(PdPureBlack_Off);
    EXPECT_TRUE(LitMarkers().empty());
    EXPECT_EQ(StateText(), m_app->Localize(1010));

    PdPaperProfiles_t papers;
    papers.emplace_back();
    papers.back().number = 3;
    std::strcpy(papers.back().name, "Coated");
    m_model->GetPaperProfileList() = papers;
    m_model->SetPaperProfile<DtMainPaperProfileIndex>(&papers.back(), 0, 0, PdAppModel::AutoUndoRecord);
    ASSERT_EQ(m_model->GetCoreData().Member<DtMainPaperProfileIndex>().Val(), 3u);
    EXPECT_EQ(LitMarkers(), (std::vector<std::string>{"PUREBLACK"}));
    EXPECT_EQ(StateText(), m_app->Localize(1011));
    m_model->GetPaperProfileList().clear();
}

// ---- Overwritten by the user ----

// A hand change of a setting whose default the printer supplied marks that default overwritten,
// whichever control it is made with.
TEST_F(ColorManagementPanelTest, AHandChangeMarksThePrintersDefaultOverwritten)
{
    ASSERT_NE(MakePanel(), nullptr);
    PrinterAnswers(PrinterProfiles(), PrinterDefaults());
    ClickGather();
    OwnOptionalSettings();
    m_model->Set<DtColorManagement>(PdColorManagement_Manual);
    EXPECT_FALSE(HasFlag<DtPureBlack>(*m_model, Flags::OverwrittenByUi));
    Choose("PUREBLACK", "0");
    EXPECT_TRUE(HasFlag<DtPureBlack>(*m_model, Flags::OverwrittenByUi));
    EXPECT_TRUE(HasFlag<DtPureBlack>(*m_model, Flags::FromDevice));

    Toggle("BLACKOVERPRINT");
    EXPECT_TRUE(HasFlag<DtBlackOverprint>(*m_model, Flags::OverwrittenByUi));

    Choose("TONECURVEIMAGE", "Hard");
    EXPECT_TRUE(HasFlag<DtToneCurveImage>(*m_model, Flags::OverwrittenByUi));

    // The conversions' radio buttons.
    Click("RGBCONVERSION_OFF");
    EXPECT_EQ(m_model->GetCoreData().Member<DtRGBConversion>().Val(), PdRGBConversion_Off);
    EXPECT_TRUE(HasFlag<DtRGBConversion>(*m_model, Flags::OverwrittenByUi));

    // The spot-colour table's default never comes from the printer: nothing to overwrite.
    Toggle("SPOTCOLOR");
    EXPECT_TRUE(HasFlag<DtSpotColor>(*m_model, Flags::OverwrittenByUi));
    EXPECT_EQ(m_model->GetColorManagementDefaults().SpotColorTable.flags.Get(), 0u);
    // Those the user left alone are the printer's still.
    EXPECT_FALSE(HasFlag<DtCompositeOverprint>(*m_model, Flags::OverwrittenByUi));
    EXPECT_FALSE(HasFlag<DtCMYKConversion>(*m_model, Flags::OverwrittenByUi));
}

// What the program changes, in a Set or while gathering, never counts as the user's.
TEST_F(ColorManagementPanelTest, ChangesDuringASetOrAGatherNeverMarkADefaultOverwritten)
{
    // A record whose tone curve the printer does not have: the gather's refresh replaces it with a
    // selection event of the choice.
    Store<DtToneCurveImage>("Old curve");
    ASSERT_NE(MakePanel(), nullptr);
    OwnOptionalSettings();
    PdColorManagementDefaults defaults = PrinterDefaults();
    PrinterAnswers(PrinterProfiles(), defaults);
    auto* curves = Find<PdCcColorProfileChoice>("COLORMANAGEMENT_CH_TONECURVEIMAGE");
    int events = 0;
    curves->Bind(wxEVT_CHOICE, [&events](wxCommandEvent& event) {
        ++events;
        event.Skip();
    });
    ClickGather();
    EXPECT_GT(events, 0) << "the choice wrote its replacement through its event";
    EXPECT_EQ(Stored<DtToneCurveImage>(), "Soft");
    EXPECT_FALSE(HasFlag<DtToneCurveImage>(*m_model, Flags::OverwrittenByUi));

    // A Set of a value the list does not offer: the replacement is made inside the Set.
    events = 0;
    Store<DtToneCurveImage>("Another old curve");
    EXPECT_GT(events, 0);
    EXPECT_EQ(Stored<DtToneCurveImage>(), "Soft");
    EXPECT_FALSE(HasFlag<DtToneCurveImage>(*m_model, Flags::OverwrittenByUi));
    m_model->Set<DtPureBlack>(PdPureBlack_Off);
    EXPECT_FALSE(HasFlag<DtPureBlack>(*m_model, Flags::OverwrittenByUi));
}

// A new record: the user's overwrites no longer count and the job takes the defaults again.
TEST_F(ColorManagementPanelTest, SettingsLoadedClearsTheOverwritesAndAppliesTheDefaults)
{
    ASSERT_NE(MakePanel(), nullptr);
    PrinterAnswers(PrinterProfiles(), PrinterDefaults());
    ClickGather();
    m_model->Set<DtUseColorDefaultOptionalSettings>(PdUseColorDefaultOptionalSettings_True);
    Choose("PUREBLACK", "0");
    ASSERT_TRUE(HasFlag<DtPureBlack>(*m_model, Flags::OverwrittenByUi));

    m_panel->SettingsLoaded(false);
    EXPECT_TRUE(HasFlag<DtPureBlack>(*m_model, Flags::OverwrittenByUi)) << "nothing was loaded";
    EXPECT_EQ(m_model->GetCoreData().Member<DtPureBlack>().Val(), PdPureBlack_Off);

    m_panel->SettingsLoaded(true);
    PdForEachColorManagementEntry([this](auto info) {
        using Dt = typename decltype(info)::Trait_t;
        EXPECT_FALSE(HasFlag<Dt>(*m_model, Flags::OverwrittenByUi)) << Dt::GetFeatureName();
    });
    EXPECT_TRUE(HasFlag<DtPureBlack>(*m_model, Flags::FromDevice));
    EXPECT_EQ(m_model->GetCoreData().Member<DtPureBlack>().Val(), PdPureBlack_Text);
}

// ---- The link buttons ----

TEST_F(ColorManagementPanelTest, TheLinkButtonsStartReleasedAndPressingOneCopiesTheImageProfile)
{
    ASSERT_NE(MakePanel(), nullptr);
    PrinterAnswers(PrinterProfiles(), std::nullopt);
    ClickGather();
    m_model->Set<DtColorManagement>(PdColorManagement_Manual);
    m_model->Set<DtRGBConversion>(PdRGBConversion_DeviceLink);
    Choose("RGBDEVICELINKPROFILEIMAGE", "RGB link A");
    Choose("RGBDEVICELINKPROFILEGRAPHICS", "RGB link B");
    TlCcBitmapButton* rgb = m_panel->GetRgbLinkButton();
    TlCcBitmapButton* cmyk = m_panel->GetCmykLinkButton();
    ASSERT_NE(rgb, nullptr);
    ASSERT_NE(cmyk, nullptr);
    EXPECT_FALSE(rgb->IsSelected());
    EXPECT_FALSE(cmyk->IsSelected());
    EXPECT_TRUE(rgb->IsToggleAllowed());
    ASSERT_TRUE(rgb->IsEnabled());

    ClickLinkButton(rgb);
    EXPECT_TRUE(rgb->IsSelected());
    EXPECT_EQ(Stored<DtRGBDeviceLinkProfileGraphics>(), "RGB link A");
    EXPECT_EQ(Stored<DtRGBDeviceLinkProfileText>(), "RGB link A");
    EXPECT_EQ(m_model->IsInSet().second, PdAppModel::AutoUndoApplyToHistory);
    EXPECT_FALSE(cmyk->IsSelected());

    // Releasing copies again, which leaves the three as they are.
    ClickLinkButton(rgb);
    EXPECT_FALSE(rgb->IsSelected());
    EXPECT_EQ(Stored<DtRGBDeviceLinkProfileImage>(), "RGB link A");
    EXPECT_EQ(Stored<DtRGBDeviceLinkProfileGraphics>(), "RGB link A");
    EXPECT_EQ(Stored<DtRGBDeviceLinkProfileText>(), "RGB link A");
}

// While pressed a choice in the group sets all three in one change for the whole history; an
// update that leaves them unequal releases the button.
TEST_F(ColorManagementPanelTest, WhilePressedAChoiceSetsTheGroupInOneChange)
{
    ASSERT_NE(MakePanel(), nullptr);
    PrinterAnswers(PrinterProfiles(), std::nullopt);
    ClickGather();
    m_model->Set<DtColorManagement>(PdColorManagement_Manual);
    m_model->Set<DtCMYKConversion>(PdCMYKConversion_DeviceLink);
    TlCcBitmapButton* cmyk = m_panel->GetCmykLinkButton();
    ClickLinkButton(cmyk);
    ASSERT_TRUE(cmyk->IsSelected());

    PdSetAppSeamObserver(&RecordPass);
    Choose("CMYKDEVICELINKPROFILETEXT", "CMYK link B");
    PdSetAppSeamObserver(nullptr);
    EXPECT_EQ(Stored<DtCMYKDeviceLinkProfileImage>(), "CMYK link B");
    EXPECT_EQ(Stored<DtCMYKDeviceLinkProfileGraphics>(), "CMYK link B");
    EXPECT_EQ(Stored<DtCMYKDeviceLinkProfileText>(), "CMYK link B");
    EXPECT_EQ(m_model->IsInSet().second, PdAppModel::AutoUndoApplyToHistory);
    const PdCoreData& record = m_model->GetCoreData();
    ASSERT_FALSE(Passes().empty());
    const std::list<PdDataTraitReference>& first = Passes().front();
    for (const PdDataTrait* trait :
         {static_cast<const PdDataTrait*>(&record.Member<DtCMYKDeviceLinkProfileImage>()),
          static_cast<const PdDataTrait*>(&record.Member<DtCMYKDeviceLinkProfileGraphics>()),
          static_cast<const PdDataTrait*>(&record.Member<DtCMYKDeviceLinkProfileText>())})
        EXPECT_NE(std::find(first.begin(), first.end(), PdDataTraitReference(*trait)), first.end())
            << "one change tells all three";
    EXPECT_TRUE(cmyk->IsSelected());
    EXPECT_FALSE(m_panel->GetRgbLinkButton()->IsSelected());

    m_model->Set<DtCMYKDeviceLinkProfileGraphics>("CMYK link A");
    EXPECT_FALSE(cmyk->IsSelected());
    EXPECT_EQ(Stored<DtCMYKDeviceLinkProfileImage>(), "CMYK link B");
}

// ---- The rows ----

TEST_F(ColorManagementPanelTest, TheRowsListedForEachRequest)
{
    ASSERT_NE(MakePanel(), nullptr);
    const struct {
        unsigned int flags;
        std::size_t count;
    } requests[] = {{PrepareFeatureFlag_OwnPanel, 29}, {PrepareFeatureFlag_GeneralPanel, 30}, {3, 32}};
    for (const auto& request : requests) {
        SCOPED_TRACE(request.flags);
        CustomGeneralPanelControlDatas_t entries;
        PrepareFeatureFlags_t flags;
        if ((request.flags & PrepareFeatureFlag_OwnPanel) != 0)
            flags.Set(PrepareFeatureFlag_OwnPanel);
        if ((request.flags & PrepareFeatureFlag_GeneralPanel) != 0)
            flags.Set(PrepareFeatureFlag_GeneralPanel);
        m_panel->GetShownFeatures(entries, flags);
        EXPECT_EQ(entries.size(), request.count);
        std::map<std::uint32_t, int> seen;
        for (const CustomGeneralPanelControlData& entry : entries) {
            EXPECT_EQ(entry.GetPanelName(), "ColorManagementPanel");
            ++seen[entry.GetFeature()];
        }
        const bool own = (request.flags & PrepareFeatureFlag_OwnPanel) != 0;
        const bool general = (request.flags & PrepareFeatureFlag_GeneralPanel) != 0;
        EXPECT_EQ(seen[362], own && general ? 2 : 1);
        EXPECT_EQ(seen.count(363), general ? 1u : 0u);
        EXPECT_EQ(seen.count(371), general ? 1u : 0u);
        EXPECT_EQ(seen.count(387), own ? 1u : 0u);
    }
}

// Every row the panel offers prepares its control: on its own page the layout's, on a row of the
// general panel a new one with the row's label; each with an icon bound to its feature.
TEST_F(ColorManagementPanelTest, EveryOfferedRowPreparesItsControlWithItsIcon)
{
    ASSERT_NE(MakePanel(false), nullptr);
    auto* generalRow = new wxPanel(m_frame.get());
    const PdCoreData& record = m_model->GetCoreData();
    for (const unsigned int flag : {PrepareFeatureFlag_OwnPanel, PrepareFeatureFlag_GeneralPanel}) {
        CustomGeneralPanelControlDatas_t entries;
        m_panel->GetShownFeatures(entries, static_cast<PrepareFeatureFlags_e>(flag));
        const bool created = flag == PrepareFeatureFlag_GeneralPanel;
        for (const CustomGeneralPanelControlData& entry : entries) {
            const std::uint32_t id = entry.GetFeature();
            SCOPED_TRACE(std::to_string(id) + (created ? " created" : " own"));
            const PrepareControlData data = m_panel->PrepareControl(entry.GetFeature(), created ? generalRow : nullptr,
                                                                    entries);
            ASSERT_NE(data.GetControl(), nullptr);
            EXPECT_EQ(data.GetControl()->GetParent() == generalRow || TlIsChild(generalRow, data.GetControl()),
                      created);
            ASSERT_EQ(data.GetIcons().size(), 1u);
            const PdDataTrait* trait = PdGetGeneralPanelFeatureTrait(record, id);
            ASSERT_NE(trait, nullptr);
            if (!created) {
                const wxString featureName = data.GetControl()->GetName();
                EXPECT_TRUE(featureName.StartsWith("COLORMANAGEMENT_")) << featureName;
            }
        }
    }
    // The conversions have no own row (their radio buttons are bound apart), and no id outside.
    for (const std::uint32_t id : {363u, 371u})
        EXPECT_EQ(m_panel->PrepareControl(static_cast<CustomGeneralPanelFeature_e>(id), nullptr, {}).GetControl(),
                  nullptr);
    for (const std::uint32_t id : {361u, 393u, 5u})
        EXPECT_EQ(m_panel->PrepareControl(static_cast<CustomGeneralPanelFeature_e>(id), generalRow, {}).GetControl(),
                  nullptr);
    EXPECT_EQ(m_panel->PrepareControl(static_cast<CustomGeneralPanelFeature_e>(387), generalRow, {}).GetControl(),
              nullptr);
}

// The general panel's rows carry the general panel's labels.
TEST_F(ColorManagementPanelTest, AGeneralPanelRowIsLabelledWithTheRowsText)
{
    ASSERT_NE(MakePanel(), nullptr);
    auto* generalRow = new wxPanel(m_frame.get());
    const struct {
        std::uint32_t id;
        const char* label;
        bool profileChoice;
    } rows[] = {
        {362, "Color Management", false},       {364, "(RGB Device Link) Image", true},
        {368, "(Rendering) Image", false},      {375, "CMYK Target Profile", true},
        {376, "Paper Simulation", false},       {380, "(Tone Curve) Text/Graphics", true},
        {383, "(Gray Replacement) CMYK", false}, {392, "PDF/X Output Intent", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        const PrepareControlData data =
            m_panel->PrepareControl(static_cast<CustomGeneralPanelFeature_e>(row.id), generalRow, {});
        ASSERT_NE(data.GetControl(), nullptr);
        ASSERT_NE(data.GetLabel(), nullptr);
        EXPECT_EQ(data.GetLabel()->GetLabel(), row.label);
        EXPECT_EQ(dynamic_cast<PdCcColorProfileChoice*>(data.GetControl()) != nullptr, row.profileChoice);
    }
}

// The spot-colour row of the general panel: the check box as its label, then the table's choice;
// each marks its own default overwritten.
TEST_F(ColorManagementPanelTest, TheGeneralPanelsSpotColourRowHasTheCheckBoxAndTheTableChoice)
{
    ASSERT_NE(MakePanel(), nullptr);
    m_model->Set<DtUseColorDefaultOptionalSettings>(PdUseColorDefaultOptionalSettings_False);
    m_model->GetColorManagementDefaults().SetSpotColor(PdSpotColor_True);
    m_model->GetColorManagementDefaults().SetSpotColorTable("Spot");
    auto* generalRow = new wxPanel(m_frame.get());
    const PrepareControlData data =
        m_panel->PrepareControl(static_cast<CustomGeneralPanelFeature_e>(386), generalRow, {});
    auto* table = dynamic_cast<PdCcColorProfileChoice*>(data.GetControl());
    ASSERT_NE(table, nullptr);
    auto* box = dynamic_cast<PdCcCheckBox*>(data.GetLabel());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetParent(), generalRow);
    EXPECT_EQ(box->GetLabel(), "Spot Color");
    EXPECT_EQ(data.GetBindable(), static_cast<PdCcBindable*>(table));
    ASSERT_EQ(data.GetIcons().size(), 1u);
    EXPECT_EQ(data.GetIcons().front()->GetParent(), generalRow);
    EXPECT_TRUE(table->IsBoundToRecord());

    box->SetValue(!box->GetValue());
    wxCommandEvent toggle(wxEVT_CHECKBOX, box->GetId());
    toggle.SetEventObject(box);
    toggle.SetInt(box->GetValue() ? 1 : 0);
    box->ProcessWindowEvent(toggle);
    EXPECT_TRUE(HasFlag<DtSpotColor>(*m_model, Flags::OverwrittenByUi));
    EXPECT_FALSE(HasFlag<DtSpotColorTable>(*m_model, Flags::OverwrittenByUi));

    m_model->Set<DtSpotColor>(PdSpotColor_True);
    ASSERT_GT(table->GetCount(), 0u);
    table->SetSelection(0, true);
    EXPECT_TRUE(HasFlag<DtSpotColorTable>(*m_model, Flags::OverwrittenByUi));
}

// ---- Against the loopback test device ----

// One gather from the printer of the device tests: its profiles and defaults (see the test
// device's default scenario) reach the choices and the job.
class ColorManagementPanelDeviceTest : public ColorManagementPanelTest {
protected:
    void SetUp() override
    {
        ColorManagementPanelTest::SetUp();
        if (HasFatalFailure())
            return;
        m_testDevice = PdTestDevice::Get();
        ASSERT_NE(m_testDevice, nullptr);
        ASSERT_TRUE(m_testDevice->Reset());
        PdRouteToTestDevice(*m_testDevice);
        m_model->GetHostData().SetHostName(wxString::FromUTF8("127.0.0.1"));
        m_model->GetHostData().Member<DtSnmpVersion>().SetVal(PdSnmpVersion_V12);
        m_model->GetHostData().Member<DtSnmpV12ReadCommunityName>().Set(m_testDevice->Community().c_str());
    }
    void TearDown() override
    {
        PdUnrouteTestDevice();
        ColorManagementPanelTest::TearDown();
    }

    PdTestDevice* m_testDevice = nullptr;
};

TEST_F(ColorManagementPanelDeviceTest, AGatherFromThePrinterListsItsProfilesAndAppliesItsDefaults)
{
    m_model->Set<DtUseColorDefaultOptionalSettings>(PdUseColorDefaultOptionalSettings_True);
    ASSERT_NE(MakePanel(), nullptr);
    const std::size_t before = m_testDevice->SnmpRequestsLogged();
    ClickGather();
    EXPECT_GT(m_testDevice->SnmpRequestsLogged(), before);
    EXPECT_EQ(IndicatorState(), TlCcSuccessFailurePanel::State_Success);
    EXPECT_TRUE(m_model->GetColorManagementDefaults().GotAnyDefault());
    // The device's pure black 2 is the job's Text, its tone curves 2 and 1 those of the job.
    EXPECT_EQ(m_model->GetCoreData().Member<DtPureBlack>().Val(), PdPureBlack_Text);
    EXPECT_EQ(Stored<DtToneCurveImage>(), "Tone curve 2");
    EXPECT_EQ(Stored<DtToneCurveTextGraphics>(), "Tone curve 1");
    auto* curves = Find<PdCcColorProfileChoice>("COLORMANAGEMENT_CH_TONECURVEIMAGE");
    ASSERT_NE(curves, nullptr);
    EXPECT_EQ(curves->GetCount(), 3u);
    EXPECT_EQ(curves->GetString(1), "Tone curve 1");
    EXPECT_EQ(curves->GetStringSelection(), "Tone curve 2");
    auto* printer = Find<PdCcColorProfileChoice>("COLORMANAGEMENT_CH_DESTINATIONPROFILE");
    ASSERT_NE(printer, nullptr);
    EXPECT_NE(printer->FindByValue("Printer"), wxNOT_FOUND);
    EXPECT_EQ(StateText(), m_app->Localize(1010));
}

}  // namespace
