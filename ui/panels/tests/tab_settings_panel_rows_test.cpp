#include "ui/panels/tab_settings_panel.h"

#include <string>
#include <vector>

#include "core/tabs/tab_fonts.h"
#include "ui/controls/bound_check_radio.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/bound_spin_ctrl.h"
#include "ui/panels/tests/tab_settings_panel_test_support.h"

namespace {

constexpr unsigned int sc_iconLeftCentred = 33;
constexpr unsigned int sc_iconRightCentred = 34;

const std::vector<std::uint32_t> sc_rows = {302, 303, 299, 300, 301, 304, 305, 306, 307, 308, 309,
                                            310, 311, 312, 313, 314, 315, 316, 317, 318, 319, 322,
                                            323, 324, 325, 326, 327, 328, 329, 320, 321};

std::vector<std::uint32_t> Ids(const CustomGeneralPanelControlDatas_t& entries)
{
    std::vector<std::uint32_t> ids;
    for (const CustomGeneralPanelControlData& entry : entries)
        ids.push_back(entry.GetFeature());
    return ids;
}

class TabSettingsRowsTest : public TabSettingsPanelTestBase {
protected:
    std::size_t PaperNameEntries()
    {
        const TlSharedPointer<LocalizationListener> functor = m_app->MakeLocalizationChangeFunctorForPaperNames();
        std::size_t entries = 0;
        for (const LanguageListener& entry : m_app->GetLanguageListeners())
            entries += entry.listener.get() == functor.get() ? 1 : 0;
        return entries;
    }
};

// Counts the choice's selection events.
struct SelectionEvents {
    explicit SelectionEvents(wxWindow* choice)
    {
        choice->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) {
            ++count;
            event.Skip();
        });
    }
    int count = 0;
};

}  // namespace

// The page lists its 31 rows in their order for its own page, none for the general panel, and a
// row whose feature the UI state hides as not shown.
TEST_F(TabSettingsRowsTest, ListsItsThirtyOneRowsForItsOwnPageOnly)
{
    TabSettingsPanel* panel = Panel(false);
    ASSERT_NE(panel, nullptr);
    CustomGeneralPanelControlDatas_t general;
    panel->GetShownFeatures(general, PrepareFeatureFlags_t(PrepareFeatureFlag_GeneralPanel));
    EXPECT_TRUE(general.empty());

    Model().GetTargetUiStates().Hide(Record().Member<DtTab1LineSpacing>());
    CustomGeneralPanelControlDatas_t own;
    panel->GetShownFeatures(own, PrepareFeatureFlags_t(PrepareFeatureFlag_OwnPanel));
    EXPECT_EQ(Ids(own), sc_rows);
    for (const CustomGeneralPanelControlData& entry : own) {
        EXPECT_EQ(entry.GetPanelName(), "TabSettingsPanel");
        EXPECT_EQ(entry.IsShown(), entry.GetFeature() != 322) << entry.GetFeature();
    }
}

// Each row's control of the page, bound to its feature, with its icon: left of choices and spins,
// right of check boxes and of the spins among them (image shift range, font sizes).
TEST_F(TabSettingsRowsTest, EachRowBindsThePagesControlWithItsIcon)
{
    TabSettingsPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    const PdCoreData& r = Record();
    const struct {
        const char* control;
        const PdDataTrait& feature;
        unsigned int alignment;
    } rows[] = {
        {"TABSETTINGS_CH_TAB1TRAY", r.Member<DtTab1Tray>(), sc_iconLeftCentred},
        {"TABSETTINGS_CHK_TABIMAGESHIFT", r.Member<DtTabImageShift>(), sc_iconRightCentred},
        {"TABSETTINGS_SPIN_TABIMAGESHIFTRANGE", r.Member<DtTabImageShiftRange>(), sc_iconRightCentred},
        {"TABSETTINGS_CHK_TABEJECT", r.Member<DtTabEject>(), sc_iconRightCentred},
        {"TABSETTINGS_CH_TAB2PAGESIZE", r.Member<DtTab2PageSize>(), sc_iconLeftCentred},
        {"TABSETTINGS_SPIN_TAB2NUMOFTABS", r.Member<DtTab2NumOfTabs>(), sc_iconLeftCentred},
        {"TABSETTINGS_SPIN_TAB1HEIGHT", r.Member<DtTab1Height>(), sc_iconLeftCentred},
        {"TABSETTINGS_CH_TAB1FONTNAME", r.Member<DtTab1FontName>(), sc_iconLeftCentred},
        {"TABSETTINGS_CH_TAB2FONTNAME", r.Member<DtTab2FontName>(), sc_iconLeftCentred},
        {"TABSETTINGS_CHK_TAB2FONTITALIC", r.Member<DtTab2FontItalic>(), sc_iconRightCentred},
        {"TABSETTINGS_SPIN_TAB1FONTSIZE", r.Member<DtTab1FontSize>(), sc_iconRightCentred},
        {"TABSETTINGS_SPIN_TAB2LINESPACING", r.Member<DtTab2LineSpacing>(), sc_iconLeftCentred},
        {"TABSETTINGS_CH_TAB2ORIENTATION", r.Member<DtTab2Orientation>(), sc_iconLeftCentred},
        {"TABSETTINGS_SPIN_TAB1TEXTPOSITION", r.Member<DtTab1TextPosition>(), sc_iconLeftCentred},
    };
    for (const auto& row : rows)
        EXPECT_TRUE(HasRowIcon(panel, Find<wxWindow>(*panel, row.control), row.alignment, row.feature)) << row.control;

    // Bound both ways: the user's change reaches the record, the record's the control.
    auto* bold = Find<PdCcCheckBox>(*panel, "TABSETTINGS_CHK_TAB1FONTBOLD");
    ASSERT_NE(bold, nullptr);
    bold->SetValue(true, true);
    EXPECT_EQ(Record().Member<DtTab1FontBold>().Val(), PdTab1FontBold_True);
    Model().Set<DtTab2Position>(PdTab2Position_Top);
    EXPECT_EQ(Find<PdCcChoice>(*panel, "TABSETTINGS_CH_TAB2POSITION")->GetSelection(),
              Find<PdCcChoice>(*panel, "TABSETTINGS_CH_TAB2POSITION")->FindByValue(std::uint64_t{PdTab2Position_Top}));
    EXPECT_EQ(Find<wxStaticText>(*panel, "TABSETTINGS_LBL_TAB1FONTNAME")->GetLabel(), L"Font Name");
    EXPECT_EQ(Find<wxStaticText>(*panel, "TABSETTINGS_LBL_TAB1HEIGHT")->GetLabel(), L"Tab Height");
}

// On a parent the font names give no row; the font sizes still get their format.
TEST_F(TabSettingsRowsTest, OnAParentTheFontNamesGiveNoRowTheFontSizesTheirFormat)
{
    TabSettingsPanel* panel = Panel(false);
    ASSERT_NE(panel, nullptr);
    wxWindow* parent = MakeRowParent();
    for (const std::uint32_t id : {314u, 315u}) {
        const PrepareControlData row = panel->PrepareControl(static_cast<CustomGeneralPanelFeature_e>(id), parent, {});
        EXPECT_EQ(row.GetControl(), nullptr) << id;
    }
    Model().Set<DtTab2FontSize>(75u);
    for (const std::uint32_t id : {320u, 321u}) {
        const PrepareControlData row = panel->PrepareControl(static_cast<CustomGeneralPanelFeature_e>(id), parent, {});
        auto* spin = dynamic_cast<PdCcSpinCtrl*>(row.GetControl());
        ASSERT_NE(spin, nullptr) << id;
        EXPECT_EQ(spin->GetParent(), parent);
        EXPECT_EQ(spin->GetTextPart()->GetValue(), id == 320 ? L"12" : L"7.5") << id;
        EXPECT_EQ(spin->GetStepsUp(), id == 320 ? 1u : 2u) << id;
        Discard(row);
    }
}

// The font choice lists the 62 fonts by display name with their PostScript names, selects the
// record's font and hands the user's choice to the record.
TEST_F(TabSettingsRowsTest, TheFontChoiceListsTheTabFonts)
{
    Model().Set<DtTab1FontName>("Courier");
    TabSettingsPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    auto* choice = Find<PdCcChoice>(*panel, "TABSETTINGS_CH_TAB1FONTNAME");
    ASSERT_NE(choice, nullptr);
    unsigned int count = 0;
    const TabSettingsFont* fonts = GetTabSettingsFontList(count);
    ASSERT_EQ(count, 62u);
    ASSERT_EQ(choice->GetCount(), 62u);
    for (unsigned int i = 0; i < count; ++i) {
        EXPECT_EQ(choice->GetString(i), wxString::FromUTF8(fonts[i].displayName)) << i;
        EXPECT_EQ(choice->GetClientDataString(static_cast<int>(i)), fonts[i].postScriptName) << i;
        EXPECT_EQ(choice->GetClientDataOption(static_cast<int>(i)), i) << i;
    }
    EXPECT_EQ(choice->GetString(static_cast<unsigned int>(choice->GetSelection())), L"Courier");

    choice->SetSelection(choice->FindByValue("AvantGarde-Book"), true);
    EXPECT_STREQ(Record().Member<DtTab1FontName>().Val(), "AvantGarde-Book");
}

// A record font the table does not hold: the choice shows the language's default, the record keeps
// its font (the event goes out before the choice listens); a later value update of an unknown font
// selects the default and stores it, one equal to the selection does nothing.
TEST_F(TabSettingsRowsTest, AnUnknownFontShowsTheLanguagesDefault)
{
    for (const PdLanguage_e language : {PdLanguage_USEnglish, PdLanguage_Japanese}) {
        Model().SetLanguage(language);
        Record().Member<DtTab1FontName>().SetVal("NoSuchFont");
        m_frame = MakeTestFrame();
        m_frame->SetClientSize(756, 650);
        TestPanelHost host(m_app);
        TabSettingsPanel* panel = MakeLayoutPanel<TabSettingsPanel>(host, "TabSettingsPanel", true);
        ASSERT_NE(panel, nullptr);
        auto* choice = Find<PdCcChoice>(*panel, "TABSETTINGS_CH_TAB1FONTNAME");
        ASSERT_NE(choice, nullptr);
        const char* expected = language == PdLanguage_Japanese ? "Ryumin-Light" : "ArialMT";
        EXPECT_EQ(choice->GetClientDataString(choice->GetSelection()), expected) << language;
        EXPECT_STREQ(Record().Member<DtTab1FontName>().Val(), "NoSuchFont") << language;

        SelectionEvents events(choice);
        panel->SetFontSelection(choice, expected);
        EXPECT_EQ(events.count, 0) << "equal to the selection";
        panel->SetFontSelection(choice, "Courier");
        EXPECT_EQ(choice->GetClientDataString(choice->GetSelection()), "Courier");
        EXPECT_EQ(events.count, 0) << "a font of the table is selected quietly";
        Record().Member<DtTab1FontName>().SetVal("AlsoUnknown");
        panel->SetFontSelection(choice, "AlsoUnknown");
        EXPECT_EQ(events.count, 1);
        EXPECT_EQ(choice->GetClientDataString(choice->GetSelection()), expected);
        EXPECT_STREQ(Record().Member<DtTab1FontName>().Val(), expected) << language;
        m_frame.reset();
    }
}

// Below 8 pt half steps and one decimal always, above whole steps; at 8 pt itself a whole step up
// and a half step down.
TEST(FontSizeFormat, StepsAndDecimalsByTheValue)
{
    const struct {
        int value;
        PdFontSizeFormat format;
    } cases[] = {
        {40, {2, 2, 1, 1}}, {75, {2, 2, 1, 1}}, {79, {2, 2, 1, 1}}, {80, {1, 2, 0, 1}},
        {81, {1, 1, 0, 1}}, {120, {1, 1, 0, 1}}, {720, {1, 1, 0, 1}},
    };
    for (const auto& c : cases) {
        const PdFontSizeFormat format = PdGetFontSizeFormat(c.value, 10);
        EXPECT_EQ(format.stepsUp, c.format.stepsUp) << c.value;
        EXPECT_EQ(format.stepsDown, c.format.stepsDown) << c.value;
        EXPECT_EQ(format.minDecimals, c.format.minDecimals) << c.value;
        EXPECT_EQ(format.maxDecimals, c.format.maxDecimals) << c.value;
    }
}

// The page's font size switches its format as the user types or steps across 8 pt.
TEST_F(TabSettingsRowsTest, TheFontSizeFormatFollowsTypingAndStepping)
{
    TabSettingsPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    auto* spin = Find<PdCcSpinCtrl>(*panel, "TABSETTINGS_SPIN_TAB1FONTSIZE");
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->GetTextPart()->GetValue(), L"12");

    const auto step = [spin](int key) {
        wxKeyEvent press(wxEVT_CHAR);
        press.m_keyCode = key;
        spin->GetTextPart()->GetEventHandler()->ProcessEvent(press);
    };
    spin->GetTextPart()->ChangeValue("7.5");
    spin->UpdateFromText();
    EXPECT_EQ(Record().Member<DtTab1FontSize>().Val(), 75u);
    EXPECT_EQ(spin->GetTextPart()->GetValue(), L"7.5");
    step(WXK_UP);
    EXPECT_EQ(Record().Member<DtTab1FontSize>().Val(), 80u);
    EXPECT_EQ(spin->GetTextPart()->GetValue(), L"8");
    step(WXK_UP);
    EXPECT_EQ(Record().Member<DtTab1FontSize>().Val(), 90u);
    EXPECT_EQ(spin->GetTextPart()->GetValue(), L"9");
    step(WXK_DOWN);
    step(WXK_DOWN);
    EXPECT_EQ(Record().Member<DtTab1FontSize>().Val(), 75u);
    EXPECT_EQ(spin->GetTextPart()->GetValue(), L"7.5");
    spin->GetTextPart()->ChangeValue("12");
    spin->UpdateFromText();
    EXPECT_EQ(spin->GetTextPart()->GetValue(), L"12");
    EXPECT_EQ(spin->GetStepsDown(), 1u);
}

// Without a printer a plug-in host's paper names follow the language through the one functor,
// however often the size rows are prepared; with a printer nothing is registered.
TEST_F(TabSettingsRowsTest, ThePaperNamesFunctorIsBoundOnceWithoutAPrinter)
{
    const TestPreferenceFolders preferences;
    ASSERT_TRUE(preferences.IsSet());
    PdAppModel::InitializePrinterDriverAppParameters start;
    start.uiModeFlags = PdAppModel::UiModeFlags_t(PdAppModel::UiMode_NoDeviceAccess);
    Model().InitializePrinterDriverApp(start);
    ASSERT_TRUE(Model().GetRealPrinterName().empty());
    TabSettingsPanel* panel = Panel(false);
    ASSERT_NE(panel, nullptr);
    wxWindow* parent = MakeRowParent();
    m_app->UnbindLocalizationListener(m_app->MakeLocalizationChangeFunctorForPaperNames());
    panel->PrepareControl(GeneralPanelFeature_Tab1PageSize, nullptr, {});
    EXPECT_EQ(PaperNameEntries(), 0u);

    Model().SetUiModeFlags(PdAppModel::UiModeFlags_t(PdAppModel::UiMode_Plix) | PdAppModel::UiMode_NoDeviceAccess);
    ASSERT_EQ(Model().GetPlixMode(), 2);
    panel->PrepareControl(GeneralPanelFeature_Tab1PageSize, nullptr, {});
    EXPECT_EQ(PaperNameEntries(), 1u);
    for (const std::uint32_t id : {304u, 305u, 304u})
        Discard(panel->PrepareControl(static_cast<CustomGeneralPanelFeature_e>(id), parent, {}));
    panel->PrepareControl(GeneralPanelFeature_Tab2PageSize, nullptr, {});
    EXPECT_EQ(PaperNameEntries(), 1u);
    m_app->UnbindLocalizationListener(m_app->MakeLocalizationChangeFunctorForPaperNames());
}
